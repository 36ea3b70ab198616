#pragma once
// Back-up and restore of the data files: every non-empty QZ*.DAT file is copied from the data
// directory to another folder, or from that folder into the data directory.

#include <functional>
#include <string>
#include <vector>

// The title of the message that refuses a folder.
constexpr const char* kInvalidDirectory = "Invalid Directory";

// True for the names a back-up or restore copies: "QZ*.DAT", in capitals.
bool IsBackupFileName(const std::string& name);

// The names of the files of a folder that a back-up or restore copies, in the order the folder
// lists them (folders are left out). A folder that cannot be listed goes to the file-error
// handling.
std::vector<std::string> BackupFileNames(const std::string& folder);

// Why OK refuses the other folder (its path, the file system's own bytes): the message to show, or
// empty. Refused are the data directory itself (however the path names it), a data directory that
// no longer exists, a source folder whose data files cannot be read and a target folder the
// program cannot write to. It only looks: nothing is closed, made or copied. backupMode 'Y' backs
// up.
std::string BackupFolderProblem(const std::string& folderUtf8, char backupMode);

// Copies the data files (backupMode 'Y': from DataPath to folder, else from folder to DataPath)
// after closing every open file, all in one change (all or nothing); empty files are skipped.
// beforeCopy gets the source path of each file just before it is copied. Returns the number of
// files copied.
int CopyBackupFiles(char backupMode, const std::string& folder,
                    const std::function<void(const std::string& source)>& beforeCopy = {});

// The message at the end of a back-up or restore: its title and text.
std::string BackupCompleteTitle(char backupMode);
std::string BackupCompleteText(char backupMode, int count);
