// What the statistics window redoes when it opens and after each command, and the
// minimum-games split of the ordered rows.

#include "statsreport/StatsCommands.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "statsengine/ColumnCodes.h"
#include "statsengine/SharedReportQuery.h"
#include "statsengine/StatsFixtures.h"
#include "statsreport/StatsGrid.h"

namespace {

// Builds a rushing result for a game and player, narrowing rushes and yards to the record's 16-bit
// fields.
PlayerResultRecord Rushing(int game, int player, int rushes, int yards) {
    auto r = WithHeader<PlayerResultRecord>(game, player, 'R');
    r.Rushes = static_cast<std::int16_t>(rushes);
    r.Yards = static_cast<std::int16_t>(yards);
    return r;
}

// Three rushers of team 1: #5 in games 1-3 (85 yards), #7 in games 1 and 3 (100 yards), #9 in
// game 2 (10 yards); the engine makes their slots 2, 3 and 4. The report sorts on Yds.
class StatsCommandsTest : public StatsTest {
  protected:
    // Totals by Yds descending are #7 with 100 yards (slot 3), #5 with 85 (slot 2) and #9 with 10
    // (slot 4), so a loaded report orders the rows 3, 2, 4.
    void SetUp() override {
        StatsTest::SetUp();
        for (const auto& r : {Rushing(1, 5, 10, 50), Rushing(1, 7, 5, 80), Rushing(2, 5, 8, 30),
                              Rushing(2, 9, 2, 10), Rushing(3, 7, 4, 20), Rushing(3, 5, 3, 5)})
            source_.Add(1, r);
        Shared& v = Vars();
        v.ReportCategory = 'R';
        SetSort(RushingCol::Yds, 'D');
        SetCategoryColumns({RushingCol::G, RushingCol::Rsh, RushingCol::Yds});
    }

    // Index 2 is Rushing's place in CategorySort.
    void SetSort(int col, char dir) {
        Vars().CategorySort[2] = {static_cast<std::int16_t>(col), dir};
    }
    // Position 0 is left alone; codes go in from position 1, and the rest of the list is cleared.
    void SetCategoryColumns(std::initializer_list<int> codes) {
        auto& list = Vars().CategoryColumns[2];
        list.fill(0);
        int p = 1;
        for (int code : codes)
            list[static_cast<std::size_t>(p++)] = static_cast<std::int16_t>(code);
    }

    // Every command runs against the same report_ and source_, so each step builds on what the one
    // before left.
    void Redo(StatsCommand command) { RedoReport(report_, command, source_); }

    // The slots at positions 2..SlotCount.
    std::vector<int> Rows() const {
        std::vector<int> rows;
        // Row positions start at 2, and RowOrder maps each position to a slot.
        for (int p = 2; p <= report_.Tables.SlotCount; ++p)
            rows.push_back(report_.Tables.RowOrder[static_cast<std::size_t>(p)]);
        return rows;
    }

    // Rushing yards of a slot, read from the computed whole-number table.
    std::int32_t Yards(int slot) const { return report_.Tables.Whole(RushingCol::Yds, slot); }

