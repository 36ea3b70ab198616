// The game list: its lines and selection, the buttons' ways on, and Delete.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "entry/EntryFixtures.h"
#include "entry/ui/EntryWindowFixtures.h"
#include "entry/ui/frmPScreen.h"
#include "platform/LineList.h"
#include "platform/QtHost.h"
#include "store/DataFiles.h"
#include "support_gui/RealEvents.h"

using namespace entryfix;

namespace {

class GameMenuTest : public EntryWindowTest {
  protected:
    // Six records, of which game 2 "Gone" is deleted, so the list shows five lines for games 1 to
    // 5 and skips the deleted record.
    static Bytes FiveGames() {
        return Concat({Game(1, 'A', "One"), Game(2, 'A', "Two"), Game(2, 'D', "Gone"),
                       Game(3, 'A', "Three"), Game(4, 'A', "Four"), Game(5, 'A', "Five")});
    }
    // Takes the opponent column of a list line: five characters from column 26, so a shorter name
    // comes back padded, as "Four ".
    static QString Opponent(const QString& line) { return line.mid(26, 5); }
};

TEST_F(GameMenuTest, OpensWithTheTeamsGamesAndTheLastOneSelected) {
    frmGameMenu& f = OpenGames(2, FiveGames());
    EXPECT_EQ(f.windowTitle(), "Game Menu - Team 2");
    EXPECT_EQ(f.lblGameList->text(), "Game List:");
    ASSERT_EQ(f.lstGameMenu->count(), 5);
    // Row 3 holds game 4 because the deleted record gets no line.
    EXPECT_EQ(f.lstGameMenu->Line(3).left(4), "4   ");
    EXPECT_EQ(Opponent(f.lstGameMenu->Line(2)), "Three");
    EXPECT_EQ(f.lstGameMenu->currentRow(), 4);
    EXPECT_TRUE(f.lstGameMenu->font().fixedPitch());
    EXPECT_TRUE(Vars().FormLoaded[kFormGameMenu]);
    // Opening the list closes the team selection and turns off every command menu, which the loop
    // below checks, while Exit stays on.
    EXPECT_EQ(Find<frmSelectTeam>(), nullptr);
    for (QAction* menu : mdi_->CommandMenus())
        EXPECT_FALSE(menu->isEnabled());
    EXPECT_TRUE(mdi_->cmdExit->isEnabled());
    const std::vector<std::pair<QPushButton*, QString>> captions = {
        {f.cmdAddGame, "&Add Game"}, {f.cmdModify, "&Change"},         {f.cmdInsert, "&Insert"},
        {f.cmdDelete, "&Delete"},    {f.cmdPlayers, "&Player Screen"}, {f.cmdClose, "Close"}};
    for (const auto& [button, caption] : captions) {
        EXPECT_EQ(button->text(), caption);
        EXPECT_TRUE(button->isEnabled());
    }
}

// A games file of the most games a file holds opens at once with its last game selected: the
// list builds the lines it draws, not all of them.
TEST_F(GameMenuTest, AFullGamesFileListsEveryGameWithTheLastSelected) {
    // Fills the file with kMaxDataFileRecords active games; the last is named "Last" so that its
    // line can be recognised.
    Bytes games;
    games.reserve(static_cast<std::size_t>(kMaxDataFileRecords) * kGameLen);
    for (int n = 1; n <= kMaxDataFileRecords; ++n) {
        const Bytes game = Game(n, 'A', n == kMaxDataFileRecords ? "Last" : "Rivals");
        games.insert(games.end(), game.begin(), game.end());
    }
    frmGameMenu& f = OpenGames(1, games);
    ASSERT_EQ(f.lstGameMenu->count(), kMaxDataFileRecords);
    EXPECT_EQ(f.lstGameMenu->currentRow(), kMaxDataFileRecords - 1);
    EXPECT_EQ(Opponent(f.lstGameMenu->Line(kMaxDataFileRecords - 1)), "Last ");
    EXPECT_EQ(f.lstGameMenu->Line(0).left(4), "1   ");
    // The selected game is in view.
    const QRect shown = f.lstGameMenu->visualRect(f.lstGameMenu->currentIndex());
    EXPECT_TRUE(f.lstGameMenu->viewport()->rect().contains(shown.center()));
    // Whole lines only, as in a list box, however high the window: scrolled to its end, the
    // first line shown starts at the top and the last one ends inside the list.
    LineList* list = f.lstGameMenu;
    // The height of one line in pixels, measured on the selected row.
    const int line = list->visualRect(list->currentIndex()).height();
    // The first pass checks the window as opened. Each later pass grows it by 3 pixels, up to one
    // line's height in all, and waits until the list has settled on a viewport height that is a
    // whole number of lines.
    for (int more = 0; more <= line; more += 3) {
        f.resize(f.width(), f.height() + 3 * (more > 0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->viewport()->height() % line == 0; }))
            << more;
        list->scrollToBottom();
        // The item at the top-left pixel is the first line shown; its top at 0 means no part of a
        // line sits above it.
        const QModelIndex top = list->indexAt(QPoint(1, 0));
        EXPECT_EQ(list->visualRect(top).top(), 0) << more;
        EXPECT_LE(list->visualRect(list->currentIndex()).bottom(), list->viewport()->height() - 1);
    }
}

