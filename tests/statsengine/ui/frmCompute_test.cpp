// The game selection dialog: what it opens with, marking games in the list by mouse and
// keyboard, the two Clear buttons and All, the range checks with their message boxes, the
// marks written on OK (and not on an untouched list or Cancel), and several teams.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "entry/EntryFixtures.h"
#include "platform/QtHost.h"
#include "shell/TeamSelection.h"
#include "statsengine/ui/DialogTest.h"
#include "statsengine/ui/frmCompute.h"
#include "store/DataFiles.h"
#include "store/OsFiles.h"

namespace {

using entryfix::GameFields;
using entryfix::GameImage;
using entryfix::Result;

Bytes Game(int no, char status, char special, const std::string& opponent) {
    GameFields g;
    g.No = no;
    g.Status = status;
    g.Special = special;
    g.Opponent = opponent;
    return GameImage(g);
}

class FrmComputeTest : public DialogTest {
  protected:
    // Every test starts from team 5 alone, category 'P', reset report options and seven type
    // names; a test that needs other starting values sets them before it calls Show.
    void SetUp() override {
        DialogTest::SetUp();
        Shared& v = Vars();
        // The names fill slots 1 to 7 and slot 0 is left unused; FixedText<10> pads each name to
        // ten characters, so box 0 reads "League    ".
        const char* names[] = {"League",   "Playoff", "Scrimmage", "Bowl",
                               "Jamboree", "Camp",    "Other"};
        for (std::size_t t = 1; t <= 7; ++t)
            v.GameTypeNames[t] = FixedText<10>(names[t - 1]).Str();
        ResetReportOptions();
        v.ReportCategory = 'P';
        // Team 5: a deleted, marked first game, then three games, the second one marked.
        games_ = Concat({Game(0, 'D', '2', "Gone"), Game(1, 'A', '1', "Rivals"),
                         Game(2, 'A', '2', "Bears"), Game(3, 'A', '1', "Lions")});
        // Game file rows 0 to 3 hold the deleted game and then games 1 to 3, so an active game's
        // row is also its number. Result rows 0 to 3 belong to games 1, 2, 2 and 3, and row 2 has
        // status 'I' where the others have 'A'.
        results_ =
            Concat({Result(1, 7, 'P', 'A', '1', '1', 1), Result(2, 9, 'K', 'A', '1', '2', 2),
                    Result(2, 8, 'T', 'I', '1', '2', 3), Result(3, 7, 'R', 'A', '1', '1', 4)});
        WriteFileBytes(Path("GS", 5), games_);
        WriteFileBytes(Path("PS", 5), results_);
        SelectTeams({5});
    }
    void TearDown() override {
        // Drops the hook that CountWrites installs before the base class tears down, because that
        // hook's lambda holds this and must not run for a later test once the fixture is gone.
        SetFileFaultHook(nullptr);
        WindowTest::TearDown();
    }

    std::string Path(const char* kind, int team) const {
        return Vars().DataPath + "QZ" + kind + std::to_string(team) + ".DAT";
    }
    // Turns 1-based team numbers into the 100 flags that TakeTeamSelection takes, with team t at
    // index t - 1, so each number must be 1 to 100; for example, team 5 sets index 4.
    static void SelectTeams(std::initializer_list<int> teams) {
        std::vector<bool> selected(100, false);
        for (int t : teams)
            selected[static_cast<std::size_t>(t - 1)] = true;
        TakeTeamSelection(selected);
    }
    // Counts the writes of data files from now on.
    void CountWrites() {
        // The hook sees every file step with its path and returns 0 for each one, but it counts
        // only Write and Replace. Nothing resets writes_, so a test that calls this in a loop
        // checks a running total.
        SetFileFaultHook([this](FileStep step, const std::string&) {
            if (step == FileStep::Write || step == FileStep::Replace) ++writes_;
            return 0;
        });
    }
    // Row i of the list is the i-th active game, and its mark is the row's selection state, so the
    // vector reads in list order.
    static std::vector<bool> Marks(const frmCompute& f) {
        std::vector<bool> marks;
        for (int i = 0; i < f.lstSpecialSelect->count(); ++i)
            marks.push_back(f.lstSpecialSelect->item(i)->isSelected());
        return marks;
    }
    // Compares both team 5 files byte for byte with the images that SetUp wrote.
    void ExpectFilesUnchanged() {
        EXPECT_EQ(ReadFileBytes(Path("GS", 5)), games_);
        EXPECT_EQ(ReadFileBytes(Path("PS", 5)), results_);
    }

