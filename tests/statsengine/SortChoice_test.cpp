// The sort dialog's choice: the columns offered per category, the entry of the stored column,
// the direction, and what OK stores.

#include <gtest/gtest.h>

#include "shell/ColumnAbbrev.h"
#include "statsengine/SortChoice.h"
#include "store/Shared.h"

namespace {

// User names go into index 1 to 5 of the first category, index 0 staying empty; BuildColumnAbbrev
// has to run after that so the passing abbreviations pick them up.
class SortChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetVars();
        Vars().UserCols[0] = {"", "U1", "U2", "U3", "U4", "U5"};
        BuildColumnAbbrev();
    }
};

// Codes are 1-based, so entry i of the list is ColumnAbbrev[c][i + 1]; a letter outside "PCRDKT",
// such as 'E', gives no entries.
TEST_F(SortChoiceTest, EveryCodeOfTheCategoryInCodeOrder) {
    const std::string letters = "PCRDKT";
    const int counts[] = {23, 22, 18, 17, 22, 20};
    for (std::size_t c = 0; c < letters.size(); ++c) {
        const auto names = SortColumnNames(letters[c]);
        ASSERT_EQ(static_cast<int>(names.size()), counts[c]) << letters[c];
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(names[i], Vars().ColumnAbbrev[c][i + 1]);
    }
    const auto passing = SortColumnNames('P');
    EXPECT_EQ(passing.front(), "G  ");
    EXPECT_EQ(passing[1], "Att");
    // The 23 passing entries end with the five user names at entries 18 to 22, padded to three
    // characters.
    EXPECT_EQ(passing[18], "U1 ");  // the user-named values close the list
    EXPECT_EQ(passing[22], "U5 ");
    EXPECT_TRUE(SortColumnNames('E').empty());
}

// The entry is the stored column minus one when the column is one of the category's codes: 5 gives
// 4 and 23 gives 22; 0, negatives, 24 and 32767 give -1.
TEST_F(SortChoiceTest, StoredColumnSelectsItsEntry) {
    struct Case {
        int Col;
        int Entry;
    };
    for (const Case& c : {Case{1, 0}, Case{5, 4}, Case{23, 22}, Case{0, -1}, Case{-2, -1},
                          Case{24, -1}, Case{32767, -1}}) {
        Vars().CategorySort[0].Col = static_cast<std::int16_t>(c.Col);
        EXPECT_EQ(SortColumnEntry('P'), c.Entry) << c.Col;
    }
    Vars().CategorySort[3].Col = 18;  // Defense has 17 codes
    EXPECT_EQ(SortColumnEntry('D'), -1);
}

// Only an upper-case 'D' counts; 'd' and any other byte show as ascending.
TEST_F(SortChoiceTest, OnlyDescendingShowsAsDescending) {
    for (char dir : {'D', 'A', ' ', 'd', 'X'}) {
        Vars().CategorySort[4].Dir = dir;
        EXPECT_EQ(SortDescending('K'), dir == 'D') << dir;
    }
}

// The entry passed in is stored as column entry + 1, so 6 gives 7 and -1 gives 0; true stores 'D'
// and false 'A', and every other category keeps its 'x'.
TEST_F(SortChoiceTest, OkStoresOnlyTheCategorysPair) {
    Shared& v = Vars();
    for (std::size_t c = 0; c < 6; ++c)
        v.CategorySort[c] = SortSetting{static_cast<std::int16_t>(c + 1), 'x'};
    StoreSortChoice('R', 6, true);
    EXPECT_EQ(v.CategorySort[2].Col, 7);
    EXPECT_EQ(v.CategorySort[2].Dir, 'D');
    StoreSortChoice('R', -1, false);
    EXPECT_EQ(v.CategorySort[2].Col, 0);
    EXPECT_EQ(v.CategorySort[2].Dir, 'A');
    for (std::size_t c : {0, 1, 3, 4, 5}) {
        EXPECT_EQ(v.CategorySort[c].Col, static_cast<std::int16_t>(c + 1));
        EXPECT_EQ(v.CategorySort[c].Dir, 'x');
    }
}

}  // namespace
