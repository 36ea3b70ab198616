// The printer side of the print service, printing into a PDF file offscreen: pages, page breaks,
// full pages, the printer's errors and Retry, the Setup choices and one copy in every job, and
// the PDF file that every printout names.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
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
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

namespace {

// Fixture that sends the print service's output through device_, a QtPrinterDevice wrapping
// printer_, which is set to write a letter-size portrait PDF named out.pdf in the test's data
// folder. Tests drive PrintLine with an "O" step to open, "P" steps for lines and a "C" step to
// close, then read the resulting file. They queue file-dialog and modal scripts for the questions
// a printout asks.
class PrinterTest : public PrintTest {
  protected:
    // The base setup runs before DataFolder() is read to build the output path.
    void SetUp() override {
        PrintTest::SetUp();
        pdf_ = DataFolder() + "out.pdf";
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QString::fromStdString(pdf_));
        printer_.setPageSize(QPageSize(QPageSize::Letter));
        printer_.setPageOrientation(QPageLayout::Portrait);
        // From here on, the print service prints through device_. TearDown removes it again before
        // device_ goes away.
        SetPrinterDevice(&device_);
        Vars().PrintOptions.PrintFileName = "";
    }

    // Unregisters the device first, so nothing prints into device_ once Discard has run on it.
    void TearDown() override {
        SetPrinterDevice(nullptr);
        device_.Discard();
        // A script left in either queue means a test expected a dialog or modal box that never
        // opened.
        EXPECT_EQ(PendingDialogScripts(), 0);
        EXPECT_EQ(PendingModalScripts(), 0);
        PrintTest::TearDown();
    }

    // The pages of the PDF file (its page objects).
    int PdfPages() const { return PdfPages(pdf_); }
    // Counts page objects by matching "/Type /Page" followed by any character but 's', so the
    // page-tree node "/Type /Pages" is not counted. For example, a two-page file holds two "/Type
    // /Page" entries and one "/Type /Pages", which gives 2.
    static int PdfPages(const std::string& pdf) {
        const Bytes b = ReadFileBytes(pdf);
        const std::string text(b.begin(), b.end());
        const std::regex page("/Type\\s*/Page[^s]");
        // std::distance walks the match iterator to its default-constructed end, giving the number
        // of matches.
        return static_cast<int>(
            std::distance(std::sregex_iterator(text.begin(), text.end(), page), {}));
    }

    // Queues the name the user gives the PDF file of the next printout.
    static void WillName(const std::string& path) {
        // Each printout that asks for a file takes one queued script. If a test queues a name that
        // is never asked for, the pending-script check in TearDown fails.
        PushFileDialogScript(
            [path](const FileDialogOptions&) { return QString::fromStdString(path); });
    }

    // A printout as the program runs one: it stops at once when a step fails.
    void Print(const std::vector<std::string>& lines) {
        // "O" opens the printout, each line goes out as a "P" step and "C" closes it.
        PrintLine("", "O");
        for (const std::string& line : lines) {
            PrintLine(line, "P");
            // Returning here skips the closing "C", so a failed printout leaves the state exactly
            // as PrintLine set it.
            if (Vars().PrintError == 'Y') return;
        }
        PrintLine("", "C");
    }

