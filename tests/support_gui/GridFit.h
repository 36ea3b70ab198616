#pragma once
// Whether a grid shows its texts whole: each cell's text against the room the grid shows of its
// column on the screen now, in the grid's font.

#include <string>
#include <vector>

class GridTable;

// The cells whose shown text is not whole: wider than its column less the cell's margins, or,
// where its alignment puts it in the column, not within the part of the column the grid shows
// now (a column partly under a scroll bar or past the edge of the grid is cut; one out of view
// shows nothing). The columns from `first` up to `end` (excluded; to the last one when end is
// -1), every row, as "row r, column c: text (where it lies and what is in view)". Blanks at the end
// the alignment leaves outside the column (trailing ones of a left-aligned text, leading ones of a
// right-aligned one) do not count.
std::vector<std::string> CutCells(const GridTable& table, int first = 0, int end = -1);
