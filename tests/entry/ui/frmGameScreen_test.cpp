// The game window: filling by mode, the totals, OK with its checks and the overtime question,
// Cancel and Player Screen, and the files after each way out.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "entry/EntryFixtures.h"
#include "entry/ui/EntryWindowFixtures.h"
#include "entry/ui/frmImportGame.h"
#include "shell/Installation.h"
#include "shell/TeamFixture.h"
#include "store/CodePage.h"
#include "store/DataFiles.h"
#include "support_gui/LabelFit.h"
#include "support_gui/RealEvents.h"

using namespace entryfix;

namespace {

class GameScreenTest : public EntryWindowTest {
  protected:
    // Opens the game window from the list of team 1 on the given line with a button.
    frmGameScreen& OpenScreen(const Bytes& games, QPushButton* frmGameMenu::*button, int row,
                              const Bytes& results = {}) {
        OpenGames(1, games, results);
        // A negative row keeps the selection the list opened with, which is its last game.
        if (row >= 0) Menu().lstGameMenu->setCurrentRow(row);
        (Menu().*button)->click();
        Settle();
        return Screen();
    }
    // A complete game typed into the window: 14 to 7, no overtime.
    static void TypeGame(frmGameScreen& f) {
        Type(f.txtGameDate, "091307");
        Type(f.txtGameLoc, "Stadium");
        f.cmbOpponents->setEditText("Rivals");
        // The opponent's 7 in the second quarter against the team's 7 in the first and third gives
        // 14 to 7.
        Type(f.txtOpp2, "7");
        Type(f.txtScore1, "7");
        Type(f.txtScore3, "7");
    }
};

TEST_F(GameScreenTest, AddOpensEmptyAndOkSavesTheGame) {
    // After one game, Add numbers the new one 2; a row of -1 leaves the list's own selection.
    frmGameScreen& f = OpenScreen(Game(1, 'A'), &frmGameMenu::cmdAddGame, -1);
    EXPECT_EQ(f.windowTitle(), "Game Screen - Team 1");
    EXPECT_EQ(f.lblGameNumber->text(), "Add Game 2");
    EXPECT_TRUE(f.lblAddGame->isVisibleTo(&f));
    EXPECT_EQ(f.lblAddGame->text(), "Must  click OK (add game) before adding player results");
    EXPECT_FALSE(f.cmdPlayers->isVisibleTo(&f));
    EXPECT_EQ(f.lstGameTypes->count(), 7);
    EXPECT_EQ(f.lstGameTypes->item(6)->text(), "Other");
    EXPECT_EQ(f.lstGameTypes->currentRow(), 0);
    // Every opponent line is padded to 25 characters, as "Team 2" followed by 19 spaces.
    EXPECT_EQ(f.cmbOpponents->count(), 100);
    EXPECT_EQ(f.cmbOpponents->itemText(1), "Team 2" + QString(19, ' '));
    EXPECT_EQ(f.cmbOpponents->currentText(), "");
    EXPECT_EQ(f.lblOppTot->text(), "0");
    EXPECT_EQ(f.lblTeamName->text(), "Team 1");
    EXPECT_EQ(f.frapointsbyquarter->title(), "Points by Quarter");
    EXPECT_FALSE(f.GameChanged);
    EXPECT_FALSE(mdi_->cmdExit->isEnabled());
    EXPECT_TRUE(Vars().FormLoaded[kFormGameScreen]);

    TypeGame(f);
    // Row 3 of the type list is stored as type '4'; the checked special box stores '2', and the
    // unchecked home box stores '2' as well.
    f.lstGameTypes->setCurrentRow(3);
    f.chkSpecialSelect->setChecked(true);
    Type(f.txtGameComment, "Windy");
    EXPECT_TRUE(f.GameChanged);
    EXPECT_EQ(f.lblTeamTot->text(), "14");
    EXPECT_EQ(f.lblOppTot->text(), "7");
    f.txtGameLoc->setFocus();  // leaving the date shows its long form
    EXPECT_EQ(f.lblDisplayDate->text(), "Sep  13,  2007");

    // In add mode, OK writes the new record after the existing one and opens the player results
    // for it, on player 1.
    f.cmdOK->click();
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    GameFields expected;
    expected.No = 2;
    expected.Date = "091307";
    expected.Location = "Stadium";
    expected.Opponent = "Rivals";
    const int opp[5] = {0, 7, 0, 0, 0}, team[5] = {7, 0, 7, 0, 0};
    std::copy(opp, opp + 5, expected.Opp);
    std::copy(team, team + 5, expected.Team);
    expected.Comment = "Windy";
    expected.Type = '4';
    expected.Home = '2';
    expected.Special = '2';
    EXPECT_EQ(ReadFileBytes(GamesPath(1)), Concat({Game(1, 'A'), GameImage(expected)}));
    // On to the player results of the new game; from there back to the list, on the new game.
    EXPECT_EQ(Find<frmGameScreen>(), nullptr);
    EXPECT_EQ(Players().lblGameNumber->text(), "Game 2");
    EXPECT_FALSE(mdi_->cmdExit->isEnabled());
    EXPECT_EQ(Vars().CurrentPlayer, 1);
    EXPECT_EQ(BackToList().lstGameMenu->currentRow(), 1);
    EXPECT_TRUE(mdi_->cmdExit->isEnabled());
}

TEST_F(GameScreenTest, ChangeFillsTheWindowWithoutMarkingItChanged) {
    GameFields s;
    s.No = 1;
    // A date of all zeros loads into the box but shows no long form.
    s.Date = "000000";
    s.Opponent = "Team 3";
    s.Comment = "Muddy";
    // Type '5' selects row 4, Home '1' checks the home box, and Special '2' checks the special
    // box.
    s.Type = '5';
    s.Home = '1';
    s.Special = '2';
    frmGameScreen& f = OpenScreen(GameImage(s), &frmGameMenu::cmdModify, 0);
    EXPECT_EQ(f.lblGameNumber->text(), "Change Game 1");
    EXPECT_TRUE(f.cmdPlayers->isVisibleTo(&f));
    EXPECT_FALSE(f.lblAddGame->isVisibleTo(&f));
    EXPECT_EQ(f.txtGameDate->text(), "000000");
    EXPECT_EQ(f.lblDisplayDate->text(), "");
    // s sets no location or scores, so the window shows the values GameImage writes for them by
    // default.
    EXPECT_EQ(f.txtGameLoc->text(), "Home Field");
    EXPECT_EQ(f.cmbOpponents->currentText(), "Team 3");
    EXPECT_EQ(EntryVars().OpponentTeam, 3);
    EXPECT_EQ(f.txtOpp1->text(), "0");
    EXPECT_EQ(f.txtOpp2->text(), "7");
    EXPECT_EQ(f.txtScore4->text(), "7");
    EXPECT_EQ(f.lblOppTot->text(), "7");
    EXPECT_EQ(f.lblTeamTot->text(), "21");
    EXPECT_EQ(f.txtGameComment->text(), "Muddy");
    EXPECT_TRUE(f.chkHomeTeam->isChecked());
    EXPECT_TRUE(f.chkSpecialSelect->isChecked());
    EXPECT_EQ(f.lstGameTypes->currentRow(), 4);
    EXPECT_EQ(Vars().CurGameRecNo, 1);
    EXPECT_FALSE(f.GameChanged);

    // Cancel without an edit leaves at once; OK after an edit rewrites the record in place.
    f.cmdCancel->click();
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    Menu().cmdModify->click();
    Settle();
    // Changing one quarter box and pressing OK rewrites record 1 in place with only the 16-bit
    // value at offset 70 different; in change mode the window then returns to the list, not to the
    // player results.
    Type(Screen().txtScore4, "3");
    Screen().cmdOK->click();
    Settle();
    Bytes expected = GameImage(s);
    PutNumber(expected, 70, 3);
    EXPECT_EQ(ReadFileBytes(GamesPath(1)), expected);
    EXPECT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_TRUE(mdi_->cmdExit->isEnabled());
}

TEST_F(GameScreenTest, InsertPutsTheNewGameInFrontAndRenumbers) {
    const Bytes games = Concat({Game(1, 'A', "One"), Game(2, 'A', "Two")});
    const Bytes results = Concat({Result(1, 4, 'P', 'A'), Result(2, 4, 'P', 'A')});
    // Insert on row 1 opens as game 2; player 4's results for games 1 and 2 show which results
    // follow the renumbering.
    frmGameScreen& f = OpenScreen(games, &frmGameMenu::cmdInsert, 1, results);
    EXPECT_EQ(f.lblGameNumber->text(), "Insert Game 2");
    EXPECT_EQ(f.txtGameLoc->text(), "");
    EXPECT_EQ(Vars().CurGameRecNo, 2);
    TypeGame(f);
    f.cmdOK->click();
    Settle();
    const Bytes after = ReadFileBytes(GamesPath(1));
    // The new game takes record 2, numbered 2 with "Rivals" at offset 29; the old game 2 moves to
    // record 3 as game 3, and only its result is renumbered.
    ASSERT_EQ(after.size(), 3 * kGameLen);
    EXPECT_EQ(Bytes(after.begin() + 2 * kGameLen, after.end()), WithGameNo(Game(2, 'A', "Two"), 3));
    EXPECT_EQ(after[kGameLen], 2);
    EXPECT_EQ(std::string(after.begin() + kGameLen + 29, after.begin() + kGameLen + 35), "Rivals");
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)),
              Concat({Result(1, 4, 'P', 'A'), Result(3, 4, 'P', 'A')}));
    EXPECT_EQ(Players().lblGameNumber->text(), "Game 2");
    BackToList();
    EXPECT_EQ(Menu().lstGameMenu->count(), 3);
    EXPECT_EQ(Menu().lstGameMenu->currentRow(), 1);
}

