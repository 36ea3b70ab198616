// The player statistics window: opened from the Reports menu for one team and
// for two, its grid and team line, the buttons each display shows, every
// command by its key or a click (with the dialogs scripted as a user fills
// them), printing to a text file, the resize rule, and Close and Esc back to
// the team selection.

#include "statsreport/ui/frmStats.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "platform/Twips.h"
#include "statsengine/ui/frmIndividual.h"
#include "statsengine/ui/frmMinimum.h"
#include "statsengine/ui/frmSort.h"
#include "statsreport/FormatFixtures.h"
#include "statsreport/StatsFolder.h"
#include "statsreport/ui/frmRptSelect.h"
#include "store/CodePage.h"
#include "support_gui/GridFit.h"
#include "support_gui/LabelFit.h"
#include "support_gui/ReportWindowTest.h"

using namespace statsfolder;

namespace {

using Cells = std::vector<std::string>;

class FrmStatsTest : public ReportWindowTest {
  protected:
    void InstallData(const std::string& folder) override { InstallStatsFolder(folder); }

    // Selects teams in the team selection window and picks a Reports entry by its
    // shortcut.
    frmStats& Open(QAction* entry, std::initializer_list<int> teams) {
        Select(teams);
        Command(entry);
        frmStats* f = Find<frmStats>();
        EXPECT_NE(f, nullptr);
        return *f;
    }

    // A scripted dialog is shown without a window system: the main window is made active again
    // as the desktop does when a modal window closes.
    void BackFromDialog() {
        EXPECT_TRUE(Activate(mdi_.get()));
        Settle();
    }

    using ReportWindowTest::Row;
    static Cells Row(const frmStats& f, int row) { return Row(*f.TblStats, row); }
    static Cells FirstCells(const frmStats& f) {
        Cells cells;
        for (int r = 0; r < f.TblStats->Grid().Rows(); ++r)
            cells.push_back(f.TblStats->ShownText(r, 0).trimmed().toStdString());
        return cells;
    }
    // The buttons shown, in the window's order.
    static std::string Shown(const frmStats& f) {
        std::string s;
        for (QPushButton* b : {f.cmdPrint, f.cmdCompute, f.cmdSort, f.cmdFormat, f.cmdPlayer,
                               f.cmdMin, f.cmdTeam, f.cmdExit})
            if (b->isVisible()) s += (s.empty() ? "" : " ") + b->text().remove('&').toStdString();
        return s;
    }

    // Team 6, none on a roster, whose figures are too wide for the widths the window gives
    // their columns: four receivers with 3,276,700 yards each (13,106,800 together), a passer
    // with 3,276,700 sacks, a defender with 12,345,680 sacks, and a kicker with 10,008 of
    // 10,008 extra points and field goals.
    void GiveWideFigures() {
        Records results;
        for (int game = 1; game <= 100; ++game) {
            for (int player = 1; player <= 4; ++player)
                AddTo(results, Receive(game, '1', player, 1, 32767, 0, 0, 0, 0, 0));
            AddTo(results, Pass({game, '1', 5, 1, 1, 1, 0, 0, 32767, 1, 0}));
        }
        AddTo(results, Defend(1, '1', 6, 1, 0, 0, 12345680.0f, 0));
        // Two records a game, each of 18 good kicks.
        for (int game = 1; game <= 10008 / kMaxPlays; ++game) {
            for (const Play& kick : {Play{'X', 0, 2}, Play{'F', 25, 2}}) {
                KickReturnRecord r = Plays(game, 7, 'K', std::vector<Play>(kMaxPlays, kick));
                r.GameType = "1";
                AddTo(results, r);
            }
        }
        WriteFileBytes(Vars().DataPath + "QZPN6.DAT", {});
        WriteFileBytes(Vars().DataPath + "QZPS6.DAT", Joined(results));
    }

