// Standings: streaks, the order by percentage, games behind the best won less lost, the printed
// lines and the computation over the selected teams' games files.

#include <gtest/gtest.h>

#include "services/ReportGrid.h"
#include "store/DataFiles.h"
#include "store/TextUtil.h"
#include "teamreports/Standings.h"
#include "teamreports/TeamReportFixture.h"

namespace teamreports_test {
namespace {

// A team from its results in game order: 'W' won, 'L' lost, 'T' tied.
TeamStanding Played(int team, const std::string& results) {
    TeamStanding t;
    t.Team = team;
    for (char r : results)
        CountStandingsGame(t, r == 'W' ? 2 : r == 'L' ? 0 : 1, 1);
    SetStandingsPct(t);
    return t;
}

TEST(StandingsCounting, StreaksAndTheirTexts) {
    struct Case {
        const char* Results;
        int Streak;
        const char* Grid;
        const char* Printed;
    };
    for (const Case& c : {
             Case{"", 0, "-", "        -"},
             Case{"WWL", -1, "Lost 1", "   Lost 1"},
             Case{"LL", -2, "Lost 2", "   Lost 2"},
             Case{"WT", 0, "-", "        -"},
             Case{"TWW", 2, "Won 2", "    Won 2"},
             Case{"LWWW", 3, "Won 3", "    Won 3"},
             Case{"WWWWWWWWWWWL", -1, "Lost 1", "   Lost 1"},
         }) {
        const TeamStanding t = Played(1, c.Results);
        EXPECT_EQ(t.Streak, c.Streak) << c.Results;
        EXPECT_EQ(StreakText(t.Streak), c.Grid) << c.Results;
        EXPECT_EQ(PrintedStreak(t.Streak), c.Printed) << c.Results;
    }
    // A streak of twelve wins still fits its printed field; a longer text gives an empty one.
    EXPECT_EQ(PrintedStreak(12), "   Won 12");
    EXPECT_EQ(PrintedStreak(-12345), "");
}

TEST(StandingsCounting, CountsPointsAndPercentage) {
    TeamStanding t;
    CountStandingsGame(t, 21, 14);
    CountStandingsGame(t, 14, 14);
    CountStandingsGame(t, 3, 10);
    SetStandingsPct(t);
    EXPECT_EQ(t.Won, 1);
    EXPECT_EQ(t.Lost, 1);
    EXPECT_EQ(t.Ties, 1);
    EXPECT_EQ(t.WonLessLost, 0);
    EXPECT_EQ(t.PointsFor, 38);
    EXPECT_EQ(t.PointsAgainst, 38);
    EXPECT_FLOAT_EQ(t.Pct, 0.5f);
    // Points totals are 32-bit: a season of big scores passes 32767.
    TeamStanding big;
    for (int i = 0; i < 3; ++i)
        CountStandingsGame(big, 20000, 1);
    EXPECT_EQ(big.PointsFor, 60000);
}

// The order and the games behind for teams given by their results.
struct OrderCase {
    const char* What;
    std::vector<std::string> Results;  // teams 1, 2, 3, ...
    std::vector<int> Order;            // team numbers in standings order
    std::vector<std::string> Behind;   // games behind, in standings order
};

TEST(StandingsOrder, ByPercentageThenWonLessLostThenTeamNumber) {
    const OrderCase cases[] = {
        {"1-0 before 10-2, whose won less lost leads",
         {"W", "WWWWWWWWWWLL"},
         {1, 2},
         {"3.5", "___"}},
        {"equal percentage: 6-2 before 3-1", {"WWWL", "WWWWWWLL"}, {2, 1}, {"___", "1.0"}},
        {"equal in both keep team order", {"WL", "WWWL", "LW"}, {2, 1, 3}, {"___", "1.0", "1.0"}},
        {"a team without games makes the reference 0",
         {"WWLL", "WLLL", ""},
         {1, 2, 3},
         {"___", "1.0", "___"}},
        {"only losing teams", {"LL", "WLL"}, {2, 1}, {"___", ".5"}},
        {"only losing teams and one without games",
         {"LL", "WLL", ""},
         {2, 3, 1},
         {".5", "___", "1.0"}},
        {"ties count half", {"T", "WL", "L"}, {1, 2, 3}, {"___", "___", ".5"}},
    };
    for (const OrderCase& c : cases) {
        std::vector<TeamStanding> teams;
        for (std::size_t i = 0; i < c.Results.size(); ++i)
            teams.push_back(Played(static_cast<int>(i) + 1, c.Results[i]));
        const int best = BestWonLessLost(teams);
        OrderStandings(teams);
        std::vector<int> order;
        std::vector<std::string> behind;
        for (const TeamStanding& t : teams) {
            order.push_back(t.Team);
            behind.push_back(GamesBehindText(best, t.WonLessLost));
        }
        EXPECT_EQ(order, c.Order) << c.What;
        EXPECT_EQ(behind, c.Behind) << c.What;
    }
}

class StandingsTest : public TeamReportTest {};

TEST_F(StandingsTest, ComputesOverTheSelectedTeamsFiles) {
    SelectTeams({1, 4, 5});
    const StandingsTable table = ComputeStandings();
    const StandingsLines lines = PrintedStandingsLines(table);
    ASSERT_EQ(table.Teams.size(), 3u);
    EXPECT_EQ(table.Teams[0].Team, 5);  // Lions 1-0
    EXPECT_EQ(table.Teams[1].Team, 1);  // Eagles 10-2
    EXPECT_EQ(table.Teams[2].Team, 4);  // Bears, no games file
    EXPECT_FALSE(table.AnyTies);
    EXPECT_EQ(table.Best, 8);
    EXPECT_EQ(lines.Header,
              "Team                       Won  Lost    Pct   Streak   PF    PA    GB");
    EXPECT_EQ(lines.DashLine, std::string(69, '-'));
    ASSERT_EQ(lines.Lines.size(), 3u);
    EXPECT_EQ(lines.Lines[1],
              "Eagles                      10     2   .833    Won 3  250   120   ___       ");
    EXPECT_EQ(lines.Lines[2],
              "Bears                        0     0   .000        -    0     0   4.0       ");
    // File 4 is closed, CurrentTeam is back on the first team, TeamFileNo on the last.
    EXPECT_FALSE(IsDataFileOpen(kGamesFile));
    EXPECT_EQ(Vars().CurrentTeam, 1);
    EXPECT_EQ(Vars().TeamFileNo, "5");
    // The team without a games file got an empty one, swept at exit as every empty file.
    EXPECT_TRUE(PathExists(DataFolder() + "QZGS4.DAT"));

    ReportGrid grid;
    ShowStandingsGrid(table, grid);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 8);
    std::vector<std::string> header, eagles;
    for (int c = 0; c < grid.Cols(); ++c) {
        header.emplace_back(grid.Cell(0, c));
        eagles.emplace_back(grid.Cell(2, c));
    }
    EXPECT_EQ(header,
              (std::vector<std::string>{"Team", "Won", "Lost", "Pct", "Streak", "PF", "PA", "GB"}));
    EXPECT_EQ(eagles, (std::vector<std::string>{"Eagles                   ", "10", "2", ".833",
                                                "Won 3", "250", "120", "___"}));
    EXPECT_EQ(grid.Cell(1, 7), "3.5");
    EXPECT_EQ(grid.Cell(3, 4), "-");
    EXPECT_EQ(grid.ColWidth(0), 2250);
    EXPECT_EQ(grid.ColWidth(7), 700);
    EXPECT_EQ(grid.ColAlignment(7), kAlignRight);
    EXPECT_EQ(grid.FixedAlignment(3), kAlignCentre);
}

TEST_F(StandingsTest, ATieAnywhereAddsTheTiesColumnForEveryTeam) {
    SelectTeams({1, 2, 3});
    const StandingsTable table = ComputeStandings();
    const StandingsLines lines = PrintedStandingsLines(table);
    EXPECT_TRUE(table.AnyTies);
    EXPECT_EQ(lines.Header,
              "Team                       Won  Lost  Ties    Pct   Streak   PF    PA    GB");
    EXPECT_EQ(lines.DashLine, std::string(75, '-'));
    EXPECT_EQ(lines.Lines[0],
              "Eagles                      10     2     0   .833    Won 3  250   120   ___ ");
    ReportGrid grid;
    ShowStandingsGrid(table, grid);
    EXPECT_EQ(grid.Cols(), 9);
    EXPECT_EQ(grid.Cell(0, 3), "Ties");
    EXPECT_EQ(grid.Cell(1, 3), "0");
}

TEST_F(StandingsTest, GamesOutsideTheSelectionChangeNothing) {
    SelectTeams({1, 5});
    Vars().GameSelection.FromGame = 10;  // Eagles' games 10-12: three wins
    Vars().GameSelection.ToGame = 11;
    const StandingsTable table = ComputeStandings();
    ASSERT_EQ(table.Teams.size(), 2u);
    EXPECT_EQ(table.Teams[0].Team, 1);
    EXPECT_EQ(table.Teams[0].Won, 2);
    EXPECT_EQ(table.Teams[0].Streak, 2);
    EXPECT_EQ(table.Teams[0].PointsFor, 61);
    EXPECT_EQ(table.Teams[1].Games(), 0);  // Lions' only game is game 1
}

TEST_F(StandingsTest, PointsTooWideForTheirFieldWidenItInEveryLine) {
    WriteGames(
        DataFolder(), 6,
        {Result(1, 30000, 0), Result(2, 30000, 0), Result(3, 30000, 0), Result(4, 30000, 0)});
    SelectTeams({5, 6});
    const StandingsTable table = ComputeStandings();
    const StandingsLines lines = PrintedStandingsLines(table);
    EXPECT_EQ(table.Teams[0].Team, 6);
    EXPECT_EQ(table.Teams[0].PointsFor, 120000);
    // The 5-character points field takes 7 in the header, the dash line and every team line:
    // the six digits and the blank that keeps them apart from the streak.
    EXPECT_EQ(lines.Header,
              "Team                       Won  Lost    Pct   Streak     PF    PA    GB");
    EXPECT_EQ(lines.DashLine, std::string(71, '-'));
    EXPECT_EQ(lines.Lines[0],
              "Team 6                       4     0  1.000    Won 4 120000     0   ___       ");
    EXPECT_EQ(lines.Lines[1],
              "Lions                        1     0  1.000    Won 1     14     7   1.5       ");
    ReportGrid grid;
    ShowStandingsGrid(table, grid);
    EXPECT_EQ(grid.Cell(1, 5), "120000");
}

TEST_F(StandingsTest, PointsThatFillTheirFieldAfterTheStreakWidenItByOne) {
    WriteGames(DataFolder(), 6,
               {Result(1, 30000, 0), Result(2, 30000, 0), Result(3, 30000, 0), Result(4, 9999, 0)});
    WriteGames(DataFolder(), 7, {Result(1, 9999, 0), Result(2, 5, 5)});
    SelectTeams({5, 6, 7});
    const StandingsTable table = ComputeStandings();
    const StandingsLines lines = PrintedStandingsLines(table);
    EXPECT_EQ(table.Teams[0].PointsFor, 99999);
    // Five digits fill the field: the streak before them, "Won 4" or the "-" after a tie, ends
    // where it begins, so the field takes 6 in the header, the dash line and every team line.
    EXPECT_EQ(lines.Header,
              "Team                       Won  Lost  Ties    Pct   Streak    PF    PA    GB");
    EXPECT_EQ(lines.DashLine, std::string(76, '-'));
    EXPECT_EQ(lines.Lines[0],
              "Team 6                       4     0     0  1.000    Won 4 99999     0   ___ ");
    EXPECT_EQ(lines.Lines[1],
              "Lions                        1     0     0  1.000    Won 1    14     7   1.5 ");
    EXPECT_EQ(lines.Lines[2],
              "Team 7                       1     0     1   .750        - 10004     5   1.5 ");
}

TEST_F(StandingsTest, PrintedWithPageBreaks) {
    SelectTeams({1, 4, 5});
    Vars().LinesPerPage = 7;  // the heading and two teams fill a page
    Vars().PrintOptions.ReportTitle = "Team Standings";
    EXPECT_TRUE(PrintStandings(ComputeStandings()));
    EXPECT_EQ(ReportText(), Golden("standings.txt"));
    const auto lines = ReportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Eagles                      10     2   .833    Won 3  250   120   ___"),
              lines.end());
}

