#pragma once
// The choice of the data directory: the folder of the teams file and of every team's files.

#include <string>

// The longest data directory the settings file can keep, its final '/' included.
constexpr std::size_t kMaxDataPathLength = 145;

// The message shown when the chosen folder cannot become the data directory, and its title.
constexpr const char* kSelectValidDataDirectory = "Select valid data directory";
constexpr const char* kDriveDirectoryError = "Drive/Directory Error";

// Why a folder (its path, the file system's own bytes) cannot become the data directory: the
// message to show, or empty when it can. Refused are paths that are not absolute, that are too
// long for the settings file (which counts bytes), and folders in which the teams file cannot be
// opened.
std::string DataDirectoryProblem(const std::string& folder);

// Makes the folder the data directory: DataPath (with a trailing '/'), the team list of
// its teams file (created with the default names when missing), TeamsFileError cleared.
void TakeDataDirectory(const std::string& folder);

// The main window's caption after the data directory window closes.
std::string DataDirectoryCaption();
