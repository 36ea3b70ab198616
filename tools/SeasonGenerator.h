#pragma once
// Writes a made-up but plausible data folder: a teams file and, for each team, a roster of about
// 45 named players, a season of games (mixed game types, scores, some special-select marks) and
// every player's results in all six categories, kick and return lists included. The same seed
// always writes the same bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct SeasonOptions {
    int Teams = 100;  // 1..100
    int Games = 16;   // games per team, 1..999
    std::uint32_t Seed = 1;
};

// A file that the season would make longer than the program reads: a data file holds at most
// kMaxDataFileRecords records (store/DataFiles.h), and the program refuses a longer one.
struct OverlongSeasonFile {
    std::string Name;  // e.g. "QZPS2.DAT"
    int Team = 0;      // 0 for the teams file
    std::size_t Records = 0;
};

// The first file of the season, in the order they are written, that would be too long; nothing
// is written.
std::optional<OverlongSeasonFile> FindOverlongFile(const SeasonOptions& options);

// Writes the season of a caller that FindOverlongFile found no file too long in: see
// GenerateSeason.
void WriteSeason(const std::string& folder, const SeasonOptions& options);

// Writes QZTEAMS.DAT and QZPN<n>.DAT, QZGS<n>.DAT, QZPS<n>.DAT of teams 1..Teams into the folder
// (an existing folder whose path ends with '/'), through the store's data files. A season with a
// file that would be too long is not written at all: its first such file is returned. The shared
// DataPath and TeamFileNo are put back as they were.
std::optional<OverlongSeasonFile> GenerateSeason(const std::string& folder,
                                                 const SeasonOptions& options);
