// Changes killed part way: a child process makes the change and is killed with SIGKILL; after
// each kill, the program starts again (start-up recovery as the program runs it), and the
// folders it writes (the data folder, the back-up folder, the folder that links lead to and the
// settings folder) must hold the old files or the new ones, with nothing left beside them.
//
// The changes: a game insert in front of game 2 of a team, a back-up of its files into a folder
// that holds an earlier back-up and a restore from it, each with plain files and with files of
// other kinds (a private file, a symbolic link, hard links), and the back-up and restore where
// that folder also holds files of the user's named like the program's temporary files (which
// must stay as they are); changes of one file: the settings file written at the exit, a team's
// name written to the teams file, and a folder of the user's taken as the data directory (the
// teams file made there beside files of the user's named like the program's); the start's renewal
// of a teams file of 99 records that is a link to a file elsewhere (the link is replaced by a
// teams file of the data folder, its target left as it was); and the settings write, a team's
// name, the data directory, a game insert and a back-up where the data, settings and back-up
// folders hold files of the user's under the names of the program's working files (which must
// stay as they are, while the program's own take tagged names beside them). Each is killed at
// every rename and every removal it makes (and every link that names a new file), in turn, and a
// large game insert and a back-up at random moments. By
// default the random cases make 300 kills or as many as fit in 6 seconds (every kill costs a
// process, and where starting one is slow the test stops early, after at least 25);
// TALLYARD_KILLS=n makes exactly n kills, however long they take.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "entry/EntryShared.h"
#include "entry/GameRules.h"
#include "shell/Backup.h"
#include "shell/DataDirectory.h"
#include "shell/Installation.h"
#include "shell/Startup.h"
#include "shell/TeamSelection.h"
#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "support/FaultyCalls.h"
#include "support/FileKinds.h"
#include "support/Fixtures.h"
#include "support/Season.h"
#include "support/WorkingNames.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTeam = 5;

// The host of the child: no one answers, every question is cancelled.
class ChildHost : public Host {
  public:
    Answer Ask(const Message& message) override {
        return message.Buttons == MsgButtons::OK ? Answer::OK : Answer::Cancel;
    }
    void SetBusyPointer(bool) override {}
    void ProcessEvents() override {}
    [[noreturn]] void EndProgram(int status) override { ::_exit(10 + status); }
};

// The calls of the child: nothing is flushed (a killed process loses nothing the system was
// given; flushing matters only for power loss), and the process is killed as it is about to make
// its Nth rename (or the link that names a new journal) or removal (as strace's
// inject=rename:signal=SIGKILL:when=N would kill it).
class KillingCalls : public FaultyCalls {
  public:
    explicit KillingCalls(int killAt) : killAt_(killAt) {}
    int Steps() const { return steps_; }
    int Rename(const std::string& from, const std::string& to) override {
        Step();
        return FaultyCalls::Rename(from, to);
    }
    int RenameNoReplace(const std::string& from, const std::string& to) override {
        Step();
        return FaultyCalls::RenameNoReplace(from, to);
    }
    int LinkUnnamed(int fd, const std::string& path) override {
        Step();
        return FaultyCalls::LinkUnnamed(fd, path);
    }
    int Unlink(const std::string& path) override {
        Step();
        return FaultyCalls::Unlink(path);
    }

  private:
    void Step() {
        if (++steps_ == killAt_) ::raise(SIGKILL);
    }
    int killAt_;
    int steps_ = 0;
};

enum class Change {
    GameInsert,
    BackUp,
    Restore,
    SettingsWrite,
    TeamName,
    DataDirectory,
    TeamsRenewal,
};

// Files of the user's in a folder taken as the data directory.
const char* const kUsersFolderFiles[] = {"QZCHANGE.JNL", "QZGS1.DAT.tmp-new", "CRQZ.INI.tmp-old",
                                         "notes.txt"};

// The teams file that a link leads to: 99 records of 40 bytes, each team named apart from the
// names a new teams file gives.
constexpr int kLinkedTeams = 99;

std::string ClubName(int n) {
    return "Club " + std::to_string(n);
}

Bytes LinkedTeamsContent() {
    Bytes content;
    for (int n = 1; n <= kLinkedTeams; ++n) {
        TeamRecord r;
        r.TeamName = ClubName(n);
        r.ShortName = "C" + std::to_string(n);
        const Bytes image = ToBytes(r, kTeamLen);
        content.insert(content.end(), image.begin(), image.end());
    }
    return content;
}

