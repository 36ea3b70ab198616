/*
 * Helpers over StatsReport: loading its column list from the settings, reading and storing the
 * per-position slot and line tables, and building labels and 10-character names from the shared
 * settings. A position outside a table reads as 0 or an empty string instead of failing. Storing a
 * line grows RowLines as needed.
 */
#include "statsreport/StatsReport.h"

#include "store/FixedText.h"
#include "store/Shared.h"

void LoadReportColumns(StatsReport& report) {
    const Shared& v = Vars();
    // Clearing first means a category with no index leaves no columns and a count of 0.
    report.ReportColumns.fill(0);
    report.ReportColumnCount = 0;
    const int category = CategoryIndex(v.ReportCategory);
    if (category < 0) return;
    const auto& list = v.CategoryColumns[static_cast<std::size_t>(category)];
    for (int p = 1; p <= kReportPositions; ++p) {
        const int code = list[static_cast<std::size_t>(p)];
        report.ReportColumns[static_cast<std::size_t>(p)] = code;
        if (code > 0) ++report.ReportColumnCount;
    }
}

int SlotAt(const StatsReport& report, int position) {
    const auto& order = report.Tables.RowOrder;
    // Position 0, and any position past RowOrder's end, give 0; the printout reads a 0 at position
    // 2 as no rows.
    if (position < 1 || static_cast<std::size_t>(position) >= order.size()) return 0;
    return order[static_cast<std::size_t>(position)];
}

const std::string& RowLine(const StatsReport& report, int position) {
    // A static empty string lets a reference be returned for positions outside RowLines.
    static const std::string none;
    const auto& lines = report.Tables.RowLines;
    if (position < 1 || static_cast<std::size_t>(position) >= lines.size()) return none;
    return lines[static_cast<std::size_t>(position)];
}

void SetRowLine(StatsReport& report, int position, std::string text) {
    if (position < 1) return;
    auto& lines = report.Tables.RowLines;
    const auto index = static_cast<std::size_t>(position);
    // Grows RowLines to position + 1; any positions skipped over become empty strings.
    if (index >= lines.size()) lines.resize(index + 1);
    lines[index] = std::move(text);
}

int ReportRowCount(const StatsReport& report) {
    // Slot 1 is the totals line, so a SlotCount of 13 gives 12 rows.
    return report.Tables.SlotCount - 1;
}

std::string PlayerCountText(const StatsReport& report) {
    return std::to_string(ReportRowCount(report)) + " Player(s)";
}

bool OnePlayerListing() {
    return Vars().OnePlayerChosen == 'Y';
}

bool SeveralTeams() {
    return Vars().SelectedTeamCount > 1;
}

std::string GameTypeName(int gameType) {
    // Types outside 1..7 never index GameTypeNames.
    if (gameType < 1 || gameType > 7) return FixedText<10>().Str();
    return FixedText<10>(Vars().GameTypeNames[static_cast<std::size_t>(gameType)]).Str();
}

std::string TeamShortName(int team) {
    // Numbers outside 1..kTeamCount never index TeamShortNames.
    if (team < 1 || team > kTeamCount) return FixedText<10>().Str();
    return FixedText<10>(Vars().TeamShortNames[static_cast<std::size_t>(team)]).Str();
}
