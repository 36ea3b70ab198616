// The player results window: the header and the player table, entering values of every
// category, the checks of an entry, kicks and returns, the team totals, the Played box with the
// counts and the cell pictures, the roster, and the ways out with the bytes they leave in the
// results file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include "entry/EntryFixtures.h"
#include "entry/ResultImages.h"
#include "entry/ui/EntryNavigation.h"
#include "entry/ui/EntryWindowFixtures.h"
#include "entry/ui/PScreenLayout.h"
#include "entry/ui/frmPScreen.h"
#include "platform/Ansi.h"
#include "shell/Installation.h"
#include "shell/TeamFixture.h"
#include "shell/ui/frmRoster.h"
#include "store/CodePage.h"
#include "store/DataFiles.h"
#include "support/DecimalCommaLocale.h"
#include "support_gui/Colours.h"
#include "support_gui/LabelFit.h"
#include "support_gui/RealEvents.h"

using namespace entryfix;
using Pic = frmPScreen::CellPicture;

namespace {

class PScreenTest : public EntryWindowTest {
  protected:
    std::string RosterPath() const { return Vars().DataPath + "QZPN1.DAT"; }

    // Starts the program with team 1's games, results and roster (player numbers with names)
    // and opens the game list.
    frmGameMenu& OpenList(const Bytes& games, const Bytes& results,
                          std::initializer_list<std::pair<int, const char*>> roster = {}) {
        Bytes names;
        for (const auto& [number, name] : roster) {
            const Bytes image = RosterImage(number, name);
            names.insert(names.end(), image.begin(), image.end());
        }
        return OpenList(games, results, names);
    }
    frmGameMenu& OpenList(const Bytes& games, const Bytes& results, const Bytes& roster) {
        StartProgram();
        WriteFileBytes(GamesPath(1), games);
        WriteFileBytes(ResultsPath(1), results);
        WriteFileBytes(RosterPath(), roster);
        QListWidget* list = Find<frmSelectTeam>()->lstSelectTeam;
        list->clearSelection();
        list->item(0)->setSelected(true);
        mdi_->mnuUpdateGames->trigger();
        Settle();
        mdi_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(mdi_.get()));
        return Menu();
    }

    // Opens the player results of the game on a line of the list.
    frmPScreen& OpenPlayers(int line = 0) {
        Menu().lstGameMenu->setCurrentRow(line);
        Menu().cmdPlayers->click();
        Settle();
        return Players();
    }

    frmPScreen& Open(const Bytes& games, const Bytes& results,
                     std::initializer_list<std::pair<int, const char*>> roster = {}) {
        OpenList(games, results, roster);
        return OpenPlayers();
    }

    // A click of the user on a cell of the player table.
    static void Click(frmPScreen& f, int row, int column) {
        QTableWidget* t = f.tblPlayerList;
        const QRect cell = t->visualItemRect(t->item(row, column));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Types the texts into the boxes given, box by box, as the user would.
    static void Fill(frmPScreen& f, std::initializer_list<std::pair<int, const char*>> boxes) {
        for (const auto& [box, text] : boxes)
            Type(f.txtCat[static_cast<std::size_t>(box)], text);
    }

    static QStringList Lines(const QListWidget* list) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    static std::vector<Pic> RowPictures(const frmPScreen& f, int row) {
        std::vector<Pic> pictures;
        for (int c = 0; c < 6; ++c)
            pictures.push_back(f.Picture(row, c));
        return pictures;
    }

    static QStringList Counts(const frmPScreen& f) {
        return {f.lblPasserCount->text(),  f.lblReceiverCount->text(), f.lblRusherCount->text(),
                f.lblDefenseCount->text(), f.lblKickingCount->text(),  f.lblReturnCount->text()};
    }

    static QString Name(const char* name) { return QString(name).leftJustified(17, ' '); }

    const Message& LastMessage() const { return host_.Messages.back(); }
};

TEST_F(PScreenTest, APassingLineIsSavedByOkAndShownAgain) {
    GameFields g;  // a home game, 7 to 21
    g.Team[2] = 7;
    frmPScreen& f = Open(GameImage(g), {});
    EXPECT_EQ(f.windowTitle(), "Player Screen - Team 1");
    EXPECT_EQ(f.lblGameNumber->text(), "Game 1");
    EXPECT_EQ(f.lblVisitorName->text(), QString("Rivals").leftJustified(25, ' '));
    EXPECT_EQ(f.lblVisitorScore->text(), " 7  ");
    EXPECT_EQ(f.lblHomeName->text(), QString("Team 1").leftJustified(25, ' '));
    EXPECT_EQ(f.lblHomeScore->text(), " 28 ");
    EXPECT_EQ(f.lblGameDate->text(), "Sep  13,  2007");
    EXPECT_EQ(f.lblGameLocation->text(), QString("Home Field").leftJustified(20, ' '));
    EXPECT_FALSE(mdi_->cmdExit->isEnabled());
    EXPECT_TRUE(Vars().FormLoaded[kFormPScreen]);
    EXPECT_FALSE(host_.Busy);

    // An empty roster and no results: player 1 alone, under the placeholder name.
    ASSERT_EQ(f.tblPlayerList->rowCount(), 1);
    EXPECT_EQ(f.tblPlayerList->item(0, 6)->text(), Name("Player 1"));
    EXPECT_EQ(RowPictures(f, 0), (std::vector<Pic>{Pic::NoBallHL, Pic::NoBallNH, Pic::NoBallNH,
                                                   Pic::NoBallNH, Pic::NoBallNH, Pic::NoBallNH}));
    EXPECT_EQ(Counts(f), QStringList({"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(f.lblStatType->text(), "PASSING");
    EXPECT_EQ(f.lblPlayerName->text(), Name("Player 1"));
    const char* captions[] = {"Att", "Cm", "Yds", "TD", "Int", "Lg", "Big",
                              "FD",  "Sk", "F",   "FL", "Pen", "XPt"};
    for (int i = 0; i < kEntryBoxCount; ++i) {
        const bool shown = i <= 12 || i >= 22;
        EXPECT_EQ(f.txtCat[i]->isVisibleTo(&f), shown) << i;
        if (shown) {
            EXPECT_EQ(f.txtCat[i]->text(), "0") << i;
        }
        if (i <= 12) {
            EXPECT_EQ(f.lblCat[i]->text(), captions[i]);
        }
    }
    EXPECT_EQ(f.lblCat[22]->text(), "P1 ");  // the user-named values' short names
    EXPECT_FALSE(f.lblSack->isVisibleTo(&f));
    EXPECT_FALSE(f.fraKicking->isVisibleTo(&f));
    EXPECT_FALSE(f.chkPlayed->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), f.txtCat[0]);
    EXPECT_FALSE(f.EntryChanged);
    EXPECT_FALSE(f.ResultsChanged);

    Fill(f, {{0, "10"}, {1, "6"}, {2, "85"}, {3, "1"}, {4, "2"}, {5, "40"}, {8, "3"}, {22, "7"}});
    EXPECT_TRUE(f.chkPlayed->isChecked());
    EXPECT_EQ(f.lblPasserCount->text(), "1");
    EXPECT_EQ(f.Picture(0, 0), Pic::BallHL);
    f.cmdOK->click();
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)), CountsImage(1, 1, 'P', 'A',
                                                         {{kAttemptsAt, 10},
                                                          {kCompletionsAt, 6},
                                                          {kYardsAt, 85},
                                                          {kTouchdownsAt, 1},
                                                          {kInterceptionsAt, 2},
                                                          {kLongestAt, 40},
                                                          {kSacksAt, 3},
                                                          {kUserValuesAt, 7}}));
    EXPECT_EQ(Find<frmPScreen>(), nullptr);
    EXPECT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_TRUE(mdi_->cmdExit->isEnabled());

