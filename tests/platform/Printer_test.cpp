// The printer side of the print service, printing into a PDF file offscreen: pages, page breaks,
// full pages, the printer's errors and Retry, the Setup choices and one copy in every job, and
// the PDF file that is named when the first job starts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <regex>

#include "platform/CommonDialogs.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/QtHost.h"
#include "services/PrintService.h"
#include "shell/RosterReport.h"
#include "store/Shared.h"
#include "support/PrintTest.h"
#include "support_gui/WindowTest.h"

namespace {

class PrinterTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        pdf_ = DataFolder() + "out.pdf";
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QString::fromStdString(pdf_));
        printer_.setPageSize(QPageSize(QPageSize::Letter));
        printer_.setPageOrientation(QPageLayout::Portrait);
        SetPrinterDevice(&device_);
        Vars().PrintOptions.PrintFileName = "";
    }

    void TearDown() override {
        SetPrinterDevice(nullptr);
        device_.Discard();
        EXPECT_EQ(PendingDialogScripts(), 0);
        EXPECT_EQ(PendingModalScripts(), 0);
        PrintTest::TearDown();
    }

    // The pages of the PDF file (its page objects).
    int PdfPages() const { return PdfPages(pdf_); }
    static int PdfPages(const std::string& pdf) {
        const Bytes b = ReadFileBytes(pdf);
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

    // The page size of the PDF file in points, "width x height".
    static std::string PdfPageSize(const std::string& pdf) {
        const Bytes b = ReadFileBytes(pdf);
        const std::string text(b.begin(), b.end());
        std::smatch m;
        const std::regex box("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)");
        if (!std::regex_search(text, m, box)) return "none";
        return std::to_string(std::lround(std::stod(m[1]))) + " x " +
               std::to_string(std::lround(std::stod(m[2])));
    }

    std::string pdf_;
    QPrinter printer_{QPrinter::HighResolution};  // the Setup choices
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

TEST_F(PrinterTest, APrinterThatCannotStartIsNotReadyAndTheNextPrintoutWorks) {
    const std::string folder = DataFolder() + "\xD0\x9F\xD0\x94\xD0\xA4/";  // ПДФ
    pdf_ = folder + "out.pdf";
    printer_.setOutputFileName(QString::fromStdString(pdf_));
    host_.Will(Answer::Cancel);
    PrintLine("", "O");
    PrintLine("line", "P");
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Printer/File Error: Printer not ready"});
    EXPECT_EQ(Vars().PrintError, 'Y');
    EXPECT_FALSE(device_.Printing());

    std::filesystem::create_directories(folder);
    host_.Messages.clear();
    Print({"line"});
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(Vars().PrintError, 'N');
    EXPECT_EQ(PdfPages(), 1);
}

TEST_F(PrinterTest, RetryStartsTheDocumentAgain) {
    const std::string folder = DataFolder() + "\xD0\x9F\xD0\x94\xD0\xA4/";
    pdf_ = folder + "out.pdf";
    printer_.setOutputFileName(QString::fromStdString(pdf_));
    host_.Will(Answer::Retry);
    host_.Will(Answer::Retry);
    host_.OnAsk = [&](const Message&) {
        if (host_.Messages.size() == 2) std::filesystem::create_directories(folder);
    };
    Print({"first", kFormFeedLine, "second"});
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>(2, "Printer/File Error: Printer not ready"));
    EXPECT_EQ(Vars().PrintError, 'N');
    EXPECT_EQ(PdfPages(), 2);
}

TEST_F(PrinterTest, EveryJobPrintsOneCopyWithTheSetupChoicesOfItsStart) {
    struct Case {
        QPageSize::PageSizeId Size;
        QPageLayout::Orientation Orientation;
        std::string Points;
    };
    for (const Case& c : {Case{QPageSize::A5, QPageLayout::Landscape, "595 x 420"},
                          Case{QPageSize::Letter, QPageLayout::Portrait, "612 x 792"}}) {
        printer_.setPageSize(QPageSize(c.Size));
        printer_.setPageOrientation(c.Orientation);
        printer_.setCopyCount(3);
        PrintLine("", "O");
        PrintLine("line", "P");
        ASSERT_NE(device_.JobPrinter(), nullptr);
        EXPECT_NE(device_.JobPrinter(), &printer_);
        EXPECT_EQ(device_.JobPrinter()->copyCount(), 1);
        EXPECT_EQ(device_.JobPrinter()->pageLayout().orientation(), c.Orientation);
        PrintLine("", "C");
        EXPECT_EQ(device_.JobPrinter(), nullptr);
        EXPECT_EQ(PdfPageSize(pdf_), c.Points);
        EXPECT_EQ(PdfPages(), 1);
    }
}

TEST_F(PrinterTest, APdfFileWithoutANameIsNamedWhenTheFirstJobStarts) {
    printer_.setOutputFileName(QString());  // no printer chose a name yet
    printer_.setOutputFormat(QPrinter::PdfFormat);
    const std::string named = DataFolder() + "\xD0\xB8\xD0\xBC\xD1\x8F.pdf";  // имя.pdf
    FileDialogOptions asked;
    PushFileDialogScript([&](const FileDialogOptions& o) {
        asked = o;
        return QString::fromStdString(named);
    });
    Print({"first"});
    EXPECT_EQ(asked.Title, kPdfFileDialogTitle);
    EXPECT_EQ(asked.Filter, "PDF (*.pdf)");
    EXPECT_EQ(asked.DefaultSuffix, "pdf");
    EXPECT_EQ(PdfPages(named), 1);
    EXPECT_EQ(printer_.outputFileName().toStdString(), named);

    // The next job prints into the same file without asking.
    std::filesystem::remove(named);
    Print({"second"});
    EXPECT_EQ(PdfPages(named), 1);
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(PrinterTest, CancellingTheNameStopsThePrintoutWithoutAMessage) {
    printer_.setOutputFileName(QString());
    printer_.setOutputFormat(QPrinter::PdfFormat);
    PushFileDialogScript([](const FileDialogOptions&) { return QString(); });
    PrintLine("", "O");
    PrintLine("line", "P");
    EXPECT_EQ(Vars().PrintError, 'Y');
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_FALSE(device_.Printing());
    EXPECT_TRUE(printer_.outputFileName().isEmpty());
}

TEST_F(PrinterTest, TheSaveDialogTakesATypedNameAndAddsThePdfSuffixUnderTheArrowPointer) {
    printer_.setOutputFileName(QString());
    printer_.setOutputFormat(QPrinter::PdfFormat);
    const std::string folder = DataFolder() + "\xD0\x9F\xD0\x94\xD0\xA4/";
    std::filesystem::create_directories(folder);
    QString title;
    Qt::CursorShape pointer = Qt::WaitCursor;
    PushModalScript([&](QDialog& d) {
        title = d.windowTitle();
        pointer = QApplication::overrideCursor()->shape();
        auto* name = d.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        QApplication::setActiveWindow(&d);
        name->setFocus();
        TypeText(name, QString::fromStdString(folder + "\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82"));
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    SetBusyPointerState(true);  // as a printout shows it
    Print({"line"});
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetBusyPointerState(false);
    EXPECT_EQ(pointer, Qt::ArrowCursor);
    EXPECT_EQ(title.toStdString(), kPdfFileDialogTitle);
    EXPECT_EQ(PdfPages(folder + "\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82.pdf"), 1);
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
