#pragma once
// Start-up and exit: the settings mirror, the team list and the empty-file sweep.

#include <string>

// Reads the settings into the mirror, runs the program-folder set-up, builds the column names,
// completes or undoes a back-up or restore that an interrupted run left (store/FoldersInUse.h)
// and loads the team list. A settings file of the wrong length ends the program with its message;
// a teams file that cannot be opened leaves TeamsFileError at 'E'.
void InitProgram();

// (Re)loads the 100 team names from the teams file of DataPath, renewing a file of the wrong
// length. The teams file stays open.
void LoadTeamList();

// Writes the settings mirror back, deletes every empty data file of the data folder and ends
// the program.
[[noreturn]] void SaveSettingsAndExit();

// The main window's caption after start-up: product, version and data folder.
std::string ProgramCaption();

// Deletes every QZ*.DAT file of the folder whose length is 0, in listing order; the first file
// that cannot be opened or deleted ends the sweep. The files that the folder's journal names
// (a change that waits for a file it cannot reach) are left alone.
void DeleteEmptyDataFiles(const std::string& folder);

// A folder as the settings store it: blanks removed around it, a trailing '/' added when missing.
std::string FolderFromSetting(const std::string& stored);
