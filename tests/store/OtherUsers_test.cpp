// Files of another user in a folder others may write: a journal or a record of the folders in use
// that is not this user's is never acted on, and a symbolic link under a program's name that
// belongs neither to this user nor to the folder's owner is never followed. The system calls show
// chosen entries as another user's, so that the tests run as one user.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "entry/EntryShared.h"
#include "shell/Backup.h"
#include "shell/Installation.h"
#include "shell/Startup.h"
#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/FoldersInUse.h"
#include "store/OpenFiles.h"
#include "store/Shared.h"
#include "store/SystemCalls.h"
#include "support/FaultyCalls.h"
#include "support/FileKinds.h"
#include "support/Fixtures.h"
#include "support/Journals.h"
#include "support/Season.h"

namespace {

namespace fs = std::filesystem;

// Shows the entries at chosen paths as another user's: the look-ups of the entry itself (lstat),
// of what a path leads to (stat) and of a descriptor opened on it (fstat).
class OtherUsersEntries : public SystemCalls {
  public:
    static constexpr uid_t kOtherUser = 4242;
    std::set<std::string> Theirs;

    int Open(const std::string& path, int flags, mode_t mode) override {
        const int fd = SystemCalls::Open(path, flags, mode);
        if (fd >= 0) {
            if (Theirs.count(path)) {
                theirFds_.insert(fd);
            } else {
                theirFds_.erase(fd);
            }
        }
        return fd;
    }
    int Close(int fd) override {
        theirFds_.erase(fd);
        return SystemCalls::Close(fd);
    }
    int Fstat(int fd, struct stat& st) override {
        const int r = SystemCalls::Fstat(fd, st);
        if (r == 0 && theirFds_.count(fd)) st.st_uid = kOtherUser;
        return r;
    }
    int Stat(const std::string& path, struct stat& st) override {
        const int r = SystemCalls::Stat(path, st);
        if (r == 0 && Theirs.count(path)) st.st_uid = kOtherUser;
        return r;
    }
    int Lstat(const std::string& path, struct stat& st) override {
        const int r = SystemCalls::Lstat(path, st);
        if (r == 0 && Theirs.count(path)) st.st_uid = kOtherUser;
        return r;
    }

  private:
    std::set<int> theirFds_;
};

constexpr int kTeam = 1;

class OtherUsersTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        ASSERT_NE(::geteuid(), OtherUsersEntries::kOtherUser);
        season_ = MakeSeason(kTeam, 6, 12);
        InstallSeason(DataFolder(), kTeam, season_);
        InstallSeason(DataFolder(), 2, MakeSeason(2, 4, 10));
        WriteFileBytes(SettingsFolder() + "CRQZ.INI",
                       ToBytes(DefaultSettingsRecord(DataFolder()), kSettingsLen));
        // A shared folder, as a shared temporary folder is: open to all, with the sticky bit.
        fs::permissions(DataFolder(), fs::perms(01777));
        SetSystemCalls(&calls_);
    }
    void TearDown() override {
        SetSystemCalls(nullptr);
        StoreTest::TearDown();
    }

    std::string At(const std::string& name) const { return DataFolder() + name; }

    // The program's start, as far as it looks at the files.
    void Start() {
        CloseAllFilesQuietly();
        ResetVars();
        ResetEntryVars();
        InitProgram();
    }

    SeasonFiles season_;
    OtherUsersEntries calls_;
};

