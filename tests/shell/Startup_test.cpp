// Start-up from the settings file, the team list, the installation's default settings and the
// exit with its empty-file sweep.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>

#include "shell/DataDirectory.h"
#include "shell/Installation.h"
#include "shell/Startup.h"
#include "store/DataFiles.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "store/SystemCalls.h"
#include "support/ChildRun.h"
#include "support/FaultyCalls.h"
#include "support/FileKinds.h"
#include "support/Fixtures.h"
#include "support/Journals.h"

namespace {

class StartupTest : public StoreTest {
  protected:
    std::string SettingsFile() const { return SettingsFolder() + "CRQZ.INI"; }

    void WriteSettings(SettingsRecord s) {
        WriteFileBytes(SettingsFile(), ToBytes(s, kSettingsLen));
    }

    SettingsRecord ValidSettings() { return DefaultSettingsRecord(DataFolder()); }

    Bytes TeamsFile() const { return ReadFileBytes(DataFolder() + "QZTEAMS.DAT"); }
};

Bytes NewTeamsFile() {
    Bytes all;
    for (int n = 1; n <= 100; ++n) {
        TeamRecord r;
        r.TeamName = "Team " + std::to_string(n);
        r.ShortName = "Team " + std::to_string(n);
        const Bytes b = ToBytes(r, kTeamLen);
        all.insert(all.end(), b.begin(), b.end());
    }
    return all;
}

TEST_F(StartupTest, SettingsOfTheWrongLengthStopTheStartUpAndStayAsTheyWere) {
    for (std::size_t length : {0u, 668u, 1017u, 1019u}) {
        WriteFileBytes(SettingsFile(), Filled(length, 'x'));
        host_.Messages.clear();
        try {
            InitProgram();
            ADD_FAILURE() << "start-up went on with " << length << " bytes";
        } catch (const ProgramEnded& end) {
            EXPECT_EQ(end.Status, 1);
        }
        ASSERT_EQ(MessageLines(host_),
                  std::vector<std::string>{
                      "CRQZ.INI File Corrupt or Not Found: Reinstall Tallyard for Football - " +
                      SettingsFile()});
        EXPECT_EQ(ReadFileBytes(SettingsFile()), Filled(length, 'x'));
        CloseAllFilesQuietly();
    }
}

TEST_F(StartupTest, NewDataFolderGetsOneHundredTeams) {
    WriteSettings(ValidSettings());
    InitProgram();
    EXPECT_EQ(Vars().TeamsFileError, ' ');
    EXPECT_EQ(Vars().DataPath, DataFolder());
    EXPECT_EQ(TeamsFile(), NewTeamsFile());
    EXPECT_EQ(Vars().TeamNames[1], "Team 1" + std::string(19, ' '));
    EXPECT_EQ(Vars().TeamShortNames[100], "Team 100  ");
    EXPECT_TRUE(IsDataFileOpen(kTeamsFile));
    EXPECT_FALSE(IsDataFileOpen(kSettingsFile));
    EXPECT_EQ(ProgramCaption(),
              "Tallyard for Football 2.1.7 (Data Directory: " + DataFolder() + ")");
}

TEST_F(StartupTest, SettingsMirrorAndColumnNames) {
    SettingsRecord s = ValidSettings();
    s.GameTypeNames[2] = "Bowl Games";
    const char* names[] = {"Aa", "Bb", "Cc", "Dd", "Ee", "Ff"};
    for (int i = 0; i < 6; ++i)
        s.PassUserCols[i] = names[i];
    s.KickColumns[0] = 11;
    s.RetSortCol = 9;
    s.RetSortDir = "A";
    s.LinesPerPage = 61;
    WriteSettings(s);
    InitProgram();
    const Shared& v = Vars();
    EXPECT_EQ(v.GameTypeNames[3], "Bowl Games");
    EXPECT_EQ(v.UserCols[0][5], "Ee ");
    EXPECT_EQ(v.CategoryColumns[4][1], 11);
    EXPECT_EQ(v.CategorySort[5].Col, 9);
    EXPECT_EQ(v.CategorySort[5].Dir, 'A');
    EXPECT_EQ(v.LinesPerPage, 61);
    EXPECT_EQ(v.ColumnAbbrev[0][19], "Aa ");
    EXPECT_EQ(v.ColumnAbbrev[0][23], "Ee ");
    EXPECT_EQ(v.ColumnAbbrev[0][24], "   ");
    EXPECT_EQ(v.ColumnAbbrev[4][2], "XPt");
    EXPECT_EQ(v.ColumnAbbrev[4][3], "XB ");
    EXPECT_EQ(v.ColumnAbbrev[3][13], "D1 ");
    EXPECT_EQ(v.ColumnAbbrev[3][18], "   ");
    EXPECT_EQ(v.ColumnAbbrev[5][20], "T5 ");
}

TEST_F(StartupTest, StoredFoldersGetOneTrailingSeparator) {
    EXPECT_EQ(FolderFromSetting(std::string(145, ' ')), "/");
    EXPECT_EQ(FolderFromSetting("  /home/coach/stats   "), "/home/coach/stats/");
    EXPECT_EQ(FolderFromSetting("/home/coach/stats/"), "/home/coach/stats/");
}

TEST_F(StartupTest, AMissingOrRelativeDataFolderLeadsToTheDataDirectoryWindow) {
    for (const std::string& path : {DataFolder() + "missing/", std::string("relative/stats")}) {
        SettingsRecord s = ValidSettings();
        s.DataPath = path;
        WriteSettings(s);
        ResetVars();
        InitProgram();
        EXPECT_EQ(Vars().TeamsFileError, 'E') << path;
        EXPECT_TRUE(host_.Messages.empty());
        EXPECT_EQ(Vars().TeamNames[1], "");
        CloseAllFilesQuietly();
    }
}

// What a user may not do to chosen files and folders, as the system would refuse it: write a file
// (an open to write fails), write in a folder, or change an entry that belongs to another user.
class DenyingCalls : public SystemCalls {
  public:
    std::set<std::string> ReadOnly;     // files
    std::set<std::string> NotWritable;  // folders
    std::set<std::string> OtherUsers;   // entries of another user
    int Open(const std::string& path, int flags, mode_t mode) override {
        if (ReadOnly.count(path) && (flags & O_ACCMODE) != O_RDONLY) {
            errno = EACCES;
            return -1;
        }
        return SystemCalls::Open(path, flags, mode);
    }
    int Access(const std::string& path, int mode) override {
        std::string folder = path;
        if (!folder.empty() && folder.back() != '/') folder += '/';
        if ((mode & W_OK) && NotWritable.count(folder)) {
            errno = EACCES;
            return -1;
        }
        return SystemCalls::Access(path, mode);
    }
    int Stat(const std::string& path, struct stat& st) override {
        const int r = SystemCalls::Stat(path, st);
        if (r == 0 && OtherUsers.count(path)) st.st_uid = ::geteuid() + 1;
        return r;
    }
    int Lstat(const std::string& path, struct stat& st) override {
        const int r = SystemCalls::Lstat(path, st);
        if (r == 0 && OtherUsers.count(path)) st.st_uid = ::geteuid() + 1;
        return r;
    }
};

// The start names the file or folder that keeps it from using the stored data directory, in the
// data directory window's message, and the settings file it could not replace at the exit, before
// any setting is changed.
TEST_F(StartupTest, TheStartNamesTheFileThatStopsIt) {
    namespace fs = std::filesystem;
    const std::string teams = DataFolder() + "QZTEAMS.DAT";
    const std::string select = std::string(kSelectValidDataDirectory) + " - ";
    struct Row {
        std::string Case;
        std::function<void(DenyingCalls&)> Deny;
        std::string Window;  // the data directory window's message, or empty when none opens
        std::vector<std::string> Told;
    };
    const std::vector<Row> rows = {
        {"a teams file this user may only read",
         [&](DenyingCalls& c) { c.ReadOnly = {teams}; },
         select + "Permission denied - " + teams,
         {}},
        {"another user's teams file in another user's folder with the sticky bit",
         [&](DenyingCalls& c) {
             fs::permissions(DataFolder(), fs::perms(01777));
             c.OtherUsers = {teams, DataFolder(), DataFolder().substr(0, DataFolder().size() - 1)};
         },
         select + teams +
             " can not be changed by this user: it belongs to another user, or its folder is "
             "read-only",
         {}},
        {"a data folder this user may not write",
         [&](DenyingCalls& c) { c.NotWritable = {DataFolder()}; },
         select + DataFolder() +
             " can not be changed by this user: it belongs to another user, or its folder is "
             "read-only",
         {}},
        {"a settings folder this user may not write",
         [&](DenyingCalls& c) { c.NotWritable = {SettingsFolder()}; },
         "",
         {": The program can not write to the folder " + SettingsFolder() +
          ", so the settings changed now can not be kept when the program ends. Make that folder "
          "writable, then start the program again."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Case);
        // The root user may change another user's file in a folder with the sticky bit (the
        // shared folder's check as an ordinary user: FileSetChangeTest).
        if (::geteuid() == 0 && row.Case.find("sticky") != std::string::npos) continue;
        WriteSettings(ValidSettings());
        WriteFileBytes(teams, NewTeamsFile());
        fs::permissions(DataFolder(), fs::perms(0755));
        DenyingCalls calls;
        row.Deny(calls);
        host_.Messages.clear();
        ResetVars();
        {
            InstalledCalls installed(calls);
            InitProgram();
        }
        EXPECT_EQ(MessageLines(host_), row.Told);
        EXPECT_EQ(Vars().TeamsFileError, row.Window.empty() ? ' ' : 'E');
        if (!row.Window.empty()) {
            EXPECT_EQ(SelectValidDataDirectoryText(Vars().TeamsFileFailure), row.Window);
        }
        CloseAllFilesQuietly();
    }
    fs::permissions(DataFolder(), fs::perms(0755));
}

// A teams file of a wrong length keeps the whole records of its first 100; only the records it
// lacks take the new-file values.
TEST_F(StartupTest, TeamsFileOfTheWrongLengthIsRenewedKeepingItsWholeRecords) {
    WriteSettings(ValidSettings());
    // Records of the file's own: "Own n" with bytes in the reserved field, so that the whole
    // record must be kept, not only its names.
    Bytes own;
    for (int n = 1; n <= 101; ++n) {
        Bytes record = Filled(kTeamLen, ' ');
        Patch(record, 0, std::string("Own ") + std::to_string(n));
        Patch(record, 35, std::string("#res#"));
        own.insert(own.end(), record.begin(), record.end());
    }
    const Bytes renewed = NewTeamsFile();
    const struct {
        std::int64_t Length;
        int Kept;  // the file's own records that stay
    } cases[] = {
        {0, 0},      {39, 0},     {1000, 25},
        {1020, 25},  {3960, 99},  {3999, 99},
        {4040, 100}, {4001, 100}, {std::int64_t{1} << 30, 100},
    };
    for (const auto& c : cases) {
        const std::string path = DataFolder() + "QZTEAMS.DAT";
        const auto written = static_cast<std::size_t>(std::min<std::int64_t>(c.Length, 4040));
        WriteFileBytes(path,
                       Bytes(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(written)));
        // A grown file: its records and then a long run of zero bytes (a sparse file).
        ASSERT_EQ(::truncate(path.c_str(), c.Length), 0);
        CloseAllFilesQuietly();
        InitProgram();
        const Bytes now = TeamsFile();
        ASSERT_EQ(now.size(), 4000u) << c.Length;
        const std::size_t kept = static_cast<std::size_t>(c.Kept) * kTeamLen;
        EXPECT_TRUE(std::equal(now.begin(), now.begin() + kept, own.begin())) << c.Length;
        EXPECT_TRUE(std::equal(now.begin() + kept, now.end(), renewed.begin() + kept)) << c.Length;
        EXPECT_EQ(Vars().TeamNames[1],
                  c.Kept > 0 ? "Own 1" + std::string(20, ' ') : "Team 1" + std::string(19, ' '))
            << c.Length;
        EXPECT_TRUE(host_.Messages.empty()) << c.Length;
    }
}

// A teams file of a wrong length that is a link to a file elsewhere: the link is replaced by a
// teams file of the data folder holding the whole records the target holds, with the target's
// mode, and the target is left as it was.
TEST_F(StartupTest, ATeamsFileThatIsALinkIsRenewedInTheDataFolderAndItsTargetKept) {
    namespace fs = std::filesystem;
    WriteSettings(ValidSettings());
    const std::string teams = DataFolder() + "QZTEAMS.DAT";
    const std::string target = fs::weakly_canonical(DataFolder() + "../elsewhere").string() + "/t";
    fs::create_directories(FolderOf(target));
    Bytes own;
    for (int n = 1; n <= 99; ++n) {
        Bytes record = Filled(kTeamLen, ' ');
        Patch(record, 0, "Own " + std::to_string(n));
        own = Concat({own, record});
    }
    const struct {
        std::string Case;
        Bytes Target;
        std::size_t Kept;  // whole records of the target that the new teams file holds
    } rows[] = {
        {"a note of the user's", TextBytes("my 24 bytes of notes..."), 0},
        {"an empty file", {}, 0},
        {"99 teams", own, 99},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        CloseAllFilesQuietly();
        fs::remove(teams);
        WriteFileBytes(target, row.Target);
        fs::permissions(target, fs::perms(0640));
        fs::create_symlink(target, teams);
        InitProgram();
        EXPECT_EQ(ReadFileBytes(target), row.Target);
        EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
        ASSERT_FALSE(fs::is_symlink(teams));
        EXPECT_EQ(fs::status(teams).permissions(), fs::perms(0640));
        const Bytes now = TeamsFile();
        ASSERT_EQ(now.size(), 4000u);
        const std::size_t kept = row.Kept * kTeamLen;
        EXPECT_EQ(Bytes(now.begin(), now.begin() + kept), Bytes(own.begin(), own.begin() + kept));
        const Bytes renewed = NewTeamsFile();
        EXPECT_EQ(Bytes(now.begin() + kept, now.end()),
                  Bytes(renewed.begin() + kept, renewed.end()));
        EXPECT_TRUE(host_.Messages.empty());
    }

    // A teams file of the right length through a link is used, and written, at its target.
    CloseAllFilesQuietly();
    fs::remove(teams);
    WriteFileBytes(target, NewTeamsFile());
    fs::create_symlink(target, teams);
    InitProgram();
    TeamRecord r;
    r.TeamName = "Lions";
    GetPutTeam("P", 1, r);
    EXPECT_TRUE(fs::is_symlink(teams));
    const Bytes written = ReadFileBytes(target);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 5), TextBytes("Lions"));
}

