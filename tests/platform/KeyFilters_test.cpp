#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FormBehaviour.h"
#include "platform/KeyFilters.h"
#include "platform/TextBoxes.h"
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

// Drops a text on a point of a widget (its middle unless given), as a drag from another program
// would.
void DropOn(QWidget& target, const QString& text, std::optional<QPoint> point = std::nullopt) {
    QMimeData data;
    data.setText(text);
    const QPoint at = point.value_or(target.rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    for (QEvent* e : std::initializer_list<QEvent*>{&enter, &move, &drop}) {
        QSpontaneKeyEvent::setSpontaneous(e);
        QApplication::instance()->notify(&target, e);
    }
}

void DropText(QLineEdit& box, const QString& text) {
    DropOn(box, text);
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

// A key as the keyboard sends it: its code, its modifiers and the text it types.
struct SeparatorKey {
    const char* Name;
    Qt::Key Code;
    Qt::KeyboardModifiers Modifiers;
    QString Text;
};

void PressKey(QWidget* box, const SeparatorKey& key) {
    QTest::sendKeyEvent(QTest::Click, box, key.Code, key.Text, key.Modifiers);
}

// The Arabic decimal separator, which Pashto writes and some keyboard layouts type.
const QString kArabicSeparator = QString::fromUtf8("\u066b");

// The keys that type a decimal separator: the keypad's decimal key (a comma under decimal-comma
// layouts, a point under others, or a separator of the layout's own) and the comma key.
const SeparatorKey kSeparatorKeys[] = {
    {"keypad comma", Qt::Key_Comma, Qt::KeypadModifier, ","},
    {"keypad point", Qt::Key_Period, Qt::KeypadModifier, "."},
    {"keypad comma of its own separator", Qt::Key_Comma, Qt::KeypadModifier, kArabicSeparator},
    {"keypad point of its own separator", Qt::Key_Period, Qt::KeypadModifier, kArabicSeparator},
    {"comma", Qt::Key_Comma, Qt::NoModifier, ","},
};

// Typing a decimal number into a box that takes the decimal point, under locales that write a
// point, a comma and a separator of their own: every decimal separator key enters the point. A
// box that takes whole numbers only drops them, as it drops the point.
TEST(AllowDigitsAnd, TheDecimalSeparatorKeysTypeThePointWhereThePointIsTaken) {
    const std::pair<std::vector<std::string>, std::string> locales[] = {
        {{"C"}, "."},
        {{"en_US.UTF-8", "en_US.utf8"}, "."},
        {{"de_DE.UTF-8", "de_DE.utf8"}, ","},
        {{"ps_AF.UTF-8", "ps_AF.utf8"}, "\u066b"},
    };
    std::string lacking;
    for (const auto& [names, separator] : locales) {
        const DecimalLocale locale(names, separator);
        if (!locale.Available()) {
            lacking += " " + names.front();
            continue;
        }
        // The separator key of the locale's own keyboard.
        std::vector<SeparatorKey> keys(std::begin(kSeparatorKeys), std::end(kSeparatorKeys));
        keys.push_back({"the locale's separator", Qt::Key_unknown, Qt::NoModifier,
                        QString::fromStdString(separator)});
        for (const SeparatorKey& key : keys) {
            SCOPED_TRACE(locale.Name() + ", " + key.Name);
            QLineEdit box;
            bool decimal = true;
            AllowDigitsAnd(&box, [&](char c) { return decimal && c == '.'; });
            LimitTypedLength(&box, 4);
            QTest::keyClick(&box, Qt::Key_1);
            PressKey(&box, key);
            QTest::keyClick(&box, Qt::Key_5);
            EXPECT_EQ(box.text(), "1.5");
            QTest::keyClick(&box, Qt::Key_5);
            PressKey(&box, key);  // no room left
            EXPECT_EQ(box.text(), "1.55");

            box.clear();
            decimal = false;
            QTest::keyClick(&box, Qt::Key_1);
            PressKey(&box, key);
            QTest::keyClick(&box, Qt::Key_5);
            EXPECT_EQ(box.text(), "15");
        }
    }
    if (!lacking.empty()) {
        GTEST_SKIP() << "Tried without the locales" << lacking
                     << " (generate them with scripts/deps as root)";
    }
}

// A separator key held with Ctrl is a shortcut, not a separator: it types no point (the point
// itself stays what the box makes of it).
TEST(AllowDigitsAnd, ASeparatorKeyWithCtrlTypesNothing) {
    for (const SeparatorKey& key : kSeparatorKeys) {
        if (key.Text == ".") continue;
        SCOPED_TRACE(key.Name);
        QLineEdit box;
        AllowDigitsAnd(&box, [](char c) { return c == '.'; });
        QTest::keyClick(&box, Qt::Key_1);
        PressKey(&box, {key.Name, key.Code, key.Modifiers | Qt::ControlModifier, key.Text});
        QTest::keyClick(&box, Qt::Key_5);
        EXPECT_EQ(box.text(), "15");
    }
}

// A box of each kind that holds a stored text, with what it shows.
struct StoredTextBox {
    const char* Kind;
    std::function<QWidget*()> Make;
};

const StoredTextBox kStoredTextBoxes[] = {
    {"line box",
     [] {
         auto* box = new QLineEdit;
         box->setMaxLength(25);
         return box;
     }},
    {"combo box",
     [] {
         auto* box = new QComboBox;
         box->setEditable(true);
         box->addItems({"Team 1", "Team 2"});
         box->setEditText("");
         return box;
     }},
    {"text area", [] { return new QPlainTextEdit; }},
};

// What the box shows, in UTF-8 for readable failures.
std::string Shown(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText().toStdString();
    return BoxText(*box).toStdString();
}

// Where a drop lands on the box.
QWidget* DropTarget(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
    if (auto* area = qobject_cast<QPlainTextEdit*>(box)) return area->viewport();
    return box;
}

// One key press for each character of the text, carrying the character as a keyboard does.
void TypeCharacters(QWidget* box, const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
    }
}

// A window with the box in it, shown and focused.
std::unique_ptr<QWidget> Open(const StoredTextBox& kind, QWidget*& box) {
    box = kind.Make();
    AllowAnsiOnly(box);
    box->show();
    box->activateWindow();
    box->setFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(box));
    return std::unique_ptr<QWidget>(box);
}

