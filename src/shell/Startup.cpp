#include "shell/Startup.h"

#include "services/ProgramFolder.h"
#include "shell/ColumnAbbrev.h"
#include "shell/DataDirectory.h"
#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/FoldersInUse.h"
#include "store/Host.h"
#include "store/OsFiles.h"
#include "store/ProgramInfo.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

void LoadSettingsMirror() {
    Shared& v = Vars();
    SettingsRecord& s = v.SettingsBuf;
    v.LinesPerPage = s.LinesPerPage;
    v.TitleFontSize = s.TitleFontSize;
    v.TitleBold = s.TitleBold;
    v.ReportFontSize = s.ReportFontSize;
    v.ReportBold = s.ReportBold;
    for (int t = 1; t <= 7; ++t)
        v.GameTypeNames[t] = s.GameTypeNames[t - 1].Str();
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int i = 1; i <= 5; ++i)
            v.UserCols[c][i] = s.UserCols(c)[i - 1].Str();
        for (int i = 1; i <= 31; ++i)
            v.CategoryColumns[c][i] = s.Columns(c)[i - 1];
        v.CategorySort[c].Col = s.SortCol(c);
        v.CategorySort[c].Dir = s.SortDir(c).Code();
    }
}

void StoreSettingsMirror() {
    Shared& v = Vars();
    SettingsRecord& s = v.SettingsBuf;
    s.Reserved1 = "";
    s.Reserved3 = "";
    s.Reserved4 = "";
    for (int t = 1; t <= 7; ++t)
        s.GameTypeNames[t - 1] = v.GameTypeNames[t];
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int i = 1; i <= 5; ++i)
            s.UserCols(c)[i - 1] = v.UserCols[c][i];
        for (int i = 1; i <= 31; ++i)
            s.Columns(c)[i - 1] = v.CategoryColumns[c][i];
        s.SortCol(c) = v.CategorySort[c].Col;
        s.SortDir(c) = std::string(1, v.CategorySort[c].Dir);
    }
    s.LinesPerPage = v.LinesPerPage;
    s.SaveMark = 100;
    s.TitleFontSize = v.TitleFontSize;
    s.TitleBold = v.TitleBold;
    s.ReportFontSize = v.ReportFontSize;
    s.ReportBold = v.ReportBold;
    s.DataPath = v.DataPath;
    s.FormatPath = v.FormatPath;
}

// A teams file of the older 2500-byte layout holds 100 long names of 25 bytes.
void ConvertOldTeamsFile() {
    const Bytes old = ReadWholeDataFile(kTeamsFile);
    Bytes converted;
    for (int n = 0; n < kTeamCount; ++n) {
        TeamRecord r;
        GetText(old.data() + n * kOldTeamLen, 0, r.TeamName);
        r.ShortName = TrimLeft(r.TeamName.Str());
        const Bytes image = ToBytes(r, kTeamLen);
        converted.insert(converted.end(), image.begin(), image.end());
    }
    ReplaceDataFile(kTeamsFile, converted);
}

// The content of a teams file: the given whole records, then the new-file values "Team n" for the
// records up to 100 that they lack.
Bytes TeamsFileContent(Bytes records) {
    TeamRecord r;
    for (int n = static_cast<int>(records.size() / kTeamLen) + 1; n <= kTeamCount; ++n) {
        const std::string name = "Team " + std::to_string(n);
        r.TeamName = name;
        r.ShortName = name;
        PutRecordImage(records, n, ToBytes(r, kTeamLen));
    }
    return records;
}

// A teams file of a wrong length is renewed whole, in one change (an interruption leaves the old
// file or the new): every whole record of the first 100 is kept as it is, the records missing
// from the file take the new-file values. A link is itself replaced by a file of the data folder
// with the mode of the file it leads to, so that its target is left as it was.
void RenewTeamsFile() {
    Bytes kept;
    ForEachDataRecord(kTeamsFile, 1, [&](int recordNo, std::span<const std::uint8_t> record) {
        if (recordNo > kTeamCount) return false;
        kept.insert(kept.end(), record.begin(), record.end());
        return true;
    });
    const Bytes content = TeamsFileContent(std::move(kept));
    const std::string path = DataFileName(kTeamsFile);
    if (!OsIsLink(path)) {
        ReplaceDataFile(kTeamsFile, content);
        return;
    }
    std::string file;
    FileFacts facts;
    const bool known = OsResolveLinks(path, file, facts) == 0 && facts.IsRegular;
    const FileKeep keep{facts.Mode, facts.Owner, facts.Group};
    CloseDataFile(kTeamsFile);
    FileSetChange change(FolderOf(path));
    change.ReplaceEntry(NameOf(path), content, known ? &keep : nullptr);
    change.Commit();
    OpenDataFile(kTeamsFile);
}