TEST_F(GameScreenTest, BadInputIsRefusedAndNothingIsWritten) {
    struct Case {
        const char* Name;
        std::function<void(frmGameScreen&)> Spoil;
        const char* Title;
        const char* Text;
        std::function<QWidget*(frmGameScreen&)> Focus;
    } cases[] = {
        {"four-digit date", [](frmGameScreen& f) { Type(f.txtGameDate, "0105"); },
         "Game Date Invalid", "Enter game date (MMDDYY)",
         [](frmGameScreen& f) -> QWidget* { return f.txtGameDate; }},
        {"no such day", [](frmGameScreen& f) { Type(f.txtGameDate, "023007"); },
         "Game Date Invalid", "Enter game date (MMDDYY)",
         [](frmGameScreen& f) -> QWidget* { return f.txtGameDate; }},
    };
    // Each case adds a fresh game, types a valid one and then spoils only the date, so the date
    // check alone refuses it.
    const Bytes games = Game(1, 'A');
    OpenGames(1, games);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        host_.Messages.clear();
        Menu().cmdAddGame->click();
        Settle();
        frmGameScreen& f = Screen();
        f.activateWindow();
        TypeGame(f);
        c.Spoil(f);
        Click(f.cmdOK);
        ASSERT_EQ(host_.Messages.size(), 1u);
        EXPECT_EQ(host_.Messages[0].Title, c.Title);
        EXPECT_EQ(host_.Messages[0].Text, c.Text);
        EXPECT_EQ(host_.Messages[0].Buttons, MsgButtons::OK);
        EXPECT_EQ(ReadFileBytes(GamesPath(1)), games);
        EXPECT_EQ(Find<frmGameScreen>(), &f);
        // Focus goes back to the box that failed, and the long date stays empty.
        EXPECT_EQ(QApplication::focusWidget(), c.Focus(f));
        EXPECT_EQ(f.lblDisplayDate->text(), "");
        // The window holds edits, so Cancel asks first, and Yes lets it close.
        host_.Will(Answer::Yes);
        f.cmdCancel->click();
        Settle();
    }
}

