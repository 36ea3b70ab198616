#pragma once
// Whether a grid shows its texts whole: each cell's text against the room its column gives it on
// the screen, in the grid's font.

#include <string>
#include <vector>

class GridTable;

// The cells whose shown text is wider than the room in its column (the column's width less the
// cell's margins), as "row r, column c: text (w > room)". Blanks at the end the alignment leaves
// outside the column (trailing ones of a left-aligned text, leading ones of a right-aligned one)
// do not count.
std::vector<std::string> CutCells(const GridTable& table);
