// The print options dialog: what it shows for each report, its checks, what Print and Cancel
// leave in the print options, the file and set-up dialogs, and options kept over a restart.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>

#include "platform/CommonDialogs.h"
#include "platform/Printer.h"
#include "services/PrintFile.h"
#include "services/ui/frmPrint.h"
#include "shell/Startup.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

namespace {

// Fixture that starts the program and stores known print options. The category-based proposals the
// dialog shows are then easy to tell apart from the stored values.
class FrmPrintTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartProgram();
        Shared& v = Vars();
        v.DialogCancelled = 'N';
        v.LinesPerPage = 55;
        v.TitleFontSize = 14;
        // A bold flag of -1 shows as checked and 0 as unchecked, as the load test and the Print
        // test confirm.
        v.TitleBold = -1;
        v.ReportFontSize = 10;
        v.ReportBold = 0;
        // A stored title, file name, mode, 7 copies and a top count. Tests check which of these
        // the dialog shows or keeps.
        v.PrintOptions = PrintOptionValues{"old title", "old.txt", 'A', 7, 25};
        // The Setup choices: a PDF file in the data folder, one copy.
        QPrinter& choices = PrinterChoices();
        // The printer set-up choices start as a PDF file with one copy, so nothing reaches a real
        // printer.
        choices.setOutputFormat(QPrinter::PdfFormat);
        choices.setOutputFileName(QString::fromStdString(DataFolder() + "setup.pdf"));
        choices.setCopyCount(1);
    }
    void TearDown() override {
        SetPrinterDevice(nullptr);
        ProgramPrinterDevice().Discard();
        // Every scripted dialog a test pushed must have been used.
        EXPECT_EQ(PendingDialogScripts(), 0);
        WindowTest::TearDown();
    }

    // A folder named Отчёты in the data folder.
    std::string ReportFolder() const {
        const std::string folder =
            DataFolder() + "\xD0\x9E\xD1\x82\xD1\x87\xD1\x91\xD1\x82\xD1\x8B/";
        // Made on each call; creating a folder that already exists is harmless.
        std::filesystem::create_directories(folder);
        return folder;
    }

    // Types a path into a line edit of the active dialog, over what it holds, and presses Enter.
    static void EnterPath(QDialog& dialog, QLineEdit* box, const std::string& path) {
        // An ASSERT inside a void helper only returns from the helper, so the caller carries on.
        ASSERT_NE(box, nullptr);
        QApplication::setActiveWindow(&dialog);
        box->setFocus();
        // Ctrl+A selects the text already in the box, so the typed path replaces it instead of
        // being added to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        TypeText(box, QString::fromStdString(path));
        // Return accepts the active dialog with the typed path.
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Shows the dialog for a report category and runs the script in it; returns its result.
    int Show(char category, const std::function<void(frmPrint&)>& script) {
        // The dialog reads the category when it loads, so it must be set before the dialog is
        // built.
        Vars().ReportCategory = category;
        // The script is pushed before ShowModal and runs once the dialog is showing. Capturing by
        // reference is fine because ShowModal does not return until the dialog closes.
        PushModalScript([&](QDialog& d) { script(static_cast<frmPrint&>(d)); });
        frmPrint dialog;
        return dialog.ShowModal();
    }

    static QStringList Items(const QComboBox& list) {
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items << list.itemText(i) + "=" + list.itemData(i).toString();
        return items;
    }
};

