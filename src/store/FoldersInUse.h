#pragma once
// The folders outside the program's own where a change of files is under way (the folder a
// back-up writes), recorded in the settings folder while the change runs. The next start looks
// in each for a journal of the program's, so that a change interrupted by a crash or a kill is
// completed or undone wherever it was writing. The record only says where to look: recovery in
// such a folder acts on what a whole journal there names, never on the record's word.
//
// The record is a small file of the program's own beside the settings file: "TALLYARD FOLDERS
// 1", then one folder per line (ending with '/'). It is written whole beside its place and renamed
// there, so it is whole or absent. Only a regular file of at most kMostFoldersInUseBytes that
// begins with that line is a record of the program's: anything else under its name (or beside it)
// is never replaced or removed, and names no folder.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "store/OsFiles.h"
#include "store/ProgramFiles.h"

// The largest record the program writes (the oldest folders give way to the newest).
constexpr std::size_t kMostFoldersInUseBytes = std::size_t{64} * 1024;

// The recorded folders.
std::vector<std::string> FoldersInUse();

// The path of a file under the record's name, or beside it where a new record is written, that is
// no record of the program's (so that no folder can be noted: it is never replaced), or empty.
std::string FoldersInUseBlocker();

// Records folder (ending with '/') before a change writes there. A file that is no record of the
// program's in the way fails, naming it.
FileError NoteFolderInUse(const std::string& folder);

// Keeps in the record only the folders for which stillInUse holds. Nothing is reported: a record
// that stays only makes the next start look at its folders again.
void ForgetFoldersInUse(const std::function<bool(const std::string& folder)>& stillInUse);
