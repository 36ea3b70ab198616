// A printout with its own print job: copies, page line counts, fonts and target come from the
// job, the outcome from Run and PrintLine; the shared print options are neither read nor
// changed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "services/PrintService.h"
#include "services/ReportPrintout.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "support/PrintTest.h"

namespace {

// Fixture for a printout that carries its own PrintJob. SetUp points every shared print option
// somewhere else, so ExpectSharedOptionsUntouched catches any output or count that goes through
// the shared options instead of the job.
class ReportPrintoutTest : public PrintTest {
  protected:
    void SetUp() override {
        // The base SetUp runs first, so the values below are written over whatever it leaves
        // rather than being replaced by it.
        PrintTest::SetUp();
        // Shared options that would print elsewhere, differently: the job must not use them.
        Shared& v = Vars();
        // Each shared value differs from the job's: SHARED.TXT versus JOB.TXT, "Shared title"
        // versus "Job title", and sizes 8 versus the job's 14 and 10. Any of them turning up in
        // the output shows the printout read the shared options.
        v.PrintOptions.PrintFileName = DataFolder() + "SHARED.TXT";
        v.PrintOptions.PrintCopies = 5;
        v.PrintOptions.ReportTitle = "Shared title";
        v.LinesPerPage = 99;
        v.TitleFontSize = 8;
        v.ReportFontSize = 8;
    }

    // Builds a job that writes to JOB.TXT in the data folder. The font order is title size, title
    // bold, report size, report bold, as the font test shows: Font(1) gives bold and size 14,
    // Font(2) gives regular and size 10.
    PrintJob FileJob(int copies, int linesPerPage) const {
        PrintJob job;
        job.ReportTitle = "Job title";
        job.Target = {DataFolder() + "JOB.TXT", false};
        job.Copies = copies;
        job.LinesPerPage = linesPerPage;
        job.Fonts = {14, true, 10, false};
        return job;
    }

    std::string FileText(const std::string& path) const {
        // The raw bytes are compared, so the CR LF pairs and form feeds must match exactly.
        const Bytes b = ReadFileBytes(path);
        return std::string(b.begin(), b.end());
    }

    // A copy of a title and three body lines, a page break when the page is full.
    static bool ThreeLines(ReportPrintout& out) {
        // The title line also counts toward LineCount. With three lines per page it fills the page
        // together with "one" and "two".
        if (!out.Line(out.Job().ReportTitle)) return false;
        for (const char* text : {"one", "two", "three"}) {
            // The page is checked before each body line rather than after it. A page break is
            // therefore written only when another line follows, and a full last page still ends
            // with only the single form feed at the end.
            if (out.LineCount() >= out.Job().LinesPerPage) {
                if (!out.FormFeed()) return false;
                // The count is reset after FormFeed because FormFeed itself adds a line, as the
                // final count of 2 in the first test shows.
                out.SetLineCount(0);
            }
            if (!out.Line(text)) return false;
        }
        // The closing form feed's result becomes the outcome of the copy.
        return out.FormFeed();
    }

