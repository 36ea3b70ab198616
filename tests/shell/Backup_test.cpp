// Back-up and restore of the data files.

#include "shell/Backup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support/ChildRun.h"
#include "support/FaultyCalls.h"
#include "support/FileKinds.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {

using FolderBytes = std::map<std::string, Bytes>;

unsigned ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

FolderBytes Contents(const std::string& folder) {
    FolderBytes all;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file())
            all[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
    }
    return all;
}

class BackupTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        other_ = DataFolder() + "../backup/";
        fs::create_directories(other_);
    }
    // A small data folder: the teams file, team 1's files (its player information empty), a
    // report-format file and files that are not data files.
    FolderBytes WriteFixture() {
        const std::string d = DataFolder();
        FolderBytes files = {
            {"QZTEAMS.DAT", Filled(4000, 'T')},
            {"QZPN1.DAT", Filled(201, 1)},
            {"QZGS1.DAT", Filled(400, 2)},
            {"QZPS1.DAT", Filled(220, 3)},
            {"QZPI1.DAT", {}},
            {"QZRPTFMT.DAT", Filled(167, 4)},
            {"notes.txt", TextBytes("notes")},
            {"qzpn2.dat", TextBytes("lower")},
        };
        for (const auto& [name, bytes] : files)
            WriteFileBytes(d + name, bytes);
        fs::create_directories(d + "QZDIR.DAT");
        return files;
    }
    std::string other_;
};

TEST(BackupNames, WhichNamesAreDataFiles) {
    struct Case {
        const char* name;
        bool copied;
    } cases[] = {
        {"QZTEAMS.DAT", true},         {"QZPN12.DAT", true},   {"QZ.DAT", true},
        {"QZRPTFMT.DAT", true},        {"qzteams.dat", false}, {"QZTEAMS.dat", false},
        {"CRQZ.INI", false},           {"XQZ1.DAT", false},    {"QZ1.DATX", false},
        {"QZPN1.DAT.tmp-copy", false}, {"QZDAT", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsBackupFileName(c.name), c.copied) << c.name;
}

TEST(BackupNames, Messages) {
    EXPECT_EQ(BackupCompleteTitle('Y'), "Back Up Complete");
    EXPECT_EQ(BackupCompleteText('Y', 5), "5 files backed up!");
    EXPECT_EQ(BackupCompleteTitle('N'), "Restore Complete");
    EXPECT_EQ(BackupCompleteText('N', 0), "0 files restored!");
}

TEST_F(BackupTest, BackUpThenRestoreGivesTheSameBytes) {
    const FolderBytes original = WriteFixture();
    FolderBytes expectedBackup = original;
    for (const char* left : {"QZPI1.DAT", "notes.txt", "qzpn2.dat"})
        expectedBackup.erase(left);

    OpenDataFile(kTeamsFile);
    Vars().TeamFileNo = "1";
    OpenDataFile(kRosterFile);
    std::vector<std::string> shown;
    EXPECT_EQ(CopyBackupFiles('Y', other_, [&](const std::string& s) { shown.push_back(s); }), 5);
    EXPECT_EQ(Contents(other_), expectedBackup);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.front().rfind(DataFolder(), 0), 0u);
    EXPECT_FALSE(IsDataFileOpen(kTeamsFile));
    EXPECT_FALSE(IsDataFileOpen(kRosterFile));

    // Later work changes the data; a restore brings back the backed-up bytes and leaves the
    // files the back-up lacks.
    const std::string d = DataFolder();
    WriteFileBytes(d + "QZPN1.DAT", Filled(402, 9));
    fs::remove(d + "QZGS1.DAT");
    WriteFileBytes(d + "QZPN2.DAT", Filled(201, 5));
    EXPECT_EQ(CopyBackupFiles('N', other_), 5);
    FolderBytes expectedData = original;
    expectedData["QZPN2.DAT"] = Filled(201, 5);
    EXPECT_EQ(Contents(d), expectedData);
    EXPECT_EQ(Contents(other_), expectedBackup);
}

TEST_F(BackupTest, RestoreFromAFolderWithoutDataFiles) {
    const FolderBytes original = WriteFixture();
    WriteFileBytes(other_ + "CRQZ.INI", Filled(1018, 0));
    WriteFileBytes(other_ + "QZEMPTY.DAT", {});
    EXPECT_EQ(CopyBackupFiles('N', other_), 0);
    EXPECT_EQ(Contents(DataFolder()), original);
}

