#include "shell/Backup.h"

#include <sys/stat.h>

#include <cerrno>

#include "shell/Folders.h"
#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/FoldersInUse.h"
#include "store/OsFiles.h"
#include "store/Shared.h"

namespace {

// The length of a file, asking the file-error handling until it can be read.
std::int64_t FileLength(const std::string& path) {
    for (;;) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0) return st.st_size;
        HandleFileError({FileErrorFromErrno(errno), path});
    }
}

// The names of the files a back-up or restore copies from a folder, or the error code of a folder
// that cannot be listed.
int ListBackupFiles(const std::string& folder, std::vector<std::string>& files) {
    std::vector<std::string> names;
    if (int err = OsListFolder(folder, names)) return err;
    files.clear();
    for (const std::string& name : names) {
        if (IsBackupFileName(name) && OsLeadsToRegularFile(folder + name)) files.push_back(name);
    }
    return 0;
}

// The names of the files a copy reads from a folder: its non-empty data files. False when the
// folder cannot be listed.
bool FilesToCopy(const std::string& folder, std::vector<std::string>& names) {
    std::vector<std::string> files;
    if (ListBackupFiles(folder, files) != 0) return false;
    names.clear();
    for (const std::string& name : files) {
        if (OsFileLength(folder + name) != 0) names.push_back(name);
    }
    return true;
}

// The path of the first of those files that cannot be opened for reading (a link that is not
// followed is named itself), or empty.
std::string UnreadableFile(const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        int fd = -1;
        std::int64_t length = 0;
        const FileError e = OsOpenToRead(folder + name, fd, length);
        if (e) return e == kErrLinkRefused ? e.Path : folder + name;
        OsClose(fd, folder + name);
    }
    return {};
}

// Why the copy between the data directory and the other folder (with its trailing '/') cannot
// run, or empty. Both folders are looked at before anything is closed or copied: a copy that
// failed half way would end the program with the session's settings lost. Each file that would
// stop the copy is named: one the program cannot read, one it cannot replace, or one of a change
// that an earlier run left in either folder and that the program cannot complete or undo before
// copying.
std::string CopyProblem(const std::string& folder, char backupMode) {
    const std::string& data = Vars().DataPath;
    const bool backUp = backupMode == 'Y';
    const std::string nothing = backUp ? "Nothing was backed up." : "Nothing was restored.";
    const std::string another = " Select another folder.";
    if (!OsIsFolder(data)) return "The data directory " + data + " no longer exists. " + nothing;
    for (const bool isData : {true, false}) {
        const std::string& at = isData ? data : folder;
        const std::string blocker = RecoveryBlocker(at);
        if (blocker.empty()) continue;
        std::string text = isData ? "The data directory " + data : "The folder " + folder;
        text +=
            " holds a change that the program can not complete or undo: it can not change "
            "the file ";
        text.append(blocker).append(". ").append(nothing);
        if (!isData) text += another;
        return text;
    }
    const std::string& from = backUp ? data : folder;
    const std::string& to = backUp ? folder : data;
    std::vector<std::string> names;
    if (!FilesToCopy(from, names)) {
        return backUp
                   ? "The data files in the data directory " + data + " can not be read. " + nothing
                   : "The data files in the folder " + folder + " can not be read. " + nothing +
                         another;
    }
    const std::string unreadable = UnreadableFile(from, names);
    if (!unreadable.empty()) {
        return backUp ? "The data file " + unreadable + " can not be read. " + nothing
                      : "The file " + unreadable + " can not be read. " + nothing + another;
    }
    if (!OsMayCreateIn(to)) {
        return backUp
                   ? "The program can not write to the folder " + folder + ". " + nothing + another
                   : "The program can not write to the data directory " + data + ". " + nothing;
    }
    if (const FileError blocker = ReplaceBlocker(to, names)) {
        return backUp
                   ? "The program can not replace the file " + blocker.Path + ". " + nothing +
                         another
                   : "The program can not replace the data file " + blocker.Path + ". " + nothing;
    }
    // A copy into a folder of the user's is noted in the settings folder while it runs.
    const std::string settings = FoldersInUseBlocker();
    if (FolderKindOf(to) == ChangeFolder::Other && !settings.empty()) {
        return "The program can not write to the folder " + settings + ". " + nothing;
    }
    return {};
}

}  // namespace

bool IsBackupFileName(const std::string& name) {
    return IsDataFileName(name);
}

std::vector<std::string> BackupFileNames(const std::string& folder) {
    std::vector<std::string> files;
    for (;;) {
        const int err = ListBackupFiles(folder, files);
        if (err == 0) return files;
        HandleFileError({err, folder});
    }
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
    return CopyProblem(WithTrailingSlash(folderUtf8), backupMode);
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
    // A change that an interrupted run left in either folder is completed or undone first: in the
    // data folder as when its files are opened, in the other folder as a whole journal of the
    // program's there says (and nothing else there is touched).
    CompleteInterruptedChangeIn(data);
    CompleteInterruptedChangeIn(other);
    std::vector<std::string> names;
    for (const std::string& name : BackupFileNames(from)) {
        if (FileLength(from + name) != 0) names.push_back(name);
    }
    // The files are copied as one change: an interruption leaves every old file or every new.
    FileSetChange change(to, FolderKindOf(to));
    change.CopyFiles(names, from, beforeCopy);
    change.Commit();
    return static_cast<int>(names.size());
}

std::string BackupCompleteTitle(char backupMode) {
    return backupMode == 'Y' ? "Back Up Complete" : "Restore Complete";
}

std::string BackupCompleteText(char backupMode, int count) {
    return std::to_string(count) + (backupMode == 'Y' ? " files backed up!" : " files restored!");
}
