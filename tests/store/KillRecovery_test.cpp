// A large game insert killed at random moments: a child process inserts a game in front of
// game 2 of a 40-game team of 60 players and is killed with SIGKILL after a random delay (fixed
// seed); after each kill, what start-up recovery makes of the data folder must be the old pair
// of games and results files or the new pair, and nothing may be left beside them.
//
// By default the test makes 300 kills or as many as fit in 6 seconds (every kill costs a process,
// and where starting one is slow the test stops early, after at least 25); TALLYARD_KILLS=n makes
// exactly n kills, however long they take.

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
#include "shell/TeamSelection.h"
#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/Shared.h"
#include "support/FaultyCalls.h"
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
void PrepareInsert(const std::string& data) {
    ResetVars();
    ResetEntryVars();
    Shared& v = Vars();
    v.DataPath = data;
    v.FormatPath = data;
    OpenSeasonTeam(kTeam);
    v.CurGameNo = 2;
    v.CurGameRecNo = FindGameRecord(2);
    v.CurrentGame = v.GameBuf;
    v.CurrentGame.Opponent = "Inserted";
    v.GameEditMode = 'I';
}

// The insert itself, in the child.
[[noreturn]] void InsertInChild() {
    ChildHost host;
    SetHost(&host);
    // A killed process loses nothing the system was given; flushing matters only for power loss.
    FaultyCalls noFlush;
    SetSystemCalls(&noFlush);
    SaveGame();
    ::_exit(0);
}

class KillRecoveryTest : public StoreTest {
  protected:
    std::string Data() const { return folder_.Path(); }
    std::string Games() const { return Data() + "QZGS5.DAT"; }
    std::string Results() const { return Data() + "QZPS5.DAT"; }

    void Install() {
        fs::remove_all(Data());
        fs::create_directories(Data());
        InstallSeason(Data(), kTeam, season_);
    }

    // Starts the insert in a child; kills it after delay unless delay is negative. Returns the
    // child's exit status, or -1 when it was killed.
    int RunChild(std::chrono::microseconds delay) {
        PrepareInsert(Data());
        const pid_t pid = ::fork();
        if (pid == 0) InsertInChild();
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

    // What the next start makes of the folder.
    void Recover() {
        FaultyCalls noFlush;
        InstalledCalls installed(noFlush);
        RecoverFolder(Data());
    }

    const SeasonFiles season_ = MakeSeason(kTeam, 40, 60);
    Clock::time_point started_;
    TempFolder folder_{true};
};

TEST_F(KillRecoveryTest, AKilledInsertLeavesTheOldOrTheNewPairOfFiles) {
    const char* setting = std::getenv("TALLYARD_KILLS");
    const int kills = setting ? std::max(1, std::atoi(setting)) : 300;
    const auto budget = std::chrono::seconds(6);
    const auto begin = Clock::now();

    // The whole insert once, to know the new pair and how long the insert takes.
    Install();
    ASSERT_EQ(RunChild(std::chrono::microseconds(-1)), 0);
    const auto whole =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started_);
    const Bytes newGames = ReadFileBytes(Games());
    const Bytes newResults = ReadFileBytes(Results());
    ASSERT_NE(newGames, season_.Games);
    ASSERT_NE(newResults, season_.Results);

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
        const Bytes games = ReadFileBytes(Games());
        const Bytes results = ReadFileBytes(Results());
        if (games == season_.Games && results == season_.Results) {
            ++olds;
        } else if (games == newGames && results == newResults) {
            ++news;
        } else {
            ++mixed;
            ADD_FAILURE() << "kill " << k << " left a mixed pair";
        }
        for (const auto& entry : fs::directory_iterator(Data())) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << "kill " << k << ": " << name;
            EXPECT_NE(name, kJournalName) << "kill " << k;
        }
    }
    std::printf("%d kills during an insert of %lld us: %d old, %d new, %d mixed\n", made,
                static_cast<long long>(whole.count()), olds, news, mixed);
    EXPECT_EQ(mixed, 0);
}

}  // namespace
