// The player number change window: opened from Update > Change Player Number, its checks, a move
// with its list rebuilt, and Close back to the team selection.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "shell/TeamFixture.h"
#include "shell/ui/frmPlayerNumber.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/DataFiles.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

namespace {

// The fixture writes three result records, two of them for number 7 (the first and the third, as
// the patches in the move test show) and one for number 9. It also writes roster entries for 7 and
// 9 and information for 7. It then selects team 5 (row 4) and opens the window.
class FrmPlayerNumberTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartProgram();
        // The original results are kept to show that refused numbers leave the results file as it
        // was.
        results_ = Concat({ResultImage(1, 7, 'P', 'A', 0x11), ResultImage(1, 9, 'R', 'A', 0x22),
                           ResultImage(2, 7, 'K', 'A', 0x33)});
        WriteFileBytes(File("PS"), results_);
        WriteFileBytes(File("PN"), Concat({RosterImage(7, "Sam Lee"), RosterImage(9, "Bo Knows")}));
        WriteFileBytes(File("PI"), InfoImage(7, "555-0107", "Dayton", "Captain"));
        QListWidget* teams = Find<frmSelectTeam>()->lstSelectTeam;
        teams->clearSelection();
        teams->item(4)->setSelected(true);
        mdi_->mnuChangePlayerNumber->trigger();
        Settle();
    }

    // Gives the path of this team's file of the given kind in the current data folder.
    std::string File(const char* kind) const { return TeamFixture::Path(Vars().DataPath, kind); }

    frmPlayerNumber& Window() {
        frmPlayerNumber* f = Find<frmPlayerNumber>();
        EXPECT_NE(f, nullptr);
        return *f;
    }

    Bytes results_;
};

// Row i shows number i+1. One-digit numbers get two leading blanks, and unused numbers show
// underscores in place of a name. The box takes digits only, so "1a-2" becomes "12".
TEST_F(FrmPlayerNumberTest, OpensWithTheNumbersAndTheMenusDisabled) {
    frmPlayerNumber& f = Window();
    EXPECT_EQ(f.windowTitle(), "Change Player Number - Team 5");
    EXPECT_TRUE(Vars().FormLoaded[kFormPlayerNumber]);
    ASSERT_EQ(f.lstPlayer->count(), 99);
    EXPECT_EQ(f.lstPlayer->item(6)->text(), "  7 Sam Lee          ");
    EXPECT_EQ(f.lstPlayer->item(98)->text(), "99 ____________________");
    EXPECT_EQ(f.lstPlayer->currentRow(), 0);
    EXPECT_EQ(f.txtNewNumber->maxLength(), 2);
    EXPECT_EQ(f.cmdOK->text(), "&OK");
    for (QAction* menu : mdi_->CommandMenus())
        EXPECT_FALSE(menu->isEnabled()) << menu->text().toStdString();
    QTest::keyClicks(f.txtNewNumber, "1a-2");
    EXPECT_EQ(f.txtNewNumber->text(), "12");
}

// The main window is activated so that focus changes are real. Row 6 is number 7. Both "" and "00"
// are out of range, "7" is the old number itself, and 9 already has results, so each attempt is
// refused with its own message and the results file stays the same.
TEST_F(FrmPlayerNumberTest, RefusedNumbersKeepTheFocusInTheBox) {
    frmPlayerNumber& f = Window();
    ASSERT_TRUE(Activate(mdi_.get()));
    f.lstPlayer->setCurrentRow(6);
    for (const char* typed : {"", "00", "7", "9"}) {
        f.txtNewNumber->setText(typed);
        Click(f.cmdOK);
        EXPECT_EQ(f.focusWidget(), f.txtNewNumber) << typed;
    }
    EXPECT_EQ(MessageLines(host_),
              (std::vector<std::string>{"New Player Number Invalid: Must be 1 to 99!",
                                        "New Player Number Invalid: Must be 1 to 99!",
                                        "New Player Number Invalid: Same as old player number!",
                                        "New Player Number Invalid: Games already recorded for new "
                                        "number!"}));
    EXPECT_EQ(ReadFileBytes(File("PS")), results_);
}

// Moving 7 to 12 empties row 6, fills row 11 and makes it current, while the box keeps "12". In
// both of 7's result records, the two bytes at offset 2 become 12, 0. The roster file is rewritten
// in number order, 9 before 12, and the information record is renumbered.
TEST_F(FrmPlayerNumberTest, OkMovesThePlayerAndRebuildsTheList) {
    frmPlayerNumber& f = Window();
    f.lstPlayer->setCurrentRow(6);
    f.txtNewNumber->setText("12");
    f.cmdOK->click();
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(f.lstPlayer->item(6)->text(), "  7 ____________________");
    EXPECT_EQ(f.lstPlayer->item(11)->text(), "12 Sam Lee          ");
    EXPECT_EQ(f.lstPlayer->currentRow(), 11);
    EXPECT_EQ(f.txtNewNumber->text(), "12");
    Bytes moved = results_;
    Patch(moved, 2, {12, 0});
    Patch(moved, 2 * kResultLen + 2, {12, 0});
    EXPECT_EQ(ReadFileBytes(File("PS")), moved);
    EXPECT_EQ(ReadFileBytes(File("PN")),
              Concat({RosterImage(9, "Bo Knows"), RosterImage(12, "Sam Lee")}));
    EXPECT_EQ(ReadFileBytes(File("PI")), InfoImage(12, "555-0107", "Dayton", "Captain"));

    // A double-click moves the selected number too.
    f.lstPlayer->setCurrentRow(8);
    f.txtNewNumber->setText("3");
    emit f.lstPlayer->itemDoubleClicked(f.lstPlayer->item(8));
    EXPECT_EQ(f.lstPlayer->item(2)->text(), "  3 Bo Knows         ");
    EXPECT_EQ(f.lstPlayer->currentRow(), 2);
}

// The information file holds the record under the new number 40 after Close, and the command is
// enabled again in the team selection.
TEST_F(FrmPlayerNumberTest, CloseWritesTheInformationAndReturnsToTheTeamSelection) {
    frmPlayerNumber& f = Window();
    f.lstPlayer->setCurrentRow(6);
    f.txtNewNumber->setText("40");
    f.cmdOK->click();
    f.cmdClose->click();
    Settle();
    EXPECT_EQ(Find<frmPlayerNumber>(), nullptr);
    EXPECT_FALSE(Vars().FormLoaded[kFormPlayerNumber]);
    ASSERT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_TRUE(mdi_->mnuChangePlayerNumber->isEnabled());
    EXPECT_EQ(ReadFileBytes(File("PI")), InfoImage(40, "555-0107", "Dayton", "Captain"));
}

}  // namespace
