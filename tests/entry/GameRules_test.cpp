// Saving, inserting and deleting games with the renumbering of games and results, the search for
// a game's record, and the result index of the current game: every file byte checked.

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

#include "entry/EntryFixtures.h"
#include "entry/EntryShared.h"
#include "entry/GameRules.h"
#include "store/DataFiles.h"
#include "store/OsFiles.h"
#include "store/Shared.h"

using namespace entryfix;

namespace {

class GameRulesTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        ResetEntryVars();
        Vars().TeamFileNo = "1";
    }
    std::string GamesPath() const { return DataFolder() + "QZGS1.DAT"; }
    std::string ResultsPath() const { return DataFolder() + "QZPS1.DAT"; }
    void Install(const Bytes& games, const Bytes& results) {
        WriteFileBytes(GamesPath(), games);
        WriteFileBytes(ResultsPath(), results);
        OpenDataFile(kGamesFile);
        OpenDataFile(kResultsFile);
    }
    Bytes Games() const { return ReadFileBytes(GamesPath()); }
    Bytes Results() const { return ReadFileBytes(ResultsPath()); }

    // The game the window hands over: every field set, with a game number, status and reserved
    // bytes that SaveGame must replace.
    static GameRecord NewGame() {
        GameRecord g;
        g.GameNo = 99;
        g.Status = "Q";
        g.GameDate = "101507";
        g.Location = "Away Park";
        g.Opponent = "Delta";
        g.OppScores = {3, 0, 7, 0, 6};
        g.TeamScores = {0, 7, 0, 3, 0};
        g.Comment = "New game";
        g.GameType = "3";
        g.Home = "2";
        g.SpecialSelect = "2";
        g.Overtime = -1;
        g.Reserved = "left over";
        return g;
    }
    // The image SaveGame must write for NewGame() as game number no.
    static Bytes NewGameImage(int no) {
        GameFields g;
        g.No = no;
        g.Date = "101507";
        g.Location = "Away Park";
        g.Opponent = "Delta";
        const int opp[5] = {3, 0, 7, 0, 6};
        const int team[5] = {0, 7, 0, 3, 0};
        std::copy(opp, opp + 5, g.Opp);
        std::copy(team, team + 5, g.Team);
        g.Comment = "New game";
        g.Type = '3';
        g.Home = '2';
        g.Special = '2';
        g.Overtime = -1;
        return GameImage(g);
    }
    void Edit(char mode, int gameNo, int recordNo, const GameRecord& game) {
        Shared& v = Vars();
        v.GameEditMode = mode;
        v.CurGameNo = gameNo;
        v.CurGameRecNo = recordNo;
        v.CurrentGame = game;
    }
};

// A season of three games; the results of game 2 include a kick record and a withdrawn record.
struct Season {
    Bytes g1 = Game(1, 'A', "Alpha"), g2 = Game(2, 'A', "Bravo"), g3 = Game(3, 'A', "Charlie");
    Bytes r1 = Result(1, 7, 'P', 'A', '1', '1', 1);
    Bytes r2 = Result(2, 3, 'K', 'A', '1', '1', 2);
    Bytes r3 = Result(2, 12, 'R', 'I', '1', '1', 3);
    Bytes r4 = Result(3, 5, 'D', 'A', '1', '1', 4);
    Bytes r5 = Result(3, 9, 'T', 'A', '1', '1', 5);
    Bytes Games() const { return Concat({g1, g2, g3}); }
    Bytes Results() const { return Concat({r1, r2, r3, r4, r5}); }
};

