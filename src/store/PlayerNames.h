#pragma once
// The name a roster number holds while no player is on it.

#include <string>

// "Player 7" (as the team opening sets it) or, with lowerCase, "player 7" (as the roster window
// sets it when it removes a number).
std::string PlaceholderName(int number, bool lowerCase = false);
