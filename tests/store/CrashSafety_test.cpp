// Every change of the data files is all or nothing: each multi-record operation is run once for
// every call it makes to the system (open, write, fsync, syncfs, rename, unlink, close, truncate),
// with that call failing: a full disk (the program ends), a disk error answered with Cancel (the
// program ends) and answered with Retry (the operation goes on). After each case, the folders must
// hold the old content or the new one, never a mix and nothing beside: when the program ends,
// and again after what start-up recovery makes of them; after Retry, the new one. Each operation
// runs on plain files and on files of other kinds (private, symbolic links, hard links), which
// every change must keep as they were, and some of them beside files of the user's under the names
// of the program's working files, which must stay as they are while the program's own take tagged
// names beside them.
//
// What the user is told matches the disk: once every new file is in place, a folder that cannot
// be flushed, or an old file or journal that cannot be removed at the first try, is no failed
// save. Such a call is tried again quietly and the operation goes on, with no message.

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "entry/EntryShared.h"
#include "entry/GameRules.h"
#include "entry/PlayerResults.h"
#include "shell/Backup.h"
#include "shell/PlayerNumberMove.h"
#include "shell/RosterData.h"
#include "shell/Startup.h"
#include "shell/TeamFiles.h"
#include "shell/TeamSelection.h"
#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/Shared.h"
#include "store/WorkingFiles.h"
#include "support/FaultyCalls.h"
#include "support/FileKinds.h"
#include "support/Fixtures.h"
#include "support/Season.h"
#include "support/WorkingNames.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTeam = 5;

using Snapshot = FolderStates;

struct Operation {
    std::string Name;
    std::function<void()> Prepare;  // after the files are in place: what the windows do first
    std::function<void()> Run;      // the change itself
};

struct Mode {
    const char* Name;
    int Errno;
    bool Retry;  // answer Retry (else Cancel, or OK where only OK is offered)
};

// The files an operation runs on: plain, of every kind, or plain beside files of the user's under
// the names of the working files (support/WorkingNames.h) in the data, back-up and settings
// folders.
enum class Files { Plain, Varied, LookAlikes };

void PrintTo(Files files, std::ostream* out) {
    static const char* const kNames[] = {"plain files", "varied files", "beside look-alikes"};
    *out << kNames[static_cast<int>(files)];
}

const Mode kModes[] = {
    {"full disk", ENOSPC, false},
    {"disk error, Cancel", EIO, false},
    {"disk error, Retry", EIO, true},
};

