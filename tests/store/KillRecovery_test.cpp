// Changes killed at random moments: a child process makes the change and is killed with SIGKILL
// after a random delay (fixed seed); after each kill, what start-up recovery (or the next
// back-up) makes of the folders must be the old files or the new ones, and nothing may be left
// beside them. The changes: a large game insert in front of game 2 of a 40-game team of 60
// players, with plain files and with files of other kinds (a private file, a symbolic link, hard
// links), and a back-up of that team into a folder of such files.
//
// By default each case makes 300 kills or as many as fit in 6 seconds (every kill costs a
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
#include <thread>

#include "entry/EntryShared.h"
#include "entry/GameRules.h"
#include "shell/Backup.h"
#include "shell/TeamSelection.h"
#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/Shared.h"
#include "support/FaultyCalls.h"
#include "support/FileKinds.h"
#include "support/Fixtures.h"
#include "support/Season.h"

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
    bool Varied;  // the files are of every kind
    bool BackUp;  // a back-up, else a game insert
};

void PrintTo(const KillCase& c, std::ostream* out) {
    *out << c.Name;
}

const KillCase kCases[] = {
    {"GameInsert", false, false},
    {"GameInsertOfVariedFiles", true, false},
    {"BackUpIntoVariedFiles", true, true},
};

class KillRecoveryTest : public StoreTest, public ::testing::WithParamInterface<KillCase> {
  protected:
    std::string Data() const { return folder_.Path() + "data/"; }
    std::string Backup() const { return folder_.Path() + "backup/"; }
    std::string Elsewhere() const { return folder_.Path() + "elsewhere/"; }

    void Install() {
        for (const std::string& f : {Data(), Backup(), Elsewhere()}) {
            fs::remove_all(f);
            fs::create_directories(f);
        }
        InstallSeason(Data(), kTeam, season_);
        InstallSeason(Backup(), kTeam, older_);
        if (GetParam().Varied) {
            VaryFileKinds(Data(), kTeam, Elsewhere(), "data-");
            VaryFileKinds(Backup(), kTeam, Elsewhere(), "backup-");
        }
    }

    FolderStates Take() const { return StatesOf({Data(), Backup(), Elsewhere()}); }

    // The change itself, in the child.
    [[noreturn]] void ChangeInChild() {
        ChildHost host;
        SetHost(&host);
        // A killed process loses nothing the system was given; flushing matters only for power
        // loss.
        FaultyCalls noFlush;
        SetSystemCalls(&noFlush);
        if (GetParam().BackUp) {
            CopyBackupFiles('Y', Backup());
        } else {
            SaveGame();
        }
        ::_exit(0);
    }

    // Starts the change in a child; kills it after delay unless delay is negative. Returns the
    // child's exit status, or -1 when it was killed.
    int RunChild(std::chrono::microseconds delay) {
        ResetVars();
        ResetEntryVars();
        Vars().DataPath = Data();
        Vars().FormatPath = Data();
        if (!GetParam().BackUp) PrepareInsert();
        const pid_t pid = ::fork();
        if (pid == 0) ChangeInChild();
        started_ = Clock::now();
        // The parent's copies of the open files are not used again.
        CloseAllFilesQuietly();
        if (delay.count() >= 0) {
            std::this_thread::sleep_until(started_ + delay);
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // What the next start (and the next back-up) makes of the folders.
    void Recover() {
        FaultyCalls noFlush;
        InstalledCalls installed(noFlush);
        RecoverFolder(Data());
        RecoverFolder(Backup());
    }

    const SeasonFiles season_ = MakeSeason(kTeam, 40, 60);
    const SeasonFiles older_ = MakeSeason(kTeam, 30, 50);
    Clock::time_point started_;
    TempFolder folder_{true};
};

TEST_P(KillRecoveryTest, AKilledChangeLeavesTheOldOrTheNewFiles) {
    const char* setting = std::getenv("TALLYARD_KILLS");
    const int kills = setting ? std::max(1, std::atoi(setting)) : 300;
    const auto budget = std::chrono::seconds(6);
    const auto begin = Clock::now();

    // The whole change once, to know the new files and how long the change takes.
    Install();
    const FolderStates oldFiles = Take();
    ASSERT_EQ(RunChild(std::chrono::microseconds(-1)), 0);
    const auto whole =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started_);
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
        Install();
        RunChild(std::chrono::microseconds(moment(random)));
        Recover();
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
    std::printf("%s: %d kills during a change of %lld us: %d old, %d new, %d mixed\n",
                GetParam().Name, made, static_cast<long long>(whole.count()), olds, news, mixed);
    EXPECT_EQ(mixed, 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, KillRecoveryTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KillCase>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
