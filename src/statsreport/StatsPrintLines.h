#pragma once
// The lines of the printed player statistics report, fixed-width text for a fixed-pitch font:
// the column-header line, one line per row position and the totals on two lines. Every field
// has the printed width of its column (statsengine/ColumnTable.h), numbers right-justified and
// labels left-justified, with no separator but their padding.
//
// A column with a printed figure wider than its field is widened for the whole printout (its
// heading, the dash line, every row and the totals) to what its widest figure needs and one
// blank, so that every figure is printed, ends under the end of its heading and stands apart
// from the field before it. A column with a figure that fills its field, where the field before
// it on the same line ends in a printed character, is widened by one, so that the two do not
// join. The figures that count are those of the rows printed and the totals, each on the line
// where it is printed; a printout whose figures fit and stand apart keeps the widths of the
// column table.
//
// The leading field (the row count label, a player's name or a game) is 13 characters wide, or
// one more than the longest name when that has 12 characters or more (14 and one more than the
// longest name from 14 on while one player is listed game by game). A row count label that does
// not fit (1,000 rows or more) widens the leading field of every line to its length plus one.

#include <limits>

#include "statsreport/StatsReport.h"

// The width of the leading field of every printed line.
int PrintLabelWidth(const StatsReport& report);

// The column-header line: PrintHeaderLine, and its length in ReportWidth. It first fits the
// printed width of every column (PrintWidths) to the figures of the report's first `listed`
// rows and of its totals, the figures the printout prints.
void BuildPrintHeader(StatsReport& report, int listed = std::numeric_limits<int>::max());

// The printed line of a row position (2 and up), stored in RowLines.
void BuildPrintLine(StatsReport& report, int position);

// The two totals lines, TotalsLine1 and TotalsLine2, from the totals line (slot 1). A total
// that would touch the field before it goes on the other line, where that field is blank.
void BuildPrintTotalsLine(StatsReport& report);