class CrashSafetyTest : public StoreTest,
                        public ::testing::WithParamInterface<std::tuple<int, Files>> {
  protected:
    // The data, settings and back-up folders lie in memory where the machine allows: the cases
    // create, rename and delete files by the thousand.
    void SetUp() override {
        StoreTest::SetUp();
        ::setenv("XDG_CONFIG_HOME", (fast_.Path() + "config").c_str(), 1);
        files_ = std::get<1>(GetParam());
    }
    std::string DataFolder() const { return fast_.Path() + "data/"; }
    std::string Backup() const { return fast_.Path() + "backup/"; }
    // Where the links of the varied files lead.
    std::string Elsewhere() const { return fast_.Path() + "elsewhere/"; }
    std::vector<std::string> Folders() const {
        return {DataFolder(), Backup(), SettingsFolder(), Elsewhere()};
    }

    // The season on disk, a settings file, an older back-up; fresh shared state. Varied: the
    // files of the data and back-up folders are of every kind, and the settings file is a link
    // to a private file. Look-alikes: the data, back-up and settings folders hold files of the
    // user's under the working files' names.
    void Fresh() {
        CloseAllFilesQuietly();
        ResetVars();
        ResetEntryVars();
        hosts_.emplace_back(std::make_unique<ScriptedHost>());
        SetHost(hosts_.back().get());
        for (const std::string& folder : Folders()) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
        Vars().DataPath = DataFolder();
        Vars().FormatPath = DataFolder();
        static const SeasonFiles current = MakeSeason(kTeam, 6, 8);
        static const SeasonFiles older = MakeSeason(kTeam, 4, 5);
        InstallSeason(DataFolder(), kTeam, current);
        InstallSeason(Backup(), kTeam, older);
        SettingsRecord settings;
        settings.DataPath = DataFolder();
        const std::string ini = SettingsFolder() + "CRQZ.INI";
        if (files_ == Files::Varied) {
            VaryFileKinds(DataFolder(), kTeam, Elsewhere(), "data-");
            VaryFileKinds(Backup(), kTeam, Elsewhere(), "backup-");
            WriteFileBytes(Elsewhere() + "settings", ToBytes(settings, kSettingsLen));
            fs::permissions(Elsewhere() + "settings", fs::perms(0600));
            fs::create_symlink(Elsewhere() + "settings", ini);
        } else {
            WriteFileBytes(ini, ToBytes(settings, kSettingsLen));
        }
        if (files_ == Files::LookAlikes) {
            for (const std::string& folder : {DataFolder(), Backup(), SettingsFolder()})
                PlantLookAlikes(folder, kTeam);
        }
    }

    ScriptedHost& Host() { return *hosts_.back(); }

    Snapshot Take() const { return StatesOf(Folders()); }

    // What the next start of the program (or the next back-up or restore) makes of the folders:
    // the back-up folder is not the program's own.
    void Restart() {
        CloseAllFilesQuietly();
        SetHost(&host_);
        FaultyCalls noFlush;
        InstalledCalls installed(noFlush);
        for (const std::string& folder : {DataFolder(), SettingsFolder()})
            RecoverFolder(folder);
        RecoverFolder(Backup());
    }

    // Runs an operation; true when it ended the program with a failure.
    static bool Ended(const std::function<void()>& run) {
        try {
            run();
        } catch (const ProgramEnded& end) {
            return end.Status != 0;
        }
        return false;
    }

    // Every file of the data, back-up and settings folders that the change kept is still of its
    // kind: mode, link and hard links.
    void ExpectKindsKept(const Snapshot& before, const Snapshot& after, const std::string& op) {
        for (const auto& [path, state] : before) {
            const auto it = after.find(path);
            if (it == after.end() || path.rfind(Elsewhere(), 0) == 0) continue;
            EXPECT_EQ(it->second.Mode, state.Mode) << op << ": " << path;
            EXPECT_EQ(it->second.LinkTo, state.LinkTo) << op << ": " << path;
            EXPECT_EQ(it->second.Links, state.Links) << op << ": " << path;
        }
    }

    struct Figures {
        int Cases = 0;
        int Mixed = 0;
        int AfterInPlace = 0;          // failures once the new files were in place
        std::set<std::string> Tagged;  // working files under tagged names seen at the failures
    };

    // The files of a snapshot without the new and old files and the journals beside them: what
    // the user's data is.
    static Snapshot DataOf(const Snapshot& snapshot) {
        Snapshot data;
        for (const auto& [path, state] : snapshot) {
            const std::string name = path.substr(path.rfind('/') + 1);
            if (name.find(".tmp-") == std::string::npos && !IsJournalName(name) &&
                !IsRecordName(name)) {
                data[path] = state;
            }
        }
        return data;
    }

    Figures FailEveryCall(const Operation& op) {
        Fresh();
        const Snapshot installed = Take();
        op.Prepare();
        const Snapshot before = Take();
        {
            FaultyCalls noFlush;
            InstalledCalls installed(noFlush);
            EXPECT_FALSE(Ended(op.Run)) << op.Name;
        }
        const Snapshot done = Take();
        Restart();
        const Snapshot after = Take();
        EXPECT_TRUE(before != after) << op.Name;
        EXPECT_TRUE(done == after) << op.Name << ":" << Differences(done, after);
        ExpectKindsKept(installed, after, op.Name);
        if (files_ == Files::LookAlikes) {
            for (const std::string& folder : {DataFolder(), Backup(), SettingsFolder()}) {
                for (const std::string& name : LookAlikeNames(kTeam)) {
                    const auto it = after.find(folder + name);
                    EXPECT_TRUE(it != after.end() && it->second.Content == LookAlikeContent(name))
                        << op.Name << ": " << folder + name;
                }
            }
        }

        Figures figures;
        for (const Mode& mode : kModes) {
            for (int n = 1;; ++n) {
                Fresh();
                op.Prepare();
                FaultyCalls calls;
                calls.FailCall(n, mode.Errno);
                std::optional<Snapshot> atFailure;
                calls.OnFail = [&] {
                    const Snapshot now = Take();
                    atFailure = DataOf(now);
                    for (const auto& entry : now) {
                        const std::string tagged = TaggedWorkingName(NameOf(entry.first));
                        if (!tagged.empty()) figures.Tagged.insert(tagged);
                    }
                };
                if (mode.Errno == EIO) Host().Will(mode.Retry ? Answer::Retry : Answer::Cancel);
                // The message that ends the program comes once the folders are old or new.
                std::optional<Snapshot> atMessage;
                if (!mode.Retry && mode.Errno != EIO) {
                    Host().OnAsk = [&](const Message&) {
                        if (!atMessage) atMessage = Take();
                    };
                }
                bool ended = false;
                {
                    InstalledCalls installed(calls);
                    ended = Ended(op.Run);
                }
                if (!calls.HasFailed()) break;
                ++figures.Cases;
                // The program left the folders old or new, before any recovery.
                const Snapshot atEnd = Take();
                Restart();
                const Snapshot now = Take();
                bool mixed = (now != before && now != after) || (atEnd != before && atEnd != after);
                EXPECT_FALSE(atEnd != before && atEnd != after)
                    << op.Name << ", " << mode.Name << ", call " << n
                    << ", as the program left it:" << Differences(atEnd, after);
                if (atMessage) {
                    EXPECT_FALSE(*atMessage != before && *atMessage != after)
                        << op.Name << ", " << mode.Name << ", call " << n
                        << ", at the message:" << Differences(*atMessage, after);
                    mixed = mixed || (*atMessage != before && *atMessage != after);
                }
                figures.Mixed += mixed ? 1 : 0;
                EXPECT_FALSE(now != before && now != after)
                    << op.Name << ", " << mode.Name << ", call " << n << ":"
                    << Differences(now, after);
                if (mode.Retry) {
                    EXPECT_FALSE(ended) << op.Name << ", call " << n;
                    EXPECT_TRUE(now == after)
                        << op.Name << ", Retry at call " << n << ":" << Differences(now, after);
                }
                const std::string& call = calls.FailedCall();
                if (atFailure && *atFailure == DataOf(after) &&
                    (call == "fsync folder" || call == "unlink")) {
                    ++figures.AfterInPlace;
                    EXPECT_FALSE(ended) << op.Name << ", " << mode.Name << ", " << call << " " << n
                                        << " once the new files were in place";
                    EXPECT_TRUE(Host().Messages.empty())
                        << op.Name << ", " << mode.Name << ", " << call << " " << n << ": "
                        << (Host().Messages.empty() ? "" : Host().Messages.front().Text);
                    EXPECT_TRUE(atEnd == after) << op.Name << ", " << mode.Name << ", " << call
                                                << " " << n << ":" << Differences(atEnd, after);
                }
            }
        }
        std::string tagged;
        for (const std::string& name : figures.Tagged)
            tagged += " " + name;
        static const char* const kFiles[] = {"plain ", "varied", "beside look-alikes"};
        std::printf("%-22s %s %4d cases, %d mixed, %d once the new files were in place%s%s\n",
                    op.Name.c_str(), kFiles[static_cast<int>(files_)], figures.Cases, figures.Mixed,
                    figures.AfterInPlace, tagged.empty() ? "" : "; tagged:", tagged.c_str());
        return figures;
    }

    void TearDown() override {
        SetSystemCalls(nullptr);
        StoreTest::TearDown();
    }

  private:
    TempFolder fast_{true};
    Files files_ = Files::Plain;
    std::vector<std::unique_ptr<ScriptedHost>> hosts_;
};

