// The special-select marks of a team's games: the lines of the game list, the marks it opens
// with, and the marks written into the games and results files, byte for byte.

#include <gtest/gtest.h>

#include <cerrno>

#include "entry/EntryFixtures.h"
#include "shell/TeamSelection.h"
#include "statsengine/SpecialSelectMarks.h"
#include "store/DataFiles.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace {

using entryfix::GameFields;
using entryfix::GameImage;
using entryfix::Result;

// Opponent defaults to "Rivals", so a line shows "Rivals" unless a test names another team.
GameFields Game(int no, char status, char special, const std::string& opponent = "Rivals") {
    GameFields g;
    g.No = no;
    g.Status = status;
    g.Special = special;
    g.Opponent = opponent;
    return g;
}

// A step that writes file content (in place or beside the file).
bool IsWrite(FileStep step) {
    // Other steps, such as reads, leave file content as it was.
    return step == FileStep::Write || step == FileStep::Replace;
}

// The offsets at which two images of the same length differ.
std::vector<std::size_t> DifferingOffsets(const Bytes& a, const Bytes& b) {
    // Only the common length is compared, so bytes beyond the end of the shorter image are not
    // reported.
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) at.push_back(i);
    }
    return at;
}

// Each test starts from games_ and results_ as SetUp builds them and can change them before
// OpenTeams writes them out.
class SpecialSelectMarksTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // A deleted first game still marked "2" (numbered 0), three active games, and a deleted
        // game that keeps the number of the game before it.
        games_ = Concat({GameImage(Game(0, 'D', '2', "Gone")), GameImage(Game(1, 'A', '1')),
                         GameImage(Game(2, 'A', '2', "Bears")), GameImage(Game(2, 'D', '1')),
                         GameImage(Game(3, 'A', '1', "Lions"))});
        // The sixth argument is the special-select mark, and results 3, 4 and 6 are records whose
        // marks the saves leave alone.
        results_ = Concat({
            Result(1, 7, 'P', 'A', '1', '1', 1), Result(1, 9, 'K', 'A', '1', '1', 2),
            Result(2, 7, 'T', 'A', '1', '2', 3), Result(2, 8, 'R', 'I', '1', '2', 4),  // withdrawn
            Result(2, 8, 'D', 'D', '1', '1', 5),  // of a deleted game
            Result(3, 7, 'C', 'A', '1', '1', 6),
            Result(9, 7, 'P', 'A', '1', '2', 7),  // active, but no game 9
        });
    }

    // Selection items are zero-based, so item 4 is team 5, whose files are written here, and item
    // 6 adds team 7; the files must be on disk before TakeTeamSelection opens them.
    void OpenTeams(int teamCount) {
        WriteFileBytes(Path("GS", 5), games_);
        WriteFileBytes(Path("PS", 5), results_);
        std::vector<bool> selected(100, false);
        selected[4] = true;
        if (teamCount > 1) selected[6] = true;
        TakeTeamSelection(selected);
    }

    // Path("GS", 5) names the file "QZGS5.DAT" in the data folder.
    std::string Path(const char* kind, int team) const {
        return DataFolder() + "QZ" + kind + std::to_string(team) + ".DAT";
    }

    Bytes games_;
    Bytes results_;
};

// A score is the sum of the five periods, so 7 against 0+7+0+7+0 shows "7 - 14"; a side summing to
// 100 (50+50) or 109 (33+33+33+10) shows no digits; the date "091307" shows as 09/13/07, and a
// two-digit game number widens its field.
TEST(SpecialSelectLineTest, NumberDateOpponentAndScore) {
    struct Case {
        int No;
        std::string Date;
        int Team[5];
        int Opp[5];
        std::string Line;
    };
    for (const Case& c : {
             Case{1,
                  "091307",
                  {7, 0, 0, 0, 0},
                  {0, 7, 0, 7, 0},
                  " 1  09/13/07  Rivals                     7 - 14"},
             Case{2,
                  "000000",
                  {50, 50, 0, 0, 0},
                  {3, 0, 0, 0, 0},
                  " 2  00/00/00  Rivals                     - 3 "},
             Case{12,
                  "110107",
                  {0, 0, 0, 0, 0},
                  {0, 0, 0, 0, 0},
                  " 12  11/01/07  Rivals                     0 - 0 "},
             Case{3,
                  "010208",
                  {10, 10, 0, 0, 0},
                  {33, 33, 33, 10, 0},
                  " 3  01/02/08  Rivals                    20 - "},
         }) {
        GameRecord g;
        g.GameNo = static_cast<std::int16_t>(c.No);
        g.GameDate = c.Date;
        g.Opponent = "Rivals";
        for (std::size_t i = 0; i < 5; ++i) {
            g.TeamScores[i] = static_cast<std::int16_t>(c.Team[i]);
            g.OppScores[i] = static_cast<std::int16_t>(c.Opp[i]);
        }
        EXPECT_EQ(SpecialSelectLine(g), c.Line) << c.No;
    }
}

