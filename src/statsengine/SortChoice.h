#pragma once
// The sort dialog's choice: the columns of a category offered by list entry, and the category's
// stored sort column and direction (its pair of CategorySort).

#include <string>
#include <vector>

// The abbreviations of column codes 1..N of a category, in code order: entry i stands for code
// i + 1. Empty for a letter that is not one of the six player categories.
std::vector<std::string> SortColumnNames(char category);

// The entry of the category's stored sort column, or -1 when it has none to show (a column of
// 0, below 0 or beyond the category's last code).
int SortColumnEntry(char category);

// True when the category's stored direction is "D"; any other direction shows as ascending.
bool SortDescending(char category);

// OK: stores entry + 1 as the sort column (0 when no entry is selected, entry -1) and "D" or
// "A". Only the pair of this category changes.
void StoreSortChoice(char category, int entry, bool descending);