void OpenTeam() {
    OpenSeasonTeam(kTeam);
}

// Game g of the open team becomes the current game, as the game list makes it.
void ChooseGame(int g) {
    Shared& v = Vars();
    v.CurGameNo = g;
    v.CurGameRecNo = FindGameRecord(g);
    v.CurrentGame = v.GameBuf;
}

// The operations, with what their windows hold in entries and info.
PlayerEntryTable entries;
PlayerInfoTable info;

std::vector<Operation> Operations(const std::string& backup) {
    return {
        {"game insert",
         [] {
             OpenTeam();
             ChooseGame(2);
             Vars().CurrentGame.Opponent = "Inserted";
             Vars().GameEditMode = 'I';
         },
         [] { SaveGame(); }},
        {"game delete",
         [] {
             OpenTeam();
             ChooseGame(2);
         },
         [] { DeleteGame(); }},
        {"results save",
         [] {
             OpenTeam();
             ChooseGame(2);
             IndexGameStats();
             LoadGameResults(entries);
             entries[30].Of('R').Played = true;
             entries[31].Of('K').Played = true;
             entries[1].Of('P').Played = false;
         },
         [] { WriteGameResults(entries); }},
        {"player number move",
         [] {
             OpenTeam();
             info = LoadPlayerInfo();
         },
         [] { ChangePlayerNumber(3, 40, info); }},
        {"roster save",
         [] {
             OpenTeam();
             info = LoadPlayerInfo();
             Vars().PlayerNames[2] = "Renamed";
             Vars().PlayerSlotFree[4] = 'Y';
             info[2].City = "Akron";
         },
         [] { SaveRosterAndPlayerInfo(info); }},
        {"team delete", [] { OpenTeam(); }, [] { DeleteCurrentTeamFiles(); }},
        {"team name", [] { OpenTeam(); }, [] { SaveCurrentTeamNames("Eagles", "EAG"); }},
        {"settings write",
         [] {
             OpenDataFile(kSettingsFile);
             GetPutSettings("G", Vars().SettingsBuf);
             CloseDataFile(kSettingsFile);
             Vars().GameTypeNames[1] = "Bowl";
         },
         [] { SaveSettingsAndExit(); }},
        {"back-up", [] {}, [backup] { CopyBackupFiles('Y', backup); }},
        {"restore", [] {}, [backup] { CopyBackupFiles('N', backup); }},
    };
}

