// Saving a game's results on a fixture file of two games: rewrite in place, withdraw, insert at
// the end of the game's block, and the later game's records moved byte for byte.

#include <gtest/gtest.h>

#include "entry/ResultSave.h"
#include "support/Fixtures.h"

namespace {

// Builds a P/C/R/D record that holds only its header: the game and player numbers, a one-letter
// category and status, and type and mark both "1". A record that the save rebuilds for a game of
// another type therefore shows up as changed.
PlayerResultRecord Result(int game, int player, char category, char status) {
    PlayerResultRecord r;
    r.GameNo = static_cast<std::int16_t>(game);
    r.PlayerNo = static_cast<std::int16_t>(player);
    r.Category = std::string(1, category);
    r.Status = std::string(1, status);
    r.GameType = "1";
    r.SpecialSelect = "1";
    return r;
}

// Builds a K/T record with one play in the first slot. Its kind is "F" for Kicking and "P"
// otherwise, its yards are -3 so that a signed value is carried, and its flags are 2. The "zz"
// below shows whether a save rebuilt the record, because a rebuilt one gets blanks there.
KickReturnRecord Plays(int game, int player, char category, char status) {
    KickReturnRecord r;
    r.GameNo = static_cast<std::int16_t>(game);
    r.PlayerNo = static_cast<std::int16_t>(player);
    r.Category = std::string(1, category);
    r.Status = std::string(1, status);
    r.GameType = "1";
    r.SpecialSelect = "1";
    r.PlayKind[0] = category == 'K' ? "F" : "P";
    r.PlayYards[0] = -3;
    r.PlayFlags[0] = 2;
    r.Reserved = "zz";  // reserved bytes as another writer left them
    return r;
}

class ResultSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pass5 = Result(1, 5, 'P', 'A');
        pass5.Attempts = 10;
        kick7 = Plays(1, 7, 'K', 'A');
        rush5 = Result(1, 5, 'R', 'I');
        rush5.Rushes = 4;
        pass3 = Result(2, 3, 'P', 'A');
        ret8 = Plays(2, 8, 'T', 'A');
        file = Concat({ToBytes(pass5, kResultLen), ToBytes(kick7, kResultLen),
                       ToBytes(rush5, kResultLen), ToBytes(pass3, kResultLen),
                       ToBytes(ret8, kResultLen)});
        // Index values are 1-based record numbers: pass5 is record 1 of the file and kick7 record
        // 2.
        index[0][5] = 1;  // Passing of player 5
        index[4][7] = 2;  // Kicking of player 7
        for (int n : {5, 7})
            LoadEntry(n);
        // Type '3' and mark '2' differ from the "1" that Result and Plays put in every fixture
        // record, so a record the save rebuilds carries the game's values and can be told from one
        // that was copied.
        game = {1, '3', '2', 4};
    }

    void LoadEntry(int n) {
        if (n == 5) LoadEntryFromRecord(entries[5].Of('P'), 'P', pass5);
        if (n == 7) LoadEntryFromRecord(entries[7].Of('K'), kick7);
    }

    PlayerResultRecord pass5, rush5, pass3;
    KickReturnRecord kick7, ret8;
    Bytes file;
    PlayerEntryTable entries;
    ResultIndexTable index{};
    GameResultsSave game;
};

TEST_F(ResultSaveTest, RewriteWithdrawAndInsertKeepTheFileGroupedByGame) {
    entries[5].Of('P').Values[0] = 12;  // changed attempts
    entries[7].Of('K').Played = false;  // unmarked in Kicking
    entries[5].Of('R').Played = true;   // newly marked
    entries[5].Of('R').Values[0] = 2;
    entries[2].Of('D').Played = true;  // newly marked, lower player number
    entries[2].Of('D').DefSacks = 1.5f;

    // Expected order: pass5 rewritten in place with 12 attempts, kick7 withdrawn, rush5 untouched,
    // then the two new records at the end of game 1's block with player 2's Defense before player
    // 5's Rushing, then game 2's records unchanged.
    const auto saved = BuildSavedResults(file, entries, index, game);
    ASSERT_TRUE(saved.has_value());

    PlayerResultRecord newPass = pass5;
    newPass.Attempts = 12;
    newPass.GameType = "3";  // the game's current type and mark
    newPass.SpecialSelect = "2";
    Bytes withdrawnKick = ToBytes(kick7, kResultLen);
    // Byte 5 is the status letter, after the category at byte 4, as PutHeader lays them out; the
    // withdrawn record otherwise keeps its old bytes, "zz" and type included.
    withdrawnKick[5] = 'I';
    PlayerResultRecord def2 = Result(1, 2, 'D', 'A');
    def2.GameType = "3";
    def2.SpecialSelect = "2";
    def2.DefSacks = 1.5f;
    PlayerResultRecord newRush = Result(1, 5, 'R', 'A');
    newRush.GameType = "3";
    newRush.SpecialSelect = "2";
    newRush.Rushes = 2;
    const Bytes expected =
        Concat({ToBytes(newPass, kResultLen), withdrawnKick, ToBytes(rush5, kResultLen),
                ToBytes(def2, kResultLen), ToBytes(newRush, kResultLen), ToBytes(pass3, kResultLen),
                ToBytes(ret8, kResultLen)});
    EXPECT_EQ(*saved, expected);
}

TEST_F(ResultSaveTest, NothingChangedRewritesTheSameRecords) {
    game.GameType = '1';
    game.SpecialSelect = '1';
    Bytes expected = file;
    // Only kick7, record 2, changes: it is rebuilt from its entry, so its reserved "zz" at offset
    // 108 becomes blanks, while pass5 is rebuilt to identical bytes.
    Patch(expected, kResultLen + 108, std::string("  "));  // a rebuilt record's reserved blanks
    EXPECT_EQ(*BuildSavedResults(file, entries, index, game), expected);
}

TEST_F(ResultSaveTest, TheLastGameAppendsAndAnEmptyFileStartsAtRecordOne) {
    PlayerEntryTable fresh;
    fresh[9].Of('K').Played = true;  // played in Kicking without a kick
    fresh[9].Of('T').Played = true;
    // With an empty file and nothing indexed, each played category gets a new record from record
    // one, K before T. An entry marked played without plays still writes a record whose play slots
    // hold the defaults.
    const auto saved = BuildSavedResults({}, fresh, ResultIndexTable{}, {1, '1', '1', 1});
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->size(), 2 * kResultLen);
    KickReturnRecord empty;
    empty.GameNo = 1;
    empty.PlayerNo = 9;
    empty.Category = "K";
    empty.Status = "A";
    empty.GameType = "1";
    empty.SpecialSelect = "1";
    EXPECT_EQ(Bytes(saved->begin(), saved->begin() + kResultLen), ToBytes(empty, kResultLen));
    EXPECT_EQ((*saved)[kResultLen + 4], 'T');
}

TEST_F(ResultSaveTest, ASaveThatWouldPassTheRecordLimitIsRefusedWhole) {
    // A file already at kMaxResultRecords records cannot take one more played entry, so that save
    // gives no value at all, while a save that adds nothing to the same file is still built.
    const Bytes big(static_cast<std::size_t>(kMaxResultRecords) * kResultLen, 0);
    PlayerEntryTable one;
    one[1].Of('P').Played = true;
    EXPECT_FALSE(BuildSavedResults(big, one, ResultIndexTable{}, {1, '1', '1', 1}).has_value());
    EXPECT_TRUE(BuildSavedResults(big, PlayerEntryTable{}, ResultIndexTable{}, {1, '1', '1', 1})
                    .has_value());
}

}  // namespace
