// The names of the game types and of the user-named values, and the column names they feed.

#include "shell/NameYourOwn.h"

#include <gtest/gtest.h>

#include "shell/ColumnAbbrev.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace {

// Before each test, gives game types 1 to 7 padded names such as "Type 3    " and gives values 1
// to 5 of every category a name made of its letter, its number and a blank, such as "K2 ". It then
// rebuilds the column abbreviations so that the abbreviation table starts out matching those
// names.
class NameYourOwnTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        Shared& v = Vars();
        for (int t = 1; t <= 7; ++t)
            v.GameTypeNames[t] = "Type " + std::to_string(t) + "    ";
        for (int c = 0; c < kCategoryCount; ++c) {
            for (int k = 1; k <= 5; ++k)
                v.UserCols[c][k] = std::string{kCategoryLetters[c]} + std::to_string(k) + " ";
        }
        // Runs after the names are written, so the abbreviations are built from them and not from
        // whatever the store held before.
        BuildColumnAbbrev();
    }
};

// A stored game type name has its blanks trimmed at both ends and is padded to ten characters.
// Inner blanks stay, so "A  B" keeps both. A blank or empty entry falls back to "GameType" and the
// type number, as with type 4 and type 7. "Bowl Games" is already ten characters and is stored as
// typed.
TEST(NameYourOwnText, GameTypeNames) {
    struct Case {
        const char* typed;
        int type;
        const char* stored;
    } cases[] = {
        {"", 4, "GameType 4"},          {"     ", 4, "GameType 4"},      {"Bowl", 6, "Bowl      "},
        {"   Bowl  ", 6, "Bowl      "}, {"Bowl Games", 1, "Bowl Games"}, {"A  B", 2, "A  B      "},
        {"", 7, "GameType 7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameTypeNameFromText(c.typed, c.type), c.stored) << '"' << c.typed << '"';
}

// A user column name loses its leading blanks and is padded to three characters, so " Ab" becomes
// "Ab " and "x" becomes "x  ". A blank or empty entry falls back to the category letter plus the
// value number: category 3, value 3 gives "D3 ", and category 0, value 1 gives "P1 ".
TEST(NameYourOwnText, UserColumnNames) {
    struct Case {
        const char* typed;
        int category;
        int value;
        const char* stored;
    } cases[] = {
        {"", 3, 3, "D3 "},    {"  ", 0, 1, "P1 "}, {"", 5, 5, "T5 "}, {" Ab", 4, 1, "Ab "},
        {"A B", 1, 2, "A B"}, {"x", 2, 4, "x  "},  {"", 1, 5, "C5 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserColFromText(c.typed, c.category, c.value), c.stored) << '"' << c.typed << '"';
}

TEST_F(NameYourOwnTest, StoringRenamesTheUserColumnsOfEveryCategory) {
    // Reading the names back drops their padding: the stored "Type 3    " reads as "Type 3" and
    // "K2 " reads as "K2".
    NameYourOwnTexts typed = CurrentNameYourOwn();
    EXPECT_EQ(typed.GameTypes[3], "Type 3");
    EXPECT_EQ(typed.UserCols[4][2], "K2");
    typed.GameTypes[4] = "   ";
    typed.GameTypes[1] = "  Conf";
    typed.UserCols[3][3] = "";  // Defense value 3
    typed.UserCols[4][1] = "Kx";
    typed.UserCols[5][5] = "Zz";
    // Renames value 2 in every category, so each category's abbreviation column can be checked at
    // the index listed below.
    for (int c = 0; c < kCategoryCount; ++c)
        typed.UserCols[c][2] = std::string("v") + kCategoryLetters[c];
    StoreNameYourOwn(typed);

    const Shared& v = Vars();
    EXPECT_EQ(v.GameTypeNames[4], "GameType 4");
    EXPECT_EQ(v.GameTypeNames[1], "Conf      ");
    EXPECT_EQ(v.GameTypeNames[2], "Type 2    ");
    EXPECT_EQ(v.UserCols[3][3], "D3 ");
    // Value 3 of category 3 lands at abbreviation index 15, and the blank entry shows its default
    // name there too.
    EXPECT_EQ(v.ColumnAbbrev[3][15], "D3 ");
    EXPECT_EQ(v.UserCols[4][1], "Kx ");
    EXPECT_EQ(v.ColumnAbbrev[4][18], "Kx ");
    EXPECT_EQ(v.ColumnAbbrev[5][20], "Zz ");
    // Value 2 sits at the second of the last five codes of each category.
    const int value2[kCategoryCount] = {20, 19, 15, 14, 19, 17};
    for (int c = 0; c < kCategoryCount; ++c) {
        EXPECT_EQ(v.UserCols[c][2], std::string("v") + kCategoryLetters[c] + " ");
        EXPECT_EQ(v.ColumnAbbrev[c][value2[c]], v.UserCols[c][2]) << c;
        // The entry just past the category's last code stays three blanks.
        EXPECT_EQ(v.ColumnAbbrev[c][kCategoryCodeCount[c] + 1], "   ") << c;
    }
    // The fixed names stay.
    EXPECT_EQ(v.ColumnAbbrev[4][2], "XPt");
    EXPECT_EQ(v.ColumnAbbrev[4][17], "FLg");
    EXPECT_EQ(v.ColumnAbbrev[0][18], "Pts");

    // The padded "Conf      " reads back trimmed.
    EXPECT_EQ(CurrentNameYourOwn().GameTypes[1], "Conf");
}

}  // namespace