// Another user's whole journal in this user's shared data folder that names this user's games and
// results files: every start leaves them and the journal as they are, and says once which journal
// holds them. Those files are held: opening one fails as a disk that is not ready. Everything else
// works: another team's files open, and a change of them goes on beside that journal.
TEST_F(OtherUsersTest, AnotherUsersJournalIsNeverActedOn) {
    const std::string journal = At("QZCHANGE.JNL");
    for (const char* header : {"TALLYARD CHANGE 2", "TALLYARD DISCARD 2"}) {
        SCOPED_TRACE(header);
        const bool discard = std::string(header).find("DISCARD") != std::string::npos;
        // A discard journal names new files: the user's files, planted under those names.
        if (discard) {
            WriteFileBytes(At("QZGS1.DAT.tmp-new"), season_.Games);
            WriteFileBytes(At("QZPS1.DAT.tmp-new"), season_.Results);
        }
        WriteFileBytes(
            journal, discard ? JournalImage({"R " + DigestWords(season_.Games) + " K QZGS1.DAT",
                                             "R " + DigestWords(season_.Results) + " K QZPS1.DAT"},
                                            header)
                             : JournalImage({"D K QZGS1.DAT", "D K QZPS1.DAT"}, header));
        calls_.Theirs = {journal};
        const FolderStates before = StatesOf({DataFolder()});
        for (int start = 1; start <= 2; ++start) {
            host_.Messages.clear();
            Start();
            EXPECT_EQ(MessageLines(host_),
                      std::vector<std::string>{
                          ": Another user's change of the data files in the folder " +
                          DataFolder() + " is unfinished: its journal " + journal +
                          " belongs to that user. The files it names cannot be opened until that "
                          "user's program completes the change."})
                << start;
            EXPECT_EQ(Vars().TeamsFileError, ' ');
            EXPECT_EQ(StatesOf({DataFolder()}), before) << start;
        }
        EXPECT_EQ(RecoveryBlocker(DataFolder()), journal);
        EXPECT_FALSE(BackupFolderProblem(DataFolder() + "../", 'Y').empty());

        CloseAllFilesQuietly();
        host_.Will(Answer::Cancel);
        EXPECT_THROW(OpenSeasonTeam(kTeam), ProgramEnded);
        EXPECT_EQ(MessageLines(host_).back(), "Error: Disk not ready - " + At("QZGS1.DAT"));
        CloseAllFilesQuietly();

        // Team 2's files open, and its games are replaced beside the journal.
        OpenSeasonTeam(2);
        const Bytes games = Filled(3 * kGameLen, 'G');
        ReplaceDataFile(kGamesFile, games);
        CloseAllFilesQuietly();
        EXPECT_EQ(ReadFileBytes(At("QZGS2.DAT")), games);
        FolderStates now = StatesOf({DataFolder()});
        now.erase(At("QZGS2.DAT"));
        FolderStates expected = before;
        expected.erase(At("QZGS2.DAT"));
        EXPECT_EQ(now, expected);
        InstallSeason(DataFolder(), 2, MakeSeason(2, 4, 10));
        fs::remove(At("QZGS1.DAT.tmp-new"));
        fs::remove(At("QZPS1.DAT.tmp-new"));
    }
}

// Another user's record of the folders in use in the settings folder: the start does not look in
// the folders it names (a whole journal of this user's there stays as it is), and a back-up beside
// it notes its folder in a record of this user's own, leaving the other one as it was.
TEST_F(OtherUsersTest, AnotherUsersRecordOfFoldersInUseIsNeverActedOn) {
    const std::string named = fs::weakly_canonical(DataFolder() + "../named").string() + "/";
    fs::create_directories(named);
    WriteFileBytes(named + "QZPN1.DAT.tmp-new", season_.Roster);
    WriteFileBytes(
        named + "QZCHANGE.JNL",
        JournalImage({"R " + DigestWords(season_.Roster) + " N QZPN1.DAT"}, "TALLYARD DISCARD 2"));
    const std::string record = SettingsFolder() + "QZCOPY.JNL";
    WriteFileBytes(record, TextBytes("TALLYARD FOLDERS 1\n" + named + "\n"));
    calls_.Theirs = {record};
    EXPECT_TRUE(FoldersInUse().empty());
    const FolderStates before = StatesOf({named, SettingsFolder()});
    Start();
    EXPECT_EQ(StatesOf({named, SettingsFolder()}), before);

    const std::string backup = fs::weakly_canonical(DataFolder() + "../backup").string() + "/";
    fs::create_directories(backup);
    ASSERT_EQ(BackupFolderProblem(backup, 'Y'), "");
    EXPECT_EQ(CopyBackupFiles('Y', backup), 9);
    EXPECT_EQ(StatesOf({named, SettingsFolder()}), before);
    EXPECT_TRUE(host_.Messages.empty());
}