// The renewed teams file: the 99 records, then a new file's record of team 100.
Bytes RenewedTeamsContent() {
    Bytes content = LinkedTeamsContent();
    TeamRecord r;
    r.TeamName = "Team 100";
    r.ShortName = "Team 100";
    const Bytes image = ToBytes(r, kTeamLen);
    content.insert(content.end(), image.begin(), image.end());
    return content;
}

// The changes of one file, as the windows make them.
void ChangeOneFile(Change change, const std::string& usersFolder) {
    switch (change) {
        case Change::SettingsWrite:
            OpenDataFile(kSettingsFile);
            GetPutSettings("G", Vars().SettingsBuf);
            Vars().SettingsBuf.GameTypeNames[0] = "Bowl";
            GetPutSettings("P", Vars().SettingsBuf);
            CloseDataFile(kSettingsFile);
            break;
        case Change::TeamName: {
            OpenDataFile(kTeamsFile);
            TeamRecord r;
            r.TeamName = "Eagles";
            r.ShortName = "EAG";
            GetPutTeam("P", kTeam, r);
            break;
        }
        case Change::TeamsRenewal:
            InitProgram();
            break;
        default:
            TakeDataDirectory(usersFolder);
            break;
    }
}

// Opens the team and chooses game 2, as the game list does before the game window inserts a
// game in front of it.
void PrepareInsert() {
    Shared& v = Vars();
    OpenSeasonTeam(kTeam);
    v.CurGameNo = 2;
    v.CurGameRecNo = FindGameRecord(2);
    v.CurrentGame = v.GameBuf;
    v.CurrentGame.Opponent = "Inserted";
    v.GameEditMode = 'I';
}

struct KillCase {
    const char* Name;
    Change What;
    bool Varied;              // the files are of every kind
    bool UsersFiles = false;  // the back-up folder holds files of the user's too
    int LeastSteps = 6;       // the renames, removals and links that the change makes at least
    // The data, settings and back-up folders (and a folder taken as the data directory) hold
    // files of the user's under the names of the program's working files (support/WorkingNames.h).
    bool LookAlikes = false;
};

class KillFixture : public StoreTest {
  protected:
    std::string Data() const { return folder_.Path() + "data/"; }
    std::string Backup() const { return folder_.Path() + "backup/"; }
    std::string Elsewhere() const { return folder_.Path() + "elsewhere/"; }
    std::string Away() const { return folder_.Path() + "away/"; }

    // The season in the data folder, an earlier back-up (beside the user's files), and the
    // settings of a program whose data folder it is; with usersFolder, files of the user's in
    // Elsewhere().
    void Install(const SeasonFiles& season, const SeasonFiles& older, bool varied,
                 bool usersFiles = false, bool usersFolder = false) {
        fs::remove_all(Away());
        for (const std::string& f : {Data(), Backup(), Elsewhere(), SettingsFolder()}) {
            fs::remove_all(f);
            fs::create_directories(f);
        }
        InstallSeason(Data(), kTeam, season);
        InstallSeason(Backup(), kTeam, older);
        if (varied) {
            VaryFileKinds(Data(), kTeam, Elsewhere(), "data-");
            VaryFileKinds(Backup(), kTeam, Elsewhere(), "backup-");
        }
        if (usersFiles) {
            const std::string n = std::to_string(kTeam);
            for (const std::string name :
                 {"QZGS9.DAT.tmp-old", "QZPS9.DAT.tmp-new", "CRQZ.INI.tmp-new", "CRQZ.INI.tmp-old",
                  "QZCOPY.JNL.tmp-new", "QZCHANGE.JNL.tmp-old", "QZTEAMS.DAT.tmp-copy",
                  "notes.txt"}) {
                WriteFileBytes(Backup() + name, TextBytes("the user's " + name));
            }
        }
        if (usersFolder) {
            for (const std::string name : kUsersFolderFiles)
                WriteFileBytes(Elsewhere() + name, TextBytes("the user's " + name));
        }
        WriteFileBytes(SettingsFolder() + "CRQZ.INI",
                       ToBytes(DefaultSettingsRecord(Data()), kSettingsLen));
    }

    std::string TeamsFile() const { return Data() + "QZTEAMS.DAT"; }
    std::string TeamsTarget() const { return Elsewhere() + "teams"; }

