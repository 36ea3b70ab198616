// What a paste brings into every kind of text box the program has, by every way of pasting: only
// what the user could have typed, never a removal of text the user did not select, and nothing at
// all (the box keeps its selected text, the program goes on) when the clipboard holds no text.

#include "platform/PastedText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <span>

#include "platform/FormBehaviour.h"
#include "platform/KeyFilters.h"
#include "platform/TextBoxFocus.h"
#include "support_gui/Pastes.h"
#include "support_gui/RealEvents.h"

namespace {

// A box of each kind, set up as the windows set up theirs, holding a text.
struct BoxKind {
    const char* Name;
    std::function<QWidget*()> Make;
    QString Text;
    int MaxLength = 0;    // 0: none
    bool Digits = false;  // takes digits only
};

QLineEdit* StoredTextBox(const QString& text, int maxLength) {
    auto* box = new QLineEdit(text);
    box->setMaxLength(maxLength);
    AllowAnsiOnly(box);
    return box;
}

QLineEdit* SelectedOnEntry(QLineEdit* box) {
    SelectTextOnFocus(box);
    return box;
}

const BoxKind kBoxKinds[] = {
    {"line box (print file name)",
     [] { return SelectedOnEntry(new QLineEdit("/home/coach/Roster.txt")); },
     "/home/coach/Roster.txt"},
    {"digits box selected on entry (minimum games)",
     [] {
         auto* box = SelectedOnEntry(new QLineEdit("4"));
         box->setMaxLength(3);
         AllowDigitsOnly(box);
         return box;
     },
     "4", 3, true},
    {"stored-text line box (game location and comment)",
     [] { return StoredTextBox("Sam Brown", 20); }, "Sam Brown", 20},
    {"stored-text line box selected on entry (names, titles)",
     [] { return SelectedOnEntry(StoredTextBox("Sam Lee", 17)); }, "Sam Lee", 17},
    {"editable combo box (opponent)",
     [] {
         auto* box = new QComboBox;
         box->setEditable(true);
         box->setInsertPolicy(QComboBox::NoInsert);
         box->setCompleter(nullptr);
         box->addItems({"Hawks", "Eagles"});
         box->setEditText("Falcons");
         AllowAnsiOnly(box);
         return box;
     },
     "Falcons"},
    {"text area (other information)",
     [] {
         auto* box = new QPlainTextEdit("Captain, kicks left-footed");
         AllowAnsiOnly(box);
         SetMaxLength(box, 70);
         box->setTabChangesFocus(true);
         return box;
     },
     "Captain, kicks left-footed", 70},
};

// Whether a route pastes at all here: the middle button pastes only where the desktop has a
// selection.
bool Pastes(const PasteRoute& route) {
    return std::string(route.Name) != "middle button" ||
           QApplication::clipboard()->supportsSelection();
}

// Whether a route pastes where the pointer is, in place of no text: a drop, the middle button.
bool PastesAtPoint(const PasteRoute& route) {
    return std::string(route.Name) == "drop" || std::string(route.Name) == "middle button";
}

class PastedTextTest : public ::testing::Test {
  protected:
    void SetUp() override { InstallFormBehaviour(); }
    void TearDown() override { QApplication::clipboard()->clear(); }

    // A window with the box in it, active, the box focused.
    QWidget* Open(const BoxKind& kind) {
        window_ = std::make_unique<QWidget>();
        QWidget* box = kind.Make();
        box->setParent(window_.get());
        box->setGeometry(10, 10, 300, 60);
        window_->resize(320, 80);
        window_->show();
        EXPECT_TRUE(Activate(window_.get()));
        Click(box);
        return box;
    }

    std::unique_ptr<QWidget> window_;
};

TEST_F(PastedTextTest, APasteOfNothingChangesNothingInAnyBoxByAnyRoute) {
    for (const BoxKind& kind : kBoxKinds) {
        SCOPED_TRACE(kind.Name);
        QWidget* box = Open(kind);
        ExpectPastesOfNothingChangeNothing(box);
        // The box still works: a digit typed replaces its selected text.
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_7);
        EXPECT_EQ(TextIn(box).toStdString(), "7");
    }
}

// The same routes paste a text: the test above pastes as a user does.
TEST_F(PastedTextTest, ATextStillGetsIn) {
    for (const BoxKind& kind : kBoxKinds) {
        for (const PasteRoute& route : PasteRoutes()) {
            SCOPED_TRACE(std::string(kind.Name) + ", " + route.Name);
            QWidget* box = Open(kind);
            Press(Qt::Key_A, Qt::ControlModifier);
            PutOnClipboard(TextClipboard("42"));
            route.Paste(box);
            EXPECT_EQ(TextIn(box).contains("42"), Pastes(route)) << TextIn(box).toStdString();
        }
    }
}

// Latin-1 characters, control characters included.
template <std::size_t N>
QString Chars(const char (&text)[N]) {
    return QString::fromLatin1(text, N - 1);
}

// The control characters U+0080 to U+009F, among them those that the five bytes Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) are read as.
QString C1Controls() {
    QString controls;
    for (char16_t c = 0x80; c <= 0x9F; ++c)
        controls += QChar(c);
    return controls;
}