TEST_F(StartupTest, TeamsFileOfTheRightLengthIsUsedAsItIs) {
    WriteSettings(ValidSettings());
    Bytes kept = NewTeamsFile();
    Patch(kept, 0, std::string("   Lions"));
    WriteFileBytes(DataFolder() + "QZTEAMS.DAT", kept);
    InitProgram();
    EXPECT_EQ(TeamsFile(), kept);
    EXPECT_EQ(Vars().TeamNames[1], "Lions" + std::string(20, ' '));
}

TEST_F(StartupTest, OlderTeamsFileIsConverted) {
    WriteSettings(ValidSettings());
    Bytes old = Filled(2500, ' ');
    Patch(old, 0, std::string("  Eagles"));
    Patch(old, 25 * 99, std::string("A very long team name 25!"));
    WriteFileBytes(DataFolder() + "QZTEAMS.DAT", old);
    InitProgram();
    const Bytes now = TeamsFile();
    ASSERT_EQ(now.size(), 4000u);
    Bytes first = Filled(kTeamLen, ' ');
    Patch(first, 0, std::string("  Eagles"));
    Patch(first, 25, std::string("Eagles"));
    EXPECT_EQ(Bytes(now.begin(), now.begin() + 40), first);
    Bytes last = Filled(kTeamLen, ' ');
    Patch(last, 0, std::string("A very long team name 25!"));
    Patch(last, 25, std::string("A very lon"));
    EXPECT_EQ(Bytes(now.begin() + 3960, now.end()), last);
    EXPECT_EQ(Vars().TeamNames[1], "Eagles" + std::string(19, ' '));
}

