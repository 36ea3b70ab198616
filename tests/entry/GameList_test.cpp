// The game line of the game list and the import dialog, reading a games file into lines, and the
// line the list selects.

#include <gtest/gtest.h>

#include "entry/EntryFixtures.h"
#include "entry/GameList.h"
#include "store/DataFiles.h"
#include "store/Shared.h"

using namespace entryfix;

namespace {

// Type names are stored at indexes 1 to 7 and padded to 10 characters; types '8' and ' ' fall
// outside and leave the type column blank.
class GameListTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        const char* names[] = {"League",     "Non-League", "Playoff", "Scrimmage",
                               "Tournament", "Bowl",       "Other"};
        for (int t = 1; t <= 7; ++t) {
            std::string name = names[t - 1];
            name.resize(10, ' ');
            Vars().GameTypeNames[static_cast<std::size_t>(t)] = name;
        }
    }
    static GameRecord Decoded(const Bytes& image) {
        GameRecord g;
        Decode(image.data(), g);
        return g;
    }
};

TEST_F(GameListTest, AWonGameFillsTheColumns) {
    GameFields s;
    s.No = 7;
    s.Date = "091307";
    s.Opponent = "Central Tigers";
    const int team[5] = {7, 7, 0, 7, 0};
    const int opp[5] = {0, 7, 0, 0, 0};
    std::copy(team, team + 5, s.Team);
    std::copy(opp, opp + 5, s.Opp);
    const std::string line = FormatGameLine(Decoded(GameImage(s)));
    // The line is the game number in 3 columns and a blank, the date as MM/DD/YY, the type in 10
    // columns, the opponent in 25, and a 9-column score. Here the team totals 7+7+0+7 = 21 and the
    // opponent 0+7 = 7, so the team won.
    const std::string expected = std::string("7  ") + " " + "09/13/07" + "  " + "League    " +
                                 "  " + "Central Tigers           " + "  21" + "-" + "7   " + "Won";
    EXPECT_EQ(line, expected);
    ASSERT_EQ(line.size(), 63u);
    EXPECT_EQ(line.substr(51, 9), "  21-7   ");
    EXPECT_EQ(line.substr(60), "Won");
}

TEST_F(GameListTest, LossesTiesAndOddRecords) {
    struct Case {
        int No;
        std::string Date;
        char Type;
        int Team0, Opp0;
        std::string Start, End;
    } cases[] = {
        {12, "000000", '7', 3, 14, "12  00/00/00  Other       ", "   3-14  lost"},
        {3, "101507", '2', 10, 10, "3   10/15/07  Non-League  ", "  10-10  tie "},
        {1234, "010107", '8', 0, 0, "123 01/01/07              ", "   0-0   tie "},
        {5, "010107", ' ', 0, 1, "5   01/01/07              ", "   0-1   lost"},
    };
    for (const Case& c : cases) {
        GameFields s;
        s.No = c.No;
        s.Date = c.Date;
        s.Type = c.Type;
        s.Opponent = "Opp";
        std::fill(s.Team, s.Team + 5, 0);
        std::fill(s.Opp, s.Opp + 5, 0);
        s.Team[0] = c.Team0;
        s.Opp[0] = c.Opp0;
        const std::string line = FormatGameLine(Decoded(GameImage(s)));
        SCOPED_TRACE(line);
        EXPECT_EQ(line.size(), 64u);
        EXPECT_EQ(line.substr(0, 26), c.Start);
        EXPECT_EQ(line.substr(51), c.End);
    }
}

TEST_F(GameListTest, ReadGameLinesListsTheActiveGamesWithTheirRecords) {
    Vars().TeamFileNo = "4";
    const Bytes two = Game(2, 'A', "Two");
    // The games file name takes the team file number "4". Records with status 'D' are left out,
    // and RecordNo is the record's 1-based place in the file, so the active games are records 1
    // and 3.
    WriteFileBytes(DataFolder() + "QZGS4.DAT",
                   Concat({Game(1, 'A', "One"), Game(1, 'D', "Gone"), two, Game(2, 'D', "Last")}));
    OpenDataFile(kGamesFile);
    const auto lines = ReadGameLines(kGamesFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].RecordNo, 1);
    EXPECT_EQ(lines[1].RecordNo, 3);
    EXPECT_EQ(lines[1].Text.substr(26, 3), "Two");
    // As if every record had been read into the shared game buffer: it holds the last one.
    EXPECT_EQ(Vars().GameBuf.Opponent.Str().substr(0, 4), "Last");

    // The list behind the game window reads the same, and builds a line when asked for it.
    Vars().GameBuf = GameRecord();
    // The list keeps the record numbers; an index outside 0 to Count-1 gives an empty line and
    // record number 0.
    GameLineList list;
    list.Read(kGamesFile);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.RecordNo(0), 1);
    EXPECT_EQ(list.RecordNo(1), 3);
    EXPECT_EQ(list.Line(1), FormatGameLine(Decoded(two)));
    EXPECT_EQ(Vars().GameBuf.Opponent.Str().substr(0, 4), "Last");
    EXPECT_EQ(list.Line(2), "");
    EXPECT_EQ(list.Line(-1), "");
    EXPECT_EQ(list.RecordNo(2), 0);
}

TEST(GameListSelection, PicksTheGameOrTheLastLine) {
    struct Case {
        int MenuGameNo, Lines, Expected;
    } cases[] = {{0, 5, 4}, {9, 5, 4},  {5, 5, 4},  {4, 5, 3},
                 {1, 5, 0}, {3, 0, -1}, {0, 0, -1}, {-1, 3, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameListSelection(c.MenuGameNo, c.Lines), c.Expected)
            << c.MenuGameNo << " of " << c.Lines;
    }
}

}  // namespace