// A text copied elsewhere (a spreadsheet's cell ends in a line end, its cells are parted by tabs)
// brings in what the user could have typed: no control character gets into a box. The box holds
// "7", selected: a drop and the middle button paste where they point, after it.
TEST_F(PastedTextTest, APasteBringsInOnlyWhatTheUserCouldType) {
    struct Case {
        const char* Name;
        QString Pasted;
        QString Shown;  // null: the box keeps its text
    };
    const Case letters[] = {
        {"a cell", "Alder Bay Hawks\n", "Alder Bay Hawks"},
        {"cells and lines", "Alder\tBay\nHawks\r\n", "Alder Bay Hawks"},
        {"other control characters", Chars("\033Al\001der\177 Bay\rHa\000wks\037\r"),
         "Alder Bay Hawks"},
        {"a line end alone", "\r\n", QString()},
        {"C1 control characters",
         QString::fromUtf8("Alder \u0081Bay\u009D Ha") + C1Controls() + "wks", "Alder Bay Hawks"},
        {"C1 control characters alone", Chars("\x81\x8D\x8F\x90\x9D"), QString()},
    };
    const Case digits[] = {
        {"a cell", Chars("4\0012\r\n"), "42"},
        {"C1 control characters",
         Chars("4\x81\x80"
               "2\x9D\x9F"),
         "42"},
        {"two cells", "4\t2\n", QString()},  // "4 2" is no number
        {"a line end alone", "\n", QString()},
    };
    for (const BoxKind& kind : kBoxKinds) {
        QWidget* box = Open(kind);
        for (const PasteRoute& route : PasteRoutes()) {
            const bool atPoint = PastesAtPoint(route);
            for (const Case& c : kind.Digits ? std::span<const Case>(digits) : letters) {
                SCOPED_TRACE(std::string(kind.Name) + ", " + route.Name + ", " + c.Name);
                Press(Qt::Key_A, Qt::ControlModifier);
                Type("7");
                Press(Qt::Key_A, Qt::ControlModifier);
                PutOnClipboard(TextClipboard(c.Pasted));
                route.Paste(box);
                QString shown = "7";
                if (!c.Shown.isNull() && Pastes(route)) shown = atPoint ? "7" + c.Shown : c.Shown;
                EXPECT_EQ(TextIn(box).toStdString(), shown.toStdString());
            }
        }
    }
}

// A paste into a box with a limit, over part of its text: what does not fit is cut from the
// pasted text, every character not selected stays, and Undo takes the paste back. A drop and the
// middle button paste where they point, in place of no text.
TEST_F(PastedTextTest, APasteNeverRemovesTextTheUserDidNotSelect) {
    for (const BoxKind& kind : kBoxKinds) {
        if (kind.MaxLength == 0 || kind.Digits) continue;
        QWidget* box = Open(kind);
        for (const PasteRoute& route : PasteRoutes()) {
            for (const int pasted : {kind.MaxLength - 2, 100000}) {
                SCOPED_TRACE(std::string(kind.Name) + ", " + route.Name + ", " +
                             std::to_string(pasted));
                Press(Qt::Key_A, Qt::ControlModifier);
                Type("ABCDEFGH");
                Press(Qt::Key_Home);
                for (int i = 0; i < 3; ++i)
                    Press(Qt::Key_Right, Qt::ShiftModifier);
                PutOnClipboard(TextClipboard(QString(pasted, 'y')));
                route.Paste(box);
                if (!Pastes(route)) {
                    EXPECT_EQ(TextIn(box).toStdString(), "ABCDEFGH");
                    continue;
                }
                const bool atPoint = PastesAtPoint(route);
                const std::string kept = atPoint ? "ABCDEFGH" : "DEFGH";
                QString text = TextIn(box);
                EXPECT_EQ(text.size(), kind.MaxLength);
                EXPECT_EQ(text.count('y'), kind.MaxLength - static_cast<int>(kept.size()));
                EXPECT_EQ(text.remove('y').toStdString(), kept);
                Press(Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(TextIn(box).toStdString(), "ABCDEFGH");
            }
        }
    }
}

TEST(TypeableText, DropsTheLastLineEndAndMakesTheOthersAndTabsBlanks) {
    struct Case {
        QString Pasted;
        QString Typed;
    };
    const Case cases[] = {
        {"", ""},
        {"Hawks", "Hawks"},
        {"Hawks\n", "Hawks"},
        {"Hawks\r\n", "Hawks"},
        {"Hawks\r", "Hawks"},
        {"Hawks\n\r", "Hawks "},
        {"Hawks\r\n\r\n", "Hawks "},
        {"\nHawks", " Hawks"},
        {"A\r\nB\nC\rD\tE", "A B C D E"},
        {"A\t\tB", "A  B"},
        {Chars("A\000B\001\037\177C"), "ABC"},
        {QString::fromUtf8("Hawks\u0081Bay\u009D"), "HawksBay"},
        {"A" + C1Controls() + "B", "AB"},
        {Chars("\x80\x9F\n"), ""},
        {QString::fromUtf8("Caf\u00e9\u00a0\u20ac\n"), QString::fromUtf8("Caf\u00e9\u00a0\u20ac")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypeableText(c.Pasted), c.Typed) << c.Pasted.toStdString();
}

}  // namespace