TEST_F(StartupTest, ExitWritesTheSettingsAndSweepsEmptyDataFiles) {
    SettingsRecord s = ValidSettings();
    s.SaveMark = 7;
    s.Reserved1 = "reserve1";
    s.Reserved2 = 0x0BAD;
    s.Reserved5 = "keep me";
    s.Reserved3 = "gone";
    s.Reserved4 = "gone too";
    s.PassUserCols[5] = "six";
    WriteSettings(s);
    InitProgram();
    Vars().GameTypeNames[7] = "Finals";
    Vars().UserCols[2][1] = "Zz";
    Vars().CategoryColumns[1][31] = 22;
    Vars().TitleFontSize = 18;

    const std::string d = DataFolder();
    WriteFileBytes(d + "QZPN5.DAT", {});
    WriteFileBytes(d + "QZGS5.DAT", {});
    WriteFileBytes(d + "QZPS5.DAT", Filled(40000, 1));  // larger than 32767 bytes: stays
    WriteFileBytes(d + "qzps6.dat", {});                // not the pattern: stays
    WriteFileBytes(d + "notes.DAT", {});
    WriteFileBytes(d + "QZ.DAT", {});

    try {
        SaveSettingsAndExit();
        ADD_FAILURE() << "the exit returned";
    } catch (const ProgramEnded& end) {
        EXPECT_EQ(end.Status, 0);
    }
    EXPECT_FALSE(PathExists(d + "QZPN5.DAT"));
    EXPECT_FALSE(PathExists(d + "QZGS5.DAT"));
    EXPECT_FALSE(PathExists(d + "QZ.DAT"));
    EXPECT_TRUE(PathExists(d + "QZPS5.DAT"));
    EXPECT_TRUE(PathExists(d + "qzps6.dat"));
    EXPECT_TRUE(PathExists(d + "notes.DAT"));
    EXPECT_TRUE(PathExists(d + "QZTEAMS.DAT"));

    const Bytes saved = ReadFileBytes(SettingsFile());
    ASSERT_EQ(saved.size(), 1018u);
    SettingsRecord expected = s;
    expected.SaveMark = 100;
    expected.Reserved1 = "";
    expected.Reserved3 = "";
    expected.Reserved4 = "";
    expected.GameTypeNames[6] = "Finals";
    expected.RushUserCols[0] = "Zz";
    expected.RecvColumns[30] = 22;
    expected.TitleFontSize = 18;
    EXPECT_EQ(saved, ToBytes(expected, kSettingsLen));
    EXPECT_FALSE(host_.Busy);
}

