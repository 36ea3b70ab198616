#include "shell/Backup.h"

#include <sys/stat.h>

#include <cerrno>

#include "shell/Folders.h"
#include "store/DataFiles.h"
#include "store/OsFiles.h"
#include "store/Shared.h"

namespace {

// The length of a file, asking the file-error handling until it can be read.
std::int64_t FileLength(const std::string& path) {
    for (;;) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0) return st.st_size;
        HandleFileError(FileErrorFromErrno(errno));
    }
}

}  // namespace

bool IsBackupFileName(const std::string& name) {
    return name.size() >= 6 && name.compare(0, 2, "QZ") == 0 &&
           name.compare(name.size() - 4, 4, ".DAT") == 0;
}

std::vector<std::string> BackupFileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (;;) {
        const int err = OsListFolder(folder, names);
        if (err == 0) break;
        HandleFileError(err);
    }
    std::vector<std::string> files;
    for (const std::string& name : names) {
        if (IsBackupFileName(name) && OsIsFile(folder + name)) files.push_back(name);
    }
    return files;
}

std::string BackupFolderProblem(const std::string& folderUtf8, char backupMode) {
    if (folderUtf8.empty() || folderUtf8.front() != '/') {
        return "The path of this folder holds characters that the program cannot use. Select "
               "another folder.";
    }
    if (IsSameFolder(WithTrailingSlash(folderUtf8), Vars().DataPath)) {
        return backupMode == 'Y' ? "Can not back up to working directory"
                                 : "Can not restore from working directory";
    }
    return {};
}

int CopyBackupFiles(char backupMode, const std::string& folder,
                    const std::function<void(const std::string& source)>& beforeCopy) {
    const std::string other = WithTrailingSlash(folder);
    const std::string& data = Vars().DataPath;
    const bool backUp = backupMode == 'Y';
    const std::string& from = backUp ? data : other;
    const std::string& to = backUp ? other : data;
    // Every open file is closed: the team's files and the teams file may be replaced.
    CloseDataFile(kAllFiles);
    int count = 0;
    for (const std::string& name : BackupFileNames(from)) {
        const std::string source = from + name;
        if (FileLength(source) == 0) continue;
        if (beforeCopy) beforeCopy(source);
        CopyDataFile(source, to + name);
        ++count;
    }
    return count;
}

std::string BackupCompleteTitle(char backupMode) {
    return backupMode == 'Y' ? "Back Up Complete" : "Restore Complete";
}

std::string BackupCompleteText(char backupMode, int count) {
    return std::to_string(count) + (backupMode == 'Y' ? " files backed up!" : " files restored!");
}