    // The files of a case: for the renewal of the teams file, a link to a teams file of 99
    // records elsewhere (readable by its group only); with look-alikes, files of the user's under
    // the working files' names in every folder.
    void Install(const SeasonFiles& season, const SeasonFiles& older, const KillCase& c) {
        Install(season, older, c.Varied, c.UsersFiles, c.What == Change::DataDirectory);
        if (c.What == Change::TeamsRenewal) {
            fs::remove(TeamsFile());
            WriteFileBytes(TeamsTarget(), LinkedTeamsContent());
            fs::permissions(TeamsTarget(), fs::perms(0640));
            fs::create_symlink(TeamsTarget(), TeamsFile());
        }
        if (c.LookAlikes) {
            for (const std::string& folder : {Data(), SettingsFolder(), Backup(), Elsewhere()})
                PlantLookAlikes(folder, kTeam);
        }
    }

    FolderStates Take() const {
        return StatesOf({Data(), Backup(), Elsewhere(), SettingsFolder()});
    }

    // Starts the change in a child. With killAt, the child is killed at its killAt-th rename or
    // removal; with a delay, after that delay. Returns the child's exit status, or -1 when it was
    // killed; steps is how many renames and removals it made.
    int RunChild(Change change, int killAt, std::chrono::microseconds delay, int& steps) {
        ResetVars();
        ResetEntryVars();
        Vars().DataPath = Data();
        Vars().FormatPath = Data();
        if (change == Change::GameInsert) PrepareInsert();
        int counted[2] = {-1, -1};
        EXPECT_EQ(::pipe(counted), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ChildHost host;
            SetHost(&host);
            KillingCalls calls(killAt);
            SetSystemCalls(&calls);
            if (change == Change::GameInsert) {
                SaveGame();
            } else if (change == Change::BackUp || change == Change::Restore) {
                CopyBackupFiles(change == Change::BackUp ? 'Y' : 'N', Backup());
            } else {
                ChangeOneFile(change, Elsewhere());
            }
            const int made = calls.Steps();
            ::write(counted[1], &made, sizeof made);
            ::_exit(0);
        }
        ::close(counted[1]);
        started_ = Clock::now();
        // The parent's copies of the open files are not used again.
        CloseAllFilesQuietly();
        if (delay.count() >= 0) {
            std::this_thread::sleep_until(started_ + delay);
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        steps = 0;
        if (::read(counted[0], &steps, sizeof steps) != sizeof steps) steps = -1;
        ::close(counted[0]);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The next start of the program, as far as it looks at the files.
    void Restart() {
        CloseAllFilesQuietly();
        ResetVars();
        ResetEntryVars();
        FaultyCalls noFlush;
        InstalledCalls installed(noFlush);
        InitProgram();
        CloseAllFilesQuietly();
    }

    Clock::time_point started_;

  private:
    TempFolder folder_{true};
};

void PrintTo(const KillCase& c, std::ostream* out) {
    *out << c.Name;
}

std::string CaseName(const ::testing::TestParamInfo<KillCase>& info) {
    return info.param.Name;
}

class KillAtEveryStepTest : public KillFixture, public ::testing::WithParamInterface<KillCase> {
  protected:
    const SeasonFiles season_ = MakeSeason(kTeam, 20, 45);
    const SeasonFiles older_ = MakeSeason(kTeam, 12, 30);

    // The new state of the teams file's renewal: the old state with the link replaced by a
    // regular teams file of the data folder, of the 99 records and team 100, with its target's
    // mode; the target as it was.
    FolderStates RenewedTeams(const FolderStates& oldFiles) const {
        FolderStates renewed = oldFiles;
        renewed[TeamsFile()] = FileState{RenewedTeamsContent(), S_IFREG, 0640, {}, 1};
        return renewed;
    }

    // The teams file as a kill left it, before any start: the link to its untouched target or the
    // new file, never missing.
    void ExpectTeamsFileOldOrNew(const FolderStates& killed, const FolderStates& oldFiles,
                                 const FolderStates& newFiles, int n) const {
        const auto teams = killed.find(TeamsFile());
        if (teams == killed.end()) {
            ADD_FAILURE() << "killed at step " << n << ": the data folder holds no teams file";
        } else {
            EXPECT_TRUE(teams->second == oldFiles.at(TeamsFile()) ||
                        teams->second == newFiles.at(TeamsFile()))
                << "killed at step " << n
                << ": the teams file is neither the link nor the new file";
        }
        EXPECT_TRUE(killed.count(TeamsTarget()) &&
                    killed.at(TeamsTarget()) == oldFiles.at(TeamsTarget()))
            << "killed at step " << n << ": the link's target changed";
    }

    // The names of teams 1..100 that the last start read, without the blanks that fill them.
    static std::vector<std::string> TeamNames() {
        std::vector<std::string> names(Vars().TeamNames.begin() + 1, Vars().TeamNames.end());
        for (std::string& name : names)
            name.erase(name.find_last_not_of(' ') + 1);
        return names;
    }
    static std::vector<std::string> KeptTeamNames() {
        std::vector<std::string> names;
        for (int n = 1; n <= kLinkedTeams; ++n)
            names.push_back(ClubName(n));
        names.push_back("Team 100");
        return names;
    }
};

const KillCase kEveryStepCases[] = {
    {"GameInsert", Change::GameInsert, false},
    {"GameInsertOfVariedFiles", Change::GameInsert, true},
    {"BackUp", Change::BackUp, false},
    {"BackUpOfVariedFiles", Change::BackUp, true},
    {"Restore", Change::Restore, false},
    {"RestoreOfVariedFiles", Change::Restore, true},
    {"BackUpBesideTheUsersFiles", Change::BackUp, false, true},
    {"RestoreBesideTheUsersFiles", Change::Restore, false, true},
    {"SettingsWrite", Change::SettingsWrite, false, false, 3},
    {"TeamName", Change::TeamName, false, false, 3},
    {"TeamNameOfVariedFiles", Change::TeamName, true, false, 3},
    {"DataDirectory", Change::DataDirectory, false, false, 1},
    {"TeamsRenewal", Change::TeamsRenewal, false, false, 2},
    {"TeamsRenewalBesideLookAlikes", Change::TeamsRenewal, false, false, 2, true},
    {"SettingsWriteBesideLookAlikes", Change::SettingsWrite, false, false, 3, true},
    {"TeamNameBesideLookAlikes", Change::TeamName, false, false, 3, true},
    {"DataDirectoryBesideLookAlikes", Change::DataDirectory, false, false, 1, true},
    {"GameInsertBesideLookAlikes", Change::GameInsert, false, false, 6, true},
    {"BackUpBesideLookAlikes", Change::BackUp, false, false, 6, true},
};

// For the teams file's renewal, which every start makes while the teams file is a link of a wrong
// length, the old state does not last past a start: after a kill and the next start, the folders
// hold the new state, or the old one that the start after renews; every start reads the 99
// teams' names; and at no moment is the teams file missing or its target changed.
TEST_P(KillAtEveryStepTest, AKilledChangeIsCompletedOrUndoneAtTheNextStart) {
    const KillCase& c = GetParam();
    const bool renewal = c.What == Change::TeamsRenewal;
    // The whole change once: the new files, and how many renames and removals it makes.
    Install(season_, older_, c);
    const FolderStates oldFiles = Take();
    int steps = 0;
    ASSERT_EQ(RunChild(c.What, 0, std::chrono::microseconds(-1), steps), 0);
    Restart();
    const FolderStates newFiles = Take();
    ASSERT_NE(newFiles, oldFiles);
    ASSERT_GE(steps, c.LeastSteps);
    if (renewal) {
        EXPECT_EQ(newFiles, RenewedTeams(oldFiles))
            << Differences(newFiles, RenewedTeams(oldFiles));
        EXPECT_EQ(TeamNames(), KeptTeamNames());
    }
    for (const auto& [path, state] : oldFiles) {
        if (!newFiles.count(path) || (renewal && path == TeamsFile())) continue;
        EXPECT_EQ(newFiles.at(path).Mode, state.Mode) << path;
        EXPECT_EQ(newFiles.at(path).LinkTo, state.LinkTo) << path;
        EXPECT_EQ(newFiles.at(path).Links, state.Links) << path;
    }
    // The user's files under the working files' names stay byte for byte.
    int lookAlikes = 0;
    for (const auto& [path, state] : newFiles) {
        const std::string name = NameOf(path);
        for (const std::string& lookAlike : LookAlikeNames(kTeam)) {
            if (name != lookAlike || state.Content != LookAlikeContent(name)) continue;
            EXPECT_EQ(state, oldFiles.at(path)) << path;
            ++lookAlikes;
        }
    }
    EXPECT_EQ(lookAlikes, c.LookAlikes ? 4 * static_cast<int>(LookAlikeNames(kTeam).size()) : 0);

    int olds = 0;
    int news = 0;
    int mixed = 0;
    std::set<std::string> tagged;  // the working files under tagged names that the kills left
    for (int n = 1; n <= steps; ++n) {
        Install(season_, older_, c);
        int made = 0;
        EXPECT_EQ(RunChild(c.What, n, std::chrono::microseconds(-1), made), -1) << n;
        const FolderStates killed = Take();
        for (const auto& entry : killed) {
            const std::string name = TaggedWorkingName(NameOf(entry.first));
            if (!name.empty()) tagged.insert(name);
        }
        if (renewal) ExpectTeamsFileOldOrNew(killed, oldFiles, newFiles, n);
        Restart();
        if (renewal) {
            EXPECT_EQ(TeamNames(), KeptTeamNames()) << "killed at step " << n;
        }
        const FolderStates now = Take();
        if (now == oldFiles) {
            ++olds;
            if (renewal) {
                Restart();
                EXPECT_EQ(Take(), newFiles) << "killed at step " << n << ", after a second start";
            }
        } else if (now == newFiles) {
            ++news;
        } else {
            ++mixed;
            ADD_FAILURE() << "killed at step " << n << " of " << steps
                          << ", after the restart:" << Differences(now, newFiles);
        }
    }
    EXPECT_TRUE(host_.Messages.empty());
    std::string names;
    for (const std::string& name : tagged)
        names += " " + name;
    std::printf("%s: %d kills (every rename and removal): %d old, %d new, %d mixed; left:%s\n",
                c.Name, steps, olds, news, mixed, names.c_str());
    EXPECT_EQ(mixed, 0);
    // Beside the look-alikes, the journal and the new files take tagged names (taking a folder
    // as the data directory makes its teams file under its own name, with neither).
    if (c.LookAlikes && c.What != Change::DataDirectory) {
        EXPECT_TRUE(tagged.count("QZCHANGE.<tag>.JNL")) << names;
        EXPECT_TRUE(std::any_of(tagged.begin(), tagged.end(), [](const std::string& name) {
            return name.ends_with(".<tag>.tmp-new");
        })) << names;
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, KillAtEveryStepTest, ::testing::ValuesIn(kEveryStepCases),
                         CaseName);

// A game insert killed at each rename and removal, where the results file is a link into a
// folder that is away at the next start (a drive that is not mounted): the start says which file
// cannot be reached, and keeps the journal and every file of the change; the team's files that
// the change names are not opened, and the exit deletes none of them. Once the folder is back,
// the next start completes or undoes the change.
class LinkedFolderAwayTest : public KillFixture {
  protected:
    const SeasonFiles season_ = MakeSeason(kTeam, 20, 45);
    const SeasonFiles older_ = MakeSeason(kTeam, 1, 1);
};

TEST_F(LinkedFolderAwayTest, AChangeWaitsForItsLinkedFolder) {
    Install(season_, older_, true);
    const std::vector<std::string> folders = {Data(), Elsewhere()};
    const FolderStates oldFiles = StatesOf(folders);
    int steps = 0;
    ASSERT_EQ(RunChild(Change::GameInsert, 0, std::chrono::microseconds(-1), steps), 0);
    Restart();
    const FolderStates newFiles = StatesOf(folders);
    const std::string linked = Elsewhere() + "data-results";
    const std::string told =
        ": The last change of the data files could not be completed, because "
        "the file data-results in the folder " +
        Elsewhere() + " cannot be reached. It will be completed when that folder is back.";

    int waited = 0;
    int olds = 0;
    int news = 0;
    int mixed = 0;
    for (int n = 1; n <= steps; ++n) {
        Install(season_, older_, true);
        int made = 0;
        RunChild(Change::GameInsert, n, std::chrono::microseconds(-1), made);
        if (OsLeadsToNonFolder(Data() + "QZCHANGE.JNL")) {
            ++waited;
            fs::rename(Elsewhere(), Away());
            const FolderStates left = StatesOf({Data(), Away()});
            host_.Messages.clear();
            Restart();
            EXPECT_EQ(MessageLines(host_), std::vector<std::string>{told}) << n;
            EXPECT_EQ(StatesOf({Data(), Away()}), left) << n;
            EXPECT_FALSE(BackupFolderProblem(Backup(), 'Y').empty()) << n;

            // The team's games file is one of the change: it is not opened.
            Restart();
            host_.Messages.clear();
            host_.Will(Answer::Cancel);
            try {
                OpenSeasonTeam(kTeam);
                ADD_FAILURE() << n << ": the team was opened";
            } catch (const ProgramEnded& end) {
                EXPECT_EQ(end.Status, 1);
            }
            EXPECT_EQ(MessageLines(host_).back(), "Error: Disk not ready - " + Data() + "QZGS5.DAT")
                << n;
            CloseAllFilesQuietly();
            EXPECT_EQ(StatesOf({Data(), Away()}), left) << n;

            // The exit deletes no file of the change.
            try {
                Restart();
                SaveSettingsAndExit();
            } catch (const ProgramEnded& end) {
                EXPECT_EQ(end.Status, 0);
            }
            EXPECT_EQ(StatesOf({Data(), Away()}), left) << n;
            fs::rename(Away(), Elsewhere());
        }
        host_.Messages.clear();
        Restart();
        EXPECT_TRUE(host_.Messages.empty()) << n;
        const FolderStates now = StatesOf(folders);
        if (now == oldFiles) {
            ++olds;
        } else if (now == newFiles) {
            ++news;
        } else {
            ++mixed;
            ADD_FAILURE() << "killed at step " << n << ":" << Differences(now, newFiles);
        }
    }
    std::printf(
        "linked folder away: %d kills, %d waited for the folder: %d old, %d new, %d mixed\n", steps,
        waited, olds, news, mixed);
    EXPECT_GT(waited, 0);
    EXPECT_EQ(mixed, 0);
}

// Kills at random moments of a large game insert and a back-up.
class KillAtRandomTest : public KillFixture, public ::testing::WithParamInterface<KillCase> {
  protected:
    const SeasonFiles season_ = MakeSeason(kTeam, 40, 60);
    const SeasonFiles older_ = MakeSeason(kTeam, 30, 50);
};

const KillCase kRandomCases[] = {
    {"GameInsert", Change::GameInsert, false},
    {"GameInsertOfVariedFiles", Change::GameInsert, true},
    {"BackUpIntoVariedFiles", Change::BackUp, true},
    {"BackUpBesideTheUsersFiles", Change::BackUp, true, true},
};

TEST_P(KillAtRandomTest, AKilledChangeLeavesTheOldOrTheNewFiles) {
    const KillCase& c = GetParam();
    const char* setting = std::getenv("TALLYARD_KILLS");
    const int kills = setting ? std::max(1, std::atoi(setting)) : 300;
    const auto budget = std::chrono::seconds(6);
    const auto begin = Clock::now();

    // The whole change once, to know the new files and how long the change takes.
    Install(season_, older_, c.Varied, c.UsersFiles);
    const FolderStates oldFiles = Take();
    int steps = 0;
    ASSERT_EQ(RunChild(c.What, 0, std::chrono::microseconds(-1), steps), 0);
    const auto whole =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started_);
    Restart();
    const FolderStates newFiles = Take();
    ASSERT_NE(newFiles, oldFiles);
    // Every file kept its kind.
    for (const auto& [path, state] : oldFiles) {
        ASSERT_TRUE(newFiles.count(path)) << path;
        EXPECT_EQ(newFiles.at(path).Mode, state.Mode) << path;
        EXPECT_EQ(newFiles.at(path).LinkTo, state.LinkTo) << path;
        EXPECT_EQ(newFiles.at(path).Links, state.Links) << path;
    }

    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> moment(0, whole.count());
    int olds = 0;
    int news = 0;
    int mixed = 0;
    int made = 0;
    for (int k = 0; k < kills; ++k) {
        if (!setting && k >= 25 && Clock::now() - begin > budget) break;
        ++made;
        Install(season_, older_, c.Varied, c.UsersFiles);
        RunChild(c.What, 0, std::chrono::microseconds(moment(random)), steps);
        Restart();
        const FolderStates now = Take();
        if (now == oldFiles) {
            ++olds;
        } else if (now == newFiles) {
            ++news;
        } else {
            ++mixed;
            ADD_FAILURE() << "kill " << k << " left a mix:" << Differences(now, newFiles);
        }
    }
    EXPECT_TRUE(host_.Messages.empty());
    std::printf("%s: %d kills during a change of %lld us: %d old, %d new, %d mixed\n", c.Name, made,
                static_cast<long long>(whole.count()), olds, news, mixed);
    EXPECT_EQ(mixed, 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, KillAtRandomTest, ::testing::ValuesIn(kRandomCases), CaseName);

}  // namespace
