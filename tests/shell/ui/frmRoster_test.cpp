// The roster window: its list, roster changes by name and by Delete, the files written on
// Close (also by Esc with a box still being edited), the printout, and the callers.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "services/PrintService.h"
#include "services/ui/frmPrint.h"
#include "shell/TeamFixture.h"
#include "shell/ui/frmRoster.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/DataFiles.h"
#include "support_gui/Pastes.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

namespace {

// Number 7 has a roster name and information, 9 has only a name, and 20 has only information. Each
// reading of the seconds timer returns 0.25 more than the last, starting after 3600.
class FrmRosterTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartProgram();
        WriteFileBytes(File("PN"), Concat({RosterImage(7, "Sam Lee"), RosterImage(9, "Bo Knows")}));
        WriteFileBytes(File("PI"), Concat({InfoImage(7, "555-0107", "Dayton", "Captain"),
                                           InfoImage(20, "555-0120", "", "")}));
        SelectTeam(5);
        SetSecondsTimer([this] { return clock_ += 0.25; });
    }
    // The timer hook is removed and the print output reset before the base teardown, so the next
    // test starts without them.
    void TearDown() override {
        SetSecondsTimer(nullptr);
        ResetPrintOutput();
        WindowTest::TearDown();
    }

    std::string File(const char* kind) const { return TeamFixture::Path(Vars().DataPath, kind); }

    // Teams count from 1 and list rows from 0.
    void SelectTeam(int team) {
        QListWidget* list = Find<frmSelectTeam>()->lstSelectTeam;
        list->clearSelection();
        list->item(team - 1)->setSelected(true);
    }

    // Runs Update > Roster with the script acting in the roster window.
    void OpenRoster(const std::function<void(frmRoster&)>& script) {
        PushModalScript([&](QDialog& d) {
            EXPECT_TRUE(Activate(&d));
            script(static_cast<frmRoster&>(d));
        });
        mdi_->mnuRoster->trigger();
        Settle();
    }

    // Replaces a box's text with real key events: Ctrl+A selects everything, Delete clears it, and
    // the new text is typed.
    static void Type(QWidget* w, const QString& text) {
        FocusOn(w);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, text);
    }
    // Focusing the list first makes the box being edited lose focus, so its value is taken for the
    // player shown before the row changes.
    static void Choose(frmRoster& f, int number) {
        FocusOn(f.lstPlayerList);
        f.lstPlayerList->setCurrentRow(number - 1);
    }

    double clock_ = 3600;
};

// The first row is current on opening. Number 20 shows its phone with an empty name, because it
// has information but no roster entry.
TEST_F(FrmRosterTest, ShowsTheNumbersAndTheFirstNumber) {
    OpenRoster([](frmRoster& f) {
        EXPECT_EQ(f.windowTitle(), "Roster - Team 5");
        ASSERT_EQ(f.lstPlayerList->count(), 99);
        EXPECT_EQ(f.lstPlayerList->item(0)->text(), "  1 ____________________");
        EXPECT_EQ(f.lstPlayerList->item(6)->text(), "  7 Sam Lee          ");
        EXPECT_EQ(f.lstPlayerList->item(11)->text(), "12 ____________________");
        EXPECT_EQ(f.lstPlayerList->currentRow(), 0);
        EXPECT_EQ(f.RosterNumber(), 1);
        EXPECT_TRUE(f.txtPlayerName->text().isEmpty());
        Choose(f, 7);
        EXPECT_EQ(f.txtPlayerName->text(), "Sam Lee");
        EXPECT_EQ(f.txtPhone->text(), "555-0107");
        EXPECT_EQ(f.txtCity->text(), "Dayton");
        EXPECT_EQ(f.txtOther->toPlainText(), "Captain");
        Choose(f, 20);
        EXPECT_TRUE(f.txtPlayerName->text().isEmpty());
        EXPECT_EQ(f.txtPhone->text(), "555-0120");
        f.cmdClose->click();
    });
    // CurrentPlayer is 1 after Close even though number 20 was chosen last.
    EXPECT_EQ(Vars().CurrentPlayer, 1);
    // Back in the team selection, with the command menus as they were.
    ASSERT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_TRUE(mdi_->mnuRoster->isEnabled());
}