    // The shared copy count, line count, error flag and file must stay as SetUp and the base
    // fixture left them, so a job that wrote through any of them is caught.
    void ExpectSharedOptionsUntouched() const {
        const Shared& v = Vars();
        EXPECT_EQ(v.PrintOptions.PrintCopies, 5);
        EXPECT_EQ(v.PrintLineCount, 0);
        EXPECT_EQ(v.PrintError, 'N');
        EXPECT_FALSE(std::filesystem::exists(DataFolder() + "SHARED.TXT"));
    }
};

TEST_F(ReportPrintoutTest, PrintsEveryCopyOfItsJobWithItsOwnCounts) {
    // Two copies with three lines per page force one page break inside each copy.
    ReportPrintout out(FileJob(2, 3));
    EXPECT_TRUE(out.Run(ThreeLines));
    // Trace for one copy: the title, "one" and "two" make the count 3. Before "three" the count is
    // 3 >= 3, so a form feed is written and the count is reset to 0. Then "three" and the closing
    // form feed follow. The same block repeats for the second copy.
    EXPECT_EQ(FileText(DataFolder() + "JOB.TXT"),
              "Job title\r\none\r\ntwo\r\n\f\r\nthree\r\n\f\r\n"
              "Job title\r\none\r\ntwo\r\n\f\r\nthree\r\n\f\r\n");
    // Run counts the job's copies down from 2 to 0.
    EXPECT_EQ(out.CopiesLeft(), 0);
    EXPECT_EQ(out.LineCount(), 2);  // the last page: "three" and the form feed
    EXPECT_FALSE(out.Failed());
    ExpectSharedOptionsUntouched();
}

TEST_F(ReportPrintoutTest, TheJobsFontsAreSet) {
    RecordingPrinter printer;
    SetPrinterDevice(&printer);
    PrintJob job = FileJob(1, 60);
    // An empty Target sends the output to the printer device instead of a file.
    job.Target = {};
    ReportPrintout out(job);
    EXPECT_TRUE(out.Run([](ReportPrintout& o) {
        o.Font(1);
        if (!o.Line("title")) return false;
        o.Font(2);
        return o.Line("body") && o.FormFeed();
    }));
    // Each Font call gives a weight call and then a size call from the job's fonts, never the
    // shared size 8. The sequence starts with "discard" and ends with "end".
    EXPECT_EQ(printer.Calls,
              (std::vector<std::string>{"discard", "bold", "size 14", "print [title]", "regular",
                                        "size 10", "print [body]", "new page", "end"}));
    SetPrinterDevice(nullptr);
    ExpectSharedOptionsUntouched();
}

TEST_F(ReportPrintoutTest, ACancelledErrorIsTheOutcomeAndStopsThePrintout) {
    struct Case {
        const char* Name;
        // Each entry answers one device call in order: zero lets the call succeed, and a nonzero
        // code fails it.
        std::vector<int> Failures;  // of the printer's PrintText/NewPage/EndDoc calls
        bool Stopped;               // in a copy (else only the closing failed)
        int CopiesLeft;
    };
    // First case: the first PrintText (the title) succeeds and the second ("one") fails inside
    // copy one. Second case: each copy makes four PrintText calls and one NewPage, so the 11th
    // call, after 2 × 5, is the closing EndDoc.
    for (const Case& c :
         {Case{"second line", {0, kErrDeviceIO}, true, 2},
          Case{"closing", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kErrDeviceIO}, false, 0}}) {
        RecordingPrinter printer;
        printer.Failures = c.Failures;
        SetPrinterDevice(&printer);
        host_.Messages.clear();
        // Answering Cancel to the error message makes the error the outcome, so Run returns false.
        host_.Will(Answer::Cancel);
        PrintJob job = FileJob(2, 60);
        job.Target = {};
        ReportPrintout out(job);
        // Counts how many times the copy body ran, to show whether printing stopped inside a copy.
        int copies = 0;
        EXPECT_FALSE(out.Run([&](ReportPrintout& o) {
            ++copies;
            return ThreeLines(o);
        })) << c.Name;
        EXPECT_TRUE(out.Failed()) << c.Name;
        EXPECT_EQ(copies, c.Stopped ? 1 : 2) << c.Name;
        // When printing stops inside the first copy, CopiesLeft stays at 2. When only the closing
        // fails, both copies were counted down to 0.
        EXPECT_EQ(out.CopiesLeft(), c.CopiesLeft) << c.Name;
        EXPECT_EQ(MessageLines(host_),
                  std::vector<std::string>{"Printer/File Error: Device I/O error"})
            << c.Name;
        // After a failure the last device call is always "discard", in both cases.
        EXPECT_EQ(printer.Calls.back(), "discard") << c.Name;
        SetPrinterDevice(nullptr);
        ExpectSharedOptionsUntouched();
    }
}

TEST_F(ReportPrintoutTest, PrintLineGivesItsOutcomeToItsCaller) {
    // The "missing" folder is never made, so opening this file fails with path not found.
    const PrintTarget missing{DataFolder() + "missing/REPORT.TXT", false};
    host_.Will(Answer::Cancel);
    // Mode "O" opens the target. With Cancel as the answer, the failure is returned to the caller.
    EXPECT_FALSE(PrintLine("", "O", missing));
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Printer/File Error: Path not found - " + missing.FileName});
    // The outcome goes only to the caller; the shared error flag stays 'N'.
    EXPECT_EQ(Vars().PrintError, 'N');

    const PrintTarget file{DataFolder() + "REPORT.TXT", false};
    EXPECT_TRUE(PrintLine("", "O", file));
    EXPECT_TRUE(PrintLine("line", "P", file));
    EXPECT_TRUE(PrintLine("", "C", file));
    // Opening and closing write nothing, so the file holds only the printed line.
    EXPECT_EQ(FileText(DataFolder() + "REPORT.TXT"), "line\r\n");
    EXPECT_EQ(Vars().PrintError, 'N');
}

// The shared-options variant, for contrast: its copy and line counts end up in the shared options.
TEST_F(ReportPrintoutTest, TheSharedPrintoutLeavesItsCountsInTheSharedOptions) {
    Shared& v = Vars();
    v.PrintOptions.PrintFileName = DataFolder() + "JOB.TXT";
    v.PrintOptions.PrintCopies = 2;
    v.LinesPerPage = 3;
    // RunSharedPrintout takes its title, file, copies and page length from the shared options set
    // just above.
    EXPECT_TRUE(RunSharedPrintout(ThreeLines));
    // 19 bytes is the title with its CR LF (14) plus "one" with its CR LF (5).
    EXPECT_EQ(FileText(DataFolder() + "JOB.TXT").substr(0, 19), "Shared title\r\none\r\n");
    // The shared copy count is counted down from 2 to 0, just as the job's is.
    EXPECT_EQ(v.PrintOptions.PrintCopies, 0);
    EXPECT_EQ(v.PrintLineCount, 2);
    EXPECT_EQ(v.PrintError, 'N');
}

}  // namespace