TEST_F(StartupTest, SweepStopsAtAFileItCannotOpen) {
    const std::string d = DataFolder();
    for (const char* name : {"QZA1.DAT", "QZA2.DAT", "QZA3.DAT"})
        WriteFileBytes(d + name, {});
    std::vector<std::string> order;
    OsListFolder(d, order);
    const std::string blocked = d + order[1];
    SetFileFaultHook([blocked](FileStep step, const std::string& path) {
        return step == FileStep::Open && path == blocked ? EACCES : 0;
    });
    DeleteEmptyDataFiles(d);
    EXPECT_FALSE(PathExists(d + order[0]));
    EXPECT_TRUE(PathExists(d + order[1]));
    EXPECT_TRUE(PathExists(d + order[2]));
}

TEST_F(StartupTest, InstallationWritesDefaultSettingsOnlyWhenMissingOrEmpty) {
    ::unsetenv("XDG_DATA_HOME");
    const std::string home = std::getenv("HOME");
    ASSERT_TRUE(InstallDefaultSettingsIfMissing());
    const Bytes written = ReadFileBytes(SettingsFile());
    ASSERT_EQ(written.size(), 1018u);
    SettingsRecord s;
    Decode(written.data(), s);
    EXPECT_EQ(s.DataPath, home + ".local/share/tallyard/");
    EXPECT_TRUE(OsIsFolder(home + ".local/share/tallyard/"));

    WriteFileBytes(SettingsFile(), {});
    ASSERT_TRUE(InstallDefaultSettingsIfMissing());
    EXPECT_EQ(ReadFileBytes(SettingsFile()).size(), 1018u);

    WriteFileBytes(SettingsFile(), Filled(500, 'q'));
    InstallDefaultSettingsIfMissing();
    EXPECT_EQ(ReadFileBytes(SettingsFile()), Filled(500, 'q'));
}

