// Printed figures wider than their columns: such a column is widened for the whole printout
// (its heading, every row and the totals) to its widest figure and one blank, so that every
// figure is printed, ends under the end of its heading and stands apart from the field before
// it; a column with a figure that fills it and would touch the figure before it on its line is
// widened by one; figures that fit and stand apart keep the widths of the column table.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "statsengine/ColumnCodes.h"
#include "statsengine/ColumnTable.h"
#include "statsreport/StatsPrintLines.h"
#include "statsreport/StatsReportFixtures.h"

using namespace statsreport_test;

namespace {

// The values a slot is given in every column, and the figures they print: a whole number, a
// float (shown with one decimal, or as it is in the Passing sacks of a row; the sacks total is
// its whole number, halves to even) and made/attempted counts.
struct SlotValues {
    std::int32_t Whole;
    float Real;
    const char* RealText;
    const char* SacksTotalText;
    std::int32_t Made;
    std::int32_t Attempted;
};

// Six-digit figures in a player's row and in the totals, and small ones in another row.
constexpr SlotValues kWideRow = {123456, 123456.5f, "123456.5", "", 123456, 234567};
constexpr SlotValues kWideTotals = {654321, 654320.5f, "654320.5", "654320", 654321, 765432};
constexpr SlotValues kSmallRow = {7, 2.5f, "2.5", "", 1, 2};
// Seven-digit totals, which a staggered column 4 wide cannot hold.
constexpr SlotValues kWiderTotals = {7654321, 7654321.0f, "7654321.0", "7654321", 7654321, 8765432};

// A value of a slot in a column: a whole number, a float, or made out of attempted.
struct SlotValue {
    int Code;
    float Number;
    std::int32_t Attempted = 0;
};

class StatsPrintWidthsTest : public StatsReportTest {
  protected:
    // Every column of the category, in code order, with user names "U1" to "U5".
    void AllColumns(char category) {
        Category(category);
        auto& names = Vars().UserCols[static_cast<std::size_t>(CategoryIndex(category))];
        for (int k = 1; k <= 5; ++k)
            names[static_cast<std::size_t>(k)] = "U" + std::to_string(k) + " ";
        report_.ReportColumns.fill(0);
        for (int code = 1; code <= ColumnCodeCount(category); ++code)
            report_.ReportColumns[static_cast<std::size_t>(code)] = code;
    }

    void SetValue(int slot, const SlotValue& value) {
        switch (FindColumn(Vars().ReportCategory, value.Code)->Cell) {
            case CellKind::Whole:
                SetWhole(report_, value.Code, slot, static_cast<std::int32_t>(value.Number));
                break;
            case CellKind::OneDecimal:
            case CellKind::WholeFloat:
                SetReal(report_, value.Code, slot, value.Number);
                break;
            case CellKind::MadeAttempted:
                SetMadeAttempted(report_, value.Code, slot, static_cast<std::int32_t>(value.Number),
                                 value.Attempted);
                break;
        }
    }

