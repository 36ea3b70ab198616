#pragma once
// The choice of the data directory: the folder of the teams file and of every team's files.

#include <string>

#include "store/OsFiles.h"

// The longest data directory the settings file can keep, its final '/' included.
constexpr std::size_t kMaxDataPathLength = 145;

// The message shown when the chosen folder cannot become the data directory, and its title.
constexpr const char* kSelectValidDataDirectory = "Select valid data directory";
constexpr const char* kDriveDirectoryError = "Drive/Directory Error";

// Why a folder (its path, the file system's own bytes) cannot become the data directory: the
// message to show (it may hold a path), or empty when it can. Refused are paths that are not
// absolute, that are too long for the settings file (which counts bytes), folders in which the
// teams file cannot be opened, or cannot be made when it is missing, and folders holding a data
// file that the program could not replace (DataFolderBlocker). Nothing in the folder is changed.
std::string DataDirectoryProblem(const std::string& folder);

// The first data file of a folder (ending with '/') that the program could not replace, so that
// a change of it would fail, as a failure that names it: another user's file in a folder with the
// sticky bit (kErrNotReplaceable), anything but a file under a data file's name (kErrNotAFile), a
// link it does not follow (kErrLinkRefused); or the folder itself when the program cannot make
// files there. No failure when there is none.
FileError DataFolderBlocker(const std::string& folder);

// "Select valid data directory", naming the teams file when it is what failed.
std::string SelectValidDataDirectoryText(const FileError& failure);

// Makes the folder the data directory: DataPath (with a trailing '/'), the team list of
// its teams file (made with the default names when missing; nothing else in the folder is
// changed), TeamsFileError cleared.
void TakeDataDirectory(const std::string& folder);

// The main window's caption after the data directory window closes.
std::string DataDirectoryCaption();