    Bytes games_;
    Bytes results_;
    int writes_ = 0;
};

TEST_F(FrmComputeTest, OpensWithTheOptionsAndTheTeamsGames) {
    Shared& v = Vars();
    v.GameSelection.FromGame = 2;
    v.GameSelection.ToGame = 30;
    // Type slot 3 is box chkGameType[2], so only that box opens unticked, which the loop below
    // checks with i != 2.
    v.GameTypeSelected[3] = 'N';
    Show<frmCompute>([](frmCompute& f) {
        EXPECT_EQ(f.windowTitle(), "Compute");
        EXPECT_EQ(f.fraGameRange->title(), "Game Range:");
        EXPECT_EQ(f.lblFromGame->text(), "From Game ");
        EXPECT_EQ(f.lblToGame->text(), "To");
        EXPECT_EQ(f.fraGameTypes->title(), "Game Types:");
        EXPECT_EQ(f.cmdClearGT->text(), "Clear");
        EXPECT_EQ(f.chkSpecialSelect->text(), "Use ONLY Selected Games (Special Select)");
        EXPECT_EQ(f.lblGamesSelectedCaption->text(), "Games Selected");
        EXPECT_EQ(f.lblListHeader->text(), "Game   Date      Opponents               Score");
        EXPECT_EQ(f.cmdClearGameList->text(), "Clear");
        EXPECT_EQ(f.lblPlayer->text(), "Player Number or Name:");
        EXPECT_EQ(f.cmdAll->text(), "&All");
        EXPECT_EQ(f.cmdCompute->text(), "&OK");
        EXPECT_EQ(f.cmdCancel->text(), "Cancel");
        EXPECT_TRUE(f.cmdCompute->isDefault());
        EXPECT_EQ(f.txtLowGame->maxLength(), 3);
        EXPECT_EQ(f.txtHighGame->maxLength(), 3);
        EXPECT_EQ(f.txtPlayerNumber->maxLength(), 2);
        EXPECT_EQ(f.txtPlayerName->maxLength(), 17);

        EXPECT_EQ(f.txtLowGame->text(), "2");
        EXPECT_EQ(f.txtHighGame->text(), "30");
        // Focus starts in the From box with its text selected, so typing replaces the text instead
        // of adding to it; later tests that call Type first rely on this.
        EXPECT_EQ(QApplication::focusWidget(), f.txtLowGame);
        EXPECT_EQ(f.txtLowGame->selectedText(), "2");
        EXPECT_EQ(f.chkGameType[0]->text(), "League    ");
        EXPECT_EQ(f.chkGameType[6]->text(), "Other     ");
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(f.chkGameType[static_cast<std::size_t>(i)]->isChecked(), i != 2) << i;
        EXPECT_FALSE(f.chkSpecialSelect->isChecked());
        EXPECT_TRUE(f.lblPlayer->isHidden());
        EXPECT_TRUE(f.txtPlayerNumber->isHidden());
        EXPECT_TRUE(f.txtPlayerName->isHidden());
        EXPECT_EQ(f.txtPlayerNumber->text(), "0");
        EXPECT_EQ(f.txtPlayerName->text(), "");

        // The deleted game is left out, so the three rows are games 1 to 3. Only game 2, whose
        // mark is '2', opens selected, and the count label shows that one mark right-aligned in
        // three places.
        ASSERT_EQ(f.lstSpecialSelect->count(), 3);
        EXPECT_EQ(f.lstSpecialSelect->item(0)->text(),
                  " 1  09/13/07  Rivals                    21 - 7 ");
        EXPECT_EQ(f.lstSpecialSelect->item(1)->text(),
                  " 2  09/13/07  Bears                     21 - 7 ");
        EXPECT_EQ(Marks(f), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(f.lstSpecialSelect->currentRow(), 0);
        EXPECT_EQ(f.lblGamesSelected->text(), "  1");
        EXPECT_TRUE(f.cmdClearGameList->isEnabled());
        // The changed flag opens false; UntouchedListWritesNothing shows that OK on a list in this
        // state writes no file.
        EXPECT_FALSE(f.SpecialListChanged);
        f.cmdCancel->click();
    });
}

TEST_F(FrmComputeTest, ClickedLinesMarkGamesAndOkWritesTheMarks) {
    // The box starts unticked, so the first mark below is what ticks it.
    Vars().GameSelection.SpecialSelectOnly = 'N';
    const int result = Show<frmCompute>([](frmCompute& f) {
        // A click toggles only its own row: the marks {F,T,F} become {F,T,T}, and the count goes
        // to 2.
        ClickLine(f.lstSpecialSelect, 2);
        EXPECT_EQ(Marks(f), (std::vector<bool>{false, true, true}));
        EXPECT_TRUE(f.chkSpecialSelect->isChecked());
        EXPECT_EQ(f.lblGamesSelected->text(), "  2");
        ClickLine(f.lstSpecialSelect, 1);
        ClickLine(f.lstSpecialSelect, 2);
        EXPECT_EQ(Marks(f), (std::vector<bool>{false, false, false}));
        EXPECT_FALSE(f.chkSpecialSelect->isChecked());  // the last mark removed
        EXPECT_EQ(f.lblGamesSelected->text(), "  0");
        ClickLine(f.lstSpecialSelect, 0);
        EXPECT_TRUE(f.chkSpecialSelect->isChecked());
        QTest::mouseClick(f.chkSpecialSelect, Qt::LeftButton);  // the user may still change it
        EXPECT_FALSE(f.chkSpecialSelect->isChecked());
        QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // The stored flag follows the box as the user left it, not whether any marks exist, so it
    // stays 'N' even though game 1 is marked.
    EXPECT_EQ(Vars().GameSelection.SpecialSelectOnly, 'N');
    Bytes games = games_;
    // The final marks are {true,false,false}, so at offset 134 game 1 (row 1) goes from '1' to '2'
    // and game 2 (row 2) goes from '2' to '1'. Row 0 and game 3 keep their bytes.
    games[1 * kGameLen + 134] = '2';
    games[2 * kGameLen + 134] = '1';
    EXPECT_EQ(ReadFileBytes(Path("GS", 5)), games);
    Bytes results = results_;
    // The results of games 1 and 2 follow their games. Result row 2, which is also game 2 but has
    // status 'I', keeps its byte, and so does row 3.
    results[0 * kResultLen + 7] = '2';
    results[1 * kResultLen + 7] = '1';
    EXPECT_EQ(ReadFileBytes(Path("PS", 5)), results);
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(FrmComputeTest, SpaceMarksTheCurrentLineAndEnterInTheListRunsOk) {
    // The flag is preset to 'N', so the check after OK shows that an accepted dialog leaves it
    // 'N'.
    Vars().DialogCancelled = 'N';
    const int result = Show<frmCompute>([](frmCompute& f) {
        f.lstSpecialSelect->setFocus();
        // The two arrow keys move the current row from 0 to 2 without changing any mark.
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        EXPECT_EQ(Marks(f), (std::vector<bool>{false, true, false}));  // moving marks nothing
        // Space toggles the mark of the current row, which is game 3.
        Press(Qt::Key_Space);
        EXPECT_EQ(Marks(f), (std::vector<bool>{false, true, true}));
        EXPECT_EQ(f.lblGamesSelected->text(), "  2");
        EXPECT_EQ(Focused(), f.lstSpecialSelect);
        // Enter, with the focus still in the list, acts as OK.
        Press(Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(Vars().DialogCancelled, 'N');
    // Game 3 is row 3 in both files, so both its game record and its result get '2'.
    EXPECT_EQ(ReadFileBytes(Path("GS", 5))[3 * kGameLen + 134], '2');
    EXPECT_EQ(ReadFileBytes(Path("PS", 5))[3 * kResultLen + 7], '2');
}

TEST_F(FrmComputeTest, UntouchedListWritesNothing) {
    // 'Y' opens the box ticked. No mark changes here, so OK writes no file, yet it still stores
    // the typed range.
    Vars().GameSelection.SpecialSelectOnly = 'Y';
    CountWrites();
    Show<frmCompute>([](frmCompute& f) {
        EXPECT_TRUE(f.chkSpecialSelect->isChecked());
        // Replaces the From box's selected text, so FromGame becomes 4.
        Type("4");
        Press(Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(writes_, 0);
    ExpectFilesUnchanged();
    EXPECT_EQ(Vars().GameSelection.FromGame, 4);
    EXPECT_EQ(Vars().GameSelection.SpecialSelectOnly, 'Y');
}

TEST_F(FrmComputeTest, CancelAfterMarkingWritesNothing) {
    // Each cancel way runs the same steps. DialogCancelled goes back to 'N' every round because
    // each cancel sets it to 'Y'.
    for (CancelWay way : kCancelWays) {
        Vars().DialogCancelled = 'N';
        CountWrites();
        const int result = Show<frmCompute>([&](frmCompute& f) {
            Type("7");
            ClickLine(f.lstSpecialSelect, 0);
            // After a typed range, a mark and Clear, a cancel still leaves both files as they
            // were.
            QTest::mouseClick(f.cmdClearGameList, Qt::LeftButton);
            CancelBy(way, f, f.cmdCancel);
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(Vars().DialogCancelled, 'Y');
        EXPECT_EQ(writes_, 0);
        ExpectFilesUnchanged();
        // FromGame keeps 1, not the 7 that was typed.
        EXPECT_EQ(Vars().GameSelection.FromGame, 1);
    }
}

TEST_F(FrmComputeTest, ClearOfTheListMarksEveryGameOne) {
    Show<frmCompute>([](frmCompute& f) {
        // Clear unmarks every row, unticks the box and sets the changed flag, so OK writes marks
        // even though no line was clicked.
        QTest::mouseClick(f.cmdClearGameList, Qt::LeftButton);
        EXPECT_EQ(Marks(f), (std::vector<bool>{false, false, false}));
        EXPECT_FALSE(f.chkSpecialSelect->isChecked());
        EXPECT_EQ(f.lblGamesSelected->text(), "  0");
        EXPECT_TRUE(f.SpecialListChanged);
        QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
    });
    const Bytes games = ReadFileBytes(Path("GS", 5));
    EXPECT_EQ(games[134], '2');  // the deleted game is not touched
    // Rows 1 to 3 hold games 1 to 3, and all of them are now '1', including game 2, which started
    // as '2'.
    for (std::size_t r : {1, 2, 3})
        EXPECT_EQ(games[r * kGameLen + 134], '1');
    const Bytes results = ReadFileBytes(Path("PS", 5));
    // The active result of game 2 is rewritten to '1'.
    EXPECT_EQ(results[1 * kResultLen + 7], '1');
    EXPECT_EQ(results[2 * kResultLen + 7], '2');  // withdrawn
}

TEST_F(FrmComputeTest, AllResetsTheBoxesButKeepsTheMarks) {
    // The range starts at 5 to 9 with no game type ticked, so every value that All shows differs
    // from the start.
    Shared& v = Vars();
    v.GameSelection.FromGame = 5;
    v.GameSelection.ToGame = 9;
    for (std::size_t t = 1; t <= 7; ++t)
        v.GameTypeSelected[t] = 'N';
    Show<frmCompute>([](frmCompute& f) {
        // Marking game 1 as well as game 2 and unticking all seven types gives All both marks and
        // boxes to act on.
        ClickLine(f.lstSpecialSelect, 0);
        QTest::mouseClick(f.cmdClearGT, Qt::LeftButton);
        QTest::mouseClick(f.cmdAll, Qt::LeftButton);
        // All sets the range to 1 to 999, ticks every type, unticks Special Select, and puts "0"
        // in the number box and one space in the name box. The marks stay {true,true,false}.
        EXPECT_EQ(f.txtLowGame->text(), "1");
        EXPECT_EQ(f.txtHighGame->text(), "999");
        for (QCheckBox* box : f.chkGameType)
            EXPECT_TRUE(box->isChecked());
        EXPECT_FALSE(f.chkSpecialSelect->isChecked());
        EXPECT_EQ(f.txtPlayerNumber->text(), "0");
        EXPECT_EQ(f.txtPlayerName->text(), " ");
        EXPECT_EQ(Marks(f), (std::vector<bool>{true, true, false}));
        EXPECT_EQ(f.lblGamesSelected->text(), "  2");
        Press(Qt::Key_Return);  // Enter presses the focused All again
        EXPECT_TRUE(f.isVisible());
        // A mouse click on OK confirms what All set.
        QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
    });
    EXPECT_EQ(v.GameSelection.FromGame, 1);
    EXPECT_EQ(v.GameSelection.ToGame, 999);
    EXPECT_EQ(v.GameSelection.AllGameTypes, 'Y');
    EXPECT_EQ(v.GameSelection.SpecialSelectOnly, 'N');
    // The single space from All is stored padded to 17 spaces.
    EXPECT_EQ(v.GameSelection.PlayerNameFilter, std::string(17, ' '));
    // The mark made on game 1 survives All and is written.
    EXPECT_EQ(ReadFileBytes(Path("GS", 5))[1 * kGameLen + 134], '2');
}

TEST_F(FrmComputeTest, ClearOfTheGameTypesStoresNoType) {
    Show<frmCompute>([](frmCompute& f) {
        QTest::mouseClick(f.cmdClearGT, Qt::LeftButton);
        for (QCheckBox* box : f.chkGameType)
            EXPECT_FALSE(box->isChecked());
        // Ticks only box 4, which is type 5.
        QTest::mouseClick(f.chkGameType[4], Qt::LeftButton);
        QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
    });
    // With only one type ticked the all-types flag is 'N'. Slots 1 to 7 record each box as 'Y' or
    // 'N', and slot 0 is skipped by the comparison.
    EXPECT_EQ(Vars().GameSelection.AllGameTypes, 'N');
    EXPECT_EQ(std::string(Vars().GameTypeSelected.begin() + 1, Vars().GameTypeSelected.end()),
              "NNNNYNN");
}

TEST_F(FrmComputeTest, TypedRangeIsStoredLowestFirst) {
    struct Case {
        QString Low, High;
        int From, To;
    };
    // "40" and "10" are stored as 10 to 40, the lower number first; "007" is stored as 7 and "9x"
    // as 9. None of these cases shows a message.
    for (const Case& c : {Case{"40", "10", 10, 40}, Case{"007", "9x", 7, 9}}) {
        Show<frmCompute>([&](frmCompute& f) {
            Type(c.Low);
            // Tab moves to the To box and selects its text, so the next Type replaces it.
            Press(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), f.txtHighGame);
            EXPECT_EQ(f.txtHighGame->selectedText(), f.txtHighGame->text());
            Type(c.High);
            Press(Qt::Key_Return);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(Vars().GameSelection.FromGame, c.From);
        EXPECT_EQ(Vars().GameSelection.ToGame, c.To);
    }
    // host_ collects the messages of every case, so one empty check covers them all.
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(FrmComputeTest, ZeroGameNumberKeepsTheDialogOpen) {
    struct Case {
        QString Low, High;
        std::string Message;
        // A member pointer to the box that should get the focus back, which lets one loop cover
        // both the From and To boxes.
        QLineEdit* frmCompute::*Box;
    };
    // Both 0 and an empty box are refused at either end, and each end has its own message naming
    // From or To.
    for (const Case& c :
         {Case{"000", "5", "From Game Invalid: Must be 1 to 999", &frmCompute::txtLowGame},
          Case{"", "5", "From Game Invalid: Must be 1 to 999", &frmCompute::txtLowGame},
          Case{"5", "000", "To Game Invalid: Must be 1 to 999", &frmCompute::txtHighGame},
          Case{"5", "", "To Game Invalid: Must be 1 to 999", &frmCompute::txtHighGame}}) {
        host_.Messages.clear();
        Show<frmCompute>([&](frmCompute& f) {
            // A mark is made first, so the file check below shows that a refused OK, followed by
            // Cancel, writes nothing even with a changed list.
            ClickLine(f.lstSpecialSelect, 0);
            f.txtLowGame->setText(c.Low);
            f.txtHighGame->setText(c.High);
            QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
            // Lets pending events run before the focus is checked.
            Settle();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), f.*c.Box);
            f.cmdCancel->click();
        });
        // The fake host records exactly one message with only an OK button, while the dialog stays
        // open with the refused box focused.
        EXPECT_EQ(MessageLines(host_), std::vector<std::string>{c.Message});
        EXPECT_EQ(host_.Messages.at(0).Buttons, MsgButtons::OK);
        EXPECT_EQ(Vars().GameSelection.FromGame, 1);
        ExpectFilesUnchanged();
    }
}

TEST_F(FrmComputeTest, RangeMessageIsAMessageBoxAnsweredByEnter) {
    // Uses the real Qt host, so the message appears as a modal QMessageBox instead of being
    // recorded in host_.Messages.
    QtHost qtHost;
    SetHost(&qtHost);
    QString title;
    QString text;
    Show<frmCompute>([&](frmCompute& f) {
        FocusOn(f.txtHighGame);
        Settle();
        Type("000");
        // The handler is registered before the Enter that opens the box; it reads the title and
        // text and then closes the box with its own Enter. An ASSERT failure inside it only
        // returns from the handler.
        WhenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            Press(Qt::Key_Return);
        });
        Press(Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        // Back in the dialog, the focus is in the offending box, its text selected.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f.txtHighGame; }));
        // Both checks wait, because the focus and the selection come back only after the box has
        // closed and events have run.
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.txtHighGame->selectedText() == "000"; }));
        // Typing over the selected "000" gives 12, which OK accepts.
        Type("12");
        Press(Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    // Puts the fake host back for the checks that follow.
    SetHost(&host_);
    // The title names the refused end, and the text gives the allowed range.
    EXPECT_EQ(title, "To Game Invalid");
    EXPECT_EQ(text, "Must be 1 to 999");
    EXPECT_EQ(Vars().GameSelection.ToGame, 12);
}

TEST_F(FrmComputeTest, SeveralTeamsShowNoListButThePlayerFilter) {
    // Team 7 gets a games file too, so both selected teams have one.
    WriteFileBytes(Path("GS", 7), games_);
    SelectTeams({5, 7});
    Shared& v = Vars();
    v.ReportCategory = 'R';
    v.GameSelection.PlayerNumberFilter = 12;
    v.GameSelection.PlayerNameFilter = "smith            ";
    v.GameSelection.SpecialSelectOnly = 'Y';
    CountWrites();
    Show<frmCompute>([](frmCompute& f) {
        // With several teams the list is empty, its Clear button is disabled and the count label
        // is blank, while Special Select stays ticked from 'Y'.
        EXPECT_EQ(f.lstSpecialSelect->count(), 0);
        EXPECT_FALSE(f.cmdClearGameList->isEnabled());
        EXPECT_EQ(f.lblGamesSelected->text(), "");
        EXPECT_TRUE(f.chkSpecialSelect->isChecked());
        // Category 'R' shows the player filter, filled from the stored filters with the trailing
        // spaces of the name trimmed.
        EXPECT_FALSE(f.lblPlayer->isHidden());
        EXPECT_FALSE(f.txtPlayerNumber->isHidden());
        EXPECT_FALSE(f.txtPlayerName->isHidden());
        EXPECT_EQ(f.txtPlayerNumber->text(), "12");
        EXPECT_EQ(f.txtPlayerName->text(), "smith");
        // Unticking the box here is stored as 'N' on OK.
        QTest::mouseClick(f.chkSpecialSelect, Qt::LeftButton);
        // Settle lets the focus arrive so the box's text is selected and the typing replaces the
        // 12.
        f.txtPlayerNumber->setFocus();
        Settle();
        Type("x3");
        // Only the digit goes in; the x is dropped.
        EXPECT_EQ(f.txtPlayerNumber->text(), "3");
        Press(Qt::Key_Tab);
        Type("  Van Dyke");
        Press(Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(writes_, 0);
    ExpectFilesUnchanged();
    EXPECT_EQ(v.GameSelection.SpecialSelectOnly, 'N');
    EXPECT_EQ(v.GameSelection.PlayerNumberFilter, 3);
    // The name is stored lower-cased, with its leading spaces removed and padding to 17. With no
    // list shown, OK writes no file.
    EXPECT_EQ(v.GameSelection.PlayerNameFilter, "van dyke         ");
}

TEST_F(FrmComputeTest, TeamReportsOfOneTeamHideThePlayerFilter) {
    // Category 'G' with one team hides the filter, while the list still shows the three games.
    Vars().ReportCategory = 'G';
    Show<frmCompute>([](frmCompute& f) {
        EXPECT_TRUE(f.txtPlayerNumber->isHidden());
        EXPECT_EQ(f.lstSpecialSelect->count(), 3);
        f.cmdCompute->click();
    });
    // The hidden filter is stored as number 0 and a name of 17 spaces.
    EXPECT_EQ(Vars().GameSelection.PlayerNumberFilter, 0);
    EXPECT_EQ(Vars().GameSelection.PlayerNameFilter, std::string(17, ' '));
}

TEST_F(FrmComputeTest, TeamWithoutActiveGamesOpensWithAnEmptyList) {
    // Team 5's games file now holds only the deleted game.
    WriteFileBytes(Path("GS", 5), Game(0, 'D', '2', "Gone"));
    SelectTeams({5});
    Show<frmCompute>([](frmCompute& f) {
        EXPECT_EQ(f.lstSpecialSelect->count(), 0);
        // With no rows there is no current row, and the count shows "  0".
        EXPECT_EQ(f.lstSpecialSelect->currentRow(), -1);
        EXPECT_EQ(f.lblGamesSelected->text(), "  0");
        // Clear and OK on the empty list leave both the games file and the results file as they
        // were.
        QTest::mouseClick(f.cmdClearGameList, Qt::LeftButton);
        QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(ReadFileBytes(Path("GS", 5)), Game(0, 'D', '2', "Gone"));
    EXPECT_EQ(ReadFileBytes(Path("PS", 5)), results_);
}

}  // namespace
