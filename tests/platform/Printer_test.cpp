// The printer side of the print service, printing into a PDF file offscreen: pages, page breaks,
// full pages and the printer's errors.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPrinter>
#include <regex>

#include "platform/Printer.h"
#include "services/PrintService.h"
#include "shell/RosterReport.h"
#include "store/Shared.h"
#include "support/PrintTest.h"

namespace {

class PrinterTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        pdf_ = DataFolder() + "out.pdf";
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QString::fromStdString(pdf_));
        printer_.setPageSize(QPageSize(QPageSize::Letter));
        SetPrinterDevice(&device_);
        Vars().PrintOptions.PrintFileName = "";
    }

    void TearDown() override {
        SetPrinterDevice(nullptr);
        device_.Discard();
        PrintTest::TearDown();
    }

    // The pages of the PDF file (its page objects).
    int PdfPages() const {
        const Bytes b = ReadFileBytes(pdf_);
        const std::string text(b.begin(), b.end());
        const std::regex page("/Type\\s*/Page[^s]");
        return static_cast<int>(
            std::distance(std::sregex_iterator(text.begin(), text.end(), page), {}));
    }

    void Print(const std::vector<std::string>& lines) {
        PrintLine("", "O");
        for (const std::string& line : lines)
            PrintLine(line, "P");
        PrintLine("", "C");
    }

    std::string pdf_;
    QPrinter printer_{QPrinter::HighResolution};
    QtPrinterDevice device_{printer_};
};

TEST_F(PrinterTest, FormFeedStartsANewPageAndTheLastOneLeavesNoBlankSheet) {
    Print({"Page one", kFormFeedLine, "Page two", kFormFeedLine});
    EXPECT_EQ(Vars().PrintError, 'N');
    EXPECT_EQ(PdfPages(), 2);
    EXPECT_GT(ReadFileBytes(pdf_).size(), 1000u);
    EXPECT_FALSE(device_.Printing());
}

TEST_F(PrinterTest, AFullPageGoesOnToTheNextOne) {
    Vars().ReportFontSize = 12;
    SetPrinterFont(2);
    std::vector<std::string> lines(150, "A line of the report");
    Print(lines);
    EXPECT_EQ(PdfPages(), 3);  // about 60 lines of 12 points fit on a letter page
}

TEST_F(PrinterTest, CourierNewAtTheChosenSizeAndWeight) {
    Vars().TitleFontSize = 16;
    Vars().TitleBold = -1;
    PrintLine("", "O");
    SetPrinterFont(1);
    EXPECT_EQ(device_.Font().family(), "Courier New");
    EXPECT_EQ(device_.Font().pointSize(), 16);
    EXPECT_TRUE(device_.Font().bold());
    EXPECT_TRUE(QFontInfo(device_.Font()).fixedPitch());
    Vars().ReportFontSize = 0;
    SetPrinterFont(2);
    EXPECT_EQ(device_.Font().pointSize(), 12);
    EXPECT_FALSE(device_.Font().bold());
}

TEST_F(PrinterTest, CentringMeasuresOnThePrintedPage) {
    const double page = device_.PageWidth();
    EXPECT_NEAR(page, 1440 * 8.5, 1440 * 1.5);  // the printable width of a letter page
    const double narrow = device_.TextWidth("abc");
    EXPECT_NEAR(device_.TextWidth("abcdef"), 2 * narrow, 2);  // fixed pitch
    EXPECT_GT(narrow, 0);
}

TEST_F(PrinterTest, NothingPrintedMakesNoDocument) {
    Print({});
    EXPECT_FALSE(PathExists(pdf_));
}

TEST_F(PrinterTest, APrinterThatCannotStartIsNotReady) {
    printer_.setOutputFileName(QString::fromStdString(DataFolder() + "none/out.pdf"));
    host_.Will(Answer::Cancel);
    Print({"line"});
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Printer/File Error: Printer not ready"});
}

TEST_F(PrinterTest, TheRosterPrintsTwoPagesPerCopy) {
    Shared& v = Vars();
    v.CurrentTeam = 1;
    v.TeamNames[1] = "Eagles";
    v.LinesPerPage = 21;
    v.PrintOptions.ReportTitle = "Roster";
    v.PrintOptions.PrintCopies = 2;
    PlayerInfoTable info{};
    for (int n = 1; n <= kMaxPlayerNo; ++n) {
        v.PlayerSlotFree[n] = n <= 10 ? 'N' : 'Y';
        v.PlayerNames[n] = "Player " + std::to_string(n);
    }
    PrintRoster(info);  // 5 heading lines and 10 players of 2 lines: 2 pages per copy
    EXPECT_EQ(v.PrintError, 'N');
    EXPECT_EQ(PdfPages(), 4);
}

}  // namespace
