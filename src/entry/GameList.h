#pragma once
// The one-line text of a game shown by the game list and the import dialog, and the reading of
// a games file into such lines.

#include <string>
#include <vector>

#include "store/DataFiles.h"
#include "store/Records.h"

// The line of a game: number (3), blank, MM/DD/YY, two blanks, the game type's name (10), two
// blanks, the opponent (25), own total right-aligned in 4, "-", opponents' total left-aligned
// in 4, then "Won", "lost" or "tie ". Totals are the sums of the record's points. A game type
// that is not "1".."7" shows as blanks.
std::string FormatGameLine(const GameRecord& game);

struct GameLine {
    std::string Text;
    int RecordNo = 0;
};

// The active games of an open games file (the current team's, file 4, or the import source,
// file 8), in file order, each with its record number. The file is read once, every record in
// turn; a game's line is built only when it is asked for, so that a file of 32,767 games is
// listed at once. After reading, Vars().GameBuf and the point totals hold the last record, as
// if every record had been read into them.
class GameLineList {
  public:
    void Read(int fileNo);
    int Count() const { return static_cast<int>(recordNos_.size()); }
    // The line and the record number of a game by its row (from 0).
    std::string Line(int row) const;
    int RecordNo(int row) const;

  private:
    RecordImages records_;        // every record of the file
    std::vector<int> recordNos_;  // the records of the active games
};

// Every line of an open games file at once, with its record numbers.
std::vector<GameLine> ReadGameLines(int fileNo);

// The line to select when a list of lineCount games opens for game menuGameNo (0 or a number
// past the end: the last line); -1 for an empty list.
int GameListSelection(int menuGameNo, int lineCount);
