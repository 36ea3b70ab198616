// The rules of an edited entry: one row per rule with its values, message and focus box.

#include <gtest/gtest.h>

#include <map>

#include "entry/EntryValidation.h"

namespace {

struct Row {
    char Category;
    std::map<int, std::string> Boxes;  // box -> text; the others are empty
    std::string Message;               // empty: the entry passes
    int Focus;
};

BoxTexts Texts(const std::map<int, std::string>& boxes) {
    BoxTexts texts;
    for (const auto& [box, text] : boxes)
        texts[box] = text;
    return texts;
}

TEST(ValidateEntries, EveryRuleWithItsMessageAndFocusBox) {
    const Row rows[] = {
        // Passing: 0 Att, 1 Cm, 2 Yds, 3 TD, 4 Int, 5 Lg, 6 Big, 7 FD, 8 Sk, 9 F, 10 FL
        {'P', {{0, "10"}, {1, "6"}, {4, "4"}}, "", -1},
        {'P', {{0, "10"}, {1, "6"}, {4, "5"}}, "Cm + Int > Att", 0},
        {'P', {{0, "1"}, {1, "1"}, {5, "100"}}, "", -1},
        {'P', {{0, "1"}, {1, "1"}, {5, "101"}}, "Lg > 100 Yds", 5},
        {'P', {{5, "-2"}}, "Lg not = 0 and Cm = 0", 5},
        {'P', {{2, "-4"}}, "Yds not = 0 and Cm = 0", 2},
        {'P', {{0, "3"}, {1, "1"}, {2, "-4"}}, "", -1},
        {'P', {{0, "3"}, {1, "1"}, {6, "2"}}, "Big > Cm", 6},
        {'P', {{0, "3"}, {1, "1"}, {7, "2"}}, "FD > Cm", 7},
        {'P', {{0, "3"}, {1, "1"}, {3, "2"}}, "TD > Cm", 3},
        {'P', {{9, "1"}, {10, "2"}}, "FL > F", 10},
        {'P', {{8, "7"}, {11, "9"}, {12, "9"}, {22, "99"}}, "", -1},
        // Rushing: 0 Rsh, 1 Yds, 2 YdL, 3 TD, 4 Lg, 5 FD, 6 F, 7 FL
        {'R', {{1, "3"}}, "Yds not = 0 and Rsh = 0", 1},
        {'R', {{2, "3"}}, "YdL > 0 and Rsh = 0", 2},
        {'R', {{0, "1"}, {1, "1"}, {3, "2"}}, "TD > Rsh", 3},
        {'R', {{0, "1"}, {1, "120"}, {4, "101"}}, "Lg > 100 Yds", 4},
        {'R', {{4, "1"}}, "Lg > Rsh", 4},
        {'R', {{4, "-2"}}, "", -1},
        {'R', {{0, "3"}, {1, "10"}, {4, "15"}}, "Lg > Yds", 4},
        {'R', {{0, "3"}, {1, "10"}, {2, "5"}, {4, "15"}}, "", -1},
        {'R', {{0, "1"}, {5, "2"}}, "FD > Rsh", 5},
        {'R', {{0, "5"}, {6, "1"}, {7, "2"}}, "FL > F", 7},
        {'R', {{0, "1"}, {6, "2"}}, "F > Rsh", 6},
        // Receiving: 0 Rec, 1 Tgt, 2 Yds, 3 YAC, 4 TD, 5 Lg, 6 Big, 7 FD, 8 F, 9 FL
        {'C', {{0, "2"}, {1, "1"}}, "Rec > Tgt", 1},
        {'C', {{0, "1"}, {1, "1"}, {4, "2"}}, "TD > Rec", 4},
        {'C', {{0, "1"}, {1, "1"}, {2, "101"}, {5, "101"}}, "Lg > 100 Yds", 5},
        {'C', {{5, "-1"}}, "Lg not = 0 and Rec = 0", 5},
        {'C', {{0, "1"}, {1, "1"}, {6, "2"}}, "Big > Rec", 6},
        {'C', {{0, "5"}, {1, "5"}, {8, "1"}, {9, "2"}}, "FL > F", 9},
        {'C', {{0, "1"}, {1, "1"}, {8, "2"}}, "F > Rec", 8},
        {'C', {{2, "5"}}, "Yds not = 0 and Rec = 0", 2},
        {'C', {{3, "5"}}, "YAC > 0 and Rec = 0", 3},
        {'C', {{0, "1"}, {1, "1"}, {7, "2"}}, "FD > Rec", 7},
        {'C', {{0, "2"}, {1, "3"}, {2, "-6"}}, "", -1},
        // Defense: only the sacks form
        {'D', {{7, "2.5"}}, "", -1},
        {'D', {{7, "2"}}, "", -1},
        {'D', {{7, "2.0"}}, "", -1},
        {'D', {{7, "2.50"}}, "", -1},
        {'D', {{7, ".5"}}, "", -1},
        {'D', {{7, "2.25"}}, "Sk must be integer or end with .0 or .5", 7},
        {'D', {{7, "2.1"}}, "Sk must be integer or end with .0 or .5", 7},
        {'D', {{0, "99"}, {2, "9"}, {9, "9"}}, "", -1},
        // Kicking and Returns: no rules
        {'K', {{0, "abc"}, {22, "5"}}, "", -1},
        {'T', {{0, "-9"}}, "", -1},
        // Empty boxes count as 0 everywhere
        {'P', {}, "", -1},
        {'C', {}, "", -1},
        {'R', {}, "", -1},
        {'D', {}, "", -1},
    };
    for (const Row& row : rows) {
        const EntryCheck check = ValidateEntries(row.Category, Texts(row.Boxes));
        EXPECT_EQ(check.Ok, row.Message.empty()) << row.Category << " " << row.Message;
        EXPECT_EQ(check.Message, row.Message) << row.Category;
        EXPECT_EQ(check.FocusBox, row.Focus) << row.Category << " " << row.Message;
    }
}

TEST(ValidateEntries, OnlyTheFirstFailingRuleIsReported) {
    // Cm + Int > Att and FL > F both fail: the first one comes first, the second after it is fixed.
    BoxTexts boxes = Texts({{0, "1"}, {1, "1"}, {4, "1"}, {9, "0"}, {10, "1"}});
    EXPECT_EQ(ValidateEntries('P', boxes).Message, "Cm + Int > Att");
    boxes[0] = "2";
    EXPECT_EQ(ValidateEntries('P', boxes).Message, "FL > F");
}

TEST(ValidateEntries, PastedValuesOutsideTheFieldAreRefused) {
    EXPECT_EQ(ValidateEntries('P', Texts({{0, "9e99"}})).Message,
              "Value must be from -32768 to 32767");
    EXPECT_EQ(ValidateEntries('P', Texts({{0, "9e99"}})).FocusBox, 0);
    EXPECT_EQ(ValidateEntries('K', Texts({{24, "4e5"}})).FocusBox, 24);
    EXPECT_EQ(ValidateEntries('D', Texts({{7, "9e99"}})).Message, "Sk is too large");
    // A hidden box is not looked at.
    EXPECT_TRUE(ValidateEntries('R', Texts({{12, "9e99"}})).Ok);
}

}  // namespace