    // The page size of the PDF file in points, "width x height".
    static std::string PdfPageSize(const std::string& pdf) {
        // Reads the first MediaBox whose origin is 0 0 and rounds its width and height to whole
        // points. For example, A5 landscape, about 595.3 by 419.5 points, gives "595 x 420". It
        // returns "none" when no box matches.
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
    // Built from printer_, which is declared above it and so is constructed first and destroyed
    // last.
    QtPrinterDevice device_{printer_};
};

// The second form feed ends the text. Only two pages result, so a form feed with nothing after it
// opens no page. The size check shows the file has real content, and Printing() turns false once
// "C" has run.
TEST_F(PrinterTest, FormFeedStartsANewPageAndTheLastOneLeavesNoBlankSheet) {
    WillName(pdf_);
    Print({"Page one", kFormFeedLine, "Page two", kFormFeedLine});
    EXPECT_EQ(Vars().PrintError, 'N');
    EXPECT_EQ(PdfPages(), 2);
    EXPECT_GT(ReadFileBytes(pdf_).size(), 1000u);
    EXPECT_FALSE(device_.Printing());
}

// SetPrinterFont(2) takes the report font at ReportFontSize. About 60 twelve-point lines fit on a
// page, so 150 lines fill pages of 60, 60 and 30, which gives 3.
TEST_F(PrinterTest, AFullPageGoesOnToTheNextOne) {
    Vars().ReportFontSize = 12;
    SetPrinterFont(2);
    std::vector<std::string> lines(150, "A line of the report");
    WillName(pdf_);
    Print(lines);
    EXPECT_EQ(PdfPages(), 3);  // about 60 lines of 12 points fit on a letter page
}

// Font 1 is the title font. TitleBold -1 gives bold, and QFontInfo checks that the font actually
// resolved is fixed pitch, not only the one requested. A ReportFontSize of 0 falls back to 12
// points, not bold.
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

// Widths are in units of 1440 per inch, so a letter page is 8.5 × 1440 = 12240, with 1.5 inches
// allowed for margins. Six characters measure about twice three characters only when every glyph
// has the same width.
TEST_F(PrinterTest, CentringMeasuresOnThePrintedPage) {
    const double page = device_.PageWidth();
    EXPECT_NEAR(page, 1440 * 8.5, 1440 * 1.5);  // the printable width of a letter page
    const double narrow = device_.TextWidth("abc");
    EXPECT_NEAR(device_.TextWidth("abcdef"), 2 * narrow, 2);  // fixed pitch
    EXPECT_GT(narrow, 0);
}

// Opening and closing with no line in between writes no file.
TEST_F(PrinterTest, NothingPrintedMakesNoDocument) {
    Print({});
    EXPECT_FALSE(PathExists(pdf_));
}

// The folder is not created yet, so the job cannot start. The host answers the Retry/Cancel
// question with Cancel, and the message is checked after the first line is sent.
TEST_F(PrinterTest, APrinterThatCannotStartIsNotReadyAndTheNextPrintoutWorks) {
    const std::string folder = DataFolder() + "\xD0\x9F\xD0\x94\xD0\xA4/";  // ПДФ
    pdf_ = folder + "out.pdf";
    printer_.setOutputFileName(QString::fromStdString(pdf_));
    host_.Will(Answer::Cancel);
    WillName(pdf_);
    PrintLine("", "O");
    PrintLine("line", "P");
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Printer/File Error: Printer not ready"});
    EXPECT_EQ(Vars().PrintError, 'Y');
    EXPECT_FALSE(device_.Printing());

    // Once the folder exists, the same file name works. The earlier error does not carry over to
    // this printout.
    std::filesystem::create_directories(folder);
    // Cleared so the empty check below sees only this printout's messages.
    host_.Messages.clear();
    WillName(pdf_);
    Print({"line"});
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(Vars().PrintError, 'N');
    EXPECT_EQ(PdfPages(), 1);
}

// Trace: the first question is recorded and the folder is still missing, so Retry fails again. The
// second question brings Messages to size 2, OnAsk creates the folder, and that Retry starts the
// document. The printout goes on from there, and the form feed gives 2 pages.
TEST_F(PrinterTest, RetryStartsTheDocumentAgain) {
    const std::string folder = DataFolder() + "\xD0\x9F\xD0\x94\xD0\xA4/";
    pdf_ = folder + "out.pdf";
    printer_.setOutputFileName(QString::fromStdString(pdf_));
    host_.Will(Answer::Retry);
    host_.Will(Answer::Retry);
    host_.OnAsk = [&](const Message&) {
        if (host_.Messages.size() == 2) std::filesystem::create_directories(folder);
    };
    WillName(pdf_);  // asked once: Retry keeps the name
    Print({"first", kFormFeedLine, "second"});
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>(2, "Printer/File Error: Printer not ready"));
    EXPECT_EQ(Vars().PrintError, 'N');
    EXPECT_EQ(PdfPages(), 2);
}