    // Teams 6 and 7 with 38 passers each, none on a roster: 76 rows of one game each with 10
    // attempts, 5 completions, 20 yards and a longest pass of 12 (totals of three digits).
    void GiveManyPassers() {
        for (int t : {6, 7}) {
            Records results;
            for (int p = 1; p <= 38; ++p)
                AddTo(results, Pass({1, '1', p, 10, 5, 20, 0, 0, 0, 12, 0}));
            const std::string n = std::to_string(t);
            WriteFileBytes(Vars().DataPath + "QZPN" + n + ".DAT", {});
            WriteFileBytes(Vars().DataPath + "QZPS" + n + ".DAT", Joined(results));
        }
    }
};

TEST_F(FrmStatsTest, PassingOfOneTeam) {
    frmStats& f = Open(mdi_->mnuPassing, {1});
    EXPECT_EQ(f.windowTitle(), "Passing Statistics");
    EXPECT_TRUE(Vars().FormLoaded[kFormStats]);
    EXPECT_EQ(Find<frmSelectTeam>(), nullptr);
    EXPECT_FALSE(f.cboTeams->isVisible());
    EXPECT_TRUE(f.lblTeam->isVisible());
    EXPECT_EQ(f.lblTeam->text().trimmed(), "Eagles");
    EXPECT_EQ(f.lblTeam->x(), 13);  // 200 twips, / 15 at 96 dots per inch
    EXPECT_EQ(Row(f, 0), (Cells{"2 Player(s)", "G", "Att", "Cm", "Pct", "Yds", "Avg", "TD", "Int",
                                "Rtg", "Sk", "Bon"}));
    EXPECT_EQ(Row(f, 1), (Cells{"Totals:", "3", "48", "27", "56.3", "318", "11.8", "3", "4", "62.7",
                                "3", "1"}));
    EXPECT_EQ(Row(f, 2)[0].substr(0, 8), "Al Adams");
    EXPECT_EQ(Row(f, 3)[5], "8");
    EXPECT_EQ(Shown(f), "Print Compute Sort Format Player Minimum Close");
    EXPECT_FALSE(host_.Busy);
}

// A team name as long as it may be, of the widest letters, shows whole in the team line and
// keeps off the grid; run again at 144 dots per inch and twice as large (see
// tests/CMakeLists.txt).
TEST_F(FrmStatsTest, AWideTeamNameShowsWholeAtTheScreensResolution) {
    for (const char* name :
         {"WWWWWWWWWWWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMMMMMMMMMMM", "ÀÉÎÕÜÇÑÅÆØŒŠŽŸÁÈÍÓÚÂÊÔÛÄË"}) {
        SCOPED_TRACE(name);
        const std::string ansi = Utf8ToAnsi(name);
        ASSERT_EQ(ansi.size(), 25u);
        Vars().TeamNames[1] = ansi;
        frmStats& f = Open(mdi_->mnuPassing, {1});
        ASSERT_TRUE(f.lblTeam->isVisible());
        EXPECT_EQ(f.lblTeam->text(), QString::fromUtf8(name));
        EXPECT_EQ(CutLabel(*f.lblTeam), "");
        EXPECT_EQ(Overlaps(*f.lblTeam), std::vector<std::string>{});
        QTest::mouseClick(f.cmdExit, Qt::LeftButton);
        Settle();
        ASSERT_EQ(Find<frmStats>(), nullptr);
    }
}

// A player's name as long as it may be, of the widest letters, shows whole in the name column,
// in the player listing and as the heading of the one-player listing; run again at 144 dots per
// inch and twice as large (see tests/CMakeLists.txt).
TEST_F(FrmStatsTest, AWidePlayerNameShowsWholeAtTheScreensResolution) {
    for (const char* name : {"WWWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMMM", "ÀÉÎÕÜÇÑÅÆØŒŠŽŸÁÈÍ"}) {
        SCOPED_TRACE(name);
        const std::string ansi = Utf8ToAnsi(name);
        ASSERT_EQ(ansi.size(), 17u);
        WriteFileBytes(Vars().DataPath + "QZPN1.DAT",
                       Roster({{4, ansi.c_str()}, {7, "Bo Brown"}, {12, "Cy Carter"}}));
        frmStats& f = Open(mdi_->mnuPassing, {1});
        EXPECT_EQ(f.TblStats->ShownText(2, 0).trimmed(), QString::fromUtf8(name));
        EXPECT_EQ(CutCells(*f.TblStats), std::vector<std::string>{});
        PushModalScript([](QDialog& d) {
            auto& p = static_cast<frmIndividual&>(d);
            p.lstPlayers->setCurrentRow(3);  // number 4
            QTest::mouseClick(p.cmdOK, Qt::LeftButton);
        });
        Click(f.cmdPlayer);
        EXPECT_EQ(f.TblStats->ShownText(0, 0).trimmed(), QString::fromUtf8(name));
        EXPECT_EQ(CutCells(*f.TblStats), std::vector<std::string>{});
        BackFromDialog();
        Click(f.cmdExit);
        ASSERT_EQ(Find<frmStats>(), nullptr);
    }
}

TEST_F(FrmStatsTest, SeveralTeamsShowTheirNamesInTheComboAndATeamColumn) {
    frmStats& f = Open(mdi_->mnuRushing, {1, 2});
    EXPECT_EQ(f.windowTitle(), "Rushing Statistics");
    EXPECT_FALSE(f.lblTeam->isVisible());
    ASSERT_TRUE(f.cboTeams->isVisible());
    ASSERT_EQ(f.cboTeams->count(), 3);
    EXPECT_EQ(f.cboTeams->currentText(), "Multiple Teams:");
    EXPECT_EQ(f.cboTeams->itemText(1).trimmed(), "Eagles");
    EXPECT_EQ(f.cboTeams->itemText(2).trimmed(), "Hawks");
    EXPECT_EQ(Row(f, 0)[1], "Team");
    EXPECT_EQ(Row(f, 2)[1].substr(0, 6), "Eagles");
    EXPECT_EQ(Shown(f), "Print Compute Sort Format Minimum Close");
    // A team picked from the list: the box goes back to "Multiple Teams:".
    FocusOn(f.cboTeams);
    Press(Qt::Key_Down);
    Press(Qt::Key_End);
    EXPECT_EQ(f.cboTeams->currentText(), "Multiple Teams:");
    Press(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(f.cboTeams->view()->isVisible());
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_FALSE(f.cboTeams->view()->isVisible());
    EXPECT_EQ(f.cboTeams->currentText(), "Multiple Teams:");
    EXPECT_EQ(f.cboTeams->count(), 3);
}

TEST_F(FrmStatsTest, EveryCategoryOpensFromItsMenuEntry) {
    const std::pair<QAction*, const char*> entries[] = {
        {mdi_->mnuPassing, "Passing Statistics"}, {mdi_->mnuReceiving, "Receiving Statistics"},
        {mdi_->mnuRushing, "Rushing Statistics"}, {mdi_->mnuDefense, "Defensive Statistics"},
        {mdi_->mnuKicking, "Kicking Statistics"}, {mdi_->mnuReturns, "Return Statistics"}};
    for (const auto& [entry, caption] : entries) {
        frmStats& f = Open(entry, {1, 2});
        EXPECT_EQ(f.windowTitle(), caption);
        EXPECT_EQ(Row(f, 1)[0], "Totals:");
        EXPECT_EQ(Find<frmSelectTeam>(), nullptr);
        // The next command replaces the window; the team selection comes back for
        // it.
        Click(f.cmdExit);
        ASSERT_NE(Find<frmSelectTeam>(), nullptr);
    }
}

TEST_F(FrmStatsTest, SortChoosesTheColumnAndCancelKeepsTheOrder) {
    frmStats& f = Open(mdi_->mnuPassing, {1, 2});
    EXPECT_EQ(FirstCells(f)[2], "Flo Fisher-Grant");
    // Att ascending: Ed Evans (2) first.
    PushModalScript([](QDialog& d) {
        auto& s = static_cast<frmSort&>(d);
        s.lstCat->setCurrentRow(1);
        QTest::mouseClick(s.optAsc, Qt::LeftButton);
        QTest::mouseClick(s.cmdOK, Qt::LeftButton);
    });
    Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(FirstCells(f), (Cells{"4 Player(s)", "Totals:", "Ed Evans", "Bo Brown", "Al Adams",
                                    "Flo Fisher-Grant"}));
    EXPECT_EQ(Vars().CategorySort[0].Col, 2);
    EXPECT_EQ(Vars().CategorySort[0].Dir, 'A');
    PushModalScript([](QDialog& d) {
        // Esc in the dialog, as the active window it is while it is open.
        EXPECT_TRUE(Activate(&d));
        Press(Qt::Key_Escape);
    });
    Click(f.cmdSort);
    EXPECT_EQ(FirstCells(f)[2], "Ed Evans");
    EXPECT_FALSE(host_.Busy);
}

TEST_F(FrmStatsTest, MinimumSplitsTheRowsUntilTheNextSort) {
    frmStats& f = Open(mdi_->mnuRushing, {1, 2});
    PushModalScript([](QDialog& d) {
        auto& m = static_cast<frmMinimum&>(d);
        m.txtMin->setFocus();
        QTest::keyClicks(m.txtMin, "2");
        QTest::keyClick(m.txtMin, Qt::Key_Return);
    });
    Press(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(FirstCells(f), (Cells{"4 Player(s)", "Totals:", "Bo Brown", "Flo Fisher-Grant",
                                    "*  2 Games *", "Ed Evans", "Player 30"}));
    EXPECT_EQ(Row(f, 4)[1], " ");
    EXPECT_EQ(Row(f, 4)[2], "----------");
    // Sort confirmed as it stands: the split is gone.
    PushModalScript([](QDialog& d) { static_cast<frmSort&>(d).cmdOK->click(); });
    Click(f.cmdSort);
    EXPECT_EQ(FirstCells(f), (Cells{"4 Player(s)", "Totals:", "Bo Brown", "Ed Evans",
                                    "Flo Fisher-Grant", "Player 30"}));
}

TEST_F(FrmStatsTest, PlayerListsOneGameARowAndTeamGoesBack) {
    frmStats& f = Open(mdi_->mnuPassing, {1});
    PushModalScript([](QDialog& d) {
        auto& p = static_cast<frmIndividual&>(d);
        p.lstPlayers->setCurrentRow(3);
        QTest::mouseClick(p.cmdOK, Qt::LeftButton);
    });
    Press(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(Vars().OnePlayerChosen, 'Y');
    EXPECT_EQ(Vars().CurrentPlayer, 4);
    EXPECT_EQ(Row(f, 0)[0].substr(0, 8), "Al Adams");
    EXPECT_EQ(Row(f, 0)[1], "Game Type");
    EXPECT_EQ(FirstCells(f), (Cells{"Al Adams", "Totals:", "Game  1", "Game  2", "Game  3"}));
    EXPECT_EQ(Row(f, 3)[1], "Non-League");
    EXPECT_EQ(Shown(f), "Print Compute Format Player Team Close");
    EXPECT_EQ(f.cmdTeam->geometry(), f.cmdMin->geometry());

    // A player without games: "No Games", and the way back.
    PushModalScript([](QDialog& d) {
        auto& p = static_cast<frmIndividual&>(d);
        p.lstPlayers->setCurrentRow(0);
        QTest::mouseClick(p.cmdOK, Qt::LeftButton);
    });
    Click(f.cmdPlayer);
    EXPECT_EQ(FirstCells(f).back(), "No Games");
    EXPECT_EQ(Shown(f), "Compute Player Team Close");

    BackFromDialog();
    Press(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(Vars().OnePlayerChosen, 'N');
    EXPECT_EQ(FirstCells(f), (Cells{"2 Player(s)", "Totals:", "Al Adams", "Bo Brown"}));
    EXPECT_EQ(Shown(f), "Print Compute Sort Format Player Minimum Close");
}

// Team hides itself: the focus goes to the grid, not on to Close, so the next Space closes
// nothing, however Team was pressed.
TEST_F(FrmStatsTest, TeamLeavesTheFocusInTheGrid) {
    frmStats& f = Open(mdi_->mnuPassing, {1});
    const struct {
        const char* Way;
        std::function<void()> Press;
    } ways[] = {
        {"a click", [&] { Click(f.cmdTeam); }},
        {"its access key", [] { Press(Qt::Key_T, Qt::AltModifier); }},
        {"Space on it",
         [&] {
             FocusOn(f.cmdTeam);
             Press(Qt::Key_Space);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        PushModalScript([](QDialog& d) {
            auto& p = static_cast<frmIndividual&>(d);
            p.lstPlayers->setCurrentRow(3);
            QTest::mouseClick(p.cmdOK, Qt::LeftButton);
        });
        Press(Qt::Key_L, Qt::AltModifier);
        BackFromDialog();
        ASSERT_TRUE(f.cmdTeam->isVisible());
        way.Press();
        ASSERT_EQ(Vars().OnePlayerChosen, 'N');
        ASSERT_FALSE(f.cmdTeam->isVisible());
        EXPECT_EQ(Focused(), f.TblStats);
        Press(Qt::Key_Space);
        ASSERT_EQ(Find<frmStats>(), &f) << "Space closed the report";
    }
}

TEST_F(FrmStatsTest, ComputeChoosesTheGames) {
    frmStats& f = Open(mdi_->mnuPassing, {1});
    WillChooseGames(2, 2);
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(Row(f, 1), (Cells{"Totals:", "1", "18", "11", "61.1", "128", "11.6", "2", "1", "96.5",
                                "1", "0"}));
    // Games that hold no player: "No Players" and only Compute and Close.
    WillChooseGames(7, 9);
    Click(f.cmdCompute);
    EXPECT_EQ(FirstCells(f), (Cells{"0 Player(s)", "Totals:", "No Players"}));
    EXPECT_EQ(Shown(f), "Compute Close");
    EXPECT_FALSE(host_.Busy);
}

TEST_F(FrmStatsTest, FormatShowsTheChosenFormatsColumnsAndOrder) {
    WriteFileBytes(formatfix::FormatFilePath(),
                   Concat({formatfix::Format('R', ' ', "Carries", 1, 'A', {2, 1}),
                           formatfix::Format('R', ' ', "Games", 1, 'D', {1})}));
    frmStats& f = Open(mdi_->mnuRushing, {1});
    // Alt+F is the window's Format before it is the main menu's File. The second format.
    PushModalScript([](QDialog& d) {
        auto& list = static_cast<frmRptSelect&>(d);
        EXPECT_EQ(list.lstReports->count(), 2);
        list.lstReports->setCurrentRow(1);
        QTest::mouseClick(list.cmdOK, Qt::LeftButton);
    });
    Press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Row(f, 0), (Cells{"2 Player(s)", "G"}));
    // The first: Rsh then G, ascending by games.
    BackFromDialog();
    PushModalScript([](QDialog& d) {
        auto& list = static_cast<frmRptSelect&>(d);
        list.lstReports->setCurrentRow(0);
        QTest::mouseClick(list.cmdOK, Qt::LeftButton);
    });
    Click(f.cmdFormat);
    EXPECT_EQ(Row(f, 0), (Cells{"2 Player(s)", "Rsh", "G"}));
    EXPECT_EQ(Row(f, 2), (Cells{"Player 30" + std::string(8, ' '), "3", "1"}));
    EXPECT_EQ(Row(f, 3), (Cells{"Bo Brown" + std::string(9, ' '), "30", "3"}));
    // A cancelled list changes nothing.
    PushModalScript([](QDialog& d) { static_cast<frmRptSelect&>(d).cmdCancel->click(); });
    Click(f.cmdFormat);
    EXPECT_EQ(Row(f, 0), (Cells{"2 Player(s)", "Rsh", "G"}));
    EXPECT_FALSE(host_.Busy);
}

TEST_F(FrmStatsTest, EveryTextFitsItsColumn) {
    // The column widths are given in twips for the window's font: the header, the totals and
    // the rows of every category show whole in them, and the columns keep those widths.
    for (QAction* entry : {mdi_->mnuPassing, mdi_->mnuReceiving, mdi_->mnuRushing, mdi_->mnuDefense,
                           mdi_->mnuKicking, mdi_->mnuReturns}) {
        frmStats& f = Open(entry, {1, 2});
        SCOPED_TRACE(f.windowTitle().toStdString());
        EXPECT_EQ(CutCells(*f.TblStats), std::vector<std::string>{});
        // (A cell is as wide as its column less the grid line.)
        const GridTable& grid = *f.TblStats;
        for (int col = 0; col < grid.Grid().Cols(); ++col) {
            EXPECT_EQ(grid.visualRect(grid.model()->index(1, col)).width() + 1,
                      TwipsToPixels(grid.Grid().ColWidth(col), grid))
                << "column " << col;
        }
        Click(f.cmdExit);
    }
}

// Totals of eight digits and more, and made/attempted cells longer than their columns, show
// whole in the totals row and in the players' rows: plain numbers, one-decimal numbers, a float
// without a mask and made/attempted cells. Run again at 144 dots per inch and twice as large
// (see tests/CMakeLists.txt).
TEST_F(FrmStatsTest, EveryTextFitsItsColumnWithFiguresOfEightDigits) {
    GiveWideFigures();
    using namespace ReceivingCol;
    SetList(Vars().CategoryColumns[1], {G, Rec, Yds, Avg, Lg});
    SetList(Vars().CategoryColumns[0], {PassingCol::G, PassingCol::Sk, PassingCol::Yds});
    SetList(Vars().CategoryColumns[3], {DefenseCol::G, DefenseCol::Sk});
    SetList(Vars().CategoryColumns[4],
            {KickingCol::G, KickingCol::ExtraPoints, KickingCol::FGAll, KickingCol::FG21To30});
    const struct {
        QAction* Entry;
        int Col;
        const char* Total;
        const char* First;  // the first player's cell
    } cases[] = {
        {mdi_->mnuReceiving, 3, "13106800", "3276700"},
        {mdi_->mnuPassing, 2, "3276700", "3276700"},
        {mdi_->mnuDefense, 2, "12345680.0", "12345680.0"},
        {mdi_->mnuKicking, 2, "10008/10008 100.0%", "10008/10008 100.0%"},
        {mdi_->mnuKicking, 3, "10008/10008 100.0%", "10008/10008 100.0%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Total);
        frmStats& f = Open(c.Entry, {6});
        GridTable& grid = *f.TblStats;
        EXPECT_EQ(grid.ShownText(1, c.Col).toStdString(), c.Total);
        EXPECT_EQ(grid.ShownText(2, c.Col).toStdString(), c.First);
        EXPECT_EQ(CutCells(grid), std::vector<std::string>{});
        Click(f.cmdExit);
    }
}

TEST_F(FrmStatsTest, AFourDigitPlayerCountShowsWholeInTheNarrowestNameColumn) {
    // Eleven teams of 99 passers each, none on a roster: the names ("Player 99") are shorter
    // than 11 characters, so the name column has its least width.
    for (int t = 1; t <= 11; ++t) {
        Records results;
        for (int p = 1; p <= kMaxPlayerNo; ++p)
            AddTo(results, Pass({1, '1', p, 10, 5, 50, 0, 0, 0, 12, 0}));
        const std::string n = std::to_string(t);
        WriteFileBytes(Vars().DataPath + "QZPN" + n + ".DAT", {});
        WriteFileBytes(Vars().DataPath + "QZPS" + n + ".DAT", Joined(results));
    }
    frmStats& f = Open(mdi_->mnuPassing, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(f.TblStats->ShownText(0, 0), "1089 Player(s)");
    EXPECT_EQ(f.TblStats->Grid().ColWidth(0), 1100);
    EXPECT_EQ(CutCells(*f.TblStats), std::vector<std::string>{});
}

// 76 rows need the vertical scroll bar, and these columns fill the grid but for the bar's width:
// the window opens wider by what the bar takes, so that no column is cut, and the grid keeps
// its place in it.
TEST_F(FrmStatsTest, EveryTextFitsItsColumnBesideTheScrollBar) {
    GiveManyPassers();
    using namespace PassingCol;
    SetList(Vars().CategoryColumns[0],
            {G, Att, Cm, Yds, Int, TD, Sk, Lg, Big, FL, XPt, Pen, FD, Pct, Avg, Rtg, Pts});
    frmStats& f = Open(mdi_->mnuPassing, {6, 7});
    GridTable& grid = *f.TblStats;
    EXPECT_EQ(grid.ShownText(0, 0), "76 Player(s)");
    ASSERT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_EQ(CutCells(grid), std::vector<std::string>{});
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    EXPECT_LE(f.width() - f.minimumWidth(), grid.verticalScrollBar()->width());
    EXPECT_EQ(f.Panel3D1->width() - grid.geometry().right() - 1 - f.Panel3D1->frameWidth(),
              grid.x());
}

// The header and the totals stay at the top while the wheel scrolls the 76 players' rows; the
// name and team columns stay at the left while the keys scroll the other columns.
TEST_F(FrmStatsTest, HeadingsTotalsAndNamesStayInViewWhileTheGridScrolls) {
    GiveManyPassers();
    using namespace PassingCol;
    SetList(Vars().CategoryColumns[0], {G,   Att, Cm, Yds, Int, TD,  Sk,  Lg,    Big, F,  FL,
                                        XPt, Pen, FD, Pct, Avg, Rtg, Pts, User1, Att, Cm, Yds});
    frmStats& f = Open(mdi_->mnuPassing, {6, 7});
    ASSERT_TRUE(Activate(mdi_.get()));
    GridTable& grid = *f.TblStats;
    const QRect inside = grid.contentsRect();
    const int viewRight = grid.viewport()->geometry().right();
    const int viewBottom = grid.viewport()->geometry().bottom();
    // The header and the totals: two rows of 250 twips (17 pixels at 96 dots per inch).
    const QRect headings(inside.topLeft(), QPoint(viewRight, inside.top() + 2 * 17 - 1));
    const QImage before = grid.grab(headings).toImage();

    WheelOver(grid.viewport(), -4);
    const int first = grid.indexAt(QPoint(1, 1)).row();
    EXPECT_GT(first, 10);
    EXPECT_EQ(grid.ShownCellRect(0, 3).top(), inside.top());
    EXPECT_EQ(grid.ShownCellRect(1, 3).top(), inside.top() + 17);
    EXPECT_EQ(grid.ShownText(0, 3), "Att");
    EXPECT_EQ(grid.ShownText(1, 0), "Totals:");
    EXPECT_EQ(grid.ShownText(1, 3), "760");
    EXPECT_EQ(grid.ShownCellRect(first, 3).top(), inside.top() + 34);
    EXPECT_TRUE(grid.ShownCellRect(2, 3).isEmpty());
    EXPECT_EQ(grid.grab(headings).toImage(), before);

    // A click on a player's attempts, then End: the last columns come into view, the name and
    // the team stay at the left.
    const int row = first + 2;
    ClickAt(grid.viewport(), grid.visualRect(grid.model()->index(row, 3)).center());
    ASSERT_EQ(grid.currentIndex().row(), row);
    const int namesRight = grid.ShownCellRect(row, 1).right();
    const QRect names(inside.topLeft(), QPoint(namesRight, viewBottom));
    const QImage namesBefore = grid.grab(names).toImage();
    Press(Qt::Key_End);
    EXPECT_EQ(grid.currentIndex().column(), grid.Grid().Cols() - 1);
    EXPECT_GT(grid.horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(grid.ShownCellRect(row, 2).isEmpty());  // G scrolled away
    EXPECT_EQ(grid.ShownCellRect(row, 0).left(), inside.left());
    EXPECT_EQ(grid.ShownCellRect(row, 1).left(), grid.ShownCellRect(row, 0).right() + 1);
    EXPECT_EQ(grid.ShownText(row, 1).trimmed(), "Team 6");
    EXPECT_EQ(grid.grab(names).toImage(), namesBefore);
    EXPECT_EQ(CutCells(grid, grid.Grid().Cols() - 3), std::vector<std::string>{});
}

TEST_F(FrmStatsTest, PrintWritesTheReportFile) {
    frmStats& f = Open(mdi_->mnuPassing, {1});
    PushModalScript([this](QDialog& d) {
        auto& options = static_cast<frmPrint&>(d);
        EXPECT_EQ(options.txtTitle->text(), "Passing Statistics");
        options.txtFileName->setText(QString::fromStdString(ReportFile()));
        options.optReplace->setChecked(true);
        options.txtCopies->setText("1");
        options.txtLines->setText("50");
        QTest::mouseClick(options.cmdOK, Qt::LeftButton);
    });
    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ReportText(), Golden("passing-eagles.txt"));
    EXPECT_FALSE(host_.Busy);
    // Cancel in the print options prints nothing.
    WriteFileBytes(ReportFile(), TextBytes("earlier\r\n"));
    PushModalScript([](QDialog& d) { static_cast<frmPrint&>(d).cmdCancel->click(); });
    Click(f.cmdPrint);
    EXPECT_EQ(ReportText(), "earlier\r\n");
}

TEST_F(FrmStatsTest, TeamWithoutResultsShowsNoPlayers) {
    frmStats& f = Open(mdi_->mnuKicking, {5});
    EXPECT_EQ(FirstCells(f), (Cells{"0 Player(s)", "Totals:", "No Players"}));
    EXPECT_EQ(Shown(f), "Compute Close");
}

TEST_F(FrmStatsTest, ResizeKeepsTheButtonsAndTheGridAtTheBottom) {
    frmStats& f = Open(mdi_->mnuPassing, {1});
    // In twips / 15 at 96 dots per inch: 9255 by 5280 at least, the buttons 740 above the
    // bottom, the grid 480 from the top and 850 above the bottom, 240 from either side.
    const QSize least(617, 352);
    EXPECT_EQ(f.size(), least);
    mdi_->resize(1200, 900);
    f.Frame()->resize(f.Frame()->size() + QSize(150, 100));
    Settle();
    EXPECT_EQ(f.size(), least + QSize(150, 100));
    const int inset = f.Panel3D1->frameWidth();
    for (QPushButton* b : {f.cmdPrint, f.cmdExit, f.cmdTeam})
        EXPECT_EQ(b->y(), f.height() - 49);
    EXPECT_EQ(f.TblStats->height(), f.height() - inset - 32 - 57);
    EXPECT_EQ(f.TblStats->width(), f.width() - inset - 2 * 16);
    // Smaller than the least size it does not go.
    f.Frame()->resize(100, 100);
    Settle();
    EXPECT_EQ(f.size(), least);
}

TEST_F(FrmStatsTest, TabVisitsTheTeamListTheGridAndEveryShownButtonOnce) {
    frmStats& several = Open(mdi_->mnuDefense, {1, 2});
    ASSERT_TRUE(Activate(mdi_.get()));
    EXPECT_EQ(Focused(), several.TblStats);
    EXPECT_EQ(TabCycle(),
              (std::vector<QWidget*>{several.cmdPrint, several.cmdCompute, several.cmdSort,
                                     several.cmdFormat, several.cmdMin, several.cmdExit,
                                     several.cboTeams, several.TblStats}));
    Click(several.cmdExit);

    frmStats& one = Open(mdi_->mnuDefense, {1});
    ASSERT_TRUE(Activate(mdi_.get()));
    EXPECT_EQ(Focused(), one.TblStats);
    EXPECT_EQ(TabCycle(),
              (std::vector<QWidget*>{one.cmdPrint, one.cmdCompute, one.cmdSort, one.cmdFormat,
                                     one.cmdPlayer, one.cmdMin, one.cmdExit, one.TblStats}));
}

TEST_F(FrmStatsTest, CloseAndEscReturnToTheTeamSelection) {
    for (int way = 0; way < 3; ++way) {
        frmStats& f = Open(mdi_->mnuDefense, {1});
        if (way == 0) {
            f.TblStats->setFocus();
            QTest::keyClick(f.TblStats, Qt::Key_Escape);
        } else if (way == 1) {
            QTest::mouseClick(f.cmdExit, Qt::LeftButton);
        } else {
            f.Frame()->close();
        }
        Settle();
        EXPECT_EQ(Find<frmStats>(), nullptr) << way;
        EXPECT_FALSE(Vars().FormLoaded[kFormStats]) << way;
        ASSERT_NE(Find<frmSelectTeam>(), nullptr) << way;
        EXPECT_TRUE(mdi_->mnuPassing->isEnabled()) << way;
    }
}

}  // namespace
