// The player results of a game without the window: loading the entries from the game's active
// records, the numbers of the player table, storing the entry on show, writing the entries back
// (also when the file is full or a write fails), and the header of the game.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "entry/EntryShared.h"
#include "entry/GameRules.h"
#include "entry/PlayerResults.h"
#include "entry/ResultImages.h"
#include "store/DataFiles.h"
#include "store/OsFiles.h"
#include "store/Shared.h"

using namespace entryfix;

namespace {

class PlayerResultsTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        ResetEntryVars();
        Vars().TeamFileNo = "1";
        for (int n = 1; n <= kMaxPlayerNo; ++n)
            Vars().PlayerSlotFree[n] = 'Y';
    }
    std::string ResultsPath() const { return Vars().DataPath + "QZPS1.DAT"; }
    Bytes Results() const { return ReadFileBytes(ResultsPath()); }

    // Opens the results file and indexes game gameNo of type 1, not special, as the window does.
    void OpenGame(const Bytes& results, int gameNo) {
        WriteFileBytes(ResultsPath(), results);
        OpenDataFile(kResultsFile);
        Vars().CurGameNo = gameNo;
        Vars().CurrentGame.GameType = "1";
        Vars().CurrentGame.SpecialSelect = "1";
        IndexGameStats();
        LoadGameResults(entries);
    }

    // Game 1: Passing and Defense of player 5, a withdrawn Rushing record of 5, the kicks of 7;
    // game 2: Passing of 3 and the returns of 8, in bytes a save must move as they are.
    const Bytes pass5 = CountsImage(1, 5, 'P', 'A',
                                    {{kAttemptsAt, 10},
                                     {kCompletionsAt, 6},
                                     {kYardsAt, -3},
                                     {kLongestAt, 12},
                                     {kUserValuesAt + 8, 4}});
    const Bytes def5 =
        CountsImage(1, 5, 'D', 'A', {{kSoloTacklesAt, 3}, {kFumblesLostAt, 1}}, 1.5f);
    const Bytes rush5 = CountsImage(1, 5, 'R', 'I', {{kRushesAt, 9}});
    const Bytes kick7 =
        PlaysImage(1, 7, 'K', 'A', {{'F', 42, 2}, {'X', 0, 0}, {'P', 41, 24}}, {0, 0, 0, 0, 7});
    const Bytes pass3 = Result(2, 3, 'P', 'A', '1', '1', 1);
    const Bytes ret8 = Result(2, 8, 'T', 'A', '1', '1', 2);
    Bytes TwoGames() const { return Concat({pass5, def5, rush5, kick7, pass3, ret8}); }

    PlayerEntryTable entries;
};

TEST_F(PlayerResultsTest, LoadingTakesTheGamesActiveRecordsOnly) {
    entries[9].Of('C').Played = true;  // left over from before: cleared by the load
    entries[9].Of('C').Values[0] = 4;
    OpenGame(TwoGames(), 1);

    const CategoryEntry& p = entries[5].Of('P');
    EXPECT_TRUE(p.Played);
    EXPECT_EQ(p.Values[0], 10);  // Att
    EXPECT_EQ(p.Values[1], 6);   // Cm
    EXPECT_EQ(p.Values[2], -3);  // Yds
    EXPECT_EQ(p.Values[5], 12);  // Lg
    EXPECT_EQ(p.UserValues[4], 4);
    const CategoryEntry& d = entries[5].Of('D');
    EXPECT_TRUE(d.Played);
    EXPECT_EQ(d.Values[0], 3);  // Sol
    EXPECT_EQ(d.Values[6], 1);  // FC, from the fumbles-lost field
    EXPECT_FLOAT_EQ(d.DefSacks, 1.5f);
    EXPECT_EQ(entries[5].Of('R'), CategoryEntry{});  // withdrawn: not played, empty
    const CategoryEntry& k = entries[7].Of('K');
    EXPECT_TRUE(k.Played);
    EXPECT_EQ(std::string(k.PlayKind.begin(), k.PlayKind.begin() + 4), "FXP ");
    EXPECT_EQ(k.PlayYards[0], 42);
    EXPECT_EQ(k.PlayFlags[2], 24);
    EXPECT_EQ(k.UserValues[4], 7);
    EXPECT_FALSE(entries[3].PlayedAny());  // game 2's players
    EXPECT_FALSE(entries[8].PlayedAny());
    EXPECT_EQ(entries[9], PlayerEntry{});
    EXPECT_EQ(Results(), TwoGames());  // nothing written

    // An empty results file: every entry empty.
    CloseDataFile(kResultsFile);
    OpenGame({}, 1);
    for (int n = 1; n <= kMaxPlayerNo; ++n)
        EXPECT_EQ(entries[n], PlayerEntry{}) << n;
}

