// The game test of the team reports: status, game range, game types and special select.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "statsengine/SharedReportQuery.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support/Fixtures.h"
#include "teamreports/GameFilter.h"
#include "teamreports/TeamReportFixture.h"

namespace teamreports_test {
namespace {

// The shared variables and report options are reset before each test because the filter reads the
// shared game selection.
class GameFilterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetVars();
        ResetReportOptions();
    }
};

TEST_F(GameFilterTest, AnswersByStatusRangeTypeAndSpecialSelect) {
    struct Case {
        const char* What;
        int No;
        char Status;
        char Type;
        char Special;
        int From;
        int To;
        bool AllTypes;
        const char* Selected;  // "Y"/"N" of types 1..7
        bool SpecialOnly;
        char Answer;
    };
    // Status 'A' passes, while 'D' and 'I' fail. The range is inclusive, so 5..5 keeps game 5
    // only. Types outside 1..7 and blank always pass. AllTypes 'Y' ignores the marks. SpecialOnly
    // needs Special '2' and still applies the type marks.
    const Case cases[] = {
        {"every game", 3, 'A', '2', '1', 1, 999, true, "YYYYYYY", false, 'Y'},
        {"deleted", 3, 'D', '2', '1', 1, 999, true, "YYYYYYY", false, 'N'},
        {"withdrawn", 3, 'I', '2', '1', 1, 999, true, "YYYYYYY", false, 'N'},
        {"below the range", 4, 'A', '1', '1', 5, 5, true, "YYYYYYY", false, 'N'},
        {"the range of one game", 5, 'A', '1', '1', 5, 5, true, "YYYYYYY", false, 'Y'},
        {"above the range", 6, 'A', '1', '1', 5, 5, true, "YYYYYYY", false, 'N'},
        {"type not chosen", 3, 'A', '2', '1', 1, 999, false, "YNYYYYY", false, 'N'},
        {"type chosen", 3, 'A', '3', '1', 1, 999, false, "YNYYYYY", false, 'Y'},
        {"all types override the marks", 3, 'A', '2', '1', 1, 999, true, "NNNNNNN", false, 'Y'},
        {"unknown type passes", 3, 'A', '9', '1', 1, 999, false, "NNNNNNN", false, 'Y'},
        {"blank type passes", 3, 'A', ' ', '1', 1, 999, false, "NNNNNNN", false, 'Y'},
        {"special only, marked", 3, 'A', '1', '2', 1, 999, true, "YYYYYYY", true, 'Y'},
        {"special only, not marked", 3, 'A', '1', '1', 1, 999, true, "YYYYYYY", true, 'N'},
        {"special only, type not chosen", 3, 'A', '1', '2', 1, 999, false, "NYYYYYY", true, 'N'},
    };
    // Every case sets each shared field the filter reads, so values from earlier cases cannot
    // carry over.
    for (const Case& c : cases) {
        Shared& v = Vars();
        v.GameSelection.FromGame = c.From;
        v.GameSelection.ToGame = c.To;
        v.GameSelection.AllGameTypes = c.AllTypes ? 'Y' : 'N';
        for (int t = 1; t <= 7; ++t)
            v.GameTypeSelected[static_cast<std::size_t>(t)] = c.Selected[t - 1];
        v.GameSelection.SpecialSelectOnly = c.SpecialOnly ? 'Y' : 'N';
        GameRecord game;
        game.GameNo = static_cast<std::int16_t>(c.No);
        game.Status = std::string(1, c.Status);
        game.GameType = std::string(1, c.Type);
        game.SpecialSelect = std::string(1, c.Special);
        // A sentinel, so a call that never writes the answer fails the comparison.
        char answer = '?';
        GamePassesFilter(game, answer);
        EXPECT_EQ(answer, c.Answer) << c.What;
    }
}

// The query's game selection decides; the shared one is not read.
TEST_F(GameFilterTest, TheQuerysSelectionDecides) {
    GameRecord game;
    game.GameNo = 3;
    game.Status = "A";
    game.GameType = "2";
    game.SpecialSelect = "1";
    Shared& v = Vars();
    v.GameSelection.FromGame = 10;  // would leave the game out
    ReportQuery query;
    // A default query passes game 3 even though the shared FromGame of 10 would exclude it.
    EXPECT_TRUE(GamePassesFilter(game, query));
    query.Games.AllGameTypes = 'N';
    query.GameTypeSelected.fill('Y');
    // Index 2 is the mark of type '2', the game's type, so the game is left out.
    query.GameTypeSelected[2] = 'N';
    EXPECT_FALSE(GamePassesFilter(game, query));
    v.GameSelection.FromGame = 1;
    query = ReportQuery();
    // With SpecialSelectOnly set, the game's Special '1' is not marked, so it fails.
    query.Games.SpecialSelectOnly = 'Y';
    EXPECT_FALSE(GamePassesFilter(game, query));
}

