// Writes a made-up season into a data folder, for trying the reports and for measuring them:
//   tallyard_generate_season FOLDER [--teams N] [--games G] [--seed S]
// N teams (1..100, default 100) of about 45 players, G games each (default 16), the same
// files for the same seed (default 1). Existing data files of those teams are replaced. A season
// with a file of more records than a data file holds is refused, and nothing is written.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "SeasonGenerator.h"
#include "store/CodePage.h"
#include "store/DataFiles.h"
#include "store/Host.h"

namespace {

// Messages of the data files go to the error output; a file error ends the program.
class ConsoleHost : public Host {
  public:
    Answer Ask(const Message& message) override {
        std::fprintf(stderr, "%s: %s\n", AnsiToUtf8(message.Title).c_str(),
                     AnsiToUtf8(message.Text).c_str());
        return Answer::Cancel;
    }
    void SetBusyPointer(bool) override {}
    void ProcessEvents() override {}
    [[noreturn]] void EndProgram(int status) override { std::exit(status); }
};

int Usage() {
    std::fputs("usage: tallyard_generate_season FOLDER [--teams N] [--games G] [--seed S]\n",
               stderr);
    return 2;
}

// A whole number argument within limits, or false.
bool ReadNumber(const char* text, long lo, long hi, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= lo && value <= hi;
}

// A season with a file longer than the program reads is not written.
int Refuse(const OverlongSeasonFile& file, const SeasonOptions& options) {
    std::fprintf(stderr,
                 "tallyard_generate_season: %d teams of %d games with seed %u would write %zu "
                 "records into %s (team %d), and a data file holds at most %d records; nothing "
                 "is written\n",
                 options.Teams, options.Games, static_cast<unsigned>(options.Seed), file.Records,
                 file.Name.c_str(), file.Team, kMaxDataFileRecords);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    SeasonOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long value = 0;
        if ((arg == "--teams" || arg == "--games" || arg == "--seed") && i + 1 < argc) {
            const char* text = argv[++i];
            if (arg == "--teams" && ReadNumber(text, 1, 100, value)) {
                options.Teams = static_cast<int>(value);
            } else if (arg == "--games" && ReadNumber(text, 1, 999, value)) {
                options.Games = static_cast<int>(value);
            } else if (arg == "--seed" && ReadNumber(text, 0, 4294967295L, value)) {
                options.Seed = static_cast<std::uint32_t>(value);
            } else {
                return Usage();
            }
        } else if (folder.empty() && !arg.starts_with("--")) {
            folder = arg;
        } else {
            return Usage();
        }
    }
    if (folder.empty()) return Usage();
    // Decided before anything is written, the folder included.
    if (const auto overlong = FindOverlongFile(options)) return Refuse(*overlong, options);

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (error || !std::filesystem::is_directory(absolute)) {
        std::fprintf(stderr, "cannot use the folder %s\n", folder.c_str());
        return 1;
    }
    std::string path = absolute.string();
    if (path.back() != '/') path += '/';

    ConsoleHost host;
    SetHost(&host);
    WriteSeason(path, options);
    CloseDataFile(kAllFiles);
    std::printf("%d teams of %d games written to %s\n", options.Teams, options.Games, path.c_str());
    return 0;
}
