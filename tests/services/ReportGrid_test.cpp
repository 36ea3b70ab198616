// The report grid model: its size, the current cell, rows added from tab-separated texts and
// removed, rows written by a row source when first read, widths, heights and alignments, and the
// widening cell write.

#include <gtest/gtest.h>

#include "services/ReportGrid.h"

namespace {

std::vector<std::string> RowCells(const ReportGrid& g, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < g.Cols(); ++c)
        cells.emplace_back(g.Cell(row, c));
    return cells;
}

TEST(ReportGrid, StartsWithTwoRowsAndColumnsTheFirstOfEachFixed) {
    const ReportGrid g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.ColWidth(1), ReportGrid::kDefaultColWidth);
    EXPECT_EQ(g.RowHeight(1), 0);
    EXPECT_EQ(g.ColAlignment(1), kAlignLeft);
    EXPECT_EQ(g.FixedAlignment(1), kAlignLeft);
    EXPECT_TRUE(g.IsFixedCell(0, 1));
    EXPECT_TRUE(g.IsFixedCell(1, 0));
    EXPECT_FALSE(g.IsFixedCell(1, 1));
}

TEST(ReportGrid, CurrentCellReadsAndWritesText) {
    ReportGrid g;
    g.SetCols(3);
    g.SetRows(3);
    g.SetRow(2);
    g.SetCol(1);
    g.SetText("PF");
    EXPECT_EQ(g.Text(), "PF");
    EXPECT_EQ(g.Cell(2, 1), "PF");
    // An index outside the grid leaves the current cell where it was.
    g.SetRow(3);
    g.SetCol(-1);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Cell(5, 0), "");
    g.SetCell(5, 0, "lost");
    EXPECT_EQ(g.Rows(), 3);
}

TEST(ReportGrid, ResizingKeepsTheCellsThatRemain) {
    ReportGrid g;
    g.SetCols(3);
    g.SetRows(3);
    g.SetCell(1, 1, "a");
    g.SetCell(2, 2, "b");
    g.SetColWidth(1, 2000);
    g.SetRow(2);
    g.SetCol(2);
    g.SetRows(2);
    g.SetCols(2);
    EXPECT_EQ(g.Row(), 1);  // the current cell moves back inside
    EXPECT_EQ(g.Col(), 1);
    g.SetRows(4);
    g.SetCols(3);
    EXPECT_EQ(RowCells(g, 1), (std::vector<std::string>{"", "a", ""}));
    EXPECT_EQ(RowCells(g, 2), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(g.ColWidth(1), 2000);
    EXPECT_EQ(g.ColWidth(2), ReportGrid::kDefaultColWidth);
}

TEST(ReportGrid, AddItemSplitsTheRowTextAtTabs) {
    struct Case {
        const char* Text;
        std::vector<std::string> Cells;
    };
    for (const Case& c : {
             Case{"Eagles\t10\t2", {"Eagles", "10", "2"}},
             Case{"No Players", {"No Players", "", ""}},
             Case{"\t\tlast", {"", "", "last"}},
             Case{"a\tb\tc\tdropped", {"a", "b", "c"}},
             Case{"", {"", "", ""}},
             Case{"a\t", {"a", "", ""}},
         }) {
        ReportGrid g;
        g.SetCols(3);
        g.SetRows(1);
        g.AddItem(c.Text);
        ASSERT_EQ(g.Rows(), 2) << c.Text;
        EXPECT_EQ(RowCells(g, 1), c.Cells) << c.Text;
    }
}

TEST(ReportGrid, AddItemAtAPositionAndRemoveItem) {
    ReportGrid g;
    g.SetCols(2);
    g.SetRows(3);  // header, totals, placeholder
    g.SetCell(0, 0, "header");
    g.SetCell(1, 0, "totals");
    g.SetRowHeight(1, 250);
    g.AddItem("first\t1");
    g.AddItem("second\t2");
    g.AddItem("inserted\t0", 1);
    g.AddItem("at the end\t9", 99);
    EXPECT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.Cell(1, 0), "inserted");
    EXPECT_EQ(g.Cell(2, 0), "totals");
    EXPECT_EQ(g.RowHeight(2), 250);  // heights move with their rows
    EXPECT_EQ(g.Cell(6, 0), "at the end");
    g.RemoveItem(1);
    g.RemoveItem(2);  // the placeholder
    g.RemoveItem(7);  // no such row
    EXPECT_EQ(g.Rows(), 5);
    std::vector<std::string> first;
    for (int r = 0; r < g.Rows(); ++r)
        first.emplace_back(g.Cell(r, 0));
    EXPECT_EQ(first,
              (std::vector<std::string>{"header", "totals", "first", "second", "at the end"}));
    EXPECT_EQ(g.RowHeight(1), 250);
}