// With no games the list has no current row and only Add Game and Close work; Add then closes the
// list and opens game 1 in add mode.
TEST_F(GameMenuTest, ATeamWithoutGamesCanOnlyAddOrClose) {
    frmGameMenu& f = OpenGames(1, {});
    EXPECT_EQ(f.lstGameMenu->count(), 0);
    EXPECT_EQ(f.lstGameMenu->currentRow(), -1);
    for (QWidget* off : {static_cast<QWidget*>(f.cmdModify), static_cast<QWidget*>(f.cmdInsert),
                         static_cast<QWidget*>(f.cmdDelete), static_cast<QWidget*>(f.cmdPlayers),
                         static_cast<QWidget*>(f.lstGameMenu)}) {
        EXPECT_FALSE(off->isEnabled());
    }
    EXPECT_TRUE(f.cmdAddGame->isEnabled());
    EXPECT_TRUE(f.cmdClose->isEnabled());
    f.cmdAddGame->click();
    Settle();
    EXPECT_EQ(Find<frmGameMenu>(), nullptr);
    EXPECT_EQ(Screen().lblGameNumber->text(), "Add Game 1");
    EXPECT_EQ(Vars().CurGameNo, 1);
    EXPECT_EQ(Vars().MenuGameNo, 1);
    EXPECT_EQ(Vars().GameEditMode, 'A');
}

TEST_F(GameMenuTest, ButtonsHandTheSelectedGameToTheGameWindow) {
    struct Case {
        QPushButton* frmGameMenu::*Button;
        char Mode;
        const char* Heading;
    } cases[] = {{&frmGameMenu::cmdModify, 'C', "Change Game 2"},
                 {&frmGameMenu::cmdInsert, 'I', "Insert Game 2"},
                 {&frmGameMenu::cmdAddGame, 'A', "Add Game 6"}};
    OpenGames(3, FiveGames());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Heading);
        // Cleared on each pass so that the check below sees the button set MenuGameNo again.
        Vars().MenuGameNo = 0;
        // Row 1 is game 2; Add ignores the row and takes the number after the last game, 6.
        Menu().lstGameMenu->setCurrentRow(1);
        (Menu().*c.Button)->click();
        Settle();
        EXPECT_EQ(Vars().GameEditMode, c.Mode);
        EXPECT_EQ(Screen().lblGameNumber->text(), c.Heading);
        EXPECT_EQ(Vars().MenuGameNo, Vars().CurGameNo);
        EXPECT_FALSE(mdi_->cmdExit->isEnabled());
        // Cancel without edits closes at once; after Add the list selects its last row, row 4,
        // since no game was added.
        Screen().cmdCancel->click();
        Settle();
        EXPECT_TRUE(mdi_->cmdExit->isEnabled());
        // Back in the list, the game worked on is selected again.
        EXPECT_EQ(Menu().lstGameMenu->currentRow(), c.Mode == 'A' ? 4 : 1);
    }
    // Enter runs Change, and so does a double-click.
    Menu().lstGameMenu->setCurrentRow(2);
    // Calls the double-click handler directly, not through a mouse event.
    Menu().lstGameMenu_DblClick();
    Settle();
    EXPECT_EQ(Screen().lblGameNumber->text(), "Change Game 3");
}

