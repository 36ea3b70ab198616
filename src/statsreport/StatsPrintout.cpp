/*
 * Prints the statistics report through the shared print service. PrintStatsReport first fits the
 * column-header line to the rows that will be printed, then gives RunSharedPrintout two callbacks:
 * one that writes a copy, and one that makes the dash line as long as ReportWidth. A copy is a
 * heading, a body and a form feed. The body builds each row's printed line, and then the totals
 * lines, just before it prints them. PageCheck runs before every body line and repeats the heading
 * after a form feed once the page's line count reaches LinesPerPage.
 */
#include "statsreport/StatsPrintout.h"

#include "services/NumberText.h"
#include "services/PrintService.h"
#include "services/ReportPrintout.h"
#include "statsreport/StatsPrintLines.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

// Reports at least this wide are printed from the left margin.
constexpr int kCentredBelowWidth = 80;

class StatsPrintout {
  public:
    explicit StatsPrintout(StatsReport& report) : r_(report) {}

    // Short-circuits: a failed heading or body skips the form feed, and false goes back to the
    // print service.
    bool Copy(ReportPrintout& out) { return Heading(out) && Body(out) && out.FormFeed(); }

  private:
    // A line centred on the printer page by its own width.
    static bool Centred(ReportPrintout& out, const std::string& text) {
        CenterPrintText(text);
        return out.Line(text);
    }

    // A line of the report's columns: centred while the report is narrow.
    bool ReportLine(ReportPrintout& out, const std::string& text) const {
        // ReportWidth is the header line's length, so a 79-wide report is centred and an 80-wide
        // one starts at the left margin. Header, dash, row and totals lines all use the same test,
        // so they stay aligned.
        return r_.ReportWidth < kCentredBelowWidth ? Centred(out, text) : out.Line(text);
    }

    bool Heading(ReportPrintout& out) const {
        const Shared& v = Vars();
        if (!out.Line(" ")) return false;
        out.Font(1);
        if (v.SelectedTeamCount == 1) {
            // A CurrentTeam outside 1..kTeamCount prints an empty centred line instead of reading
            // TeamNames.
            const std::string team = v.CurrentTeam >= 1 && v.CurrentTeam <= kTeamCount
                                         ? v.TeamNames[static_cast<std::size_t>(v.CurrentTeam)]
                                         : std::string();
            if (!out.Centred(team) || !out.Line(" ")) return false;
        }
        if (!out.Centred(out.Job().ReportTitle)) return false;
        out.Font(3);
        return out.Line(" ") && ReportLine(out, r_.PrintHeaderLine) &&
               ReportLine(out, r_.PrintDashLine);
    }

    // Before each body line: a full page gets a form feed and the heading again.
    bool PageCheck(ReportPrintout& out) const {
        // Below LinesPerPage nothing happens. At the limit the count is reset before the form feed
        // and the repeated heading.
        if (out.LineCount() < out.Job().LinesPerPage) return true;
        out.SetLineCount(0);
        return out.FormFeed() && Heading(out);
    }

    bool Body(ReportPrintout& out) {
        const int topN = out.Job().TopN;
        bool topReached = false;
        // A slot of 0 at position 2 means the report has no rows, so the body holds only the dash
        // line and the totals.
        if (SlotAt(r_, 2) > 0) {
            for (int row = 2; row <= r_.Tables.SlotCount; ++row) {
                // Rows start at position 2, so TopN rows end at position TopN + 1. With TopN 10,
                // positions 2..11 print and position 12 stops the loop.
                if (row > topN + 1) {
                    topReached = true;
                    break;
                }
                // The divider has its own page check, so it may end a page while its row starts
                // the next.
                if (row == r_.DividerRow) {
                    if (!PageCheck(out) || !Centred(out, "*** " + r_.PrintDividerText + " ***"))
                        return false;
                }
                if (!PageCheck(out)) return false;
                BuildPrintLine(r_, row);
                if (!ReportLine(out, RowLine(r_, row))) return false;
            }
        }
        if (topReached) {
            // Only reached when a row was cut off. With SlotCount 15 and TopN 10, positions 12..15
            // are left out, and 15 - 10 - 1 gives 4.
            const int notListed = r_.Tables.SlotCount - topN - 1;
            if (!PageCheck(out) || !Centred(out, Str(notListed) + " Player(s) not listed"))
                return false;
        }
        if (!PageCheck(out) || !ReportLine(out, r_.PrintDashLine)) return false;
        if (!PageCheck(out)) return false;
        // Rebuilt for each copy right before printing, into the report's TotalsLine1 and
        // TotalsLine2.
        BuildPrintTotalsLine(r_);
        if (!ReportLine(out, r_.TotalsLine1)) return false;
        return PageCheck(out) && ReportLine(out, r_.TotalsLine2);
    }

    StatsReport& r_;
};

}  // namespace

bool PrintStatsReport(StatsReport& report) {
    // Must run before printing, because Heading reads PrintHeaderLine and ReportLine reads
    // ReportWidth. The widths are fitted only to the first PrintTopN rows and the totals.
    BuildPrintHeader(report, Vars().PrintOptions.PrintTopN);
    StatsPrintout printout(report);
    return RunSharedPrintout([&](ReportPrintout& out) { return printout.Copy(out); },
                             [&] {
                                 report.PrintDashLine =
                                     std::string(static_cast<std::size_t>(report.ReportWidth), '-');
                             });
}