// A settings file that the program could not replace at the exit (its folder is read-only, or it
// is another user's file in a folder with the sticky bit) is named at the start, before any
// setting is changed: the settings changed in this run would not be kept.
void TellIfSettingsCannotBeKept() {
    const std::string folder = GetWindowsDir();
    const FileError failure = ReplaceBlocker(folder, {kSettingsFileName});
    if (failure != kErrNotReplaceable) return;
    const std::string& blocker = failure.Path;
    AskAboutFile(blocker == folder
                     ? "The program can not write to the folder " + folder +
                           ", so the settings changed now can not be kept when the program ends. "
                           "Make that folder writable, then start the program again."
                     : "The program can not replace the settings file " + blocker +
                           ", so the settings changed now can not be kept when the program ends. "
                           "Move that file away, then start the program again.",
                 "");
}

}  // namespace

std::string FolderFromSetting(const std::string& stored) {
    std::string path = Trim(stored);
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

void InitProgram() {
    Shared& v = Vars();
    v.FormLoaded.fill(false);

    OpenDataFile(kSettingsFile);
    if (DataFileLength(kSettingsFile) != static_cast<std::int64_t>(kSettingsLen)) {
        // Reinstalling does not touch the settings folder: the message names the file at fault.
        AskAboutFile("Reinstall Tallyard for Football - " + DataFileName(kSettingsFile),
                     "CRQZ.INI File Corrupt or Not Found");
        EndProgramNow(1);
    }
    GetPutSettings("G", v.SettingsBuf);

    ReadINI();

    v.DataPath = FolderFromSetting(v.SettingsBuf.DataPath.Str());
    v.FormatPath = FolderFromSetting(v.SettingsBuf.FormatPath.Str());
    LoadSettingsMirror();
    CloseDataFile(kSettingsFile);

    BuildColumnAbbrev();

    // A change that a crash or a kill interrupted outside the program's own folders (a back-up)
    // is completed or undone where a whole journal of the program's says so.
    for (const std::string& folder : FoldersInUse()) {
        if (OsIsFolder(folder)) CompleteInterruptedChangeIn(folder);
    }
    ForgetFoldersInUse(MayHoldAChange);

    TellIfSettingsCannotBeKept();

    // The teams file is opened directly: its failure only leads to the data directory window,
    // which names the file where it is what failed. A teams file that a waiting change holds is
    // there, only not now: it is opened as any such file (Disk not ready, and Retry looks at the
    // change again). So does a data file that the program could not replace, which would end the
    // first change of it.
    FileError teams = TryOpenDataFile(kTeamsFile);
    if (!teams) teams = DataFolderBlocker(v.DataPath);
    if (teams && !DataFileWaits(kTeamsFile)) {
        CloseDataFile(kTeamsFile);
        v.TeamsFileError = 'E';
        v.TeamsFileFailure = teams;
        return;
    }
    LoadTeamList();
}

void LoadTeamList() {
    Shared& v = Vars();
    for (int n = 1; n <= kTeamCount; ++n) {
        v.TeamNames[n].clear();
        v.TeamShortNames[n].clear();
    }
    CloseDataFile(kTeamsFile);
    // A missing teams file is made whole, so that nothing but the whole file is ever left in a
    // folder taken as the data directory.
    CreateDataFile(kTeamsFile, TeamsFileContent({}));
    OpenDataFile(kTeamsFile);
    if (DataFileLength(kTeamsFile) == static_cast<std::int64_t>(kOldTeamLen * kTeamCount)) {
        ConvertOldTeamsFile();
    }
    if (DataFileLength(kTeamsFile) != static_cast<std::int64_t>(kTeamLen * kTeamCount)) {
        RenewTeamsFile();
    }
    TeamRecord& r = v.TeamBuf;
    for (int n = 1; n <= kTeamCount; ++n) {
        GetPutTeam("G", n, r);
        r.TeamName = TrimLeft(r.TeamName.Str());
        v.TeamNames[n] = r.TeamName.Str();
        v.TeamShortNames[n] = r.ShortName.Str();
    }
}

std::string ProgramCaption() {
    return std::string(kProductName) + " " + VersionText() +
           " (Data Directory: " + Vars().DataPath + ")";
}

void DeleteEmptyDataFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (OsListFolder(folder, names) != 0) return;
    // The files of a change that is not yet completed or undone are not touched.
    const bool journal = HasJournal(folder);
    for (const std::string& name : names) {
        if (!IsDataFileName(name) || (journal && !JournalNaming(folder, name).empty())) continue;
        const std::string path = folder + name;
        int fd = -1;
        std::int64_t length = 0;
        if (OsOpen(path, fd) != 0) return;
        const int lengthError = OsLength(fd, path, length);
        if (OsClose(fd, path) != 0 || lengthError != 0) return;
        if (length == 0 && OsDelete(path) != 0) return;
    }
}

void SaveSettingsAndExit() {
    host().SetBusyPointer(true);
    CloseDataFile(kAllFiles);
    OpenDataFile(kSettingsFile);
    StoreSettingsMirror();
    GetPutSettings("P", Vars().SettingsBuf);
    CloseDataFile(kSettingsFile);
    DeleteEmptyDataFiles(Vars().DataPath);
    host().SetBusyPointer(false);
    EndProgramNow(0);
}
