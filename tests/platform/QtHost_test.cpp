// The program's message boxes, answered with real keys and clicks: Esc and the close box take the
// question's Cancel, a question of Yes and No waits for one of them, and the focus is back where
// it was once the box is gone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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

}  // namespace