TEST_F(StartupTest, DefaultSettingsStartTheProgram) {
    ASSERT_TRUE(InstallDefaultSettingsIfMissing());
    InitProgram();
    EXPECT_EQ(Vars().TeamsFileError, ' ');
    EXPECT_EQ(Vars().TeamNames[100], "Team 100" + std::string(17, ' '));
    EXPECT_EQ(Vars().GameTypeNames[1], "League    ");
}

// The record of the folders in use only says where the start looks: in a folder of the user's
// that a hand-written (or damaged) record names, nothing is touched but what a whole journal of
// the program's there names, whatever names the user's files have.
TEST_F(StartupTest, ARecordOfFoldersInUseOnlySaysWhereToLook) {
    namespace fs = std::filesystem;
    WriteSettings(ValidSettings());
    const std::string home = std::getenv("HOME");
    const std::string userFiles = home + "userfiles/";
    const std::string more = home + "more/";
    fs::create_directories(userFiles);
    fs::create_directories(more);
    for (const std::string& folder : {userFiles, more}) {
        for (const char* name :
             {"QZGS1.DAT.tmp-old", "QZGS1.DAT.tmp-new", "QZPS1.DAT.tmp-old", "CRQZ.INI.tmp-old",
              "CRQZ.INI.tmp-new", "QZCHANGE.JNL.tmp-new", "QZCOPY.JNL.tmp-new",
              "QZTEAMS.DAT.tmp-copy", "QZPN1.DAT.tmp-new", "notes.txt"}) {
            WriteFileBytes(folder + name, TextBytes(std::string("the user's ") + name));
        }
    }
    // A text of the user's under the journal's name, and a journal that names a file of the
    // user's (damaged: a journal names only the program's files).
    WriteFileBytes(userFiles + "QZCHANGE.JNL", TextBytes("my change log"));
    WriteFileBytes(more + "QZCHANGE.JNL", JournalImage({"D K mynotes.txt"}));
    WriteFileBytes(SettingsFolder() + "QZCOPY.JNL",
                   TextBytes("TALLYARD FOLDERS 1\n" + userFiles + "\n" + more + "\n"));
    const FolderStates before = StatesOf({userFiles, more});
    InitProgram();
    EXPECT_EQ(Vars().TeamsFileError, ' ');
    EXPECT_EQ(StatesOf({userFiles, more}), before)
        << Differences(StatesOf({userFiles, more}), before);
    // Neither folder holds a journal of the program's: the record forgets them.
    EXPECT_FALSE(PathExists(SettingsFolder() + "QZCOPY.JNL"));
    EXPECT_TRUE(host_.Messages.empty());
}

