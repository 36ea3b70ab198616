// Measures the player statistics over a generated 100-team season: the Passing and the Kicking
// computation over every team and game against one plain read of every results file into
// memory (all files in the page cache), and the heap memory a computation needs.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "HeapCount.h"
#include "SeasonGenerator.h"
#include "shell/TeamSelection.h"
#include "statsengine/PlayerStatsCompute.h"
#include "store/DataFiles.h"
#include "store/Host.h"
#include "store/Records.h"
#include "store/Shared.h"

namespace {

constexpr int kTeams = 100;

// A file error ends the measurement with its message.
class BenchHost : public Host {
  public:
    Answer Ask(const Message& message) override {
        std::fprintf(stderr, "%s: %s\n", message.Title.c_str(), message.Text.c_str());
        return Answer::Cancel;
    }
    void SetBusyPointer(bool) override {}
    void ProcessEvents() override {}
    [[noreturn]] void EndProgram(int status) override { std::exit(status); }
};

// The generated folders, removed when the program ends, however it ends.
std::vector<std::string> folders;

void RemoveFolders() {
    for (const std::string& folder : folders)
        std::filesystem::remove_all(folder);
}

std::string MakeSeasonFolder(int games) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tallyard-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    const std::string folder = pattern + "/";
    folders.push_back(folder);
    GenerateSeason(folder, {kTeams, games, 1});
    return folder;
}

std::string ResultsFile(const std::string& folder, int team) {
    return folder + "QZPS" + std::to_string(team) + ".DAT";
}

// One plain read of every results file into memory; returns the bytes read.
std::size_t ReadEveryResultsFile(const std::string& folder, int teams) {
    std::size_t total = 0;
    for (int team = 1; team <= teams; ++team) {
        const int fd = ::open(ResultsFile(folder, team).c_str(), O_RDONLY);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0) std::exit(1);
        std::vector<std::uint8_t> content(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (got < content.size()) {
            const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        benchmark::DoNotOptimize(content.data());
        total += got;
    }
    return total;
}

// The first `teams` teams of the folder selected, as the team selection leaves them.
void SelectTeams(const std::string& folder, int teams, char category) {
    CloseDataFile(kAllFiles);
    Vars().DataPath = folder;
    std::vector<bool> items(kTeamCount, false);
    for (int t = 0; t < teams; ++t)
        items[static_cast<std::size_t>(t)] = true;
    TakeTeamSelection(items);
    ResetReportOptions();
    Vars().ReportCategory = category;
}

std::string season;  // the 100-team, 16-game folder

void PlainRead(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = ReadEveryResultsFile(season, kTeams);
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void Compute(benchmark::State& state, char category) {
    SelectTeams(season, kTeams, category);
    PlayerStatsTables tables;
    for (auto _ : state) {
        ComputePlayerStats(tables);
        benchmark::DoNotOptimize(tables.SlotCount);
    }
    state.counters["rows"] = tables.SlotCount - 1;
}

// What the computation cannot do without: every team's roster and results files closed, opened
// again and read record by record through the store, with nothing computed.
void StoreRead(benchmark::State& state) {
    SelectTeams(season, kTeams, 'P');
    long sum = 0;
    const RecordVisitor visit = [&](int, std::span<const std::uint8_t> record) {
        sum += record[0];
        return true;
    };
    for (auto _ : state) {
        for (int team = 1; team <= kTeams; ++team) {
            Vars().TeamFileNo = std::to_string(team);
            CloseDataFile(kRosterFile);
            CloseDataFile(kResultsFile);
            OpenDataFile(kRosterFile);
            OpenDataFile(kResultsFile);
            ForEachDataRecord(kRosterFile, 1, visit);
            ForEachDataRecord(kResultsFile, 1, visit);
        }
    }
    benchmark::DoNotOptimize(sum);
}

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreRead)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compute, Passing, 'P')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compute, Kicking, 'K')->Unit(benchmark::kMillisecond);

// Keeps the mean real time of every benchmark (over its repetitions) while printing as usual.
class TimeCollector : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            Mean& m = times_[run.run_name.function_name];
            m.Sum += run.GetAdjustedRealTime();
            ++m.Count;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& name) const {
        const auto it = times_.find(name);
        return it == times_.end() ? 0 : it->second.Sum / it->second.Count;
    }

  private:
    struct Mean {
        double Sum = 0;
        int Count = 0;
    };
    std::map<std::string, Mean> times_;
};

// The highest heap use of one computation, in bytes above what was in use before it.
std::size_t ComputationPeak(const std::string& folder, int teams, char category, int& rows) {
    SelectTeams(folder, teams, category);
    const std::size_t before = HeapInUse();
    ResetHeapPeak();
    {
        PlayerStatsTables tables;
        ComputePlayerStats(tables);
        rows = tables.SlotCount - 1;
    }
    return HeapPeak() - before;
}

std::size_t ResultRecords(const std::string& folder, int teams) {
    std::size_t bytes = 0;
    for (int team = 1; team <= teams; ++team)
        bytes += std::filesystem::file_size(ResultsFile(folder, team));
    return bytes / kResultLen;
}

void ReportMemory(const std::string& longSeason) {
    std::printf("\nHeap memory of one computation (peak above the memory in use before it):\n");
    std::printf("%-8s %6s %6s %10s %8s %12s\n", "category", "teams", "games", "records", "rows",
                "peak bytes");
    struct Case {
        const std::string* Folder;
        int Teams, Games;
    };
    const Case cases[] = {{&season, 50, 16}, {&season, 100, 16}, {&longSeason, 100, 64}};
    for (char category : {'P', 'K', 'D'}) {
        for (const Case& c : cases) {
            int rows = 0;
            const std::size_t peak = ComputationPeak(*c.Folder, c.Teams, category, rows);
            std::printf("%-8c %6d %6d %10zu %8d %12zu\n", category, c.Teams, c.Games,
                        ResultRecords(*c.Folder, c.Teams), rows, peak);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    BenchHost host;
    SetHost(&host);
    std::atexit(RemoveFolders);
    std::printf("Generating a season of %d teams and 16 games ...\n", kTeams);
    season = MakeSeasonFolder(16);
    ReadEveryResultsFile(season, kTeams);  // into the page cache

    benchmark::Initialize(&argc, argv);
    TimeCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    const double read = collector.Time("PlainRead");
    const double passing = collector.Time("Compute/Passing");
    const double kicking = collector.Time("Compute/Kicking");
    const double store = collector.Time("StoreRead");
    if (read > 0 && passing > 0 && kicking > 0) {
        std::printf("\nComputation / plain read of every results file (goal: at most 2):\n");
        std::printf("  Passing            %.2f\n", passing / read);
        std::printf("  Kicking            %.2f\n", kicking / read);
        std::printf("  Passing + Kicking  %.2f (two computations against one read)\n",
                    (passing + kicking) / read);
    }
    if (read > 0 && store > 0)
        std::printf("  Reopening and reading the files through the store alone: %.2f\n",
                    store / read);

    std::printf("\nGenerating a season of %d teams and 64 games ...\n", kTeams);
    CloseDataFile(kAllFiles);
    const std::string longSeason = MakeSeasonFolder(64);
    ReportMemory(longSeason);

    benchmark::Shutdown();
    return 0;
}
