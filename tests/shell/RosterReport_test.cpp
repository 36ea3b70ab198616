// The roster printout: its lines, page breaks and copies, in the text file byte for byte.

#include <gtest/gtest.h>

#include "shell/RosterReport.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "support/PrintTest.h"

namespace {

// Builds a PlayerInfoEntry from seven strings in field order, so each case can give untrimmed or
// empty values and check what the printout does with them.
PlayerInfoEntry Info(const char* phone, const char* a1, const char* a2, const char* city,
                     const char* state, const char* zip, const char* other) {
    PlayerInfoEntry e;
    e.Phone = phone;
    e.Address1 = a1;
    e.Address2 = a2;
    e.City = city;
    e.State = state;
    e.Zip = zip;
    e.OtherInfo = other;
    return e;
}

// Team 3 gets five taken slots (4, 7, 12, 23, 30), and every other slot stays free. Slot 20 has
// info but is free, so it must never be printed. Output goes to ROSTER.TXT in the data folder.
class RosterReportTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        Shared& v = Vars();
        v.CurrentTeam = 3;
        v.TeamNames[3] = "Eagles                   ";
        // Every slot is marked free first, so only the players that Add marks 'N' reach the
        // roster.
        for (int n = 1; n <= kMaxPlayerNo; ++n) {
            v.PlayerSlotFree[n] = 'Y';
            v.PlayerNames[n] = "Player " + std::to_string(n);
        }
        // The two high bytes pass into the file unchanged, and the trailing spaces are trimmed
        // from the name line.
        Add(4, "Jos\xE9 \xC1lvarez    ");
        Add(7, "Sam Lee");
        Add(12, "Max Power");
        Add(23, "Al Gore-Smith");
        Add(30, "Zed");
        info_[4] = Info("555-0104", "12 Elm St", "", "Springfield", "IL", "62701", "Captain");
        // The phone is trimmed on both sides, and with no city the city line starts at the state:
        // "OH 44101".
        info_[12] = Info(" 555-0112 ", "9 Oak Ave", "Apt 2", "", "OH", "44101", "");
        info_[20] = Info("555-0120", "", "", "", "", "", "");  // not on the roster
        info_[23] = Info("", "", "", "Dayton", "", "", "");
        info_[30] = Info("", "", "", "", "", "45402", "Kicker  ");
        v.PrintOptions.ReportTitle = "Roster  ";
        v.PrintOptions.PrintFileName = File();
        v.PrintOptions.PrintFileMode = 'R';
        // With 21 lines, page one holds the 5 heading lines plus the blocks of 6, 2, 6 and 3
        // lines, which makes 22. Zed therefore moves to a second page behind a form feed.
        v.LinesPerPage = 21;
    }

    void Add(int n, const std::string& name) {
        Vars().PlayerSlotFree[n] = 'N';
        Vars().PlayerNames[n] = name;
    }

    std::string File() const { return DataFolder() + "ROSTER.TXT"; }
    std::string FileText() const {
        const Bytes b = ReadFileBytes(File());
        return std::string(b.begin(), b.end());
    }

    PlayerInfoTable info_{};
};

// The headings are a blank line, the trimmed title, a blank line, the trimmed team name and
// another blank line: 5 lines in all.
const std::string kHeadings = "\r\nRoster\r\n\r\nEagles\r\n\r\n";

// One copy with LinesPerPage 21: the fifth player's name line finds 22 lines on the page.
const std::string kCopy = kHeadings +
                          "4 - Jos\xE9 \xC1lvarez\r\n"
                          "555-0104\r\n"
                          "12 Elm St\r\n"
                          "Springfield, IL 62701\r\n"
                          "Captain\r\n"
                          "\r\n"
                          "7 - Sam Lee\r\n"
                          "\r\n"
                          "12 - Max Power\r\n"
                          "555-0112\r\n"
                          "9 Oak Ave\r\n"
                          "Apt 2\r\n"
                          "OH 44101\r\n"
                          "\r\n"
                          "23 - Al Gore-Smith\r\n"
                          "Dayton\r\n"
                          "\r\n"
                          "\f\r\n" +
                          kHeadings +
                          "30 - Zed\r\n"
                          "Kicker\r\n"
                          "\r\n"
                          "\r\n"
                          "\f\r\n";

// The copies are written one after another into one file, and PrintCopies counts down to 0.
TEST_F(RosterReportTest, TwoPagesTwoCopiesByteForByte) {
    Vars().PrintOptions.PrintCopies = 2;
    PrintRoster(info_);
    EXPECT_EQ(FileText(), kCopy + kCopy);
    EXPECT_EQ(Vars().PrintError, 'N');
    EXPECT_EQ(Vars().PrintOptions.PrintCopies, 0);
    EXPECT_EQ(Vars().PrintLineCount, 10);  // the second page of the last copy
    EXPECT_FALSE(host_.Busy);
    EXPECT_GT(timer_.Readings, 1);  // the half-second pause ran on the timer
}

