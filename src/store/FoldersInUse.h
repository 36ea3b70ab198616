#pragma once
// The folders that a back-up or restore writes, recorded in the settings folder while it runs.
// Start-up recovers the data folder and the settings folder; the folders of this record are
// recovered with them, so that a copy interrupted by a crash or a kill is completed or undone at
// the next start wherever it was writing.
//
// The record is a small file of the program's own beside the settings file: "TALLYARD FOLDERS
// 1", then one folder per line (ending with '/'). It is written beside its place and renamed
// there, so it is whole or absent.

#include <string>
#include <vector>

// The record's name in the settings folder.
constexpr const char* kFoldersInUseName = "QZCOPY.JNL";

// Records folders (each ending with '/') before a change writes them. A failed write goes to the
// file-error handling.
void NoteFoldersInUse(const std::vector<std::string>& folders);

// Clears from the record every folder that holds no journal any more: once the change is made,
// and once a change that failed has been taken back (a folder whose journal stays is completed
// or undone at the next start; one that is not there is kept for a later start). Nothing is
// reported: a record that stays only makes the next start look at its folders again.
void ForgetFoldersInUse();

// At start-up: completes or undoes the change left in every recorded folder, as opening a file
// of the folder would (CompleteInterruptedChangeIn), and keeps in the record only the folders
// that still hold a journal, or that are not there (a drive that is not mounted).
void RecoverFoldersInUse();