TEST_F(GameFilterTest, OutcomeAndTypeName) {
    EXPECT_EQ(OutcomeOf(17, 14), GameOutcome::Won);
    EXPECT_EQ(OutcomeOf(14, 17), GameOutcome::Lost);
    EXPECT_EQ(OutcomeOf(0, 0), GameOutcome::Tied);
    // Names are padded to ten characters; types '0', '8' and 'A' fall outside 1..7 and give ten
    // blanks.
    Vars().GameTypeNames[3] = "Playoff   ";
    GameRecord game;
    for (const auto& [type, name] : std::vector<std::pair<char, std::string>>{
             {'3', "Playoff   "}, {'0', "          "}, {'8', "          "}, {'A', "          "}}) {
        game.GameType = std::string(1, type);
        EXPECT_EQ(GameTypeNameOf(game), name) << type;
    }
}

class CountedGamesTest : public StoreTest {};

// With a query and a buffer of its own, the pass reads the games into the buffer and hands the
// totals to its caller; the shared game buffer and totals are left alone.
TEST_F(CountedGamesTest, AQueryPassLeavesTheSharedGameAlone) {
    InstallTeamReportFolder(DataFolder());
    SelectTeams({2});
    Shared& v = Vars();
    // This first pass only captures the shared buffer and totals left after the last counted game.
    ForEachCountedGame([](const GameRecord&) {});
    const GameRecord sharedLast = v.GameBuf;
    const std::pair<int, int> sharedTotals(v.TeamTotal, v.OppTotal);
    std::vector<std::pair<int, int>> full;
    // The reference list holds the shared totals as they stood at each counted game.
    ForEachCountedGame([&](const GameRecord&) { full.emplace_back(v.TeamTotal, v.OppTotal); });
    v.GameBuf = GameRecord();
    // The shared state is set to values no pass produces, to show that the query pass never writes
    // it.
    v.TeamTotal = v.OppTotal = -1;

    ReportQuery query = SharedReportQuery();
    GameRecord buffer;
    std::vector<std::pair<int, int>> counted;
    const LastGameTotals last =
        ForEachCountedGame(query, buffer, [&](const GameRecord& game, int team, int opp) {
            // The callback receives the caller's own buffer, not a copy.
            EXPECT_EQ(&game, &buffer);
            counted.emplace_back(team, opp);
        });
    EXPECT_EQ(counted, full);
    EXPECT_EQ(buffer, sharedLast);
    EXPECT_TRUE(last.Read);
    EXPECT_EQ(std::make_pair(last.TeamTotal, last.OppTotal), sharedTotals);
    EXPECT_EQ(v.GameBuf, GameRecord());
    EXPECT_EQ(v.TeamTotal, -1);
    EXPECT_EQ(v.OppTotal, -1);
    // More than one game is required, so the comparisons cannot pass on an empty or single-game
    // pass.
    EXPECT_GT(counted.size(), 1u);
}

// Reading only what the totals need counts the same games with the same totals as reading every
// field, and leaves the shared game buffer and totals alike, whatever the game selection.
TEST_F(CountedGamesTest, TheTotalsPassCountsWhatTheFullPassCounts) {
    InstallTeamReportFolder(DataFolder());
    struct Row {
        int Team;
        int From;
        int To;
        const char* Types;  // "" for all types
        bool SpecialOnly;
    };
    // The rows cover full and partial ranges, a reversed range 4..2, type marks, and special only,
    // across three teams.
    const Row rows[] = {
        {2, 1, 999, "", false}, {2, 2, 3, "", false},        {2, 1, 999, "YNYYYYY", false},
        {3, 1, 999, "", true},  {3, 1, 1, "NYYYYYY", false}, {1, 4, 2, "", false},
    };
    Shared& v = Vars();
    std::size_t counted = 0;
    for (const Row& row : rows) {
        SelectTeams({row.Team});
        v.GameSelection.FromGame = row.From;
        v.GameSelection.ToGame = row.To;
        // An empty Types string means all types. The marks are written only when it is non-empty,
        // and marks left over from an earlier row are ignored because AllGameTypes is 'Y'.
        v.GameSelection.AllGameTypes = *row.Types ? 'N' : 'Y';
        for (int t = 1; t <= 7 && *row.Types; ++t)
            v.GameTypeSelected[static_cast<std::size_t>(t)] = row.Types[t - 1];
        v.GameSelection.SpecialSelectOnly = row.SpecialOnly ? 'Y' : 'N';
        std::vector<std::pair<int, int>> full;
        ForEachCountedGame([&](const GameRecord&) { full.emplace_back(v.TeamTotal, v.OppTotal); });
        const GameRecord lastRead = v.GameBuf;
        const std::pair<int, int> lastTotals(v.TeamTotal, v.OppTotal);
        // The buffer is cleared so that the check below shows the totals pass itself left the last
        // game in it.
        v.GameBuf = GameRecord();
        std::vector<std::pair<int, int>> totals;
        ForEachCountedGameTotals([&] { totals.emplace_back(v.TeamTotal, v.OppTotal); });
        EXPECT_EQ(totals, full) << row.Team << " " << row.From << ".." << row.To;
        counted += full.size();
        EXPECT_EQ(v.GameBuf, lastRead) << row.Team << " " << row.From << ".." << row.To;
        EXPECT_EQ(std::make_pair(v.TeamTotal, v.OppTotal), lastTotals);
    }
    // Over all rows, more than five games must be counted, so the rows cannot all be empty.
    EXPECT_GT(counted, 5u);
}

}  // namespace
}  // namespace teamreports_test
