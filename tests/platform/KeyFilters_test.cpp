#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/KeyFilters.h"

namespace {

TEST(AllowDigitsOnly, DropsEverythingButDigitsAndEditingKeys) {
    QLineEdit box;
    AllowDigitsOnly(&box);
    QTest::keyClicks(&box, "1a-2.3 4");
    EXPECT_EQ(box.text(), "1234");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "123");
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "23");
}

}  // namespace

namespace {

TEST(AllowDigitsOnly, EnterStillReachesTheWindow) {
    QLineEdit box;
    AllowDigitsOnly(&box);
    int pressed = 0;
    QObject::connect(&box, &QLineEdit::returnPressed, [&] { ++pressed; });
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
}

}  // namespace

namespace {

TEST(AllowDigitsAnd, LetsTheExtraKeysThroughWhileTheyAreAllowed) {
    QLineEdit box;
    char allowed = '-';
    AllowDigitsAnd(&box, [&](char c) { return c == allowed; });
    QTest::keyClicks(&box, "-1.a5");
    EXPECT_EQ(box.text(), "-15");
    allowed = '.';
    QTest::keyClicks(&box, "-.5");
    EXPECT_EQ(box.text(), "-15.5");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "-15.");
}

TEST(LimitTypedLength, LimitsTypingAndPastingButNotTheProgramsText) {
    QLineEdit box;
    LimitTypedLength(&box, 4);
    QTest::keyClicks(&box, "123456");
    EXPECT_EQ(box.text(), "1234");
    box.setText("12345");  // a total written by the program stays whole
    EXPECT_EQ(box.text(), "12345");
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClicks(&box, "6");
    EXPECT_EQ(box.text(), "12345");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "1234");
    box.clear();
    box.insert("98765");  // a paste longer than the limit is refused
    EXPECT_EQ(box.text(), "");
}

}  // namespace
