#pragma once
// The minimum games dialog's choice: the minimum number of games played (0: no split).

#include <string>
#include <string_view>

// The text the box opens with: MinimumGames without a leading blank.
std::string MinimumGamesText();

// OK: MinimumGames becomes the number value of the box (empty text gives 0).
void StoreMinimumGames(std::string_view boxText);