TEST_F(GameScreenTest, OvertimeIsAskedOnlyForATieWithoutOvertimePoints) {
    struct Case {
        const char* Opp;
        const char* OppOT;
        const char* Team;
        const char* TeamOT;
        bool Asks;
        Answer Reply;
        int Stored;
    } cases[] = {
        {"7", "", "7", "", true, Answer::Yes, -1}, {"7", "", "7", "0", true, Answer::No, 0},
        {"", "", "", "", true, Answer::No, 0},     {"7", "3", "7", "", false, Answer::OK, -1},
        {"7", "", "3", "", false, Answer::OK, 0},
    };
    // Case by case: a 7-7 tie with empty overtime asks, and Yes stores -1. "0" in the team's
    // overtime box still asks, and No stores 0. An all-empty 0-0 tie asks as well. Opponent
    // overtime points of 3 store -1 without asking, and 7 to 3 stores 0 without asking.
    OpenGames(1, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Opp) + "/" + c.OppOT + " " + c.Team + "/" + c.TeamOT);
        host_.Messages.clear();
        Menu().cmdAddGame->click();
        Settle();
        frmGameScreen& f = Screen();
        f.cmbOpponents->setEditText("Rivals");
        f.txtOpp1->setText(c.Opp);
        f.txtOppot->setText(c.OppOT);
        f.txtScore1->setText(c.Team);
        f.txtScoreOT->setText(c.TeamOT);
        if (c.Asks) host_.Will(c.Reply);
        f.cmdOK->click();
        Settle();
        ASSERT_EQ(host_.Messages.size(), c.Asks ? 1u : 0u);
        if (c.Asks) {
            EXPECT_EQ(host_.Messages[0].Text, "Was this an overtime game?");
            EXPECT_EQ(host_.Messages[0].Title, "Overtime Game?");
            EXPECT_EQ(host_.Messages[0].Buttons, MsgButtons::YesNo);
        }
        const Bytes saved = ReadFileBytes(GamesPath(1));
        ASSERT_EQ(saved.size(), kGameLen);
        // Reads the saved little-endian 16-bit value at offsets 135 and 136, cast to a signed type
        // so that -1 compares.
        EXPECT_EQ(static_cast<std::int16_t>(saved[135] | saved[136] << 8), c.Stored);
        // The next case starts from an empty games file again, and the list shows it so.
        CloseDataFile(kGamesFile);
        WriteFileBytes(GamesPath(1), {});
        OpenDataFile(kGamesFile);
        BackToList();
    }
}