TEST_F(BackupTest, TheDataDirectoryItselfIsRefused) {
    const std::string d = DataFolder();
    fs::create_directories(d + "sub");
    fs::create_directories(other_ + "\xCE\xA9");
    fs::create_directory_symlink(d, other_ + "link");
    const std::string backUp = "Can not back up to working directory";
    const std::string restore = "Can not restore from working directory";
    struct Case {
        std::string folder;
        char mode;
        std::string problem;
    } cases[] = {
        {d.substr(0, d.size() - 1), 'Y', backUp},
        {d, 'N', restore},
        {other_ + "link", 'Y', backUp},
        {other_ + "link", 'N', restore},
        {d + "sub/..", 'N', restore},
        {d + "sub", 'Y', ""},
        {other_, 'N', ""},
        {other_ + "\xCE\xA9", 'Y', ""},  // a Greek letter, outside Windows-1252
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackupFolderProblem(c.folder, c.mode), c.problem) << c.folder << c.mode;
}

// A copy is never readable or writable by more users than its source: a new copy takes its
// source's permission bits, whatever the umask; a replaced file keeps its own.
TEST_F(BackupTest, CopiesAreAsPrivateAsTheirSources) {
    const mode_t umaskWas = ::umask(022);
    const std::string d = DataFolder();
    const std::vector<std::pair<std::string, unsigned>> sources = {
        {"QZPN1.DAT", 0600}, {"QZGS2.DAT", 0640}, {"QZTEAMS.DAT", 0644}};
    for (const auto& [name, mode] : sources) {
        WriteFileBytes(d + name, Filled(201, 1));
        fs::permissions(d + name, fs::perms(mode));
    }
    // A back-up that replaces a file keeps that file's mode.
    WriteFileBytes(other_ + "QZTEAMS.DAT", Filled(40, 2));
    fs::permissions(other_ + "QZTEAMS.DAT", fs::perms(0600));
    EXPECT_EQ(CopyBackupFiles('Y', other_), 3);
    EXPECT_EQ(ModeOf(other_ + "QZPN1.DAT"), 0600u);
    EXPECT_EQ(ModeOf(other_ + "QZGS2.DAT"), 0640u);
    EXPECT_EQ(ModeOf(other_ + "QZTEAMS.DAT"), 0600u);

    // A restore of files the data folder lacks.
    for (const auto& [name, mode] : sources)
        fs::remove(d + name);
    EXPECT_EQ(CopyBackupFiles('N', other_), 3);
    EXPECT_EQ(ModeOf(d + "QZPN1.DAT"), 0600u);
    EXPECT_EQ(ModeOf(d + "QZGS2.DAT"), 0640u);
    EXPECT_EQ(ModeOf(d + "QZTEAMS.DAT"), 0600u);
    ::umask(umaskWas);
}

TEST_F(BackupTest, RestoredFilesKeepTheirNames) {
    WriteFileBytes(other_ + "QZPS17.DAT", Filled(110, 6));
    WriteFileBytes(other_ + "QzPS18.DAT", Filled(110, 6));
    EXPECT_EQ(CopyBackupFiles('N', other_), 1);
    EXPECT_EQ(Contents(DataFolder()), (FolderBytes{{"QZPS17.DAT", Filled(110, 6)}}));
}

// Files of the user's whose names are like the program's temporary files, in the folder a back-up
// writes (and restores from): the program never takes them for its own.
const FolderBytes kUsersFiles = {
    {"QZGS9.DAT.tmp-old", TextBytes("mine 1")},    {"CRQZ.INI.tmp-new", TextBytes("mine 2")},
    {"QZCOPY.JNL.tmp-new", TextBytes("mine 3")},   {"QZPS9.DAT.tmp-new", TextBytes("mine 4")},
    {"QZCHANGE.JNL.tmp-old", TextBytes("mine 5")}, {"notes.txt", TextBytes("mine 6")},
};