    // Opened again: the same values, marked played, not changed.
    frmPScreen& again = OpenPlayers();
    const char* shown[] = {"10", "6", "85", "1", "2", "40", "0", "0", "3"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(again.txtCat[i]->text(), shown[i]) << i;
    EXPECT_EQ(again.txtCat[22]->text(), "7");
    EXPECT_TRUE(again.chkPlayed->isChecked());
    EXPECT_EQ(again.Picture(0, 0), Pic::BallHL);
    EXPECT_EQ(again.lblPasserCount->text(), "1");
    EXPECT_FALSE(again.EntryChanged);
    // OK without a change writes nothing.
    const Bytes saved = ReadFileBytes(ResultsPath(1));
    again.cmdOK->click();
    Settle();
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)), saved);
}

TEST_F(PScreenTest, InconsistentValuesAreRefusedUntilCorrected) {
    frmPScreen& f = Open(Game(1, 'A'), {}, {{4, "Ann"}, {7, "Bo"}, {12, "Cy"}});
    ASSERT_EQ(f.tblPlayerList->rowCount(), 3);
    EXPECT_EQ(f.RowToPlayer[3], 12);

    Click(f, 0, 1);  // Receiving of player 4
    EXPECT_EQ(f.lblStatType->text(), "RECEIVING");
    EXPECT_EQ(f.lblPlayerName->text(), Name("Ann"));
    EXPECT_FALSE(f.txtCat[12]->isVisibleTo(&f));
    EXPECT_EQ(f.lblCat[1]->text(), "Tgt");
    EXPECT_EQ(f.lblCat[22]->text(), "C1 ");
    Fill(f, {{0, "3"}, {1, "5"}, {2, "40"}, {5, "20"}});

    Click(f, 1, 2);  // Rushing of player 7: the receiving entry was consistent
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(Vars().CurrentPlayer, 7);
    Fill(f, {{1, "10"}});  // yards without a rush
    Click(f, 2, 3);
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(LastMessage().Text, "Yds not = 0 and Rsh = 0");
    EXPECT_EQ(LastMessage().Title, "Error");
    EXPECT_EQ(LastMessage().Buttons, MsgButtons::OK);
    EXPECT_EQ(LastMessage().Icon, MsgIcon::None);
    EXPECT_EQ(QApplication::focusWidget(), f.txtCat[1]);
    EXPECT_EQ(f.tblPlayerList->currentRow(), 1);
    EXPECT_EQ(f.tblPlayerList->currentColumn(), 2);
    EXPECT_EQ(f.Picture(1, 2), Pic::BallHL);
    EXPECT_EQ(f.Picture(2, 3), Pic::NoBallNH);
    EXPECT_EQ(f.lblStatType->text(), "RUSHING");
    EXPECT_TRUE(f.EntryChanged);

    Fill(f, {{0, "2"}});
    Click(f, 2, 3);  // Defense of player 12
    EXPECT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(f.lblStatType->text(), "DEFENSE");
    EXPECT_TRUE(f.lblSack->isVisibleTo(&f));
    EXPECT_EQ(f.lblSack->text(), "(use .5 for half sack)");
    Fill(f, {{0, "4"}, {7, "2.25"}});
    Click(f, 0, 0);
    ASSERT_EQ(host_.Messages.size(), 2u);
    EXPECT_EQ(LastMessage().Text, "Sk must be integer or end with .0 or .5");
    EXPECT_EQ(QApplication::focusWidget(), f.txtCat[7]);
    Fill(f, {{7, "1.5"}});

    // A pasted value out of the 16-bit range is refused, never stored wrapped.
    f.txtCat[9]->setText("9e99");
    ::Click(f.cmdOK);
    ASSERT_EQ(host_.Messages.size(), 3u);
    EXPECT_EQ(LastMessage().Title, "Error");
    EXPECT_EQ(QApplication::focusWidget(), f.txtCat[9]);
    EXPECT_NE(Find<frmPScreen>(), nullptr);
    EXPECT_TRUE(ReadFileBytes(ResultsPath(1)).empty());
    Fill(f, {{9, "1"}});
    f.cmdOK->click();
    Settle();
    EXPECT_EQ(host_.Messages.size(), 3u);
    EXPECT_EQ(
        ReadFileBytes(ResultsPath(1)),
        Concat(
            {CountsImage(1, 4, 'C', 'A',
                         {{kReceptionsAt, 3}, {kTargetsAt, 5}, {kYardsAt, 40}, {kLongestAt, 20}}),
             CountsImage(1, 7, 'R', 'A', {{kRushesAt, 2}, {kYardsAt, 10}}),
             CountsImage(1, 12, 'D', 'A', {{kSoloTacklesAt, 4}, {kPenaltiesAt, 1}}, 1.5f)}));
}

// A user whose locale writes numbers with a decimal comma types sacks with the period, as
// everyone does: a half sack is checked, stored and shown as typed.
TEST_F(PScreenTest, AHalfSackIsStoredAndShownWithAPointUnderADecimalCommaLocale) {
    const DecimalCommaLocale locale;
    SKIP_WITHOUT_DECIMAL_COMMA(locale);
    frmPScreen& f = Open(Game(1, 'A'), {}, {{12, "Cy"}});
    Click(f, 0, 3);  // Defense of player 12
    ASSERT_EQ(f.lblStatType->text(), "DEFENSE");
    Fill(f, {{0, "4"}, {7, "1.25"}});
    ::Click(f.cmdOK);
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(LastMessage().Text, "Sk must be integer or end with .0 or .5");
    EXPECT_EQ(QApplication::focusWidget(), f.txtCat[7]);
    Fill(f, {{7, "1.5"}});
    f.cmdOK->click();
    Settle();
    EXPECT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)),
              CountsImage(1, 12, 'D', 'A', {{kSoloTacklesAt, 4}}, 1.5f));

    frmPScreen& again = OpenPlayers();
    Click(again, 0, 3);
    EXPECT_EQ(again.txtCat[7]->text(), "1.5");
}

// Under a decimal-comma locale the keypad's decimal key types a comma, as does the comma key:
// in the sacks box both enter the point, so that 1,5 is one and a half sacks, not fifteen. So do
// the comma key and a keypad decimal key that types a separator of the layout's own under a
// locale that writes the point.
TEST_F(PScreenTest, TheDecimalCommaKeysEnterThePointInTheSacksBox) {
    const DecimalCommaLocale locale;
    SKIP_WITHOUT_DECIMAL_COMMA(locale);
    frmPScreen& f = Open(Game(1, 'A'), {}, {{12, "Cy"}, {14, "Di"}, {16, "Ed"}, {18, "Flo"}});
    Click(f, 0, 3);  // Defense of player 12, with the keypad
    Fill(f, {{0, "4"}, {7, "1"}});
    QTest::keyClick(f.txtCat[7], Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClick(f.txtCat[7], Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(f.txtCat[7]->text(), "1.5");
    Click(f, 1, 3);  // player 14, with the comma key
    EXPECT_TRUE(host_.Messages.empty());
    Fill(f, {{0, "2"}, {7, "2,5"}});
    EXPECT_EQ(f.txtCat[7]->text(), "2.5");
    {
        const DecimalLocale point({"C"}, ".");
        Click(f, 2, 3);  // player 16, with the keypad's Arabic decimal separator
        Fill(f, {{0, "3"}, {7, "3"}});
        QTest::sendKeyEvent(QTest::Click, f.txtCat[7], Qt::Key_Period, QString::fromUtf8("\u066b"),
                            Qt::KeypadModifier);
        QTest::keyClick(f.txtCat[7], Qt::Key_5, Qt::KeypadModifier);
        EXPECT_EQ(f.txtCat[7]->text(), "3.5");
        Click(f, 3, 3);  // player 18, with the comma key
        Fill(f, {{0, "1"}, {7, "0,5"}});
        EXPECT_EQ(f.txtCat[7]->text(), "0.5");
    }
    f.cmdOK->click();
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)),
              Concat({CountsImage(1, 12, 'D', 'A', {{kSoloTacklesAt, 4}}, 1.5f),
                      CountsImage(1, 14, 'D', 'A', {{kSoloTacklesAt, 2}}, 2.5f),
                      CountsImage(1, 16, 'D', 'A', {{kSoloTacklesAt, 3}}, 3.5f),
                      CountsImage(1, 18, 'D', 'A', {{kSoloTacklesAt, 1}}, 0.5f)}));

    frmPScreen& again = OpenPlayers();
    Click(again, 0, 3);
    EXPECT_EQ(again.txtCat[7]->text(), "1.5");
}

