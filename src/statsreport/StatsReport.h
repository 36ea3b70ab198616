#pragma once
// What the player statistics window shows of one report: the statistics tables of the engine
// (statsengine/PlayerStatsTables.h), the report's column list, the minimum-games split, and the
// texts the grid and the printout share. The window owns one; the grid (StatsGrid.h), the
// printed lines (StatsPrintLines.h), the printout (StatsPrintout.h) and the commands
// (StatsCommands.h) read and write it.
//
// Row positions: position 1 is the totals line, positions 2..SlotCount the report's rows in
// RowOrder. A minimum-games split puts a divider at position DividerRow: in the grid it takes a
// position of its own (the rows after it move down by one, so the grid has positions up to
// SlotCount + 1); in the printout it is a line printed before the row at that position.

#include <array>
#include <string>
#include <vector>

#include "statsengine/PlayerStatsTables.h"

// The most column codes a report lists.
constexpr int kReportPositions = 31;

struct StatsReport {
    PlayerStatsTables Tables;

    // The report's column codes in report order, positions 1..31 (0 = no column), and how many
    // of them are above 0.
    std::array<int, kReportPositions + 1> ReportColumns{};
    int ReportColumnCount = 0;

    // The minimum-games split: the position of the first row below the minimum (0 = no split),
    // and the divider's texts in the grid ("*  5 Games *") and in the printout ("Less than 5
    // Games").
    int DividerRow = 0;
    std::string GridDividerText;
    std::string PrintDividerText;

    // "No Players" or "No Games" once a display found no rows; empty until then.
    std::string EmptyReportText;

    // The printed width of the field at each report position (0 where there is no column):
    // the column table's width, or more where a printed figure needs it. Set with the
    // column-header line (StatsPrintLines.h) for the printout that follows.
    std::array<int, kReportPositions + 1> PrintWidths{};

    // The printout's lines: the column-header line and its length, the dash line, and the two
    // totals lines.
    std::string PrintHeaderLine;
    int ReportWidth = 0;
    std::string PrintDashLine;
    std::string TotalsLine1;
    std::string TotalsLine2;
};

// Loads the report's columns from the category's column list of the settings (CategoryColumns
// of ReportCategory): all 31 positions are copied and every code above 0 counted; a letter that
// is no player category copies nothing.
void LoadReportColumns(StatsReport& report);

// An entry of a per-slot table; 0 or empty for a slot outside it.
template <class T>
T SlotEntry(const std::vector<T>& table, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= table.size()) return T{};
    return table[static_cast<std::size_t>(slot)];
}

// The slot shown at a row position; 0 for a position outside the tables.
int SlotAt(const StatsReport& report, int position);

// The text of a row position kept in RowLines (the grid's or the printout's), and storing it.
const std::string& RowLine(const StatsReport& report, int position);
void SetRowLine(StatsReport& report, int position, std::string text);

// The report's row count (every slot but the totals line).
int ReportRowCount(const StatsReport& report);

// The label of a player listing: the row count and " Player(s)" ("12 Player(s)").
std::string PlayerCountText(const StatsReport& report);

// True while the report lists one player game by game.
bool OnePlayerListing();

// True while several teams are chosen (a team column follows the label column).
bool SeveralTeams();

// The name of a game type as stored (10 characters); blanks for a type that is not 1..7.
std::string GameTypeName(int gameType);

// The short name of a team as stored (10 characters); blanks for a number that is no team.
std::string TeamShortName(int team);