TEST_F(GameScreenTest, EnterInTheGameTypeListRunsOk) {
    const Bytes games = Game(1, 'A');  // 21 to 7, game type 1
    frmGameScreen& f = OpenScreen(games, &frmGameMenu::cmdModify, 0);
    ASSERT_TRUE(Activate(mdi_.get()));
    ASSERT_FALSE(f.GameChanged);
    // A double-click on a type marks the game changed; the window stays.
    DoubleClickLine(f.lstGameTypes, 2);
    // A double-click on row 2 keeps the window open and the focus in the list, without writing.
    EXPECT_EQ(Find<frmGameScreen>(), &f);
    EXPECT_EQ(Focused(), f.lstGameTypes);
    EXPECT_TRUE(f.GameChanged);
    EXPECT_EQ(ReadFileBytes(GamesPath(1)), games);

    // Enter in the list runs OK: the game is saved with the type chosen by the keys.
    Press(Qt::Key_Down);
    // Down moved the selection from row 2 to row 3, which is stored as type '4' at offset 132.
    // Return in the list acts as OK, and in change mode the window goes back to the list with
    // nothing asked.
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(Find<frmGameScreen>(), nullptr);
    EXPECT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_TRUE(host_.Messages.empty());
    Bytes saved = games;
    saved[132] = '4';
    EXPECT_EQ(ReadFileBytes(GamesPath(1)), saved);
}

