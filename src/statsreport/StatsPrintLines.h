#pragma once
// The lines of the printed player statistics report, fixed-width text for a fixed-pitch font:
// the column-header line, one line per row position and the totals on two lines. Every field
// has the printed width of its column (statsreport/ColumnTable.h), numbers right-justified and
// labels left-justified, with no separator but their padding; a text longer than its field
// leaves the field empty.
//
// The leading field (the row count label, a player's name or a game) is 13 characters wide, or
// one more than the longest name when that has 12 characters or more (14 and one more than the
// longest name from 14 on while one player is listed game by game). A row count label that does
// not fit (1,000 rows or more) widens the leading field of every line to its length plus one.

#include "statsreport/StatsReport.h"

// The width of the leading field of every printed line.
int PrintLabelWidth(const StatsReport& report);

// The column-header line: PrintHeaderLine, and its length in ReportWidth.
void BuildPrintHeader(StatsReport& report);

// The printed line of a row position (2 and up), stored in RowLines.
void BuildPrintLine(StatsReport& report, int position);

// The two totals lines, TotalsLine1 and TotalsLine2, from the totals line (slot 1). A total
// that would touch the field before it goes on the other line, where that field is blank.
void BuildPrintTotalsLine(StatsReport& report);