TEST_F(GameMenuTest, PlayerScreenOpensThePlayerResultsOfTheChosenGame) {
    OpenGames(3, FiveGames());
    Menu().lstGameMenu->setCurrentRow(2);
    Menu().cmdPlayers->click();
    Settle();
    // Row 2 is game 3; Player Screen opens it in change mode and closes the list.
    EXPECT_EQ(Vars().CurGameNo, 3);
    EXPECT_EQ(Vars().GameEditMode, 'C');
    EXPECT_EQ(Find<frmGameMenu>(), nullptr);
    frmPScreen* players = Find<frmPScreen>();
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(players->lblGameNumber->text(), "Game 3");
    // Cancel without a change comes back to the list with the same game selected.
    players->cmdCancel->click();
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(Menu().lstGameMenu->currentRow(), 2);
}

TEST_F(GameMenuTest, DeleteAsksThenRenumbersAndSelectsTheNextGame) {
    const Bytes games = FiveGames();
    // One result of game 3, the row to be deleted, and one of game 4, to show what the delete does
    // to each.
    const Bytes results = Concat({Result(3, 1, 'P', 'A'), Result(4, 2, 'P', 'A')});
    frmGameMenu& f = OpenGames(2, games, results);
    f.lstGameMenu->setCurrentRow(2);
    // Cancel on the question leaves the games file as it was.
    host_.Will(Answer::Cancel);
    f.cmdDelete->click();
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(host_.Messages[0].Text, "Are you sure?  Player results will also be deleted!");
    EXPECT_EQ(host_.Messages[0].Title, "Delete Game?");
    EXPECT_EQ(host_.Messages[0].Buttons, MsgButtons::OKCancel);
    EXPECT_EQ(ReadFileBytes(GamesPath(2)), games);

    host_.Will(Answer::OK);
    f.cmdDelete->click();
    // After OK, game 4 "Four" moves up to row 2 and is selected, and game 5 is renumbered 4.
    ASSERT_EQ(f.lstGameMenu->count(), 4);
    EXPECT_EQ(f.lstGameMenu->currentRow(), 2);
    EXPECT_EQ(Opponent(f.lstGameMenu->Line(2)), "Four ");
    EXPECT_EQ(f.lstGameMenu->Line(3).left(4), "4   ");
    const Bytes after = ReadFileBytes(GamesPath(2));
    // The file keeps its size: the deleted record stays in place with byte 2 set to 'D' and its
    // first byte 2, one below its old number 3, as the only game in
    // DeletingTheOnlyGameEmptiesTheList goes to 0.
    ASSERT_EQ(after.size(), games.size());
    EXPECT_EQ(after[3 * kGameLen + 2], 'D');
    EXPECT_EQ(after[3 * kGameLen], 2);
    // Results of the deleted game get status 'D' at byte 5 in place, and those of the later game
    // are renumbered down by one, from 4 to 3.
    EXPECT_EQ(ReadFileBytes(ResultsPath(2)),
              Concat({WithStatus(Result(3, 1, 'P', 'A'), 5, 'D'), Result(3, 2, 'P', 'A')}));

    // Deleting the last game selects the new last one.
    host_.Will(Answer::OK);
    f.cmdDelete->click();  // row 2 is still selected: deletes game 3 ("Four")
    f.lstGameMenu->setCurrentRow(2);
    host_.Will(Answer::OK);
    // Row 2 is now the last of three lines; deleting it leaves two and selects the new last row,
    // 1.
    f.cmdDelete->click();
    ASSERT_EQ(f.lstGameMenu->count(), 2);
    EXPECT_EQ(f.lstGameMenu->currentRow(), 1);
}

