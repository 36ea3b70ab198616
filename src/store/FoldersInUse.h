#pragma once
// The folders outside the program's own where a change of files is under way (the folder a
// back-up writes), recorded in the settings folder while the change runs. The next start looks
// in each for a journal of the program's, so that a change interrupted by a crash or a kill is
// completed or undone wherever it was writing. The record only says where to look: recovery in
// such a folder acts on what a whole journal there names, never on the record's word.
//
// The record is a small file of the program's own in the settings folder: "TALLYARD FOLDERS 1",
// then one folder per line (ending with '/'). It lies under "QZCOPY.JNL" where that name is free,
// and under "QZCOPY.<tag>.JNL" otherwise (store/WorkingFiles.h); it is written whole beside its
// place and renamed there, or made under its free name once whole, so it is whole or absent. Only
// a regular file (no link) of the user running the program, of at most kMostFoldersInUseBytes,
// that begins with that line is a record of the program's: anything else under its names (or
// beside them) is never read as one, replaced or removed, and names no folder.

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

// The settings folder when the program cannot make files there (so that no folder can be noted),
// or empty.
std::string FoldersInUseBlocker();

// Records folder (ending with '/') before a change writes there.
FileError NoteFolderInUse(const std::string& folder);

// Keeps in the record only the folders for which stillInUse holds. Nothing is reported: a record
// that stays only makes the next start look at its folders again.
void ForgetFoldersInUse(const std::function<bool(const std::string& folder)>& stillInUse);
