/*
 * SortPlayerRows orders the player rows of a column table by the column code and direction stored
 * in CategorySort for the report category. SortTest builds tables directly: Rows fills slots after
 * the totals slot 1 with games and values, SortOn records the choice and sorts, and Order reads
 * RowOrder from position 1 to SlotCount. The totals line stays at position 1. Equal keys fall back
 * to games played, with more games first. ExchangeOrder rebuilds the expected gap-halving exchange
 * order, so random inputs with many ties can be checked row for row.
 */
#include <random>
#include <utility>
#include <vector>

#include "statsengine/ColumnCodes.h"
#include "statsengine/ColumnTable.h"
#include "statsengine/StatsFixtures.h"

namespace {

class SortTest : public StatsTest {
  protected:
    // Player rows of the category with the given games played and values of one code.
    void Rows(char category, int code, const std::vector<float>& values,
              const std::vector<int>& games) {
        // The category goes into the shared vars before the reset. Each AddSlot after Reset
        // returns the next slot after the totals slot, so values[i] lands in slot i+2.
        Vars().ReportCategory = category;
        tables_.Reset(category);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int s = tables_.AddSlot();
            tables_.SlotGames[s] = games[i];
            // RowOrder starts as the identity. The sort works from whatever order it finds here.
            tables_.RowOrder[s] = s;
            // Only codes above kGamesCol get a value written. For the others the slot holds its
            // games count alone.
            if (code > kGamesCol) {
                // The column's declared type picks the float or whole array. Float inputs are
                // truncated when the column is whole.
                if (FindColumn(category, code)->Type == ColumnType::Float)
                    tables_.FloatValues[code][s] = values[i];
                else
                    tables_.WholeValues[code][s] = static_cast<int>(values[i]);
            }
        }
    }
    void SortOn(char category, int code, char direction) {
        // The code is narrowed to int16 before it is stored, so out-of-range codes such as 32767
        // still reach the sort as given.
        Vars().CategorySort[CategoryIndex(category)] = {static_cast<std::int16_t>(code), direction};
        SortPlayerRows(tables_);
    }
    // Position 0 is skipped. Element 0 of the result is always the totals slot 1, and the rest are
    // player slots in sorted order.
    std::vector<int> Order() const {
        return std::vector<int>(tables_.RowOrder.begin() + 1,
                                tables_.RowOrder.begin() + 1 + tables_.SlotCount);
    }
};

