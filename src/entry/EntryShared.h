#pragma once
// The state of the game and player-results entry: the index of the current game's result
// records, and what the game window and the import dialog hand to each other. One instance,
// reached through EntryVars(); ResetEntryVars() gives a fresh one (tests start from it).
//
// The current game itself (CurGameNo, CurGameRecNo, CurrentGame, GameEditMode, MenuGameNo and
// the point totals) lives in the program's shared variables (Vars()). CurrentGame.GameType and
// CurrentGame.SpecialSelect are the current game's type and special-select mark.

#include <array>
#include <string>

#include "entry/ResultSave.h"
#include "store/Records.h"
#include "store/Shared.h"

struct EntryShared {
    // Result index of the current game, built by IndexGameStats. By category index 0..5
    // (Passing, Receiving, Rushing, Defense, Kicking, Returns) and player number 1..99: the
    // record number of the player's active result record in that category, 0 for none.
    ResultIndexTable GameResultIndex{};
    // Active result records of the current game per category.
    std::array<int, kCategoryCount> PlayedCount{};
    // The record number at which a new result record of the current game goes.
    int GameResultsNext = 0;
    // Records of the results file when last counted.
    int ResultRecTotal = 0;

    // Game window.
    int OpponentTeam = 0;      // 1..100 when the opponent is one of the teams, else 0
    char GameDateError = 'N';  // 'Y' when the last date check found the date invalid
    std::string GameDateText;  // long form of the last valid date, 14 characters
    char SaveGameOnly = 'N';   // 'Y' while Player Screen runs OK to save only

    // Import dialog.
    char ImportAccepted = 'N';  // 'Y' when the dialog was left with OK
    char ImportComment = 'N';   // 'Y' when the comment is to be copied too
};

EntryShared& EntryVars();
void ResetEntryVars();
