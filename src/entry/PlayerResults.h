#pragma once
// The player results of the current game outside the window: loading every player's entries
// from the game's active result records, the numbers the player table lists, storing the boxes
// and lists of the entry on show, writing the entries back into the results file, and the
// header lines of the game.

#include <array>
#include <string>
#include <vector>

#include "entry/PlayerEntry.h"
#include "store/Records.h"

// Fills every entry of the 99 player numbers from the current game's active result records
// (EntryVars().GameResultIndex, built by IndexGameStats): a category with a record is marked
// played and takes the record's values; one without is not played and empty. The records are
// read through the record procedures of the open results file; nothing is written.
void LoadGameResults(PlayerEntryTable& entries);

// The player numbers of the player table in row order: every number on the roster
// (Vars().PlayerSlotFree is not 'Y') or marked played in a category, ascending; number 1 alone
// when no number qualifies.
std::vector<int> PlayerTableNumbers(const PlayerEntryTable& entries);

// Stores the entry on show into its block: the boxes of Passing, Receiving, Rushing and Defense,
// or the kick or return lines with the user-named boxes of Kicking and Returns. Played is not
// touched; any other letter stores nothing.
void StoreEntry(PlayerEntry& entry, char category, const BoxTexts& boxes,
                const std::vector<std::string>& kickLines,
                const std::vector<std::string>& returnLines);

enum class ResultsWrite {
    Saved,
    FileFull,  // the new records would take the file past its record limit: nothing written
};

// Writes the entries of game CurGameNo back into the open results file in one replacement of
// the file: records of the game rewritten in place or withdrawn, new ones inserted at the end of
// the game's block (EntryVars().GameResultsNext), with the game's type and special-select mark
// of Vars().CurrentGame.
ResultsWrite WriteGameResults(const PlayerEntryTable& entries);

// The header of the player results window for a game.
struct GameHeader {
    std::string GameNumber;    // "Game 3"
    std::string VisitorName;   // 25 characters
    std::string VisitorScore;  // " 14 "
    std::string HomeName;
    std::string HomeScore;
    std::string GameDate;  // 14 characters; blank for no date
    std::string Location;  // 20 characters
};

// A home game ('1') lists the opponent first and the current team second; an away game the other
// way round. A blank name on the visitor's line, or else on the home line, reads "Opponents".
GameHeader BuildGameHeader(const GameRecord& game, int gameNo, int oppTotal, int teamTotal,
                           const std::string& teamName);
