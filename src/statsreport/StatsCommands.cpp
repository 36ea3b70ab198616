#include "statsreport/StatsCommands.h"

#include "services/NumberText.h"
#include "statsengine/PlayerRowSort.h"
#include "statsengine/PlayerStatsCompute.h"
#include "store/Shared.h"

void RedoReport(StatsReport& report, StatsCommand command, StatsSource& source) {
    Shared& v = Vars();
    switch (command) {
        case StatsCommand::Load:
            report.DividerRow = 0;
            v.CurrentPlayer = 0;
            ComputePlayerStats(report.Tables, source);
            SortPlayerRows(report.Tables);
            LoadReportColumns(report);
            break;
        case StatsCommand::Compute:
            report.DividerRow = 0;
            ComputePlayerStats(report.Tables, source);
            if (v.OnePlayerChosen != 'Y') SortPlayerRows(report.Tables);
            break;
        case StatsCommand::Format:
            report.DividerRow = 0;
            LoadReportColumns(report);
            if (v.OnePlayerChosen == 'N') SortPlayerRows(report.Tables);
            break;
        case StatsCommand::Minimum:
            SplitByMinimumGames(report);
            break;
        case StatsCommand::Player:
            report.DividerRow = 0;
            ComputePlayerStats(report.Tables, source);
            LoadReportColumns(report);
            break;
        case StatsCommand::Sort:
            report.DividerRow = 0;
            SortPlayerRows(report.Tables);
            break;
        case StatsCommand::Team:
            v.OnePlayerChosen = 'N';
            report.DividerRow = 0;
            ComputePlayerStats(report.Tables, source);
            SortPlayerRows(report.Tables);
            LoadReportColumns(report);
            break;
    }
}

void SplitByMinimumGames(StatsReport& report) {
    const int minimum = Vars().MinimumGames;
    PlayerStatsTables& t = report.Tables;
    report.GridDividerText = "* " + Str(minimum) + " Games *";
    report.PrintDividerText = "Less than" + Str(minimum) + " Games";
    std::vector<int> reaching;
    std::vector<int> below;
    for (int p = 2; p <= t.SlotCount; ++p) {
        const int slot = SlotEntry(t.SortedRowOrder, p);
        (SlotEntry(t.SlotGames, slot) >= minimum ? reaching : below).push_back(slot);
    }
    report.DividerRow = 2 + static_cast<int>(reaching.size());
    int p = 2;
    for (const auto* group : {&reaching, &below}) {
        for (int slot : *group)
            t.RowOrder[static_cast<std::size_t>(p++)] = slot;
    }
}