TEST_F(PScreenTest, KicksAreAddedCheckedSavedAndListedAgain) {
    frmPScreen& f = Open(Game(1, 'A'), {});
    Click(f, 0, 4);
    EXPECT_EQ(f.lblStatType->text(), "KICKING");
    EXPECT_TRUE(f.fraKicking->isVisibleTo(&f));
    EXPECT_FALSE(f.fraReturns->isVisibleTo(&f));
    for (int i = 0; i < kEntryBoxCount; ++i)
        EXPECT_EQ(f.txtCat[i]->isVisibleTo(&f), i >= 22) << i;
    EXPECT_EQ(f.lblCat[22]->text(), "K1 ");
    EXPECT_FALSE(f.optFG->isChecked() || f.optXpt->isChecked() || f.optPunt->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), f.txtCat[22]);

    ::Click(f.cmdAddKick);
    EXPECT_EQ(LastMessage().Text, "Must select FG, Xpt or Punt!");
    EXPECT_EQ(LastMessage().Title, "Invalid Kick Type");
    EXPECT_EQ(QApplication::focusWidget(), f.cmdAddKick);  // no kind yet: the focus stays
    ::Click(f.optFG);
    ::Click(f.cmdAddKick);
    EXPECT_EQ(LastMessage().Text, "FG yards must be > 0.");
    EXPECT_EQ(LastMessage().Title, "Invalid FG Yards");
    EXPECT_EQ(QApplication::focusWidget(), f.txtKYards);
    EXPECT_EQ(f.lstKicks->count(), 0);
    EXPECT_FALSE(f.ResultsChanged);

    Type(f.txtKYards, "a4-2");  // the distance box takes digits and the minus sign
    EXPECT_EQ(f.txtKYards->text(), "4-2");
    Type(f.txtKYards, "42");
    f.chkKGood->click();
    f.cmdAddKick->click();
    EXPECT_EQ(Lines(f.lstKicks), QStringList{"FG 42 Good "});
    EXPECT_EQ(f.lstKicks->currentRow(), 0);
    EXPECT_TRUE(f.chkPlayed->isChecked());
    EXPECT_EQ(f.lblKickingCount->text(), "1");
    EXPECT_EQ(f.Picture(0, 4), Pic::BallHL);
    EXPECT_EQ(f.txtKYards->text(), "0");
    EXPECT_FALSE(f.chkKGood->isChecked());
    EXPECT_TRUE(f.optFG->isChecked());

    Type(f.txtKYards, "38");
    f.chkKBlocked->click();
    f.cmdAddKick->click();
    f.optPunt->click();
    EXPECT_FALSE(f.chkKGood->isVisibleTo(&f));
    EXPECT_TRUE(f.chkKTouchback->isVisibleTo(&f));
    Type(f.txtKYards, "41");
    f.chkKFairCatch->click();
    f.chkKTouchback->click();
    f.cmdAddKick->click();
    EXPECT_EQ(LastMessage().Text, "Can not have Fair Catch with Touchback.");
    EXPECT_EQ(LastMessage().Title, "Punt Conflicts");
    f.chkKTouchback->click();
    f.chkKInside20->click();
    f.cmdAddKick->click();
    f.optXpt->click();
    EXPECT_FALSE(f.txtKYards->isVisibleTo(&f));
    EXPECT_FALSE(f.chkKFairCatch->isVisibleTo(&f));
    f.chkKGood->click();
    f.cmdAddKick->click();
    EXPECT_EQ(Lines(f.lstKicks),
              QStringList({"FG 42 Good ", "FG 38 Blk ", "Punt 41 FC In20 ", "Xpt Good "}));
    EXPECT_EQ(f.lstKicks->currentRow(), 3);

    // Deleting the last line selects the new last one; an empty list says so.
    f.cmdDeleteKick->click();
    EXPECT_EQ(f.lstKicks->currentRow(), 2);
    const std::size_t before = host_.Messages.size();
    f.cmdOK->click();
    Settle();
    EXPECT_EQ(host_.Messages.size(), before);
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)),
              PlaysImage(1, 1, 'K', 'A', {{'F', 42, 2}, {'F', 38, 4}, {'P', 41, 24}}));

    frmPScreen& again = OpenPlayers();
    EXPECT_EQ(again.Picture(0, 4), Pic::BallNH);
    Click(again, 0, 4);
    EXPECT_EQ(Lines(again.lstKicks),
              QStringList({"FG 42 Good ", "FG 38 Blk ", "Punt 41 FC In20 "}));
    EXPECT_EQ(again.lstKicks->currentRow(), 0);
    EXPECT_TRUE(again.chkPlayed->isChecked());
    EXPECT_FALSE(again.EntryChanged);
    again.lstKicks->clear();
    again.cmdDeleteKick->click();
    EXPECT_EQ(LastMessage().Text, "No kick to delete!");
    EXPECT_EQ(LastMessage().Title, "Invalid Delete");
}

TEST_F(PScreenTest, ReturnsAreAddedAndTheirListEmptiesWhenUnmarked) {
    frmPScreen& f = Open(Game(1, 'A'), {});
    Click(f, 0, 5);
    EXPECT_EQ(f.lblStatType->text(), "RETURNS");
    EXPECT_TRUE(f.fraReturns->isVisibleTo(&f));
    f.optKickReturn->click();
    Type(f.txtYards, "121");
    f.cmdAddReturn->click();
    EXPECT_EQ(LastMessage().Text, "Return yards can not be > 120.");
    EXPECT_EQ(LastMessage().Title, "Invalid Return Yards");
    Type(f.txtYards, "-5");
    f.chkFumble->click();
    f.chkTD->click();
    f.cmdAddReturn->click();
    f.optPuntReturn->click();
    f.chkFairCatch->click();
    f.cmdAddReturn->click();
    EXPECT_EQ(Lines(f.lstReturns), QStringList({"KR -5 F TD ", "PR 0 FC "}));
    EXPECT_EQ(f.lblReturnCount->text(), "1");

    f.chkPlayed->click();  // unmarked: the list is emptied
    EXPECT_EQ(f.lstReturns->count(), 0);
    EXPECT_EQ(f.lblReturnCount->text(), "0");
    EXPECT_EQ(f.Picture(0, 5), Pic::NoBallHL);
    f.cmdDeleteReturn->click();
    EXPECT_EQ(LastMessage().Text, "No return to delete!");
    f.chkPlayed->click();  // marked again: an empty list of returns
    f.cmdOK->click();
    Settle();
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)), PlaysImage(1, 1, 'T', 'A', {}, {0, 0, 0, 0, 0}));
}