TEST_F(GameRulesTest, DeleteInsertAndChangeOnASeasonGiveTheExpectedBytes) {
    const Season s;
    Install(s.Games(), s.Results());

    // Delete game 2: its record keeps its place as game 1 "D"; game 3 becomes 2; the results of
    // game 2 are marked "D" and keep their number; those of game 3 become game 2.
    Vars().CurGameNo = 2;
    Vars().CurGameRecNo = FindGameRecord(2);
    ASSERT_EQ(Vars().CurGameRecNo, 2);
    ASSERT_TRUE(DeleteGame());
    const Bytes deleted2 = WithStatus(WithGameNo(s.g2, 1), 2, 'D');
    EXPECT_EQ(Games(), Concat({s.g1, deleted2, WithGameNo(s.g3, 2)}));
    const Bytes r2d = WithStatus(s.r2, 5, 'D'), r3d = WithStatus(s.r3, 5, 'D');
    EXPECT_EQ(Results(), Concat({s.r1, r2d, r3d, WithGameNo(s.r4, 2), WithGameNo(s.r5, 2)}));

    // Insert in front of game 2 (now record 3): the new game is record 3, the old game 2 moves
    // to record 4 as game 3; every result numbered 2 or more, "D" ones too, gets one more.
    const int at = FindGameRecord(2);
    ASSERT_EQ(at, 3);
    Edit('I', 2, at, NewGame());
    ASSERT_EQ(SaveGame(), GameSaveResult::Saved);
    EXPECT_EQ(Games(), Concat({s.g1, deleted2, NewGameImage(2), WithGameNo(s.g3, 3)}));
    const Bytes afterInsert = Concat(
        {s.r1, WithGameNo(r2d, 3), WithGameNo(r3d, 3), WithGameNo(s.r4, 3), WithGameNo(s.r5, 3)});
    EXPECT_EQ(Results(), afterInsert);
    // The new game has no results yet: they will go in front of the first record of game 3.
    const EntryShared& e = EntryVars();
    EXPECT_EQ(e.ResultRecTotal, 5);
    EXPECT_EQ(e.GameResultsNext, 2);
    for (int count : e.PlayedCount)
        EXPECT_EQ(count, 0);

    // Change game 3 to type 5, special select: only its record changes, and its active results
    // take the new marks (bytes 6 and 7) while the deleted ones keep theirs.
    GameRecord changed = NewGame();
    changed.GameType = "5";
    changed.Opponent = "Charlie";
    Edit('C', 3, FindGameRecord(3), changed);
    ASSERT_EQ(Vars().CurGameRecNo, 4);
    ASSERT_EQ(SaveGame(), GameSaveResult::Saved);
    Bytes expected3 = NewGameImage(3);
    Patch(expected3, 29, std::string("Charlie") + std::string(18, ' '));
    Patch(expected3, 132, "5");
    EXPECT_EQ(Games(), Concat({s.g1, deleted2, NewGameImage(2), expected3}));
    Bytes r4m = WithGameNo(s.r4, 3), r5m = WithGameNo(s.r5, 3);
    Patch(r4m, 6, "52");
    Patch(r5m, 6, "52");
    EXPECT_EQ(Results(), Concat({s.r1, WithGameNo(r2d, 3), WithGameNo(r3d, 3), r4m, r5m}));
    EXPECT_EQ(e.GameResultIndex[3][5], 4);  // Defense, player 5
    EXPECT_EQ(e.GameResultIndex[5][9], 5);  // Returns, player 9
    EXPECT_EQ(e.GameResultIndex[4][3], 0);  // the deleted kick record
    EXPECT_EQ(e.PlayedCount, (std::array<int, 6>{0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(e.GameResultsNext, 6);
}

TEST_F(GameRulesTest, AddAppendsAfterEveryRecordDeletedOnesIncluded) {
    Install({}, {});
    Edit('A', 1, 0, NewGame());
    ASSERT_EQ(SaveGame(), GameSaveResult::Saved);
    EXPECT_EQ(Games(), NewGameImage(1));
    EXPECT_EQ(EntryVars().GameResultsNext, 1);  // empty results file

    CloseDataFile(kAllFiles);
    const Bytes before = Concat({Game(1, 'A'), Game(1, 'D')});
    Install(before, Result(1, 4, 'P', 'A'));
    Edit('A', 2, 0, NewGame());
    ASSERT_EQ(SaveGame(), GameSaveResult::Saved);
    EXPECT_EQ(Games(), Concat({before, NewGameImage(2)}));
    EXPECT_EQ(Results(), Result(1, 4, 'P', 'A'));
    EXPECT_EQ(EntryVars().GameResultsNext, 2);
}

TEST_F(GameRulesTest, DeletingTheFirstOrTheLastGame) {
    const Bytes a = Game(1, 'A', "A"), b = Game(2, 'A', "B");
    Install(Concat({a, b}), Concat({Result(1, 1, 'P', 'A'), Result(2, 2, 'C', 'A')}));
    Vars().CurGameNo = 1;
    Vars().CurGameRecNo = 1;
    ASSERT_TRUE(DeleteGame());
    EXPECT_EQ(Games(), Concat({WithStatus(WithGameNo(a, 0), 2, 'D'), WithGameNo(b, 1)}));
    EXPECT_EQ(Results(),
              Concat({WithStatus(Result(1, 1, 'P', 'A'), 5, 'D'), Result(1, 2, 'C', 'A')}));

    // The last game: nothing after it to renumber; it takes the number of the record before it,
    // itself a deleted one.
    Vars().CurGameNo = 1;
    Vars().CurGameRecNo = FindGameRecord(1);
    ASSERT_EQ(Vars().CurGameRecNo, 2);
    ASSERT_TRUE(DeleteGame());
    EXPECT_EQ(Games(),
              Concat({WithStatus(WithGameNo(a, 0), 2, 'D'), WithStatus(WithGameNo(b, 0), 2, 'D')}));
}

TEST_F(GameRulesTest, NothingIsWrittenWhenTheRecordIsNotTheGame) {
    const Bytes games = Concat({Game(1, 'A'), Game(1, 'D'), Game(2, 'A')});
    const Bytes results = Concat({Result(1, 1, 'P', 'A'), Result(2, 2, 'P', 'A')});
    Install(games, results);
    struct Case {
        int GameNo, RecordNo;
    } cases[] = {{2, 2}, {2, 0}, {2, 4}, {3, 3}, {1, 3}, {2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.GameNo) + " at " + std::to_string(c.RecordNo));
        for (char mode : {'C', 'I'}) {
            Edit(mode, c.GameNo, c.RecordNo, NewGame());
            EXPECT_EQ(SaveGame(), GameSaveResult::GameNotFound);
        }
        EXPECT_FALSE(DeleteGame());
        EXPECT_EQ(Games(), games);
        EXPECT_EQ(Results(), results);
    }
    Edit('S', 1, 1, NewGame());
    EXPECT_EQ(SaveGame(), GameSaveResult::BadMode);
    EXPECT_EQ(Games(), games);
}

TEST_F(GameRulesTest, AFullGamesFileTakesNoMoreGames) {
    const Bytes games = Filled(static_cast<std::size_t>(kMaxFileRecords) * kGameLen, ' ');
    Bytes first = Game(1, 'A');
    Bytes full = games;
    std::copy(first.begin(), first.end(), full.begin());
    Install(full, {});
    Edit('A', 2, 0, NewGame());
    EXPECT_EQ(SaveGame(), GameSaveResult::FileFull);
    Edit('I', 1, 1, NewGame());
    EXPECT_EQ(SaveGame(), GameSaveResult::FileFull);
    EXPECT_EQ(DataFileLength(kGamesFile), static_cast<std::int64_t>(full.size()));
}

TEST_F(GameRulesTest, FindGameRecordSearchesForwardFromTheGameNumber) {
    GameFields second;
    second.No = 2;
    second.Opp[0] = 10;
    second.Team[4] = 3;
    Install(Concat({Game(1, 'A'), Game(1, 'D'), GameImage(second), Game(2, 'D'), Game(3, 'A')}),
            {});
    struct Case {
        int GameNo, Expected;
    } cases[] = {{1, 1}, {3, 5}, {4, 0}, {0, 0}, {-2, 0}, {2, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(FindGameRecord(c.GameNo), c.Expected) << c.GameNo;
    // The last search found game 2: its totals and record are at hand.
    EXPECT_EQ(Vars().OppTotal, 17);
    EXPECT_EQ(Vars().TeamTotal, 24);
    EXPECT_EQ(Vars().GameBuf.GameNo, 2);
}

TEST_F(GameRulesTest, IndexGameStatsIndexesOnlyTheGamesActiveRecords) {
    const Bytes records[] = {
        Result(1, 7, 'P', 'A', '1', '1', 1),
        Result(2, 4, 'C', 'A', '4', '2', 2),    // marks already right
        Result(2, 12, 'R', 'I', '1', '1', 3),   // withdrawn
        Result(2, 5, 'D', 'D', '1', '1', 4),    // deleted
        Result(2, 3, 'K', 'A', '1', '1', 5),    // re-marked
        Result(2, 6, 'Z', 'A', '1', '1', 6),    // unknown category: re-marked, not indexed
        Result(2, 0, 'P', 'A', '1', '1', 7),    // player numbers out of range
        Result(2, 150, 'P', 'A', '1', '1', 8),  //
        Result(2, 9, 'T', 'A', '1', '2', 9),    // special mark differs
        Result(3, 1, 'P', 'D', '1', '1', 10),   // a later game, whatever its status, ends it
        Result(2, 8, 'P', 'A', '1', '1', 11),   // behind a later game: not reached
    };
    Bytes all;
    for (const Bytes& r : records)
        all.insert(all.end(), r.begin(), r.end());
    Install({}, all);
    Vars().CurGameNo = 2;
    Vars().CurrentGame.GameType = "4";
    Vars().CurrentGame.SpecialSelect = "2";
    IndexGameStats();

    const EntryShared& e = EntryVars();
    EXPECT_EQ(e.ResultRecTotal, 11);
    EXPECT_EQ(e.GameResultsNext, 10);
    EXPECT_EQ(e.PlayedCount, (std::array<int, 6>{0, 1, 0, 0, 1, 1}));
    EXPECT_EQ(e.GameResultIndex[1][4], 2);
    EXPECT_EQ(e.GameResultIndex[4][3], 5);
    EXPECT_EQ(e.GameResultIndex[5][9], 9);
    EXPECT_EQ(e.GameResultIndex[2][12], 0);
    EXPECT_EQ(e.GameResultIndex[3][5], 0);
    EXPECT_EQ(e.GameResultIndex[0][8], 0);
    int indexed = 0;
    for (const auto& perPlayer : e.GameResultIndex)
        for (int r : perPlayer)
            indexed += r != 0;
    EXPECT_EQ(indexed, 3);

    Bytes expected;
    for (int i = 0; i < 11; ++i) {
        Bytes r = records[i];
        if (i >= 4 && i <= 8) Patch(r, 6, "42");
        expected.insert(expected.end(), r.begin(), r.end());
    }
    EXPECT_EQ(Results(), expected);
}

TEST_F(GameRulesTest, IndexGameStatsFindsWhereANewRecordGoes) {
    Install({}, {});
    Vars().CurGameNo = 1;
    EntryVars().GameResultIndex[0][1] = 5;  // left from another game
    EntryVars().PlayedCount[0] = 2;
    IndexGameStats();
    EXPECT_EQ(EntryVars().GameResultsNext, 1);
    EXPECT_EQ(EntryVars().ResultRecTotal, 0);
    EXPECT_EQ(EntryVars().GameResultIndex[0][1], 0);
    EXPECT_EQ(EntryVars().PlayedCount[0], 0);

    CloseDataFile(kAllFiles);
    Install({}, Concat({Result(1, 1, 'P', 'A'), Result(1, 2, 'P', 'A'), Result(3, 1, 'P', 'A')}));
    struct Case {
        int GameNo, Next;
    } cases[] = {{2, 3}, {0, 1}, {3, 4}, {5, 4}};
    for (const Case& c : cases) {
        Vars().CurGameNo = c.GameNo;
        IndexGameStats();
        EXPECT_EQ(EntryVars().GameResultsNext, c.Next) << c.GameNo;
    }
}

// Makes the whole-file replacement of one file fail with an errno, a number of times.
void FailReplaceOf(const std::string& name, int err, int times) {
    auto left = std::make_shared<int>(times);
    SetFileFaultHook([name, err, left](FileStep step, const std::string& path) {
        if (step != FileStep::Replace || *left == 0) return 0;
        if (path.find(name) == std::string::npos) return 0;
        --*left;
        return err;
    });
}

TEST_F(GameRulesTest, AFailedRewriteLeavesEachFileWhole) {
    const Season s;
    const Bytes deletedGames =
        Concat({s.g1, WithStatus(WithGameNo(s.g2, 1), 2, 'D'), WithGameNo(s.g3, 2)});
    const Bytes deletedResults = Concat({s.r1, WithStatus(s.r2, 5, 'D'), WithStatus(s.r3, 5, 'D'),
                                         WithGameNo(s.r4, 2), WithGameNo(s.r5, 2)});

    // Retry after a disk that was not ready: the same bytes as without the failure.
    Install(s.Games(), s.Results());
    FailReplaceOf("QZPS1.DAT", EIO, 1);
    host_.Will(Answer::Retry);
    Vars().CurGameNo = 2;
    Vars().CurGameRecNo = 2;
    ASSERT_TRUE(DeleteGame());
    EXPECT_EQ(Games(), deletedGames);
    EXPECT_EQ(Results(), deletedResults);
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(host_.Messages[0].Buttons, MsgButtons::RetryCancel);

    // Cancel while the games file is replaced: the program ends and both files are as before.
    CloseDataFile(kAllFiles);
    Install(s.Games(), s.Results());
    FailReplaceOf("QZGS1.DAT", EIO, 1);
    host_.Will(Answer::Cancel);
    Edit('I', 2, 2, NewGame());
    EXPECT_THROW(SaveGame(), ProgramEnded);
    EXPECT_EQ(Games(), s.Games());
    EXPECT_EQ(Results(), s.Results());

    // A full disk while the new results are written: both files are replaced together, so
    // both stay as they were; no record is half written, lost, doubled or numbered apart.
    SetFileFaultHook(nullptr);
    Install(s.Games(), s.Results());
    FailReplaceOf("QZPS1.DAT", ENOSPC, 1);
    Vars().CurGameNo = 2;
    Vars().CurGameRecNo = 2;
    EXPECT_THROW(DeleteGame(), ProgramEnded);
    EXPECT_EQ(Games(), s.Games());
    EXPECT_EQ(Results(), s.Results());
    EXPECT_FALSE(PathExists(DataFolder() + "QZGS1.DAT.tmp-new"));
    EXPECT_FALSE(PathExists(DataFolder() + "QZPS1.DAT.tmp-new"));
}

}  // namespace
