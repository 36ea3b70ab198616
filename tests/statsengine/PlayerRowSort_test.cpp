#include <vector>

#include "statsengine/ColumnTable.h"
#include "statsengine/StatsFixtures.h"

namespace {

class SortTest : public StatsTest {
  protected:
    // Player rows of the category with the given games played and values of one code.
    void Rows(char category, int code, const std::vector<float>& values,
              const std::vector<int>& games) {
        Vars().ReportCategory = category;
        tables_.Reset(category);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int s = tables_.AddSlot();
            tables_.SlotGames[s] = games[i];
            tables_.RowOrder[s] = s;
            if (code > 1) {
                if (FindColumn(category, code)->Type == ColumnType::Float)
                    tables_.FloatValues[code][s] = values[i];
                else
                    tables_.WholeValues[code][s] = static_cast<int>(values[i]);
            }
        }
    }
    void SortOn(char category, int code, char direction) {
        Vars().CategorySort[CategoryIndex(category)] = {static_cast<std::int16_t>(code), direction};
        SortPlayerRows(tables_);
    }
    std::vector<int> Order() const {
        return std::vector<int>(tables_.RowOrder.begin() + 1,
                                tables_.RowOrder.begin() + 1 + tables_.SlotCount);
    }
};

TEST_F(SortTest, EqualRowsMoveOnlyWhenOthersPassThem) {
    Rows('P', 2, {1, 1, 1, 1, 2}, {3, 3, 3, 3, 3});
    SortOn('P', 2, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 6, 3, 2, 5, 4}));
    EXPECT_EQ(
        std::vector<int>(tables_.SortedRowOrder.begin() + 1, tables_.SortedRowOrder.begin() + 7),
        Order());
    // Sorting again on the same column and direction changes nothing.
    SortOn('P', 2, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 6, 3, 2, 5, 4}));

    Rows('P', 2, {1, 1, 1, 1, 2}, {3, 3, 3, 3, 3});
    SortOn('P', 2, 'A');
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(SortTest, MoreGamesFirstAmongEqualKeysInBothDirections) {
    Rows('R', 3, {5, 5, 3}, {2, 4, 1});
    SortOn('R', 3, 'A');
    EXPECT_EQ(Order(), (std::vector<int>{1, 4, 3, 2}));
    Rows('R', 3, {5, 5, 3}, {2, 4, 1});
    SortOn('R', 3, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 2, 4}));
    // Any direction but "D" is ascending.
    Rows('R', 3, {5, 5, 3}, {2, 4, 1});
    SortOn('R', 3, 'x');
    EXPECT_EQ(Order(), (std::vector<int>{1, 4, 3, 2}));
}

TEST_F(SortTest, FloatsSortUnrounded) {
    Rows('C', 15, {4.46f, 4.54f, 4.50f}, {9, 1, 5});
    SortOn('C', 15, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(tables_.SortKey[2], 4.54f);
    EXPECT_EQ(tables_.SortTieKey[2], 1.0f);
}

TEST_F(SortTest, MadeAttemptedColumnsSortOnTheMadeCount) {
    Vars().ReportCategory = 'K';
    tables_.Reset('K');
    const std::pair<int, int> kickers[] = {{9, 9}, {10, 20}};
    for (auto [made, attempted] : kickers) {
        const int s = tables_.AddSlot();
        tables_.SlotGames[s] = 5;
        tables_.RowOrder[s] = s;
        tables_.MadeValues[11][s] = made;
        tables_.WholeValues[11][s] = attempted;
    }
    SortOn('K', 11, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 2}));
}

TEST_F(SortTest, ANoColumnSortOrdersByGamesPlayed) {
    for (int code : {0, 24, -3, 32767}) {
        Rows('P', 2, {9, 1, 5, 7}, {1, 4, 2, 4});
        SortOn('P', code, 'D');
        EXPECT_EQ(Order(), (std::vector<int>{1, 3, 5, 4, 2})) << code;
        Rows('P', 2, {9, 1, 5, 7}, {1, 4, 2, 4});
        SortOn('P', code, 'A');
        EXPECT_EQ(Order(), (std::vector<int>{1, 3, 5, 4, 2})) << code;
    }
}

TEST_F(SortTest, NoRowOrOneRowStaysAndTheTotalsLineStaysFirst) {
    Rows('D', 2, {}, {});
    SortOn('D', 2, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1}));
    EXPECT_EQ(tables_.SortedRowOrder[1], 1);
    Rows('D', 2, {4}, {1});
    SortOn('D', 2, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 2}));
    // The totals line is never compared, whatever its values.
    Rows('D', 2, {1, 2, 3}, {1, 1, 1});
    tables_.WholeValues[2][1] = 100;
    tables_.SlotGames[1] = 1;
    SortOn('D', 2, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 4, 3, 2}));
}

TEST_F(SortTest, StartsFromTheOrderItFinds) {
    // Full ties keep the order of the last sort, so a change of column shows in them.
    Rows('P', 2, {3, 3, 3}, {2, 2, 2});
    tables_.RowOrder[2] = 4;
    tables_.RowOrder[4] = 2;
    SortOn('P', 2, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 4, 3, 2}));
}

TEST_F(SortTest, ComputedRowsSortOnDerivedValues) {
    source_.Add(1, Passing(1, 7, 20, 12, 150, 1, 1));  // 79.2
    source_.Add(1, Passing(1, 8, 10, 10, 300, 5, 0));  // 158.3
    source_.Add(1, Passing(1, 9, 10, 0, 0, 0, 3));     // 0
    Compute('P');
    SortOn('P', 17, 'D');
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 2, 4}));
}

}  // namespace