TEST_F(PScreenTest, TheTeamViewSumsThePlayersOfTheShownCategory) {
    const Bytes results = Concat({
        CountsImage(1, 4, 'P', 'A', {{kAttemptsAt, 10}, {kCompletionsAt, 5}, {kLongestAt, 40}}),
        PlaysImage(1, 4, 'K', 'A', {{'F', 42, 2}, {'X', 0, 2}}, {1, 0, 0, 0, 0}),
        CountsImage(1, 7, 'P', 'A', {{kAttemptsAt, 3}, {kCompletionsAt, 1}, {kLongestAt, 25}}),
        PlaysImage(1, 7, 'K', 'A', {{'F', 30, 0}, {'P', 38, 4}}, {2, 0, 0, 0, 0}),
    });
    frmPScreen& f = Open(Game(1, 'A'), results, {{4, "Ann"}});
    EXPECT_EQ(f.tblPlayerList->item(1, 6)->text(), Name("Player 7"));  // played, not on roster
    Click(f, 0, 4);
    ::Click(f.cmdTeam);
    EXPECT_EQ(f.cmdTeam->text(), "&Players");
    EXPECT_TRUE(f.TeamViewShown);
    EXPECT_EQ(f.lblPlayerName->text(), "Team Totals");
    EXPECT_EQ(Lines(f.lstKicks),
              QStringList({"FG 42 Good ", "XPt Good ", "FG 30 Missed ", "Punt 38 Blk "}));
    EXPECT_EQ(f.lblFGCnt->text(), "1 for 2 Field Goals");
    EXPECT_EQ(f.lblXptCnt->text(), "1 for 1 Extra Points");
    EXPECT_EQ(f.lblPuntCnt->text(), "1 Punt");
    EXPECT_TRUE(f.lblFGCnt->isVisibleTo(&f));
    EXPECT_FALSE(f.optFG->isVisibleTo(&f));
    EXPECT_FALSE(f.cmdAddKick->isVisibleTo(&f));
    EXPECT_EQ(f.lblMsg->text(), "Players Recorded - 2");
    EXPECT_EQ(f.txtCat[22]->text(), "3");
    EXPECT_FALSE(f.cmdRoster->isEnabled());
    EXPECT_FALSE(f.chkPlayed->isEnabled());
    EXPECT_EQ(f.txtCat[22]->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdTeam);  // where it was pressed, not in a box
    f.txtCat[23]->setFocus();                           // the totals are not for typing
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), f.cmdOK);
    EXPECT_FALSE(f.ResultsChanged);

    f.cmdTeam->click();  // back to player 4's kicks
    EXPECT_EQ(f.cmdTeam->text(), "&Team Totals");
    EXPECT_EQ(Lines(f.lstKicks), QStringList({"FG 42 Good ", "XPt Good "}));
    EXPECT_TRUE(f.optFG->isVisibleTo(&f));
    EXPECT_FALSE(f.lblFGCnt->isVisibleTo(&f));
    EXPECT_TRUE(f.cmdRoster->isEnabled());
    EXPECT_EQ(f.txtCat[22]->focusPolicy(), Qt::StrongFocus);

    // Leaving the kicking totals by a Passing cell, then back to Kicking: the kick entry is
    // offered again.
    f.cmdTeam->click();
    Click(f, 1, 0);
    EXPECT_FALSE(f.TeamViewShown);
    EXPECT_EQ(f.lblPlayerName->text(), Name("Player 7"));
    Click(f, 1, 4);
    EXPECT_TRUE(f.cmdAddKick->isVisibleTo(&f));
    EXPECT_TRUE(f.optPunt->isVisibleTo(&f));
    EXPECT_FALSE(f.lblPuntCnt->isVisibleTo(&f));

    // Passing: an inconsistent entry keeps the player view; a consistent one is counted.
    Click(f, 0, 0);
    Fill(f, {{1, "11"}});
    f.cmdTeam->click();
    EXPECT_EQ(LastMessage().Text, "Cm + Int > Att");
    EXPECT_EQ(f.cmdTeam->text(), "&Team Totals");
    EXPECT_FALSE(f.TeamViewShown);
    Fill(f, {{0, "12"}});
    f.cmdTeam->click();
    EXPECT_EQ(f.txtCat[0]->text(), "15");
    EXPECT_EQ(f.txtCat[1]->text(), "12");
    EXPECT_EQ(f.txtCat[5]->text(), "65");  // longest plays are summed too
    EXPECT_FLOAT_EQ(f.TeamTotals[1], 15);
    EXPECT_EQ(f.lblMsg->text(), "Players Recorded - 2");
    f.cmdTeam->click();
    EXPECT_EQ(f.txtCat[0]->text(), "12");  // the stored entry of player 4
    EXPECT_FALSE(f.EntryChanged);
}

TEST_F(PScreenTest, CancelAndGameScreenAskOnlyAfterChanges) {
    const Bytes results = CountsImage(1, 1, 'P', 'A', {{kAttemptsAt, 4}}, 0, '2');
    GameFields g;
    g.Type = '3';
    OpenList(GameImage(g), results);
    frmPScreen& f = OpenPlayers();
    f.cmdCancel->click();  // nothing changed: no question
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_NE(Find<frmGameMenu>(), nullptr);

    frmPScreen& changed = OpenPlayers();
    Fill(changed, {{0, "5"}});
    host_.Will(Answer::No);
    ::Click(changed.cmdCancel);
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(LastMessage().Text, "Do you really want to cancel?");
    EXPECT_EQ(LastMessage().Title, "Player Statistics Changed!");
    EXPECT_EQ(LastMessage().Buttons, MsgButtons::YesNo);
    EXPECT_EQ(LastMessage().Icon, MsgIcon::Question);
    EXPECT_EQ(LastMessage().DefaultButton, 2);
    EXPECT_EQ(Find<frmPScreen>(), &changed);
    EXPECT_EQ(QApplication::focusWidget(), changed.txtCat[0]);
    host_.Will(Answer::Yes);
    QTest::keyClick(changed.txtCat[0], Qt::Key_Escape);  // Esc is Cancel
    Settle();
    EXPECT_EQ(Find<frmPScreen>(), nullptr);
    EXPECT_TRUE(mdi_->cmdExit->isEnabled());
    // The game's type was brought into its records when the window opened; nothing else.
    const Bytes retyped = CountsImage(1, 1, 'P', 'A', {{kAttemptsAt, 4}}, 0, '3');
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)), retyped);

    // Game Screen, No: the game window, nothing saved.
    host_.Messages.clear();
    frmPScreen& again = OpenPlayers();
    Fill(again, {{0, "6"}});
    host_.Will(Answer::No);
    again.cmdGameScreen->click();
    Settle();
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(LastMessage().Text, "Save player statistics?");
    EXPECT_EQ(LastMessage().Title, "Player Statistics Changed!");
    EXPECT_EQ(LastMessage().Buttons, MsgButtons::YesNo);
    EXPECT_EQ(LastMessage().Icon, MsgIcon::None);
    EXPECT_EQ(LastMessage().DefaultButton, 1);
    EXPECT_EQ(Find<frmPScreen>(), nullptr);
    EXPECT_EQ(Screen().lblGameNumber->text(), "Change Game 1");
    EXPECT_EQ(Vars().GameEditMode, 'C');
    EXPECT_FALSE(mdi_->cmdExit->isEnabled());
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)), retyped);

    // Back from the game window; Game Screen, Yes: saved.
    Screen().cmdPlayers->click();
    Settle();
    Fill(Players(), {{0, "7"}});
    host_.Will(Answer::Yes);
    Players().cmdGameScreen->click();
    Settle();
    EXPECT_NE(Find<frmGameScreen>(), nullptr);
    EXPECT_FALSE(mdi_->cmdExit->isEnabled());
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)),
              CountsImage(1, 1, 'P', 'A', {{kAttemptsAt, 7}}, 0, '3'));

    // Game Screen without a change asks nothing and rewrites the game's records.
    host_.Messages.clear();
    WriteFileBytes(ResultsPath(1), Concat({Result(1, 1, 'P', 'A', '3', '1', 5)}));
    Screen().cmdPlayers->click();
    Settle();
    Players().cmdGameScreen->click();
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    const Bytes rewritten = ReadFileBytes(ResultsPath(1));
    ASSERT_EQ(rewritten.size(), kResultLen);
    EXPECT_EQ(Bytes(rewritten.begin() + 68, rewritten.end()), Bytes(42, ' '));
}