TEST_F(GameScreenTest, TotalsFollowTheBoxesAndOnlyDigitsGetIn) {
    frmGameScreen& f = OpenScreen({}, &frmGameMenu::cmdAddGame, -1);
    Type(f.txtOpp1, "7");
    // Typed letters are dropped and the digits kept.
    Type(f.txtOpp3, "1a4");
    EXPECT_EQ(f.txtOpp3->text(), "14");
    EXPECT_EQ(f.lblOppTot->text(), "21");
    EXPECT_EQ(Vars().OppTotal, 21);
    // The overtime box takes two digits, so the third is refused.
    Type(f.txtScoreOT, "123");
    EXPECT_EQ(f.txtScoreOT->text(), "12");
    EXPECT_EQ(f.lblTeamTot->text(), "12");
    // Clearing a box takes its points out of the total: 21 less 7 leaves 14.
    f.txtOpp1->clear();
    EXPECT_EQ(f.lblOppTot->text(), "14");
    // The date box keeps only the digits of a date typed with slashes.
    Type(f.txtGameDate, "12/31/99");
    EXPECT_EQ(f.txtGameDate->text(), "123199");
}

TEST_F(GameScreenTest, AGameWithoutAnOpponentIsSaved) {
    frmGameScreen& f = OpenScreen({}, &frmGameMenu::cmdAddGame, -1);
    Type(f.txtGameDate, "091307");
    Type(f.txtScore1, "7");
    // An opponent of only spaces is saved as 25 blanks at offsets 29 to 53, with no message.
    f.cmbOpponents->setEditText("   ");
    f.cmdOK->click();
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    const Bytes saved = ReadFileBytes(GamesPath(1));
    ASSERT_EQ(saved.size(), kGameLen);
    EXPECT_EQ(std::string(saved.begin() + 29, saved.begin() + 54), std::string(25, ' '));
    EXPECT_NE(Find<frmPScreen>(), nullptr);
}

TEST_F(GameScreenTest, PastedOrDroppedTextPutsNoOtherCharacterThanDigitsIntoTheBoxes) {
    frmGameScreen& f = OpenScreen({}, &frmGameMenu::cmdAddGame, -1);
    // Unlike typing, a paste that holds any non-digit puts nothing into the box, with Ctrl+V and
    // Shift+Insert alike.
    for (const char* pasted : {"-3", "1.5", "7x"}) {
        SCOPED_TRACE(pasted);
        for (QLineEdit* box : {f.txtOpp2, f.txtScoreOT, f.txtGameDate}) {
            Type(box, "");
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->text(), "");
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            EXPECT_EQ(box->text(), "");
        }
    }
    // A paste of digits only gets in and updates the total.
    QApplication::clipboard()->setText("12");
    Type(f.txtOpp2, "");
    QTest::keyClick(f.txtOpp2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtOpp2->text(), "12");
    EXPECT_EQ(f.lblOppTot->text(), "12");
}

// The games file holds Windows-1252: a letter it lacks does not get into the location, the
// opponent or the comment, typed or pasted, and the record holds what the boxes show.
TEST_F(GameScreenTest, LettersTheGamesFileCannotHoldStayOutOfTheTexts) {
    frmGameScreen& f = OpenScreen({}, &frmGameMenu::cmdAddGame, -1);
    Type(f.txtGameDate, "091307");
    FocusOn(f.txtGameLoc);
    // The dotless i is not in Windows-1252 and is dropped, while ö stays.
    TypeText(f.txtGameLoc, QString::fromUtf8("Kad\u0131k\u00f6y"));
    EXPECT_EQ(f.txtGameLoc->text().toStdString(), "Kadk\u00f6y");
    FocusOn(f.cmbOpponents);
    // Both S-cedilla letters are dropped, leaving "ili FC".
    TypeText(f.cmbOpponents, QString::fromUtf8("\u015ei\u015fli FC"));
    EXPECT_EQ(f.cmbOpponents->currentText().toStdString(), "ili FC");
    // The pasted Hebrew letters are dropped; the space and É get in.
    QApplication::clipboard()->setText(QString::fromUtf8(" \u05e9\u05dc\u05d5\u05dd\u00c9"));
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.cmbOpponents->currentText().toStdString(), "ili FC \u00c9");
    Type(f.txtScore1, "7");
    FocusOn(f.txtGameComment);
    // The dotless i and the sun sign are dropped, so the spaces that stood around the sun end up
    // side by side.
    QApplication::clipboard()->setText(QString::fromUtf8("R\u00fczgarl\u0131 \u2600 g\u00fcn"));
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtGameComment->text().toStdString(), "R\u00fczgarl  g\u00fcn");
    f.cmdOK->click();
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    GameFields expected;
    // The record holds the same texts as the boxes, as Windows-1252 bytes.
    expected.Location = "Kadk\xF6y";
    expected.Opponent = "ili FC \xC9";
    const int opp[5] = {0, 0, 0, 0, 0}, team[5] = {7, 0, 0, 0, 0};
    std::copy(opp, opp + 5, expected.Opp);
    std::copy(team, team + 5, expected.Team);
    expected.Comment = "R\xFCzgarl  g\xFCn";
    expected.Home = '2';
    EXPECT_EQ(ReadFileBytes(GamesPath(1)), GameImage(expected));
}