// Descending trace, with slots 2..6 holding 1,1,1,1,2 and equal games. With gap 2, slot 6 swaps
// with slot 4 and then again with the row now at position 2. The equal rows 2 and 4 trade places
// as it passes, giving 6,3,2,5,4.
TEST_F(SortTest, EqualRowsMoveOnlyWhenOthersPassThem) {
    Rows('P', PassingCol::Att, {1, 1, 1, 1, 2}, {3, 3, 3, 3, 3});
    SortOn('P', PassingCol::Att, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 6, 3, 2, 5, 4}));
    // After the sort, SortedRowOrder holds the same slot sequence as RowOrder.
    EXPECT_EQ(
        std::vector<int>(tables_.SortedRowOrder.begin() + 1, tables_.SortedRowOrder.begin() + 7),
        Order());
    // Sorting again on the same column and direction changes nothing.
    SortOn('P', PassingCol::Att, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 6, 3, 2, 5, 4}));

    // The table is rebuilt because the descending sort left RowOrder permuted. Ascending on the
    // identity order finds nothing out of place.
    Rows('P', PassingCol::Att, {1, 1, 1, 1, 2}, {3, 3, 3, 3, 3});
    SortOn('P', PassingCol::Att, 'A');
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// The order rows take: for each gap, halving from half the rows down to 1, the rows that many
// positions apart are exchanged when out of order, pass after pass until a pass exchanges none
// (rows of equal keys move only when others pass them).
std::vector<int> ExchangeOrder(std::vector<std::pair<float, float>> keys, bool descending) {
    // count adds one for the totals line. Keys sit at positions 2..count, and position 1 never
    // takes part, just as in the table.
    const int count = static_cast<int>(keys.size()) + 1;
    std::vector<int> order(static_cast<std::size_t>(count) + 1);
    // The keys are swapped along with the slot numbers, so each comparison follows the rows as
    // they move.
    std::vector<std::pair<float, float>> k(static_cast<std::size_t>(count) + 1);
    for (int p = 2; p <= count; ++p) {
        order[static_cast<std::size_t>(p)] = p;
        k[static_cast<std::size_t>(p)] = keys[static_cast<std::size_t>(p - 2)];
    }
    // after(p, q) is true when the row at p must come later. On equal values the row with fewer
    // games goes later in either direction. Otherwise the direction decides.
    const auto after = [&](std::size_t p, std::size_t q) {
        if (k[p].first == k[q].first) return k[p].second < k[q].second;
        return descending ? k[p].first < k[q].first : k[p].first > k[q].first;
    };
    // The gap starts at half the player rows, rounded down (5 players give gap 2, then 1).
    for (int gap = (count - 1) / 2; gap > 0; gap /= 2) {
        int limit = count - gap;
        int last = 0;
        do {
            last = 0;
            for (int p = 2; p <= limit; ++p) {
                const auto a = static_cast<std::size_t>(p);
                const auto b = static_cast<std::size_t>(p + gap);
                if (!after(a, b)) continue;
                std::swap(order[a], order[b]);
                std::swap(k[a], k[b]);
                last = p;
            }
            // Each later pass for the same gap scans only up to the last exchange minus the gap. A
            // pass with no exchange leaves last at 0 and ends this gap.
            limit = last - gap;
        } while (last != 0);
    }
    // Positions 0 and 1 are dropped, so the result has no totals line. The test compares it with
    // Order() minus its first element.
    return std::vector<int>(order.begin() + 2, order.end());
}

// A fixed seed keeps the inputs repeatable. Values 0..11 and games 1..4 produce many full ties,
// whose order only the exact exchange sequence fixes.
TEST_F(SortTest, ManyRowsWithManyEqualKeysTakeTheOrderOfTheExchanges) {
    std::mt19937 random(7);
    for (int rows : {2, 3, 17, 40, 333, 1900}) {
        for (char direction : {'D', 'A'}) {
            std::vector<float> values;
            std::vector<int> games;
            std::vector<std::pair<float, float>> keys;
            for (int i = 0; i < rows; ++i) {
                values.push_back(static_cast<float>(random() % 12));
                games.push_back(static_cast<int>(random() % 4) + 1);
                keys.emplace_back(values.back(), static_cast<float>(games.back()));
            }
            Rows('D', DefenseCol::Sol, values, games);
            SortOn('D', DefenseCol::Sol, direction);
            const std::vector<int> order = Order();
            EXPECT_EQ(std::vector<int>(order.begin() + 1, order.end()),
                      ExchangeOrder(keys, direction == 'D'))
                << rows << " rows " << direction;
        }
    }
}

// Ascending: slot 4 (value 3) comes first, then the value-5 slot with 4 games before the one with
// 2. Descending gives 3,2,4, again with more games first.
TEST_F(SortTest, MoreGamesFirstAmongEqualKeysInBothDirections) {
    Rows('R', RushingCol::Yds, {5, 5, 3}, {2, 4, 1});
    SortOn('R', RushingCol::Yds, 'A');
    EXPECT_EQ(Order(), (std::vector<int>{1, 4, 3, 2}));
    Rows('R', RushingCol::Yds, {5, 5, 3}, {2, 4, 1});
    SortOn('R', RushingCol::Yds, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 2, 4}));
    // Any direction but "D" is ascending.
    Rows('R', RushingCol::Yds, {5, 5, 3}, {2, 4, 1});
    SortOn('R', RushingCol::Yds, 'x');
    EXPECT_EQ(Order(), (std::vector<int>{1, 4, 3, 2}));
}