TEST_F(BackupTest, ABackUpIntoAFolderOfTheUsersFilesTouchesNoneOfThem) {
    WriteFixture();
    for (const auto& [name, bytes] : kUsersFiles)
        WriteFileBytes(other_ + name, bytes);
    ASSERT_EQ(BackupFolderProblem(other_, 'Y'), "");
    EXPECT_EQ(CopyBackupFiles('Y', other_), 5);
    FolderBytes copied = Contents(other_);
    for (const auto& [name, bytes] : kUsersFiles) {
        EXPECT_EQ(copied[name], bytes) << name;
        copied.erase(name);
    }
    EXPECT_EQ(copied.size(), 5u);
    EXPECT_FALSE(PathExists(other_ + "QZCHANGE.JNL"));
    EXPECT_FALSE(PathExists(SettingsFolder() + "QZCOPY.JNL"));

    ASSERT_EQ(BackupFolderProblem(other_, 'N'), "");
    EXPECT_EQ(CopyBackupFiles('N', other_), 5);
    for (const auto& [name, bytes] : kUsersFiles)
        EXPECT_EQ(ReadFileBytes(other_ + name), bytes) << name;
    EXPECT_TRUE(host_.Messages.empty());
}

// What stands under a data file's name where a back-up must replace it, and is no file, is named
// and never touched: the back-up is refused before anything is written. What stands under a name
// the program would give one of its own working files (a journal, a new file, the record of the
// folders in use) is not the program's and stops nothing: the back-up and the restore take other
// names and leave it as it is.
TEST_F(BackupTest, FilesInTheWayOfABackUpAreNamedAndLeftAlone) {
    WriteFixture();
    const auto text = [](const std::string& p) { WriteFileBytes(p, TextBytes("the user's")); };
    const auto fifo = [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); };
    struct Case {
        std::string What;
        std::string Path;
        std::function<void(const std::string&)> Make;
        std::string Problem;
    };
    const std::string record = SettingsFolder() + "QZCOPY.JNL";
    const std::vector<Case> cases = {
        {"a text under the journal's name", other_ + "QZCHANGE.JNL", text, ""},
        {"a FIFO under the journal's name", other_ + "QZCHANGE.JNL", fifo, ""},
        {"a file under the journal's new file's name", other_ + "QZCHANGE.JNL.tmp-new", text, ""},
        {"a file under a copy's new file's name", other_ + "QZGS1.DAT.tmp-new", text, ""},
        {"a file under a copy's old file's name", other_ + "QZGS1.DAT.tmp-old", text, ""},
        {"a text under the record's name", record, text, ""},
        {"a FIFO under the record's name", record, fifo, ""},
        {"a FIFO under a data file's name", other_ + "QZGS1.DAT", fifo,
         "The program can not replace the file " + other_ +
             "QZGS1.DAT. Nothing was backed up. Select another folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        for (const auto& entry : fs::directory_iterator(other_))
            fs::remove(entry.path());
        // An earlier back-up there, so that the back-up replaces files and keeps the old ones.
        if (c.Problem.empty()) {
            EXPECT_EQ(CopyBackupFiles('Y', other_), 5);
        }
        c.Make(c.Path);
        const FolderStates before = StatesOf({other_, SettingsFolder()});
        // In a child: a FIFO that were opened would keep it waiting.
        const ChildRun run = RunInChild(
            [&] {
                std::string problem = BackupFolderProblem(other_, 'Y');
                if (problem.empty()) {
                    CopyBackupFiles('Y', other_);
                    CopyBackupFiles('N', other_);
                }
                return problem;
            },
            std::chrono::seconds(10));
        ASSERT_TRUE(run.Finished);
        EXPECT_EQ(run.Output, c.Problem);
        EXPECT_EQ(StatesOf({other_, SettingsFolder()}), before);
        fs::remove(c.Path);
    }

    // A restore into a data folder where a FIFO stands under the journal's name.
    fifo(DataFolder() + "QZCHANGE.JNL");
    WriteFileBytes(other_ + "QZPN1.DAT", Filled(201, 7));
    const ChildRun run = RunInChild(
        [&] {
            const std::string problem = BackupFolderProblem(other_, 'N');
            return problem.empty() ? std::to_string(CopyBackupFiles('N', other_)) : problem;
        },
        std::chrono::seconds(10));
    ASSERT_TRUE(run.Finished);
    EXPECT_EQ(run.Output, "1");
    EXPECT_EQ(ReadFileBytes(DataFolder() + "QZPN1.DAT"), Filled(201, 7));
    EXPECT_TRUE(fs::is_fifo(DataFolder() + "QZCHANGE.JNL"));
    EXPECT_TRUE(host_.Messages.empty());
}

