// The game scores window: opened from Reports > Game Scores, the long and the short form, the
// buttons left when no game counts, Compute, Print to a text file, and Close.

#include <gtest/gtest.h>

#include <QPushButton>
#include <ostream>
#include <string>

#include "platform/GridTable.h"
#include "support_gui/GridFit.h"
#include "teamreports/ui/ReportWindowFixture.h"
#include "teamreports/ui/frmScores.h"

namespace teamreports_test {
namespace {

class FrmScoresTest : public TeamReportWindowTest {
  protected:
    frmScores& Open(int team) {
        Select({team});
        Command(mdi_->mnuGames);
        frmScores* f = Find<frmScores>();
        EXPECT_NE(f, nullptr);
        return *f;
    }

    // The row at the top of the grid's view, and the number of the game whose rows hold a row
    // (its ordinal, in column 0 of its first row).
    static int TopRow(const GridTable& grid) { return grid.indexAt(QPoint(1, 1)).row(); }
    static std::string GameAt(const GridTable& grid, int row) {
        while (row > 0 && grid.ShownText(row, 0).trimmed().isEmpty())
            --row;
        return grid.ShownText(row, 0).section('.', 0, 0).trimmed().toStdString();
    }
};

// A season of 30 games against an opponent of the longest stored name, at a place of the longest
// stored name, for a team of the longest stored name.
void GiveASeason(int team) {
    Vars().TeamNames[team] = FixedText<25>("Saint Bartholomew Academy").Str();
    std::vector<Game> games;
    for (int no = 1; no <= 30; ++no) {
        Game g = Result(no, 10 + no % 17, 7 + no % 13, no % 3 == 0 ? '2' : '1');
        g.Opponent = "Northwestern State Demons";
        g.Location = "Blue Mountain Stadiu";
        games.push_back(g);
    }
    WriteGames(Vars().DataPath, team, games);
}

TEST_F(FrmScoresTest, LongAndShortFormsTakeTurns) {
    frmScores& f = Open(2);
    EXPECT_EQ(f.windowTitle(), "Games - Hawks                    ");
    EXPECT_EQ(Vars().ReportCategory, 'G');
    EXPECT_EQ(f.Scores().ScoresForm, 'L');
    // The window opens at its own size, not shrunk to its controls: 9255 by 5280 twips, / 15 at
    // 96 dots per inch.
    EXPECT_EQ(f.size(), QSize(617, 352));
    EXPECT_EQ(f.TblScores->Grid().Cols(), 12);
    EXPECT_EQ(Row(*f.TblScores, 0)[2], "Central High             ");
    EXPECT_EQ(Row(*f.TblScores, 1)[2], "Hawks                    ");
    EXPECT_TRUE(f.cmdShort->isVisible());
    EXPECT_FALSE(f.cmdLong->isVisible());

    Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(f.Scores().ScoresForm, 'S');
    EXPECT_EQ(f.TblScores->Grid().Cols(), 8);
    EXPECT_EQ(Row(*f.TblScores, 0),
              (std::vector<std::string>{" 1.    ", "09/12/98", "League    ",
                                        "Central High             ", "14", "-", "17", "Lost"}));
    EXPECT_FALSE(f.cmdShort->isVisible());
    EXPECT_TRUE(f.cmdLong->isVisible());

    f.cmdLong->setFocus();
    QTest::keyClick(f.cmdLong, Qt::Key_Space);
    Settle();
    EXPECT_EQ(f.Scores().ScoresForm, 'L');
    EXPECT_EQ(f.TblScores->Grid().Cols(), 12);
    EXPECT_TRUE(f.cmdShort->hasFocus());  // the button at the same place keeps the focus
}

// The ways a user presses a button: Tab to it and Space, Alt and its letter, a click.
enum class PressWay { TabAndSpace, Mnemonic, Click };
const char* const kPressWayNames[] = {"TabAndSpace", "Mnemonic", "Click"};
void PrintTo(PressWay way, std::ostream* os) {
    *os << kPressWayNames[static_cast<int>(way)];
}

class FrmScoresFocusTest : public FrmScoresTest, public ::testing::WithParamInterface<PressWay> {
  protected:
    static void PressButton(QPushButton* button, Qt::Key letter) {
        switch (GetParam()) {
            case PressWay::TabAndSpace:
                for (int i = 0; i < 10 && Focused() != button; ++i)
                    Press(Qt::Key_Tab);
                ASSERT_EQ(Focused(), button);
                Press(Qt::Key_Space);
                break;
            case PressWay::Mnemonic:
                Press(letter, Qt::AltModifier);
                break;
            case PressWay::Click:
                Click(button);
                break;
        }
    }
    // The caption or the kind of the control that has the focus, for failure messages.
    static std::string FocusedName() {
        QWidget* w = Focused();
        if (auto* button = qobject_cast<QPushButton*>(w)) return button->text().toStdString();
        return w ? w->metaObject()->className() : "nothing";
    }
};

// Long and Short take turns in one place: the one shown takes the focus from the one pressed,
// which goes away (the focus would pass on to the grid otherwise).
TEST_P(FrmScoresFocusTest, TheButtonShownInPlaceOfLongOrShortTakesTheFocus) {
    frmScores& f = Open(2);
    ASSERT_TRUE(Activate(mdi_.get()));
    PressButton(f.cmdShort, Qt::Key_S);
    EXPECT_EQ(f.Scores().ScoresForm, 'S');
    ASSERT_TRUE(f.cmdLong->isVisible());
    EXPECT_EQ(Focused(), f.cmdLong) << FocusedName();
    PressButton(f.cmdLong, Qt::Key_L);
    EXPECT_EQ(f.Scores().ScoresForm, 'L');
    ASSERT_TRUE(f.cmdShort->isVisible());
    EXPECT_EQ(Focused(), f.cmdShort) << FocusedName();
}

INSTANTIATE_TEST_SUITE_P(EveryWay, FrmScoresFocusTest,
                         ::testing::Values(PressWay::TabAndSpace, PressWay::Mnemonic,
                                           PressWay::Click),
                         [](const auto& info) {
                             return std::string(kPressWayNames[static_cast<int>(info.param)]);
                         });

TEST_F(FrmScoresTest, TabVisitsCloseFirstThenTheOtherButtonsAndTheGrid) {
    frmScores& f = Open(2);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdClose);  // the first in the tab order
    std::vector<QWidget*> visited;
    for (int i = 0; i < 5; ++i) {
        visited.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (std::vector<QWidget*>{f.cmdClose, f.cmdPrint, f.cmdCompute, f.cmdShort,
                                              f.TblScores}));
    EXPECT_EQ(QApplication::focusWidget(), f.cmdClose);
}

TEST_F(FrmScoresTest, WithoutGamesOnlyCloseIsLeft) {
    frmScores& f = Open(4);
    EXPECT_EQ(f.Scores().ScoreLineCount, -1);
    EXPECT_EQ(f.TblScores->Grid().Rows(), 1);
    EXPECT_FALSE(f.cmdPrint->isVisible());
    EXPECT_FALSE(f.cmdCompute->isVisible());
    EXPECT_FALSE(f.cmdShort->isVisible());
    EXPECT_FALSE(f.cmdLong->isVisible());
    EXPECT_TRUE(f.cmdClose->isVisible());
}

TEST_F(FrmScoresTest, ComputeKeepsTheFormAndPrintStaysWhenNoGameCounts) {
    frmScores& f = Open(2);
    QTest::mouseClick(f.cmdShort, Qt::LeftButton);
    WillChooseGames(2, 3);
    QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
    Settle();
    EXPECT_EQ(f.Scores().ScoresForm, 'S');
    EXPECT_EQ(f.Scores().ScoreLineCount, 3);
    EXPECT_EQ(Row(*f.TblScores, 0)[3], "West Valley              ");
    EXPECT_EQ(Row(*f.TblScores, 0)[0], " 1.    ");  // the ordinal restarts at 1
    WillCancelGames();
    QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
    Settle();
    EXPECT_EQ(f.Scores().ScoreLineCount, 3);
    WillChooseGames(9, 9);
    QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
    Settle();
    EXPECT_EQ(f.Scores().ScoreLineCount, -1);
    EXPECT_TRUE(f.cmdPrint->isVisible());
    EXPECT_TRUE(f.cmdCompute->isVisible());
    EXPECT_FALSE(host_.Busy);
}

TEST_F(FrmScoresTest, PrintsTheLongFormToATextFile) {
    Open(2);
    WillPrint(2, 21);
    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ReportText(), Golden("scores-long.txt"));
    EXPECT_EQ(Vars().PrintOptions.PrintCopies, 0);
    EXPECT_FALSE(host_.Busy);
}

