// The one-player dialog: 99 player lines with the current player selected, choosing by Enter,
// OK and double-click, and Cancel by button, Esc and close box.

#include <QListWidget>
#include <QPushButton>

#include "shell/TeamFixture.h"
#include "statsengine/ui/DialogTest.h"
#include "statsengine/ui/frmIndividual.h"
#include "store/DataFiles.h"

namespace {

// The roster names only players 7 and 9. OnePlayerChosen starts as 'N', so the tests can see the
// dialog set it to 'Y'.
class FrmIndividualTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        WriteFileBytes(TeamFixture::Path(Vars().DataPath, "PN"),
                       Concat({RosterImage(7, "Sam Lee"), RosterImage(9, "Bo Knows")}));
        TeamFixture::OpenTeam();
        Vars().OnePlayerChosen = 'N';
    }
};

TEST_F(FrmIndividualTest, OpensWithEveryNumberAndTheCurrentPlayer) {
    Vars().CurrentPlayer = 9;
    Show<frmIndividual>([](frmIndividual& f) {
        EXPECT_EQ(f.windowTitle(), "Select Player");
        EXPECT_EQ(f.cmdOK->text(), "&OK");
        EXPECT_EQ(f.cmdCancel->text(), "Cancel");
        EXPECT_TRUE(f.cmdOK->isDefault());
        // The list holds players 1 to 99, with row r showing player r + 1. A player without a
        // roster name shows as "Player n", and each line checked is padded to 17 characters.
        ASSERT_EQ(f.lstPlayers->count(), 99);
        EXPECT_EQ(f.lstPlayers->item(0)->text(), "Player 1         ");
        EXPECT_EQ(f.lstPlayers->item(6)->text(), "Sam Lee          ");
        EXPECT_EQ(f.lstPlayers->item(8)->text(), "Bo Knows         ");
        EXPECT_EQ(f.lstPlayers->item(98)->text(), "Player 99        ");
        // CurrentPlayer 9 opens on row 8, and that row is selected.
        EXPECT_EQ(f.lstPlayers->currentRow(), 8);
        EXPECT_TRUE(f.lstPlayers->item(8)->isSelected());
        f.cmdCancel->click();
    });
}

TEST_F(FrmIndividualTest, KeyboardChoosesTheNextPlayer) {
    Vars().CurrentPlayer = 7;
    const int result = Show<frmIndividual>([](frmIndividual& f) {
        f.lstPlayers->setFocus();
        // Down moves from row 6 (player 7) to row 7, and Enter confirms it as player 8.
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(Vars().OnePlayerChosen, 'Y');
    EXPECT_EQ(Vars().CurrentPlayer, 8);
    EXPECT_EQ(Vars().DialogCancelled, 'N');

    // Opened again, the dialog shows that player.
    Show<frmIndividual>([](frmIndividual& f) {
        // Reopening starts on row 7, the stored player 8, and OK keeps that player.
        EXPECT_EQ(f.lstPlayers->currentRow(), 7);
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(Vars().CurrentPlayer, 8);
}

TEST_F(FrmIndividualTest, PlayerWithoutRosterEntryByDoubleClick) {
    // Player 0 has no row, so the list opens on row 0.
    Vars().CurrentPlayer = 0;
    Show<frmIndividual>([](frmIndividual& f) {
        EXPECT_EQ(f.lstPlayers->currentRow(), 0);
        // Scrolls row 40 into view so the double-click lands on it; row 40 is stored as player 41.
        f.lstPlayers->scrollToItem(f.lstPlayers->item(40));
        DoubleClickLine(f.lstPlayers, 40);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Vars().OnePlayerChosen, 'Y');
    EXPECT_EQ(Vars().CurrentPlayer, 41);
}

TEST_F(FrmIndividualTest, CancelEscAndCloseBoxChangeNothing) {
    for (CancelWay way : kCancelWays) {
        Vars().DialogCancelled = 'N';
        Vars().CurrentPlayer = 9;
        const int result = Show<frmIndividual>([&](frmIndividual& f) {
            // A clicked row is not stored when the dialog is cancelled, so CurrentPlayer stays 9.
            ClickLine(f.lstPlayers, 2);
            CancelBy(way, f, f.cmdCancel);
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(Vars().DialogCancelled, 'Y');
        EXPECT_EQ(Vars().CurrentPlayer, 9);
        EXPECT_EQ(Vars().OnePlayerChosen, 'N');
    }
}

}  // namespace
