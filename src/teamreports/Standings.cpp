#include "teamreports/Standings.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "services/NumberText.h"
#include "services/PrintService.h"
#include "services/ReportGrid.h"
#include "services/ReportPrintout.h"
#include "statsengine/SharedReportQuery.h"
#include "store/DataFiles.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "teamreports/GameFilter.h"

namespace {

constexpr std::size_t kStandingsLineWidth = 76;

// The header line around the points-for title, without and with the Ties column.
const char* const kHeaderToStreak = "Team                       Won  Lost    Pct   Streak";
const char* const kHeaderWithTiesToStreak =
    "Team                       Won  Lost  Ties    Pct   Streak";
const char* const kHeaderAfterPointsFor = "    PA    GB";

// The points-for field: 5 characters, or the length of the widest points for of the table and
// one blank when that does not fit.
constexpr int kPointsForWidth = 5;

int PointsForWidth(const std::vector<TeamStanding>& teams) {
    int needed = 0;
    for (const TeamStanding& t : teams)
        needed = std::max(needed, FieldLength(Str(t.PointsFor)));
    return WidenedWidth(kPointsForWidth, needed);
}

std::string PrintedLine(const TeamStanding& t, bool anyTies, int best, int pointsForWidth) {
    const Shared& v = Vars();
    std::string line = FixedText<25>(v.TeamNames[t.Team]).Str() + Field(Str(t.Won), 5, "L") +
                       Field(Str(t.Lost), 6, "L");
    if (anyTies) line += Field(Str(t.Ties), 6, "L");
    line += Field(FormatMask(static_cast<double>(t.Pct), "###.000"), 7, "L") +
            PrintedStreak(t.Streak) + Field(Str(t.PointsFor), pointsForWidth, "L") +
            Field(Str(t.PointsAgainst), 6, "L");
    const std::string gb = GamesBehindText(best, t.WonLessLost);
    line += gb == "___" ? "   ___" : Field(gb, 6, "L");
    line.resize(kStandingsLineWidth + static_cast<std::size_t>(pointsForWidth - kPointsForWidth),
                ' ');
    return line;
}

class StandingsPrintout {
  public:
    explicit StandingsPrintout(const StandingsTable& table) : t_(table) {}

    bool Copy(ReportPrintout& out) {
        if (!Heading(out)) return false;
        for (const std::string& line : t_.Lines) {
            if (!PageCheck(out) || !out.Centred(line)) return false;
        }
        return out.Centred(kFormFeedLine);
    }

  private:
    bool Heading(ReportPrintout& out) const {
        if (!out.Centred(" ")) return false;
        out.Font(1);
        if (!out.Centred(out.Job().ReportTitle)) return false;
        out.Font(3);
        return out.Centred(" ") && out.Centred(t_.Header) && out.Centred(t_.DashLine);
    }

    bool PageCheck(ReportPrintout& out) const {
        if (out.LineCount() < out.Job().LinesPerPage) return true;
        out.SetLineCount(0);
        return out.Centred(kFormFeedLine) && Heading(out);
    }

    const StandingsTable& t_;
};

}  // namespace

void CountStandingsGame(TeamStanding& team, int teamTotal, int oppTotal) {
    switch (OutcomeOf(teamTotal, oppTotal)) {
        case GameOutcome::Won:
            ++team.Won;
            ++team.WonLessLost;
            team.Streak = team.Streak < 1 ? 1 : team.Streak + 1;
            break;
        case GameOutcome::Lost:
            ++team.Lost;
            --team.WonLessLost;
            team.Streak = team.Streak > -1 ? -1 : team.Streak - 1;
            break;
        case GameOutcome::Tied:
            ++team.Ties;
            team.Streak = 0;
            break;
    }
    team.PointsFor += teamTotal;
    team.PointsAgainst += oppTotal;
}

void SetStandingsPct(TeamStanding& team) {
    const int games = team.Games();
    if (games <= 0) return;
    const auto numerator = static_cast<float>(team.Won + team.Ties / 2.0);
    team.Pct = numerator / static_cast<float>(games);
}

void OrderStandings(std::vector<TeamStanding>& teams) {
    const std::size_t n = teams.size();
    for (std::size_t i = 1; i < n; ++i) {
        for (std::size_t j = n - 1; j >= i; --j) {
            TeamStanding& above = teams[j - 1];
            TeamStanding& below = teams[j];
            if (above.Pct < below.Pct ||
                (above.Pct == below.Pct && above.WonLessLost < below.WonLessLost)) {
                std::swap(above, below);
            }
        }
    }
}

int BestWonLessLost(const std::vector<TeamStanding>& teams) {
    int best = INT_MIN;
    for (const TeamStanding& t : teams)
        best = std::max(best, t.WonLessLost);
    return teams.empty() ? 0 : best;
}

