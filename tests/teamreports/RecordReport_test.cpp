// The team record: counts by game type, the grid, and the printed report byte for byte.

#include <gtest/gtest.h>

#include "services/ReportGrid.h"
#include "store/OsFiles.h"
#include "teamreports/RecordReport.h"
#include "teamreports/TeamReportFixture.h"

namespace teamreports_test {
namespace {

// Fixture for the team record tests: it adds two helpers to the shared team report folder and
// print setup, one that reads a grid row and one that prints a record.
class RecordReportTest : public TeamReportTest {
  protected:
    // Collects the cells of one grid row from left to right, so a whole row can be checked with a
    // single EXPECT_EQ against a literal vector.
    static std::vector<std::string> Row(const ReportGrid& g, int row) {
        std::vector<std::string> cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells.emplace_back(g.Cell(row, c));
        return cells;
    }

    // Sets the title that heads the printout, then prints the lines built from the figures; every
    // caller expects the print to succeed.
    void Print(const RecordFigures& f) {
        Vars().PrintOptions.ReportTitle = "Team Record";
        EXPECT_TRUE(PrintRecord(BuildRecordLines(f)));
    }
};

// Owls: League 21-13, 20-13 and 14-14, then a Playoff 10-17. Ties count half, so League is 2.5 of
// 3 (.833) and Totals 2.5 of 4 (.625). PF is 21+20+14 = 55 and PA is 13+13+14 = 40.
TEST_F(RecordReportTest, TypeWithATieShowsTheTieColumnLastInTheGridAfterLostInPrint) {
    SelectTeams({3});
    const RecordFigures f = ComputeRecord();
    EXPECT_EQ(f.GamesCounted, 4);
    ReportGrid grid;
    // Returns true because a tie was counted, and that adds a seventh column.
    EXPECT_TRUE(ShowRecordGrid(f, grid));
    EXPECT_EQ(grid.Rows(), 10);
    EXPECT_EQ(grid.Cols(), 7);
    EXPECT_EQ(Row(grid, 0),
              (std::vector<std::string>{"Game Type", "Won", "Lost", "Pct", "PF", "PA", "Tie"}));
    EXPECT_EQ(Row(grid, 1),
              (std::vector<std::string>{"League    ", "2", "0", ".833", "55", "40", "1"}));
    EXPECT_EQ(Row(grid, 2),
              (std::vector<std::string>{"Playoff   ", "0", "1", ".000", "10", "17", ""}));
    // Only types with games get rows, so one blank row separates the Playoff row from Totals.
    EXPECT_EQ(Row(grid, 3), (std::vector<std::string>(7, "")));
    EXPECT_EQ(Row(grid, 4),
              (std::vector<std::string>{"Totals", "2", "1", ".625", "65", "57", "1"}));
    EXPECT_EQ(grid.ColWidth(0), 1600);
    EXPECT_EQ(grid.ColWidth(6), 700);
    // The fixed header of the tie column is centred, while its body alignment is not checked here.
    EXPECT_EQ(grid.FixedAlignment(6), kAlignCentre);
    EXPECT_EQ(grid.ColAlignment(0), kAlignLeft);
    EXPECT_EQ(grid.ColAlignment(3), kAlignRight);

    Print(f);
    EXPECT_EQ(ReportText(), Golden("record-owls.txt"));
    const auto lines = ReportLines();
    // In the printed line the tie count sits between Lost and Pct, unlike the grid, where it comes
    // last.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "League         2       0       1    .833      55      40"),
              lines.end());
}

// Eagles: the fixture makes every third game type 2, which is games 3, 6, 9 and 12 (17-14, 10-13,
// 7-21, 21-9). That gives Non-League 2-2, 55-57, and League 8-0.
TEST_F(RecordReportTest, WithoutTiesNeitherGridNorPrintHasATieColumn) {
    SelectTeams({1});
    const RecordFigures f = ComputeRecord();
    ReportGrid grid;
    EXPECT_FALSE(ShowRecordGrid(f, grid));
    EXPECT_EQ(grid.Cols(), 6);
    EXPECT_EQ(Row(grid, 1),
              (std::vector<std::string>{"League    ", "8", "0", "1.000", "195", "63"}));
    EXPECT_EQ(Row(grid, 2), (std::vector<std::string>{"Non-League", "2", "2", ".500", "55", "57"}));
    EXPECT_EQ(Row(grid, 4), (std::vector<std::string>{"Totals", "10", "2", ".833", "250", "120"}));
    // A successful printout resets the copies count to 0, even when two copies were asked for.
    Vars().PrintOptions.PrintCopies = 2;
    Print(f);
    EXPECT_EQ(ReportText(), Golden("record-eagles.txt"));
    EXPECT_EQ(Vars().PrintOptions.PrintCopies, 0);
}

// Hawks: a League loss 14-17, a Non-League overtime win 23-17, a deleted record, a League tie
// 17-17 and a type 9 win 21-0. The deleted record counts nowhere. The type 9 win adds only to the
// Totals row.
TEST_F(RecordReportTest, AGameOfAnUnknownTypeCountsOnceInTheTotalsOnly) {
    SelectTeams({2});
    const RecordFigures f = ComputeRecord();
    EXPECT_EQ(f.Won[1] + f.Won[2] + f.Won[3], 1);
    EXPECT_EQ(f.Won[kRecordTotals], 2);
    // Each total sums all five score slots, so the overtime points of games 2 and 3 are included.
    EXPECT_EQ(f.PointsFor[kRecordTotals], 14 + 23 + 17 + 21);
    ReportGrid grid;
    EXPECT_TRUE(ShowRecordGrid(f, grid));
    EXPECT_EQ(Row(grid, 1),
              (std::vector<std::string>{"League    ", "0", "1", ".250", "31", "34", "1"}));
    EXPECT_EQ(Row(grid, 2),
              (std::vector<std::string>{"Non-League", "1", "0", "1.000", "23", "17", ""}));
    EXPECT_EQ(Row(grid, 4),
              (std::vector<std::string>{"Totals", "2", "1", ".625", "75", "51", "1"}));
}

TEST_F(RecordReportTest, TheSelectionDecidesWhichGamesCount) {
    struct Case {
        const char* What;
        int From;
        int To;
        char AllTypes;
        const char* Types;
        char SpecialOnly;
        int Games;
        int PointsFor;
    };
    // Each case runs on the Eagles: game 5 alone scored 20. Their 12 games end before game 13.
    // League only gives the 8 games worth 195. No type selected counts nothing.
    for (const Case& c : {
             Case{"range of one game", 5, 5, 'Y', "YYYYYYY", 'N', 1, 20},
             Case{"from past the end", 13, 999, 'Y', "YYYYYYY", 'N', 0, 0},
             Case{"League only", 1, 999, 'N', "YNNNNNN", 'N', 8, 195},
             Case{"no type", 1, 999, 'N', "NNNNNNN", 'N', 0, 0},
         }) {
        // Reselecting resets the report options, so each case starts from the default selection
        // rather than from the previous case.
        SelectTeams({1});
        Shared& v = Vars();
        v.GameSelection.FromGame = c.From;
        v.GameSelection.ToGame = c.To;
        v.GameSelection.AllGameTypes = c.AllTypes;
        // The type flags are indexed from 1, and character t-1 of the case string belongs to type
        // t.
        for (int t = 1; t <= 7; ++t)
            v.GameTypeSelected[static_cast<std::size_t>(t)] = c.Types[t - 1];
        v.GameSelection.SpecialSelectOnly = c.SpecialOnly;
        const RecordFigures f = ComputeRecord();
        EXPECT_EQ(f.GamesCounted, c.Games) << c.What;
        EXPECT_EQ(f.PointsFor[kRecordTotals], c.PointsFor) << c.What;
    }
    // Special select: of Hawks' games only game 2 and game 3 are marked.
    SelectTeams({2});
    Vars().GameSelection.SpecialSelectOnly = 'Y';
    EXPECT_EQ(ComputeRecord().GamesCounted, 2);
}

// Bears have no games file. Apart from the header, each of the grid's rows stays blank, and with
// no ties there are six columns.
TEST_F(RecordReportTest, ATeamWithoutGamesShowsOnlyTheHeaderRow) {
    SelectTeams({4});
    const RecordFigures f = ComputeRecord();
    EXPECT_EQ(f.GamesCounted, 0);
    ReportGrid grid;
    EXPECT_FALSE(ShowRecordGrid(f, grid));
    for (int r = 1; r < grid.Rows(); ++r)
        EXPECT_EQ(Row(grid, r), std::vector<std::string>(6, "")) << r;
}

// Hand-built figures: only types 1 and 2 have results, so exactly two type lines are built. Type 2
// has no Pct set and prints .000. A percentage below one loses its leading zero.
TEST_F(RecordReportTest, PercentagesThroughTheMask) {
    RecordFigures f;
    f.Won[1] = 1;
    f.Won[2] = 0;
    f.Lost[2] = 3;
    f.Won[kRecordTotals] = 1;
    f.Lost[kRecordTotals] = 3;
    f.Pct[1] = 1.0f;
    f.Pct[kRecordTotals] = 0.25f;
    const RecordLines lines = BuildRecordLines(f);
    EXPECT_EQ(lines.Header, "Game Type    Won    Lost     Pct      PF      PA");
    EXPECT_EQ(lines.Dashes, std::string(48, '-'));
    ASSERT_EQ(lines.Types.size(), 2u);
    EXPECT_EQ(lines.Types[0], "League         1       0   1.000       0       0");
    EXPECT_EQ(lines.Types[1], "Non-League     0       3    .000       0       0");
    EXPECT_EQ(lines.Totals, "Totals         1       3    .250       0       0");
}

// Points of many games of large scores: a figure that fills its field after a printed
// character widens the field by one in every line, one too long for its field widens it to its
// length and one blank, and figures that fit and stand apart keep the widths.
TEST_F(RecordReportTest, FiguresThatFillOrOverflowTheirFieldsStandApart) {
    struct Case {
        const char* Name;
        std::int32_t PointsFor;
        std::int32_t PointsAgainst;
        const char* Header;
        const char* League;
    };
    const Case cases[] = {
        {"seven-digit points fit their fields", 1234567, 7654321,
         "Game Type    Won    Lost     Pct      PF      PA",
         "League         1       0   1.000 1234567 7654321"},
        {"points for fill their field after the percentage", 12345678, 7,
         "Game Type    Won    Lost     Pct       PF      PA",
         "League         1       0   1.000 12345678       7"},
        {"points against fill their field after the points for", 7, 12345678,
         "Game Type    Won    Lost     Pct      PF       PA",
         "League         1       0   1.000       7 12345678"},
        {"points for too long for their field", 123456789, 7,
         "Game Type    Won    Lost     Pct        PF      PA",
         "League         1       0   1.000 123456789       7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordFigures f;
        // Type 1 and the totals get the same figures, so the Totals line must equal the League
        // line after its first ten characters.
        for (const int i : {1, kRecordTotals}) {
            f.Won[static_cast<std::size_t>(i)] = 1;
            f.Pct[static_cast<std::size_t>(i)] = 1.0f;
            f.PointsFor[static_cast<std::size_t>(i)] = c.PointsFor;
            f.PointsAgainst[static_cast<std::size_t>(i)] = c.PointsAgainst;
        }
        f.GamesCounted = 1;
        const RecordLines lines = BuildRecordLines(f);
        EXPECT_EQ(lines.Header, c.Header);
        EXPECT_EQ(lines.Dashes, std::string(lines.Header.size(), '-'));
        ASSERT_EQ(lines.Types.size(), 1u);
        EXPECT_EQ(lines.Types[0], c.League);
        // Dropping the ten-character type name field leaves the figures, which Totals shares with
        // League.
        EXPECT_EQ(lines.Totals, "Totals    " + std::string(c.League).substr(10));
    }
}

// Each printed line is positioned by its own length. "Team Record" has 11 characters and starts at
// 5340. "Lions" starts at 5700. The 48-character table lines start at 3120, and empty lines start
// at 6000.
TEST_F(RecordReportTest, PrintedLinesAreCentredEachOnItsOwnLength) {
    RecordingPrinter printer;
    SetPrinterDevice(&printer);
    // An empty file name sends the report to the recording printer device instead of the report
    // file.
    Vars().PrintOptions.PrintFileName = "";
    Vars().TitleFontSize = 14;
    Vars().ReportFontSize = 10;
    SelectTeams({5});
    Print(ComputeRecord());
    // Page 12000 twips, 120 twips a character: a line of n characters starts at 6000 - 60 n.
    const std::vector<std::string> expected = {
        "discard",
        "regular",
        "size 14",
        "x 6000",
        "print []",
        "x 5340",
        "print [Team Record]",
        "x 6000",
        "print []",
        "x 5700",
        "print [Lions]",
        "regular",
        "size 10",
        "x 6000",
        "print []",
        "x 3120",
        "print [Game Type    Won    Lost     Pct      PF      PA]",
        "x 3120",
        "print [------------------------------------------------]",
        "x 3120",
        "print [League         1       0   1.000      14       7]",
        "x 3120",
        "print [------------------------------------------------]",
        "x 3120",
        "print [Totals         1       0   1.000      14       7]",
        "x 6000",
        "print []",
        "x 6000",
        "print []",
        "x 5940",
        "new page",
        "end"};
    EXPECT_EQ(printer.Calls, expected);
    // Unhooks the stack printer before it goes out of scope, so later tests cannot use it.
    SetPrinterDevice(nullptr);
}

// Later printer calls report that the disk is not ready; the host answers Cancel to the error.
TEST_F(RecordReportTest, ACancelledErrorStopsAtOnce) {
    RecordingPrinter printer;
    printer.Failures = {0, 0, kErrDiskNotReady};
    SetPrinterDevice(&printer);
    Vars().PrintOptions.PrintFileName = "";
    Vars().PrintOptions.PrintCopies = 2;
    host_.Will(Answer::Cancel);
    SelectTeams({3});
    EXPECT_FALSE(PrintRecord(BuildRecordLines(ComputeRecord())));
    // A cancelled error marks the print as failed and shows one message. No document end is
    // reached. The copies count keeps its value of 2 rather than being reset.
    EXPECT_EQ(Vars().PrintError, 'Y');
    EXPECT_FALSE(host_.Busy);
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Printer/File Error: Printer not ready"});
    EXPECT_EQ(std::count(printer.Calls.begin(), printer.Calls.end(), "end"), 0);
    EXPECT_EQ(Vars().PrintOptions.PrintCopies, 2);
    SetPrinterDevice(nullptr);
}

// A document the printer cannot end is a printout that failed, and its caller is told so.
TEST_F(RecordReportTest, ADocumentThePrinterCannotEndIsAFailedPrintout) {
    // Every other call succeeds, and only ending the document fails.
    struct NoEnd : RecordingPrinter {
        int EndDoc() override { return kErrDeviceIO; }
    } printer;
    SetPrinterDevice(&printer);
    Vars().PrintOptions.PrintFileName = "";
    host_.Will(Answer::Cancel);
    SelectTeams({3});
    EXPECT_FALSE(PrintRecord(BuildRecordLines(ComputeRecord())));
    EXPECT_EQ(Vars().PrintError, 'Y');
    // Here the copies count is reset to 0 as after a finished printout, but the call still returns
    // false and the error is reported.
    EXPECT_EQ(Vars().PrintOptions.PrintCopies, 0);
    EXPECT_FALSE(host_.Busy);
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Printer/File Error: Device I/O error"});
    SetPrinterDevice(nullptr);
}

}  // namespace
}  // namespace teamreports_test
