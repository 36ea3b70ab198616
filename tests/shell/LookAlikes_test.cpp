// Files of the user's under the names the program gives its working files (journals, new and old
// contents beside a file, the record of the folders in use, a journal written beside the one it
// replaces), planted at once in every folder the program writes: the data folder, the settings
// folder, a back-up folder and a folder of the user's taken as the data directory. Each change the
// program makes there runs as the program runs it, after the start: it is made, says nothing,
// leaves every such file as it was, and leaves no working file of its own anywhere. The same
// change run without those files gives the program's files to expect.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "entry/EntryShared.h"
#include "entry/GameRules.h"
#include "entry/PlayerResults.h"
#include "shell/Backup.h"
#include "shell/DataDirectory.h"
#include "shell/Installation.h"
#include "shell/RosterData.h"
#include "shell/Startup.h"
#include "shell/TeamFiles.h"
#include "shell/TeamSelection.h"
#include "store/DataFiles.h"
#include "store/FixedText.h"
#include "store/ProgramFiles.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "support/Fixtures.h"
#include "support/Season.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTeam = 5;

const SeasonFiles& Season() {
    static const SeasonFiles season = MakeSeason(kTeam, 6, 8);
    return season;
}

// The files of an earlier back-up.
const SeasonFiles& Older() {
    static const SeasonFiles older = MakeSeason(kTeam, 4, 5);
    return older;
}

// The files of a season by name.
std::map<std::string, Bytes> ByName(const SeasonFiles& s) {
    const std::string n = std::to_string(kTeam);
    return {{"QZTEAMS.DAT", s.Teams},
            {"QZPN" + n + ".DAT", s.Roster},
            {"QZPI" + n + ".DAT", s.PlayerInfo},
            {"QZGS" + n + ".DAT", s.Games},
            {"QZPS" + n + ".DAT", s.Results}};
}

struct Places {
    std::string Data;
    std::string Settings;
    std::string Backup;
    std::string Users;  // a folder of the user's, taken as the data directory
};

// Which names the user's files take: every name, or every name but the journal's and the record's
// own ("QZCHANGE.JNL", "QZCOPY.JNL"). Where a file of the user's holds the journal's own name, the
// program's journal takes another, and the journal that replaces it is written beside that one:
// the user's "QZCHANGE.JNL.tmp-new" is in a change's way only where "QZCHANGE.JNL" is free.
enum class Planting { EveryName, AllButTheJournalsOwnNames };

const char* NameOf(Planting planting) {
    return planting == Planting::EveryName ? "EveryName" : "AllButTheJournalsOwnNames";
}

void PrintTo(Planting planting, std::ostream* out) {
    *out << NameOf(planting);
}

// The files of the user's under the working names of the program, with what each holds.
std::map<std::string, Bytes> LookAlikes(const Places& p, Planting planting) {
    std::map<std::string, Bytes> files;
    const auto plant = [&](const std::string& folder, const std::string& name,
                           const std::string& text = "") {
        if (planting == Planting::AllButTheJournalsOwnNames &&
            (name == kJournalName || name == kFoldersInUseName)) {
            return;
        }
        files[folder + name] = TextBytes(text.empty() ? "the user's " + name : text);
    };
    for (const std::string& folder : {p.Data, p.Backup}) {
        plant(folder, "QZCHANGE.JNL");
        plant(folder, "QZCHANGE.JNL.tmp-new");
        for (const auto& [file, bytes] : ByName(Season())) {
            plant(folder, file + ".tmp-new");
            plant(folder, file + ".tmp-old");
        }
    }
    for (const char* name : {"CRQZ.INI.tmp-new", "CRQZ.INI.tmp-old", "QZCHANGE.JNL",
                             "QZCHANGE.JNL.tmp-new", "QZCOPY.JNL", "QZCOPY.JNL.tmp-new"}) {
        plant(p.Settings, name);
    }
    plant(p.Users, "QZCHANGE.JNL", "meeting notes");
    for (const char* name : {"QZGS1.DAT.tmp-new", "QZTEAMS.DAT.tmp-new", "QZTEAMS.DAT.tmp-old"})
        plant(p.Users, name);
    return files;
}