// Setup asks for 3 copies, but each job uses its own printer object with a copy count of 1. That
// object exists only while the job is open. The page size comes from the Setup choices: letter
// portrait is 8.5 × 72 = 612 by 11 × 72 = 792 points. Both cases overwrite the same pdf_, so each
// finds one page.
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
        WillName(pdf_);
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

// The dialog starts in the home folder for the first printout, then in the folder of the file the
// previous printout named, given without a trailing slash. The title is trimmed and '/' becomes
// '-', so "  Team Record 9/98 " proposes "Team Record 9-98.pdf". An empty title proposes no name.
TEST_F(PrinterTest, EveryPrintoutAsksForItsFileProposingItsTitleInTheFolderOfTheLast) {
    printer_.setOutputFileName(QString());  // no printout named a file yet
    printer_.setOutputFormat(QPrinter::PdfFormat);
    const std::string folder = DataFolder() + "\xD0\x9F\xD0\x94\xD0\xA4/";  // ПДФ
    std::filesystem::create_directories(folder);
    struct Case {
        std::string Title;
        std::string Named;           // what the user names
        std::string ProposedFolder;  // where the dialog opens
        std::string ProposedName;    // the name it proposes
    };
    const std::string home = QDir::homePath().toStdString();
    const Case cases[] = {
        {"Passing Statistics", folder + "\xD0\xB8\xD0\xBC\xD1\x8F.pdf", home,  // имя.pdf
         "Passing Statistics.pdf"},
        {"  Team Record 9/98 ", DataFolder() + "record.pdf", folder.substr(0, folder.size() - 1),
         "Team Record 9-98.pdf"},
        {"", folder + "third.pdf", DataFolder().substr(0, DataFolder().size() - 1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        Vars().PrintOptions.ReportTitle = c.Title;
        FileDialogOptions asked;
        // The lambda captures asked and c by reference. That is fine here because it runs during
        // this iteration's Print.
        PushFileDialogScript([&](const FileDialogOptions& o) {
            asked = o;
            return QString::fromStdString(c.Named);
        });
        Print({c.Title + " line"});
        EXPECT_EQ(PendingDialogScripts(), 0);
        EXPECT_EQ(asked.Title, kPdfFileDialogTitle);
        EXPECT_EQ(asked.Filter, "PDF (*.pdf)");
        EXPECT_EQ(asked.DefaultSuffix, "pdf");
        EXPECT_EQ(asked.StartFolder.toStdString(), c.ProposedFolder);
        EXPECT_EQ(asked.FileName.toStdString(), c.ProposedName);
        EXPECT_EQ(PdfPages(c.Named), 1);
        EXPECT_EQ(Vars().PrintError, 'N');
    }
    // Each printout kept its own file.
    for (const Case& c : cases)
        EXPECT_EQ(PdfPages(c.Named), 1) << c.Named;
    EXPECT_TRUE(host_.Messages.empty());
}

// An empty name from the dialog sets PrintError to 'Y' without showing a message. The printer
// keeps no output file name.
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

// The cancelled printout leaves the first file byte for byte as it was. The printer keeps the
// earlier name as the next dialog's starting point.
TEST_F(PrinterTest, CancellingALaterNamePrintsNothingAndKeepsTheEarlierFile) {
    WillName(pdf_);
    Print({"first"});
    const Bytes first = ReadFileBytes(pdf_);
    ASSERT_FALSE(first.empty());
    PushFileDialogScript([](const FileDialogOptions&) { return QString(); });
    Print({"second", kFormFeedLine, "more"});
    EXPECT_EQ(Vars().PrintError, 'Y');
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_FALSE(device_.Printing());
    EXPECT_EQ(ReadFileBytes(pdf_), first);
    EXPECT_EQ(printer_.outputFileName().toStdString(), pdf_);  // the next one opens there again
}

// Drives the real save dialog with keys. The first printout takes the proposed name in the home
// folder, and later printouts propose the same name, so the dialog must ask before replacing.
TEST_F(PrinterTest, TheSaveDialogProposesTheTitleAndAsksBeforeReplacingAFile) {
    QtHost realHost;
    printer_.setOutputFileName(QString());
    printer_.setOutputFormat(QPrinter::PdfFormat);
    Vars().PrintOptions.ReportTitle = "Passing Statistics";
    const std::string file = QDir::homePath().toStdString() + "/Passing Statistics.pdf";

    // The user takes the proposed name: the file is written.
    QString proposed;
    PushModalScript([&](QDialog& d) {
        auto* name = d.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(Activate(&d));
        proposed = name->text();
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    Print({"first"});
    EXPECT_EQ(proposed, "Passing Statistics.pdf");
    ASSERT_EQ(PdfPages(file), 1);
    const Bytes first = ReadFileBytes(file);

    // The next printout proposes the same name; the dialog asks before replacing the file. No
    // keeps the dialog open, and Esc there cancels the printout: nothing is printed.
    SetHost(&realHost);
    QString question;
    bool stayedOpen = false;
    PushModalScript([&](QDialog& d) {
        auto* name = d.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(Activate(&d));
        EXPECT_EQ(name->text(), "Passing Statistics.pdf");
        // The handler is registered before Return is pressed, so it runs when the replace question
        // opens during the key click. Alt+N answers No.
        WhenModalOpens([&](QWidget* box) {
            question =
                qobject_cast<QMessageBox*>(box) ? qobject_cast<QMessageBox*>(box)->text() : "";
            Press(Qt::Key_N, Qt::AltModifier);  // No
        });
        QTest::keyClick(name, Qt::Key_Return);
        // Read right after Return returns: after No, the dialog should still be up, and Esc then
        // cancels it.
        stayedOpen = d.isVisible();
        ASSERT_TRUE(Activate(&d));
        Press(Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    Print({"second", "third"});
    SetHost(&host_);
    EXPECT_TRUE(question.contains("already exists")) << question.toStdString();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Vars().PrintError, 'Y');
    EXPECT_FALSE(device_.Printing());
    EXPECT_EQ(ReadFileBytes(file), first);

    // Yes replaces it.
    PushModalScript([&](QDialog& d) {
        auto* name = d.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(Activate(&d));
        WhenModalOpens([](QWidget* box) {
            QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes),
                              Qt::LeftButton);
        });
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    // With Yes, the file is replaced. The form feed makes the new file two pages long, unlike the
    // one-page first file.
    Print({"second", kFormFeedLine, "third"});
    EXPECT_EQ(Vars().PrintError, 'N');
    EXPECT_EQ(PdfPages(file), 2);
}

// The typed name has no suffix, and the dialog's default suffix adds ".pdf". pointer starts as
// WaitCursor, so the check fails if the dialog script never ran.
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
    // While the dialog is open, the print service shows the arrow pointer. After Print the busy
    // pointer is back.
    SetBusyPointerState(true);  // as a printout shows it
    Print({"line"});
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetBusyPointerState(false);
    EXPECT_EQ(pointer, Qt::ArrowCursor);
    EXPECT_EQ(title.toStdString(), kPdfFileDialogTitle);
    EXPECT_EQ(PdfPages(folder + "\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82.pdf"), 1);
}

// LinesPerPage is 21. Five heading lines plus 10 players of 2 lines each make 25 lines, more than
// one page, so each copy takes 2 pages. Two copies give 4 pages in one file. Slots 1 to 10 are
// marked 'N' and the rest 'Y', so ten players print.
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
    WillName(pdf_);
    PrintRoster(info);  // 5 heading lines and 10 players of 2 lines: 2 pages per copy
    EXPECT_EQ(v.PrintError, 'N');
    EXPECT_EQ(PdfPages(), 4);
}

}  // namespace
