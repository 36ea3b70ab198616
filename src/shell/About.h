#pragma once
// The texts of the About window.

#include <string>

// "Copyright © <year> Corvane Software" (ANSI).
std::string CopyrightLine(int year);
// The year of the computer's current date.
int CurrentYear();
// "Build: 2.1.7": the program's major version, minor version and revision.
std::string BuildLine();
