// The record window: opened from Reports > Record, its grid and layouts, Compute, Print to a
// text file, and Close and Esc back to the team selection.

#include <gtest/gtest.h>

#include "platform/GridTable.h"
#include "support_gui/GridFit.h"
#include "teamreports/ui/ReportWindowFixture.h"
#include "teamreports/ui/frmRecord.h"
#include "teamreports/ui/frmScores.h"

namespace teamreports_test {
namespace {

class FrmRecordTest : public TeamReportWindowTest {
  protected:
    frmRecord& Open(int team) {
        Select({team});
        Command(mdi_->mnuRecord);
        frmRecord* f = Find<frmRecord>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
};

// A season of 16 games with a tie: League 10-3-1 with 278 points allowed, Playoff 1-1 with 37,
// so that the points allowed have three digits in the column before the ties.
std::vector<Game> SixteenGames() {
    const int league[][2] = {{27, 20}, {24, 21}, {20, 17}, {21, 24}, {28, 14}, {31, 28}, {17, 10},
                             {10, 13}, {28, 21}, {30, 27}, {21, 24}, {24, 17}, {21, 21}, {35, 21}};
    std::vector<Game> games;
    for (const auto& [team, opp] : league)
        games.push_back(Result(static_cast<int>(games.size()) + 1, team, opp));
    games.push_back(Result(15, 24, 17, '3'));
    games.push_back(Result(16, 14, 20, '3'));
    return games;
}

TEST_F(FrmRecordTest, OnlyOneSelectedTeamOffersTheRecord) {
    Select({3});
    EXPECT_TRUE(mdi_->mnuRecord->isEnabled());
    EXPECT_TRUE(mdi_->mnuGames->isEnabled());
    EXPECT_FALSE(mdi_->mnuStandings->isEnabled());
    Select({1, 3});
    EXPECT_FALSE(mdi_->mnuRecord->isEnabled());
    EXPECT_FALSE(mdi_->mnuGames->isEnabled());
    EXPECT_TRUE(mdi_->mnuStandings->isEnabled());
}

TEST_F(FrmRecordTest, ShowsTheRecordWithTheTieColumnLast) {
    frmRecord& f = Open(3);
    EXPECT_EQ(f.windowTitle(), "Record - Owls");
    EXPECT_EQ(Vars().ReportCategory, 'E');
    EXPECT_TRUE(Vars().FormLoaded[kFormRecord]);
    EXPECT_EQ(Find<frmSelectTeam>(), nullptr);
    EXPECT_EQ(Row(*f.tblRecord, 0),
              (std::vector<std::string>{"Game Type", "Won", "Lost", "Pct", "PF", "PA", "Tie"}));
    EXPECT_EQ(Row(*f.tblRecord, 1),
              (std::vector<std::string>{"League    ", "2", "0", ".833", "55", "40", "1"}));
    EXPECT_EQ(Row(*f.tblRecord, 4),
              (std::vector<std::string>{"Totals", "2", "1", ".625", "65", "57", "1"}));
    // The layout with ties: 650 and 5550 twips, / 15 at 96 dots per inch.
    EXPECT_EQ(f.tblRecord->x(), 43);
    EXPECT_EQ(f.cmdClose->x(), 370);
    EXPECT_TRUE(f.cmdPrint->isVisible());
    EXPECT_TRUE(f.cmdCompute->isVisible());
}

// The grid's ten rows are taller than the grid: its vertical scroll bar takes no room of the
// columns, and the header row stays in view while the rows scroll.
TEST_F(FrmRecordTest, EveryTextFitsItsColumnBesideTheScrollBar) {
    WriteGames(Vars().DataPath, 3, SixteenGames());
    frmRecord& f = Open(3);
    GridTable& grid = *f.tblRecord;
    EXPECT_EQ(Row(grid, 1),
              (std::vector<std::string>{"League    ", "10", "3", ".750", "337", "278", "1"}));
    EXPECT_EQ(Row(grid, 2),
              (std::vector<std::string>{"Playoff   ", "1", "1", ".500", "38", "37", ""}));
    EXPECT_EQ(Row(grid, 4),
              (std::vector<std::string>{"Totals", "11", "4", ".719", "375", "315", "1"}));
    EXPECT_EQ(CutCells(grid), std::vector<std::string>{});
    EXPECT_TRUE(f.Panel3D1->contentsRect().contains(grid.geometry()));

    WheelOver(grid.viewport(), -2);
    const QRect inside = grid.contentsRect();
    // The header row whole at the top, as high as the totals row in view under it.
    EXPECT_EQ(grid.ShownCellRect(0, 5).top(), inside.top());
    EXPECT_EQ(grid.ShownCellRect(0, 5).height(), grid.ShownCellRect(4, 5).height());
    EXPECT_EQ(grid.ShownText(0, 5), "PA");
    EXPECT_GT(grid.ShownCellRect(4, 5).top(), grid.ShownCellRect(0, 5).bottom());
    EXPECT_EQ(CutCells(grid, 1), std::vector<std::string>{});
}

// Points of nine digits show whole, beside the scroll bar; run again at 144 dots per inch and
// twice as large (see tests/CMakeLists.txt).
TEST_F(FrmRecordTest, EveryTextFitsItsColumnWithPointsOfNineDigits) {
    GiveMostPoints(3, 611);
    frmRecord& f = Open(3);
    GridTable& grid = *f.tblRecord;
    EXPECT_EQ(Row(grid, 3),
              (std::vector<std::string>{"Totals", "611", "0", "1.000", "100103185", "100102574"}));
    EXPECT_EQ(CutCells(grid), std::vector<std::string>{});
    EXPECT_TRUE(f.rect().contains(grid.geometry()));
}

TEST_F(FrmRecordTest, TabVisitsTheGridThenTheButtons) {
    frmRecord& f = Open(3);
    EXPECT_EQ(QApplication::focusWidget(), f.tblRecord);  // the first in the tab order
    std::vector<QWidget*> visited;
    for (int i = 0; i < 4; ++i) {
        visited.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (std::vector<QWidget*>{f.tblRecord, f.cmdPrint, f.cmdCompute, f.cmdClose}));
    EXPECT_EQ(QApplication::focusWidget(), f.tblRecord);
}

TEST_F(FrmRecordTest, ComputeChoosesTheGamesAndCancelKeepsThem) {
    frmRecord& f = Open(3);
    WillChooseGames(1, 2);
    Press(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(Row(*f.tblRecord, 0).size(), 6u);  // no tie among games 1 and 2
    EXPECT_EQ(Row(*f.tblRecord, 3),
              (std::vector<std::string>{"Totals", "2", "0", "1.000", "41", "26"}));
    EXPECT_EQ(f.tblRecord->x(), 67);  // 1000 and 2520 twips
    EXPECT_EQ(f.cmdCompute->x(), 168);
    WillCancelGames();
    QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Row(*f.tblRecord, 3)[0], "Totals");
    // A choice that matches no game leaves the header and hides Print; Compute stays.
    WillChooseGames(7, 9);
    QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Row(*f.tblRecord, 1), std::vector<std::string>(6, ""));
    EXPECT_FALSE(f.cmdPrint->isVisible());
    EXPECT_TRUE(f.cmdCompute->isVisible());
    EXPECT_FALSE(host_.Busy);
}

TEST_F(FrmRecordTest, ATeamWithoutGamesHidesPrintAndCompute) {
    frmRecord& f = Open(4);
    EXPECT_EQ(Row(*f.tblRecord, 1), std::vector<std::string>(6, ""));
    EXPECT_FALSE(f.cmdPrint->isVisible());
    EXPECT_FALSE(f.cmdCompute->isVisible());
    EXPECT_TRUE(f.cmdClose->isVisible());
}

TEST_F(FrmRecordTest, PrintsToATextFile) {
    frmRecord& f = Open(3);
    WillPrint(1, 50);
    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ReportText(), Golden("record-owls.txt"));
    EXPECT_FALSE(host_.Busy);
    // Cancel in the print options prints nothing.
    WriteFileBytes(ReportFile(), TextBytes("earlier\r\n"));
    PushModalScript([](QDialog& d) { static_cast<frmPrint&>(d).cmdCancel->click(); });
    QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
    Settle();
    EXPECT_EQ(ReportText(), "earlier\r\n");
}

TEST_F(FrmRecordTest, EscAndCloseReturnToTheTeamSelection) {
    for (bool esc : {true, false}) {
        frmRecord& f = Open(3);
        if (esc) {
            f.tblRecord->setFocus();
            QTest::keyClick(f.tblRecord, Qt::Key_Escape);
        } else {
            QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        }
        Settle();
        EXPECT_EQ(Find<frmRecord>(), nullptr) << esc;
        EXPECT_FALSE(Vars().FormLoaded[kFormRecord]) << esc;
        ASSERT_NE(Find<frmSelectTeam>(), nullptr) << esc;
        EXPECT_TRUE(mdi_->mnuRecord->isEnabled()) << esc;
    }
}

TEST_F(FrmRecordTest, AnotherReportReplacesIt) {
    Open(3);
    Command(mdi_->mnuGames);
    EXPECT_EQ(Find<frmRecord>(), nullptr);
    EXPECT_FALSE(Vars().FormLoaded[kFormRecord]);
    EXPECT_NE(Find<frmScores>(), nullptr);
}

}  // namespace
}  // namespace teamreports_test
