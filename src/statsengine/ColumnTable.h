#pragma once
// The report columns of the six player statistics categories: for every category letter
// ("P" Passing, "C" Receiving, "R" Rushing, "D" Defense, "K" Kicking, "T" Returns) and column
// code 1..N (N = 23, 22, 18, 17, 22, 20), what a statistics slot holds for it, its header, its
// grid width in twips, its printed width in characters and the kind of its cells. The last five
// codes of every category are the user-named values 1..5, headed by the user's short names.
// ColumnCodes.h names the codes.

#include <cstdint>
#include <string>

// The value a slot holds for a code.
enum class ColumnType {
    Int16,          // games played, points, yards at the catch, return maxima (held in 32 bits)
    Int32,          // counts, sums and the other maxima
    Float,          // sacks, percentages, averages and the passer rating
    MadeAttempted,  // two 32-bit counts: made and attempted (Kicking codes 2 and 11 to 15)
};

// How the column's cells are written, and what the rows are sorted on.
enum class CellKind {
    Whole,          // the integer's digits; sorts on the value
    OneDecimal,     // mask "##0.0" in the grid; sorts on the unrounded value
    WholeFloat,     // the float's shortest text (Passing sacks); sorts on the unrounded value
    MadeAttempted,  // FormatMadeAttempted(made, attempted); sorts on the made count
};

struct ColumnSpec {
    const char* Header;  // the grid header; empty for a user-named value (see ColumnHeader)
    ColumnType Type;
    int GridWidth;  // twips; 0 for a user-named value, whose width follows its name
    int PrintWidth;
    CellKind Cell;
};

// The number of column codes of a category letter; 0 for any other letter.
int ColumnCodeCount(char category);

// The column of a code, or nullptr when the code is not one of the category's (0, negative,
// above the category's last code, or a letter that is no player category).
const ColumnSpec* FindColumn(char category, int code);

// 1..5 when the code is one of the category's user-named values, else 0.
int UserValueNumber(char category, int code);

// The grid header of a code: the fixed text, or for a user-named value the category's short
// name of that value (Vars().UserCols) with trailing blanks removed, which may be empty. Empty
// for a code that is no column.
std::string ColumnHeader(char category, int code);

// The grid width of a code in twips; a user-named value is 300, 350 or 400 for a name of 1, 2
// or 3 characters, 550 for an empty one, and 450 for a Receiving name "YAC" or "Y@C". 0 for a
// code that is no column.
int ColumnGridWidth(char category, int code);

// The made/attempted text of the Kicking extra-point and field-goal cells: made, "/",
// attempted, then the percentage with one decimal and "%" right-justified in 7 characters
// ("2/3  66.7%", "1/1 100.0%", "0/0   0.0%").
std::string FormatMadeAttempted(std::int32_t made, std::int32_t attempted);