TEST_F(PScreenTest, ThePlayedBoxTheCountsAndThePicturesMoveTogether) {
    const Bytes results = CountsImage(1, 7, 'P', 'A', {{kAttemptsAt, 2}});
    frmPScreen& f = Open(Game(1, 'A'), results, {{4, "Ann"}});
    EXPECT_EQ(f.lblPasserCount->text(), "1");
    EXPECT_EQ(f.Picture(0, 0), Pic::NoBallHL);
    EXPECT_EQ(f.Picture(1, 0), Pic::BallNH);

    f.chkPlayed->click();  // player 4 marked in Passing
    EXPECT_EQ(f.lblPasserCount->text(), "2");
    EXPECT_EQ(f.Picture(0, 0), Pic::BallHL);
    EXPECT_TRUE(f.PlayerEntries[4].Of('P').Played);
    EXPECT_EQ(f.PlayedState, 'Y');
    Fill(f, {{0, "5"}});  // already marked: the count stays
    EXPECT_EQ(f.lblPasserCount->text(), "2");

    f.chkPlayed->click();  // unmarked: every box 0
    EXPECT_EQ(f.lblPasserCount->text(), "1");
    EXPECT_EQ(f.Picture(0, 0), Pic::NoBallHL);
    EXPECT_FALSE(f.PlayerEntries[4].Of('P').Played);
    for (int i : {0, 1, 12, 22, 26})
        EXPECT_EQ(f.txtCat[i]->text(), "0") << i;
    f.chkPlayed->click();  // marked again: the values do not come back
    EXPECT_EQ(f.txtCat[0]->text(), "0");
    EXPECT_EQ(f.lblPasserCount->text(), "2");

    Click(f, 1, 0);  // the highlight moves; showing player 7 changes no count
    EXPECT_EQ(f.Picture(0, 0), Pic::BallNH);
    EXPECT_EQ(f.Picture(1, 0), Pic::BallHL);
    EXPECT_EQ(f.txtCat[0]->text(), "2");
    EXPECT_EQ(f.lblPasserCount->text(), "2");
    EXPECT_FALSE(f.EntryChanged);

    Click(f, 0, 6);  // a name shows that player in the category on show
    EXPECT_EQ(Vars().CurrentPlayer, 4);
    EXPECT_EQ(f.CurrentColumn, 0);
    EXPECT_EQ(f.Picture(0, 0), Pic::BallHL);
    EXPECT_EQ(f.Picture(1, 0), Pic::BallNH);
    Click(f, 0, 2);  // typing in another category marks that one
    Fill(f, {{0, "1"}});
    EXPECT_EQ(Counts(f), QStringList({"2", "0", "1", "0", "0", "0"}));
    EXPECT_EQ(RowPictures(f, 0), (std::vector<Pic>{Pic::BallNH, Pic::NoBallNH, Pic::BallHL,
                                                   Pic::NoBallNH, Pic::NoBallNH, Pic::NoBallNH}));

    // The four pictures differ from each other.
    const Pic all[] = {Pic::BallNH, Pic::NoBallNH, Pic::BallHL, Pic::NoBallHL};
    for (Pic a : all) {
        for (Pic b : all) {
            if (a != b) {
                EXPECT_NE(frmPScreen::PictureImage(a).toImage(),
                          frmPScreen::PictureImage(b).toImage());
            }
        }
    }
}

TEST_F(PScreenTest, KeysEnterAndTheStatusLineFollowTheCategory) {
    frmPScreen& f = Open(Game(1, 'A'), {});
    EXPECT_EQ(f.lblMsg->text(), "Attempts ");
    Type(f.txtCat[0], "a-1.");
    EXPECT_EQ(f.txtCat[0]->text(), "1");
    Type(f.txtCat[2], "-12");
    EXPECT_EQ(f.txtCat[2]->text(), "-12");
    Type(f.txtCat[8], "2.5");
    EXPECT_EQ(f.txtCat[8]->text(), "25");
    Type(f.txtCat[5], "12345");
    EXPECT_EQ(f.txtCat[5]->text(), "1234");

    f.txtCat[12]->setFocus();
    QTest::keyClick(f.txtCat[12], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txtCat[22]);
    EXPECT_EQ(f.lblMsg->text(), "User Defined Field");
    f.txtCat[26]->setFocus();
    QTest::keyClick(f.txtCat[26], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txtCat[0]);
    EXPECT_NE(Find<frmPScreen>(), nullptr);  // Enter never presses a button
    f.cmdOK->setFocus();
    EXPECT_EQ(f.lblMsg->text(), "Save All Player Results Entered");
    f.cmdTeam->setFocus();
    EXPECT_EQ(f.lblMsg->text(), " ");

    Fill(f, {{2, "0"}, {5, "0"}});  // consistent again, so another cell can be shown
    Click(f, 0, 3);                 // Defense: the point only in the sacks box
    EXPECT_EQ(f.lblStatType->text(), "DEFENSE");
    Type(f.txtCat[7], "-1.5");
    EXPECT_EQ(f.txtCat[7]->text(), "1.5");
    Type(f.txtCat[2], "-3");
    EXPECT_EQ(f.txtCat[2]->text(), "3");
    f.txtCat[9]->setFocus();
    EXPECT_EQ(f.lblMsg->text(), "Penalties");
    QTest::keyClick(f.txtCat[9], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txtCat[22]);

    Click(f, 0, 4);  // Kicking: only the user-named boxes, digits only
    Type(f.txtCat[22], "-4");
    EXPECT_EQ(f.txtCat[22]->text(), "4");
    f.txtCat[26]->setFocus();
    QTest::keyClick(f.txtCat[26], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txtCat[22]);
}

TEST_F(PScreenTest, TheRosterOpensFromTheWindowAndTheTableIsRebuilt) {
    frmPScreen& f = Open(Game(1, 'A'), {}, {{4, "Ann"}});
    Click(f, 0, 2);
    Fill(f, {{1, "3"}});  // yards without a rush: the roster waits for a correction
    f.cmdRoster->click();
    EXPECT_EQ(LastMessage().Text, "Yds not = 0 and Rsh = 0");
    EXPECT_EQ(f.tblPlayerList->currentColumn(), 2);
    Fill(f, {{0, "1"}});

    PushModalScript([](QDialog& d) {
        auto& roster = dynamic_cast<frmRoster&>(d);
        roster.lstPlayerList->setFocus();
        roster.lstPlayerList->setCurrentRow(8);
        roster.txtPlayerName->setFocus();
        QTest::keyClicks(roster.txtPlayerName, "Dee");
        roster.cmdClose->click();
    });
    f.cmdRoster->click();
    Settle();
    EXPECT_EQ(PendingModalScripts(), 0);
    EXPECT_EQ(Find<frmPScreen>(), &f);
    EXPECT_EQ(Find<frmSelectTeam>(), nullptr);  // the roster only closes
    ASSERT_EQ(f.tblPlayerList->rowCount(), 2);
    EXPECT_EQ(f.tblPlayerList->item(1, 6)->text(), Name("Dee"));
    EXPECT_EQ(f.RowToPlayer[2], 9);
    // The first row's Passing is on show; the stored Rushing entry kept its mark.
    EXPECT_EQ(f.lblStatType->text(), "PASSING");
    EXPECT_EQ(Vars().CurrentPlayer, 4);
    EXPECT_EQ(RowPictures(f, 0), (std::vector<Pic>{Pic::NoBallHL, Pic::NoBallNH, Pic::BallNH,
                                                   Pic::NoBallNH, Pic::NoBallNH, Pic::NoBallNH}));
    EXPECT_TRUE(f.ResultsChanged);
    EXPECT_FALSE(f.EntryChanged);
    f.cmdOK->click();
    Settle();
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)),
              CountsImage(1, 4, 'R', 'A', {{kRushesAt, 1}, {kYardsAt, 3}}));
}