// The Turkish ş and ı, the Hebrew letters, the Polish Ł and ź and the emoji lie outside
// Windows-1252; ó, é, ü, ß, ñ, Œ, €, Š and ™ lie in it.
const std::string kMixed =
    "I\u015f\u0131k \u05e9\u05dc\u05d5\u05dd \u0141\u00f3d\u017a \U0001F600 ";
const std::string kMixedKept = "Ik  \u00f3d  ";
const std::string kHeld = "\u00e9\u00fc\u00df\u00f1\u0152\u20ac\u0160\u2122";
const std::string kHebrew = "\u05e9\u05dc\u05d5\u05dd";

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

TEST(AllowAnsiOnly, TypedCharactersOutsideTheCodePageAreRefused) {
    for (const StoredTextBox& kind : kStoredTextBoxes) {
        SCOPED_TRACE(kind.Kind);
        QWidget* box = nullptr;
        const auto window = Open(kind, box);
        TypeCharacters(box, Q(kMixed));
        EXPECT_EQ(Shown(box), kMixedKept);
        TypeCharacters(box, Q(kHeld));
        EXPECT_EQ(Shown(box), kMixedKept + kHeld);
        // The editing keys still work.
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(Shown(box), kMixedKept + "\u00e9\u00fc\u00df\u00f1\u0152\u20ac\u0160");
    }
}

TEST(AllowAnsiOnly, APasteOrADropKeepsTheCharactersTheCodePageHolds) {
    InstallFormBehaviour();  // which fits what a paste or a drop brings in
    for (const StoredTextBox& kind : kStoredTextBoxes) {
        SCOPED_TRACE(kind.Kind);
        QWidget* box = nullptr;
        const auto window = Open(kind, box);
        QApplication::clipboard()->setText(Q(kMixed + kHeld));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Shown(box), kMixedKept + kHeld);
        QApplication::clipboard()->setText(Q(kHebrew));
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(Shown(box), kMixedKept + kHeld);

        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        DropOn(*DropTarget(box), Q(kMixed));
        EXPECT_EQ(Shown(box), kMixedKept);
    }
}