TEST(SpecialSelectLineTest, CountOfMarkedGames) {
    // The count is right-aligned in three characters.
    EXPECT_EQ(GamesSelectedText(0), "  0");
    EXPECT_EQ(GamesSelectedText(12), " 12");
    EXPECT_EQ(GamesSelectedText(999), "999");
    EXPECT_EQ(MarkedCount({true, false, true}), 2);
}

// Records 0 and 3 are deleted, so only records 1, 2 and 4 give lines, and only game 2, marked '2',
// shows as marked.
TEST_F(SpecialSelectMarksTest, ListHoldsTheActiveGamesAndTheirMarks) {
    OpenTeams(1);
    const SpecialSelectList list = LoadSpecialSelectList();
    EXPECT_EQ(list.Lines, (std::vector<std::string>{
                              " 1  09/13/07  Rivals                    21 - 7 ",
                              " 2  09/13/07  Bears                     21 - 7 ",
                              " 3  09/13/07  Lions                     21 - 7 ",
                          }));
    // The deleted first game marked "2" marks nothing.
    EXPECT_EQ(list.Marked, (std::vector<bool>{false, true, false}));
}

// All three games are active and marked '2' and all three give lines, but only game 1 shows as
// marked; the games numbered 5 and -3 mark nothing.
TEST_F(SpecialSelectMarksTest, ActiveGameWithoutALineMarksNothing) {
    games_ = Concat({GameImage(Game(1, 'A', '2')), GameImage(Game(5, 'A', '2')),
                     GameImage(Game(-3, 'A', '2'))});
    OpenTeams(1);
    const SpecialSelectList list = LoadSpecialSelectList();
    EXPECT_EQ(list.Lines.size(), 3u);
    EXPECT_EQ(list.Marked, (std::vector<bool>{true, false, false}));
}

// An empty games file gives no lines and no marks.
TEST_F(SpecialSelectMarksTest, TeamWithoutGamesGivesAnEmptyList) {
    games_.clear();
    OpenTeams(1);
    const SpecialSelectList list = LoadSpecialSelectList();
    EXPECT_TRUE(list.Lines.empty());
    EXPECT_TRUE(list.Marked.empty());
}

// The hook injects no fault; it only records each file step, so the test can check that no step
// wrote and that both files keep every byte.
TEST_F(SpecialSelectMarksTest, SeveralTeamsGiveNoListAndWriteNothing) {
    OpenTeams(2);
    EXPECT_TRUE(LoadSpecialSelectList().Lines.empty());
    std::vector<FileStep> steps;
    SetFileFaultHook([&](FileStep step, const std::string&) {
        steps.push_back(step);
        return 0;
    });
    SaveSpecialSelectMarks({true, true, true});
    SetFileFaultHook(nullptr);
    for (FileStep step : steps)
        EXPECT_FALSE(IsWrite(step));
    EXPECT_EQ(ReadFileBytes(Path("GS", 5)), games_);
    EXPECT_EQ(ReadFileBytes(Path("PS", 5)), results_);
}

