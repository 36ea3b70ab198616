#pragma once
// The team record: the current team's games won, lost and tied, winning percentage and points
// by game type, with a totals row; shown in a grid and printed as a centred table.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "statsengine/ReportQuery.h"

class ReportGrid;

// Index 1..7 is the game type, index 8 the totals (element 0 unused).
constexpr int kRecordTotals = 8;

struct RecordFigures {
    std::array<int, 9> Won{};
    std::array<int, 9> Lost{};
    std::array<int, 9> Ties{};
    std::array<float, 9> Pct{};  // a fraction; 0 without games
    std::array<std::int32_t, 9> PointsFor{};
    std::array<std::int32_t, 9> PointsAgainst{};
    int GamesCounted = 0;  // games of the totals

    int Games(int i) const { return Won[i] + Lost[i] + Ties[i]; }
};

// Counts the games of the open games file that the query's game selection counts. A game whose
// type is not 1..7 is counted in the totals only. The games are read through the shared game
// buffer (ForEachCountedGame).
RecordFigures ComputeRecord(const ReportQuery& query);
// The same with the query of the shared variables.
RecordFigures ComputeRecord();

// Writes the figures into the grid (10 rows, row 0 the headers): a row per game type with
// games, an empty row and the totals. Returns true when the table has a tie, which adds the
// "Tie" column as the last one.
bool ShowRecordGrid(const RecordFigures& figures, ReportGrid& grid);

// The printed table: header and dash lines, the line of each game type with games, and the
// totals line. The ties field follows Lost when the record has a tie. A field is as wide as the
// table has it, but for a figure that does not fit it, which widens it to the figure's length
// and one blank, and a figure that fills it where the field before it on its line ends in a
// printed character, which widens it by one.
struct RecordLines {
    std::string Header;
    std::string Dashes;
    std::vector<std::string> Types;
    std::string Totals;
};
RecordLines BuildRecordLines(const RecordFigures& figures);

// Prints the record with the print options chosen (heading with the report title and the
// current team's name, the table, copy after copy). False when an output error stopped it.
bool PrintRecord(const RecordLines& lines);
