#include "shell/Installation.h"

#include <cstdlib>

#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/OsFiles.h"
#include "store/ProgramFiles.h"

namespace {

template <std::size_t K>
void SetColumns(ColumnList& list, const std::int16_t (&codes)[K]) {
    list.fill(0);
    for (std::size_t i = 0; i < K; ++i)
        list[i] = codes[i];
}

void SetUserCols(UserColNames& names, char letter) {
    for (int i = 0; i < 6; ++i)
        names[i] = std::string{letter, static_cast<char>('1' + i)};
}

}  // namespace

SettingsRecord DefaultSettingsRecord(const std::string& dataFolder) {
    // Passing, Receiving and Rushing are set here; Defense, Kicking and Returns take the
    // defaults an older settings file gets when it is converted.
    OldSettingsRecord s;
    s.SaveMark = 100;
    const char* types[] = {"League",     "Non-League", "Playoff", "Scrimmage",
                           "Tournament", "Bowl",       "Other"};
    for (int i = 0; i < 7; ++i)
        s.GameTypeNames[i] = types[i];
    SetUserCols(s.PassUserCols, 'P');
    SetUserCols(s.RecvUserCols, 'C');
    SetUserCols(s.RushUserCols, 'R');
    // Passing: G Att Cm Pct Yds Avg TD Int Lg Sk Rtg; Receiving: G Rec Yds Avg TD Lg FD;
    // Rushing: G Rsh Yds Avg TD Lg FD.
    SetColumns(s.PassColumns, {1, 2, 3, 15, 4, 16, 6, 5, 8, 7, 17});
    SetColumns(s.RecvColumns, {1, 2, 3, 15, 4, 5, 8});
    SetColumns(s.RushColumns, {1, 2, 3, 12, 5, 4, 6});
    s.PassSortCol = 4;
    s.PassSortDir = "D";
    s.RecvSortCol = 3;
    s.RecvSortDir = "D";
    s.RushSortCol = 3;
    s.RushSortDir = "D";
    s.DataPath = dataFolder;
    s.FormatPath = dataFolder;
    s.TitleFontSize = 14;
    s.TitleBold = -1;
    s.ReportFontSize = 10;
    s.ReportBold = 0;
    s.LinesPerPage = 50;
    return ConvertOldSettings(s);
}

std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = home && home[0] == '/' ? std::string(home) : std::string("/tmp");
        while (base.size() > 1 && base.back() == '/')
            base.pop_back();
        base += "/.local/share";
    }
    if (base.back() != '/') base += '/';
    return base + "tallyard/";
}

bool MakeFolderPath(const std::string& path) {
    std::string sofar;
    for (std::size_t i = 0; i < path.size(); ++i) {
        sofar += path[i];
        if ((path[i] == '/' || i + 1 == path.size()) && sofar != "/" && !OsIsFolder(sofar)) {
            if (OsMakeFolder(sofar) != 0 && !OsIsFolder(sofar)) return false;
        }
    }
    return OsIsFolder(path);
}

bool InstallDefaultSettingsIfMissing() {
    const std::string folder = GetWindowsDir();
    const std::string path = folder + kSettingsFileName;
    // Anything under the name but a regular file is never replaced: the start names it.
    if (OsExists(path) && !OsLeadsToRegularFile(path)) return true;
    const std::int64_t length = OsFileLength(path);
    if (length > 0) return true;
    const std::string dataFolder = DefaultDataFolder();
    if (!MakeFolderPath(folder) || !MakeFolderPath(dataFolder)) return false;
    const Bytes content = ToBytes(DefaultSettingsRecord(dataFolder), kSettingsLen);
    if (!OsExists(path)) return !OsMakeWholeFile(path, content);
    // An empty file (or a link to an empty file, whose target is left as it was) is replaced in
    // one change, so that an interruption leaves it or the whole new one; the new file keeps the
    // mode of the file it replaces.
    std::string file;
    FileFacts facts;
    if (OsResolveLinks(path, file, facts) != 0) return false;
    const FileKeep keep{facts.Mode, facts.Owner, facts.Group};
    FileSetChange change(folder);
    change.ReplaceEntry(kSettingsFileName, content, facts.Exists ? &keep : nullptr);
    change.Commit();
    return true;
}