// Leaving the name box adds 12 to the roster, with its name trimmed. Clearing 7's name asks
// nothing: 7 leaves the roster, its name becomes "player 7" and its information stays. Retyping
// 9's name with blanks around it keeps the padded name read from the file.
TEST_F(FrmRosterTest, TypingANameAddsTheNumberAndClearingItRemovesIt) {
    OpenRoster([](frmRoster& f) {
        Choose(f, 12);
        Type(f.txtPlayerName, "  New Guy ");
        Type(f.txtPhone, "555-0112");  // leaving the name box adds number 12
        EXPECT_EQ(f.lstPlayerList->item(11)->text(), "12 New Guy          ");
        EXPECT_EQ(f.lstPlayerList->currentRow(), 11);
        EXPECT_EQ(f.txtPlayerName->text(), "New Guy");
        EXPECT_EQ(Vars().PlayerSlotFree[12], 'N');
        EXPECT_EQ(Vars().PlayerNames[12], "New Guy");

        Choose(f, 7);  // leaving the phone box stored 12's phone
        EXPECT_EQ(f.RosterInfo()[12].Phone, "555-0112");
        Type(f.txtPlayerName, "");
        FocusOn(f.txtPhone);  // no question: 7 leaves the roster, its information stays
        EXPECT_EQ(f.lstPlayerList->item(6)->text(), "  7 ____________________");
        EXPECT_EQ(Vars().PlayerNames[7], "player 7");
        EXPECT_EQ(f.txtPhone->text(), "555-0107");

        Choose(f, 9);
        Type(f.txtPlayerName, " Bo Knows  ");  // the same name: nothing changes
        FocusOn(f.txtPhone);
        EXPECT_EQ(Vars().PlayerNames[9], "Bo Knows         ");
        f.cmdClose->click();
    });
    EXPECT_TRUE(host_.Messages.empty());
    // Both files come out in number order: the roster holds 9 and 12, and the information holds 7,
    // 12 and 20.
    EXPECT_EQ(ReadFileBytes(File("PN")),
              Concat({RosterImage(9, "Bo Knows"), RosterImage(12, "New Guy")}));
    EXPECT_EQ(ReadFileBytes(File("PI")),
              Concat({InfoImage(7, "555-0107", "Dayton", "Captain"),
                      InfoImage(12, "555-0112", "", ""), InfoImage(20, "555-0120", "", "")}));
}

// Enter in each box moves the focus to the next one in this order and ends on Close. In the
// other-information box, Enter moves on without adding a line break.
TEST_F(FrmRosterTest, EnterMovesThroughTheBoxes) {
    OpenRoster([](frmRoster& f) {
        FocusOn(f.txtPlayerName);
        const std::vector<QWidget*> order = {f.txtPhone, f.txtAddress1, f.txtAddress2, f.txtCity,
                                             f.txtState, f.txtZip,      f.txtOther,    f.cmdClose};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), next);
        }
        EXPECT_EQ(f.txtOther->toPlainText(), "");  // Enter typed no line break
        f.cmdClose->click();
    });
}

// The box cuts 75 letters to 70 and turns a line break into one blank. Number 9 now has other
// information, so the file holds three records: 7, 9 and 20.
TEST_F(FrmRosterTest, OtherInformationTakesSeventyCharacters) {
    OpenRoster([](frmRoster& f) {
        Choose(f, 9);
        Type(f.txtOther, QString(75, 'x'));
        EXPECT_EQ(f.txtOther->toPlainText(), QString(70, 'x'));
        f.txtOther->setPlainText("two\nlines");
        EXPECT_EQ(f.txtOther->toPlainText(), "two lines");
        f.cmdClose->click();
    });
    EXPECT_EQ(ReadFileBytes(File("PI")).size(), 3 * kPlayerInfoLen);
}

// The roster and player-information files hold Windows-1252: a letter they lack does not get
// into the boxes, typed or pasted, and the records hold what the boxes show.
TEST_F(FrmRosterTest, LettersTheFilesCannotHoldStayOutOfTheBoxes) {
    OpenRoster([](frmRoster& f) {
        Choose(f, 12);
        FocusOn(f.txtPlayerName);
        TypeText(f.txtPlayerName, QString::fromUtf8("I\u015f\u0131l \u00d6zt\u00fcrk"));
        EXPECT_EQ(f.txtPlayerName->text().toStdString(), "Il \u00d6zt\u00fcrk");
        FocusOn(f.txtCity);
        QApplication::clipboard()->setText(QString::fromUtf8("\u0141\u00f3d\u017a"));
        Press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f.txtCity->text().toStdString(), "\u00f3d");
        FocusOn(f.txtOther);
        TypeText(f.txtOther, QString::fromUtf8("\u00dcnal \u05e9\u05dc\u05d5\u05dd"));
        EXPECT_EQ(f.txtOther->toPlainText().toStdString(), "\u00dcnal ");
        Click(f.cmdClose);
    });
    EXPECT_EQ(ReadFileBytes(File("PN")),
              Concat({RosterImage(7, "Sam Lee"), RosterImage(9, "Bo Knows"),
                      RosterImage(12, "Il \xD6zt\xFCrk")}));
    // The literal is split after "\xF3" because C++ would otherwise read "\xF3d" as one hex
    // escape.
    EXPECT_EQ(ReadFileBytes(File("PI")), Concat({InfoImage(7, "555-0107", "Dayton", "Captain"),
                                                 InfoImage(12, "",
                                                           "\xF3"
                                                           "d",
                                                           "\xDCnal"),
                                                 InfoImage(20, "555-0120", "", "")}));
}