    void SetSlot(int slot, const SlotValues& values) {
        const char category = Vars().ReportCategory;
        for (int code = 1; code <= ColumnCodeCount(category); ++code) {
            switch (FindColumn(category, code)->Cell) {
                case CellKind::Whole:
                    SetWhole(report_, code, slot, values.Whole);
                    break;
                case CellKind::OneDecimal:
                case CellKind::WholeFloat:
                    SetReal(report_, code, slot, values.Real);
                    break;
                case CellKind::MadeAttempted:
                    SetMadeAttempted(report_, code, slot, values.Made, values.Attempted);
                    break;
            }
        }
    }
};

// The figure a row or the totals show for a code from the values written by SetSlot.
std::string Figure(const ColumnSpec& column, const SlotValues& values, bool totals) {
    switch (column.Cell) {
        case CellKind::OneDecimal:
            return values.RealText;
        case CellKind::WholeFloat:
            return totals ? values.SacksTotalText : values.RealText;
        case CellKind::MadeAttempted:
            return FormatMadeAttempted(values.Made, values.Attempted);
        case CellKind::Whole:
        default:
            return std::to_string(values.Whole);
    }
}

// True when text holds figure with its last character at column end.
bool EndsAt(const std::string& text, std::size_t end, const std::string& figure) {
    return end + 1 >= figure.size() && end < text.size() &&
           text.compare(end + 1 - figure.size(), figure.size(), figure) == 0;
}

// Where each heading ends in the header line: the first non-blank after the last heading (or
// after the leading fields) starts the next title.
std::vector<std::size_t> HeadingEnds(const std::string& header, std::size_t from,
                                     const std::vector<std::string>& titles) {
    std::vector<std::size_t> ends;
    std::size_t at = from;
    for (const std::string& title : titles) {
        at = header.find_first_not_of(' ', at);
        if (at == std::string::npos || header.compare(at, title.size(), title) != 0) {
            ADD_FAILURE() << "no heading " << title << " in [" << header << "]";
            return ends;
        }
        at += title.size();
        ends.push_back(at - 1);
    }
    return ends;
}

// The figures of a printout: those of two rows and of the totals.
struct PrintedFigures {
    const char* Name;
    SlotValues First;
    SlotValues Second;
    SlotValues Totals;
};

TEST_F(StatsPrintWidthsTest, WideFiguresEndUnderTheirHeadingsApartFromTheFieldBefore) {
    const PrintedFigures cases[] = {
        {"six digits in a row and in the totals", kWideRow, kSmallRow, kWideTotals},
        {"six-digit totals only", kSmallRow, kSmallRow, kWideTotals},
        {"seven-digit totals only", kSmallRow, kSmallRow, kWiderTotals},
    };
    for (const PrintedFigures& c : cases) {
        for (const char category : {'P', 'C', 'R', 'D', 'K', 'T'}) {
            for (const int teams : {1, 2}) {
                SCOPED_TRACE(std::string(c.Name) + ", " + category + " teams " +
                             std::to_string(teams));
                AllColumns(category);
                Vars().SelectedTeamCount = teams;
                SetSlot(AddPlayer("Al Adams", 1), c.First);
                SetSlot(AddPlayer("Bo", 1, 2), c.Second);
                SetSlot(1, c.Totals);
                BuildPrintHeader(report_);
                BuildPrintLine(report_, 2);
                BuildPrintLine(report_, 3);
                BuildPrintTotalsLine(report_);

                const std::string& header = report_.PrintHeaderLine;
                const auto width = static_cast<std::size_t>(report_.ReportWidth);
                ASSERT_EQ(header.size(), width);
                std::vector<std::string> titles;
                for (int code = 1; code <= ColumnCodeCount(category); ++code)
                    titles.push_back(ColumnHeader(category, code));
                const std::size_t from =
                    static_cast<std::size_t>(PrintLabelWidth(report_)) + (teams > 1 ? 11u : 0u);
                const std::vector<std::size_t> ends = HeadingEnds(header, from, titles);
                ASSERT_EQ(ends.size(), titles.size());

                const std::string& first = RowLine(report_, 2);
                const std::string& second = RowLine(report_, 3);
                const std::string& line1 = report_.TotalsLine1;
                const std::string& line2 = report_.TotalsLine2;
                // No field is left out: every line is as long as the header line.
                EXPECT_EQ(first.size(), width) << first;
                EXPECT_EQ(second.size(), width) << second;
                EXPECT_EQ(line1.size(), width) << line1;
                EXPECT_EQ(line2.size(), width) << line2;
                std::size_t previousEnd = from - 1;
                for (int code = 1; code <= ColumnCodeCount(category); ++code) {
                    const ColumnSpec& column = *FindColumn(category, code);
                    const std::size_t end = ends[static_cast<std::size_t>(code - 1)];
                    SCOPED_TRACE(titles[static_cast<std::size_t>(code - 1)]);
                    const std::size_t columnWidth = end - previousEnd;
                    const bool widened = columnWidth > static_cast<std::size_t>(column.PrintWidth);
                    const std::string total = Figure(column, c.Totals, true);
                    // The total stands on one of the two lines, with blanks under it on the
                    // other, but for the two rightmost characters the next total may take.
                    const bool onLine1 = EndsAt(line1, end, total);
                    const bool onLine2 = EndsAt(line2, end, total);
                    EXPECT_NE(onLine1, onLine2) << "[" << line1 << "]\n[" << line2 << "]";
                    EXPECT_EQ((onLine1 ? line2 : line1).substr(previousEnd + 1, columnWidth - 2),
                              Blanks(static_cast<int>(columnWidth) - 2))
                        << "[" << line1 << "]\n[" << line2 << "]";
                    previousEnd = end;
                    const std::pair<const std::string&, std::string> figures[] = {
                        {first, Figure(column, c.First, false)},
                        {second, Figure(column, c.Second, false)},
                        {onLine1 ? line1 : line2, total}};
                    for (const auto& [line, figure] : figures) {
                        EXPECT_TRUE(EndsAt(line, end, figure)) << "[" << line << "]";
                        // A widened column keeps its figures apart from the field before.
                        if (widened) {
                            EXPECT_TRUE(EndsAt(line, end, " " + figure)) << "[" << line << "]";
                        }
                    }
                }
            }
        }
    }
}

// A printout of players of one game each and of the totals, and the lines it prints.
struct FilledPrintout {
    const char* Name;
    char Category;
    std::vector<int> Columns;
    std::vector<std::pair<const char*, std::vector<SlotValue>>> Players;
    std::vector<SlotValue> Totals;
    std::string Header;
    std::vector<std::string> Rows;
    std::string Line1;
    std::string Line2;
};

TEST_F(StatsPrintWidthsTest, FiguresThatFillTheirColumnBesideAFigureWidenItByOne) {
    const std::string one = "1 Player(s)  ";
    const std::string al = "Al" + Blanks(11);
    const std::string totals = "Totals" + Blanks(7);
    using namespace ReturnsCol;
    const FilledPrintout cases[] = {
        {"a row's figure fills its column after the figure of the column before",
         'R',
         {RushingCol::G, RushingCol::Lg, RushingCol::FD},
         {{"Al", {{RushingCol::Lg, 65}, {RushingCol::FD, 2016}}},
          {"Bo", {{RushingCol::Lg, 5}, {RushingCol::FD, 20}}}},
         {{RushingCol::G, 2}, {RushingCol::Lg, 65}, {RushingCol::FD, 2036}},
         "2 Player(s)    G Lg   FD",
         {al + "  1 65 2016", "Bo" + Blanks(11) + "  1  5   20"},
         totals + "  2 65 2036",
         Blanks(13 + 3 + 3 + 5)},
        {"a row's figure fills the first column after the name's blanks",
         'R',
         {RushingCol::Rsh},
         {{"Al", {{RushingCol::Rsh, 1234}}}},
         {{RushingCol::Rsh, 1234}},
         one + " Rsh",
         {al + "1234"},
         totals + Blanks(4),
         Blanks(13) + "1234"},
        {"a fixed total fills its column after a total on the first line",
         'T',
         {PLg, PYd},
         {{"Al", {{PLg, 85}, {PYd, 547}}}},
         {{PLg, 85}, {PYd, 42115}},
         one + " PLg   PYd",
         {al + "  85   547"},
         totals + "  85 42115",
         Blanks(13 + 4 + 6)},
        {"a fixed total fills its column after a staggered total on the second line",
         'T',
         {PLg, PYd},
         {{"Al", {{PLg, 85}, {PYd, 547}}}},
         {{PLg, 1500}, {PYd, 42115}},
         one + " PLg  PYd",
         {al + "  85  547"},
         totals + Blanks(4) + "42115",
         Blanks(13) + "1500" + Blanks(5)},
        {"a negative staggered total fills its column on the first line",
         'P',
         {PassingCol::G, PassingCol::Lg},
         {{"Al", {}}},
         {{PassingCol::G, 5}, {PassingCol::Lg, -99}},
         one + "  G  Lg",
         {al + "  1   0"},
         totals + "  5 -99",
         Blanks(13 + 3 + 4)},
        {"a made/attempted figure fills its column after another",
         'K',
         {KickingCol::ExtraPoints, KickingCol::FGAll},
         {{"Al", {{KickingCol::ExtraPoints, 20, 25}, {KickingCol::FGAll, 100, 100}}}},
         {{KickingCol::ExtraPoints, 20, 25}, {KickingCol::FGAll, 100, 100}},
         one + "   Extra Points         FG All",
         {al + "   20/25  80.0% 100/100 100.0%"},
         totals + "   20/25  80.0% 100/100 100.0%",
         Blanks(13 + 15 + 15)},
        {"a decimal figure fills its column after a whole one",
         'P',
         {PassingCol::Att, PassingCol::Sk},
         {{"Al", {{PassingCol::Att, 30}, {PassingCol::Sk, 2.5f}}}},
         {{PassingCol::Att, 30}, {PassingCol::Sk, 2.5f}},
         one + " Att  Sk",
         {al + "  30 2.5"},
         totals + "  30   2",
         Blanks(13 + 4 + 4)},
    };
    for (const FilledPrintout& c : cases) {
        SCOPED_TRACE(c.Name);
        Category(c.Category);
        SetColumns(report_, {});
        for (std::size_t p = 0; p < c.Columns.size(); ++p)
            report_.ReportColumns[p + 1] = c.Columns[p];
        report_.ReportColumnCount = static_cast<int>(c.Columns.size());
        for (const auto& [name, values] : c.Players) {
            const int slot = AddPlayer(name, 1);
            for (const SlotValue& value : values)
                SetValue(slot, value);
        }
        for (const SlotValue& value : c.Totals)
            SetValue(1, value);
        BuildPrintHeader(report_);
        EXPECT_EQ(report_.PrintHeaderLine, c.Header);
        for (std::size_t row = 0; row < c.Rows.size(); ++row) {
            BuildPrintLine(report_, static_cast<int>(row) + 2);
            EXPECT_EQ(RowLine(report_, static_cast<int>(row) + 2), c.Rows[row]);
        }
        BuildPrintTotalsLine(report_);
        EXPECT_EQ(report_.TotalsLine1, c.Line1);
        EXPECT_EQ(report_.TotalsLine2, c.Line2);
    }
}

TEST_F(StatsPrintWidthsTest, AGameOfTheOnePlayerListingTouchesAFigureThatFillsTheFirstColumn) {
    // A game text of a 10-letter game type fills the 14 characters of the leading field.
    Vars().OnePlayerChosen = 'Y';
    SetColumns(report_, {PassingCol::Att});
    SetWhole(report_, PassingCol::Att, AddGame("Al Adams", 7, 2), 1000);
    SetWhole(report_, PassingCol::Att, AddGame("Al Adams", 8, 1), 20);
    SetWhole(report_, PassingCol::Att, 1, 1020);
    BuildPrintHeader(report_);
    BuildPrintLine(report_, 2);
    BuildPrintLine(report_, 3);
    BuildPrintTotalsLine(report_);
    EXPECT_EQ(report_.PrintHeaderLine, "Al Adams" + Blanks(6) + "  Att");
    EXPECT_EQ(RowLine(report_, 2), "7   Non-League 1000");
    EXPECT_EQ(RowLine(report_, 3), "8   League       20");
    EXPECT_EQ(report_.TotalsLine1, "Totals" + Blanks(8) + " 1020");
    EXPECT_EQ(report_.TotalsLine2, Blanks(19));
}

TEST_F(StatsPrintWidthsTest, WideTotalWidensItsColumnOnly) {
    // The rushing totals of a hundred teams: the yards total has six digits.
    Vars().SelectedTeamCount = 2;
    Category('R');
    const int al = AddPlayer("Al", 1);
    SetWhole(report_, RushingCol::Yds, al, 1234);
    SetReal(report_, RushingCol::Avg, al, 2.5f);
    SetColumns(report_, {RushingCol::G, RushingCol::Rsh, RushingCol::Yds, RushingCol::Avg,
                         RushingCol::TD, RushingCol::Lg, RushingCol::FD});
    const std::pair<int, std::int32_t> totals[] = {
        {RushingCol::G, 1600},  {RushingCol::Rsh, 44816}, {RushingCol::Yds, 126483},
        {RushingCol::TD, 2451}, {RushingCol::Lg, 65},     {RushingCol::FD, 5050}};
    for (const auto& [code, total] : totals)
        SetWhole(report_, code, 1, total);
    SetReal(report_, RushingCol::Avg, 1, 2.82f);
    BuildPrintHeader(report_);
    BuildPrintLine(report_, 2);
    BuildPrintTotalsLine(report_);
    const std::string lead = "1 Player(s)  Team       ";
    EXPECT_EQ(report_.PrintHeaderLine, lead + "  G Rsh    Yds  Avg TD Lg  FD");
    EXPECT_EQ(RowLine(report_, 2),
              "Al" + Blanks(11) + "T1" + Blanks(9) + "  1   0   1234  2.5  0  0   0");
    EXPECT_EQ(report_.TotalsLine1, "Totals" + Blanks(19) + " 44816 126483  2.8    65    ");
    EXPECT_EQ(report_.TotalsLine2, Blanks(22) + " 1600    " + Blanks(7 + 5 - 2) + " 2451   5050");
}

TEST_F(StatsPrintWidthsTest, OnlyTheRowsPrintedAndTheTotalsWidenAColumn) {
    Category('R');
    SetColumns(report_, {RushingCol::G, RushingCol::Yds});
    AddPlayer("Al", 1);
    const int bo = AddPlayer("Bo", 1);
    SetWhole(report_, RushingCol::Yds, bo, 123456);
    // The second row is not printed when the printout lists the first row only.
    BuildPrintHeader(report_, 1);
    EXPECT_EQ(report_.PrintHeaderLine, "2 Player(s)    G  Yds");
    BuildPrintHeader(report_, 2);
    EXPECT_EQ(report_.PrintHeaderLine, "2 Player(s)    G    Yds");
    BuildPrintLine(report_, 3);
    EXPECT_EQ(RowLine(report_, 3), "Bo" + Blanks(11) + "  1 123456");
}

TEST_F(StatsPrintWidthsTest, NegativeTotalsWidenTheirColumnByTheirWholeLength) {
    // A negative total is never staggered, so it cannot take room of the column before it.
    Category('P');
    AddPlayer("Al", 1);
    SetColumns(report_, {PassingCol::G, PassingCol::Lg, PassingCol::Int});
    SetWhole(report_, PassingCol::Lg, 1, -1234);
    SetWhole(report_, PassingCol::Int, 1, -123456);
    BuildPrintHeader(report_);
    BuildPrintTotalsLine(report_);
    EXPECT_EQ(report_.PrintHeaderLine, "1 Player(s)    G    Lg     Int");
    EXPECT_EQ(report_.TotalsLine1, "Totals" + Blanks(7) + "  0 -1234 -123456");
    EXPECT_EQ(report_.TotalsLine2, Blanks(30));
}

}  // namespace
