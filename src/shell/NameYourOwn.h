#pragma once
// The user's names of the seven game types and of the five user-named values of each
// statistics category, as the Name Your Own window edits them.

#include <array>
#include <string>

#include "store/Shared.h"

// The texts of the window's boxes: game types 1..7, and per category values 1..5 (element 0
// unused, as in the settings mirror). ANSI.
struct NameYourOwnTexts {
    std::array<std::string, 8> GameTypes;
    std::array<std::array<std::string, 6>, kCategoryCount> UserCols;
};

// The stored name of a game type (1..7) typed as text: blanks around it removed, "GameType n"
// when nothing is left, filled with blanks to 10 characters.
std::string GameTypeNameFromText(const std::string& typed, int gameType);

// The stored short name of user value k (1..5) of a category (0..5): blanks around it removed,
// the category letter and k when nothing is left, filled with blanks to 3 characters.
std::string UserColFromText(const std::string& typed, int category, int value);

// The names as the window shows them: the settings mirror without trailing blanks.
NameYourOwnTexts CurrentNameYourOwn();

// Stores the typed names in GameTypeNames and UserCols, and renames the user-named columns of
// ColumnAbbrev, so every window shows the new names at once. The settings file gets them at
// exit.
void StoreNameYourOwn(const NameYourOwnTexts& typed);
