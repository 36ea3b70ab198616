#pragma once
// The special-select marks of a team's games: the game list in which the game selection dialog
// shows them, and the writing of changed marks into the team's games and results files.

#include <string>
#include <vector>

#include "store/Records.h"

// A game's line in the list: its number as Str gives it, two blanks, the date as MM/DD/YY, two
// blanks, the opponent (25 characters), a blank, then the own total right-justified in 2,
// " - " and the opponents' total left-justified in 2 (a total that does not fit gives nothing).
std::string SpecialSelectLine(const GameRecord& game);

struct SpecialSelectList {
    std::vector<std::string> Lines;  // one per active game, in file order: line i is game i + 1
    std::vector<bool> Marked;        // per line: the game is marked "2"
};

// How many lines are marked.
int MarkedCount(const std::vector<bool>& marked);

// The list of the current team's open games file. Only an active game whose number has a line
// marks that line. Empty unless exactly one team is selected.
SpecialSelectList LoadSpecialSelectList();

// The number of marked games as the dialog shows it: right-justified in 3 characters.
std::string GamesSelectedText(int count);

// Writes the marks of the list (line i for game i + 1) into the current team's games and
// results files, as one change of both: every active game and every active result record of a
// game that has a line gets "2" when its line is marked, else "1". Only that byte changes;
// deleted games, withdrawn and deleted results and every other byte stay as read. Does nothing
// when several teams are selected.
void SaveSpecialSelectMarks(const std::vector<bool>& marked);
