// The report format list: the live formats of the category, Add, Change and Delete written to the
// format file byte for byte, OK and Cancel with DialogCancelled, and the list position kept from
// one opening to the next.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "platform/QtHost.h"
#include "statsreport/ui/FormatWindowTest.h"
#include "statsreport/ui/frmFormat.h"
#include "statsreport/ui/frmRptSelect.h"
#include "store/DataFiles.h"

using namespace formatfix;

namespace {

// The column codes a new Passing format gets when the editor is confirmed with nothing on its
// report line, in the order stored; the Add test expects them after the three records already in
// the file.
const std::vector<int> kPassingDefault = {1, 2, 3,  15, 4,  16, 8, 9,  14,
                                          5, 7, 10, 11, 13, 17, 6, 12, 18};

// Each test writes the format file from the records below, scripts the list and the editor it
// opens, then checks what was written to the file and what was chosen.
class FrmRptSelectTest : public FormatWindowTest {
  protected:
    void SetUp() override {
        FormatWindowTest::SetUp();
        // Every category's column list is zeroed, then Passing (index 0) gets column 1 and an
        // ascending sort on column 1. A test that chooses nothing therefore still finds
        // Columns({1}) there, and a chosen format replaces it.
        for (auto& columns : Vars().CategoryColumns)
            columns.fill(0);
        Vars().CategoryColumns[0][1] = 1;
        Vars().CategorySort[0] = SortSetting{1, 'A'};
    }

    // Builds the expected 32-entry column array: slot 0 stays zero and the codes start at slot 1.
    // For example, {3, 2, 1} gives [0, 3, 2, 1, 0, …]; {} gives all zeros.
    std::array<std::int16_t, 32> Columns(std::vector<int> codes) {
        std::array<std::int16_t, 32> columns{};
        for (std::size_t i = 0; i < codes.size(); ++i)
            columns[i + 1] = static_cast<std::int16_t>(codes[i]);
        return columns;
    }