TEST_F(GameScreenTest, TheOpponentBoxIsTidiedWhenLeft) {
    frmGameScreen& f = OpenScreen({}, &frmGameMenu::cmdAddGame, -1);
    f.cmbOpponents->setFocus();
    // Leaving the box trims the leading spaces and cuts the rest to 25 characters.
    f.cmbOpponents->setEditText("   Central High School Tigers FC");
    f.txtOpp1->setFocus();
    EXPECT_EQ(f.cmbOpponents->currentText(), "Central High School Tiger");
    EXPECT_EQ(EntryVars().OpponentTeam, 0);  // typed, not picked
    // Picking list index 4 through the click handler sets OpponentTeam to the index plus one.
    f.cmbOpponents->setCurrentIndex(4);
    f.cmbOpponents_Click(4);
    EXPECT_EQ(EntryVars().OpponentTeam, 5);
}

TEST_F(GameScreenTest, CancelAsksBeforeDroppingEdits) {
    frmGameScreen& f = OpenScreen(Game(1, 'A'), &frmGameMenu::cmdAddGame, -1);
    Type(f.txtGameLoc, "Somewhere");
    // No to the question keeps the window and its edits.
    host_.Will(Answer::No);
    f.cmdCancel->click();
    Settle();
    ASSERT_EQ(host_.Messages.size(), 1u);
    const Message& m = host_.Messages[0];
    EXPECT_EQ(m.Text, "Do you really want to cancel?");
    EXPECT_EQ(m.Title, "Game Information Changed!");
    EXPECT_EQ(m.Buttons, MsgButtons::YesNo);
    EXPECT_EQ(m.Icon, MsgIcon::Question);
    // The second button, No, is the default.
    EXPECT_EQ(m.DefaultButton, 2);
    EXPECT_EQ(Find<frmGameScreen>(), &f);
    EXPECT_FALSE(mdi_->cmdExit->isEnabled());

    host_.Will(Answer::Yes);
    QTest::keyClick(f.txtGameLoc, Qt::Key_Escape);  // Esc is Cancel
    Settle();
    EXPECT_EQ(Find<frmGameScreen>(), nullptr);
    EXPECT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_TRUE(mdi_->cmdExit->isEnabled());
    EXPECT_EQ(ReadFileBytes(GamesPath(1)), Game(1, 'A'));
}

