#pragma once
// The report options a user chooses for the reports: the sort of a category and the game
// selection.

#include <cstdint>
#include <string>

struct SortSetting {
    std::int16_t Col = 0;
    char Dir = ' ';  // 'D' descending; anything else ascending
};

struct GameSelectionOptions {
    int FromGame = 1;
    int ToGame = 999;
    char AllGameTypes = 'Y';
    char SpecialSelectOnly = 'N';
    int PlayerNumberFilter = 0;
    std::string PlayerNameFilter;
};
