// Importing a game from the opponent team's games file: the refusals, the dialog's list, the
// swapped sides, and the current team's files restored on every way out.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "entry/EntryFixtures.h"
#include "entry/ui/EntryWindowFixtures.h"
#include "entry/ui/frmImportGame.h"
#include "store/DataFiles.h"
#include "support_gui/RealEvents.h"

using namespace entryfix;

namespace {

// Fixture for importing a game: team 1 adds a game, team 2's games file is the source, and every
// test ends by checking that team 1's files are back in place.
class ImportGameTest : public EntryWindowTest {
  protected:
    // The game window of team 1 adding a game, with team 2's games file in place and team 2
    // picked as the opponent.
    frmGameScreen& AddingAgainstTeam2(const Bytes& team2Games) {
        OpenGames(1, Game(1, 'A', "Team 2"));
        // The source file has to be written before Add is pressed, because the import reads it
        // from GamesPath(2) only when Import is clicked.
        WriteFileBytes(GamesPath(2), team2Games);
        Menu().cmdAddGame->click();
        Settle();
        frmGameScreen& f = Screen();
        // Index 1 is Team 2, since the refusal test shows that index 0 is team 1 itself. Setting
        // the index does not run the handler, so the handler is called as a pick would call it.
        f.cmbOpponents->setCurrentIndex(1);
        f.cmbOpponents_Click(1);
        return f;
    }
    // Team 2's win over team 1, 21 to 14 at home.
    static Bytes Team2Games() {
        GameFields won;
        won.No = 1;
        won.Date = "091307";
        won.Location = "North Field";
        won.Opponent = "Team 1";
        // Four quarters and overtime for each side. The team scores 7+7+7 = 21 and the opponent
        // 7+7 = 14, which the dialog shows as "21-14  Won".
        const int team[5] = {7, 7, 7, 0, 0}, opp[5] = {0, 7, 0, 7, 0};
        std::copy(team, team + 5, won.Team);
        std::copy(opp, opp + 5, won.Opp);
        won.Comment = "Rivalry game";
        won.Type = '3';
        won.Home = '1';
        won.Special = '2';
        // The tie has no date, location or comment, and Home '2' means it was played away.
        GameFields tie;
        tie.No = 2;
        tie.Opponent = "Team 9";
        tie.Home = '2';
        std::fill(tie.Team, tie.Team + 5, 0);
        std::fill(tie.Opp, tie.Opp + 5, 0);
        return Concat({GameImage(won), Game(1, 'D', "Deleted"), GameImage(tie)});
    }
    // While the dialog is open, TeamFileNo is "2" and the import file is open. Afterwards, team 1
    // and its own games file must be current again.
    void ExpectCurrentTeamRestored() {
        EXPECT_EQ(Vars().TeamFileNo, "1");
        EXPECT_FALSE(IsDataFileOpen(kImportGamesFile));
        EXPECT_TRUE(IsDataFileOpen(kGamesFile));
        EXPECT_EQ(DataFileName(kGamesFile), GamesPath(1));
    }
};

TEST_F(ImportGameTest, RefusedWithoutAnotherTeamAsOpponent) {
    OpenGames(1, {});
    Menu().cmdAddGame->click();
    Settle();
    frmGameScreen& f = Screen();
    // Typed text is not a pick, so the first press gives "No Opponent Selected". Picking index 0,
    // the team being updated, gives the second refusal. The empty location shows that neither
    // press imported anything.
    f.cmbOpponents->setEditText("Team 2");  // typed, not picked
    f.cmdImport->click();
    f.cmbOpponents->setCurrentIndex(0);
    f.cmbOpponents_Click(0);
    f.cmdImport->click();
    EXPECT_EQ(MessageLines(host_),
              (std::vector<std::string>{"No Opponent Selected: Select opponent first",
                                        "Incorrect Opponent: Opponent can not be update team"}));
    EXPECT_EQ(f.txtGameLoc->text(), "");
}

TEST_F(ImportGameTest, OkTakesTheGameOverWithTheSidesSwapped) {
    frmGameScreen& f = AddingAgainstTeam2(Team2Games());
    // Text typed beforehand shows that an unticked comment box leaves the window's comment alone.
    Type(f.txtGameComment, "typed");
    PushModalScript([this](QDialog& d) {
        auto& dlg = dynamic_cast<frmImportGame&>(d);
        EXPECT_EQ(dlg.windowTitle(), "Import Game Information - Team 2");
        EXPECT_EQ(Vars().TeamFileNo, "2");
        EXPECT_TRUE(IsDataFileOpen(kImportGamesFile));
        ASSERT_EQ(dlg.lstGameMenu->count(), 2);
        EXPECT_EQ(dlg.lstGameMenu->currentRow(), 1);  // the source team's latest game
        EXPECT_TRUE(dlg.lstGameMenu->item(0)->text().endsWith("  21-14  Won"));
        // Data 3, not 2: the deleted record is still counted in the file position.
        EXPECT_EQ(dlg.lstGameMenu->item(1)->data(Qt::UserRole).toInt(), 3);
        EXPECT_EQ(dlg.chkGameComment->text(), "Import Game Comment");
        EXPECT_FALSE(dlg.chkGameComment->isChecked());
        dlg.lstGameMenu->setCurrentRow(0);
        dlg.cmdOK->click();
        EXPECT_FALSE(dlg.isVisible());
    });
    f.cmdImport->click();
    ExpectCurrentTeamRestored();
    EXPECT_EQ(f.txtGameDate->text(), "091307");
    EXPECT_EQ(f.lblDisplayDate->text(), "Sep  13,  2007");
    EXPECT_EQ(f.txtGameLoc->text(), "North Field");
    // Team 2's own quarters go into team 1's opponent boxes, and its opponent's quarters go into
    // team 1's boxes.
    const std::vector<QString> opp = {"7", "7", "7", "0", "0"}, own = {"0", "7", "0", "7", "0"};
    const QLineEdit* oppBoxes[] = {f.txtOpp1, f.txtOpp2, f.txtOpp3, f.txtOpp4, f.txtOppot};
    const QLineEdit* ownBoxes[] = {f.txtScore1, f.txtScore2, f.txtScore3, f.txtScore4,
                                   f.txtScoreOT};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(oppBoxes[i]->text(), opp[i]);
        EXPECT_EQ(ownBoxes[i]->text(), own[i]);
    }
    EXPECT_EQ(f.lblOppTot->text(), "21");
    EXPECT_EQ(f.lblTeamTot->text(), "14");
    // The source played at home (Home '1'), so team 1 was away.
    EXPECT_FALSE(f.chkHomeTeam->isChecked());  // the source played at home
    // Game type '3' selects row 2 of the types list.
    EXPECT_EQ(f.lstGameTypes->currentRow(), 2);
    EXPECT_EQ(f.txtGameComment->text(), "typed");
    EXPECT_FALSE(f.chkSpecialSelect->isChecked());
    EXPECT_EQ(f.cmbOpponents->currentText().trimmed(), "Team 2");
    // The import marks the game changed, but nothing is written until the window's OK.
    EXPECT_TRUE(f.GameChanged);

