#pragma once
// The data files open under their numbers (store/DataFiles.h), kept here so that the program's
// end at once (store/Host.h) can close them all.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

struct OpenFile {
    int Fd = -1;
    std::string Path;
    std::size_t RecordLength = 0;
    // Opened to read only (OpenDataFileToRead): nothing is written through it, so its length
    // stays the one found when it was opened.
    bool ReadOnly = false;
    std::int64_t Length = 0;
};

// The open files by number.
std::map<int, OpenFile>& OpenFiles();

// Closes every open file without the error handling (used when the program ends at once).
void CloseAllFilesQuietly();