// A paste into the other information over part of its text ("ABC" of "ABCDEFGH"): what does
// not fit is cut from the pasted text and the text not selected stays, Undo takes the paste
// back, a copied cell brings in no line end or tab, and the file holds what the box shows. (A
// drop and the middle button paste where they point.)
TEST_F(FrmRosterTest, APasteIntoTheOtherInformationKeepsTheTextNotSelected) {
    struct Case {
        int Player;
        const char* Route;
        QString Pasted;
        std::string Shown;
    };
    const Case cases[] = {
        {1, "Ctrl+V", QString(68, 'y'), std::string(65, 'y') + "DEFGH"},
        {2, "context menu", QString(100000, 'y'), std::string(65, 'y') + "DEFGH"},
        {3, "Shift+Insert", "Kicks\tleft\r\nfooted \r\n", "Kicks left footed DEFGH"},
    };
    OpenRoster([&](frmRoster& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Route);
            Choose(f, c.Player);
            Type(f.txtOther, "ABCDEFGH");
            Press(Qt::Key_Home);
            for (int i = 0; i < 3; ++i)
                Press(Qt::Key_Right, Qt::ShiftModifier);
            PutOnClipboard(TextClipboard(c.Pasted));
            // Only the route named in the case pastes.
            for (const PasteRoute& route : PasteRoutes()) {
                if (std::string(route.Name) == c.Route) route.Paste(f.txtOther);
            }
            EXPECT_EQ(f.txtOther->toPlainText().toStdString(), c.Shown);
            // Ctrl+Z takes the paste back, and Ctrl+Shift+Z brings it back again.
            Press(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(f.txtOther->toPlainText().toStdString(), "ABCDEFGH");
            Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(f.txtOther->toPlainText().toStdString(), c.Shown);
        }
        Click(f.cmdClose);
    });
    Bytes info;
    for (const Case& c : cases)
        info = Concat({info, InfoImage(c.Player, "", "", c.Shown)});
    // Numbers 1 to 3 come before 7 and 20 because the file is in number order.
    EXPECT_EQ(ReadFileBytes(File("PI")),
              Concat({info, InfoImage(7, "555-0107", "Dayton", "Captain"),
                      InfoImage(20, "555-0120", "", "")}));
}

// The three queued answers go to the three questions in turn. The first, No, leaves 7 on the
// roster. Yes then clears its name, boxes and information. Number 20, which has only information,
// is asked about as well and cleared. So the roster keeps 9 alone and the information file ends up
// empty.
TEST_F(FrmRosterTest, DeleteAsksFirst) {
    host_.Will(Answer::No);
    host_.Will(Answer::Yes);
    host_.Will(Answer::Yes);
    OpenRoster([](frmRoster& f) {
        Choose(f, 7);
        f.cmdDelete->click();  // No
        EXPECT_EQ(Vars().PlayerSlotFree[7], 'N');
        f.cmdDelete->click();  // Yes
        EXPECT_EQ(f.lstPlayerList->item(6)->text(), "  7 ____________________");
        EXPECT_TRUE(f.txtPlayerName->text().isEmpty());
        EXPECT_TRUE(f.txtPhone->text().isEmpty());
        EXPECT_TRUE(f.txtOther->toPlainText().isEmpty());
        EXPECT_FALSE(f.RosterInfo()[7].HasText());
        Choose(f, 20);  // unused, with information
        f.cmdDelete->click();
        EXPECT_FALSE(f.RosterInfo()[20].HasText());
        f.cmdClose->click();
    });
    ASSERT_EQ(host_.Messages.size(), 3u);
    const Message& m = host_.Messages[0];
    EXPECT_EQ(m.Title, "Delete Player From Roster");
    EXPECT_EQ(m.Text, "Are you sure you want to delete the player name and information?");
    EXPECT_EQ(m.Buttons, MsgButtons::YesNo);
    EXPECT_EQ(m.Icon, MsgIcon::Question);
    EXPECT_EQ(m.DefaultButton, 2);
    EXPECT_EQ(ReadFileBytes(File("PN")), RosterImage(9, "Bo Knows"));
    EXPECT_EQ(ReadFileBytes(File("PI")), Bytes{});
}

