#pragma once
// The names of the program's own files, and the folder of its settings file.

#include <string>
#include <string_view>

// The settings file, in the settings folder.
constexpr const char* kSettingsFileName = "CRQZ.INI";
// The journal of a change of several files, in the folder of the change (store/ChangeJournal.h).
// It does not match "QZ*.DAT", so it is never taken for a data file.
constexpr const char* kJournalName = "QZCHANGE.JNL";
// The record of the folders that a back-up or restore writes, in the settings folder
// (store/FoldersInUse.h).
constexpr const char* kFoldersInUseName = "QZCOPY.JNL";

// True for the names of the data files: "QZ*.DAT", in capitals.
bool IsDataFileName(std::string_view name);

// The folder of the settings file, ending with '/'.
std::string GetWindowsDir();