    // Holds foreign entries that the editor does not own, so a Change has to keep them byte for
    // byte.
    const Bytes longPasses_ =
        WithForeignEntries(Format('P', ' ', "Long passes", 8, 'D', {1, 8, 4}));
    // Category 'C' and a '*' in the second byte keep these two records off the Passing list while
    // they stay in the file.
    const Bytes catches_ = Format('C', ' ', "Catches", 2, 'A', {1, 2});
    const Bytes deleted_ = Format('P', '*', "Deleted", 1, 'D', {1});
    const Bytes starters_ = Format('P', ' ', "Starters", 3, 'A', {3, 2, 1});
};

// Only live 'P' records are listed, in file order, with titles padded to 20 characters. Choosing
// Starters copies its columns and sort into slot 0 and saves its list index.
TEST_F(FrmRptSelectTest, ListsTheCategorysLiveFormatsAndOkChoosesTheSelectedOne) {
    WriteFormatFile(Concat({longPasses_, catches_, deleted_, starters_}));
    const int result = Show<frmRptSelect>([](frmRptSelect& f) {
        EXPECT_EQ(f.windowTitle(), "Select Report Format");
        EXPECT_EQ(f.Label1->text(), "Reports");
        EXPECT_EQ(f.Frame1->title(), "Format");
        EXPECT_EQ(f.cmdAdd->text(), "&Add");
        EXPECT_EQ(f.cmdChange->text(), "&Change");
        EXPECT_EQ(f.cmdDelete->text(), "&Delete");
        EXPECT_EQ(f.cmdOK->text(), "&OK");
        EXPECT_EQ(f.cmdCancel->text(), "Cancel");
        EXPECT_TRUE(f.cmdOK->isDefault());
        EXPECT_EQ(Lines(*f.lstReports),
                  (QStringList{"Long passes         ", "Starters            "}));
        EXPECT_EQ(Selected(*f.lstReports), 0);
        EXPECT_TRUE(f.cmdChange->isEnabled());
        EXPECT_TRUE(f.cmdDelete->isEnabled());
        // The format file stays open while the list is shown and is closed once it goes (see the
        // check after Show).
        EXPECT_TRUE(IsDataFileOpen(kFormatsFile));
        Press(Qt::Key_Down);
        EXPECT_EQ(Selected(*f.lstReports), 1);
        Press(Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(Vars().DialogCancelled, 'N');
    EXPECT_EQ(Vars().CategoryColumns[0], Columns({3, 2, 1}));
    EXPECT_EQ(Vars().CategorySort[0].Col, 3);
    EXPECT_EQ(Vars().CategorySort[0].Dir, 'A');
    EXPECT_EQ(SavedListIndex(), 1);
    EXPECT_FALSE(IsDataFileOpen(kFormatsFile));
    EXPECT_EQ(FormatFile(), Concat({longPasses_, catches_, deleted_, starters_}));
}

// With no format file for Kicking, the list opens empty and an empty file is created. OK leaves
// Kicking's columns (index 4) at zero and saves -1 as the position.
TEST_F(FrmRptSelectTest, WithoutFormatsChangeAndDeleteAreOffAndOkChoosesNothing) {
    Vars().ReportCategory = 'K';
    Show<frmRptSelect>([](frmRptSelect& f) {
        EXPECT_EQ(f.lstReports->count(), 0);
        EXPECT_FALSE(f.cmdChange->isEnabled());
        EXPECT_FALSE(f.cmdDelete->isEnabled());
        Click(f.cmdOK);
    });
    EXPECT_TRUE(PathExists(FormatFilePath()));
    EXPECT_TRUE(FormatFile().empty());
    EXPECT_EQ(Vars().CategoryColumns[4], Columns({}));
    EXPECT_EQ(SavedListIndex(), -1);
    EXPECT_EQ(Vars().DialogCancelled, 'N');
}

TEST_F(FrmRptSelectTest, AddAppendsAfterDeletedRecordsAndSelectsTheNewLine) {
    WriteFormatFile(Concat({longPasses_, deleted_, starters_}));
    // Each script runs when its dialog opens. The editor script below runs inside the Click on
    // Add, so the list's lines are checked after the editor has closed.
    Then<frmRptSelect>([](frmRptSelect& f) {
        Click(f.cmdAdd);
        // The new title is numbered from the two lines shown, not from the three records in the
        // file. The record is appended after the deleted one.
        EXPECT_EQ(Lines(*f.lstReports), (QStringList{"Long passes         ", "Starters            ",
                                                     "Report 3            "}));
        EXPECT_EQ(Selected(*f.lstReports), 2);
        Click(f.cmdCancel);
    });
    // The editor opens on the new format; Enter with an empty report line stores the default.
    Then<frmFormat>([](frmFormat& e) {
        EXPECT_EQ(e.txtTitle->text(), "Report 3");
        EXPECT_EQ(e.lstSelCat->count(), 1);
        Press(Qt::Key_Return);
    });
    frmRptSelect dialog;
    dialog.ShowModal();
    EXPECT_EQ(Vars().DialogCancelled, 'Y');
    // The default sort of the new record is column 4, descending, with the Passing default line.
    EXPECT_EQ(FormatFile(), Concat({longPasses_, deleted_, starters_,
                                    Format('P', ' ', "Report 3", 4, 'D', kPassingDefault)}));
    // Cancel chose nothing.
    EXPECT_EQ(Vars().CategoryColumns[0], Columns({1}));
}

TEST_F(FrmRptSelectTest, NewTitlesAreNumberedFromTheLinesShown) {
    const Bytes third = Format('P', ' ', "Third", 1, 'D', {2});
    WriteFormatFile(Concat({longPasses_, starters_, third}));
    // Queues the answer to the delete question.
    host_.Will(Answer::Yes);
    Then<frmRptSelect>([](frmRptSelect& f) {
        ClickLine(f.lstReports, 1);
        Click(f.cmdDelete);
        EXPECT_EQ(Lines(*f.lstReports),
                  (QStringList{"Long passes         ", "Third               "}));
        EXPECT_EQ(Selected(*f.lstReports), 0);
        // Alt+A is Add. After the delete two lines remain, so the new format is "Report 3" again.
        Press(Qt::Key_A, Qt::AltModifier);
        Click(f.cmdOK);
    });
    Then<frmFormat>([](frmFormat& e) {
        EXPECT_EQ(e.txtTitle->text(), "Report 3");
        DoubleClickLine(e.lstAll, 0);
        Click(e.cmdOK);
    });
    frmRptSelect dialog;
    dialog.ShowModal();
    Bytes gone = starters_;
    // A delete leaves the record in place and only sets its second byte to '*'.
    gone[1] = '*';
    EXPECT_EQ(FormatFile(),
              Concat({longPasses_, gone, third, Format('P', ' ', "Report 3", 1, 'D', {1})}));
    // OK chose the new line.
    EXPECT_EQ(SavedListIndex(), 2);
    EXPECT_EQ(Vars().CategoryColumns[0], Columns({1}));
    EXPECT_EQ(Vars().CategorySort[0].Col, 1);
    EXPECT_EQ(Vars().CategorySort[0].Dir, 'D');
    ASSERT_EQ(host_.Messages.size(), 1u);
    const Message& m = host_.Messages[0];
    EXPECT_EQ(m.Title, "Delete Report!");
    EXPECT_EQ(m.Text, "Are you sure?");
    EXPECT_EQ(m.Buttons, MsgButtons::YesNo);
    EXPECT_EQ(m.Icon, MsgIcon::Question);
    // The second button, No, is the default; the last test shows that Enter answers No.
    EXPECT_EQ(m.DefaultButton, 2);
}

TEST_F(FrmRptSelectTest, CancelInTheEditorWritesNothingAndOkStillChooses) {
    WriteFormatFile(Concat({longPasses_, starters_}));
    // Add then Cancel sets DialogCancelled to 'Y' and adds no line. The later OK on Starters sets
    // it back to 'N' and copies {3, 2, 1}.
    Then<frmRptSelect>([](frmRptSelect& f) {
        Click(f.cmdAdd);
        EXPECT_EQ(Vars().DialogCancelled, 'Y');
        EXPECT_EQ(f.lstReports->count(), 2);
        ClickLine(f.lstReports, 1);
        Click(f.cmdChange);
        EXPECT_EQ(Lines(*f.lstReports),
                  (QStringList{"Long passes         ", "Starters            "}));
        Click(f.cmdOK);
    });
    Then<frmFormat>([](frmFormat& e) {
        DoubleClickLine(e.lstAll, 0);
        Press(Qt::Key_Escape);
    });
    Then<frmFormat>([](frmFormat& e) {
        // Typed at the end of the selected title, the text replaces it, but Cancel keeps the
        // record unchanged.
        QTest::keyClicks(e.txtTitle, "Changed");
        Click(e.cmdCancel);
    });
    frmRptSelect dialog;
    EXPECT_EQ(dialog.ShowModal(), QDialog::Accepted);
    EXPECT_EQ(Vars().DialogCancelled, 'N');
    EXPECT_EQ(FormatFile(), Concat({longPasses_, starters_}));
    EXPECT_EQ(Vars().CategoryColumns[0], Columns({3, 2, 1}));
}

TEST_F(FrmRptSelectTest, ChangeRewritesTheRecordInPlaceKeepingTheBytesTheEditorDoesNotOwn) {
    WriteFormatFile(Concat({catches_, longPasses_, starters_}));
    Then<frmRptSelect>([](frmRptSelect& f) {
        // The second click moves the selection back, so Alt+C edits Long passes, which sits second
        // in the file after the Catches record.
        ClickLine(f.lstReports, 1);
        ClickLine(f.lstReports, 0);
        Press(Qt::Key_C, Qt::AltModifier);
        EXPECT_EQ(Lines(*f.lstReports),
                  (QStringList{"Deep balls          ", "Starters            "}));
        EXPECT_EQ(Selected(*f.lstReports), 0);
        Click(f.cmdCancel);
    });
    Then<frmFormat>([](frmFormat& e) {
        EXPECT_EQ(e.txtTitle->text(), "Long passes");
        // The title is selected when the editor opens, so typing replaces it.
        Type("Deep balls");
        // Take Lg (code 8) off the report: it is the second report line.
        ClickLine(e.lstSelCat, 1);
        Click(e.cmdDelete);
        Click(e.cmdOK);
    });
    frmRptSelect dialog;
    dialog.ShowModal();
    Bytes changed = longPasses_;
    // The title is written at offset 2 with its 20-character padding. Of the entries {1, 8, 4},
    // taking 8 off moves 4 into the second slot and zeroes the third; the foreign entries remain.
    Patch(changed, 2, std::string("Deep balls          "));
    PatchI16(changed, EntryAt(2), 4);
    PatchI16(changed, EntryAt(3), 0);
    EXPECT_EQ(FormatFile(), Concat({catches_, changed, starters_}));
}

TEST_F(FrmRptSelectTest, TheOnlyFormatCannotBeDeleted) {
    WriteFormatFile(Concat({longPasses_, starters_}));
    // Answers are taken in order: No to the first Delete, Yes to the second. The third Delete
    // finds a single line and asks nothing.
    host_.Will(Answer::No);
    host_.Will(Answer::Yes);
    Show<frmRptSelect>([this](frmRptSelect& f) {
        ClickLine(f.lstReports, 1);
        Click(f.cmdDelete);
        EXPECT_EQ(f.lstReports->count(), 2);
        Click(f.cmdDelete);
        EXPECT_EQ(Lines(*f.lstReports), (QStringList{"Long passes         "}));
        Click(f.cmdDelete);
        EXPECT_EQ(f.lstReports->count(), 1);
        EXPECT_EQ(MessageLines(host_),
                  (std::vector<std::string>{"Delete Report!: Are you sure?",
                                            "Delete Report!: Are you sure?",
                                            "Only Report!: Cannot Delete Only Report"}));
        EXPECT_EQ(host_.Messages.back().Buttons, MsgButtons::OK);
        EXPECT_EQ(host_.Messages.back().Icon, MsgIcon::Critical);
        Click(f.cmdOK);
    });
    Bytes gone = starters_;
    gone[1] = '*';
    EXPECT_EQ(FormatFile(), Concat({longPasses_, gone}));
}

TEST_F(FrmRptSelectTest, TheOnlyFormatMessageComesAlsoWithoutASelection) {
    WriteFormatFile(Concat({catches_, longPasses_}));
    // With the saved position at -1, nothing is selected. Delete still finds one live Passing line
    // (Catches is category 'C') and shows the only-report message, and OK chooses nothing.
    SavedListIndex() = -1;
    Show<frmRptSelect>([](frmRptSelect& f) {
        EXPECT_EQ(Selected(*f.lstReports), -1);
        Click(f.cmdDelete);
        Click(f.cmdOK);
    });
    EXPECT_EQ(MessageLines(host_),
              (std::vector<std::string>{"Only Report!: Cannot Delete Only Report"}));
    EXPECT_EQ(Vars().CategoryColumns[0], Columns({1}));
}

TEST_F(FrmRptSelectTest, TheChosenPositionCarriesOverToOtherCategories) {
    const Bytes third = Format('P', ' ', "Third", 4, 'A', {4});
    const Bytes kick1 = Format('K', ' ', "Kicks", 1, 'D', {1, 2});
    const Bytes kick2 = Format('K', ' ', "Punts", 4, 'D', {1, 4});
    WriteFormatFile(Concat({longPasses_, kick1, starters_, kick2, third}));
    Show<frmRptSelect>([](frmRptSelect& f) {
        // The live Passing lines are Long passes, Starters and Third. A double-click chooses index
        // 2 (Third) and closes the list.
        DoubleClickLine(f.lstReports, 2);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(SavedListIndex(), 2);
    EXPECT_EQ(Vars().CategoryColumns[0], Columns({4}));
    Vars().ReportCategory = 'K';
    Show<frmRptSelect>([](frmRptSelect& f) {
        EXPECT_EQ(f.lstReports->count(), 2);
        // Kicking has two lines, so the saved position 2 is out of range and nothing is selected.
        // Enter then chooses nothing and stores -1, which the next opening keeps.
        EXPECT_EQ(Selected(*f.lstReports), -1);
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(SavedListIndex(), -1);
    EXPECT_EQ(Vars().CategoryColumns[4], Columns({}));
    Show<frmRptSelect>([](frmRptSelect& f) {
        EXPECT_EQ(Selected(*f.lstReports), -1);
        Click(f.cmdCancel);
    });
}

TEST_F(FrmRptSelectTest, CancelByButtonEscOrCloseBoxChoosesNothing) {
    WriteFormatFile(Concat({longPasses_, starters_}));
    SavedListIndex() = 1;
    const std::function<void(frmRptSelect&)> ways[] = {
        [](frmRptSelect& f) { Click(f.cmdCancel); },
        [](frmRptSelect&) { Press(Qt::Key_Escape); },
        [](frmRptSelect& f) { f.windowHandle()->close(); },
    };
    for (const auto& cancel : ways) {
        // Reset on every round, so the 'Y' checked below comes from this way of cancelling and not
        // from the one before.
        Vars().DialogCancelled = 'N';
        const int result = Show<frmRptSelect>([&](frmRptSelect& f) {
            cancel(f);
            // Lets the close take effect before the window's visibility is checked.
            Settle();
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(Vars().DialogCancelled, 'Y');
        EXPECT_EQ(SavedListIndex(), 1);
        EXPECT_EQ(Vars().CategoryColumns[0], Columns({1}));
        EXPECT_FALSE(IsDataFileOpen(kFormatsFile));
    }
}

TEST_F(FrmRptSelectTest, TheDeleteQuestionAnswersNoToEnter) {
    WriteFormatFile(Concat({longPasses_, starters_}));
    // A real host, so a real message box opens. The scripted host is put back once the dialog is
    // done, before the checks that follow.
    QtHost qtHost;
    SetHost(&qtHost);
    QString title;
    QString text;
    Show<frmRptSelect>([&](frmRptSelect& f) {
        // Enter in the open question presses its default button.
        WhenModalOpens([&](QWidget* modal) {
            // An ASSERT here ends only this callback, not the test.
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            // Enter presses the box's default No, so Starters is not marked deleted and the file
            // stays as written.
            QTest::keyClick(box, Qt::Key_Return);
        });
        Click(f.cmdDelete);
        Click(f.cmdOK);
    });
    SetHost(&host_);
    EXPECT_EQ(title, "Delete Report!");
    EXPECT_EQ(text, "Are you sure?");
    EXPECT_EQ(FormatFile(), Concat({longPasses_, starters_}));
}

}  // namespace