TEST_F(StandingsTest, PrintedWithTiesTwoCopies) {
    SelectTeams({1, 2, 3});
    Vars().PrintOptions.ReportTitle = "Team Standings";
    Vars().PrintOptions.PrintCopies = 2;
    EXPECT_TRUE(PrintStandings(ComputeStandings()));
    EXPECT_EQ(ReportText(), Golden("standings-ties.txt"));
    EXPECT_EQ(Vars().PrintOptions.PrintCopies, 0);
}

TEST_F(StandingsTest, EveryLineIsCentredOnItsOwnLength) {
    RecordingPrinter printer;
    SetPrinterDevice(&printer);
    Vars().PrintOptions.PrintFileName = "";
    Vars().PrintOptions.ReportTitle = "Standings";
    SelectTeams({1, 5});
    EXPECT_TRUE(PrintStandings(ComputeStandings()));
    // 12000 twips a page, 120 a character: a line of n characters starts at 6000 - 60 n.
    std::vector<std::string> xs;
    for (const std::string& call : printer.Calls) {
        if (call.starts_with("x ")) xs.push_back(call);
    }
    EXPECT_EQ(xs, (std::vector<std::string>{"x 6000", "x 5460", "x 6000", "x 1860", "x 1860",
                                            "x 1860", "x 1860", "x 5940"}));
    SetPrinterDevice(nullptr);
}

}  // namespace
}  // namespace teamreports_test
