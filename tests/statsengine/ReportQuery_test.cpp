// The statistics computed from a report query alone: with nothing set in the shared variables,
// the query decides what is computed and the computation leaves them alone.

#include <string>

#include "statsengine/ColumnCodes.h"
#include "statsengine/SharedReportQuery.h"
#include "statsengine/StatsFixtures.h"

namespace {

// Resetting the shared variables both before and after each test lets ExpectSharedStateUntouched
// show that the computation, given a query and a name list, wrote nothing into them.
class ReportQueryTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetVars(); }
    void TearDown() override { ResetVars(); }

    // The team list must not be empty, since its first entry becomes CurrentTeam; for {2, 5} the
    // query marks teams 2 and 5 'Y', counts 2 teams, starts at team 2 and selects every game type.
    static ReportQuery Query(char category, std::initializer_list<int> teams) {
        ReportQuery q;
        q.Category = category;
        q.TeamSelected.fill('N');
        for (int t : teams)
            q.TeamSelected[static_cast<std::size_t>(t)] = 'Y';
        q.SelectedTeamCount = static_cast<int>(teams.size());
        q.CurrentTeam = *teams.begin();
        q.GameTypeSelected.fill('Y');
        return q;
    }

    // The shared variables as a fresh start leaves them.
    static void ExpectSharedStateUntouched() {
        const Shared& v = Vars();
        EXPECT_EQ(v.CurrentTeam, 0);
        EXPECT_EQ(v.TeamFileNo, "");
        EXPECT_EQ(v.PlayerNames[7], "");
        EXPECT_EQ(v.CurrentPlayer, 0);
        EXPECT_EQ(v.OnePlayerChosen, 'N');
    }

    // Each entry starts as "Given n", so a test can tell which names the computation replaced and
    // which it left as given.
    static PlayerNameList Names() {
        PlayerNameList names;
        for (int n = 1; n <= kMaxPlayerNo; ++n)
            names[static_cast<std::size_t>(n)] = "Given " + std::to_string(n);
        return names;
    }

    MemoryStatsSource source_;
    PlayerStatsTables tables_;
};

// Slot 1 holds the whole-team totals and each player takes a later slot, so two players give a
// SlotCount of 3.
TEST_F(ReportQueryTest, SeveralTeamsAreComputedFromTheQueryAlone) {
    source_.AddPlayer(2, 7, "Ann Ash");
    source_.AddPlayer(5, 7, "Bo Birch");
    source_.Add(2, Passing(1, 7, 10, 5, 50, 0, 0));
    source_.Add(5, Passing(1, 7, 20, 5, 50, 0, 0));
    source_.Add(5, Passing(2, 4, 1, 1, 1, 0, 0));
    ReportQuery q = Query('P', {2, 5});
    q.Games.ToGame = 1;
    PlayerNameList names = Names();
    const PlayerStatsRun run = ComputePlayerStats(tables_, source_, q, names);
    ASSERT_EQ(tables_.SlotCount, 3);
    EXPECT_EQ(tables_.SlotPlayerName[2], "Ann Ash          ");
    EXPECT_EQ(tables_.SlotTeam[2], 2);
    EXPECT_EQ(tables_.SlotPlayerName[3], "Bo Birch         ");
    EXPECT_EQ(tables_.SlotTeam[3], 5);
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 1), 30);  // game 2 lies past ToGame
    EXPECT_EQ(source_.Reopened, (std::vector<int>{2, 5}));
    EXPECT_EQ(run.FirstTeam, 2);
    EXPECT_EQ(run.LastTeamRead, 5);
    // Player 7 is on both rosters, and the name list ends with the roster read last; player 4 is
    // on no roster and comes back as "Player 4", not the given name.
    EXPECT_EQ(names[7], FixedText<17>("Bo Birch").Str());
    EXPECT_EQ(names[4], "Player 4");
    ExpectSharedStateUntouched();
}

// With one team selected, the source already open for team 3 is read without a reopen, so Reopened
// stays empty and LastTeamRead stays 0.
TEST_F(ReportQueryTest, TheOnePlayerListingNamesThePlayerByTheNamesGiven) {
    source_.OpenTeam = 3;
    source_.Add(3, Passing(1, 7, 10, 5, 50, 0, 0));
    source_.Add(3, Passing(2, 8, 10, 5, 50, 0, 0));
    source_.Add(3, Passing(4, 7, 2, 1, 9, 0, 0));
    ReportQuery q = Query('P', {3});
    q.OnePlayer = true;
    q.Player = 7;
    PlayerNameList names = Names();
    const PlayerStatsRun run = ComputePlayerStats(tables_, source_, q, names);
    ASSERT_EQ(tables_.SlotCount, 3);
    // Player 7 has no roster entry, so the slot takes the name the caller passed in, padded to 17
    // characters; the rows are per game (1 and 4), and game 2 belongs to player 8.
    EXPECT_EQ(tables_.SlotPlayerName[2], "Given 7          ");
    EXPECT_EQ(tables_.SlotGameNo[2], 1);
    EXPECT_EQ(tables_.SlotGameNo[3], 4);
    EXPECT_EQ(tables_.SlotTeam[3], 3);
    EXPECT_TRUE(source_.Reopened.empty());
    EXPECT_EQ(run.FirstTeam, 3);
    EXPECT_EQ(run.LastTeamRead, 0);
    ExpectSharedStateUntouched();
}

// Rows 2 to 4 hold attempts 10, 30 and 20; sorted descending by the query, they come out as rows
// 3, 4, 2.
TEST_F(ReportQueryTest, TheQuerysSortOrdersTheRowsNotTheSharedOne) {
    source_.Add(1, Passing(1, 1, 10, 5, 50, 0, 0));
    source_.Add(1, Passing(1, 2, 30, 5, 50, 0, 0));
    source_.Add(1, Passing(1, 3, 20, 5, 50, 0, 0));
    ReportQuery q = Query('P', {1});
    PlayerNameList names = Names();
    ComputePlayerStats(tables_, source_, q, names);
    Vars().CategorySort[0] = {PassingCol::Att, ' '};  // ascending: the query overrides it
    q.Sort = {PassingCol::Att, 'D'};
    SortPlayerRows(tables_, q);
    EXPECT_EQ(tables_.SortedRowOrder[2], 3);
    EXPECT_EQ(tables_.SortedRowOrder[3], 4);
    EXPECT_EQ(tables_.SortedRowOrder[4], 2);
}

TEST_F(ReportQueryTest, TheSharedQueryTakesTheSortOfTheReportCategory) {
    Shared& v = Vars();
    // 'R' is the third letter of "PCRDKT", so the query takes its sort from CategorySort[2], not
    // from the passing pair at index 0.
    v.ReportCategory = 'R';
    v.CategorySort[2] = {RushingCol::TD, 'D'};
    v.CategorySort[0] = {PassingCol::Att, ' '};
    v.OnePlayerChosen = 'Y';
    v.CurrentPlayer = 12;
    v.MinimumGames = 3;
    const ReportQuery q = SharedReportQuery();
    EXPECT_EQ(q.Category, 'R');
    EXPECT_EQ(q.Sort.Col, RushingCol::TD);
    EXPECT_EQ(q.Sort.Dir, 'D');
    EXPECT_TRUE(q.OnePlayer);
    EXPECT_EQ(q.Player, 12);
    EXPECT_EQ(q.MinimumGames, 3);
    // With no category the query gets no sort column.
    v.ReportCategory = ' ';
    EXPECT_EQ(SharedReportQuery().Sort.Col, 0);
}

}  // namespace