TEST_F(GameScreenTest, PlayerScreenSavesOnlyWhenAskedAndTheGameIsValid) {
    const Bytes games = Game(1, 'A');
    frmGameScreen& f = OpenScreen(games, &frmGameMenu::cmdModify, 0);
    // A four-digit date makes the game invalid.
    Type(f.txtGameDate, "0105");
    host_.Will(Answer::Yes);
    f.cmdPlayers->click();
    Settle();
    // Yes to saving runs the same date check, whose message stops the switch and leaves
    // SaveGameOnly at 'N'.
    ASSERT_EQ(host_.Messages.size(), 2u);
    EXPECT_EQ(host_.Messages[0].Text, "Save game information?");
    EXPECT_EQ(host_.Messages[0].Title, "Game Information Changed!");
    EXPECT_EQ(host_.Messages[0].Buttons, MsgButtons::YesNo);
    EXPECT_EQ(host_.Messages[1].Title, "Game Date Invalid");
    EXPECT_EQ(Find<frmGameScreen>(), &f);
    EXPECT_EQ(EntryVars().SaveGameOnly, 'N');

    // No skips saving and opens the player results, with the games file as it was.
    host_.Will(Answer::No);
    f.cmdPlayers->click();
    Settle();
    EXPECT_EQ(Find<frmGameScreen>(), nullptr);
    EXPECT_EQ(ReadFileBytes(GamesPath(1)), games);

    BackToList().cmdModify->click();
    Settle();
    Type(Screen().txtGameLoc, "Elsewhere");
    host_.Will(Answer::Yes);
    Screen().cmdPlayers->click();
    Settle();
    EXPECT_EQ(Find<frmGameScreen>(), nullptr);
    EXPECT_NE(Find<frmPScreen>(), nullptr);
    const Bytes saved = ReadFileBytes(GamesPath(1));
    // With a valid edit, Yes saves the location at offsets 9 to 17 before the player results open.
    EXPECT_EQ(std::string(saved.begin() + 9, saved.begin() + 18), "Elsewhere");
}

TEST_F(GameScreenTest, AGameMissingFromTheFileIsReportedAndNothingOpens) {
    // Record 2 is a deleted game 1, so no active record has number 2.
    OpenGames(1, Concat({Game(1, 'A'), Game(1, 'D')}));
    Vars().CurGameNo = 2;
    Vars().GameEditMode = 'C';
    // Forcing change mode on game 2 and switching to the game window reports the missing game,
    // opens nothing and leaves the list in place.
    SwitchTo<frmGameScreen>(Menu());
    Settle();
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(host_.Messages[0].Text,
              "Game 2 was not found in the games file " + DataFileName(kGamesFile) + ".");
    EXPECT_EQ(host_.Messages[0].Title, "Game Not Found");
    EXPECT_EQ(Find<frmGameScreen>(), nullptr);
    EXPECT_FALSE(Vars().FormLoaded[kFormGameScreen]);
    EXPECT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_TRUE(mdi_->cmdExit->isEnabled());
}

// A games file of the most records a file holds takes no game added or inserted: OK names the
// file in its message, writes nothing and leaves the window open with what was typed.
TEST_F(GameScreenTest, AFullGamesFileIsNamedAndNothingIsSaved) {
    // One game and, after it, the deleted records that still fill the file.
    Bytes games = Game(1, 'A');
    // The list shows one game, although the file holds kMaxDataFileRecords records.
    const Bytes deleted = Game(1, 'D');
    games.reserve(static_cast<std::size_t>(kMaxDataFileRecords) * kGameLen);
    for (int r = 2; r <= kMaxDataFileRecords; ++r)
        games.insert(games.end(), deleted.begin(), deleted.end());
    const Bytes results = Result(1, 4, 'P', 'A');
    OpenGames(1, games, results);
    ASSERT_EQ(Menu().lstGameMenu->count(), 1);
    ASSERT_EQ(Menu().lstGameMenu->currentRow(), 0);
    struct Case {
        const char* Name;
        QPushButton* frmGameMenu::*Button;
        QString Caption;
    } cases[] = {
        {"adding", &frmGameMenu::cmdAddGame, "Add Game 2"},
        {"inserting", &frmGameMenu::cmdInsert, "Insert Game 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        host_.Messages.clear();
        ASSERT_TRUE(Activate(mdi_.get()));
        // Add numbers the game after the one active game, 2; Insert on row 0 numbers it 1.
        Click(Menu().*c.Button);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Find<frmGameScreen>() != nullptr; }));
        frmGameScreen& f = Screen();
        EXPECT_EQ(f.lblGameNumber->text(), c.Caption);
        TypeGame(f);
        Click(f.cmdOK);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !host_.Messages.empty(); }));
        Settle();
        ASSERT_EQ(host_.Messages.size(), 1u);
        const Message& m = host_.Messages[0];
        EXPECT_EQ(m.Title, "Games File Full");
        EXPECT_EQ(m.Text,
                  "The games file " + GamesPath(1) + " cannot hold more games. Nothing was saved.");
        EXPECT_EQ(m.Buttons, MsgButtons::OK);
        EXPECT_TRUE(m.Utf8Text);  // the path is shown as the file system spells it
        // Neither file changes, and the window keeps what was typed, so the user can still cancel.
        EXPECT_EQ(ReadFileBytes(GamesPath(1)), games);
        EXPECT_EQ(ReadFileBytes(ResultsPath(1)), results);
        EXPECT_EQ(Find<frmGameScreen>(), &f);
        EXPECT_EQ(Find<frmPScreen>(), nullptr);
        EXPECT_EQ(f.txtGameLoc->text(), "Stadium");
        EXPECT_FALSE(mdi_->cmdExit->isEnabled());
        // Cancel drops the typed game and goes back to the list.
        host_.Will(Answer::Yes);
        Click(f.cmdCancel);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Find<frmGameScreen>() == nullptr; }));
        Settle();
    }
    EXPECT_EQ(ReadFileBytes(GamesPath(1)), games);
}