TEST_F(FrmPrintTest, LoadShowsTheProposalAndTheStoredOptions) {
    Show('X', [](frmPrint& f) {
        EXPECT_EQ(f.windowTitle(), "Print");
        // The title comes from the report category, not from the stored "old title".
        EXPECT_EQ(f.txtTitle->text(), "Roster");
        EXPECT_EQ(f.txtTitle->maxLength(), 50);
        EXPECT_TRUE(f.txtTopX->isHidden());
        EXPECT_TRUE(f.lblTopX->isHidden());
        EXPECT_TRUE(f.lblTopX2->isHidden());
        EXPECT_EQ(f.txtTopX->text(), "999");
        // The box shows 1 although 7 copies are stored.
        EXPECT_EQ(f.txtCopies->text(), "1");
        EXPECT_EQ(f.txtLines->text(), "55");
        // The box is empty even though "old.txt" is stored.
        EXPECT_TRUE(f.txtFileName->text().isEmpty());
        EXPECT_TRUE(f.optAppend->isChecked());
        EXPECT_FALSE(f.optReplace->isChecked());
        EXPECT_EQ(Items(*f.cmbTitleFont),
                  (QStringList{" 6=6", " 8=8", " 10=10", " 12=12", " 14=14", " 16=16", " 18=18"}));
        // Sizes 14 and 10 select the matching list items.
        EXPECT_EQ(f.cmbTitleFont->currentText(), " 14");
        EXPECT_EQ(f.cmbReportFont->currentText(), " 10");
        EXPECT_TRUE(f.chkTitleBold->isChecked());
        EXPECT_FALSE(f.chkReportBold->isChecked());
        EXPECT_EQ(f.lblReplace->text(), "(Entering File Name will override printer)");
        EXPECT_EQ(f.cmdOK->text(), "&Print");
        EXPECT_TRUE(f.cmdOK->isDefault());
    });
    // Category K shows the top-players box, which category X hides.
    Show('K', [](frmPrint& f) {
        EXPECT_EQ(f.txtTitle->text(), "Kicking Statistics");
        EXPECT_FALSE(f.txtTopX->isHidden());
        EXPECT_FALSE(f.txtLines->isHidden());
    });
    // An unknown category proposes no title.
    Show('?', [](frmPrint& f) { EXPECT_TRUE(f.txtTitle->text().isEmpty()); });
}

// The file modes are a group of two options: every arrow key moves to the other one and ticks
// it, as in every option group.
TEST_F(FrmPrintTest, EveryArrowKeyMovesToTheOtherFileModeAndTicksIt) {
    // Every arrow key is tried; pressing it twice must land back on Append.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        Show('P', [key](frmPrint& f) {
            ASSERT_TRUE(Activate(&f));
            FocusOn(f.optAppend);
            ASSERT_TRUE(f.optAppend->isChecked());
            Press(key);
            EXPECT_EQ(Focused(), f.optReplace);
            EXPECT_TRUE(f.optReplace->isChecked());
            Press(key);
            EXPECT_EQ(Focused(), f.optAppend);
            EXPECT_TRUE(f.optAppend->isChecked());
            // Closing the dialog lets Show return before the next key is tried.
            f.cmdCancel->click();
        });
    }
}

