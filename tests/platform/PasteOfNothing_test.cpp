// A paste of no text changes nothing in any kind of text box the program has, by any way of
// pasting: the box keeps its selected text, and the program goes on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "platform/FormBehaviour.h"
#include "platform/KeyFilters.h"
#include "support_gui/Pastes.h"
#include "support_gui/RealEvents.h"

namespace {

// A box of each kind, with the filters the windows give it, holding a text.
struct BoxKind {
    const char* Name;
    std::function<QWidget*()> Make;
    QString Text;
};

const BoxKind kBoxKinds[] = {
    {"line box", [] { return new QLineEdit("Sam Brown"); }, "Sam Brown"},
    {"digits-only line box",
     [] {
         auto* box = new QLineEdit("12");
         AllowDigitsOnly(box);
         return box;
     },
     "12"},
    {"stored-text line box",
     [] {
         auto* box = new QLineEdit("Sam Brown");
         box->setMaxLength(17);
         AllowAnsiOnly(box);
         return box;
     },
     "Sam Brown"},
    {"editable combo box",
     [] {
         auto* box = new QComboBox;
         box->setEditable(true);
         box->setInsertPolicy(QComboBox::NoInsert);
         box->addItems({"Hawks", "Eagles"});
         box->setEditText("Falcons");
         AllowAnsiOnly(box);
         return box;
     },
     "Falcons"},
    {"text area",
     [] {
         auto* box = new QPlainTextEdit("Captain, kicks left-footed");
         AllowAnsiOnly(box);
         return box;
     },
     "Captain, kicks left-footed"},
};

class PasteOfNothingTest : public ::testing::Test {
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

TEST_F(PasteOfNothingTest, ChangesNothingInAnyBoxByAnyRoute) {
    for (const BoxKind& kind : kBoxKinds) {
        SCOPED_TRACE(kind.Name);
        QWidget* box = Open(kind);
        ExpectPastesOfNothingChangeNothing(box);
        // The box still works: a letter typed replaces its selected text.
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_7);
        EXPECT_EQ(TextIn(box).toStdString(), "7");
    }
}

// The same routes paste a text: the test above pastes as a user does.
TEST_F(PasteOfNothingTest, ATextStillGetsIn) {
    for (const BoxKind& kind : kBoxKinds) {
        for (const PasteRoute& route : PasteRoutes()) {
            SCOPED_TRACE(std::string(kind.Name) + ", " + route.Name);
            QWidget* box = Open(kind);
            Press(Qt::Key_A, Qt::ControlModifier);
            PutOnClipboard(TextClipboard("42"));
            route.Paste(box);
            const bool pastes = std::string(route.Name) != "middle button" ||
                                QApplication::clipboard()->supportsSelection();
            EXPECT_EQ(TextIn(box).contains("42"), pastes) << TextIn(box).toStdString();
        }
    }
}

}  // namespace