// Every entry below a folder, by path.
struct Entry {
    unsigned Type = 0;  // S_IFMT bits of the entry itself
    Bytes Content;      // of a regular file
    ino_t Inode = 0;
};
using Tree = std::map<std::string, Entry>;

Tree TreeOf(const std::string& root) {
    Tree tree;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        const std::string path = item.path().string();
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) continue;
        Entry& e = tree[path];
        e.Type = st.st_mode & S_IFMT;
        e.Inode = st.st_ino;
        if (S_ISREG(st.st_mode)) e.Content = ReadFileBytes(path);
    }
    return tree;
}

// The teams file of a new folder (every team "Team n").
Bytes NewTeams() {
    Bytes teams;
    for (int n = 1; n <= kTeamCount; ++n) {
        TeamRecord r;
        r.TeamName = "Team " + std::to_string(n);
        r.ShortName = "Team " + std::to_string(n);
        const Bytes b = ToBytes(r, kTeamLen);
        teams.insert(teams.end(), b.begin(), b.end());
    }
    return teams;
}

// A teams file in which the team is named Eagles (EAG), as the team name window names it.
Bytes WithEagles(Bytes teams) {
    TeamRecord r;
    r.TeamName = "Eagles";
    r.ShortName = "EAG";
    const Bytes record = ToBytes(r, kTeamLen);
    std::copy(record.begin(), record.end(), teams.begin() + (kTeam - 1) * kTeamLen);
    return teams;
}

// A text field without the blanks that fill it.
template <std::size_t N>
std::string Text(const FixedText<N>& field) {
    std::string text = field.Str();
    return text.erase(text.find_last_not_of(' ') + 1);
}

template <class R>
R RecordAt(const Bytes& file, std::size_t length, int recordNo) {
    R r;
    Decode(file.data() + static_cast<std::size_t>(recordNo - 1) * length, r);
    return r;
}

std::vector<ResultHeader> Headers(const Bytes& results) {
    std::vector<ResultHeader> headers;
    for (std::size_t at = 0; at + kResultLen <= results.size(); at += kResultLen) {
        ResultHeader h;
        Decode(results.data() + at, h);
        headers.push_back(h);
    }
    return headers;
}