    StatsReport report_;
};

using Slots = std::vector<int>;

TEST_F(StatsCommandsTest, LoadComputesOrdersAndLoadsTheColumns) {
    // Load must clear the current player and the divider, which are set here to values it has to
    // reset.
    Vars().CurrentPlayer = 7;
    report_.DividerRow = 3;
    Redo(StatsCommand::Load);
    // ReportColumns is indexed from 1, so position 3 is the third listed code.
    EXPECT_EQ(Rows(), (Slots{3, 2, 4}));
    EXPECT_EQ(Yards(3), 100);
    EXPECT_EQ(report_.ReportColumnCount, 3);
    EXPECT_EQ(report_.ReportColumns[3], RushingCol::Yds);
    EXPECT_EQ(report_.DividerRow, 0);
    EXPECT_EQ(Vars().CurrentPlayer, 0);
}

TEST_F(StatsCommandsTest, ComputeRedoesTheStatisticsAndTheOrderOnly) {
    Redo(StatsCommand::Load);
    report_.DividerRow = 3;
    SetCategoryColumns({RushingCol::G});
    Vars().GameSelection.FromGame = 2;
    // Slots follow first appearance in the chosen games. From game 2 on, #5 is slot 2, #9 slot 3
    // and #7 slot 4, so Yds descending gives 2, 4, 3. The columns changed above are not reloaded.
    Redo(StatsCommand::Compute);
    // From game 2 the slots are #5 (35 yards), #9 (10), #7 (20).
    EXPECT_EQ(Rows(), (Slots{2, 4, 3}));
    EXPECT_EQ(Yards(2), 35);
    EXPECT_EQ(report_.DividerRow, 0);
    // The columns are those loaded before.
    EXPECT_EQ(report_.ReportColumnCount, 3);
}

TEST_F(StatsCommandsTest, FormatReloadsTheColumnsAndOrdersTheRows) {
    Redo(StatsCommand::Load);
    report_.DividerRow = 3;
    SetCategoryColumns({RushingCol::Rsh, 0, RushingCol::Avg, RushingCol::G});
    // Games descending: #5 has 3, #7 has 2 and #9 has 1, giving slots 2, 3, 4.
    SetSort(RushingCol::G, 'D');
    Redo(StatsCommand::Format);
    EXPECT_EQ(report_.ReportColumnCount, 3);
    EXPECT_EQ(report_.ReportColumns[3], RushingCol::Avg);
    EXPECT_EQ(Rows(), (Slots{2, 3, 4}));
    EXPECT_EQ(report_.DividerRow, 0);
}

TEST_F(StatsCommandsTest, SortOrdersAgainWithoutComputing) {
    Redo(StatsCommand::Load);
    // Clearing the results shows that Sort does not compute: the yards stay as Load left them.
    source_.Results.clear();
    report_.DividerRow = 3;
    SetSort(RushingCol::Yds, 'A');
    Redo(StatsCommand::Sort);
    // Ascending yards: #9 with 10, #5 with 85, #7 with 100.
    EXPECT_EQ(Rows(), (Slots{4, 2, 3}));
    EXPECT_EQ(Yards(3), 100);
    EXPECT_EQ(report_.DividerRow, 0);
}

TEST_F(StatsCommandsTest, PlayerListsOneGameARowInTheComputedOrder) {
    Redo(StatsCommand::Load);
    Shared& v = Vars();
    v.OnePlayerChosen = 'Y';
    v.CurrentPlayer = 5;
    SetSort(RushingCol::Yds, 'A');
    SetCategoryColumns({RushingCol::Yds});
    // With one player chosen, each slot is one of his games in file order: 50, 30 and 5 yards. An
    // ascending sort would reverse them, yet the order stays 2, 3, 4.
    Redo(StatsCommand::Player);
    EXPECT_EQ(Rows(), (Slots{2, 3, 4}));
    EXPECT_EQ(Yards(2), 50);
    EXPECT_EQ(Yards(4), 5);
    EXPECT_EQ(report_.ReportColumnCount, 1);

    // Compute in the one-player listing keeps the games in file order too.
    Redo(StatsCommand::Compute);
    EXPECT_EQ(Rows(), (Slots{2, 3, 4}));

    // Team goes back to all players, computed and ordered again.
    SetCategoryColumns({RushingCol::G, RushingCol::Yds});
    // Team clears the one-player choice, recomputes all players and reloads the two columns; the
    // ascending sort then gives 4, 2, 3.
    Redo(StatsCommand::Team);
    EXPECT_EQ(v.OnePlayerChosen, 'N');
    EXPECT_EQ(Rows(), (Slots{4, 2, 3}));
    EXPECT_EQ(report_.ReportColumnCount, 2);
}

// With a query of its own, a command changes the listing in the query and reports what the
// computation left; the shared variables keep their listing.
TEST_F(StatsCommandsTest, ACommandWithAQueryChangesTheQueryNotTheSharedListing) {
    Shared& v = Vars();
    v.OnePlayerChosen = 'Y';
    v.CurrentPlayer = 5;
    // A copy of the shared listing; the sort is changed only in the copy.
    ReportQuery query = SharedReportQuery();
    query.Sort = {RushingCol::Yds, 'A'};  // the shared sort is descending
    std::optional<PlayerStatsRun> run =
        RedoReport(report_, StatsCommand::Team, source_, query, v.PlayerNames);
    EXPECT_FALSE(query.OnePlayer);
    EXPECT_EQ(Rows(), (Slots{4, 2, 3}));
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->FirstTeam, 1);
    EXPECT_EQ(v.OnePlayerChosen, 'Y');

