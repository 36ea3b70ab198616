// Back-up and restore of the data files.

#include "shell/Backup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "store/DataFiles.h"
#include "store/Shared.h"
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

}  // namespace