// A line box's length limit counts the characters kept: the whole rest of the paste gets in.
TEST(AllowAnsiOnly, ThePasteThatFitsOnceCleanedGetsInWhole) {
    InstallFormBehaviour();
    QLineEdit box;
    box.setMaxLength(5);
    AllowAnsiOnly(&box);
    QApplication::clipboard()->setText(Q(kHebrew + "Hawks"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "Hawks");
}

TEST(AllowAnsiOnly, AnInputMethodCommitsOnlyTheCharactersTheCodePageHolds) {
    for (const StoredTextBox& kind : kStoredTextBoxes) {
        SCOPED_TRACE(kind.Kind);
        QWidget* box = nullptr;
        const auto window = Open(kind, box);
        QInputMethodEvent composing(QString::fromUtf8("\u015f"), {});
        QApplication::sendEvent(box, &composing);
        QInputMethodEvent committed;
        committed.setCommitString(Q(kMixed + kHeld));
        QApplication::sendEvent(box, &committed);
        EXPECT_EQ(Shown(box), kMixedKept + kHeld);
    }
}

// Windows-1252 leaves five bytes undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D), which are read as the
// control characters of the same numbers: a box takes none of them, nor U+0080 to U+009F, as a
// key's text (one character, or more as a compose sequence types) or as an input method's.
TEST(AllowAnsiOnly, TheControlCharactersOfTheUndefinedBytesAreRefused) {
    struct Case {
        const char* Name;
        bool InputMethod;  // else a key
        std::string Text;
        std::string Shown;
    };
    const Case cases[] = {
        {"key of U+0081", false, "\u0081", ""},
        {"key of U+009D", false, "\u009d", ""},
        {"key of a letter and U+0081", false, "\u00e9\u0081", "\u00e9"},
        {"key of the five", false, "\u0081\u008d\u008f\u0090\u009d", ""},
        {"key of a letter and U+0080 and U+009F", false, "a\u0080\u009f", "a"},
        {"input method", true, "Hawks\u0081Bay\u009d", "HawksBay"},
        {"input method, the five", true, "\u0081\u008d\u008f\u0090\u009d", ""},
    };
    for (const StoredTextBox& kind : kStoredTextBoxes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.Kind) + ", " + c.Name);
            QWidget* box = nullptr;
            const auto window = Open(kind, box);
            if (c.InputMethod) {
                QInputMethodEvent committed;
                committed.setCommitString(Q(c.Text));
                QApplication::sendEvent(box, &committed);
            } else {
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, Q(c.Text), Qt::NoModifier);
            }
            EXPECT_EQ(Shown(box), c.Shown);
        }
    }
}

// A text the program puts in the box, as read from a file, keeps the characters of the undefined
// bytes, and keeps them through the user's edits elsewhere in it.
TEST(AllowAnsiOnly, TheProgramsTextKeepsTheCharactersOfTheUndefinedBytes) {
    const std::string stored = "Hawks\u0081Bay\u009d \u008d\u008f\u0090";
    for (const StoredTextBox& kind : kStoredTextBoxes) {
        SCOPED_TRACE(kind.Kind);
        QWidget* box = nullptr;
        const auto window = Open(kind, box);
        if (auto* combo = qobject_cast<QComboBox*>(box)) {
            combo->setEditText(Q(stored));
        } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->setText(Q(stored));
        } else {
            static_cast<QPlainTextEdit*>(box)->setPlainText(Q(stored));
        }
        EXPECT_EQ(Shown(box), stored);
        QTest::keyClick(box, Qt::Key_End);
        TypeCharacters(box, "s");
        EXPECT_EQ(Shown(box), stored + "s");
    }
}

// What gets past the filters of what is typed and pasted (the box's own paste, called by the
// program) is cleaned in the box itself.
TEST(AllowAnsiOnly, TextPastedFromTheContextMenuIsCleanedToo) {
    for (const StoredTextBox& kind : kStoredTextBoxes) {
        SCOPED_TRACE(kind.Kind);
        QWidget* box = nullptr;
        const auto window = Open(kind, box);
        QApplication::clipboard()->setText(Q(kMixed));
        if (auto* combo = qobject_cast<QComboBox*>(box)) {
            combo->lineEdit()->paste();
        } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->paste();
        } else {
            static_cast<QPlainTextEdit*>(box)->paste();
        }
        EXPECT_EQ(Shown(box), kMixedKept);
    }
}

}  // namespace

