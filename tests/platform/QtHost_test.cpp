// The program's message boxes, answered with real keys and clicks: Esc and the close box take the
// question's Cancel, a question of Yes and No waits for one of them, and the focus is back where
// it was once the box is gone. A box is wide enough for the window manager to show its whole
// title.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/QtHost.h"
#include "support_gui/RealEvents.h"

namespace {

class QtHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&owner_);
        first_ = new QLineEdit(&owner_);
        second_ = new QLineEdit(&owner_);
        layout->addWidget(first_);
        layout->addWidget(second_);
        owner_.show();
        ASSERT_TRUE(Activate(&owner_));
        FocusOn(second_);
    }

    QWidget owner_;
    QLineEdit* first_ = nullptr;
    QLineEdit* second_ = nullptr;
    QtHost host_;
};

TEST_F(QtHostTest, EscAndTheCloseBoxTakeTheCancelOfTheQuestion) {
    struct Case {
        MsgButtons Buttons;
        Answer OnEsc;
    } cases[] = {
        {MsgButtons::OK, Answer::OK},
        {MsgButtons::OKCancel, Answer::Cancel},
        {MsgButtons::YesNoCancel, Answer::Cancel},
        {MsgButtons::RetryCancel, Answer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Buttons));
        WhenModalOpens([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
        EXPECT_EQ(host_.Ask({"Go on?", "Question", c.Buttons}), c.OnEsc);
        WhenModalOpens([](QWidget* box) { box->windowHandle()->close(); });
        EXPECT_EQ(host_.Ask({"Go on?", "Question", c.Buttons}), c.OnEsc);
    }
}

TEST_F(QtHostTest, AYesNoQuestionWaitsForYesOrNo) {
    for (Answer wanted : {Answer::Yes, Answer::No}) {
        bool stayed = false;
        WhenModalOpens([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Escape);
            const bool afterEsc = box->isVisible();
            const bool closed = box->windowHandle()->close();
            stayed = afterEsc && !closed && box->isVisible();
            QTest::mouseClick(
                box->button(wanted == Answer::Yes ? QMessageBox::Yes : QMessageBox::No),
                Qt::LeftButton);
        });
        EXPECT_EQ(
            host_.Ask({"Save player statistics?", "Player Statistics Changed!", MsgButtons::YesNo}),
            wanted);
        EXPECT_TRUE(stayed);
    }
}

TEST_F(QtHostTest, TheFocusIsBackWhereItWasAfterTheBox) {
    WhenModalOpens([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(host_.Ask({"Done.", "Title"}), Answer::OK);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), second_);
    EXPECT_EQ(QApplication::activeWindow(), &owner_);
}

// Boxes of the program whose titles the window manager cut.
const struct {
    const char* Title;
    const char* Text;
    MsgButtons Buttons;
} kTitledBoxes[] = {
    {"Back Up Complete", "1 files backed up!", MsgButtons::OK},
    {"Disk Error", "Disk write-protected", MsgButtons::OK},
    {"Printer/File Error", "Printer not ready", MsgButtons::RetryCancel},
    {"Player Statistics Changed!", "Save player statistics?", MsgButtons::YesNoCancel},
    {"No Opponent Selected", "Select opponent first", MsgButtons::OK},
    {"Drive/Directory Error", "Select valid data directory", MsgButtons::OK},
    {"Error", "Bad", MsgButtons::OK},
};

TEST_F(QtHostTest, TheWholeTitleFitsTheWindowManagersTitleBar) {
    // The window manager draws the title bold, beside an icon and three buttons (minimise,
    // maximise, close) that are each about as wide as the bar is high, within margins.
    QFont bold = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    bold.setBold(true);
    const QFontMetrics title(bold);
    const int bar = title.height() + 2 * 4;
    for (const auto& b : kTitledBoxes) {
        SCOPED_TRACE(b.Title);
        int width = 0;
        WhenModalOpens([&](QWidget* box) {
            width = box->width();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        host_.Ask({b.Text, b.Title, b.Buttons});
        EXPECT_GE(width, title.horizontalAdvance(b.Title) + 4 * bar + 2 * 8);
    }
}

TEST_F(QtHostTest, EveryBoxOpensWithinTheScreen) {
    const QRect screen = owner_.screen()->availableGeometry();
    for (const auto& b : kTitledBoxes) {
        SCOPED_TRACE(b.Title);
        QRect shown;
        WhenModalOpens([&](QWidget* box) {
            shown = box->frameGeometry();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        host_.Ask({b.Text, b.Title, b.Buttons});
        EXPECT_TRUE(screen.contains(shown));
    }
}

}  // namespace