    // Saved by OK only: a loss for team 1, not an overtime game.
    EXPECT_EQ(ReadFileBytes(GamesPath(1)), Game(1, 'A', "Team 2"));
    // 14-21 is decided, so OK asks no overtime question and the saved game lists as lost.
    f.cmdOK->click();
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_TRUE(BackToList().lstGameMenu->Line(1).endsWith("  14-21  lost"));
}

TEST_F(ImportGameTest, TheCommentComesOnlyWhenTicked) {
    frmGameScreen& f = AddingAgainstTeam2(Team2Games());
    Type(f.txtGameComment, "typed");
    PushModalScript([](QDialog& d) {
        auto& dlg = dynamic_cast<frmImportGame&>(d);
        // The tie was away for team 2, so team 1 is the home team. Its empty comment replaces
        // "typed" because the box is ticked.
        dlg.lstGameMenu->setCurrentRow(1);  // the tie, without a comment, played away
        dlg.chkGameComment->setChecked(true);
        dlg.cmdOK->click();
    });
    f.cmdImport->click();
    EXPECT_EQ(f.txtGameComment->text(), "");
    EXPECT_TRUE(f.chkHomeTeam->isChecked());
    // The ticked comment box is kept in the entry variables as 'Y'.
    EXPECT_EQ(EntryVars().ImportComment, 'Y');
    ExpectCurrentTeamRestored();
}

// Each way out of the dialog other than OK must leave the window unchanged and reset
// ImportAccepted.
TEST_F(ImportGameTest, EveryOtherWayOutChangesNothingAndRestoresTheTeam) {
    const std::vector<std::pair<const char*, ModalScript>> ways = {
        {"Cancel",
         [](QDialog& d) {
             dynamic_cast<frmImportGame&>(d).cmdCancel->click();
             EXPECT_FALSE(d.isVisible());
         }},
        {"Esc",
         [](QDialog& d) {
             auto& dlg = dynamic_cast<frmImportGame&>(d);
             // The dialog must be the active window with a focused list for the Esc key to reach
             // it.
             QApplication::setActiveWindow(&d);
             dlg.lstGameMenu->setFocus();
             QTest::keyClick(dlg.lstGameMenu, Qt::Key_Escape);
             EXPECT_FALSE(d.isVisible());
         }},
        {"close box",
         [](QDialog& d) {
             d.close();
             EXPECT_FALSE(d.isVisible());
         }},
        {"left alone", [](QDialog&) {}},
    };
    frmGameScreen& f = AddingAgainstTeam2(Team2Games());
    // A value typed before the import shows that it survives a dialog left without OK.
    Type(f.txtOpp1, "3");
    for (const auto& [name, script] : ways) {
        SCOPED_TRACE(name);
        // ImportAccepted is set to 'Y' before each run, so the 'N' afterwards proves that this
        // import reset it.
        EntryVars().ImportAccepted = 'Y';
        PushModalScript(script);
        f.cmdImport->click();
        EXPECT_EQ(EntryVars().ImportAccepted, 'N');
        ExpectCurrentTeamRestored();
        EXPECT_EQ(f.txtOpp1->text(), "3");
        EXPECT_EQ(f.txtGameLoc->text(), "");
    }
}