TEST_F(FrmScoresTest, NamesOfTheLongestStoredLengthShowWholeInBothForms) {
    GiveLongestNames(2, "Saint Bartholomew Academy", "Northwestern State Demons");
    frmScores& f = Open(2);
    EXPECT_EQ(Row(*f.TblScores, 0)[2], "Northwestern State Demons");
    EXPECT_EQ(Row(*f.TblScores, 1)[2], "Saint Bartholomew Academy");
    EXPECT_EQ(Row(*f.TblScores, 2)[1], "Blue Mountain Stadiu");
    // The comment's column reaches past the grid's right edge: the columns before it show
    // whole, and the comment once the grid is scrolled to its end.
    EXPECT_EQ(CutCells(*f.TblScores, 0, 11), std::vector<std::string>{});
    ClickAt(f.TblScores->viewport(),
            f.TblScores->visualRect(f.TblScores->model()->index(0, 1)).center());
    Press(Qt::Key_End);
    EXPECT_EQ(CutCells(*f.TblScores, 11), std::vector<std::string>{});
    Press(Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(f.Scores().ScoresForm, 'S');
    EXPECT_EQ(Row(*f.TblScores, 0)[3], "Northwestern State Demons");
    EXPECT_EQ(CutCells(*f.TblScores), std::vector<std::string>{});
}

// Rows for a season need the vertical scroll bar: it takes no room of the columns.
TEST_F(FrmScoresTest, EveryTextFitsItsColumnInBothFormsOfASeason) {
    GiveASeason(2);
    frmScores& f = Open(2);
    ASSERT_EQ(f.Scores().ScoresForm, 'L');
    EXPECT_EQ(Row(*f.TblScores, 116)[2], "Northwestern State Demons");
    EXPECT_EQ(CutCells(*f.TblScores), std::vector<std::string>{});
    Press(Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(f.Scores().ScoresForm, 'S');
    EXPECT_EQ(CutCells(*f.TblScores), std::vector<std::string>{});
}

// Points of five digits in every quarter and totals of six show whole in both forms; run again
// at 144 dots per inch and twice as large (see tests/CMakeLists.txt).
TEST_F(FrmScoresTest, EveryTextFitsItsColumnWithTheMostPointsAGameHolds) {
    GiveMostPoints(2, 3);
    frmScores& f = Open(2);
    ASSERT_EQ(f.Scores().ScoresForm, 'L');
    // The home team's row: the team's.
    EXPECT_EQ(Row(*f.TblScores, 1)[3], "32767");
    EXPECT_EQ(Row(*f.TblScores, 1)[7], "32767");
    EXPECT_EQ(Row(*f.TblScores, 1)[9], "163835");
    EXPECT_EQ(Row(*f.TblScores, 0)[9], "163834");
    EXPECT_EQ(CutCells(*f.TblScores), std::vector<std::string>{});
    Press(Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(f.Scores().ScoresForm, 'S');
    EXPECT_EQ(Row(*f.TblScores, 0)[4], "163835");
    EXPECT_EQ(CutCells(*f.TblScores), std::vector<std::string>{});
}

TEST_F(FrmScoresTest, LongAndShortKeepTheSameGameAtTheTop) {
    GiveASeason(2);
    frmScores& f = Open(2);
    GridTable& grid = *f.TblScores;
    // Scrolled into the long form's third game.
    WheelOver(grid.viewport(), -3);
    ASSERT_GT(TopRow(grid), 8);
    const std::string game = GameAt(grid, TopRow(grid));
    ASSERT_NE(game, "1");
    Press(Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(f.Scores().ScoresForm, 'S');
    EXPECT_EQ(GameAt(grid, TopRow(grid)), game);
    EXPECT_EQ(grid.ShownText(TopRow(grid), 3), "Northwestern State Demons");

    WheelOver(grid.viewport(), -2);
    const std::string later = GameAt(grid, TopRow(grid));
    ASSERT_NE(later, game);
    Press(Qt::Key_L, Qt::AltModifier);
    ASSERT_EQ(f.Scores().ScoresForm, 'L');
    EXPECT_EQ(GameAt(grid, TopRow(grid)), later);
    EXPECT_FALSE(grid.ShownText(TopRow(grid), 0).trimmed().isEmpty());  // the game's first row
}

TEST_F(FrmScoresTest, EscReturnsToTheTeamSelection) {
    frmScores& f = Open(2);
    QTest::keyClick(f.cmdPrint, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(Find<frmScores>(), nullptr);
    EXPECT_FALSE(Vars().FormLoaded[kFormScores]);
    EXPECT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_TRUE(mdi_->mnuGames->isEnabled());
}

}  // namespace
}  // namespace teamreports_test