TEST_F(PScreenTest, SavingKeepsTheFileGroupedByGame) {
    // Game 1: Passing and Rushing of player 5, Kicking of 7; game 2: Passing of 3, Returns of 8.
    const Bytes pass5 = CountsImage(1, 5, 'P', 'A', {{kAttemptsAt, 10}, {kCompletionsAt, 4}});
    const Bytes rush5 = Result(1, 5, 'R', 'A', '1', '1', 3);  // any values, kept as stored
    const Bytes kick7 = PlaysImage(1, 7, 'K', 'A', {{'P', 40, 16}}, {0, 9});
    const Bytes pass3 = Result(2, 3, 'P', 'A', '1', '1', 1);
    const Bytes ret8 = Result(2, 8, 'T', 'A', '1', '1', 2);
    const Bytes games = Concat({Game(1, 'A'), Game(2, 'A')});
    OpenList(games, Concat({pass5, rush5, kick7, pass3, ret8}), {{2, "Al"}, {5, "Ed"}, {7, "Gus"}});
    frmPScreen& f = OpenPlayers(0);
    EXPECT_EQ(Counts(f), QStringList({"1", "0", "1", "0", "1", "0"}));

    Click(f, 1, 2);  // player 5 no longer played in Rushing
    f.chkPlayed->click();
    Click(f, 1, 0);
    Fill(f, {{0, "11"}});
    Click(f, 0, 3);  // player 2 newly played in Defense
    Fill(f, {{0, "2"}});
    f.cmdOK->click();
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)),
              Concat({CountsImage(1, 5, 'P', 'A', {{kAttemptsAt, 11}, {kCompletionsAt, 4}}),
                      WithStatus(rush5, 5, 'I'), kick7,
                      CountsImage(1, 2, 'D', 'A', {{kSoloTacklesAt, 2}}), pass3, ret8}));

    // Game 2, the last in the file: player 5 newly played in Kicking is appended; the block of
    // game 1 stays as it is.
    const Bytes firstBlock = ReadFileBytes(ResultsPath(1));
    frmPScreen& second = OpenPlayers(1);
    EXPECT_EQ(Counts(second), QStringList({"1", "0", "0", "0", "0", "1"}));
    ASSERT_EQ(second.RowToPlayer[3], 5);  // rows 2, 3, 5, 7, 8
    Click(second, 2, 4);
    second.chkPlayed->click();
    second.cmdOK->click();
    Settle();
    const Bytes after = ReadFileBytes(ResultsPath(1));
    ASSERT_EQ(after.size(), 7 * kResultLen);
    EXPECT_EQ(Bytes(after.begin(), after.begin() + 4 * kResultLen),
              Bytes(firstBlock.begin(), firstBlock.begin() + 4 * kResultLen));
    EXPECT_EQ(Bytes(after.begin() + 6 * kResultLen, after.end()),
              PlaysImage(2, 5, 'K', 'A', {}, {0, 0, 0, 0, 0}));
}

TEST_F(PScreenTest, AGameMissingFromTheFileIsReportedAndNothingIsWritten) {
    const Bytes results = CountsImage(2, 1, 'P', 'A', {{kAttemptsAt, 1}});
    OpenList(Concat({Game(1, 'A'), Game(1, 'D')}), results);
    Vars().CurGameNo = 2;
    Menu().Unload();
    ShowPlayerResults();
    Settle();
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(LastMessage().Text,
              "Game 2 was not found in the games file " + DataFileName(kGamesFile) + ".");
    EXPECT_EQ(LastMessage().Title, "Game Not Found");
    EXPECT_EQ(Find<frmPScreen>(), nullptr);
    EXPECT_FALSE(Vars().FormLoaded[kFormPScreen]);
    EXPECT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_TRUE(mdi_->cmdExit->isEnabled());
    EXPECT_FALSE(host_.Busy);
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)), results);
}

// Results that would take the results file past the most records a file holds are not saved:
// OK names the file in its message, writes nothing and leaves the window open on the entry.
TEST_F(PScreenTest, AFullResultsFileIsNamedAndNothingIsSaved) {
    // Game 1 has no results yet; the withdrawn records of game 2 fill the file.
    Bytes results;
    const Bytes withdrawn = Result(2, 1, 'P', 'I');
    results.reserve(static_cast<std::size_t>(kMaxDataFileRecords) * kResultLen);
    for (int r = 1; r <= kMaxDataFileRecords; ++r)
        results.insert(results.end(), withdrawn.begin(), withdrawn.end());
    const Bytes games = Concat({Game(1, 'A'), Game(2, 'A')});
    frmPScreen& f = Open(games, results);
    ASSERT_EQ(f.lblGameNumber->text(), "Game 1");
    Fill(f, {{0, "10"}, {1, "6"}, {2, "85"}});  // a new passing record of player 1
    ASSERT_TRUE(f.chkPlayed->isChecked());
    ::Click(f.cmdOK);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host_.Messages.empty(); }));
    Settle();
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(LastMessage().Title, "Results File Full");
    EXPECT_EQ(LastMessage().Text, "The results file " + ResultsPath(1) +
                                      " cannot hold more records. Nothing was saved.");
    EXPECT_EQ(LastMessage().Buttons, MsgButtons::OK);
    EXPECT_TRUE(LastMessage().Utf8Text);  // the path is shown as the file system spells it
    EXPECT_EQ(ReadFileBytes(ResultsPath(1)), results);
    EXPECT_EQ(ReadFileBytes(GamesPath(1)), games);
    EXPECT_EQ(Find<frmPScreen>(), &f);
    EXPECT_EQ(Find<frmGameMenu>(), nullptr);
    EXPECT_EQ(f.txtCat[0]->text(), "10");
    EXPECT_TRUE(f.ResultsChanged);
    EXPECT_FALSE(mdi_->cmdExit->isEnabled());
}

TEST_F(PScreenTest, AnAwayGameListsTheTeamFirst) {
    GameFields g;
    g.Home = '2';
    g.Opponent = "";
    g.Date = "000000";
    frmPScreen& f = Open(GameImage(g), {});
    EXPECT_EQ(f.lblVisitorName->text(), QString("Team 1").leftJustified(25, ' '));
    EXPECT_EQ(f.lblVisitorScore->text(), " 21 ");
    EXPECT_EQ(f.lblHomeName->text(), QString("Opponents").leftJustified(25, ' '));
    EXPECT_EQ(f.lblHomeScore->text(), " 7  ");
    EXPECT_EQ(f.lblGameDate->text(), QString(14, ' '));
    EXPECT_EQ(EntryVars().GameDateText, std::string(14, ' '));
    // The program is not left while the window is open.
    mdi_->mnuExitProgram_Click();
    mdi_->close();
    EXPECT_NE(Find<frmPScreen>(), nullptr);
}

}  // namespace

