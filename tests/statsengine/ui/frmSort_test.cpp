// The sort dialog: the columns of the report's category with the stored column selected, the
// direction, OK by button, Enter and double-click, and Cancel by button, Esc and close box.

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "shell/ColumnAbbrev.h"
#include "statsengine/ui/DialogTest.h"
#include "statsengine/ui/frmSort.h"

namespace {

class FrmSortTest : public DialogTest {
  protected:
    // Category 'K' reads and writes CategorySort slot 4. Every slot starts as column 3 descending
    // except slot 4, which is column 5 descending, so a write to any wrong slot shows.
    void SetUp() override {
        DialogTest::SetUp();
        Shared& v = Vars();
        // UserCols[4] gives five user column names after an empty slot 0. BuildColumnAbbrev runs
        // after they are set, and the list then ends with them.
        v.UserCols[4] = {"", "Hm1", "Hm2", "Hm3", "Hm4", "Hm5"};
        BuildColumnAbbrev();
        v.ReportCategory = 'K';
        for (std::size_t c = 0; c < 6; ++c)
            v.CategorySort[c] = SortSetting{3, 'D'};
        v.CategorySort[4] = SortSetting{5, 'D'};
    }

    // Checks that only slot 4 has changed.
    void ExpectOtherPairsUntouched() {
        for (std::size_t c : {0, 1, 2, 3, 5}) {
            EXPECT_EQ(Vars().CategorySort[c].Col, 3);
            EXPECT_EQ(Vars().CategorySort[c].Dir, 'D');
        }
    }
};

TEST_F(FrmSortTest, OpensWithTheCategorysColumnsAndStoredChoice) {
    Show<frmSort>([](frmSort& f) {
        EXPECT_EQ(f.windowTitle(), "Sort");
        EXPECT_EQ(f.optDesc->text(), "&Descending");
        EXPECT_EQ(f.optAsc->text(), "&Ascending");
        EXPECT_EQ(f.cmdOK->text(), "&OK");
        EXPECT_EQ(f.cmdCancel->text(), "Cancel");
        EXPECT_TRUE(f.cmdOK->isDefault());
        // The 'K' list is 17 fixed columns followed by the five user columns, 22 rows in all. The
        // stored Col is 1-based, so column 5 selects row 4.
        EXPECT_EQ(Lines(*f.lstCat),
                  (QStringList{"G  ", "XPt", "XB ", "Pnt", "PB ", "P20", "PFC", "PTB",
                               "PLg", "PAv", "FG ", "F20", "F30", "F40", "40+", "FGB",
                               "FLg", "Hm1", "Hm2", "Hm3", "Hm4", "Hm5"}));
        EXPECT_EQ(Selected(*f.lstCat), 4);
        EXPECT_TRUE(f.optDesc->isChecked());
        EXPECT_FALSE(f.optAsc->isChecked());
        // Enter accepts the opening choice unchanged.
        Press(Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Vars().CategorySort[4].Col, 5);
    EXPECT_EQ(Vars().CategorySort[4].Dir, 'D');
    EXPECT_EQ(Vars().DialogCancelled, 'N');
    ExpectOtherPairsUntouched();
}

TEST_F(FrmSortTest, DirectionOtherThanDescendingComesBackAscending) {
    // Any direction other than 'D' opens with Ascending ticked and is stored back as 'A'.
    Vars().CategorySort[4].Dir = ' ';
    const int result = Show<frmSort>([](frmSort& f) {
        EXPECT_TRUE(f.optAsc->isChecked());
        f.cmdOK->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(Vars().CategorySort[4].Dir, 'A');
    EXPECT_EQ(Vars().CategorySort[4].Col, 5);
}

TEST_F(FrmSortTest, KeyboardChoosesColumnAndDirection) {
    Show<frmSort>([](frmSort& f) {
        f.lstCat->setFocus();
        // Two Downs move from row 4 to row 6, which is column 7. Alt+A then ticks Ascending
        // through its mnemonic and takes the focus, so the list is focused again before Enter.
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        EXPECT_EQ(Selected(*f.lstCat), 6);
        Press(Qt::Key_A, Qt::AltModifier);
        EXPECT_TRUE(f.optAsc->isChecked());
        f.lstCat->setFocus();
        Press(Qt::Key_Return);  // Enter in the list confirms its column
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Vars().CategorySort[4].Col, 7);
    EXPECT_EQ(Vars().CategorySort[4].Dir, 'A');
    ExpectOtherPairsUntouched();
}

TEST_F(FrmSortTest, DoubleClickConfirmsTheColumnWithTheDirectionShown) {
    Show<frmSort>([](frmSort& f) {
        QTest::mouseClick(f.optAsc, Qt::LeftButton);
        // Row 21, the last user column, is stored as column 22 with the direction ticked just
        // before.
        DoubleClickLine(f.lstCat, 21);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Vars().CategorySort[4].Col, 22);
    EXPECT_EQ(Vars().CategorySort[4].Dir, 'A');
}

TEST_F(FrmSortTest, ColumnWithoutEntryOpensWithNothingSelectedAndStoresZero) {
    // The values 0, -1, 23 and 300 all lie outside 1 to 22, so no row opens selected and OK stores
    // 0, while the direction stays 'D'.
    for (std::int16_t stored : {0, -1, 23, 300}) {
        Vars().CategorySort[4] = SortSetting{stored, 'D'};
        Show<frmSort>([&](frmSort& f) {
            EXPECT_EQ(Selected(*f.lstCat), -1) << stored;
            EXPECT_EQ(f.lstCat->count(), 22);
            QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        });
        EXPECT_EQ(Vars().CategorySort[4].Col, 0);
        EXPECT_EQ(Vars().CategorySort[4].Dir, 'D');
    }
}

// The direction is one tab stop, entered at the ticked option; an arrow key ticks the other.
TEST_F(FrmSortTest, TabEntersTheDirectionAtTheTickedOptionAndAnArrowKeyTicksTheOther) {
    // With 'A' stored, the tab stop enters the direction group at Ascending, and Backtab returns
    // to it. Down from this last option wraps to Descending, which is then stored.
    Vars().CategorySort[4].Dir = 'A';
    Show<frmSort>([](frmSort& f) {
        FocusOn(f.lstCat);
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), f.optAsc);
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), f.cmdOK);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), f.optAsc);
        Press(Qt::Key_Down);  // round from the last option to the first
        EXPECT_EQ(Focused(), f.optDesc);
        EXPECT_TRUE(f.optDesc->isChecked());
        Press(Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Vars().CategorySort[4].Dir, 'D');
}

TEST_F(FrmSortTest, CancelEscAndCloseBoxChangeNothing) {
    for (CancelWay way : kCancelWays) {
        Vars().DialogCancelled = 'N';
        const int result = Show<frmSort>([&](frmSort& f) {
            // The clicked row 10 and the Ascending tick are both dropped on cancel, so slot 4
            // keeps column 5 descending.
            ClickLine(f.lstCat, 10);
            QTest::mouseClick(f.optAsc, Qt::LeftButton);
            CancelBy(way, f, f.cmdCancel);
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(Vars().DialogCancelled, 'Y');
        EXPECT_EQ(Vars().CategorySort[4].Col, 5);
        EXPECT_EQ(Vars().CategorySort[4].Dir, 'D');
    }
}

}  // namespace
