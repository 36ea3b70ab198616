#pragma once
// The grid of the player statistics window: row 0 the column headers, row 1 the totals, rows 2
// onward one player each (one game each while one player is listed game by game) and, after a
// minimum-games split, the divider row. Column 0 holds the label, column 1 the team when several
// teams are chosen (the game type while one player is listed), then one column per report
// column. Widths are in twips.

#include <string>

#include "services/ReportGrid.h"
#include "statsreport/StatsReport.h"

// The buttons of the statistics window a display shows (Compute and Close always are).
struct StatsButtons {
    bool Print = false;
    bool Sort = false;
    bool Minimum = false;
    bool Team = false;
    bool Format = false;
    bool Player = false;

    bool operator==(const StatsButtons&) const = default;
};

// The buttons after a display: by the listing (player listing or one player game by game),
// whether the report has rows, and whether several teams are chosen.
StatsButtons ButtonsAfterDisplay(bool onePlayer, bool hasRows, bool severalTeams);

// Rebuilds the whole grid from the report: the columns, the header, the totals and the rows, or
// the one row "No Players" / "No Games" when the report has none. The player (or game) rows show
// the report as it is now; each is written when it is first shown. Returns the buttons the
// display shows.
StatsButtons ShowStatsGrid(StatsReport& report, ReportGrid& grid);

// The header row (the grid's current row): label cells, one header per report column, the
// column widths and the right alignment of the value columns.
void BuildGridHeader(const StatsReport& report, ReportGrid& grid);

// The tab-separated text of the grid row at a position (2 and up), stored in RowLines.
void BuildGridRow(StatsReport& report, int position);

// The totals row (the grid's current row) from the totals line; widens a value column that its
// total does not fit.
void FillGridTotalsRow(const StatsReport& report, ReportGrid& grid);
