#include <cerrno>

#include "shell/TeamSelection.h"
#include "statsengine/ColumnCodes.h"
#include "statsengine/PlayerStatsCompute.h"
#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace {

class StoreStatsSourceTest : public StoreTest {
  protected:
    void WriteTeam(int team, std::initializer_list<std::pair<int, const char*>> roster,
                   std::initializer_list<PlayerResultRecord> results, std::size_t extraBytes = 0) {
        Bytes rosterBytes, resultBytes;
        for (auto [number, name] : roster) {
            RosterRecord r;
            r.PlayerNo = static_cast<std::int16_t>(number);
            r.PlayerName = name;
            const Bytes image = ToBytes(r, kRosterLen);
            rosterBytes.insert(rosterBytes.end(), image.begin(), image.end());
        }
        for (const PlayerResultRecord& r : results) {
            const Bytes image = ToBytes(r, kResultLen);
            resultBytes.insert(resultBytes.end(), image.begin(), image.end());
        }
        // A partial record at the end holds a valid-looking header.
        if (extraBytes > 0) {
            const Bytes image = ToBytes(Pass(1, 1, 99), kResultLen);
            resultBytes.insert(resultBytes.end(), image.begin(), image.begin() + extraBytes);
        }
        const std::string n = std::to_string(team);
        WriteFileBytes(DataFolder() + "QZPN" + n + ".DAT", rosterBytes);
        WriteFileBytes(DataFolder() + "QZPS" + n + ".DAT", resultBytes);
    }

    static PlayerResultRecord Pass(int game, int player, int attempts) {
        PlayerResultRecord r;
        r.GameNo = static_cast<std::int16_t>(game);
        r.PlayerNo = static_cast<std::int16_t>(player);
        r.Category = "P";
        r.Status = "A";
        r.GameType = "1";
        r.SpecialSelect = "1";
        r.Attempts = static_cast<std::int16_t>(attempts);
        return r;
    }

    void Select(std::initializer_list<int> teams) {
        std::vector<bool> items(kTeamCount, false);
        for (int t : teams)
            items[static_cast<std::size_t>(t - 1)] = true;
        TakeTeamSelection(items);
        ResetReportOptions();
        Vars().ReportCategory = 'P';
    }

    PlayerStatsTables tables_;
};

TEST_F(StoreStatsSourceTest, SeveralTeamsAreReadFromTheirFilesInTurn) {
    WriteTeam(2, {{7, "Ann Ash"}}, {Pass(1, 7, 10), Pass(2, 7, 5)});
    WriteTeam(5, {{3, "Bo Birch"}, {0, "Nobody"}, {7, "Cy Cedar"}}, {Pass(1, 3, 4), Pass(1, 7, 1)},
              60);
    Select({2, 5});
    ComputePlayerStats(tables_);
    ASSERT_EQ(tables_.SlotCount, 4);
    EXPECT_EQ(tables_.SlotPlayerName[2], "Ann Ash          ");
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 2), 15);
    EXPECT_EQ(tables_.SlotPlayerName[3], "Bo Birch         ");
    EXPECT_EQ(tables_.SlotTeam[4], 5);
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 1), 20);  // the partial record at the end is not read
    EXPECT_EQ(tables_.SlotGames[1], 3);
    // The last team's files stay open under 3 and 5; CurrentTeam is the first team again.
    const Shared& v = Vars();
    EXPECT_EQ(v.CurrentTeam, 2);
    EXPECT_EQ(v.TeamFileNo, "5");
    EXPECT_TRUE(IsDataFileOpen(kRosterFile));
    EXPECT_TRUE(IsDataFileOpen(kResultsFile));
    EXPECT_EQ(DataFileRecordCount(kResultsFile), 2);
    EXPECT_EQ(v.PlayerNames[7], FixedText<17>("Cy Cedar").Str());
    EXPECT_EQ(v.PlayerNames[5], "Player 5");
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(StoreStatsSourceTest, OneTeamUsesTheFilesTheSelectionOpened) {
    WriteTeam(4, {{9, "Di Dogwood"}}, {Pass(1, 9, 3), Pass(2, 9, 4), Pass(3, 9, 5)});
    Select({4});
    Vars().GameSelection.ToGame = 2;
    ComputePlayerStats(tables_);
    ASSERT_EQ(tables_.SlotCount, 2);
    EXPECT_EQ(tables_.SlotPlayerName[2], "Di Dogwood       ");
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 2), 7);
    EXPECT_EQ(Vars().TeamFileNo, "4");
}

