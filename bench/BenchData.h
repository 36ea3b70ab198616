#pragma once
// The data the benchmark measures on: generated seasons of 100 teams, a team with a full games
// file, and a copy of a team that the editing figures change. Every folder lies under one
// temporary folder, removed when the program ends however it ends.

#include <string>
#include <vector>

constexpr int kBenchTeams = 100;

struct BenchData {
    std::string Season16;  // 100 teams, 16 games each
    std::string Season64;  // 100 teams, 64 games each
    std::string LongList;  // team 1 with a games file of 32,767 records
    std::string Editing;   // a copy of team 1 of Season64, for inserts and saves
    // A copy of Season16 that back-ups read and restores write, the folder they back up to, and
    // the folder of the plain copies they are measured against.
    std::string Backed;
    std::string BackupFolder;
    std::string CopyFolder;
};

// Generates every folder and points the settings (a settings folder of its own) at Season16.
BenchData MakeBenchData();

// Points the settings file at a data folder (DataPath and FormatPath), for the next start-up.
void SetDataFolderSetting(const std::string& folder);

// The paths of a kind of team file ("QZPN", "QZGS", "QZPS") of teams 1..teams in a folder.
std::vector<std::string> TeamFiles(const std::string& folder, const char* kind, int teams);

// One plain read of each file into memory: open, size, one read of the whole file, close.
// Returns the bytes read.
std::size_t ReadFiles(const std::vector<std::string>& paths);
