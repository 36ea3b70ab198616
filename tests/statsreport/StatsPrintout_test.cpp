// The printed player statistics report of a small data folder, written to a text file and
// compared byte for byte with the expected files in golden/, and the print flow's stops.

#include "statsreport/StatsPrintout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "services/PrintOptions.h"
#include "statsengine/ColumnCodes.h"
#include "statsreport/StatsCommands.h"
#include "statsreport/StatsFolder.h"
#include "store/DataFiles.h"
#include "store/OsFiles.h"

using namespace statsfolder;

namespace {

// Fixture that installs the small statistics folder in the test's data folder and prints to
// REPORT.TXT there, so a test can read the printout back as one string and compare it with a
// golden file.
class StatsPrintoutTest : public PrintTest {
  protected:
    // Output goes to a file in mode 'R', with one copy, a top-N of 999 and 50 lines per page;
    // tests that need page breaks, copies, a top-N or a printer change these after SetUp.
    void SetUp() override {
        PrintTest::SetUp();
        InstallStatsFolder(DataFolder());
        Shared& v = Vars();
        v.PrintOptions.PrintFileName = ReportFile();
        v.PrintOptions.PrintFileMode = 'R';
        v.PrintOptions.PrintCopies = 1;
        v.PrintOptions.PrintTopN = 999;
        v.LinesPerPage = 50;
    }

    // Opens the report of a category as the Reports menu does.
    void Open(char category, std::initializer_list<int> teams) {
        // Team numbers start at 1 and the selection vector at 0, so team t marks index t - 1; {1,
        // 2} marks indexes 0 and 1.
        std::vector<bool> selected(kTeamCount, false);
        for (int t : teams)
            selected[static_cast<std::size_t>(t - 1)] = true;
        TakeTeamSelection(selected);
        // Options are reset after the team selection and before the category and title are set, so
        // every Open starts from the defaults before the Load command builds the report.
        ResetReportOptions();
        Shared& v = Vars();
        v.ReportCategory = category;
        v.PrintOptions.ReportTitle = ProposedReportTitle(category);
        Redo(StatsCommand::Load);
    }

    void Redo(StatsCommand command) {
        StoreStatsSource source;
        RedoReport(report_, command, source);
    }

    std::string ReportFile() const { return DataFolder() + "REPORT.TXT"; }
    // The print call must succeed, and the whole text of the report file is returned.
    std::string Printed() {
        EXPECT_TRUE(PrintStatsReport(report_));
        return FileText(ReportFile());
    }