// A marked entry writes '2' and an unmarked one '1', at byte 134 of a game record and byte 7 of a
// result record; game 1 goes from '1' to '2', game 2 from '2' to '1' and game 3 from '1' to '2'.
TEST_F(SpecialSelectMarksTest, MarksChangeOnlyTheSpecialSelectByteOfActiveRecords) {
    OpenTeams(1);
    SaveSpecialSelectMarks({true, false, true});

    Bytes games = games_;
    games[1 * kGameLen + 134] = '2';  // game 1
    games[2 * kGameLen + 134] = '1';  // game 2
    games[4 * kGameLen + 134] = '2';  // game 3
    const Bytes writtenGames = ReadFileBytes(Path("GS", 5));
    EXPECT_EQ(writtenGames, games);
    EXPECT_EQ(
        DifferingOffsets(games_, writtenGames),
        (std::vector<std::size_t>{1 * kGameLen + 134, 2 * kGameLen + 134, 4 * kGameLen + 134}));

    // Only the active results of games that exist change; record 2 (game 2) goes from '2' to '1',
    // while the withdrawn record, the record with status 'D' and the record of the missing game 9
    // keep their bytes.
    Bytes results = results_;
    results[0 * kResultLen + 7] = '2';  // P of game 1
    results[1 * kResultLen + 7] = '2';  // K of game 1
    results[2 * kResultLen + 7] = '1';  // T of game 2
    results[5 * kResultLen + 7] = '2';  // C of game 3
    const Bytes writtenResults = ReadFileBytes(Path("PS", 5));
    EXPECT_EQ(writtenResults, results);
    EXPECT_EQ(
        DifferingOffsets(results_, writtenResults),
        (std::vector<std::size_t>{7, kResultLen + 7, 2 * kResultLen + 7, 5 * kResultLen + 7}));

    // The files stay open and read the new marks.
    EXPECT_EQ(LoadSpecialSelectList().Marked, (std::vector<bool>{true, false, true}));
}

// Every active game and every active result of an existing game ends up '1'; the deleted first
// game, the withdrawn result and the game-9 result keep '2'.
TEST_F(SpecialSelectMarksTest, ClearedListMarksEveryActiveRecordOne) {
    OpenTeams(1);
    SaveSpecialSelectMarks({false, false, false});
    const Bytes games = ReadFileBytes(Path("GS", 5));
    for (std::size_t r : {1, 2, 4})
        EXPECT_EQ(games[r * kGameLen + 134], '1') << r;
    EXPECT_EQ(games[134], '2');  // the deleted first game
    const Bytes results = ReadFileBytes(Path("PS", 5));
    for (std::size_t r : {0, 1, 2, 5})
        EXPECT_EQ(results[r * kResultLen + 7], '1') << r;
    EXPECT_EQ(results[3 * kResultLen + 7], '2');  // withdrawn
    EXPECT_EQ(results[6 * kResultLen + 7], '2');  // no game 9
}

// Every write fails with ENOSPC, and after the OK answer the save ends the program with one
// "Unrecoverable Error - " message, leaving both files byte for byte as they were.
TEST_F(SpecialSelectMarksTest, FailedWriteLeavesBothFilesAndEndsOnCancel) {
    OpenTeams(1);
    SetFileFaultHook([](FileStep step, const std::string&) { return IsWrite(step) ? ENOSPC : 0; });
    host_.Will(Answer::OK);
    EXPECT_THROW(SaveSpecialSelectMarks({true, true, true}), ProgramEnded);
    SetFileFaultHook(nullptr);
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(host_.Messages[0].Title, "Error");
    EXPECT_EQ(host_.Messages[0].Text.rfind("Unrecoverable Error - ", 0), 0u);
    EXPECT_EQ(ReadFileBytes(Path("GS", 5)), games_);
    EXPECT_EQ(ReadFileBytes(Path("PS", 5)), results_);
}

// The post-decrement makes only the first write fail with EIO; after the Retry answer the save
// goes on, so there is one message and both files get their '1' marks.
TEST_F(SpecialSelectMarksTest, RetriedWriteWritesBothFiles) {
    OpenTeams(1);
    int failures = 1;
    SetFileFaultHook([&](FileStep step, const std::string&) {
        return IsWrite(step) && failures-- > 0 ? EIO : 0;
    });
    host_.Will(Answer::Retry);
    SaveSpecialSelectMarks({false, false, false});
    SetFileFaultHook(nullptr);
    EXPECT_EQ(MessageLines(host_).size(), 1u);
    EXPECT_EQ(ReadFileBytes(Path("GS", 5))[2 * kGameLen + 134], '1');
    EXPECT_EQ(ReadFileBytes(Path("PS", 5))[2 * kResultLen + 7], '1');
}

}  // namespace
