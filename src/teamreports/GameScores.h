#pragma once
// The game scores of the current team: every game that the report game selection counts, in
// the long form (a small scoreboard of visitor and home team per game) or the short form (one
// line per game), shown in a grid and kept as text lines for printing.

#include <string>
#include <vector>

#include "statsengine/ReportQuery.h"

class ReportGrid;

struct GameScores {
    char ScoresForm = 'L';  // 'L' long form, 'S' short form
    // The text lines in print order (line 1 is element 0), grown 100 lines at a time.
    std::vector<std::string> ScoreLines;
    // Lines to print: the lines written less the separator after the last game; -1 when no
    // game was counted.
    int ScoreLineCount = 0;
    int ScoreLineCapacity = 0;
};

// Lays out the grid for the form, reads the games of the open games file that the query's game
// selection counts (through the shared game buffer, ForEachCountedGame) and fills the grid and
// the text lines; the team is the query's CurrentTeam.
void BuildScores(GameScores& scores, ReportGrid& grid, const ReportQuery& query);
// The same with the query of the shared variables.
void BuildScores(GameScores& scores, ReportGrid& grid);

// Prints the lines with the print options chosen: a heading with the report title and the
// team's name, the lines in a 78-character block with page breaks (in the long form a game
// never starts with fewer than 7 lines left on the page), copy after copy. False when an output
// error stopped it.
bool PrintScores(const GameScores& scores);