// The values 4.46, 4.54 and 4.50 would all read 4.5 to one decimal, yet they sort apart. SortKey
// and SortTieKey are indexed by sorted position, so position 2 holds slot 3's value 4.54 and its 1
// game.
TEST_F(SortTest, FloatsSortUnrounded) {
    Rows('C', ReceivingCol::Avg, {4.46f, 4.54f, 4.50f}, {9, 1, 5});
    SortOn('C', ReceivingCol::Avg, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(tables_.SortKey[2], 4.54f);
    EXPECT_EQ(tables_.SortTieKey[2], 1.0f);
}

// Slot 2 made 9 of 9 and slot 3 made 10 of 20. Descending puts slot 3 first, so the key is the
// made count, not the ratio.
TEST_F(SortTest, MadeAttemptedColumnsSortOnTheMadeCount) {
    Vars().ReportCategory = 'K';
    tables_.Reset('K');
    const std::pair<int, int> kickers[] = {{9, 9}, {10, 20}};
    for (auto [made, attempted] : kickers) {
        const int s = tables_.AddSlot();
        tables_.SlotGames[s] = 5;
        tables_.RowOrder[s] = s;
        tables_.MadeValues[KickingCol::FGAll][s] = made;
        tables_.WholeValues[KickingCol::FGAll][s] = attempted;
    }
    SortOn('K', KickingCol::FGAll, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 2}));
}

// For these codes the slots sort on games alone (1,4,2,4 for slots 2..5), giving 3,5,4,2. The
// order is the same in both directions.
TEST_F(SortTest, ANoColumnSortOrdersByGamesPlayed) {
    for (int code : {0, 24, -3, 32767}) {
        Rows('P', PassingCol::Att, {9, 1, 5, 7}, {1, 4, 2, 4});
        SortOn('P', code, 'D');
        EXPECT_EQ(Order(), (std::vector<int>{1, 3, 5, 4, 2})) << code;
        Rows('P', PassingCol::Att, {9, 1, 5, 7}, {1, 4, 2, 4});
        SortOn('P', code, 'A');
        EXPECT_EQ(Order(), (std::vector<int>{1, 3, 5, 4, 2})) << code;
    }
}

TEST_F(SortTest, NoRowOrOneRowStaysAndTheTotalsLineStaysFirst) {
    Rows('D', DefenseCol::Tkl, {}, {});
    SortOn('D', DefenseCol::Tkl, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1}));
    EXPECT_EQ(tables_.SortedRowOrder[1], 1);
    Rows('D', DefenseCol::Tkl, {4}, {1});
    SortOn('D', DefenseCol::Tkl, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 2}));
    // The totals line is never compared, whatever its values.
    Rows('D', DefenseCol::Tkl, {1, 2, 3}, {1, 1, 1});
    // The totals slot gets 100 tackles, yet it keeps position 1 while the players descend to
    // 4,3,2.
    tables_.WholeValues[DefenseCol::Tkl][1] = 100;
    tables_.SlotGames[1] = 1;
    SortOn('D', DefenseCol::Tkl, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 4, 3, 2}));
}

// Positions 2 and 4 are pre-swapped on fully tied rows. The result 4,3,2 shows that no exchange
// happens and the sort keeps the order it found, not slot numbers.
TEST_F(SortTest, StartsFromTheOrderItFinds) {
    // Full ties keep the order of the last sort, so a change of column shows in them.
    Rows('P', PassingCol::Att, {3, 3, 3}, {2, 2, 2});
    tables_.RowOrder[2] = 4;
    tables_.RowOrder[4] = 2;
    SortOn('P', PassingCol::Att, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 4, 3, 2}));
}

// Compute assigns slots in reading order (player 7 to slot 2, 8 to 3, 9 to 4). The rating column
// is derived, not read, and the descending sort on it gives 3,2,4.
TEST_F(SortTest, ComputedRowsSortOnDerivedValues) {
    source_.Add(1, Passing(1, 7, 20, 12, 150, 1, 1));  // 79.2
    source_.Add(1, Passing(1, 8, 10, 10, 300, 5, 0));  // 158.3
    source_.Add(1, Passing(1, 9, 10, 0, 0, 0, 3));     // 0
    Compute('P');
    SortOn('P', PassingCol::Rtg, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 2, 4}));
}

}  // namespace
