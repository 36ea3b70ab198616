// Groups of option buttons, driven with real keys: the arrow keys move round the group in the
// window's tab order and tick the option they move to, passing over hidden and disabled ones; the
// group is one tab stop, entered at the ticked option or at the first while none is ticked.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "platform/FormBehaviour.h"
#include "support_gui/RealEvents.h"

namespace {

// A window with a box, a group of three options (tabbed A, C, B: created in another order than
// the tab order), a second group of two options, and a box after them.
class OptionGroupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallFormBehaviour();
        auto* layout = new QVBoxLayout(&window_);
        before_ = new QLineEdit;
        layout->addWidget(before_);
        // Each group in a frame of its own.
        auto* frame = new QWidget;
        auto* first = new QVBoxLayout(frame);
        for (QRadioButton** option : {&a_, &b_, &c_}) {
            *option = new QRadioButton;
            first->addWidget(*option);
        }
        a_->setText("A");
        b_->setText("B");
        c_->setText("C");
        layout->addWidget(frame);
        frame = new QWidget;
        auto* second = new QVBoxLayout(frame);
        other1_ = new QRadioButton("Other 1");
        other2_ = new QRadioButton("Other 2");
        second->addWidget(other1_);
        second->addWidget(other2_);
        layout->addWidget(frame);
        after_ = new QLineEdit;
        layout->addWidget(after_);
        for (auto [from, to] : std::vector<std::pair<QWidget*, QWidget*>>{{before_, a_},
                                                                          {a_, c_},
                                                                          {c_, b_},
                                                                          {b_, other1_},
                                                                          {other1_, other2_},
                                                                          {other2_, after_}}) {
            QWidget::setTabOrder(from, to);
        }
        window_.show();
        ASSERT_TRUE(Activate(&window_));
    }

    std::vector<QRadioButton*> Ticked() const {
        std::vector<QRadioButton*> ticked;
        for (QRadioButton* option : {a_, b_, c_, other1_, other2_})
            if (option->isChecked()) ticked.push_back(option);
        return ticked;
    }

    QWidget window_;
    QLineEdit* before_ = nullptr;
    QRadioButton* a_ = nullptr;
    QRadioButton* b_ = nullptr;
    QRadioButton* c_ = nullptr;
    QRadioButton* other1_ = nullptr;
    QRadioButton* other2_ = nullptr;
    QLineEdit* after_ = nullptr;
};

TEST_F(OptionGroupTest, AnArrowKeyTicksTheOptionItMovesToRoundTheGroupInTabOrder) {
    QRadioButton* const options[] = {a_, b_, c_};
    struct Case {
        const char* Name;
        std::vector<Qt::Key> Keys;
        int Ends;  // the option the keys end on: 0 for A, 1 for B, 2 for C
    };
    const Case cases[] = {
        {"Down", {Qt::Key_Down}, 2},
        {"Right", {Qt::Key_Right}, 2},
        {"Up, round to the last", {Qt::Key_Up}, 1},
        {"Left, round to the last", {Qt::Key_Left}, 1},
        {"Down, Down", {Qt::Key_Down, Qt::Key_Down}, 1},
        {"Down three times, round to the first", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 0},
        {"Down, Up", {Qt::Key_Down, Qt::Key_Up}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (QRadioButton* option : options) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
        FocusOn(a_);
        ASSERT_TRUE(Ticked().empty());
        for (Qt::Key key : c.Keys)
            Press(key);
        EXPECT_EQ(Focused(), options[c.Ends]);
        EXPECT_EQ(Ticked(), std::vector<QRadioButton*>{options[c.Ends]});
    }
}

TEST_F(OptionGroupTest, TheArrowKeysPassOverHiddenAndDisabledOptionsAndStayInTheirGroup) {
    FocusOn(a_);
    c_->setEnabled(false);
    Press(Qt::Key_Down);
    EXPECT_EQ(Focused(), b_);
    Press(Qt::Key_Down);  // round: past the second group, back to the first option
    EXPECT_EQ(Focused(), a_);
    c_->setEnabled(true);
    c_->hide();
    Press(Qt::Key_Up);
    EXPECT_EQ(Focused(), b_);
    EXPECT_EQ(Ticked(), std::vector<QRadioButton*>{b_});

    FocusOn(other2_);
    Press(Qt::Key_Down);
    EXPECT_EQ(Focused(), other1_);
    EXPECT_EQ(Ticked(), (std::vector<QRadioButton*>{b_, other1_}));
}

TEST_F(OptionGroupTest, TabEntersAGroupAtItsTickedOptionOrItsFirstAndLeavesIt) {
    // None ticked: the first option, from either side.
    FocusOn(before_);
    EXPECT_EQ(TabCycle(), (std::vector<QWidget*>{a_, other1_, after_, before_}));
    FocusOn(after_);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), a_);

    // Ticked by the program while the focus is elsewhere, or with the mouse.
    b_->setChecked(true);
    other2_->setChecked(true);
    FocusOn(before_);
    EXPECT_EQ(TabCycle(), (std::vector<QWidget*>{b_, other2_, after_, before_}));
    ClickAt(c_, QPoint(4, c_->height() / 2));  // on its circle
    ASSERT_TRUE(c_->isChecked());
    FocusOn(after_);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), c_);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), before_);
}

}  // namespace
