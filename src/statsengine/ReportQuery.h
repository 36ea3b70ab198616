#pragma once
// What a report computes: the category, the listing (every player of the selected teams, or one
// player's games), the game selection, the sort and the minimum games. The windows build it from
// the report options they keep and hand it to the computations of both report folders.

#include <array>
#include <string>

#include "store/Records.h"
#include "store/ReportOptions.h"

using PlayerNameList = std::array<std::string, kMaxPlayerNo + 1>;

struct ReportQuery {
    char Category = ' ';  // a category letter (kCategoryLetters)
    // The one-player listing: the games of Player of CurrentTeam, one row per game.
    bool OnePlayer = false;
    int Player = 0;
    // The team of a one-player listing and of the team reports.
    int CurrentTeam = 0;
    std::array<char, kTeamCount + 1> TeamSelected{};  // 1..100, 'Y' / 'N'
    int SelectedTeamCount = 0;
    GameSelectionOptions Games;
    std::array<char, 8> GameTypeSelected{};  // 1..7, 'N' leaves the type out
    SortSetting Sort;                        // the sort of Category
    int MinimumGames = 0;

    // The first selected team, or 0 when none is.
    int FirstSelectedTeam() const;
};