namespace {

// A text area held to 20 characters, set up as the other information of the roster is, holding
// "ABCDEFGHIJ" and as much of "KLMNOPQRST" as a case gives it.
struct LimitedEdit {
    const char* Name;
    int Length;    // of the text before the edit
    int Selected;  // characters selected from the start; none: the cursor is after "J"
    std::function<void(QPlainTextEdit& area)> Edit;
    std::string Shown;
};

// Sends an input method's committed text to the area, as a desktop's input method does.
void Commit(QPlainTextEdit& area, const QString& text) {
    QInputMethodEvent composing(text, {});
    QApplication::sendEvent(&area, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(text);
    QApplication::sendEvent(&area, &committed);
}

// Where a drop puts its text: between "J" and "K".
QPoint AfterJ(QPlainTextEdit& area) {
    QTextCursor at(area.document());
    at.setPosition(10);
    return area.cursorRect(at).center();
}

// A key typed, a text pasted, dropped or committed into the middle of a full or nearly full
// area: what does not fit is cut from what the edit brings in, and every character that the
// user did not select stays where it was, the last ones too.
TEST(SetMaxLength, AnEditInTheMiddleKeepsEveryCharacterNotSelected) {
    InstallFormBehaviour();  // which fits what a paste or a drop brings in
    const auto paste = [](const QString& text) {
        return [text](QPlainTextEdit& area) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);
        };
    };
    const auto drop = [](const QString& text) {
        return [text](QPlainTextEdit& area) { DropOn(*area.viewport(), text, AfterJ(area)); };
    };
    const LimitedEdit cases[] = {
        {"a key typed into a full area", 20, 0,
         [](QPlainTextEdit& area) { QTest::keyClick(&area, Qt::Key_X); }, "ABCDEFGHIJKLMNOPQRST"},
        {"keys typed into a nearly full area", 18, 0,
         [](QPlainTextEdit& area) { QTest::keyClicks(&area, "xyz"); }, "ABCDEFGHIJxyKLMNOPQR"},
        {"a paste into a full area", 20, 0, paste("xyz"), "ABCDEFGHIJKLMNOPQRST"},
        {"a paste into a nearly full area", 18, 0, paste("xyz"), "ABCDEFGHIJxyKLMNOPQR"},
        {"a drop into a full area, part of it selected", 20, 3, drop("xyz"),
         "ABCDEFGHIJKLMNOPQRST"},
        {"a drop into a nearly full area, part of it selected", 18, 3, drop("xyz"),
         "ABCDEFGHIJxyKLMNOPQR"},
        {"a long drop into a nearly full area, part of it selected", 18, 3, drop("xyzuvw"),
         "ABCDEFGHIJxyKLMNOPQR"},
        {"an input method's text committed into a full area", 20, 0,
         [](QPlainTextEdit& area) { Commit(area, "xyz"); }, "ABCDEFGHIJKLMNOPQRST"},
        {"an input method's text committed into a nearly full area", 18, 0,
         [](QPlainTextEdit& area) { Commit(area, "xyz"); }, "ABCDEFGHIJxyKLMNOPQR"},
    };
    const QString text = "ABCDEFGHIJKLMNOPQRST";
    for (const LimitedEdit& c : cases) {
        SCOPED_TRACE(c.Name);
        QPlainTextEdit area;
        AllowAnsiOnly(&area);
        SetMaxLength(&area, 20);
        area.setTabChangesFocus(true);
        area.resize(400, 60);
        area.show();
        area.activateWindow();
        area.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
        QTest::keyClicks(&area, text.left(c.Length));
        QTest::keyClick(&area, Qt::Key_Home);
        for (int i = 0; i < c.Selected; ++i)
            QTest::keyClick(&area, Qt::Key_Right, Qt::ShiftModifier);
        if (c.Selected == 0) {
            for (int i = 0; i < 10; ++i)
                QTest::keyClick(&area, Qt::Key_Right);
        }
        c.Edit(area);
        EXPECT_EQ(area.toPlainText().toStdString(), c.Shown);
    }
}

}  // namespace