// The record number of the active result of a game's player in a category, or 0.
int ResultRecord(const Bytes& results, int game, int player, char category) {
    const std::vector<ResultHeader> headers = Headers(results);
    for (std::size_t i = 0; i < headers.size(); ++i) {
        const ResultHeader& h = headers[i];
        if (h.GameNo == game && h.PlayerNo == player && h.Category.Code() == category &&
            h.Status.Code() == 'A') {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::string TeamFile(const std::string& folder, const char* kind) {
    return folder + kind + std::to_string(kTeam) + ".DAT";
}

// The team list chooses the team: its files are opened.
void SelectTeam() {
    std::vector<bool> selected(kTeamCount, false);
    selected[kTeam - 1] = true;
    ASSERT_TRUE(TakeTeamSelection(selected));
}

// The game list chooses game g.
void ChooseGame(int g) {
    Shared& v = Vars();
    v.CurGameNo = g;
    v.CurGameRecNo = FindGameRecord(g);
    v.CurrentGame = v.GameBuf;
}

// The changes, each as its window makes it after the start, and the bytes that show it made.
struct LookAlikeCase {
    const char* Name;
    void (*Run)(const Places&);
    void (*Made)(const Places&);
    bool Exits = false;  // the change is the exit, which ends the program with status 0
};

void PrintTo(const LookAlikeCase& c, std::ostream* out) {
    *out << c.Name;
}

const LookAlikeCase kCases[] = {
    {"TeamNameInTheDataFolder",
     [](const Places&) {
         SelectTeam();
         SaveCurrentTeamNames("Eagles", "EAG");
     },
     [](const Places& p) {
         EXPECT_EQ(ReadFileBytes(p.Data + "QZTEAMS.DAT"), WithEagles(Season().Teams));
     }},
    {"GameInsertInTheDataFolder",
     [](const Places&) {
         SelectTeam();
         ChooseGame(2);
         Vars().CurrentGame.Opponent = "Inserted";
         Vars().GameEditMode = 'I';
         ASSERT_EQ(SaveGame(), GameSaveResult::Saved);
     },
     [](const Places& p) {
         // Game 2 is record 3 (record 2 is a deleted game): the new game goes in front of it.
         const Bytes& before = Season().Games;
         const Bytes games = ReadFileBytes(TeamFile(p.Data, "QZGS"));
         ASSERT_EQ(games.size(), before.size() + kGameLen);
         const auto inserted = RecordAt<GameRecord>(games, kGameLen, 3);
         EXPECT_EQ(Text(inserted.Opponent), "Inserted");
         EXPECT_EQ(inserted.GameNo, 2);
         const auto moved = RecordAt<GameRecord>(games, kGameLen, 4);
         EXPECT_EQ(Text(moved.Opponent), Text(RecordAt<GameRecord>(before, kGameLen, 3).Opponent));
         EXPECT_EQ(moved.GameNo, 3);
         // The results of game 2 are game 3's now: none is of game 2.
         const Bytes results = ReadFileBytes(TeamFile(p.Data, "QZPS"));
         ASSERT_EQ(results.size(), Season().Results.size());
         EXPECT_NE(ResultRecord(Season().Results, 2, 1, 'P'), 0);
         EXPECT_EQ(ResultRecord(results, 2, 1, 'P'), 0);
         EXPECT_NE(ResultRecord(results, 3, 1, 'P'), 0);
     }},
    {"ResultsSaveInTheDataFolder",
     [](const Places&) {
         SelectTeam();
         ChooseGame(2);
         IndexGameStats();
         const auto entries = std::make_unique<PlayerEntryTable>();
         LoadGameResults(*entries);
         (*entries)[1].Of('P').Values[0] = 77;  // attempts
         (*entries)[3].Of('R').Played = true;
         ASSERT_EQ(WriteGameResults(*entries), ResultsWrite::Saved);
     },
     [](const Places& p) {
         const Bytes results = ReadFileBytes(TeamFile(p.Data, "QZPS"));
         ASSERT_EQ(results.size(), Season().Results.size() + kResultLen);
         const int passing = ResultRecord(results, 2, 1, 'P');
         ASSERT_NE(passing, 0);
         EXPECT_EQ(RecordAt<PlayerResultRecord>(results, kResultLen, passing).Attempts, 77);
         EXPECT_EQ(ResultRecord(Season().Results, 2, 3, 'R'), 0);
         EXPECT_NE(ResultRecord(results, 2, 3, 'R'), 0);
     }},
    {"RosterSaveInTheDataFolder",
     [](const Places&) {
         SelectTeam();
         PlayerInfoTable info = LoadPlayerInfo();
         Vars().PlayerNames[2] = "Renamed";
         info[2].City = "Akron";
         SaveRosterAndPlayerInfo(info);
     },
     [](const Places& p) {
         const Bytes roster = ReadFileBytes(TeamFile(p.Data, "QZPN"));
         ASSERT_EQ(roster.size(), Season().Roster.size());
         const auto renamed = RecordAt<RosterRecord>(roster, kRosterLen, 2);
         EXPECT_EQ(renamed.PlayerNo, 2);
         EXPECT_EQ(Text(renamed.PlayerName), "Renamed");
         // Player 2 had no information: the record goes between those of players 1 and 3.
         const Bytes info = ReadFileBytes(TeamFile(p.Data, "QZPI"));
         ASSERT_EQ(info.size(), Season().PlayerInfo.size() + kPlayerInfoLen);
         const auto added = RecordAt<PlayerInfoRecord>(info, kPlayerInfoLen, 2);
         EXPECT_EQ(added.PlayerNo, 2);
         EXPECT_EQ(Text(added.City), "Akron");
     }},
    {"ExitInTheSettingsAndDataFolders",
     [](const Places&) {
         Vars().GameTypeNames[1] = "Bowl Games";
         SaveSettingsAndExit();
     },
     [](const Places& p) {
         const Bytes file = ReadFileBytes(p.Settings + kSettingsFileName);
         ASSERT_EQ(file.size(), kSettingsLen);
         SettingsRecord s;
         Decode(file.data(), s);
         EXPECT_EQ(Text(s.GameTypeNames[0]), "Bowl Games");
         EXPECT_EQ(Text(s.DataPath), p.Data);
         // The exit's sweep removed the empty data file.
         EXPECT_FALSE(PathExists(p.Data + "QZPI9.DAT"));
     },
     true},
    {"BackUpIntoTheBackUpFolder",
     [](const Places& p) {
         ASSERT_EQ(BackupFolderProblem(p.Backup, 'Y'), "");
         EXPECT_EQ(CopyBackupFiles('Y', p.Backup), 5);
     },
     [](const Places& p) {
         for (const auto& [name, bytes] : ByName(Season()))
             EXPECT_EQ(ReadFileBytes(p.Backup + name), bytes) << name;
     }},
    {"RestoreIntoTheDataFolder",
     [](const Places& p) {
         ASSERT_EQ(BackupFolderProblem(p.Backup, 'N'), "");
         EXPECT_EQ(CopyBackupFiles('N', p.Backup), 5);
     },
     [](const Places& p) {
         for (const auto& [name, bytes] : ByName(Older()))
             EXPECT_EQ(ReadFileBytes(p.Data + name), bytes) << name;
     }},
    {"TeamNameInAFolderOfTheUsersTakenAsTheDataDirectory",
     [](const Places& p) {
         ASSERT_EQ(DataDirectoryProblem(p.Users), "");
         TakeDataDirectory(p.Users);
         SelectTeam();
         SaveCurrentTeamNames("Eagles", "EAG");
     },
     [](const Places& p) {
         EXPECT_EQ(ReadFileBytes(p.Users + "QZTEAMS.DAT"), WithEagles(NewTeams()));
         // The data folder's teams file is not the one changed.
         EXPECT_EQ(ReadFileBytes(p.Data + "QZTEAMS.DAT"), Season().Teams);
     }},
};

using Param = std::tuple<LookAlikeCase, Planting>;

class LookAlikesTest : public StoreTest, public ::testing::WithParamInterface<Param> {
  protected:
    // The folders lie in memory where the machine allows: every change flushes its files.
    void SetUp() override {
        StoreTest::SetUp();
        root_ = fast_.Path();
        ::setenv("HOME", root_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root_ + "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root_ + "share").c_str(), 1);
        places_ = {root_ + "data/", SettingsFolder(), root_ + "backup/", root_ + "users/"};
    }

    struct Outcome {
        std::optional<int> Ended;  // the status the program ended with
        std::vector<std::string> Messages;
        Tree Files;
    };

    // A fresh start: the season in the data folder (with an empty data file), an earlier back-up
    // of it, the settings of a program whose data folder it is; with lookAlikes, the user's files
    // under those names. Then the start and the change; the user's files must be as they were.
    Outcome Run(const LookAlikeCase& c, std::optional<Planting> lookAlikes) {
        CloseAllFilesQuietly();
        for (const auto& item : fs::directory_iterator(root_))
            fs::remove_all(item.path());
        for (const std::string& folder :
             {places_.Data, places_.Settings, places_.Backup, places_.Users}) {
            fs::create_directories(folder);
        }
        fs::create_directories(root_ + "share");
        InstallSeason(places_.Data, kTeam, Season());
        WriteFileBytes(places_.Data + "QZPI9.DAT", {});
        InstallSeason(places_.Backup, kTeam, Older());
        WriteFileBytes(places_.Settings + kSettingsFileName,
                       ToBytes(DefaultSettingsRecord(places_.Data), kSettingsLen));
        if (lookAlikes) {
            for (const auto& [path, bytes] : LookAlikes(places_, *lookAlikes))
                WriteFileBytes(path, bytes);
        }
        const Tree planted = TreeOf(root_);

        ResetVars();
        ResetEntryVars();
        host_.Messages.clear();
        Outcome out;
        try {
            InitProgram();
            c.Run(places_);
        } catch (const ProgramEnded& end) {
            out.Ended = end.Status;
        }
        CloseAllFilesQuietly();
        out.Messages = MessageLines(host_);
        out.Files = TreeOf(root_);

        if (lookAlikes) {
            for (const auto& [path, bytes] : LookAlikes(places_, *lookAlikes)) {
                const auto now = out.Files.find(path);
                if (now == out.Files.end()) {
                    ADD_FAILURE() << "gone: " << path;
                    continue;
                }
                EXPECT_EQ(now->second.Type, unsigned{S_IFREG}) << path;
                EXPECT_EQ(now->second.Content, bytes) << path;
                EXPECT_EQ(now->second.Inode, planted.at(path).Inode) << path;
            }
        }
        return out;
    }

    // True for what the program may leave: folders (those of the test and the program's cache),
    // the data files of the folders it keeps them in, and the settings file.
    bool MayStay(const std::string& path, const Entry& e) const {
        if (e.Type == S_IFDIR) return true;
        if (e.Type != S_IFREG) return false;
        // The help pages the start copies to the user's own temporary folder, where the program
        // lies on a drive it takes for a network drive.
        if (path.find("/tallyard/help/") != std::string::npos) return true;
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        const std::string name = path.substr(folder.size());
        if (folder == places_.Settings) return name == kSettingsFileName;
        return (folder == places_.Data || folder == places_.Backup || folder == places_.Users) &&
               IsDataFileName(name);
    }

    TempFolder fast_{true};
    std::string root_;
    Places places_;
};

TEST_P(LookAlikesTest, AFileOfTheUsersUnderAWorkingNameStopsNothingAndIsLeftAsItIs) {
    const auto& [c, planting] = GetParam();
    const Outcome expected = Run(c, std::nullopt);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(expected.Messages.empty()) << expected.Messages.front();
    ASSERT_EQ(expected.Ended, c.Exits ? std::optional<int>(0) : std::nullopt);

    const Outcome beside = Run(c, planting);
    EXPECT_TRUE(beside.Messages.empty()) << ::testing::PrintToString(beside.Messages);
    EXPECT_EQ(beside.Ended, c.Exits ? std::optional<int>(0) : std::nullopt);
    c.Made(places_);

    // The program's files are those of the same change without the user's files, and nothing of
    // the program's is left beside them.
    const std::map<std::string, Bytes> lookAlikes = LookAlikes(places_, planting);
    std::map<std::string, std::string> left;
    for (const auto& [path, e] : beside.Files) {
        if (lookAlikes.count(path)) continue;
        if (!MayStay(path, e)) left[path] = "left";
        const auto same = expected.Files.find(path);
        if (same == expected.Files.end()) {
            left[path] = "not made without the user's files";
        } else if (same->second.Type != e.Type || same->second.Content != e.Content) {
            left[path] = "other than without the user's files";
        }
    }
    for (const auto& [path, e] : expected.Files) {
        if (!MayStay(path, e)) left[path] = "left without the user's files";
        if (!beside.Files.count(path)) left[path] = "missing";
    }
    EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
}

INSTANTIATE_TEST_SUITE_P(Changes, LookAlikesTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Planting::EveryName,
                                                              Planting::AllButTheJournalsOwnNames)),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(std::get<0>(info.param).Name) + "_" +
                                    NameOf(std::get<1>(info.param));
                         });

}  // namespace
