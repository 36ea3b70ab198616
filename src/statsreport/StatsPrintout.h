#pragma once
// The printed player statistics report, after the print options are chosen: the report the
// window shows (the same rows in the same order, the same columns, the minimum-games split and
// the totals) written through the print service, as many copies as the print options ask.
//
// Every copy and every page starts with a heading: a blank line, in the title font the team's
// name and a blank line (only when one team is chosen) and the report title, then in the report
// font a blank line, the column-header line and a dash line. The body holds the first PrintTopN
// rows, the divider "*** Less than n Games ***" before the first row below the minimum games,
// a line counting the rows not listed, a dash line and the two totals lines; a form feed ends
// every copy. Lines are counted page by page, and a full page (LinesPerPage) gets a form
// feed and the heading again before the next body line. A report narrower than 80 characters
// is centred on the printer page.

#include "statsreport/StatsReport.h"

// Prints every copy; false when the printout stopped on an output error.
bool PrintStatsReport(StatsReport& report);
