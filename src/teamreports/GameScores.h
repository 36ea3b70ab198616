#pragma once
// The game scores of the current team: every game that the report game selection counts, in
// the long form (a small scoreboard of visitor and home team per game) or the short form (one
// line per game), shown in a grid and kept as text lines for printing.

#include <memory>
#include <string>

#include "statsengine/ReportQuery.h"

class ReportGrid;
struct ScoredGames;  // the games counted and what their texts need

struct GameScores {
    char ScoresForm = 'L';  // 'L' long form, 'S' short form
    // The games counted, shared with the grid, whose rows are written as they are first shown;
    // the text lines are made from them when they are printed.
    std::shared_ptr<const ScoredGames> Games;
    // Lines to print: the lines of the games less the separator after the last game; -1 when
    // no game was counted.
    int ScoreLineCount = 0;
    // The room the lines would take grown 100 lines at a time.
    int ScoreLineCapacity = 0;
};

// Text line n (from 0) of the scores in print order: six lines a game in the long form, two in
// the short form, the separator after the last game included; empty past them. A figure's field
// (a quarter, the overtime or a total of the long form; the ordinal or a total of the short
// form) is as wide as the form has it, but for a figure of any game that does not fit it, which
// widens it in every line to the figure's length and one blank, and one that fills it where it
// would touch a printed character beside it (the quarter before it, the opponent's name before
// the current team's total, the result after the opponent's total), which widens it by one.
std::string ScoreLine(const GameScores& scores, int n);

// The grid rows a game takes in a form: four in the long form ('L'), one in the short form ('S').
int GridRowsPerGame(char form);

// Lays out the grid for the form, reads the games of the open games file that the query's game
// selection counts (through the shared game buffer, ForEachCountedGame) and gives the grid its
// rows; the team is the query's CurrentTeam.
void BuildScores(GameScores& scores, ReportGrid& grid, const ReportQuery& query);
// The same with the query of the shared variables.
void BuildScores(GameScores& scores, ReportGrid& grid);

// Prints the lines with the print options chosen: a heading with the report title and the
// team's name, the lines in a 78-character block with page breaks (in the long form a game
// never starts with fewer than 7 lines left on the page), copy after copy. False when an output
// error stopped it.
bool PrintScores(const GameScores& scores);
