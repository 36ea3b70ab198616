/*
 * Builds every benchmark folder under one folder made by mkdtemp, and generates the seasons into
 * them. The XDG settings, data and runtime variables are pointed at folders of its own before
 * InstallDefaultSettingsIfMissing runs, so the benchmark's start-ups use settings of their own.
 * The root path is kept in a file-level string, and the atexit handler removes the whole tree when
 * the program exits through exit or a return from main. SetDataFolderSetting rewrites the settings
 * record for the next start-up. TeamFiles and ReadFiles give the plain reads that the report
 * figures are measured against.
 */
#include "BenchData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "SeasonGenerator.h"
#include "shell/Installation.h"
#include "store/DataFiles.h"
#include "store/Records.h"
#include "store/Shared.h"

namespace {

// Set once by MakeBenchData, with a trailing slash; while it is still empty, RemoveRoot removes
// nothing.
std::string root;

void RemoveRoot() {
    if (!root.empty()) std::filesystem::remove_all(root);
}

// The returned path ends in a slash, so a file name such as "QZGS1.DAT" can be appended directly;
// the throwing create_directories ends the program on failure.
std::string MakeFolder(const std::string& name) {
    const std::string folder = root + name + "/";
    std::filesystem::create_directories(folder);
    return folder;
}

// A file that cannot be opened, or a short write, ends the program with the path and the system's
// error text.
void WriteWholeFile(const std::string& path, const Bytes& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::fclose(f);
}

// A games file of the most records a file may hold: the 16 games of a generated team again and
// again, numbered 1..32,767.
void WriteFullGamesFile(const std::string& folder) {
    // The generated games file is read whole and then replaced by the full one under the same
    // name.
    const std::string path = folder + "QZGS1.DAT";
    Bytes season(std::filesystem::file_size(path));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f || std::fread(season.data(), 1, season.size(), f) != season.size()) std::exit(1);
    std::fclose(f);
    // The number of whole records in the file; with 16 games, record n takes game (n - 1) % 16, so
    // record 17 repeats the first game.
    const std::size_t games = season.size() / kGameLen;
    Bytes full;
    // Reserved once for every record, so the inserts below never reallocate.
    full.reserve(kMaxDataFileRecords * kGameLen);
    GameRecord game;
    for (int n = 1; n <= kMaxDataFileRecords; ++n) {
        Decode(season.data() + static_cast<std::size_t>(n - 1) % games * kGameLen, game);
        // The game number is overwritten, so the numbers run 1..kMaxDataFileRecords without
        // repeats although the games repeat; every record also gets the status "A".
        game.GameNo = static_cast<std::int16_t>(n);
        game.Status = "A";
        const Bytes image = ToBytes(game, kGameLen);
        full.insert(full.end(), image.begin(), image.end());
    }
    WriteWholeFile(path, full);
}

}  // namespace

BenchData MakeBenchData() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tallyard-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the name of the folder it made.
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    root = pattern + "/";
    // Registered only after root is set, so the handler always sees the folder.
    std::atexit(RemoveRoot);

    // The settings folder of the benchmark's own program start-ups.
    const std::string config = MakeFolder("config");
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_DATA_HOME", MakeFolder("data").c_str(), 1);
    const std::string runtime = MakeFolder("runtime");
    // Sets the permissions to the owner's read, write and search alone, as the XDG runtime folder
    // must have.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    InstallDefaultSettingsIfMissing();

    BenchData d;
    d.Season16 = MakeFolder("season16");
    d.Season64 = MakeFolder("season64");
    d.LongList = MakeFolder("longlist");
    d.Editing = MakeFolder("editing");
    d.Backed = MakeFolder("backed");
    d.BackupFolder = MakeFolder("backup");
    d.CopyFolder = MakeFolder("copy");
    std::printf("Generating seasons of %d teams (16 and 64 games) ...\n", kBenchTeams);
    std::fflush(stdout);
    GenerateSeason(d.Season16, {kBenchTeams, 16, 1});
    GenerateSeason(d.Season64, {kBenchTeams, 64, 1});
    GenerateSeason(d.LongList, {1, 16, 1});
    WriteFullGamesFile(d.LongList);
    // Backed is copied after Season16 is generated, so it holds the same files.
    std::filesystem::copy(d.Season16, d.Backed, std::filesystem::copy_options::recursive);
    GenerateSeason(d.Editing, {1, 64, 1});
    // Every data file is closed before the settings file is opened and rewritten.
    CloseDataFile(kAllFiles);
    SetDataFolderSetting(d.Season16);
    return d;
}

void SetDataFolderSetting(const std::string& folder) {
    // Closing first makes the open below read the record from the file; only DataPath and
    // FormatPath change, and every other field is written back as it was fetched with "G".
    CloseDataFile(kSettingsFile);
    OpenDataFile(kSettingsFile);
    SettingsRecord& s = Vars().SettingsBuf;
    GetPutSettings("G", s);
    s.DataPath = folder;
    s.FormatPath = folder;
    GetPutSettings("P", s);
    CloseDataFile(kSettingsFile);
}

// For example, folder "/x/", kind "QZPS" and 2 teams give "/x/QZPS1.DAT" and "/x/QZPS2.DAT"; 0
// teams give an empty list.
std::vector<std::string> TeamFiles(const std::string& folder, const char* kind, int teams) {
    std::vector<std::string> paths;
    for (int team = 1; team <= teams; ++team)
        paths.push_back(folder + kind + std::to_string(team) + ".DAT");
    return paths;
}

std::size_t ReadFiles(const std::vector<std::string>& paths) {
    // The buffer is static and grows only to the largest file seen so far, so repeated timed calls
    // allocate only when a larger file appears; make_unique_for_overwrite leaves its bytes
    // uninitialised.
    static std::unique_ptr<std::uint8_t[]> buffer;
    static std::size_t capacity = 0;
    std::size_t total = 0;
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            std::perror(path.c_str());
            std::exit(1);
        }
        const auto size = static_cast<std::size_t>(info.st_size);
        if (size > capacity) {
            buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
            capacity = size;
        }
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, buffer.get() + got, size - got);
            // A read returning 0 or an error ends the loop early, and total then counts only the
            // bytes actually read.
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        // Keeps the compiler from treating the reads into the buffer as unused.
        benchmark::DoNotOptimize(buffer.get());
        total += got;
    }
    return total;
}
