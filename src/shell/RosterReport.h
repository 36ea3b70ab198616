#pragma once
// The roster printout: headings with the report title and the team's name, then for every
// number on the roster its name line and information lines, page after page, copy after copy.

#include <string>
#include <vector>

#include "shell/RosterData.h"

// The city line: "City, ST 12345", without the parts that are empty; empty when neither a city
// nor a state is given (a zip alone prints no line).
std::string RosterCityLine(const PlayerInfoEntry& info);

// The lines of one number on the roster that print (name, phone, address lines, city line,
// other information), before the blank line that follows every player.
std::vector<std::string> RosterPlayerLines(int number, const PlayerInfoEntry& info);

// Prints the roster with the print options chosen: opens the output, pauses half a second,
// prints every copy and closes the output. Unsaved changes in the table are printed. Stops at
// the first output error the user cancels (PrintError is then 'Y').
void PrintRoster(const PlayerInfoTable& info);