TEST_F(PScreenTest, TabEntersTheKindOptionsAtTheFirstOneWhileNoneIsChosen) {
    frmPScreen& f = Open(Game(1, 'A'), {});
    ASSERT_TRUE(Activate(mdi_.get()));
    struct Case {
        int Column;
        std::vector<QRadioButton*> Options;
        QLineEdit* After;  // the control after the options
    };
    for (const Case& c : {Case{4, {f.optFG, f.optXpt, f.optPunt}, f.txtKYards},
                          Case{5, {f.optPuntReturn, f.optKickReturn}, f.txtYards}}) {
        SCOPED_TRACE(c.Column);
        // The last option was chosen with the mouse for the player before...
        Click(f, 0, c.Column);
        QTest::mouseClick(c.Options.back(), Qt::LeftButton);
        ASSERT_TRUE(c.Options.back()->isChecked());
        // ...and the frame is shown again with none chosen.
        Click(f, 0, 0);
        Click(f, 0, c.Column);
        for (QRadioButton* option : c.Options)
            ASSERT_FALSE(option->isChecked());

        FocusOn(f.txtCat[26]);
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), c.Options.front());
        FocusOn(c.After);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), c.Options.front());
        Press(Qt::Key_Space);
        EXPECT_TRUE(c.Options.front()->isChecked());
        EXPECT_FALSE(c.Options.back()->isChecked());
    }
}

// From no kind ticked, an arrow key moves round the kind options in their tab order and ticks
// the one it moves to, and Add takes that kind.
TEST_F(PScreenTest, AnArrowKeyTicksTheKindItMovesToAndAddTakesIt) {
    frmPScreen& f = Open(Game(1, 'A'), {});
    ASSERT_TRUE(Activate(mdi_.get()));
    struct Case {
        int Column;
        std::vector<Qt::Key> Keys;
        QRadioButton* frmPScreen::*Ticked;
        const char* Line;  // the line Add appends, with a distance of 30
    };
    const Case cases[] = {
        {4, {Qt::Key_Down}, &frmPScreen::optXpt, "Xpt Missed "},
        {4, {Qt::Key_Right}, &frmPScreen::optXpt, "Xpt Missed "},
        {4, {Qt::Key_Up}, &frmPScreen::optPunt, "Punt 30 "},
        {4, {Qt::Key_Left}, &frmPScreen::optPunt, "Punt 30 "},
        {4, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, &frmPScreen::optFG, "FG 30 Missed "},
        {5, {Qt::Key_Down}, &frmPScreen::optKickReturn, "KR 30 "},
        {5, {Qt::Key_Right}, &frmPScreen::optKickReturn, "KR 30 "},
        {5, {Qt::Key_Up}, &frmPScreen::optKickReturn, "KR 30 "},
        {5, {Qt::Key_Left}, &frmPScreen::optKickReturn, "KR 30 "},
        {5, {Qt::Key_Down, Qt::Key_Down}, &frmPScreen::optPuntReturn, "PR 30 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "column " << c.Column << ", " << c.Line);
        const bool kicks = c.Column == 4;
        Click(f, 0, 0);
        Click(f, 0, c.Column);  // the frame shown afresh, no kind ticked
        const std::vector<QRadioButton*> options =
            kicks ? std::vector<QRadioButton*>{f.optFG, f.optXpt, f.optPunt}
                  : std::vector<QRadioButton*>{f.optPuntReturn, f.optKickReturn};
        for (QRadioButton* option : options)
            ASSERT_FALSE(option->isChecked());
        // Tab from the last box enters the options at the first.
        FocusOn(f.txtCat[26]);
        Press(Qt::Key_Tab);
        ASSERT_EQ(Focused(), options.front());

        for (Qt::Key key : c.Keys)
            Press(key);
        QRadioButton* ticked = f.*c.Ticked;
        EXPECT_EQ(Focused(), ticked);
        for (QRadioButton* option : options)
            EXPECT_EQ(option->isChecked(), option == ticked) << option->text().toStdString();

        // The distance, where the kind takes one.
        QLineEdit* yards = kicks ? f.txtKYards : f.txtYards;
        if (yards->isVisible()) {
            FocusOn(yards);
            ::Type("30");
        }
        QListWidget* list = kicks ? f.lstKicks : f.lstReturns;
        const std::size_t messages = host_.Messages.size();
        ::Click(kicks ? f.cmdAddKick : f.cmdAddReturn);
        EXPECT_EQ(host_.Messages.size(), messages);
        ASSERT_GT(list->count(), 0);
        EXPECT_EQ(list->item(list->count() - 1)->text(), c.Line);
    }
}

// ----- The decoration and the colours -----

// Run again on a screen of 144 dots per inch (see tests/CMakeLists.txt): the window is laid out
// in twips on the screen's resolution, so its captions grow with their font and stay whole.
TEST_F(PScreenTest, EveryCaptionShowsWholeAtTheScreensResolution) {
    OpenList(Game(1, 'A'), {}, {{7, "Sam Lee"}});
    frmPScreen& f = OpenPlayers();
    ASSERT_TRUE(Activate(mdi_.get()));
    int checked = 0;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        if (text.trimmed().isEmpty() || !w->isVisibleTo(&f)) continue;
        ++checked;
        // A push button's hint has a minimum width of the style's; its caption needs its text
        // and the button's margins.
        const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
        const int needed =
            qobject_cast<QPushButton*>(w)
                ? w->fontMetrics().horizontalAdvance(QString(text).remove('&')) + 2 * margin
                : w->sizeHint().width();
        EXPECT_LE(needed, w->width())
            << text.toStdString() << " in " << w->metaObject()->className();
    }
    EXPECT_GT(checked, 20);
}

namespace {

// Names as long as they may be (25 characters of a team, 17 of a player), of the widest
// letters.
struct WideNames {
    const char* Name;
    std::string Team;
    std::string Opponent;
    std::string Player;
};

void PrintTo(const WideNames& names, std::ostream* out) {
    *out << names.Name;
}

std::string Accented(std::size_t length) {
    return Utf8ToAnsi("ÀÉÎÕÜÇÑÅÆØŒŠŽŸÁÈÍÓÚÂÊÔÛÄË").substr(0, length);
}

class PScreenWideNamesTest : public PScreenTest, public ::testing::WithParamInterface<WideNames> {};

INSTANTIATE_TEST_SUITE_P(
    Names, PScreenWideNamesTest,
    ::testing::Values(
        WideNames{"W", std::string(25, 'W'), std::string(25, 'W'), std::string(17, 'W')},
        WideNames{"M", std::string(25, 'M'), std::string(25, 'M'), std::string(17, 'M')},
        WideNames{"accented", Accented(25), Accented(25), Accented(17)},
        WideNames{"wide team, short opponent", std::string(25, 'W'), "Owls", "Al"}),
    [](const ::testing::TestParamInfo<WideNames>& info) { return std::to_string(info.index); });

// The names show whole in the header and in the player's name label, and their labels lie beside
// their neighbours, not over them; run again at 144 dots per inch and twice as large (see
// tests/CMakeLists.txt).
TEST_P(PScreenWideNamesTest, ShowWholeBesideTheirNeighboursAtTheScreensResolution) {
    const WideNames& names = GetParam();
    SCOPED_TRACE(names.Name);
    ASSERT_EQ(names.Team.size(), 25u);
    WriteFileBytes(DefaultDataFolder() + "QZTEAMS.DAT", TeamsFileImage(1, names.Team));
    GameFields g;  // a home game: the opponent on the first line
    g.Opponent = names.Opponent;
    OpenList(GameImage(g), {}, {{7, names.Player.c_str()}});
    frmPScreen& f = OpenPlayers();
    ASSERT_TRUE(Activate(mdi_.get()));
    Click(f, 0, 4);  // Kicking: the kick frame under the player's name
    ASSERT_TRUE(f.fraKicking->isVisible());
    EXPECT_EQ(f.lblVisitorName->text().trimmed(), FromAnsi(names.Opponent));
    EXPECT_EQ(f.lblHomeName->text().trimmed(), FromAnsi(names.Team));
    EXPECT_EQ(f.lblPlayerName->text().trimmed(), FromAnsi(names.Player));

    for (QLabel* label :
         {f.lblGameNumber, f.lblVisitorName, f.lblVisitorScore, f.lblHomeName, f.lblHomeScore,
          f.Label5, f.lblGameDate, f.Label6, f.lblGameLocation, f.lblPlayerName}) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_EQ(CutLabel(*label), "");
        EXPECT_EQ(Overlaps(*label), std::vector<std::string>{});
    }
    // The scores stay on their names' lines, right of them.
    EXPECT_GT(f.lblVisitorScore->x(), f.lblVisitorName->geometry().right());
    EXPECT_EQ(f.lblVisitorScore->y(), f.lblVisitorName->y());
    EXPECT_EQ(f.lblHomeScore->y(), f.lblHomeName->y());
    // The window shows whole in its frame.
    ASSERT_NE(f.Frame(), nullptr);
    EXPECT_TRUE(f.Frame()->rect().contains(f.geometry()));
}