    StatsReport report_;
};

// Each category is printed for team 1 alone and for teams 1 and 2, and each printout is compared
// with its own golden file, named after the category and the teams.
TEST_F(StatsPrintoutTest, EveryCategoryForOneTeamAndForTwo) {
    struct Case {
        char Category;
        const char* Name;
    };
    const Case cases[] = {{'P', "passing"}, {'C', "receiving"}, {'R', "rushing"},
                          {'D', "defense"}, {'K', "kicking"},   {'T', "returns"}};
    for (const Case& c : cases) {
        const std::string one = std::string(c.Name) + "-eagles.txt";
        Open(c.Category, {1});
        EXPECT_EQ(Printed(), Golden(one)) << one;
        const std::string two = std::string(c.Name) + "-eagles-hawks.txt";
        Open(c.Category, {1, 2});
        EXPECT_EQ(Printed(), Golden(two)) << two;
    }
}

// OnePlayerChosen and CurrentPlayer must be set before the Player command, so the rebuilt report
// is the game-by-game listing of player 4.
TEST_F(StatsPrintoutTest, OnePlayerGameByGame) {
    Open('P', {1});
    Vars().OnePlayerChosen = 'Y';
    Vars().CurrentPlayer = 4;
    Redo(StatsCommand::Player);
    EXPECT_EQ(Printed(), Golden("passing-al-adams.txt"));
}

TEST_F(StatsPrintoutTest, MinimumGamesDividerAndTopPlayers) {
    Open('R', {1, 2});
    Vars().MinimumGames = 2;
    Redo(StatsCommand::Minimum);
    // The top-N limit is set after the Minimum command and is read when the report is printed.
    Vars().PrintOptions.PrintTopN = 3;
    EXPECT_EQ(Printed(), Golden("rushing-minimum-top.txt"));
}

TEST_F(StatsPrintoutTest, FiguresWiderThanTheirColumnWidenItWhenTheyArePrinted) {
    Open('R', {1, 2});
    Vars().MinimumGames = 2;
    Redo(StatsCommand::Minimum);
    Vars().PrintOptions.PrintTopN = 3;
    // This is a reference into the report's own table, so the writes below change what the next
    // Printed call prints without another command.
    auto& yards = report_.Tables.WholeValues[RushingCol::Yds];
    // The fourth row is not listed: its six-digit yards widen nothing.
    yards[static_cast<std::size_t>(SlotAt(report_, 5))] = 123456;
    EXPECT_EQ(Printed(), Golden("rushing-minimum-top.txt"));
    // A six-digit yards total widens the column to its length and a blank in the header, the dash
    // lines and every line.
    yards[1] = 123456;
    // 57 is the width of the widened header line, which the dash lines match.
    const std::string dashes(57, '-');
    EXPECT_EQ(Printed(),
              "\r\n"
              "Rushing Statistics\r\n"
              "\r\n"
              "4 Player(s)      Team         G Rsh    Yds  Avg TD Lg Pts\r\n" +
                  dashes +
                  "\r\n"
                  "Bo Brown         Eagles       3  30    135  4.5  2 20  12\r\n"
                  "Flo Fisher-Grant Hawks        2   7     23  3.3  0  8   0\r\n"
                  "*** Less than 2 Games ***\r\n"
                  "Ed Evans         Hawks        1  15    110  7.3  2 35  14\r\n"
                  " 1 Player(s) not listed\r\n" +
                  dashes +
                  "\r\n"
                  "Totals                        5  55 123456  5.0  4 35  26\r\n"
                  "\r\n"
                  "\f\r\n");
}

TEST_F(StatsPrintoutTest, StaggeredTotalsPageBreaksAndCopies) {
    // The column list of category index 0 is set before Open, so the passing report is built with
    // these seven columns.
    SetList(Vars().CategoryColumns[0],
            {PassingCol::G, PassingCol::Att, PassingCol::Cm, PassingCol::Yds, PassingCol::Int,
             PassingCol::TD, PassingCol::Pct});
    Open('P', {3});
    Shared& v = Vars();
    // 21 lines per page forces page breaks, and the copy count is used up by printing, so it is 0
    // afterwards.
    v.LinesPerPage = 21;
    v.PrintOptions.PrintCopies = 2;
    EXPECT_EQ(Printed(), Golden("passing-owls-pages.txt"));
    EXPECT_EQ(v.PrintOptions.PrintCopies, 0);
}

// The call the printer got just before it printed a line.
std::string CallBefore(const RecordingPrinter& printer, const std::string& line) {
    const auto& calls = printer.Calls;
    // The search starts at 1 because the first call has nothing before it; a line that was never
    // printed gives "(not printed)", which then shows in the failed expectation.
    for (std::size_t i = 1; i < calls.size(); ++i)
        if (calls[i] == "print [" + line + "]") return calls[i - 1];
    return "(not printed)";
}

TEST_F(StatsPrintoutTest, NarrowReportIsCentredOnThePrinterPage) {
    RecordingPrinter printer;
    SetPrinterDevice(&printer);
    Vars().PrintOptions.PrintFileName.clear();
    Open('R', {1});
    ASSERT_TRUE(PrintStatsReport(report_));
    // 12000 twips wide, 120 a character: a line of 40 starts at 6000 - 2400.
    ASSERT_EQ(report_.ReportWidth, 40);
    EXPECT_EQ(CallBefore(printer, report_.PrintHeaderLine), "x 3600");
    EXPECT_EQ(CallBefore(printer, std::string(40, '-')), "x 3600");
    EXPECT_EQ(CallBefore(printer, RowLine(report_, 2)), "x 3600");
    EXPECT_EQ(CallBefore(printer, report_.TotalsLine2), "x 3600");
    // A title is centred by its own length: "Eagles" is 6 characters, 6 × 120 / 2 = 360 twips, so
    // 6000 - 360 gives 5640.
    EXPECT_EQ(CallBefore(printer, "Eagles"), "x 5640");
    EXPECT_EQ(printer.Calls.back(), "end");
}

TEST_F(StatsPrintoutTest, WideReportIsPrintedFromTheLeftMargin) {
    RecordingPrinter printer;
    SetPrinterDevice(&printer);
    Vars().PrintOptions.PrintFileName.clear();
    SetList(Vars().CategoryColumns[0],
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23});
    Open('P', {1});
    ASSERT_TRUE(PrintStatsReport(report_));
    // With all 23 passing columns the report is at least 80 characters wide, so the header and the
    // rows are printed without an "x" position call before them.
    ASSERT_GE(report_.ReportWidth, 80);
    EXPECT_EQ(CallBefore(printer, report_.PrintHeaderLine).rfind("x ", 0), std::string::npos);
    EXPECT_EQ(CallBefore(printer, RowLine(report_, 2)).rfind("x ", 0), std::string::npos);
    // The title is centred whatever the width.
    EXPECT_EQ(CallBefore(printer, "Passing Statistics").rfind("x ", 0), 0u);
}

TEST_F(StatsPrintoutTest, CancelledOutputErrorStopsThePrintoutWithTheArrowPointer) {
    RecordingPrinter printer;
    SetPrinterDevice(&printer);
    Vars().PrintOptions.PrintFileName.clear();
    Open('R', {1});
    // The fifth line fails; Cancel stops the printout there.
    printer.Failures = {0, 0, 0, 0, kErrDiskNotReady};
    host_.Will(Answer::Cancel);
    EXPECT_FALSE(PrintStatsReport(report_));
    EXPECT_EQ(Vars().PrintError, 'Y');
    EXPECT_FALSE(host_.Busy);
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(host_.Messages[0].Title, "Printer/File Error");
    // The failure comes before the header line, so the header is never printed; Cancel leaves
    // PrintError set to 'Y', the host no longer busy and a single error message.
    EXPECT_EQ(std::count(printer.Calls.begin(), printer.Calls.end(),
                         "print [" + report_.PrintHeaderLine + "]"),
              0);
}

}  // namespace
