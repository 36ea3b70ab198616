#include "shell/DataDirectory.h"

#include "shell/Folders.h"
#include "shell/Startup.h"
#include "store/OsFiles.h"
#include "store/Shared.h"

std::string DataDirectoryProblem(const std::string& folder) {
    if (folder.empty() || folder.front() != '/') return kSelectValidDataDirectory;
    const std::string path = WithTrailingSlash(folder);
    if (path.size() > kMaxDataPathLength) {
        return "The path of this folder is too long to be kept as the data directory (at most " +
               std::to_string(kMaxDataPathLength - 1) +
               " characters). Select a folder with a shorter path.";
    }
    // The teams file must open there (a missing one is created): a folder the program cannot
    // write to is refused here rather than ending the program on its first file error.
    const std::string teams = path + "QZTEAMS.DAT";
    int fd = -1;
    if (OsOpen(teams, fd) != 0) return kSelectValidDataDirectory;
    OsClose(fd, teams);
    return {};
}

void TakeDataDirectory(const std::string& folder) {
    Shared& v = Vars();
    v.DataPath = WithTrailingSlash(folder);
    LoadTeamList();
    v.TeamsFileError = ' ';
}

std::string DataDirectoryCaption() {
    return "Tallyard for Football v2.1 (Data Directory: " + Vars().DataPath + ")";
}
