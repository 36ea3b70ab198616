#include "shell/DataDirectory.h"

#include "shell/Folders.h"
#include "shell/Startup.h"
#include "store/FileErrors.h"
#include "store/FileSetChange.h"
#include "store/OsFiles.h"
#include "store/ProgramFiles.h"
#include "store/Shared.h"

std::string DataDirectoryProblem(const std::string& folder) {
    if (folder.empty() || folder.front() != '/') return kSelectValidDataDirectory;
    const std::string path = WithTrailingSlash(folder);
    if (path.size() > kMaxDataPathLength) {
        return "The path of this folder is too long to be kept as the data directory (at most " +
               std::to_string(kMaxDataPathLength - 1) +
               " characters). Select a folder with a shorter path.";
    }
    // The teams file must open there, or a missing one must be possible to make: a folder the
    // program cannot write to is refused here rather than ending the program on its first file
    // error. Nothing is made here: the folder is left as it is.
    const std::string teams = path + "QZTEAMS.DAT";
    if (!OsExists(teams)) return OsMayCreateIn(path) ? "" : kSelectValidDataDirectory;
    int fd = -1;
    if (const FileError e = OsOpen(teams, fd)) return SelectValidDataDirectoryText(e);
    OsClose(fd, teams);
    // A data file there that the program could not replace would end the first change of it.
    if (const FileError blocker = DataFolderBlocker(path)) {
        return SelectValidDataDirectoryText(blocker);
    }
    return {};
}

FileError DataFolderBlocker(const std::string& folder) {
    std::vector<std::string> names;
    if (OsListFolder(folder, names) != 0) return {};
    std::erase_if(names, [](const std::string& name) { return !IsDataFileName(name); });
    for (;;) {
        FileError blocker = ReplaceBlocker(folder, names);
        // A link whose target cannot be reached now is no reason to refuse the folder: opening
        // that file says so.
        if (blocker != kErrPathNotFound) return blocker;
        std::erase(names, NameOf(blocker.Path));
    }
}

std::string SelectValidDataDirectoryText(const FileError& failure) {
    if (failure.Path.empty()) return kSelectValidDataDirectory;
    return std::string(kSelectValidDataDirectory) + " - " + FileErrorText(failure);
}

void TakeDataDirectory(const std::string& folder) {
    Shared& v = Vars();
    v.DataPath = WithTrailingSlash(folder);
    LoadTeamList();
    v.TeamsFileError = ' ';
    v.TeamsFileFailure = {};
}

std::string DataDirectoryCaption() {
    return "Tallyard for Football v2.1 (Data Directory: " + Vars().DataPath + ")";
}