// The player's name shows whole in the player table, not shortened: its column is as wide as it
// needs, and the table shows the column whole, beside the entry panel; run again at 144 dots per
// inch and twice as large (see tests/CMakeLists.txt).
TEST_P(PScreenWideNamesTest, ShowWholeInThePlayerTableAtTheScreensResolution) {
    const WideNames& names = GetParam();
    SCOPED_TRACE(names.Name);
    OpenList(Game(1, 'A'), {}, {{7, names.Player.c_str()}, {12, "Al"}});
    frmPScreen& f = OpenPlayers();
    ASSERT_TRUE(Activate(mdi_.get()));
    QTableWidget& table = *f.tblPlayerList;
    ASSERT_EQ(table.rowCount(), 2);
    const QString name = FromAnsi(names.Player);
    EXPECT_EQ(table.item(0, pscreen::kNameColumn)->text().trimmed(), name);
    // The text lies the style's margin and a pixel inside its cell.
    const int margin =
        table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    const QRect cell = table.visualRect(table.model()->index(0, pscreen::kNameColumn));
    EXPECT_LE(table.fontMetrics().horizontalAdvance(name), cell.width() - 2 * margin);
    EXPECT_TRUE(table.viewport()->rect().contains(cell));
    EXPECT_FALSE(table.horizontalScrollBar()->isVisible());
    // The table lies in its panel, the panels and the buttons side by side in the window.
    EXPECT_TRUE(f.Panel3D1->rect().contains(table.geometry()));
    EXPECT_LE(f.Panel3D1->geometry().right(), f.Panel3D2->geometry().left() + 1);
    EXPECT_TRUE(f.rect().contains(f.Panel3D2->geometry()));
    EXPECT_LT(f.cmdTeam->geometry().right(), f.cmdOK->x());
    EXPECT_TRUE(f.rect().contains(f.cmdCancel->geometry()));
    ASSERT_NE(f.Frame(), nullptr);
    EXPECT_TRUE(f.Frame()->rect().contains(f.geometry()));
}

}  // namespace

// The ball decoration lies under the player table's foot, and nothing of it shows outside the
// table, however the table scrolls and whatever the screen's resolution (the ball is scaled on a
// screen that draws everything larger).
TEST_F(PScreenTest, TheBallDecorationShowsNothingOutsideThePlayerTableAtTheScreensResolution) {
    Bytes roster;  // more players than the table shows at once
    for (int n = 1; n <= 30; ++n) {
        const Bytes image = RosterImage(n, "Player");
        roster.insert(roster.end(), image.begin(), image.end());
    }
    OpenList(Game(1, 'A'), {}, roster);
    frmPScreen& f = OpenPlayers();
    ASSERT_TRUE(Activate(mdi_.get()));
    ASSERT_EQ(f.tblPlayerList->rowCount(), 30);

    // The decoration's place, which the table's foot overlaps.
    const auto px = [&](int twips) { return pscreen::Px(twips, *f.Panel3D1); };
    const QRect place(px(2040), px(3720), px(240), px(210));
    const QRect table = f.tblPlayerList->geometry();
    EXPECT_EQ(f.picJustBall->geometry().topLeft(), place.topLeft());
    const QRect overlap = place & table;
    ASSERT_FALSE(overlap.isEmpty());
    ASSERT_GT(place.bottom(), table.bottom());
    const auto shownAt = [&](QPoint at) {
        QWidget* shown = f.Panel3D1->childAt(at);
        return shown == f.tblPlayerList || f.tblPlayerList->isAncestorOf(shown);
    };
    for (int notches : {0, -10, 10}) {
        SCOPED_TRACE(notches);
        if (notches != 0) WheelOver(f.tblPlayerList, notches);
        for (QPoint at : {overlap.topLeft(), overlap.center(), overlap.bottomRight()})
            EXPECT_TRUE(shownAt(at)) << at.x() << "," << at.y();
    }
    EXPECT_GT(f.tblPlayerList->verticalScrollBar()->maximum(), 0);

    // Nothing of the ball shows, not below the table's edge nor through its frame: over the
    // place, the window looks the same with and without the ball, pixel for pixel of the screen
    // (the panel's picture has `ratio` of them to each of the window's).
    const QImage with = f.Panel3D1->grab().toImage();
    f.picJustBall->hide();
    const QImage without = f.Panel3D1->grab().toImage();
    f.picJustBall->show();
    ASSERT_EQ(with.size(), without.size());
    const double ratio = with.devicePixelRatio();
    const QRect around = place.adjusted(-2, -2, 2, 2);
    const QRect pixels(
        QPoint(static_cast<int>(around.left() * ratio), static_cast<int>(around.top() * ratio)),
        QPoint(static_cast<int>((around.right() + 1) * ratio) - 1,
               static_cast<int>((around.bottom() + 1) * ratio) - 1));
    int shown = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            if (++shown <= 5) ADD_FAILURE() << "the ball shows at " << x << "," << y;
        }
    }
    EXPECT_EQ(shown, 0) << "table " << table.bottom() << " ratio " << ratio;
}

TEST_F(PScreenTest, UnderADarkPaletteTheBoxesAndPicturesTakeThePalettesColours) {
    const DarkPalette dark;
    const QPalette& palette = QApplication::palette();
    frmPScreen& f = Open(Game(1, 'A'), {}, {{4, "Ann"}, {7, "Bo"}});
    ASSERT_TRUE(Activate(mdi_.get()));
    Type(f.txtCat[0], "12");

    // Every shown box: its text stands out from its background, which is the palette's.
    for (int i = 0; i < kEntryBoxCount; ++i) {
        if (!f.txtCat[i]->isVisible()) continue;
        const QImage box = f.txtCat[i]->grab().toImage();
        const QColor background = box.pixelColor(box.width() - 4, box.height() / 2);
        EXPECT_LT(Contrast(background, palette.color(QPalette::Base)), 1.2) << i;
        EXPECT_GT(HighestContrast(box, background), 4.5) << i;
    }

    // The picture cells of the table show the table's own background, not white squares.
    f.tblPlayerList->viewport()->repaint();
    const QImage table = f.tblPlayerList->viewport()->grab().toImage();
    const QColor white(Qt::white);
    for (int row : {0, 1}) {
        for (int c = 0; c < 6; ++c) {
            if (row == f.CurrentRow && c == f.CurrentColumn) continue;
            const QRect cell = f.tblPlayerList->visualItemRect(f.tblPlayerList->item(row, c));
            const QImage image = table.copy(cell);
            int whitish = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    whitish += Contrast(image.pixelColor(x, y), white) < 1.5;
            }
            EXPECT_LT(whitish, 10) << "row " << row << " column " << c;
        }
    }
    // The ball beside the counts has no white square around it either.
    const QImage ball = f.picJustBall->grab().toImage();
    EXPECT_GT(Contrast(ball.pixelColor(0, 0), white), 3);
}
