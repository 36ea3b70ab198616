#include "ReportFigures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "HeapCount.h"
#include "services/ReportGrid.h"
#include "shell/Startup.h"
#include "shell/TeamSelection.h"
#include "statsengine/PlayerStatsCompute.h"
#include "statsreport/StatsCommands.h"
#include "statsreport/StatsGrid.h"
#include "store/DataFiles.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "teamreports/GameScores.h"
#include "teamreports/RecordReport.h"
#include "teamreports/Standings.h"

namespace {

// The teams 1..teams of a folder chosen in the team selection, as a report command leaves
// them: the first team's files open and its roster names loaded, the report options reset.
void SelectTeams(const std::string& folder, int teams, char category) {
    CloseDataFile(kAllFiles);
    Shared& v = Vars();
    if (v.DataPath != folder) {
        v.DataPath = folder;
        LoadTeamList();
        CloseDataFile(kTeamsFile);
    }
    std::vector<bool> items(kTeamCount, false);
    for (int t = 0; t < teams; ++t)
        items[static_cast<std::size_t>(t)] = true;
    TakeTeamSelection(items);
    ResetReportOptions();
    v.ReportCategory = category;
}

// What the statistics window computes when it opens: the statistics, the row order, the
// report's columns, every row text and the grid's cells.
void PlayerReport() {
    StatsReport report;
    StoreStatsSource source;
    RedoReport(report, StatsCommand::Load, source);
    ReportGrid grid;
    ShowStatsGrid(report, grid);
    benchmark::DoNotOptimize(grid);
}

void RecordReport() {
    const RecordFigures figures = ComputeRecord();
    ReportGrid grid;
    ShowRecordGrid(figures, grid);
    benchmark::DoNotOptimize(grid);
}

void ScoresReport() {
    GameScores scores;
    ReportGrid grid;
    BuildScores(scores, grid);
    benchmark::DoNotOptimize(grid);
}

void StandingsReport() {
    const StandingsTable table = ComputeStandings();
    ReportGrid grid;
    ShowStandingsGrid(table, grid);
    benchmark::DoNotOptimize(grid);
}

struct Category {
    char Letter;
    const char* Name;
};
constexpr Category kCategories[] = {{'P', "passing"}, {'C', "receiving"}, {'R', "rushing"},
                                    {'D', "defense"}, {'K', "kicking"},   {'T', "returns"}};

// The floor of a figure takes at least this long per sample, so that a sample is well above
// the clock's resolution and short disturbances.
constexpr double kSampleMs = 5;

void Figure(FigureReport& report, const std::string& name, double goal,
            const std::function<void()>& computation, const std::vector<std::string>& files,
            int pairs) {
    if (!FigureWanted(name)) return;
    const std::function<void()> read = [&] { ReadFiles(files); };
    const int runs = RunsForSample(read, kSampleMs);
    report.Ratio(name, TimePairs({computation, {}}, {read, {}}, pairs, runs), goal, "report",
                 "read");
}

}  // namespace

void RunReportFigures(FigureReport& report, const BenchData& data, int pairs) {
    InitProgram();  // the settings: report columns, sort columns, game type names
    for (const auto& [folder, games] : {std::pair{data.Season16, 16}, {data.Season64, 64}}) {
        const std::string size = "-100x" + std::to_string(games);
        std::vector<std::string> playerFiles = TeamFiles(folder, "QZPN", kBenchTeams);
        for (const std::string& path : TeamFiles(folder, "QZPS", kBenchTeams))
            playerFiles.push_back(path);
        for (const Category& c : kCategories) {
            SelectTeams(folder, kBenchTeams, c.Letter);
            Figure(report, c.Name + size, c.Letter == 'D' ? 2.0 : 1.5, PlayerReport, playerFiles,
                   pairs);
        }
        // Record and game scores are reports of one team, whose games file the team selection
        // opened; the standings read the games file of every selected team.
        SelectTeams(folder, 1, 'E');
        Figure(report, "record" + size, 1.5, RecordReport, TeamFiles(folder, "QZGS", 1), pairs);
        SelectTeams(folder, 1, 'G');
        Figure(report, "scores" + size, 1.5, ScoresReport, TeamFiles(folder, "QZGS", 1), pairs);
        SelectTeams(folder, kBenchTeams, 'S');
        Figure(report, "standings" + size, 1.5, StandingsReport,
               TeamFiles(folder, "QZGS", kBenchTeams), pairs);
    }
    CloseDataFile(kAllFiles);
}

namespace {

// The highest heap use of one computation, in bytes above what was in use before it.
std::size_t ComputationPeak(const std::string& folder, int teams, char category, int& rows) {
    SelectTeams(folder, teams, category);
    StartHeapCount();
    {
        PlayerStatsTables tables;
        ComputePlayerStats(tables);
        rows = tables.SlotCount - 1;
    }
    return StopHeapCount();
}

std::size_t ResultRecords(const std::string& folder, int teams) {
    std::size_t bytes = 0;
    for (const std::string& path : TeamFiles(folder, "QZPS", teams))
        bytes += std::filesystem::file_size(path);
    return bytes / kResultLen;
}

}  // namespace

void ReportComputationMemory(const BenchData& data) {
    std::printf("\nHeap memory of one computation (peak above the memory in use before it):\n");
    std::printf("%-8s %6s %6s %10s %8s %12s\n", "category", "teams", "games", "records", "rows",
                "peak bytes");
    struct Case {
        const std::string* Folder;
        int Teams, Games;
    };
    const Case cases[] = {
        {&data.Season16, 50, 16}, {&data.Season16, 100, 16}, {&data.Season64, 100, 64}};
    for (char category : {'P', 'K', 'D'}) {
        for (const Case& c : cases) {
            int rows = 0;
            const std::size_t peak = ComputationPeak(*c.Folder, c.Teams, category, rows);
            std::printf("%-8c %6d %6d %10zu %8d %12zu\n", category, c.Teams, c.Games,
                        ResultRecords(*c.Folder, c.Teams), rows, peak);
        }
    }
    CloseDataFile(kAllFiles);
}