TEST(ReportGrid, ARowCopiedFromACellIntoTheMiddleMovesTheRowsBelowByOne) {
    ReportGrid g;
    g.SetCols(2);
    g.SetRows(0);
    for (const char* text : {"a\t1", "b\t2", "c\t3"})
        g.AddItem(text);
    g.AddItem(g.Cell(2, 0), 1);
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(RowCells(g, 1), (std::vector<std::string>{"c", ""}));
    EXPECT_EQ(RowCells(g, 2), (std::vector<std::string>{"b", "2"}));
    EXPECT_EQ(RowCells(g, 3), (std::vector<std::string>{"c", "3"}));
    g.AddItem("d\t4");
    EXPECT_EQ(RowCells(g, 4), (std::vector<std::string>{"d", "4"}));
}

// A grid filled by a row source reads as if every row had been written at once, whatever is
// read, written, added, removed or resized first; each row is written once.
TEST(ReportGrid, ARowSourceWritesEachRowOnceWhenItIsFirstReadOrWritten) {
    ReportGrid g;
    g.SetCols(3);
    g.SetRows(6);
    std::vector<int> written;
    const auto source = [&written](int row, ReportGrid::RowWriter& out) {
        written.push_back(row);
        for (int col = 0; col < 3; ++col)
            out.Cell(col, "r" + std::to_string(row) + "c" + std::to_string(col));
    };
    g.SetCell(0, 0, "header");
    g.SetRowSource(1, 4, source);  // rows 1..4; row 5 stays as it is
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(g.Cell(3, 1), "r3c1");
    EXPECT_EQ(g.Cell(3, 2), "r3c2");
    EXPECT_EQ(written, std::vector<int>{3});
    g.SetCell(2, 0, "mine");  // the row is written first, then the cell
    EXPECT_EQ(RowCells(g, 2), (std::vector<std::string>{"mine", "r2c1", "r2c2"}));
    g.AddItem("new\tx", 1);  // rows 1..4 of the source are now 2..5
    g.RemoveItem(4);         // the source's row 3, already written
    ASSERT_EQ(g.Rows(), 6);
    EXPECT_EQ(RowCells(g, 0), (std::vector<std::string>{"header", "", ""}));
    EXPECT_EQ(RowCells(g, 1), (std::vector<std::string>{"new", "x", ""}));
    EXPECT_EQ(RowCells(g, 2), (std::vector<std::string>{"r1c0", "r1c1", "r1c2"}));
    EXPECT_EQ(RowCells(g, 4), (std::vector<std::string>{"r4c0", "r4c1", "r4c2"}));
    EXPECT_EQ(RowCells(g, 5), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(written, (std::vector<int>{3, 2, 1, 4}));
}

// The columns that change, the rows that are dropped and a new source.
TEST(ReportGrid, ARowSourceEndsWithTheColumnsItWroteAndLeavesDroppedRowsUnwritten) {
    ReportGrid g;
    g.SetCols(3);
    g.SetRows(4);
    int writes = 0;
    g.SetRowSource(0, 4, [&writes](int, ReportGrid::RowWriter& out) {
        ++writes;
        out.Cell(2, "third");
    });
    g.SetCols(2);  // every row written first, with its third column, then the columns cut
    EXPECT_EQ(writes, 4);
    g.SetCols(3);
    EXPECT_EQ(g.Cell(0, 2), "");
    EXPECT_EQ(writes, 4);

    g.SetRowSource(0, 4, [&writes](int, ReportGrid::RowWriter& out) {
        ++writes;
        out.Cell(0, "again");
    });
    g.SetRows(1);
    g.SetRows(4);  // rows dropped and added again are empty rows of no source
    EXPECT_EQ(g.Cell(3, 0), "");
    EXPECT_EQ(g.Cell(0, 0), "again");
    EXPECT_EQ(writes, 5);
    g.SetRowSource(0, 0, nullptr);  // a source of no rows: nothing more is written
    g.SetRowSource(1, 2, [&writes](int, ReportGrid::RowWriter&) { ++writes; });
    g.SetRowSource(0, 0, nullptr);
    EXPECT_EQ(g.Cell(1, 0), "");
    EXPECT_EQ(g.Cell(2, 0), "");
    EXPECT_EQ(writes, 5);
}

// The cells' texts share one block: rewriting cells (shorter, longer, from another cell of the
// same grid, many times over), adding a row from a row of the grid, removing rows and columns
// leaves every cell with the text last written to it.
TEST(ReportGrid, CellsKeepTheirTextsThroughRewritesCopiesAndRemovals) {
    ReportGrid g;
    g.SetCols(3);
    g.SetRows(40);
    std::vector<std::vector<std::string>> expected(40, std::vector<std::string>(3));
    const auto set = [&](int row, int col, const std::string& text) {
        g.SetCell(row, col, text);
        expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
    };
    for (int round = 0; round < 30; ++round) {
        for (int row = 0; row < 40; ++row) {
            for (int col = 0; col < 3; ++col) {
                const std::size_t length =
                    static_cast<std::size_t>((row * 7 + col * 3 + round) % 40);
                set(row, col, std::string(length, static_cast<char>('a' + (row + round) % 26)));
            }
        }
        // A cell copied from another cell of the grid, longer than the one it replaces.
        set(round % 40, 0, std::string(g.Cell(39 - round % 40, 2)) + "+");
        g.SetCell(round % 40, 1, g.Cell(39 - round % 40, 2));
        expected[static_cast<std::size_t>(round % 40)][1] =
            expected[static_cast<std::size_t>(39 - round % 40)][2];
    }
    g.AddItem(std::string(g.Cell(5, 0)) + "\t" + std::string(g.Cell(6, 1)));
    expected.push_back({expected[5][0], expected[6][1], ""});
    // Rows added from the text of a cell as the grid holds it, until the block has moved.
    for (int n = 0; n < 2000; ++n) {
        const auto row = static_cast<std::size_t>(n % 40);
        g.AddItem(g.Cell(static_cast<int>(row), 2));
        expected.push_back({expected[row][2], "", ""});
    }
    g.RemoveItem(3);
    expected.erase(expected.begin() + 3);
    ASSERT_EQ(g.Rows(), static_cast<int>(expected.size()));
    for (int row = 0; row < g.Rows(); ++row)
        EXPECT_EQ(RowCells(g, row), expected[static_cast<std::size_t>(row)]) << row;
    g.SetCols(2);
    g.SetCols(3);
    for (int row = 0; row < g.Rows(); ++row) {
        EXPECT_EQ(g.Cell(row, 1), expected[static_cast<std::size_t>(row)][1]) << row;
        EXPECT_EQ(g.Cell(row, 2), "") << row;
    }
}

TEST(ReportGrid, FixedRowsUseTheFixedAlignmentOtherRowsTheColumnAlignment) {
    ReportGrid g;
    g.SetCols(3);
    g.SetRows(3);
    g.SetFixedAlignment(0, kAlignCentre);
    g.SetColAlignment(0, kAlignLeft);
    g.SetFixedAlignment(2, kAlignCentre);
    g.SetColAlignment(2, kAlignRight);
    EXPECT_EQ(g.CellAlignment(0, 0), kAlignCentre);
    EXPECT_EQ(g.CellAlignment(2, 0), kAlignLeft);
    EXPECT_EQ(g.CellAlignment(0, 2), kAlignCentre);
    EXPECT_EQ(g.CellAlignment(1, 2), kAlignRight);
    EXPECT_EQ(g.CellAlignment(1, 1), kAlignLeft);
    g.SetFixedRows(0);
    EXPECT_EQ(g.CellAlignment(0, 2), kAlignRight);
    EXPECT_FALSE(g.IsFixedCell(0, 2));
}

TEST(ReportGrid, HeadingRowsAreTheFixedRowsOrMore) {
    ReportGrid g;
    EXPECT_EQ(g.HeadingRows(), 1);
    g.SetHeadingRows(2);
    EXPECT_EQ(g.HeadingRows(), 2);
    EXPECT_EQ(g.FixedRows(), 1);  // the rows under the fixed ones are drawn as ordinary rows
    EXPECT_FALSE(g.IsFixedCell(1, 1));
    g.SetFixedRows(3);
    EXPECT_EQ(g.HeadingRows(), 3);
    g.SetFixedRows(0);
    g.SetHeadingRows(0);
    EXPECT_EQ(g.HeadingRows(), 0);
}

TEST(ReportGrid, WidthForTextLength) {
    const std::vector<std::pair<std::size_t, int>> cases = {
        {0, 550}, {1, 300}, {2, 350}, {3, 400}, {4, 450}, {5, 500}, {6, 550}, {40, 550}};
    for (const auto& [length, width] : cases)
        EXPECT_EQ(ReportGrid::WidthForTextLength(length), width) << length;
}

TEST(ReportGrid, SetGridCellWidensTheCurrentColumnAndNeverNarrowsIt) {
    struct Case {
        int Before;
        const char* Text;
        int After;
    };
    for (const Case& c : {Case{400, "1234", 450}, Case{400, "12", 400}, Case{400, "", 550},
                          Case{700, "123456", 700}, Case{300, "-12", 400}}) {
        ReportGrid g;
        g.SetCols(3);
        g.SetRow(1);
        g.SetCol(2);
        g.SetColWidth(2, c.Before);
        g.SetGridCell(c.Text);
        EXPECT_EQ(g.Cell(1, 2), c.Text);
        EXPECT_EQ(g.ColWidth(2), c.After) << c.Text;
        EXPECT_EQ(g.ColWidth(1), ReportGrid::kDefaultColWidth);
    }
}

}  // namespace
