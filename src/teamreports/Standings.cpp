/*
 * Builds the standings of the selected teams by reading each team's games file in turn, counting
 * its results, setting its percentage and ordering the teams; the result is shown in a grid or
 * printed. ComputeStandings calls CountStandingsGame, SetStandingsPct, BestWonLessLost and
 * OrderStandings in that order and leaves CurrentTeam on the first selected team.
 * StandingsPrintout builds the lines once and writes them with a new heading on each page.
 */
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

// A printed team line is padded to this length, and as many more characters as its fields are
// widened.
constexpr std::size_t kStandingsLineWidth = 76;

// The team's name, as stored, and the title over it.
constexpr int kTeamNameWidth = 25;

// The printed fields after the team's name.
constexpr PrintedColumn kWon = {"Won", 5};
constexpr PrintedColumn kLost = {"Lost", 6};
constexpr PrintedColumn kTies = {"Ties", 6};
constexpr PrintedColumn kPct = {"Pct", 7};
constexpr PrintedColumn kStreak = {"Streak", 9};
constexpr PrintedColumn kPointsFor = {"PF", 5};
constexpr PrintedColumn kPointsAgainst = {"PA", 6};
constexpr PrintedColumn kGamesBehind = {"GB", 6};

// The fields of the table, the Ties field only with ties.
std::vector<PrintedColumn> PrintedFields(bool anyTies) {
    std::vector<PrintedColumn> fields = {kWon, kLost};
    if (anyTies) fields.push_back(kTies);
    for (const PrintedColumn& f : {kPct, kStreak, kPointsFor, kPointsAgainst, kGamesBehind})
        fields.push_back(f);
    return fields;
}

// The texts of a team's fields, in the order of PrintedFields.
std::vector<std::string> FieldTexts(const TeamStanding& t, bool anyTies, int best) {
    std::vector<std::string> texts = {Str(t.Won), Str(t.Lost)};
    if (anyTies) texts.push_back(Str(t.Ties));
    texts.push_back(FormatMask(static_cast<double>(t.Pct), "###.000"));
    texts.push_back(StreakText(t.Streak));
    texts.push_back(Str(t.PointsFor));
    texts.push_back(Str(t.PointsAgainst));
    // Games behind are measured against the table's best won less lost, which need not be the
    // first team's after ordering by percentage.
    texts.push_back(GamesBehindText(best, t.WonLessLost));
    return texts;
}

}  // namespace

StandingsLines PrintedStandingsLines(const StandingsTable& table) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> texts;
    for (const TeamStanding& t : table.Teams) {
        // Names are read from the shared TeamNames when the lines are built, so a rename since the
        // compute shows here.
        names.push_back(FixedText<kTeamNameWidth>(Vars().TeamNames[t.Team]).Str());
        texts.push_back(FieldTexts(t, table.AnyTies, table.Best));
    }
    PrintedTable printed =
        BuildPrintedTable("Team", kTeamNameWidth, PrintedFields(table.AnyTies), names, texts);
    StandingsLines lines;
    lines.Header = std::move(printed.Header);
    lines.DashLine = std::string(lines.Header.size(), '-');
    for (std::string& line : printed.Lines) {
        // Each team line is padded with blanks, or cut, to 76 plus the total widening: with
        // Widened 2 every line is 78 characters.
        line.resize(kStandingsLineWidth + static_cast<std::size_t>(printed.Widened), ' ');
        lines.Lines.push_back(std::move(line));
    }
    return lines;
}

namespace {

class StandingsPrintout {
  public:
    explicit StandingsPrintout(const StandingsTable& table) : t_(PrintedStandingsLines(table)) {}