TEST_F(FrmPrintTest, PrintStoresEveryChoice) {
    const int result = Show('P', [](frmPrint& f) {
        f.txtTitle->setText("My Passing");
        f.txtTopX->setText("10");
        f.txtCopies->setText("3");
        f.txtLines->setText("40");
        f.txtFileName->setText(" report.txt");
        f.optReplace->setChecked(true);
        // Index 6 is size 18 and index 0 is size 6 in the 6 to 18 list.
        f.cmbTitleFont->setCurrentIndex(6);
        f.cmbReportFont->setCurrentIndex(0);
        f.chkTitleBold->setChecked(false);
        // Bold is stored as -1 and not bold as 0, the same encoding the dialog loads.
        f.chkReportBold->setChecked(true);
        f.cmdOK->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const Shared& v = Vars();
    EXPECT_EQ(v.PrintOptions.ReportTitle, "My Passing");
    EXPECT_EQ(v.PrintOptions.PrintFileName, " report.txt");
    EXPECT_EQ(v.PrintOptions.PrintFileMode, 'R');
    EXPECT_EQ(v.PrintOptions.PrintCopies, 3);
    EXPECT_EQ(v.PrintOptions.PrintTopN, 10);
    EXPECT_EQ(v.LinesPerPage, 40);
    EXPECT_EQ(v.TitleFontSize, 18);
    EXPECT_EQ(v.ReportFontSize, 6);
    EXPECT_EQ(v.TitleBold, 0);
    EXPECT_EQ(v.ReportBold, -1);
    EXPECT_EQ(v.DialogCancelled, 'N');
    EXPECT_TRUE(host_.Messages.empty());
}

// The title goes into the report file, which holds Windows-1252: a letter it lacks does not get
// into the box, typed or pasted, and the title holds what the box shows.
TEST_F(FrmPrintTest, LettersTheReportFileCannotHoldStayOutOfTheTitle) {
    Show('X', [](frmPrint& f) {
        EXPECT_TRUE(Activate(&f));
        Click(f.txtTitle);
        Press(Qt::Key_End);
        // Letters missing from the report file's code page are dropped as they are typed, while
        // the others stay.
        TypeText(f.txtTitle, QString::fromUtf8(" \u015e\u0131k \u00c9quipe"));
        EXPECT_EQ(f.txtTitle->text().toStdString(), "Roster k \u00c9quipe");
        QApplication::clipboard()->setText(
            QString::fromUtf8(" \u05e9\u05dc A\u00f1o \u0141\u00f3d\u017a"));
        // A paste goes through the same filter as typing.
        Press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f.txtTitle->text().toStdString(), "Roster k \u00c9quipe  A\u00f1o \u00f3d");
        Click(f.cmdOK);
        EXPECT_FALSE(f.isVisible());
    });
    // The stored title holds the code-page bytes, with one byte for each accented letter.
    EXPECT_EQ(Vars().PrintOptions.ReportTitle,
              "Roster k \xC9quipe  A\xF1o \xF3"
              "d");
}

TEST_F(FrmPrintTest, HiddenTopPlayersBecomeNineHundredNinetyNine) {
    // Category G hides the top-players box, so Print stores 999. The file name is stored as "" and
    // the mode as 'A', not the stored "old.txt".
    Show('G', [](frmPrint& f) { f.cmdOK->click(); });
    EXPECT_EQ(Vars().PrintOptions.PrintTopN, 999);
    EXPECT_EQ(Vars().PrintOptions.PrintFileMode, 'A');
    EXPECT_EQ(Vars().PrintOptions.PrintFileName, "");
    EXPECT_EQ(Vars().PrintOptions.ReportTitle, "Game Scores");
}

TEST_F(FrmPrintTest, FailedChecksShowTheirMessageAndKeepTheDialogOpen) {
    struct Case {
        QString Copies, Lines, Top, File;
        std::string Message;
        // The box that must hold the focus after the failed check.
        QLineEdit* frmPrint::*Box;
    };
    // A file name that is one of the program's own data files is refused.
    const QString own = QString::fromStdString(Vars().DataPath + "QZTEAMS.DAT");
    for (const Case& c : {
             // Each case passes the checks before the failing one: 50 copies pass and 51 fail, and
             // 21 lines pass while 20 fail. Exactly one check fails each time.
             Case{"0", "21", "999", "", "Copies Invalid: Must be greater than 1",
                  &frmPrint::txtCopies},
             Case{"51", "21", "999", "", "Copies Invalid: 50 copies maximum", &frmPrint::txtCopies},
             Case{"50", "20", "999", "", "Lines per Page Invalid: Must be greater than 20",
                  &frmPrint::txtLines},
             Case{"50", "21", "000", "", "Top Players Invalid: Must be 1 to 999",
                  &frmPrint::txtTopX},
             Case{"50", "21", "1", own, std::string("File Name Invalid: ") + kOwnDataFileMessage,
                  &frmPrint::txtFileName},
         }) {
        host_.Messages.clear();
        Show('T', [&](frmPrint& f) {
            EXPECT_TRUE(Activate(&f));
            f.txtCopies->setText(c.Copies);
            f.txtLines->setText(c.Lines);
            f.txtTopX->setText(c.Top);
            f.txtFileName->setText(c.File);
            Click(f.cmdOK);
            EXPECT_TRUE(f.isVisible());
            // The failing box gets the focus, so the user can correct it at once.
            EXPECT_EQ(f.focusWidget(), f.*c.Box) << c.Message;
            f.cmdCancel->click();
        });
        EXPECT_EQ(MessageLines(host_), std::vector<std::string>{c.Message});
        // The message carries no icon.
        EXPECT_EQ(host_.Messages.at(0).Icon, MsgIcon::None);
        // A failed check stores nothing; copies stay at 7.
        EXPECT_EQ(Vars().PrintOptions.PrintCopies, 7);
    }
}

TEST_F(FrmPrintTest, CancelLeavesTheOptionsButCorrectsFontSizes) {
    // A stored title size of 0 is outside 6 to 18, so the dialog replaces it with 12.
    Vars().TitleFontSize = 0;
    Vars().ReportFontSize = 7;  // within 6..18 but not in the list
    // Snapshot of the options, to show that cancelling stores none of the changes below.
    const PrintOptionValues before = Vars().PrintOptions;
    for (int way = 0; way < 2; ++way) {
        // Reset on each round, so each way of closing must set the flag to 'Y' itself.
        Vars().DialogCancelled = 'N';
        const int result = Show('S', [&](frmPrint& f) {
            EXPECT_EQ(f.cmbTitleFont->currentText(), " 12");
            // A size that is not in the list selects nothing.
            EXPECT_EQ(f.cmbReportFont->currentIndex(), -1);
            f.txtTitle->setText("changed");
            f.txtLines->setText("99");
            f.chkReportBold->setChecked(true);
            if (way == 0) f.cmdCancel->click();
            if (way == 1) static_cast<QDialog&>(f).reject();  // Esc and the close box
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(Vars().DialogCancelled, 'Y');
        EXPECT_EQ(Vars().PrintOptions.ReportTitle, before.ReportTitle);
        EXPECT_EQ(Vars().LinesPerPage, 55);
        EXPECT_EQ(Vars().ReportBold, 0);
        // The corrected title size is stored even when the dialog is cancelled.
        EXPECT_EQ(Vars().TitleFontSize, 12);
        EXPECT_EQ(Vars().ReportFontSize, 7);
    }
    // A size not in the list stays as stored on Print.
    Show('S', [](frmPrint& f) { f.cmdOK->click(); });
    // With nothing selected, Print keeps the stored size 7.
    EXPECT_EQ(Vars().ReportFontSize, 7);
}

TEST_F(FrmPrintTest, FindFillsTheFileBox) {
    FileDialogOptions asked;
    // The file dialog scripts are used in the order they are pushed: the first Find gets
    // ROSTER.TXT and the second gets an empty answer.
    PushFileDialogScript([&](const FileDialogOptions& o) {
        asked = o;
        return QString::fromStdString(DataFolder() + "ROSTER.TXT");
    });
    PushFileDialogScript([](const FileDialogOptions&) { return QString(); });  // cancelled
    Show('X', [&](frmPrint& f) {
        f.cmdFind->click();
        EXPECT_EQ(f.txtFileName->text().toStdString(), DataFolder() + "ROSTER.TXT");
        f.txtFileName->setText("typed.txt");
        f.cmdFind->click();
        // An empty answer from the file dialog leaves the typed name alone.
        EXPECT_EQ(f.txtFileName->text(), "typed.txt");
        f.cmdCancel->click();
    });
    EXPECT_EQ(asked.Title, "Set Filename to Print To:");
    EXPECT_EQ(asked.Filter, "Text (*.TXT)");
    EXPECT_EQ(asked.DefaultSuffix, "TXT");
    // The file dialog starts in the program's data folder.
    EXPECT_EQ(asked.StartFolder.toStdString(), Vars().DataPath);
}

TEST_F(FrmPrintTest, SetupOpensThePrinterSetUpOfTheProgramsPrinter) {
    QPrinter* seen = nullptr;
    int eventsBefore = 0;
    PushPrintSetupScript([&](QPrinter& p) {
        seen = &p;
        // Records how many events were processed when the set-up dialog opened.
        eventsBefore = host_.EventsProcessed;
        return true;
    });
    Show('X', [](frmPrint& f) {
        f.cmdSetup->click();
        f.cmdCancel->click();
    });
    EXPECT_EQ(seen, &PrinterChoices());
    // One event pass happens before the set-up dialog opens and one after it; no other pass
    // happens before the dialog closes.
    EXPECT_EQ(eventsBefore, 1);
    EXPECT_EQ(host_.EventsProcessed, 2);
}

TEST_F(FrmPrintTest, PrintSettingsAreKeptOverARestart) {
    Show('X', [](frmPrint& f) {
        f.txtLines->setText("33");
        f.cmbTitleFont->setCurrentIndex(5);
        f.cmbReportFont->setCurrentIndex(1);
        f.chkTitleBold->setChecked(false);
        f.chkReportBold->setChecked(true);
        f.cmdOK->click();
    });
    // SaveSettingsAndExit ends by throwing ProgramEnded, and the test catches it.
    EXPECT_THROW(SaveSettingsAndExit(), ProgramEnded);
    CloseAllFilesQuietly();
    // The shared values are cleared and the program is started again, so everything below must be
    // read back from the saved settings.
    ResetVars();
    InitProgram();
    const Shared& v = Vars();
    EXPECT_EQ(v.LinesPerPage, 33);
    // Index 5 is size 16 and index 1 is size 8.
    EXPECT_EQ(v.TitleFontSize, 16);
    EXPECT_EQ(v.ReportFontSize, 8);
    EXPECT_EQ(v.TitleBold, 0);
    EXPECT_EQ(v.ReportBold, -1);
}

TEST_F(FrmPrintTest, AFileNameIsKeptAsThePathsBytes) {
    const std::string name = ReportFolder() +
                             "\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82 \xE2\x84\x96"
                             "1.txt";
    Show('X', [&](frmPrint& f) {
        QApplication::setActiveWindow(&f);
        f.txtFileName->setFocus();
        TypeText(f.txtFileName, QString::fromStdString(name));
        // Return presses the default Print button, which accepts the typed name.
        QTest::keyClick(f.txtFileName, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    // The stored name holds exactly the UTF-8 bytes of the path.
    EXPECT_EQ(Vars().PrintOptions.PrintFileName, name);
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(FrmPrintTest, FindAcceptsOnlyAFileInAFolderThatExists) {
    const std::string missing = DataFolder() + "\xD0\x9D\xD0\xB5\xD1\x82/roster";  // Нет
    const std::string good = ReportFolder() + "roster";
    bool stayedOpen = false;
    Show('X', [&](frmPrint& f) {
        // This script drives the file dialog that Find opens.
        PushModalScript([&](QDialog& d) {
            auto* name = d.findChild<QLineEdit*>("fileNameEdit");
            // The folder does not exist, so the dialog shows a warning and stays open.
            EnterPath(d, name, missing);
            stayedOpen = d.isVisible();
            EXPECT_EQ(MessageLines(host_),
                      std::vector<std::string>{std::string("Set Filename to Print To:: ") +
                                               kMissingFolderMessage});
            EXPECT_EQ(host_.Messages.at(0).Icon, MsgIcon::Exclamation);
            // A file in the existing report folder is accepted and the dialog closes.
            EnterPath(d, name, good);
            EXPECT_FALSE(d.isVisible());
        });
        QTest::mouseClick(f.cmdFind, Qt::LeftButton);
        // The default suffix ".TXT" is added to a name typed without one.
        EXPECT_EQ(f.txtFileName->text().toStdString(), good + ".TXT");
        f.cmdCancel->click();
    });
    EXPECT_TRUE(stayedOpen);
    // Only the message about the missing folder was shown.
    EXPECT_EQ(host_.Messages.size(), 1u);
}

TEST_F(FrmPrintTest, SetupIsPrintSetupWithAnOKButtonAndOffersNoCopies) {
    // The copy count is set to 3 so the test can show that Setup sets it back to 1.
    PrinterChoices().setCopyCount(3);
    QString title;
    QString ok;
    bool copiesOffered = true;
    Show('X', [&](frmPrint& f) {
        PushModalScript([&](QDialog& setup) {
            title = setup.windowTitle();
            auto* buttons = setup.findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            ok = buttons->button(QDialogButtonBox::Ok)->text();
            // Every option the dialog has, shown.
            for (QAbstractButton* b : buttons->buttons()) {
                // Every options button is pressed, so a hidden copies box would be revealed if the
                // dialog had one.
                if (b->text().contains("Options")) QTest::mouseClick(b, Qt::LeftButton);
            }
            copiesOffered = false;
            // Any visible spin box would count as a copies box being offered.
            for (QSpinBox* box : setup.findChildren<QSpinBox*>())
                copiesOffered = copiesOffered || box->isVisibleTo(&setup);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            EXPECT_FALSE(setup.isVisible());
        });
        QTest::mouseClick(f.cmdSetup, Qt::LeftButton);
        f.cmdCancel->click();
    });
    EXPECT_EQ(title, "Print Setup");
    EXPECT_EQ(ok, "OK");
    EXPECT_FALSE(copiesOffered);
    // After OK, the program's printer is left at one copy.
    EXPECT_EQ(PrinterChoices().copyCount(), 1);
}

TEST_F(FrmPrintTest, TheSetupChoiceReachesTheNextPrintoutAfterAFailedOne) {
    struct Case {
        std::string FirstFile;  // where the printer writes before Setup
        std::vector<std::string> Messages;
    };
    const std::string pdf = ReportFolder() + "\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82.pdf";
    for (const Case& c : {
             // No name yet: the save dialog asks, the user cancels it.
             Case{"", {}},
             // A folder that is not there: "Printer not ready", the user cancels it.
             Case{DataFolder() + "none/out.pdf", {"Printer/File Error: Printer not ready"}},
         }) {
        // The PDF is removed first, so the size check at the end sees only this round's output.
        std::filesystem::remove(pdf);
        host_.Messages.clear();
        PrinterChoices().setOutputFormat(QPrinter::PdfFormat);
        PrinterChoices().setOutputFileName(QString::fromStdString(c.FirstFile));
        // The program's printer is rebuilt from the choices just set.
        InstallProgramPrinter();
        // An empty file name sends the printout to the printer instead of a report file.
        Vars().PrintOptions.PrintFileName = "";
        // The save dialog asks for the file: cancelled, or a file the printer cannot start.
        PushFileDialogScript(
            [&c](const FileDialogOptions&) { return QString::fromStdString(c.FirstFile); });
        // The Cancel answer is queued only when an error message will ask for it.
        if (!c.FirstFile.empty()) host_.Will(Answer::Cancel);
        PrintLine("", "O");
        PrintLine("first", "P");
        // The failed open makes the print line fail, and the shared error flag records it as 'Y'.
        EXPECT_EQ(Vars().PrintError, 'Y');
        EXPECT_EQ(MessageLines(host_), c.Messages);

        // Setup names another file...
        Show('X', [&](frmPrint& f) {
            PushModalScript([&](QDialog& setup) {
                // Typing the PDF path into the set-up dialog's file box and pressing Return closes
                // it with that file chosen.
                EnterPath(setup, setup.findChild<QLineEdit*>("filename"), pdf);
                EXPECT_FALSE(setup.isVisible());
            });
            QTest::mouseClick(f.cmdSetup, Qt::LeftButton);
            // Print closes the dialog, so the set-up choice is now in effect.
            f.cmdOK->click();
        });
        // ...and the next printout's save dialog opens in its folder, where the user names it.
        host_.Messages.clear();
        FileDialogOptions asked;
        PushFileDialogScript([&](const FileDialogOptions& o) {
            asked = o;
            return QString::fromStdString(pdf);
        });
        PrintLine("", "O");
        PrintLine("second", "P");
        PrintLine("", "C");
        // The start folder comes without a trailing slash, so one is added before comparing it
        // with the report folder.
        EXPECT_EQ(asked.StartFolder.toStdString() + "/", ReportFolder()) << c.FirstFile;
        EXPECT_TRUE(host_.Messages.empty()) << c.FirstFile;
        EXPECT_EQ(Vars().PrintError, 'N');
        // More than 500 bytes shows that a real PDF was written, not just an empty file.
        EXPECT_GT(ReadFileBytes(pdf).size(), 500u) << c.FirstFile;
    }
}

}  // namespace