// A symbolic link under a data file's name in a folder that other users may write is followed
// only when it belongs to this user or to the folder's owner: another user's link is neither read
// nor written through, and the message names it; its target stays as it was. In a folder that
// only this user may write, a link is followed whoever made it.
TEST_F(OtherUsersTest, AnotherUsersLinkInASharedFolderIsNeverFollowed) {
    const std::string elsewhere =
        fs::weakly_canonical(DataFolder() + "../elsewhere").string() + "/";
    fs::create_directories(elsewhere);
    const Bytes target = season_.Games;
    WriteFileBytes(elsewhere + "games", target);
    fs::remove(At("QZGS2.DAT"));
    fs::create_symlink(elsewhere + "games", At("QZGS2.DAT"));
    const std::string refused = "Error: Unrecoverable Error - " + At("QZGS2.DAT") +
                                " is a symbolic link of another user in a folder that other "
                                "users may write: the program does not follow it";
    struct Row {
        std::string Case;
        fs::perms Folder;
        bool Theirs;
        bool Followed;
    };
    const Row rows[] = {
        {"another user's link in a folder open to all, with the sticky bit", fs::perms(01777), true,
         false},
        {"another user's link in a folder its group may write", fs::perms(0775), true, false},
        {"the user's own link in a folder open to all", fs::perms(01777), false, true},
        {"another user's link in a folder only the user may write", fs::perms(0755), true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Case);
        fs::permissions(DataFolder(), row.Folder);
        calls_.Theirs =
            row.Theirs ? std::set<std::string>{At("QZGS2.DAT")} : std::set<std::string>{};
        Start();
        Vars().TeamFileNo = "2";
        host_.Messages.clear();
        if (row.Followed) {
            EXPECT_EQ(Vars().TeamsFileError, ' ');
            OpenDataFile(kGamesFile);
            EXPECT_EQ(DataFileLength(kGamesFile), static_cast<std::int64_t>(target.size()));
            CloseDataFile(kGamesFile);
            EXPECT_TRUE(host_.Messages.empty());
            continue;
        }
        // The start takes the data folder for one where a change of that file would fail: the
        // data directory window names the link.
        EXPECT_EQ(Vars().TeamsFileError, 'E');
        EXPECT_EQ(Vars().TeamsFileFailure.Code, kErrLinkRefused);
        EXPECT_EQ(Vars().TeamsFileFailure.Path, At("QZGS2.DAT"));
        for (const bool toRead : {false, true}) {
            try {
                toRead ? OpenDataFileToRead(kGamesFile) : OpenDataFile(kGamesFile);
                ADD_FAILURE() << "the link was followed";
            } catch (const ProgramEnded& end) {
                EXPECT_EQ(end.Status, 1);
            }
            EXPECT_EQ(MessageLines(host_), std::vector<std::string>{refused}) << toRead;
            host_.Messages.clear();
            CloseAllFilesQuietly();
        }
        // A back-up names it too, before it copies anything.
        const std::string backup = fs::weakly_canonical(DataFolder() + "../backup").string() + "/";
        fs::create_directories(backup);
        EXPECT_EQ(BackupFolderProblem(backup, 'Y'),
                  "The data file " + At("QZGS2.DAT") + " can not be read. Nothing was backed up.");
        EXPECT_EQ(ReadFileBytes(elsewhere + "games"), target);
        EXPECT_TRUE(fs::is_symlink(At("QZGS2.DAT")));
    }
}

}  // namespace
