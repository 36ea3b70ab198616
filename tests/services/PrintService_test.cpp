// The print service: the text file's bytes, append and replace, output errors with Retry and
// Cancel, the program's own files, the printer operations and the pause. (How the text file is
// written in place: PrintFile_test.)

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "services/PrintFile.h"
#include "services/PrintService.h"
#include "store/DataFiles.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "support/CountedCalls.h"
#include "support/FaultyCalls.h"
#include "support/PrintTest.h"

namespace {

// Printing reads its file name and mode from the shared Vars() options, so each test sets them
// before it opens. The PrintTest base provides host_, which records each message and gives the
// queued answers.
class PrintServiceTest : public PrintTest {
  protected:
    std::string ReportFile() const { return DataFolder() + "REPORT.TXT"; }

    // An empty path sends output to the printer device instead of a file. Mode 'A' appends, and
    // the other letters tested, 'R' and 'X', replace.
    void ToFile(const std::string& path, char mode = 'R') {
        Vars().PrintOptions.PrintFileName = path;
        Vars().PrintOptions.PrintFileMode = mode;
    }

    // The second argument of PrintLine is a command: 'O' opens the output, 'P' prints one line and
    // 'C' closes it.
    void PrintAll(const std::vector<std::string>& lines) {
        PrintLine("", "O");
        for (const std::string& line : lines)
            PrintLine(line, "P");
        PrintLine("", "C");
    }

