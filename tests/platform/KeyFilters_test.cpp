#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "platform/KeyFilters.h"
#include "support/DecimalCommaLocale.h"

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

namespace {

// Drops a text on the middle of a box, as a drag from another program would.
void DropText(QLineEdit& box, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = box.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    for (QEvent* e : std::initializer_list<QEvent*>{&enter, &move, &drop}) {
        QSpontaneKeyEvent::setSpontaneous(e);
        QApplication::instance()->notify(&box, e);
    }
}

// Pastes a text with Ctrl+V.
void PasteText(QLineEdit& box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

TEST(AllowDigitsOnly, PastedOrDroppedTextGetsInOnlyWhenItIsDigits) {
    for (const auto& put : {PasteText, DropText}) {
        QLineEdit box;
        box.setMaxLength(4);
        AllowDigitsOnly(&box);
        box.show();
        for (const char* refused : {"-3", "1.5", "7x", " 7"}) {
            put(box, refused);
            EXPECT_EQ(box.text(), "") << refused;
        }
        put(box, "42");
        EXPECT_EQ(box.text(), "42");
        box.setText("-5");  // a value written by the program stays as it is
        EXPECT_EQ(box.text(), "-5");
    }
}

TEST(AllowDigitsAnd, PastedTextTakesTheExtraCharactersWhileTheyAreAllowed) {
    QLineEdit box;
    char allowed = '-';
    AllowDigitsAnd(&box, [&](char c) { return c == allowed; });
    LimitTypedLength(&box, 4);
    PasteText(box, "-12");
    EXPECT_EQ(box.text(), "-12");
    box.clear();
    PasteText(box, "1.5");
    EXPECT_EQ(box.text(), "");
    allowed = '.';
    PasteText(box, "1.5");
    EXPECT_EQ(box.text(), "1.5");
    PasteText(box, "55");  // longer than the limit
    EXPECT_EQ(box.text(), "1.5");
}

}  // namespace

namespace {

// Typing a decimal number into a box that takes the decimal point, under a locale that writes a
// decimal comma: the keypad's decimal key, which types a comma there, and the comma key both
// enter the point. A box that takes whole numbers only drops them, as it drops the point.
TEST(AllowDigitsAnd, TheDecimalSeparatorKeysTypeThePointWhereThePointIsTaken) {
    const DecimalCommaLocale locale;
    SKIP_WITHOUT_DECIMAL_COMMA(locale);
    const auto keypadComma = [](QWidget* box) {
        QTest::keyClick(box, Qt::Key_Comma, Qt::KeypadModifier);
    };
    const auto keypadPeriod = [](QWidget* box) {
        QTest::keyClick(box, Qt::Key_Period, Qt::KeypadModifier);
    };
    const auto comma = [](QWidget* box) { QTest::keyClick(box, Qt::Key_Comma); };
    for (const auto& separator : {+keypadComma, +keypadPeriod, +comma}) {
        QLineEdit box;
        bool decimal = true;
        AllowDigitsAnd(&box, [&](char c) { return decimal && c == '.'; });
        LimitTypedLength(&box, 4);
        QTest::keyClick(&box, Qt::Key_1);
        separator(&box);
        QTest::keyClick(&box, Qt::Key_5);
        EXPECT_EQ(box.text(), "1.5");
        QTest::keyClick(&box, Qt::Key_5);
        separator(&box);  // no room left
        EXPECT_EQ(box.text(), "1.55");

        box.clear();
        decimal = false;
        QTest::keyClick(&box, Qt::Key_1);
        separator(&box);
        QTest::keyClick(&box, Qt::Key_5);
        EXPECT_EQ(box.text(), "15");
    }
}

}  // namespace
