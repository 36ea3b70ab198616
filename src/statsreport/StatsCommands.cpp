/*
 * RedoReport runs the steps each statistics-window command needs, in a fixed order per command.
 * Most commands first clear the minimum-games divider, then compute, sort the rows and/or load the
 * columns. The overload without a query reads the query from the shared variables and stores back
 * the listing and any computation result. SplitByMinimumGames regroups the last sorted rows around
 * a minimum game count and places the divider between the two groups.
 */
#include "statsreport/StatsCommands.h"

#include "services/NumberText.h"
#include "statsengine/PlayerRowSort.h"
#include "statsengine/PlayerStatsCompute.h"
#include "statsengine/SharedReportQuery.h"
#include "store/Shared.h"

std::optional<PlayerStatsRun> RedoReport(StatsReport& report, StatsCommand command,
                                         StatsSource& source, ReportQuery& query,
                                         PlayerNameList& names) {
    // Stays empty for Format, Minimum and Sort, which do not compute, so nothing new is kept for
    // them.
    std::optional<PlayerStatsRun> run;
    switch (command) {
        case StatsCommand::Load:
            report.DividerRow = 0;
            query.Player = 0;
            run = ComputePlayerStats(report.Tables, source, query, names);
            SortPlayerRows(report.Tables, query);
            LoadReportColumns(report);
            break;
        case StatsCommand::Compute:
            report.DividerRow = 0;
            run = ComputePlayerStats(report.Tables, source, query, names);
            // With one player listed, the rows keep the order the computation gave them.
            if (!query.OnePlayer) SortPlayerRows(report.Tables, query);
            break;
        case StatsCommand::Format:
            report.DividerRow = 0;
            LoadReportColumns(report);
            if (!query.OnePlayer) SortPlayerRows(report.Tables, query);
            break;
        case StatsCommand::Minimum:
            // DividerRow is not cleared here, because the split sets it anew.
            SplitByMinimumGames(report, query.MinimumGames);
            break;
        case StatsCommand::Player:
            report.DividerRow = 0;
            run = ComputePlayerStats(report.Tables, source, query, names);
            LoadReportColumns(report);
            break;
        case StatsCommand::Sort:
            report.DividerRow = 0;
            SortPlayerRows(report.Tables, query);
            break;
        case StatsCommand::Team:
            // OnePlayer is cleared before computing, so the computation runs as a player listing
            // and the sort below always applies.
            query.OnePlayer = false;
            report.DividerRow = 0;
            run = ComputePlayerStats(report.Tables, source, query, names);
            SortPlayerRows(report.Tables, query);
            LoadReportColumns(report);
            break;
    }
    return run;
}

void RedoReport(StatsReport& report, StatsCommand command, StatsSource& source) {
    ReportQuery query = SharedReportQuery();
    std::optional<PlayerStatsRun> run =
        RedoReport(report, command, source, query, Vars().PlayerNames);
    // The listing is kept even when nothing was computed, since Load and Team change it.
    KeepReportListing(query);
    if (run) KeepPlayerStatsRun(*run);
}

void SplitByMinimumGames(StatsReport& report) {
    SplitByMinimumGames(report, SharedReportQuery().MinimumGames);
}

void SplitByMinimumGames(StatsReport& report, int minimum) {
    PlayerStatsTables& t = report.Tables;
    report.GridDividerText = "* " + Str(minimum) + " Games *";
    report.PrintDividerText = "Less than" + Str(minimum) + " Games";
    std::vector<int> reaching;
    std::vector<int> below;
    // Position 1 is the totals row, so player rows are positions 2 to SlotCount.
    for (int p = 2; p <= t.SlotCount; ++p) {
        const int slot = SlotEntry(t.SortedRowOrder, p);
        (SlotEntry(t.SlotGames, slot) >= minimum ? reaching : below).push_back(slot);
    }
    // For example, with SlotCount 5 and three slots reaching the minimum, positions 2 to 4 reach
    // it and DividerRow becomes 5.
    report.DividerRow = 2 + static_cast<int>(reaching.size());
    int p = 2;
    for (const auto* group : {&reaching, &below}) {
        for (int slot : *group)
            t.RowOrder[static_cast<std::size_t>(p++)] = slot;
    }
}