// An entry under a name of the program's that is no file (a FIFO, a link to a device, a folder)
// never stops the start: nothing waits on it or reads it without end, it stays as it is, and
// where the program cannot go on without it, the message names it. A file under the journal's
// or the record's name far larger than any the program writes is damaged without being read, and
// stays.
TEST_F(StartupTest, ProgramFilesThatAreNoFilesNeverStopTheStart) {
    namespace fs = std::filesystem;
    const auto start = [&]() -> std::string {
        std::string out;
        try {
            InstallDefaultSettingsIfMissing();
            InitProgram();
            out = Vars().TeamsFileError == 'E' ? "started, data directory window" : "started";
        } catch (const ProgramEnded&) {
            out = "ended";
        }
        for (const std::string& line : MessageLines(host_))
            out += "; " + line;
        return out;
    };
    const auto fresh = [&] {
        for (const std::string& folder : {SettingsFolder(), DataFolder()}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
        WriteSettings(ValidSettings());
        WriteFileBytes(DataFolder() + "QZTEAMS.DAT", NewTeamsFile());
        host_.Messages.clear();
    };
    fresh();
    const ChildRun usual = RunInChild(start, std::chrono::seconds(10));
    ASSERT_TRUE(usual.Finished);
    ASSERT_EQ(usual.Output, "started");

    std::vector<NoFileKind> kinds = NoFileKinds();
    kinds.push_back({"a file of 1 GB",
                     [](const std::string& p) { MakeSparseFile(p, std::uintmax_t{1} << 30); }});
    const std::string settings = SettingsFolder() + "CRQZ.INI";
    const std::string teams = DataFolder() + "QZTEAMS.DAT";
    struct Name {
        std::string Path;
        std::string Outcome;  // for a FIFO, a link or a folder
    };
    const std::vector<Name> names = {
        {SettingsFolder() + "QZCOPY.JNL", "started"},
        {DataFolder() + "QZCHANGE.JNL", "started"},
        {settings, "ended; Error: Unrecoverable Error - " + settings + " is not a file"},
        {teams, "started, data directory window"},
    };
    for (const Name& name : names) {
        for (const NoFileKind& kind : kinds) {
            SCOPED_TRACE(kind.Name + " as " + name.Path);
            const bool big = kind.Name == "a file of 1 GB";
            if (big && (name.Path == settings || name.Path == teams)) continue;
            fresh();
            fs::remove(name.Path);
            kind.Make(name.Path);
            struct stat before {};
            ASSERT_EQ(::lstat(name.Path.c_str(), &before), 0);
            const ChildRun run = RunInChild(start, std::chrono::seconds(10));
            ASSERT_TRUE(run.Finished) << "no end after " << run.Took.count() << " ms";
            EXPECT_LT(run.Took, usual.Took + std::chrono::seconds(1));
            if (big) {
                // A damaged journal or record stays as it is, in the program's own folders too.
                EXPECT_EQ(run.Output, "started");
                EXPECT_EQ(fs::file_size(name.Path), std::uintmax_t{1} << 30);
                continue;
            }
            EXPECT_EQ(run.Output, name.Outcome);
            struct stat after {};
            ASSERT_EQ(::lstat(name.Path.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_ino, before.st_ino);
        }
    }
}

}  // namespace