TEST_F(GameMenuTest, AfterACancelledDeleteTheFocusIsBackWhereItWasBeforeThePress) {
    // A real host shows a real modal box, which takes the focus, so the test can see where the
    // focus goes back after the box closes.
    QtHost realHost;
    const Bytes games = FiveGames();
    frmGameMenu& f = OpenGames(2, games);
    ASSERT_TRUE(Activate(mdi_.get()));
    struct Case {
        const char* Name;
        QWidget* Start;
        bool Mouse;  // Delete clicked, else pressed with Alt+D
    };
    for (const Case& c : {Case{"Alt+D from the list", f.lstGameMenu, false},
                          Case{"Alt+D from Add Game", f.cmdAddGame, false},
                          Case{"a click from the list", f.lstGameMenu, true},
                          Case{"Enter on Delete reached with Tab", f.cmdDelete, false}}) {
        SCOPED_TRACE(c.Name);
        if (c.Start == f.cmdDelete) {
            FocusOn(f.cmdInsert);
            Press(Qt::Key_Tab);
            ASSERT_EQ(Focused(), f.cmdDelete);
        } else {
            FocusOn(c.Start);
        }
        SetHost(&realHost);
        QString asked;
        // Escape in the box answers Cancel, so nothing is deleted.
        WhenModalOpens([&](QWidget* box) {
            asked = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        if (c.Mouse) {
            QTest::mouseClick(f.cmdDelete, Qt::LeftButton);
        } else if (c.Start == f.cmdDelete) {
            Press(Qt::Key_Return);
        } else {
            Press(Qt::Key_D, Qt::AltModifier);
        }
        // The recording host is put back before the next case.
        SetHost(&host_);
        Settle();
        EXPECT_EQ(asked, "Delete Game?");
        EXPECT_EQ(Focused(), c.Start);
        EXPECT_EQ(ReadFileBytes(GamesPath(2)), games);
    }
}

TEST_F(GameMenuTest, DeletingTheOnlyGameEmptiesTheList) {
    // Deleting the only game leaves the list empty and disabled, and the record stays in the file
    // with number 0 and status 'D'.
    frmGameMenu& f = OpenGames(1, Game(1, 'A'));
    host_.Will(Answer::OK);
    f.cmdDelete->click();
    EXPECT_EQ(f.lstGameMenu->count(), 0);
    EXPECT_FALSE(f.cmdModify->isEnabled());
    EXPECT_FALSE(f.cmdDelete->isEnabled());
    EXPECT_FALSE(f.lstGameMenu->isEnabled());
    EXPECT_EQ(ReadFileBytes(GamesPath(1)), WithStatus(WithGameNo(Game(1, 'A'), 0), 2, 'D'));
}

TEST_F(GameMenuTest, CloseAndEscGoBackToTheTeamSelection) {
    OpenGames(4, FiveGames());
    // Way 0 is the Close button; way 1 reopens the list through the menu, with team 4 still
    // current, and presses Escape in the list.
    for (int way = 0; way < 2; ++way) {
        if (way == 0) {
            Menu().cmdClose->click();
        } else {
            mdi_->mnuUpdateGames->trigger();
            Settle();
            EXPECT_EQ(Vars().CurrentTeam, 4);
            QTest::keyClick(Menu().lstGameMenu, Qt::Key_Escape);
        }
        Settle();
        EXPECT_EQ(Find<frmGameMenu>(), nullptr);
        EXPECT_FALSE(Vars().FormLoaded[kFormGameMenu]);
        ASSERT_NE(Find<frmSelectTeam>(), nullptr);
        EXPECT_TRUE(mdi_->mnuUpdateGames->isEnabled());
        EXPECT_EQ(Vars().GameEditMode, 'S');
    }
}

}  // namespace