TEST_F(GameScreenTest, TheMainWindowCannotBeLeftWhileAGameIsOpen) {
    OpenScreen({}, &frmGameMenu::cmdAddGame, -1);
    EXPECT_FALSE(mdi_->cmdExit->isEnabled());
    // Exit and closing the main window both leave the game window open.
    mdi_->mnuExitProgram_Click();  // refused: no exception from the program's end
    mdi_->close();
    EXPECT_NE(Find<frmGameScreen>(), nullptr);
}

// A team name as long as it may be, of the widest letters, shows whole in the caption of the
// team's points and beside, not over, its neighbours; run again at 144 dots per inch and twice
// as large (see tests/CMakeLists.txt).
class GameScreenWideNameTest : public GameScreenTest,
                               public ::testing::WithParamInterface<const char*> {};

// Each name is 25 letters long. The third uses accented capitals that Utf8ToAnsi turns into one
// byte each, which the size check below needs.
INSTANTIATE_TEST_SUITE_P(Names, GameScreenWideNameTest,
                         ::testing::Values("WWWWWWWWWWWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMMMMMMMMMMM",
                                           "ÀÉÎÕÜÇÑÅÆØŒŠŽŸÁÈÍÓÚÂÊÔÛÄË"));

TEST_P(GameScreenWideNameTest, ShowsWholeBesideItsNeighboursAtTheScreensResolution) {
    const std::string name = Utf8ToAnsi(GetParam());
    ASSERT_EQ(name.size(), 25u);
    // Team 1's name is written into the teams file before the program starts.
    WriteFileBytes(DefaultDataFolder() + "QZTEAMS.DAT", TeamsFileImage(1, name));
    // Adding a game, then changing it.
    OpenScreen(Game(1, 'A'), &frmGameMenu::cmdAddGame, -1);
    for (bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "adding" : "changing");
        // The second pass opens game 1, the only game in the file, for change with a real mouse
        // click.
        if (!adding) {
            Menu().lstGameMenu->setCurrentRow(0);
            QTest::mouseClick(Menu().cmdModify, Qt::LeftButton);
            Settle();
        }
        frmGameScreen& f = Screen();
        ASSERT_TRUE(Activate(mdi_.get()));
        EXPECT_EQ(f.lblTeamName->text().trimmed(), QString::fromUtf8(GetParam()));
        // Empty results mean the name shows whole and lies over no neighbour.
        EXPECT_EQ(CutLabel(*f.lblTeamName), "");
        EXPECT_EQ(Overlaps(*f.lblTeamName), std::vector<std::string>{});
        EXPECT_EQ(CutLabel(*f.lblopponentspoints), "");
        EXPECT_TRUE(f.rect().contains(f.frapointsbyquarter->geometry()));
        ASSERT_NE(f.Frame(), nullptr);
        // The points frame lies inside the window, and the window lies inside the one returned by
        // Frame().
        EXPECT_TRUE(f.Frame()->rect().contains(f.geometry()));
        QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
        Settle();
    }
}

}  // namespace
