/*
 * Checks the stats engine's column table. It covers how many codes each report category has, what
 * FindColumn returns for each code, the header and grid width lookups, which codes are user-named
 * values, and the made/attempted cell text. Codes run from 1 to the category's count. Anything
 * outside that range gives null, an empty header or width 0. User-named headers and widths come
 * from the shared UserCols names, so the test that sets them resets the shared state before and
 * after.
 */
#include <gtest/gtest.h>

#include "statsengine/ColumnTable.h"
#include "store/Shared.h"

namespace {

// Categories E and X have no codes. With Passing's count of 23, codes 19 to 23 are user values 1
// to 5 and code 18 gives 0.
TEST(ColumnTable, EveryCategoryHasItsCodesAndNoOthers) {
    const std::pair<char, int> counts[] = {{'P', 23}, {'C', 22}, {'R', 18}, {'D', 17},
                                           {'K', 22}, {'T', 20}, {'E', 0},  {'X', 0}};
    for (auto [category, count] : counts) {
        EXPECT_EQ(ColumnCodeCount(category), count) << category;
        EXPECT_EQ(FindColumn(category, 0), nullptr) << category;
        EXPECT_EQ(FindColumn(category, -1), nullptr) << category;
        EXPECT_EQ(FindColumn(category, count + 1), nullptr) << category;
        if (count == 0) continue;
        EXPECT_NE(FindColumn(category, count), nullptr) << category;
        // Code 1 is games played in every category; the last five are the user-named values.
        EXPECT_STREQ(FindColumn(category, 1)->Header, "G");
        EXPECT_EQ(FindColumn(category, 1)->Type, ColumnType::Int16);
        for (int user = 1; user <= 5; ++user) {
            const int code = count - 5 + user;
            EXPECT_EQ(UserValueNumber(category, code), user) << category << code;
            const ColumnSpec& c = *FindColumn(category, code);
            EXPECT_EQ(c.Type, ColumnType::Int32);
            EXPECT_EQ(c.PrintWidth, 4);
            EXPECT_EQ(c.Cell, CellKind::Whole);
        }
        EXPECT_EQ(UserValueNumber(category, count - 5), 0) << category;
    }
}

// Grid width and print width are separate values: "Extra Points" is 1250 wide in the grid and 15
// characters wide in print.
TEST(ColumnTable, ColumnsOfTheParticularKinds) {
    struct Row {
        char category;
        int code;
        const char* header;
        ColumnType type;
        int gridWidth;
        int printWidth;
        CellKind cell;
    };
    using enum ColumnType;
    const Row rows[] = {
        {'P', 7, "Sk", Float, 350, 3, CellKind::WholeFloat},
        {'P', 15, "Pct", Float, 400, 6, CellKind::OneDecimal},
        {'P', 16, "Avg", Float, 400, 5, CellKind::OneDecimal},
        {'P', 17, "Rtg", Float, 400, 6, CellKind::OneDecimal},
        {'P', 18, "Pts", Int16, 400, 4, CellKind::Whole},
        {'C', 7, "YAC", Int32, 450, 4, CellKind::Whole},
        {'C', 14, "Y@C", Int16, 450, 4, CellKind::Whole},
        {'C', 17, "FD%", Float, 400, 6, CellKind::OneDecimal},
        {'R', 13, "Pts", Int16, 400, 4, CellKind::Whole},
        {'D', 2, "Tkl", Int32, 400, 4, CellKind::Whole},
        {'D', 10, "Sk", Float, 350, 6, CellKind::OneDecimal},
        {'K', 2, "Extra Points", MadeAttempted, 1250, 15, CellKind::MadeAttempted},
        {'K', 3, "XB", Int32, 350, 3, CellKind::Whole},
        {'K', 10, "PAv", Float, 400, 6, CellKind::OneDecimal},
        {'K', 11, "FG All", MadeAttempted, 1150, 14, CellKind::MadeAttempted},
        {'K', 15, "FG 40+", MadeAttempted, 1150, 14, CellKind::MadeAttempted},
        {'K', 17, "FLg", Int32, 400, 4, CellKind::Whole},
        {'T', 7, "PLg", Int16, 400, 4, CellKind::Whole},
        {'T', 10, "KAv", Float, 400, 6, CellKind::OneDecimal},
        {'T', 15, "KYd", Int32, 400, 5, CellKind::Whole},
    };
    for (const Row& r : rows) {
        const ColumnSpec* c = FindColumn(r.category, r.code);
        ASSERT_NE(c, nullptr) << r.category << r.code;
        EXPECT_EQ(ColumnHeader(r.category, r.code), r.header) << r.category << r.code;
        EXPECT_EQ(c->Type, r.type) << r.category << r.code;
        EXPECT_EQ(ColumnGridWidth(r.category, r.code), r.gridWidth) << r.category << r.code;
        EXPECT_EQ(c->PrintWidth, r.printWidth) << r.category << r.code;
        EXPECT_EQ(c->Cell, r.cell) << r.category << r.code;
    }
    // The six made/attempted columns are all Kicking's.
    int madeAttempted = 0;
    // Only the string's six letters are iterated, and each bool comparison adds 0 or 1.
    for (char category : std::string("PCRDKT"))
        for (int code = 1; code <= ColumnCodeCount(category); ++code)
            madeAttempted += FindColumn(category, code)->Cell == CellKind::MadeAttempted;
    EXPECT_EQ(madeAttempted, 6);
}

// User value n takes element n of the category's name array, so element 0 goes unused here.
// Trailing blanks of a name are dropped and leading ones kept: "AB " gives "AB", while "  Z" stays
// as it is. An empty or all-blank name gives an empty header and width 550.
TEST(ColumnTable, UserNamedValuesTakeTheirHeaderAndWidthFromTheName) {
    ResetVars();
    auto& user = Vars().UserCols;
    user[1] = {"", "YAC", "Y@C", "AB ", "X  ", ""};   // Receiving, codes 18..22
    user[0] = {"", "YAC", "   ", "Q", "ABC", "  Z"};  // Passing, codes 19..23
    const std::tuple<char, int, const char*, int> rows[] = {
        {'C', 18, "YAC", 450}, {'C', 19, "Y@C", 450}, {'C', 20, "AB", 350}, {'C', 21, "X", 300},
        {'C', 22, "", 550},    {'P', 19, "YAC", 400}, {'P', 20, "", 550},   {'P', 21, "Q", 300},
        {'P', 22, "ABC", 400}, {'P', 23, "  Z", 400},
    };
    for (auto [category, code, header, width] : rows) {
        EXPECT_EQ(ColumnHeader(category, code), header) << category << code;
        EXPECT_EQ(ColumnGridWidth(category, code), width) << category << code;
    }
    // Outside a category's codes the header is empty and the width is 0.
    EXPECT_EQ(ColumnHeader('P', 24), "");
    EXPECT_EQ(ColumnGridWidth('P', 0), 0);
    // Reset again so the names do not reach later tests.
    ResetVars();
}

// The percentage follows the counts, padded to seven characters. For example, 2/3 gives "  66.7%"
// and 13/16 (81.25) rounds to 81.3. Zero attempts give 0.0%. 20/2 gives "1000.0%", which fills all
// seven characters and runs into "20/2".
TEST(FormatMadeAttempted, CountsAndAPercentageInSevenCharacters) {
    const std::tuple<int, int, const char*> rows[] = {
        {2, 3, "2/3  66.7%"}, {1, 1, "1/1 100.0%"},     {0, 0, "0/0   0.0%"},
        {7, 7, "7/7 100.0%"}, {10, 20, "10/20  50.0%"}, {13, 16, "13/16  81.3%"},
        {3, 0, "3/0   0.0%"}, {41, 20, "41/20 205.0%"}, {20, 2, "20/21000.0%"},
        {1, 8, "1/8  12.5%"}, {1, 3, "1/3  33.3%"},     {-1, 4, "-1/4 -25.0%"},
    };
    for (auto [made, attempted, text] : rows)
        EXPECT_EQ(FormatMadeAttempted(made, attempted), text) << made << "/" << attempted;
}

}  // namespace
