#pragma once
// Writes a made-up but plausible data folder: a teams file and, for each team, a roster of about
// 45 named players, a season of games (mixed game types, scores, some special-select marks) and
// every player's results in all six categories, kick and return lists included. The same seed
// always writes the same bytes.

#include <cstdint>
#include <string>

struct SeasonOptions {
    int Teams = 100;  // 1..100
    int Games = 16;   // games per team, 1..999
    std::uint32_t Seed = 1;
};

// Writes QZTEAMS.DAT and QZPN<n>.DAT, QZGS<n>.DAT, QZPS<n>.DAT of teams 1..Teams into the folder
// (an existing folder whose path ends with '/'), through the store's data files. The shared
// DataPath and TeamFileNo are put back as they were.
void GenerateSeason(const std::string& folder, const SeasonOptions& options);
