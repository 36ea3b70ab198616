#pragma once
// The standings of the selected teams over the games the report game selection counts: won,
// lost and tied, winning percentage, streak, points for and against and games behind, ordered
// by percentage; shown in a grid and printed as a centred table.

#include <cstdint>
#include <string>
#include <vector>

#include "statsengine/ReportQuery.h"

class ReportGrid;

struct TeamStanding {
    int Team = 0;
    int Won = 0;
    int Lost = 0;
    int Ties = 0;
    int WonLessLost = 0;
    std::int32_t PointsFor = 0;
    std::int32_t PointsAgainst = 0;
    int Streak = 0;  // +n after n wins in a row, -n after n losses, 0 after a tie
    float Pct = 0;   // 0 without games

    int Games() const { return Won + Lost + Ties; }
};

// Counts one game of a team, in game order.
void CountStandingsGame(TeamStanding& team, int teamTotal, int oppTotal);
// Sets the winning percentage of a team with games.
void SetStandingsPct(TeamStanding& team);

// Orders the teams by percentage, equal percentages by won less lost, by adjacent exchanges
// (teams equal in both keep their order).
void OrderStandings(std::vector<TeamStanding>& teams);

// The largest won less lost of the teams (a team without games counts 0).
int BestWonLessLost(const std::vector<TeamStanding>& teams);

// The streak as the grid shows it ("Won 3", "Lost 1", "-") and in the printed field of the
// table's 9 characters, right-aligned (empty when longer; the printed table widens the field).
std::string StreakText(int streak);
std::string PrintedStreak(int streak);
// The games behind the best won less lost: "___" for a leader, else half the difference with
// the mask "####.0".
std::string GamesBehindText(int best, int wonLessLost);

struct StandingsTable {
    std::vector<TeamStanding> Teams;  // in standings order
    bool AnyTies = false;
    int Best = 0;
};

// The printed header, dash and team lines. A field is as wide as the table has it, but for a text
// that does not fit it, which widens it to the text's length and one blank, and a text that fills
// it where the field before it on its line ends in a printed character, which widens it by one;
// the team lines are padded to 76 characters and as many more as the fields are widened.
struct StandingsLines {
    std::string Header;
    std::string DashLine;
    std::vector<std::string> Lines;  // the printed line of each team
};
// The lines of the table, with the teams' names as they are now.
StandingsLines PrintedStandingsLines(const StandingsTable& table);

// Reads the games file of every team the query selects in turn (file 4, closed afterwards; a
// team without a games file gets an empty one), counts the games its game selection counts,
// and orders them. CurrentTeam is the first selected team afterwards, TeamFileNo the
// last.
StandingsTable ComputeStandings(const ReportQuery& query);
// The same with the query of the shared variables.
StandingsTable ComputeStandings();

// Sets CurrentTeam back to the first selected team.
void CurrentTeamToFirstSelected();

// The grid: a header row and one row per team.
void ShowStandingsGrid(const StandingsTable& table, ReportGrid& grid);

// Prints the standings with the print options chosen (heading, team lines with page breaks,
// copy after copy). False when an output error stopped it.
bool PrintStandings(const StandingsTable& table);