    bool Copy(ReportPrintout& out) {
        if (!Heading(out)) return false;
        for (const std::string& line : t_.Lines) {
            // The page check comes before each line, so a full page gets its form feed and new
            // heading before the next team line, not after the last one.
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
        // Below LinesPerPage nothing happens; at it, the count is reset before the form feed and
        // the heading are printed.
        if (out.LineCount() < out.Job().LinesPerPage) return true;
        out.SetLineCount(0);
        return out.Centred(kFormFeedLine) && Heading(out);
    }

    const StandingsLines t_;
};

}  // namespace

void CountStandingsGame(TeamStanding& team, int teamTotal, int oppTotal) {
    switch (OutcomeOf(teamTotal, oppTotal)) {
        case GameOutcome::Won:
            ++team.Won;
            ++team.WonLessLost;
            // A win after a loss or tie restarts the streak at 1, else extends it: W, W, L, L
            // gives 1, 2, -1, -2; a tie sets 0 and leaves WonLessLost unchanged.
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
    // Ties count half: 6 won, 3 lost and 1 tied give (6 + 0.5) / 10 = 0.650; with no games Pct
    // keeps its 0.
    const auto numerator = static_cast<float>(team.Won + team.Ties / 2.0);
    team.Pct = numerator / static_cast<float>(games);
}

void OrderStandings(std::vector<TeamStanding>& teams) {
    const std::size_t n = teams.size();
    // Each bubble pass from the bottom moves the higher percentage up, and for equal percentages
    // the larger won less lost; swapping only on a strict difference keeps equal teams in order.
    // As i starts at 1, the unsigned j stops at i - 1 and never wraps, and fewer than two teams
    // run no pass.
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
    // INT_MIN is only a start value; an empty list returns 0.
    return teams.empty() ? 0 : best;
}

std::string StreakText(int streak) {
    if (streak > 0) return "Won" + Str(streak);
    if (streak < 0) return "Lost" + Str(-streak);
    return "-";
}

std::string PrintedStreak(int streak) {
    return Field(StreakText(streak), kStreak.Width, "L");
}

std::string GamesBehindText(int best, int wonLessLost) {
    // A team level with the best is a leader. Each win or loss moves won less lost by 1, and one
    // game behind is a gap of 2, so the gap is halved: best 4 and 1 give 1.5.
    if (wonLessLost == best) return "___";
    const auto behind = static_cast<float>((best - wonLessLost) / 2.0);
    return FormatMask(static_cast<double>(behind), "####.0");
}

StandingsTable ComputeStandings(const ReportQuery& query) {
    Shared& v = Vars();
    StandingsTable table;
    // The games file is closed first so that each team's file below is opened afresh, to read
    // only.
    CloseDataFile(kGamesFile);
    // The games files are only read: each is opened to read only, and the data folder is looked
    // at for an interrupted change once, before the first.
    CompleteInterruptedChange(kGamesFile);
    for (int team = 1; team <= kTeamCount; ++team) {
        if (query.TeamSelected[team] != 'Y') continue;
        TeamStanding standing;
        standing.Team = team;
        // TeamFileNo names the team whose games file the open below reads; it is left on the last
        // selected team.
        v.TeamFileNo = std::to_string(team);
        OpenDataFileToRead(kGamesFile);
        KeepGameTotals(ForEachCountedGameTotals(query, v.GameBuf, [&](int teamTotal, int oppTotal) {
            CountStandingsGame(standing, teamTotal, oppTotal);
        }));
        CloseDataFile(kGamesFile);
        SetStandingsPct(standing);
        if (standing.Ties > 0) table.AnyTies = true;
        // Every selected team is kept, even with no counted games, with zero figures and a Pct of
        // 0.
        table.Teams.push_back(standing);
    }
    table.Best = BestWonLessLost(table.Teams);
    OrderStandings(table.Teams);
    if (const int first = query.FirstSelectedTeam(); first > 0) v.CurrentTeam = first;
    return table;
}

StandingsTable ComputeStandings() {
    return ComputeStandings(SharedReportQuery());
}

void CurrentTeamToFirstSelected() {
    Shared& v = Vars();
    for (int team = 1; team <= kTeamCount; ++team) {
        // Reads the shared selection, not a query's; with no team selected CurrentTeam is left as
        // it was.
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
    // Starts with two rows: each team adds a row and moves the current row down, and one row is
    // dropped at the end. With 3 teams the rows go from 2 to 5 with the last team on row 3 and end
    // at 4; with none, only the header row remains.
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