// Notes, as the calls come, which new files (and old contents saved beside their files) hold
// bytes that no flush has brought to the disk: a write leaves its file unflushed, the file's own
// fsync or a flush of its whole file system makes it flushed. Nothing is flushed for real.
class FlushWatch : public FaultyCalls {
  public:
    // The files still unflushed when a change journal was put in place.
    std::set<std::string> UnflushedAtJournal;
    int ChangeJournals = 0;
    // The flushes of files and of whole file systems (not those of folders).
    int FileFlushes = 0;

    int Open(const std::string& path, int flags, mode_t mode) override {
        const int fd = FaultyCalls::Open(path, flags, mode);
        if (fd >= 0) paths_[fd] = path;
        return fd;
    }
    int Close(int fd) override {
        paths_.erase(fd);
        return FaultyCalls::Close(fd);
    }
    ssize_t PWrite(int fd, const void* buf, std::size_t n, off_t offset) override {
        const std::string& path = paths_[fd];
        if (path.ends_with(".tmp-new") || path.ends_with(".tmp-old")) unflushed_.insert(path);
        return FaultyCalls::PWrite(fd, buf, n, offset);
    }
    int Fsync(int fd) override {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode)) {
            ++FileFlushes;
            unflushed_.erase(paths_[fd]);
        }
        return FaultyCalls::Fsync(fd);
    }
    int SyncFileSystem(int fd) override {
        ++FileFlushes;
        unflushed_.clear();
        return FaultyCalls::SyncFileSystem(fd);
    }
    int Rename(const std::string& from, const std::string& to) override {
        NoteJournal(from, to);
        return FaultyCalls::Rename(from, to);
    }
    int RenameNoReplace(const std::string& from, const std::string& to) override {
        NoteJournal(from, to);
        return FaultyCalls::RenameNoReplace(from, to);
    }

  private:
    void NoteJournal(const std::string& from, const std::string& to) {
        const Bytes header = TextBytes("TALLYARD CHANGE");
        const Bytes text = ReadFileBytes(from);
        if (!to.ends_with("/QZCHANGE.JNL") || text.size() < header.size() ||
            !std::equal(header.begin(), header.end(), text.begin())) {
            return;
        }
        ++ChangeJournals;
        UnflushedAtJournal.insert(unflushed_.begin(), unflushed_.end());
    }

    std::map<int, std::string> paths_;
    std::set<std::string> unflushed_;
};

// The files of a back-up or restore are written first and then brought to the disk together, with
// one flush however many they are; and every one of them is on the disk before the journal that
// puts them in place is.
TEST_F(BackupTest, TheCopiesReachTheDiskTogetherBeforeTheirJournal) {
    for (const char mode : {'Y', 'N'}) {
        std::map<int, int> flushes;
        for (const int teams : {3, 30}) {
            SCOPED_TRACE(std::string(1, mode) + ", " + std::to_string(teams) + " teams");
            for (const auto& [folder, fill] : {std::pair{DataFolder(), 'd'}, {other_, 'o'}}) {
                for (const auto& [name, bytes] : Contents(folder))
                    fs::remove(folder + name);
                WriteFileBytes(folder + "QZTEAMS.DAT", Filled(4000, fill));
                for (int team = 1; team <= teams; ++team) {
                    for (const char* kind : {"QZPN", "QZGS", "QZPS"})
                        WriteFileBytes(folder + kind + std::to_string(team) + ".DAT",
                                       Filled(200, fill));
                }
            }
            FlushWatch watch;
            {
                InstalledCalls installed(watch);
                EXPECT_EQ(CopyBackupFiles(mode, other_), 1 + 3 * teams);
            }
            EXPECT_EQ(watch.ChangeJournals, 1);
            EXPECT_EQ(watch.UnflushedAtJournal, std::set<std::string>{});
            flushes[teams] = watch.FileFlushes;
        }
        EXPECT_EQ(flushes[30], flushes[3]) << mode;
    }
    EXPECT_TRUE(host_.Messages.empty());
}

}  // namespace
