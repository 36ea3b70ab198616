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