// A results file of many records, the categories mixed, read up to the first record past
// ToGame wherever it lies (at the start of a block of records, inside one, or nowhere).
TEST_F(StoreStatsSourceTest, ALongFileOfMixedCategoriesIsReadUpToTheFirstRecordPastToGame) {
    std::vector<PlayerResultRecord> results;
    for (int r = 0; r < 300; ++r) {
        PlayerResultRecord record = Pass(1 + r / 8, 1 + r % 5, 1 + r % 7);
        if (r % 3 != 0) record.Category = r % 3 == 1 ? "D" : "C";
        results.push_back(record);
    }
    results[192].GameNo = 1;  // after the first record past ToGame: not read
    Bytes resultBytes;
    for (const PlayerResultRecord& r : results) {
        const Bytes image = ToBytes(r, kResultLen);
        resultBytes.insert(resultBytes.end(), image.begin(), image.end());
    }
    WriteTeam(3, {}, {});
    WriteFileBytes(DataFolder() + "QZPS3.DAT", resultBytes);
    for (const int toGame : {8, 9, 16, 17, 99}) {
        Select({3});
        Vars().GameSelection.ToGame = toGame;
        ComputePlayerStats(tables_);
        std::int32_t attempts = 0;
        int players = 0;
        std::vector<bool> seen(6, false);
        for (const PlayerResultRecord& r : results) {
            if (r.GameNo > toGame) break;
            if (r.Category.Str() != "P") continue;
            attempts += r.Attempts;
            if (!seen[static_cast<std::size_t>(r.PlayerNo)]) ++players;
            seen[static_cast<std::size_t>(r.PlayerNo)] = true;
        }
        EXPECT_EQ(tables_.Whole(PassingCol::Att, 1), attempts) << toGame;
        EXPECT_EQ(tables_.SlotCount, 1 + players) << toGame;
        CloseDataFile(kAllFiles);
    }
}

// The teams' files are opened to read only, one after another. A change of several files that an
// interrupted run left in the data folder after the team selection opened its files is completed
// before the first of them is read.
TEST_F(StoreStatsSourceTest, AChangeLeftByAnInterruptedRunIsCompletedBeforeTheTeamsAreRead) {
    WriteTeam(2, {{7, "Ann Ash"}}, {Pass(1, 7, 10)});
    WriteTeam(3, {{3, "Bo Birch"}}, {Pass(1, 3, 4)});
    Select({2, 3});

    // Team 3's roster and results get new contents; the run ends before either is in place.
    RosterRecord renamed;
    renamed.PlayerNo = 3;
    renamed.PlayerName = "Bo Beech";
    const Bytes roster = ToBytes(renamed, kRosterLen);
    const Bytes results =
        Concat({ToBytes(Pass(1, 3, 4), kResultLen), ToBytes(Pass(2, 3, 6), kResultLen)});
    // The journal is in place; putting the roster in place fails, and the user ends the program.
    SetFileFaultHook([](FileStep step, const std::string& path) {
        return step == FileStep::Rename && path.ends_with("QZPN3.DAT") ? EIO : 0;
    });
    host_.Will(Answer::Cancel);
    {
        FileSetChange change(DataFolder());
        change.Replace("QZPN3.DAT", roster);
        change.Replace("QZPS3.DAT", results);
        EXPECT_THROW(change.Commit(), ProgramEnded);
    }
    SetFileFaultHook(nullptr);
    host_.Messages.clear();
    ASSERT_TRUE(PathExists(DataFolder() + kJournalName));

    ComputePlayerStats(tables_);
    ASSERT_EQ(tables_.SlotCount, 3);
    EXPECT_EQ(tables_.SlotPlayerName[3], "Bo Beech         ");
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 3), 10);
    EXPECT_FALSE(PathExists(DataFolder() + kJournalName));
    EXPECT_TRUE(host_.Messages.empty());
}

}  // namespace