    query.MinimumGames = 2;
    v.MinimumGames = 0;
    // Minimum takes its games from the query, 2, rather than the shared 0, and returns no run.
    run = RedoReport(report_, StatsCommand::Minimum, source_, query, v.PlayerNames);
    EXPECT_FALSE(run.has_value());
    // DividerRow is 2 plus the number of rows that reach the minimum: #5 and #7 played at least
    // two games, so 4.
    EXPECT_EQ(report_.DividerRow, 4);
    EXPECT_EQ(report_.GridDividerText, "*  2 Games *");

    query.Player = 7;
    // Load clears the player only in the query; the shared CurrentPlayer keeps 5.
    RedoReport(report_, StatsCommand::Load, source_, query, v.PlayerNames);
    EXPECT_EQ(query.Player, 0);
    EXPECT_EQ(v.CurrentPlayer, 5);
}

TEST_F(StatsCommandsTest, MinimumSplitsTheSortedRowsKeepingTheirOrder) {
    Redo(StatsCommand::Load);
    Shared& v = Vars();
    struct Case {
        int Minimum;
        Slots Rows;
        int DividerRow;
    };
    // Sorted: #7 (slot 3, 2 games), #5 (slot 2, 3 games), #9 (slot 4, 1 game). Each split
    // starts from the sorted order, not from the split before.
    const Case cases[] = {{3, {2, 3, 4}, 3},
                          {2, {3, 2, 4}, 4},
                          {1, {3, 2, 4}, 5},
                          {4, {3, 2, 4}, 2},
                          {0, {3, 2, 4}, 5}};
    // For minimum 3 only #5 qualifies, so it moves ahead of #7 and #9, which keep their sorted
    // order. DividerRow is 2 plus the qualifying count: 3, 4, 5 and 2 for minimums 3, 2, 1 and 4,
    // and 0 counts every row.
    for (const Case& c : cases) {
        v.MinimumGames = c.Minimum;
        Redo(StatsCommand::Minimum);
        EXPECT_EQ(Rows(), c.Rows) << c.Minimum;
        EXPECT_EQ(report_.DividerRow, c.DividerRow) << c.Minimum;
    }
    v.MinimumGames = 5;
    Redo(StatsCommand::Minimum);
    // The grid and the printout state the minimum in two wordings.
    EXPECT_EQ(report_.GridDividerText, "*  5 Games *");
    EXPECT_EQ(report_.PrintDividerText, "Less than 5 Games");
}

TEST_F(StatsCommandsTest, MinimumOfZeroShowsNoDivider) {
    Redo(StatsCommand::Load);
    Vars().MinimumGames = 0;
    Redo(StatsCommand::Minimum);
    ReportGrid grid;
    // With minimum 0, the grid has two rows ahead of the three players and no divider row, so row
    // 4 is the last player's.
    ShowStatsGrid(report_, grid);
    EXPECT_EQ(grid.Rows(), 2 + 3);
    EXPECT_EQ(grid.Cell(4, 0).substr(0, 6), "Player");
}

TEST_F(StatsCommandsTest, DividerAfterTheLastOfNinetyNinePlayersIsTheLastRow) {
    source_.Results.clear();
    // Player n rushes n yards once, so descending yards puts player 1 last.
    for (int player = 1; player <= 99; ++player)
        source_.Add(1, Rushing(1, player, 1, player));
    Redo(StatsCommand::Load);
    // Ninety-nine players fill slots 2 to 100, the whole capacity.
    ASSERT_EQ(report_.Tables.SlotCount, 100);
    ASSERT_EQ(report_.Tables.SlotCapacity, 100);
    Vars().MinimumGames = 1;
    Redo(StatsCommand::Minimum);
    // All 99 reach one game, so the divider sits at position 101, one past the last slot.
    EXPECT_EQ(report_.DividerRow, 101);
    ReportGrid grid;
    ShowStatsGrid(report_, grid);
    // The divider becomes the grid's last row, after row 100, which holds player 1 with his name
    // padded to 17 characters.
    ASSERT_EQ(grid.Rows(), 2 + 99 + 1);
    EXPECT_EQ(grid.Cell(100, 0), "Player 1" + std::string(9, ' '));
    EXPECT_EQ(grid.Cell(101, 0), "*  1 Games *");
    EXPECT_EQ(grid.Cell(101, 1), "----------");
}

}  // namespace