// Esc closes the window but keeps the zip being typed, which gives 9 an information record. In the
// second opening, a name still being typed when Esc is pressed still adds number 30 to the roster
// file.
TEST_F(FrmRosterTest, EscKeepsTheValueOfTheBoxBeingEdited) {
    OpenRoster([](frmRoster& f) {
        Choose(f, 9);
        Type(f.txtZip, "45402");
        QTest::keyClick(f.txtZip, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(ReadFileBytes(File("PI")).size(), 3 * kPlayerInfoLen);
    OpenRoster([](frmRoster& f) {
        Choose(f, 9);
        EXPECT_EQ(f.txtZip->text(), "45402");
        Choose(f, 30);
        Type(f.txtPlayerName, "Last Minute");
        QTest::keyClick(f.txtPlayerName, Qt::Key_Escape);
    });
    EXPECT_EQ(ReadFileBytes(File("PN")),
              Concat({RosterImage(7, "Sam Lee"), RosterImage(9, "Bo Knows"),
                      RosterImage(30, "Last Minute")}));
}

// The phone typed for 9 is not yet in any file, but the printout shows it. The first print writes
// the report over any older file. The second is cancelled in its options window, so the file holds
// one printout.
TEST_F(FrmRosterTest, PrintsTheRosterWithUnsavedChanges) {
    const std::string report = Vars().DataPath + "ROSTER.TXT";
    Vars().LinesPerPage = 60;
    OpenRoster([&](frmRoster& f) {
        Choose(f, 9);
        Type(f.txtPhone, "555-0109");
        PushModalScript([&](QDialog& d) {
            auto& options = static_cast<frmPrint&>(d);
            EXPECT_EQ(options.txtTitle->text(), "Roster");
            EXPECT_TRUE(options.txtTopX->isHidden());
            options.txtFileName->setText(QString::fromStdString(report));
            options.optReplace->setChecked(true);
            options.cmdOK->click();
        });
        f.cmdPrint->click();
        PushModalScript([](QDialog& d) { static_cast<frmPrint&>(d).cmdCancel->click(); });
        f.cmdPrint->click();  // cancelled: nothing printed
        f.cmdClose->click();
    });
    const Bytes b = ReadFileBytes(report);
    EXPECT_EQ(std::string(b.begin(), b.end()),
              "\r\nRoster\r\n\r\nTeam 5\r\n\r\n"
              "7 - Sam Lee\r\n555-0107\r\nDayton\r\nCaptain\r\n\r\n"
              "9 - Bo Knows\r\n555-0109\r\n\r\n"
              "\r\n\f\r\n");
    // Printing leaves ReportCategory at 'X', and the host is no longer busy.
    EXPECT_EQ(Vars().ReportCategory, 'X');
    EXPECT_FALSE(host_.Busy);
}

// This runs the window as it would be run from outside the team selection. The selection is taken,
// its window is unloaded, and the game edit mode is 'C'. The window is then built and shown
// directly.
TEST_F(FrmRosterTest, FromAnotherWindowItJustCloses) {
    std::vector<bool> selected(100, false);
    selected[4] = true;
    TakeTeamSelection(selected);
    Find<frmSelectTeam>()->Unload();
    Settle();
    Vars().GameEditMode = 'C';
    PushModalScript([](QDialog& d) {
        auto& f = static_cast<frmRoster&>(d);
        f.lstPlayerList->setCurrentRow(40);
        f.txtPlayerName->setText("From Results");
        // setText produces no focus change, so the lost-focus handler is called directly to add
        // row 40, which is number 41.
        f.txtPlayerName_LostFocus();
        f.cmdClose->click();
    });
    frmRoster roster;
    EXPECT_EQ(roster.ShowModal(), QDialog::Accepted);
    // Close accepts the window without loading the team selection again.
    EXPECT_EQ(Find<frmSelectTeam>(), nullptr);
    EXPECT_EQ(Vars().PlayerNames[41], "From Results");
    EXPECT_EQ(ReadFileBytes(File("PN")),
              Concat({RosterImage(7, "Sam Lee"), RosterImage(9, "Bo Knows"),
                      RosterImage(41, "From Results")}));
}

}  // namespace