std::string StreakText(int streak) {
    if (streak > 0) return "Won" + Str(streak);
    if (streak < 0) return "Lost" + Str(-streak);
    return "-";
}

std::string PrintedStreak(int streak) {
    if (streak == 0) return "        -";
    return Field(StreakText(streak), 9, "L");
}

std::string GamesBehindText(int best, int wonLessLost) {
    if (wonLessLost == best) return "___";
    const auto behind = static_cast<float>((best - wonLessLost) / 2.0);
    return FormatMask(static_cast<double>(behind), "####.0");
}

StandingsTable ComputeStandings(const ReportQuery& query) {
    Shared& v = Vars();
    StandingsTable table;
    CloseDataFile(kGamesFile);
    // The games files are only read: each is opened to read only, and the data folder is looked
    // at for an interrupted change once, before the first.
    CompleteInterruptedChange(kGamesFile);
    for (int team = 1; team <= kTeamCount; ++team) {
        if (query.TeamSelected[team] != 'Y') continue;
        TeamStanding standing;
        standing.Team = team;
        v.TeamFileNo = std::to_string(team);
        OpenDataFileToRead(kGamesFile);
        KeepGameTotals(ForEachCountedGameTotals(query, v.GameBuf, [&](int teamTotal, int oppTotal) {
            CountStandingsGame(standing, teamTotal, oppTotal);
        }));
        CloseDataFile(kGamesFile);
        SetStandingsPct(standing);
        if (standing.Ties > 0) table.AnyTies = true;
        table.Teams.push_back(standing);
    }
    table.Best = BestWonLessLost(table.Teams);
    OrderStandings(table.Teams);
    const int pointsForWidth = PointsForWidth(table.Teams);
    table.Header = std::string(table.AnyTies ? kHeaderWithTiesToStreak : kHeaderToStreak) +
                   Field("PF", pointsForWidth, "L") + kHeaderAfterPointsFor;
    table.DashLine = std::string(table.Header.size(), '-');
    for (const TeamStanding& t : table.Teams)
        table.Lines.push_back(PrintedLine(t, table.AnyTies, table.Best, pointsForWidth));
    if (const int first = query.FirstSelectedTeam(); first > 0) v.CurrentTeam = first;
    return table;
}

StandingsTable ComputeStandings() {
    return ComputeStandings(SharedReportQuery());
}

void CurrentTeamToFirstSelected() {
    Shared& v = Vars();
    for (int team = 1; team <= kTeamCount; ++team) {
        if (v.TeamSelected[team] == 'Y') {
            v.CurrentTeam = team;
            return;
        }
    }
}

void ShowStandingsGrid(const StandingsTable& table, ReportGrid& grid) {
    const int cols = table.AnyTies ? 9 : 8;
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetRows(2);
    grid.SetCols(cols);
    grid.SetRow(0);
    grid.SetCol(0);
    grid.SetColWidth(0, 2250);
    for (int col = 1; col < cols; ++col) {
        grid.SetColAlignment(col, kAlignRight);
        grid.SetColWidth(col, 700);
    }
    std::vector<std::string> headers = {"Team", "Won", "Lost"};
    if (table.AnyTies) headers.push_back("Ties");
    for (const char* h : {"Pct", "Streak", "PF", "PA", "GB"})
        headers.push_back(h);
    for (int col = 0; col < cols; ++col) {
        grid.SetFixedAlignment(col, kAlignCentre);
        grid.SetCell(0, col, headers[static_cast<std::size_t>(col)]);
    }
    const Shared& v = Vars();
    for (const TeamStanding& t : table.Teams) {
        grid.SetRows(grid.Rows() + 1);
        grid.SetRow(grid.Row() + 1);
        std::vector<std::string> cells = {FixedText<25>(v.TeamNames[t.Team]).Str(),
                                          std::to_string(t.Won), std::to_string(t.Lost)};
        if (table.AnyTies) cells.push_back(std::to_string(t.Ties));
        cells.push_back(FormatMask(static_cast<double>(t.Pct), "##.000"));
        cells.push_back(StreakText(t.Streak));
        cells.push_back(std::to_string(t.PointsFor));
        cells.push_back(std::to_string(t.PointsAgainst));
        cells.push_back(GamesBehindText(table.Best, t.WonLessLost));
        for (int col = 0; col < cols; ++col)
            grid.SetCell(grid.Row(), col, cells[static_cast<std::size_t>(col)]);
    }
    grid.SetRows(grid.Rows() - 1);
}

bool PrintStandings(const StandingsTable& table) {
    StandingsPrintout printout(table);
    return RunSharedPrintout([&](ReportPrintout& out) { return printout.Copy(out); });
}
