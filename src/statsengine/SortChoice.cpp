/*
 * Translates between the sort dialog's zero-based list entries and the one-based column codes
 * stored in CategorySort, where entry i is code i + 1. Every function first maps the letter with
 * CategoryIndex and, for an unknown letter, does nothing or returns an empty list, -1 or false.
 */
#include "statsengine/SortChoice.h"

#include "store/Shared.h"

std::vector<std::string> SortColumnNames(char category) {
    const int c = CategoryIndex(category);
    if (c < 0) return {};
    const auto& names = Vars().ColumnAbbrev[static_cast<std::size_t>(c)];
    const int last = kCategoryCodeCount[static_cast<std::size_t>(c)];
    // Element 0 is skipped, so with N codes the entries 0..N-1 are codes 1..N.
    return std::vector<std::string>(names.begin() + 1, names.begin() + 1 + last);
}

int SortColumnEntry(char category) {
    const int c = CategoryIndex(category);
    if (c < 0) return -1;
    const int column = Vars().CategorySort[static_cast<std::size_t>(c)].Col;
    if (column < 1 || column > kCategoryCodeCount[static_cast<std::size_t>(c)]) return -1;
    return column - 1;
}

bool SortDescending(char category) {
    const int c = CategoryIndex(category);
    return c >= 0 && Vars().CategorySort[static_cast<std::size_t>(c)].Dir == 'D';
}

void StoreSortChoice(char category, int entry, bool descending) {
    const int c = CategoryIndex(category);
    if (c < 0) return;
    SortSetting& sort = Vars().CategorySort[static_cast<std::size_t>(c)];
    sort.Col = static_cast<std::int16_t>(entry < 0 ? 0 : entry + 1);
    sort.Dir = descending ? 'D' : 'A';
}