TEST_P(CrashSafetyTest, EveryFailingCallLeavesTheOldOrTheNewFiles) {
    const Operation op = Operations(Backup()).at(static_cast<std::size_t>(std::get<0>(GetParam())));
    const Figures figures = FailEveryCall(op);
    EXPECT_GT(figures.Cases, 10) << op.Name;
    EXPECT_EQ(figures.Mixed, 0) << op.Name;
    // Beside the look-alikes, the operation's working files take tagged names.
    if (std::get<1>(GetParam()) == Files::LookAlikes) {
        EXPECT_FALSE(figures.Tagged.empty());
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, Files>>& info) {
    std::string name = Operations("").at(static_cast<std::size_t>(std::get<0>(info.param))).Name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    static const char* const kSuffixes[] = {"", "_varied_files", "_beside_look_alikes"};
    return name + kSuffixes[static_cast<int>(std::get<1>(info.param))];
}

// The numbers of the operations of the given names.
std::vector<int> OperationsNamed(const std::vector<std::string>& names) {
    const std::vector<Operation> all = Operations("");
    std::vector<int> numbers;
    for (const std::string& name : names) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].Name == name) numbers.push_back(static_cast<int>(i));
        }
    }
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CrashSafetyTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(Operations("").size())),
                       ::testing::Values(Files::Plain, Files::Varied)),
    CaseName);

// Operations of the data folder (a change of several files and a change of one) and of the
// settings folder (the back-up folder beside such files is killed at every step in
// KillRecovery_test).
INSTANTIATE_TEST_SUITE_P(BesideLookAlikes, CrashSafetyTest,
                         ::testing::Combine(::testing::ValuesIn(OperationsNamed(
                                                {"game insert", "team name", "settings write"})),
                                            ::testing::Values(Files::LookAlikes)),
                         CaseName);

}  // namespace
