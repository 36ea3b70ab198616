#pragma once
// Writing a game's results back into the team's results file: every player and category with
// an active record of the game gets it rewritten in place (or withdrawn when the player is no
// longer marked played), and every newly marked one gets a new record at the end of the game's
// block, so the file stays grouped by game.

#include <array>
#include <optional>

#include "entry/PlayerEntry.h"
#include "store/DataFiles.h"

// Per category (P C R D K T), the record number of each player's active record of the game
// (1..99; 0 for none).
using ResultIndexTable = std::array<std::array<int, kMaxPlayerNo + 1>, kCategoryCount>;

struct GameResultsSave {
    int GameNo = 0;
    char GameType = '1';
    char SpecialSelect = '1';
    int ResultsNext = 1;  // where the game's first new record goes
};

// A results file holds at most this many records.
constexpr int kMaxResultRecords = kMaxDataFileRecords;

// The new content of the results file (the same bytes as writing the records one by one: bytes
// after the last whole record stay where no new record covers them), or nothing when the new
// records would take the file past its record limit (then nothing may be written).
std::optional<Bytes> BuildSavedResults(const Bytes& file, const PlayerEntryTable& entries,
                                       const ResultIndexTable& index, const GameResultsSave& game);
