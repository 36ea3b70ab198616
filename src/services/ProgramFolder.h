#pragma once
// The program-folder set-up run once at start-up: it locates the help and, once after an
// installation that asks for it, moves what the installation left in the program folder into the
// program's data folder.
//
// The installation asks for the move with the marker file movefile.txt in the program folder.
// The move runs only when the program runs from its standard folder, and the marker is deleted
// first, so the move is tried once per marker. Every entry of the program folder moves except
// the "help" folder, the program itself and files whose names end in "log".

#include <string>

#include "services/SystemHelpers.h"

constexpr const char* kMoveMarkerName = "movefile.txt";

// The set-up for the running program (see RunningProgramSite).
void ReadINI();

// The set-up for a given program folder and system folders. Any failure shows the "Error Handler"
// box: Yes goes on with the next step (an entry whose copy failed stays where it is), No ends the
// program at once.
void ReadINI(const ProgramSite& site);

// True when an entry of the program folder stays there.
bool StaysInProgramFolder(const std::string& name, bool isFolder,
                          const std::string& executableName);
