#pragma once
// The one-player dialog's choice: a line per player number 1..99 and the player chosen.

#include <string>
#include <vector>

// The 99 player names in number order, 17 characters each: line i is player number i + 1
// (placeholder names included).
std::vector<std::string> PlayerChoiceLines();

// The line selected when the dialog opens: the current player's, or the first line when there
// is none (a current player outside 1..99).
int CurrentPlayerLine();

// OK: the one-player listing of the player of the line.
void StorePlayerChoice(int line);