TEST_F(PlayerResultsTest, TheTableListsRosterNumbersAndPlayersWithResults) {
    EXPECT_EQ(PlayerTableNumbers(entries), std::vector<int>{1});  // nobody: number 1 alone
    Vars().PlayerSlotFree[12] = 'N';
    Vars().PlayerSlotFree[4] = 'N';
    entries[30].Of('T').Played = true;  // not on the roster, but played
    entries[50].Of('P').Values[0] = 3;  // values without the played mark do not count
    EXPECT_EQ(PlayerTableNumbers(entries), (std::vector<int>{4, 12, 30}));
}

TEST_F(PlayerResultsTest, StoringTheEntryOnShowWritesOnlyItsBlock) {
    BoxTexts boxes;
    boxes.fill("0");
    boxes[0] = "7";
    boxes[7] = "1.5";
    boxes[22] = "2.5";  // halves go to the even neighbour
    const std::vector<std::string> kicks = {"FG 9 Good ", "Punt 41 FC In20 ", "Xpt Good "};
    const std::vector<std::string> returns = {"KR -5 F TD "};

    struct Case {
        char Category;
        std::function<void(const CategoryEntry&)> Check;
    } cases[] = {
        {'P',
         [](const CategoryEntry& e) {
             EXPECT_EQ(e.Values[0], 7);
             EXPECT_EQ(e.Values[7], 2);  // Passing's box 7 is first downs: whole numbers
             EXPECT_EQ(e.UserValues[0], 2);
         }},
        {'D',
         [](const CategoryEntry& e) {
             EXPECT_FLOAT_EQ(e.DefSacks, 1.5f);
             EXPECT_EQ(e.Values[0], 7);
         }},
        {'K',
         [](const CategoryEntry& e) {
             EXPECT_EQ(std::string(e.PlayKind.begin(), e.PlayKind.begin() + 4), "FPX ");
             EXPECT_EQ(e.PlayYards[0], 9);
             EXPECT_EQ(e.PlayFlags[1], 24);
             EXPECT_EQ(e.PlayYards[2], 0);
             EXPECT_EQ(e.PlayFlags[2], 2);
             EXPECT_EQ(e.UserValues[0], 2);
         }},
        {'T',
         [](const CategoryEntry& e) {
             EXPECT_EQ(e.PlayKind[0], 'K');
             EXPECT_EQ(e.PlayYards[0], -5);
             EXPECT_EQ(e.PlayFlags[0], 12);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Category);
        PlayerEntry entry;
        entry.Of('K').PlayKind.fill('F');  // earlier plays past the lines are cleared
        entry.Of('T').PlayKind.fill('P');
        StoreEntry(entry, c.Category, boxes, kicks, returns);
        c.Check(entry.Of(c.Category));
        EXPECT_FALSE(entry.Of(c.Category).Played);  // the mark is not the store's business
        for (char other : std::string("PCRDKT")) {
            if (other == c.Category) continue;
            PlayerEntry fresh;
            fresh.Of('K').PlayKind.fill('F');
            fresh.Of('T').PlayKind.fill('P');
            EXPECT_EQ(entry.Of(other), fresh.Of(other)) << other;
        }
    }
    PlayerEntry untouched;
    StoreEntry(untouched, 'X', boxes, kicks, returns);
    EXPECT_EQ(untouched, PlayerEntry{});
}

TEST_F(PlayerResultsTest, WritingRewritesWithdrawsAndInsertsInOneReplacement) {
    OpenGame(TwoGames(), 1);
    Vars().CurrentGame.GameType = "4";  // the game's type changed since the records were saved
    entries[5].Of('P').Values[0] = 11;
    entries[5].Of('D').Played = false;
    entries[2].Of('C').Played = true;
    entries[2].Of('C').Values[0] = 1;
    entries[5].Of('R').Played = true;  // marked again: a new record, the withdrawn one stays
    ASSERT_EQ(WriteGameResults(entries), ResultsWrite::Saved);

    const Bytes newPass5 = CountsImage(1, 5, 'P', 'A',
                                       {{kAttemptsAt, 11},
                                        {kCompletionsAt, 6},
                                        {kYardsAt, -3},
                                        {kLongestAt, 12},
                                        {kUserValuesAt + 8, 4}},
                                       0, '4');
    const Bytes newKick7 = PlaysImage(1, 7, 'K', 'A', {{'F', 42, 2}, {'X', 0, 0}, {'P', 41, 24}},
                                      {0, 0, 0, 0, 7}, '4');
    EXPECT_EQ(Results(), Concat({newPass5, WithStatus(def5, 5, 'I'), rush5, newKick7,
                                 CountsImage(1, 2, 'C', 'A', {{kReceptionsAt, 1}}, 0, '4'),
                                 CountsImage(1, 5, 'R', 'A', {}, 0, '4'), pass3, ret8}));
}

// Makes the whole-file replacement of the results file fail with an errno, a number of times.
void FailResultsReplace(int err, int times) {
    auto left = std::make_shared<int>(times);
    SetFileFaultHook([err, left](FileStep step, const std::string& path) {
        if (step != FileStep::Replace || *left == 0) return 0;
        if (path.find("QZPS1.DAT") == std::string::npos) return 0;
        --*left;
        return err;
    });
}

TEST_F(PlayerResultsTest, AFailedOrRefusedWriteLeavesTheFileWhole) {
    OpenGame(TwoGames(), 1);
    entries[2].Of('C').Played = true;
    FailResultsReplace(ENOSPC, 1);
    EXPECT_THROW(WriteGameResults(entries), ProgramEnded);
    SetFileFaultHook(nullptr);
    EXPECT_EQ(Results(), TwoGames());

    // A file at its record limit takes no new record: nothing is written.
    CloseDataFile(kResultsFile);
    Bytes full = TwoGames();
    full.resize(static_cast<std::size_t>(kMaxResultRecords) * kResultLen, 0);
    OpenGame(full, 1);
    entries[2].Of('C').Played = true;
    EXPECT_EQ(WriteGameResults(entries), ResultsWrite::FileFull);
    EXPECT_EQ(Results(), full);
    // Rewriting the game's records alone still fits.
    entries[2].Of('C').Played = false;
    entries[5].Of('P').Values[0] = 11;
    EXPECT_EQ(WriteGameResults(entries), ResultsWrite::Saved);
    ASSERT_EQ(Results().size(), full.size());
    EXPECT_EQ(Results()[kAttemptsAt], 11);
}

TEST_F(PlayerResultsTest, BytesAfterTheLastWholeRecordStayAsTheRecordByRecordPassLeavesThem) {
    // Two records and 5 bytes (225 bytes): a save that inserts nothing keeps the 5 bytes; one
    // that inserts a record moves the last record over them, as the record-by-record pass does.
    // The data folder's name is not Latin.
    Vars().DataPath = DataFolder() + kCyrillicName + "/";
    std::filesystem::create_directories(Vars().DataPath);
    const Bytes tail = {0xDE, 0xAD, 0xBE, 0xEF, 0x01};
    const Bytes file = Concat({pass5, pass3, tail});
    ASSERT_EQ(file.size(), 225u);
    OpenGame(file, 1);
    ASSERT_EQ(WriteGameResults(entries), ResultsWrite::Saved);
    EXPECT_EQ(Results(), file);

    CloseDataFile(kResultsFile);
    OpenGame(file, 1);
    entries[2].Of('C').Played = true;
    ASSERT_EQ(WriteGameResults(entries), ResultsWrite::Saved);
    const Bytes saved = Results();
    ASSERT_EQ(saved.size(), 330u);
    EXPECT_EQ(Bytes(saved.begin() + 220, saved.end()), pass3);
}

TEST_F(PlayerResultsTest, TheHeaderPutsTheVisitorFirst) {
    struct Case {
        const char* Name;
        char Home;
        const char* Opponent;
        const char* TeamName;
        const char* Date;
        const char* Visitor;
        const char* VisitorScore;
        const char* HomeName;
        const char* HomeScore;
        const char* DateText;
    } cases[] = {
        {"home game", '1', "Rivals", "Hawks", "091307", "Rivals", " 7  ", "Hawks", " 21 ",
         "Sep  13,  2007"},
        {"away game", '2', "Rivals", "Hawks", "000000", "Hawks", " 21 ", "Rivals", " 7  ", ""},
        {"blank opponent at home", '1', "", "Hawks", "023007", "Opponents", " 7  ", "Hawks", " 21 ",
         "ERROR"},
        {"blank opponent away", '2', "", "Hawks", "000000", "Hawks", " 21 ", "Opponents", " 7  ",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameRecord g;
        g.Home = std::string(1, c.Home);
        g.Opponent = c.Opponent;
        g.GameDate = c.Date;
        g.Location = "North Field";
        const GameHeader h = BuildGameHeader(g, 12, 7, 21, c.TeamName);
        EXPECT_EQ(h.GameNumber, "Game 12");
        EXPECT_EQ(h.VisitorName, FixedText<25>(c.Visitor).Str());
        EXPECT_EQ(h.VisitorScore, c.VisitorScore);
        EXPECT_EQ(h.HomeName, FixedText<25>(c.HomeName).Str());
        EXPECT_EQ(h.HomeScore, c.HomeScore);
        EXPECT_EQ(h.GameDate, FixedText<14>(c.DateText).Str());
        EXPECT_EQ(h.Location, FixedText<20>("North Field").Str());
    }
}

}  // namespace
