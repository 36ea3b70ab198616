#pragma once

#include <string>

#include "store/DataFiles.h"

// The rules that keep a team's games file (file 4) and results file (file 5) in step when a game
// is added, changed, inserted or deleted, the index of the current game's result records, and
// the search for a game's record. They work on the current team's open files and on the shared
// variables: CurGameNo, CurGameRecNo, GameEditMode and CurrentGame (Vars()), and the result
// index of EntryVars().
//
// Every pass that renumbers or re-marks result records changes only the header bytes named and
// carries the other bytes of each record over as they are, in both record layouts. Passes over
// several records build the files' new contents and replace the files together in one step, so
// that a failure or an interruption never leaves a record lost or duplicated, nor the games and
// results files numbered apart.

// Game and record numbers are 16-bit in the files: a games file holds at most this many records.
constexpr int kMaxFileRecords = kMaxDataFileRecords;

// Tells the user that game CurGameNo is missing from the games file (only a damaged file lacks a
// game the list offered); outcome, when given, follows the sentence ("Nothing was saved.").
void ReportGameNotFound(const std::string& outcome = "");

enum class GameSaveResult {
    Saved,
    GameNotFound,  // "C"/"I": CurGameRecNo is not the record of active game CurGameNo
    FileFull,      // "A"/"I": the games file already holds kMaxFileRecords records
    BadMode,       // GameEditMode is none of "A", "C", "I"
};

// The record number of active game gameNo, searching forward from record gameNo to the last
// record; 0 when there is none. Each record read lands in Vars().GameBuf and sets the point
// totals, so after a successful search they describe the found game.
int FindGameRecord(int gameNo);

// Writes Vars().CurrentGame as game CurGameNo as GameEditMode says: "A" appends it, "C" rewrites
// record CurGameRecNo, "I" inserts it in front of record CurGameRecNo, moving every later game
// up one and adding 1 to the game number of every result record numbered CurGameNo or more.
// Ends with IndexGameStats. Nothing is written unless the result is Saved.
GameSaveResult SaveGame();

// Deletes game CurGameNo, whose record is CurGameRecNo: the record is marked deleted and takes
// the game number of the record before it (0 for the first); later games and result records of
// later games are numbered one lower; the game's result records are marked deleted. Returns
// false, writing nothing, when CurGameRecNo is not the record of active game CurGameNo.
bool DeleteGame();

// Indexes the active result records of game CurGameNo (GameResultIndex, PlayedCount), finds
// where a new record of the game goes (GameResultsNext) and counts the file (ResultRecTotal).
// Active records of the game whose game type or special-select mark differ from
// CurrentGame.GameType / CurrentGame.SpecialSelect get the game's values. Records whose player
// number is outside 1..99 or whose category letter is unknown are neither indexed nor counted.
void IndexGameStats();