    std::string FileText(const std::string& path) const {
        const Bytes b = ReadFileBytes(path);
        return std::string(b.begin(), b.end());
    }
};

// Trailing blanks are cut and leading blanks stay, so an all-blank line becomes empty. Bytes above
// 127 pass through unchanged, and every line ends in CR LF. kFormFeedLine writes a form feed as a
// line of its own.
TEST_F(PrintServiceTest, FileLinesLoseTrailingBlanksAndEndWithCrLf) {
    ToFile(ReportFile());
    PrintAll({"  Title  ", "", "   ", "Jos\xE9 Mu\xF1oz", kFormFeedLine, "last"});
    EXPECT_EQ(FileText(ReportFile()), "  Title\r\n\r\n\r\nJos\xE9 Mu\xF1oz\r\n\f\r\nlast\r\n");
    EXPECT_EQ(Vars().PrintError, 'N');
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(PrintServiceTest, AppendAddsToTheFileAndReplaceStartsItAgain) {
    struct Case {
        char Mode;
        bool Exists;
        std::string Expected;
    };
    // Append keeps the old text and creates a missing file. Replace and the unknown mode 'X' start
    // the file empty.
    for (const Case& c :
         {Case{'A', true, "old\r\nnew\r\n"}, Case{'A', false, "new\r\n"},
          Case{'R', true, "new\r\n"}, Case{'X', true, "new\r\n"}, Case{'R', false, "new\r\n"}}) {
        std::filesystem::remove(ReportFile());
        if (c.Exists) WriteFileBytes(ReportFile(), TextBytes("old\r\n"));
        ToFile(ReportFile(), c.Mode);
        PrintAll({"new"});
        EXPECT_EQ(FileText(ReportFile()), c.Expected) << c.Mode << c.Exists;
    }
}

// A failed open shows one Retry/Cancel message with no icon. A missing folder gives 'Path not
// found', a folder named as the file gives 'Path/File access error', and an all-blank name gives
// 'Bad file name or number' with no name after it.
TEST_F(PrintServiceTest, OpenErrorsOfferRetryAndCancel) {
    struct Case {
        std::string Path;
        std::string Text;
    };
    // Each names the file, where the name is not all blanks.
    for (const Case& c : {Case{DataFolder() + "missing/REPORT.TXT",
                               "Path not found - " + DataFolder() + "missing/REPORT.TXT"},
                          Case{"   ", "Bad file name or number"},
                          Case{DataFolder(), "Path/File access error - " + DataFolder()}}) {
        host_.Messages.clear();
        ToFile(c.Path);
        // Queues the answer to the next message. Cancel ends the open with PrintError set to 'Y'.
        host_.Will(Answer::Cancel);
        PrintLine("", "O");
        EXPECT_EQ(Vars().PrintError, 'Y') << c.Path;
        ASSERT_EQ(host_.Messages.size(), 1u);
        EXPECT_EQ(host_.Messages[0].Title, "Printer/File Error");
        EXPECT_EQ(host_.Messages[0].Text, c.Text);
        EXPECT_EQ(host_.Messages[0].Buttons, MsgButtons::RetryCancel);
        EXPECT_EQ(host_.Messages[0].Icon, MsgIcon::None);
        // PrintError stays until the next call.
        PrintLine("", "C");
        // The next call, here a close, resets PrintError to 'N'.
        EXPECT_EQ(Vars().PrintError, 'N');
    }
}

// A line printed when no output is open is reported as a bad file name or number, followed by the
// file's name.
TEST_F(PrintServiceTest, LinesWithoutAnOpenFileAreAnError) {
    ToFile(ReportFile());
    host_.Will(Answer::Cancel);
    PrintLine("stray", "P");
    EXPECT_EQ(
        MessageLines(host_),
        std::vector<std::string>{"Printer/File Error: Bad file name or number - " + ReportFile()});
    EXPECT_EQ(Vars().PrintError, 'Y');
}

// Paths are resolved before they are compared. A '..' segment and a symbolic link inside the data
// folder lead to a data file, and so count as the program's. The target of a data-folder link
// counts, and so does another hard link of a data file. Names compare with case, so qzteams.dat is
// not the program's, and neither is the same name in a subfolder or an empty path.
TEST_F(PrintServiceTest, TheProgramsOwnFilesAreRecognised) {
    namespace fs = std::filesystem;
    const std::string data = DataFolder();
    fs::create_directories(data + "sub");
    WriteFileBytes(data + "QZPS4.DAT", Filled(110, 0));
    fs::create_symlink(data + "QZPS4.DAT", data + "sub/link.txt");
    // Files outside the data folder: one that a data file links to, another name (a hard link)
    // of a data file, and a file of two hard links that are neither.
    const std::string outside = data + "../outside/";
    fs::create_directories(outside);
    WriteFileBytes(outside + "notes.txt", TextBytes("notes"));
    fs::create_symlink(outside + "notes.txt", data + "QZGS1.DAT");
    fs::create_hard_link(data + "QZPS4.DAT", outside + "hard.txt");
    WriteFileBytes(outside + "pair.txt", TextBytes("pair"));
    fs::create_hard_link(outside + "pair.txt", outside + "pair2.txt");
    const std::string settings = GetWindowsDir() + "CRQZ.INI";
    struct Case {
        std::string Path;
        bool Own;
    };
    for (const Case& c : {
             // The settings file in the folder GetWindowsDir gives counts as the program's own,
             // like the files in the data folder.
             Case{settings, true},
             Case{data + "QZTEAMS.DAT", true},
             Case{data + "QZPN7.DAT", true},  // not there yet: still the program's
             Case{data + "sub/../QZPS4.DAT", true},
             Case{data + "sub/link.txt", true},
             Case{data + "QZRPTFMT.DAT", true},
             Case{data + "REPORT.TXT", false},
             Case{data + "qzteams.dat", false},
             Case{data + "sub/QZTEAMS.DAT", false},
             Case{data + "QZ.TXT", false},
             Case{outside + "notes.txt", true},
             Case{outside + "hard.txt", true},
             Case{outside + "pair.txt", false},
             Case{outside + "other.txt", false},
             Case{"", false},
         }) {
        EXPECT_EQ(IsProgramFile(c.Path), c.Own) << c.Path;
    }
}

// The check of a print file's name costs little more than looking up the file once, however
// many data files the folder holds: only the data files that are links are looked up.
TEST_F(PrintServiceTest, TheOwnFileCheckLooksUpTheTargetOnceAndOnlyTheLinkedDataFiles) {
    namespace fs = std::filesystem;
    // Four hundred plain data files plus one data name that is a symbolic link to a file outside
    // the folder.
    const std::string data = DataFolder();
    for (int team = 1; team <= 100; ++team) {
        for (const char* kind : {"PN", "PI", "GS", "PS"}) {
            WriteFileBytes(data + "QZ" + kind + std::to_string(team) + ".DAT", Filled(10, 0));
        }
    }
    const std::string outside = data + "../outside/";
    fs::create_directories(outside);
    WriteFileBytes(outside + "elsewhere.txt", TextBytes("x"));
    fs::create_symlink(outside + "elsewhere.txt", data + "QZPS101.DAT");
    const std::string report = outside + "report.txt";
    // Runs once before the report file exists and once after, so both the missing and the present
    // target are measured.
    for (const bool exists : {false, true}) {
        if (exists) WriteFileBytes(report, TextBytes("old"));
        CountedCalls calls;
        {
            // CountedCalls records every path that is looked up while InstalledCalls is in scope.
            const InstalledCalls installed(calls);
            EXPECT_FALSE(IsProgramFile(report));
        }
        // The report path itself is looked up exactly once.
        EXPECT_EQ(calls.Looks[report], 1) << exists;
        int inData = 0;
        for (const auto& [path, count] : calls.Looks) {
            // The report formats file is one of the program's own files, looked up by name.
            if (path.starts_with(data) && path.ends_with(".DAT") && !path.ends_with("QZRPTFMT.DAT"))
                inData += count;
        }
        // The four hundred plain data files are never looked up. At most one data-folder lookup is
        // allowed when the report exists, and none when it does not.
        EXPECT_LE(inData, exists ? 1 : 0) << exists;
    }
}

// The program's own file is refused at the open: its 4000 bytes stay unchanged, and the message
// ends with the file's name.
TEST_F(PrintServiceTest, PrintingIntoADataFileIsRefusedAndLeavesItAlone) {
    const std::string teams = DataFolder() + "QZTEAMS.DAT";
    WriteFileBytes(teams, Filled(4000, 'T'));
    ToFile(teams);
    host_.Will(Answer::Cancel);
    PrintLine("", "O");
    EXPECT_EQ(Vars().PrintError, 'Y');
    EXPECT_EQ(MessageLines(host_), std::vector<std::string>{std::string("Printer/File Error: ") +
                                                            kOwnDataFileMessage + " - " + teams});
    EXPECT_EQ(ReadFileBytes(teams), Filled(4000, 'T'));
}

TEST_F(PrintServiceTest, PrinterOutputGoesThroughThePrinter) {
    RecordingPrinter printer;
    SetPrinterDevice(&printer);
    ToFile("");
    PrintAll({"  Title  ", kFormFeedLine, "body"});
    // Printer output keeps leading and trailing blanks and turns kFormFeedLine into a new page.
    // The open first discards any document left over, and the close ends the document.
    EXPECT_EQ(printer.Calls, (std::vector<std::string>{"discard", "print [  Title  ]", "new page",
                                                       "print [body]", "end"}));
    // FontNameSettings counts each time the font name was assigned. Five settings are expected for
    // this open, three lines and close.
    EXPECT_EQ(printer.FontName, "Courier New");
    EXPECT_EQ(printer.FontNameSettings, 5);
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(PrintServiceTest, FileOutputStillSetsThePrinterFontName) {
    RecordingPrinter printer;
    SetPrinterDevice(&printer);
    ToFile(ReportFile());
    PrintAll({"a"});
    // With file output the printer still gets font-name settings and the opening discard, but it
    // prints nothing.
    EXPECT_EQ(printer.FontNameSettings, 3);
    EXPECT_EQ(printer.Calls, std::vector<std::string>{"discard"});
}

TEST_F(PrintServiceTest, PrinterErrors) {
    struct Case {
        bool Installed;
        int Code;
        std::string Text;
    };
    // With no printer device the message is 'Printer not ready'. An installed device's failure
    // code picks the text: kErrDiskNotReady also reads 'Printer not ready', and kErrDeviceIO reads
    // 'Device I/O error'.
    for (const Case& c :
         {Case{false, 0, "Printer not ready"}, Case{true, kErrDiskNotReady, "Printer not ready"},
          Case{true, kErrDeviceIO, "Device I/O error"}}) {
        RecordingPrinter printer;
        printer.Failures = {c.Code};
        SetPrinterDevice(c.Installed ? &printer : nullptr);
        ToFile("");
        host_.Messages.clear();
        host_.Will(Answer::Cancel);
        PrintLine("line", "P");
        EXPECT_EQ(Vars().PrintError, 'Y');
        EXPECT_EQ(MessageLines(host_), std::vector<std::string>{"Printer/File Error: " + c.Text});
    }
}

// The first print fails, and Retry repeats it. Only the successful attempt shows in Calls, so the
// line appears exactly once.
TEST_F(PrintServiceTest, PrinterRetryPrintsTheLineOnce) {
    RecordingPrinter printer;
    printer.Failures = {kErrDiskNotReady};
    SetPrinterDevice(&printer);
    ToFile("");
    host_.Will(Answer::Retry);
    PrintLine("line", "P");
    EXPECT_EQ(Vars().PrintError, 'N');
    EXPECT_EQ(printer.Calls, std::vector<std::string>{"print [line]"});
}

TEST_F(PrintServiceTest, CancelDropsThePrinterDocumentAndACancelledPrinterAsksNothing) {
    struct Case {
        int Code;
        std::vector<std::string> Messages;
    };
    for (const Case& c : {Case{kErrDiskNotReady, {"Printer/File Error: Printer not ready"}},
                          Case{kErrPrintCancelled, {}}}) {
        RecordingPrinter printer;
        // 0 lets the first line print, and the code makes the second line fail.
        printer.Failures = {0, c.Code};  // the second line
        SetPrinterDevice(&printer);
        ToFile("");
        host_.Messages.clear();
        if (!c.Messages.empty()) host_.Will(Answer::Cancel);
        PrintLine("", "O");
        PrintLine("one", "P");
        PrintLine("two", "P");
        EXPECT_EQ(Vars().PrintError, 'Y') << c.Code;
        // After the failure the document is discarded instead of ended. With kErrPrintCancelled no
        // message is shown, yet PrintError is still 'Y'.
        EXPECT_EQ(printer.Calls, (std::vector<std::string>{"discard", "print [one]", "discard"}));
        EXPECT_EQ(MessageLines(host_), c.Messages);
    }
}

// An open with nothing else done still discards any document a cancelled printout left behind.
TEST_F(PrintServiceTest, OpeningDropsADocumentLeftByACancelledPrintout) {
    RecordingPrinter printer;
    SetPrinterDevice(&printer);
    ToFile("");
    PrintLine("", "O");
    EXPECT_EQ(printer.Calls, std::vector<std::string>{"discard"});
}

TEST_F(PrintServiceTest, PrinterFontSizesAndBold) {
    struct Case {
        int Which;
        std::int16_t Size;
        std::int16_t Bold;
        std::vector<std::string> Calls;
    };
    // Sizes 0 and 1 fall back to 12 while 2 is kept, and a bold flag of -1 or 1 selects bold.
    // Which 1 uses the title settings, while Which 2 and Which 0 both use the report settings.
    for (const Case& c :
         {Case{1, 0, -1, {"bold", "size 12"}}, Case{1, 1, 0, {"regular", "size 12"}},
          Case{1, 2, 0, {"regular", "size 2"}}, Case{1, 14, 1, {"bold", "size 14"}},
          Case{2, 9, 0, {"regular", "size 9"}}, Case{0, 1, -1, {"bold", "size 12"}}}) {
        RecordingPrinter printer;
        SetPrinterDevice(&printer);
        Shared& v = Vars();
        // Both sets start at size 99 and not bold, so reading the wrong set would show in the
        // recorded calls.
        v.TitleFontSize = v.ReportFontSize = 99;
        v.TitleBold = v.ReportBold = 0;
        (c.Which == 1 ? v.TitleFontSize : v.ReportFontSize) = c.Size;
        (c.Which == 1 ? v.TitleBold : v.ReportBold) = c.Bold;
        SetPrinterFont(c.Which);
        EXPECT_EQ(printer.Calls, c.Calls) << c.Which << " " << c.Size;
    }
    SetPrinterDevice(nullptr);
    // With no printer device SetPrinterFont returns without printer calls.
    SetPrinterFont(1);  // no printer: nothing happens
}

TEST_F(PrintServiceTest, CentringUsesWholeTwips) {
    RecordingPrinter printer;
    // The expected position is (12000.4 - 20 × 100.3) / 2 = (12000.4 - 2006) / 2 = 4997.2, which
    // is printed as the whole number 4997.
    printer.Page = 12000.4;
    printer.CharWidth = 100.3;  // 20 characters: 2006 twips
    SetPrinterDevice(&printer);
    CenterPrintText(std::string(20, 'x'));
    EXPECT_EQ(printer.Calls, std::vector<std::string>{"x 4997"});
}

// The hourglass sets the host's busy state and the arrow clears it.
TEST_F(PrintServiceTest, PointerStates) {
    ShowHourglassPointer();
    EXPECT_TRUE(host_.Busy);
    ShowArrowPointer();
    EXPECT_FALSE(host_.Busy);
}

TEST_F(PrintServiceTest, WaitSecondsEndsOnTheNearestWholeSecond) {
    struct Case {
        double Start;
        float Seconds;
        double LastReading;  // the reading that ended the wait
    };
    // The timer steps by 1/8 second; the midnight cases end on the first reading after 0.
    for (const Case& c :
         {Case{100.25, 0.5f, 101.0}, Case{100.0, 0.5f, 100.125}, Case{101.0, 0.5f, 102.0},
          Case{100.625, 0.5f, 101.0}, Case{86399.625, 0.5f, 0.125}, Case{86398.0, 3.0f, 1.0}}) {
        // The end time is the start plus the wait, rounded half to even to a whole second, and the
        // wait ends on the first later reading at or past it. 100.0 + 0.5 = 100.5 rounds to 100,
        // so the first later reading, 100.125, ends the wait. 101.0 + 0.5 = 101.5 rounds to 102.
        // 86398 + 3 = 86401 wraps past midnight to 1.
        FakeTimer timer(c.Start, 0.125);
        SetSecondsTimer([&] { return timer.Read(); });
        WaitSeconds(c.Seconds);
        EXPECT_NEAR(timer.Last, c.LastReading, 1e-6) << c.Start << " + " << c.Seconds;
    }
}

TEST_F(PrintServiceTest, TheSystemTimerCountsSecondsSinceMidnight) {
    // Passing nullptr restores the system timer, whose reading must fall within one day of
    // seconds.
    SetSecondsTimer(nullptr);
    const double now = SecondsSinceMidnight();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 86400.0);
}

}  // namespace
