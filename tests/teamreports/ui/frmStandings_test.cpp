// The standings window: opened from Reports > Standings with several teams, its grid, Compute,
// Print to a text file, and Close back to the team selection with the first team current.

#include <gtest/gtest.h>

#include <set>

#include "platform/GridTable.h"
#include "store/DataFiles.h"
#include "support_gui/GridFit.h"
#include "teamreports/ui/ReportWindowFixture.h"
#include "teamreports/ui/frmStandings.h"

namespace teamreports_test {
namespace {

class FrmStandingsTest : public TeamReportWindowTest {
  protected:
    frmStandings& Open(std::initializer_list<int> teams) {
        Select(teams);
        Command(mdi_->mnuStandings);
        frmStandings* f = Find<frmStandings>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
};

TEST_F(FrmStandingsTest, ShowsTheTeamsInStandingsOrder) {
    frmStandings& f = Open({1, 4, 5});
    EXPECT_EQ(f.windowTitle(), "Standings");
    EXPECT_EQ(Vars().ReportCategory, 'S');
    EXPECT_EQ(f.tblStandings->Grid().Rows(), 4);
    EXPECT_EQ(Row(*f.tblStandings, 0),
              (std::vector<std::string>{"Team", "Won", "Lost", "Pct", "Streak", "PF", "PA", "GB"}));
    EXPECT_EQ(Row(*f.tblStandings, 1),
              (std::vector<std::string>{"Lions                    ", "1", "0", "1.000", "Won 1",
                                        "14", "7", "3.5"}));
    EXPECT_EQ(Row(*f.tblStandings, 2)[7], "___");
    EXPECT_EQ(Row(*f.tblStandings, 3)[0], "Bears                    ");
    EXPECT_FALSE(IsDataFileOpen(kGamesFile));
    EXPECT_EQ(Vars().CurrentTeam, 1);
}

TEST_F(FrmStandingsTest, NamesOfTheLongestStoredLengthShowWhole) {
    GiveLongestNames(1, "Saint Bartholomew Academy", "Mount Saint Mary Warriors");
    GiveLongestNames(3, "Northwestern State Demons", "Saint Bartholomew Academy");
    Vars().TeamNames[5] = FixedText<25>("Mount Saint Mary Warriors").Str();
    frmStandings& f = Open({1, 3, 5});
    ASSERT_EQ(f.tblStandings->Grid().Rows(), 4);
    std::set<std::string> names;
    for (int row = 1; row <= 3; ++row)
        names.insert(Row(*f.tblStandings, row)[0]);
    EXPECT_EQ(names,
              (std::set<std::string>{"Mount Saint Mary Warriors", "Northwestern State Demons",
                                     "Saint Bartholomew Academy"}));
    EXPECT_EQ(CutCells(*f.tblStandings), std::vector<std::string>{});
}

// Rows for 24 teams need the vertical scroll bar: it takes no room of the columns (with the
// Ties column, as a tie of the Owls brings it), and the header row stays in view while they
// scroll.
TEST_F(FrmStandingsTest, EveryTextFitsItsColumnOfTwentyFourTeams) {
    GiveLongestNames(1, "Saint Bartholomew Academy", "Mount Saint Mary Warriors");
    frmStandings& f = Open(
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
    GridTable& grid = *f.tblStandings;
    ASSERT_EQ(grid.Grid().Rows(), 25);
    EXPECT_EQ(Row(grid, 0)[3], "Ties");
    EXPECT_EQ(CutCells(grid), std::vector<std::string>{});

    WheelOver(grid.viewport(), -5);
    EXPECT_TRUE(grid.ShownCellRect(1, 8).isEmpty());  // scrolled away
    EXPECT_EQ(grid.ShownCellRect(0, 8).top(), grid.contentsRect().top());
    const int middle = grid.indexAt(QPoint(1, grid.viewport()->height() / 2)).row();
    EXPECT_EQ(grid.ShownCellRect(0, 8).height(), grid.ShownCellRect(middle, 8).height());
    EXPECT_EQ(grid.ShownText(0, 8), "GB");
    EXPECT_EQ(CutCells(grid, 1), std::vector<std::string>{});
}

// Points of nine digits show whole; run again at 144 dots per inch and twice as large (see
// tests/CMakeLists.txt).
TEST_F(FrmStandingsTest, EveryTextFitsItsColumnWithPointsOfNineDigits) {
    GiveMostPoints(3, 611);
    frmStandings& f = Open({1, 3, 5});
    GridTable& grid = *f.tblStandings;
    ASSERT_EQ(Row(grid, 1)[0], "Owls                     ");
    EXPECT_EQ(Row(grid, 1)[5], "100103185");
    EXPECT_EQ(Row(grid, 1)[6], "100102574");
    EXPECT_EQ(CutCells(grid), std::vector<std::string>{});
}

TEST_F(FrmStandingsTest, ComputeCountsOnlyTheChosenGames) {
    frmStandings& f = Open({1, 5});
    WillChooseGames(2, 12);  // Lions' only game drops out
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(Row(*f.tblStandings, 1)[0], "Eagles                   ");
    EXPECT_EQ(Row(*f.tblStandings, 1)[1], "9");
    EXPECT_EQ(Row(*f.tblStandings, 2),
              (std::vector<std::string>{"Lions                    ", "0", "0", ".000", "-", "0",
                                        "0", "3.5"}));
    WillCancelGames();
    QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Row(*f.tblStandings, 1)[1], "9");
    EXPECT_FALSE(host_.Busy);
}

TEST_F(FrmStandingsTest, PrintsToATextFile) {
    frmStandings& f = Open({1, 2, 3});
    WillPrint(2, 50);
    QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
    Settle();
    EXPECT_EQ(ReportText(), Golden("standings-ties.txt"));
    EXPECT_FALSE(host_.Busy);
}

TEST_F(FrmStandingsTest, CloseReturnsToTheTeamSelectionWithTheFirstTeamCurrent) {
    frmStandings& f = Open({3, 5});
    Vars().CurrentTeam = 5;
    ASSERT_EQ(QApplication::focusWidget(), f.cmdClose);  // the first in the tab order
    QTest::keyClick(f.cmdClose, Qt::Key_Space);
    Settle();
    EXPECT_EQ(Find<frmStandings>(), nullptr);
    EXPECT_FALSE(Vars().FormLoaded[kFormStandings]);
    EXPECT_EQ(Vars().CurrentTeam, 3);
    ASSERT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_TRUE(mdi_->mnuStandings->isEnabled());
}

}  // namespace
}  // namespace teamreports_test