// Mode 'A' leaves the earlier bytes in front of the new copy.
TEST_F(RosterReportTest, AppendsToAnEarlierReport) {
    WriteFileBytes(File(), TextBytes("earlier\r\n"));
    Vars().PrintOptions.PrintFileMode = 'A';
    Vars().PrintOptions.PrintCopies = 1;
    PrintRoster(info_);
    EXPECT_EQ(FileText(), "earlier\r\n" + kCopy);
}

TEST_F(RosterReportTest, CityLines) {
    struct Case {
        const char* City;
        const char* State;
        const char* Zip;
        const char* Line;
    };
    // A comma goes only between city and state, and the zip follows after one space. A zip with
    // neither city nor state gives an empty line, and each part is trimmed first.
    for (const Case& c :
         {Case{"Dayton", "OH", "45402", "Dayton, OH 45402"}, Case{"Dayton", "OH", "", "Dayton, OH"},
          Case{"", "OH", "45402", "OH 45402"}, Case{"Dayton", "", "45402", "Dayton 45402"},
          Case{"", "", "45402", ""}, Case{" Dayton ", " OH ", " 45402 ", "Dayton, OH 45402"}}) {
        EXPECT_EQ(RosterCityLine(Info("", "", "", c.City, c.State, c.Zip, "")), c.Line);
    }
}

// "Roster" and "Eagles" have the same length, so both get x 5700. The body's x is set once before
// its first line, not per line.
TEST_F(RosterReportTest, CentresTheBodyAsABlockAndTheTitlesLineByLine) {
    RecordingPrinter printer;
    printer.CharWidth = 100;
    SetPrinterDevice(&printer);
    Shared& v = Vars();
    v.PrintOptions.PrintFileName = "";
    v.PrintOptions.PrintCopies = 1;
    v.TitleFontSize = 14;
    v.TitleBold = -1;
    v.ReportFontSize = 10;
    v.ReportBold = 0;
    // Only slot 7 is taken, and it has no info entry, so the body is its name line and a blank
    // line.
    for (int n = 1; n <= kMaxPlayerNo; ++n)
        v.PlayerSlotFree[n] = n == 7 ? 'N' : 'Y';
    PrintRoster(info_);
    EXPECT_EQ(printer.Calls,
              (std::vector<std::string>{
                  "discard", "print []", "bold", "size 14", "x 5700", "print [Roster]", "print []",
                  "x 5700", "print [Eagles]", "print []", "regular", "size 10", "x 2500",
                  "print [7 - Sam Lee]", "print []", "print []", "new page", "end"}));
}

// The fourth line fails with "not ready" and the host answers Cancel. Nothing after that is
// printed, "end" is never called, and PrintCopies keeps its 3.
TEST_F(RosterReportTest, ACancelledErrorStopsThePrintoutAtOnce) {
    RecordingPrinter printer;
    printer.Failures = {0, 0, 0, kErrDiskNotReady};  // the fourth printed line
    SetPrinterDevice(&printer);
    Vars().PrintOptions.PrintFileName = "";
    Vars().PrintOptions.PrintCopies = 3;
    host_.Will(Answer::Cancel);
    PrintRoster(info_);
    EXPECT_EQ(Vars().PrintError, 'Y');
    EXPECT_FALSE(host_.Busy);
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Printer/File Error: Printer not ready"});
    int printed = 0;
    for (const std::string& call : printer.Calls) {
        if (call.starts_with("print")) ++printed;
        EXPECT_NE(call, "end");
    }
    EXPECT_EQ(printed, 3);
    EXPECT_EQ(Vars().PrintOptions.PrintCopies, 3);
}

// The folder "none" does not exist, so the open fails. The half-second pause and its timer reads
// are never reached.
TEST_F(RosterReportTest, AFailedOpenPrintsNothing) {
    Vars().PrintOptions.PrintFileName = DataFolder() + "none/ROSTER.TXT";
    host_.Will(Answer::Cancel);
    PrintRoster(info_);
    EXPECT_EQ(Vars().PrintError, 'Y');
    EXPECT_FALSE(host_.Busy);
    EXPECT_EQ(timer_.Readings, 0);  // no pause either
}

TEST_F(RosterReportTest, AFileThatCannotBeWrittenStopsAtTheFirstLine) {
    // Every write to /dev/full fails with a full disk.
    Vars().PrintOptions.PrintFileName = "/dev/full";
    // Cancel ends the printout at the first failed write, and the message names the file.
    host_.Will(Answer::Cancel);
    PrintRoster(info_);
    EXPECT_EQ(Vars().PrintError, 'Y');
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Printer/File Error: Disk full - /dev/full"});
    EXPECT_FALSE(host_.Busy);
}

}  // namespace
