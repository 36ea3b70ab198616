#pragma once
// Folder questions of the set-up windows. Paths are the file system's own bytes.

#include <string>

// A folder as the program keeps it: with a trailing '/' added when it has none.
std::string WithTrailingSlash(const std::string& folder);

// True when the two paths name the same folder: the same folder on disk (so a link to it, or a
// path through "..", counts as the same); paths that cannot be looked at are compared as text
// after removing "." and ".." steps and trailing separators.
bool IsSameFolder(const std::string& a, const std::string& b);

// The folder itself when it exists, else the nearest existing folder above it ("/" at worst).
std::string NearestExistingFolder(const std::string& path);