TEST_F(ImportGameTest, AfterACancelledImportTheFocusIsBackWhereItWasBeforeThePress) {
    frmGameScreen& f = AddingAgainstTeam2(Team2Games());
    // The MDI window must be active for the real key and mouse events below to arrive.
    ASSERT_TRUE(Activate(mdi_.get()));
    struct Case {
        const char* Name;
        QWidget* Start;
        bool Mouse;  // Import clicked, else pressed with Alt+I
    };
    for (const Case& c : {Case{"Alt+I from the comment", f.txtGameComment, false},
                          Case{"a click from the location", f.txtGameLoc, true},
                          Case{"Alt+I from Home Team", f.chkHomeTeam, false}}) {
        SCOPED_TRACE(c.Name);
        FocusOn(c.Start);
        bool shown = false;
        PushModalScript([&](QDialog& d) {
            // Activates the dialog as the desktop would, so the Esc press goes to it and not to
            // the game window.
            shown = Activate(&d);  // as the desktop makes a new window the active one
            Press(Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible());
        });
        if (c.Mouse) {
            QTest::mouseClick(f.cmdImport, Qt::LeftButton);
        } else {
            Press(Qt::Key_I, Qt::AltModifier);
        }
        Settle();
        EXPECT_TRUE(shown);
        EXPECT_EQ(EntryVars().ImportAccepted, 'N');
        // The focus returns to the widget that had it before Import, whether Import was clicked or
        // pressed with Alt+I.
        EXPECT_EQ(Focused(), c.Start);
        ExpectCurrentTeamRestored();
    }
    // None of the three cancelled imports filled a box.
    EXPECT_EQ(f.txtGameDate->text(), "");
    EXPECT_EQ(f.txtOpp1->text(), "");
}

TEST_F(ImportGameTest, ASourceWithoutGamesOffersOnlyCancel) {
    // A source holding only a deleted record gives an empty list.
    frmGameScreen& f = AddingAgainstTeam2(Game(1, 'D'));
    // GameChanged is cleared here, so the check at the end shows that the cancelled import did not
    // set it.
    f.GameChanged = false;
    PushModalScript([](QDialog& d) {
        auto& dlg = dynamic_cast<frmImportGame&>(d);
        EXPECT_EQ(dlg.lstGameMenu->count(), 0);
        EXPECT_FALSE(dlg.cmdOK->isEnabled());
        EXPECT_FALSE(dlg.lstGameMenu->isEnabled());
        EXPECT_FALSE(dlg.chkGameComment->isEnabled());
        EXPECT_TRUE(dlg.cmdCancel->isEnabled());
        dlg.cmdCancel->click();
    });
    f.cmdImport->click();
    ExpectCurrentTeamRestored();
    EXPECT_FALSE(f.GameChanged);
}

TEST_F(ImportGameTest, OvertimeLooksAtTheWindowsBoxesNotTheDialogsReads) {
    // The dialog reads team 2's games, the last of them a 0-0 tie; cancelled, it must not make
    // the window's 3-0 game a tie, nor its 7-7 game a decided one.
    frmGameScreen& f = AddingAgainstTeam2(Team2Games());
    // The window holds 3-0. After the cancel, the opponent total must still come from the window's
    // boxes (3), not from the 0-0 tie read last.
    f.txtOpp1->setText("3");
    PushModalScript([](QDialog& d) { dynamic_cast<frmImportGame&>(d).cmdCancel->click(); });
    f.cmdImport->click();
    EXPECT_EQ(Vars().OppTotal, 3);
    // 3-0 is decided, so OK asks no overtime question.
    f.cmdOK->click();
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    BackToList();

    // Now the last game the dialog reads is the 21-14 one: a window tied 7-7 still asks.
    GameFields tie;
    tie.Opponent = "Team 9";
    std::fill(tie.Team, tie.Team + 5, 0);
    std::fill(tie.Opp, tie.Opp + 5, 0);
    const Bytes games = Team2Games();
    // The tie comes first, then only the win (the first kGameLen bytes of Team2Games), so the last
    // record the dialog reads is the 21-14 game.
    WriteFileBytes(GamesPath(2),
                   Concat({GameImage(tie), Bytes(games.begin(), games.begin() + kGameLen)}));
    host_.Messages.clear();
    Menu().cmdAddGame->click();
    Settle();
    frmGameScreen& g = Screen();
    g.cmbOpponents->setCurrentIndex(1);
    g.cmbOpponents_Click(1);
    // A 7-7 tie in the window's boxes must still raise the overtime question, even though the last
    // record read was decided.
    g.txtOpp1->setText("7");
    g.txtScore1->setText("7");
    PushModalScript([](QDialog& d) { dynamic_cast<frmImportGame&>(d).cmdCancel->click(); });
    g.cmdImport->click();
    // The overtime question is answered No, and exactly one message, that question, is expected.
    host_.Will(Answer::No);
    g.cmdOK->click();
    Settle();
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(host_.Messages[0].Title, "Overtime Game?");
}

}  // namespace
