// The team selection window and the command cycle of the main window around it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "platform/GridTable.h"
#include "shell/ui/FrmMDI.h"
#include "shell/ui/frmSelectTeam.h"
#include "statsreport/ui/frmStats.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support_gui/WindowTest.h"

namespace {

// Teams count from 1 and list rows from 0. MenuStates gives the enabled flags in the order of
// CommandMenus, the order that the column heading in the menu test names.
class SelectTeamTest : public WindowTest {
  protected:
    frmSelectTeam& Selection() {
        frmSelectTeam* f = Find<frmSelectTeam>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    void Select(std::initializer_list<int> teams) {
        QListWidget* list = Selection().lstSelectTeam;
        list->clearSelection();
        for (int t : teams)
            list->item(t - 1)->setSelected(true);
    }
    std::vector<int> SelectedTeams() {
        std::vector<int> teams;
        QListWidget* list = Selection().lstSelectTeam;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->isSelected()) teams.push_back(i + 1);
        }
        return teams;
    }
    std::vector<bool> MenuStates() {
        std::vector<bool> states;
        for (QAction* a : mdi_->CommandMenus())
            states.push_back(a->isEnabled());
        return states;
    }
};

// The count label pads with a leading blank. TeamSelected[1] is 'N' even though row 0 is selected.
TEST_F(SelectTeamTest, FirstLoadSelectsTeamOne) {
    StartProgram();
    frmSelectTeam& f = Selection();
    EXPECT_EQ(f.lstSelectTeam->count(), 100);
    EXPECT_EQ(f.lstSelectTeam->item(99)->text(), "Team 100");
    EXPECT_EQ(SelectedTeams(), std::vector<int>{1});
    EXPECT_EQ(f.lblNumberOfTeams->text(), " 1");
    EXPECT_EQ(f.Panel3D3->text(),
              QString(17, ' ') + "Select Team(s)" + QString(18, ' ') + "Choose Menu Option");
    EXPECT_TRUE(mdi_->mnuGames->isEnabled());
    EXPECT_TRUE(mdi_->mnuRecord->isEnabled());
    EXPECT_FALSE(mdi_->mnuStandings->isEnabled());
    EXPECT_FALSE(Vars().FirstTeamSelect);
    EXPECT_EQ(Vars().TeamSelected[1], 'N');
    EXPECT_EQ(Vars().GameEditMode, 'S');
    EXPECT_TRUE(Vars().FormLoaded[kFormSelectTeam]);
}

// With no team, only Data Directory, Back Up, Restore and Name Your Own are on. One team turns on
// everything except Standings. Two teams turn Standings on and Record and Scr off, while Exit
// stays enabled.
TEST_F(SelectTeamTest, MenusFollowTheNumberOfSelectedTeams) {
    StartProgram();
    //            Dir Bak Res Pas Rcv Rsh Def Kck Ret Std Rec Scr Gam Ros Nam Num Del NYO
    const std::vector<bool> none = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const std::vector<bool> one = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::vector<bool> two = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1};
    Select({});
    EXPECT_EQ(MenuStates(), none);
    EXPECT_EQ(Selection().lblNumberOfTeams->text(), " 0");
    Select({4});
    EXPECT_EQ(MenuStates(), one);
    Select({4, 9});
    EXPECT_EQ(MenuStates(), two);
    EXPECT_EQ(Selection().lblNumberOfTeams->text(), " 2");
    EXPECT_TRUE(mdi_->mnuExitProgram->isEnabled());
}

// The first selected team, 3, becomes current and gives the file number. Its games file is opened,
// the selection window is unloaded, and every command menu is disabled.
TEST_F(SelectTeamTest, UpdateCommandOpensTheFirstTeamAndDisablesTheMenus) {
    StartProgram();
    Select({3, 7});
    mdi_->mnuUpdateGames->trigger();
    Settle();
    const Shared& v = Vars();
    EXPECT_EQ(v.CurrentTeam, 3);
    EXPECT_EQ(v.TeamFileNo, "3");
    EXPECT_EQ(v.ReportTeamTitle, "Multiple Teams");
    EXPECT_EQ(v.MenuGameNo, 0);
    EXPECT_TRUE(IsDataFileOpen(kGamesFile));
    EXPECT_EQ(Find<frmSelectTeam>(), nullptr);
    EXPECT_FALSE(v.FormLoaded[kFormSelectTeam]);
    for (bool on : MenuStates())
        EXPECT_FALSE(on);
}

// After the report window closes, the selection comes back with its first team's row, row 2,
// current.
TEST_F(SelectTeamTest, ReturningRestoresTheSelection) {
    StartProgram();
    Select({3, 7});
    mdi_->mnuPassing->trigger();  // a report window, closed: back to the team selection
    Settle();
    ASSERT_NE(Find<frmStats>(), nullptr);
    Find<frmStats>()->cmdExit->click();
    Settle();
    EXPECT_EQ(Vars().ReportCategory, 'P');
    EXPECT_EQ(SelectedTeams(), (std::vector<int>{3, 7}));
    EXPECT_EQ(Selection().lstSelectTeam->currentRow(), 2);
    EXPECT_EQ(Selection().lblNumberOfTeams->text(), " 2");
    EXPECT_TRUE(mdi_->mnuStandings->isEnabled());
}

// All teams but 4, 50 and 51 are selected, 97 in all. The count label still has a leading blank
// with two digits.
TEST_F(SelectTeamTest, ReturningRestoresASelectionOfManyTeams) {
    StartProgram();
    std::vector<int> teams;
    for (int t = 1; t <= kTeamCount; ++t) {
        if (t != 4 && t != 50 && t != 51) teams.push_back(t);
    }
    QListWidget* list = Selection().lstSelectTeam;
    list->clearSelection();
    for (int t : teams)
        list->item(t - 1)->setSelected(true);
    mdi_->mnuDefense->trigger();
    Settle();
    ASSERT_NE(Find<frmStats>(), nullptr);
    Find<frmStats>()->cmdExit->click();
    Settle();
    EXPECT_EQ(SelectedTeams(), teams);
    EXPECT_EQ(Selection().lblNumberOfTeams->text(), " 97");
    EXPECT_EQ(Vars().SelectedTeamCount, 97);
    EXPECT_TRUE(mdi_->mnuStandings->isEnabled());
    EXPECT_FALSE(mdi_->mnuRecord->isEnabled());
}

// Counts the loads of the team selection: each load puts the window into its frame.
class SelectionLoads : public QObject {
  public:
    SelectionLoads() { qApp->installEventFilter(this); }
    ~SelectionLoads() override { qApp->removeEventFilter(this); }
    int Count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ParentChange && qobject_cast<frmSelectTeam*>(watched) &&
            static_cast<QWidget*>(watched)->parentWidget())
            ++Count;
        return false;
    }
};

// A report command given while a report window is open takes the selection that report was made
// for, and the team selection is loaded once on the way (when the report window closes), not a
// second time to read the selection.
TEST_F(SelectTeamTest, AReportCommandOverAReportWindowLoadsTheTeamSelectionOnce) {
    StartProgram();
    Select({2, 3});
    mdi_->mnuPassing->trigger();
    Settle();
    ASSERT_NE(Find<frmStats>(), nullptr);
    // The counter starts after the first report is open, so it counts only the loads caused by the
    // second command.
    const SelectionLoads loads;
    mdi_->mnuDefense->trigger();
    Settle();
    ASSERT_NE(Find<frmStats>(), nullptr);
    EXPECT_EQ(Vars().ReportCategory, 'D');
    // The second report takes the selection made for the first, 2 and 3, and team 2 becomes
    // current. The selection window is loaded once, and it is not left behind.
    EXPECT_EQ(loads.Count, 1);
    EXPECT_EQ(Find<frmSelectTeam>(), nullptr);
    EXPECT_EQ(Vars().SelectedTeamCount, 2);
    EXPECT_EQ(Vars().TeamSelected[2], 'Y');
    EXPECT_EQ(Vars().TeamSelected[3], 'Y');
    EXPECT_EQ(Vars().TeamSelected[1], 'N');
    EXPECT_EQ(Vars().CurrentTeam, 2);

    Find<frmStats>()->cmdExit->click();
    Settle();
    EXPECT_EQ(SelectedTeams(), (std::vector<int>{2, 3}));
}

// With nothing selected, the double-click leaves the window and the games file as they are. With
// team 5 selected, it runs Update Games.
TEST_F(SelectTeamTest, DoubleClickRunsUpdateGamesUnlessNoTeamIsSelected) {
    StartProgram();
    Select({});
    Selection().lstSelectTeam_DblClick();
    Settle();
    EXPECT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_FALSE(IsDataFileOpen(kGamesFile));

    Select({5});
    Selection().lstSelectTeam_DblClick();
    Settle();
    EXPECT_EQ(Find<frmSelectTeam>(), nullptr);
    EXPECT_EQ(Vars().TeamFileNo, "5");
    EXPECT_TRUE(IsDataFileOpen(kGamesFile));
}

// Team names are 25 letters wide. On the next load, the padded "Hawks" shows as "Hawks" and an
// all-blank name shows as empty text.
TEST_F(SelectTeamTest, RenamedTeamsShowTheirNewNamesOnTheNextLoad) {
    StartProgram();
    Vars().TeamNames[2] = FixedText<25>("Hawks").Str();
    Vars().TeamNames[3] = std::string(25, ' ');
    mdi_->mnuRushing->trigger();
    Settle();
    Find<frmStats>()->cmdExit->click();
    Settle();
    EXPECT_EQ(Selection().lstSelectTeam->item(1)->text(), "Hawks");
    EXPECT_EQ(Selection().lstSelectTeam->item(2)->text(), "");
}

// A window with a text box, to see the edit keys work inside it.
class TextBoxForm : public ChildForm {
  public:
    TextBoxForm() {
        auto* layout = new QVBoxLayout(this);
        box = new QLineEdit("Cut me");
        layout->addWidget(box);
    }
    QLineEdit* box;
};

// In the box, Ctrl+C copies and Ctrl+X cuts, and the ReportCategory check shows that Ctrl+C did
// not run a command. In the team list, Ctrl+C runs Receiving. In the stats table, Ctrl+X ends the
// program, which the test harness throws as ProgramEnded.
TEST_F(SelectTeamTest, CtrlXAndCtrlCEditInATextBoxAndRunCommandsElsewhere) {
    StartProgram();
    mdi_->activateWindow();
    TextBoxForm& form = Load<TextBoxForm>();
    form.Show();
    Settle();
    form.box->setFocus();
    form.box->selectAll();
    QTest::keyClick(form.box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(form.box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form.box->text(), "");
    EXPECT_EQ(Vars().ReportCategory, ' ');  // Ctrl+C did not run Receiving
    form.Unload();
    Settle();

    Selection().lstSelectTeam->setFocus();
    QTest::keyClick(Selection().lstSelectTeam, Qt::Key_C, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Vars().ReportCategory, 'C');
    ASSERT_NE(Find<frmStats>(), nullptr);
    EXPECT_THROW(QTest::keyClick(Find<frmStats>()->TblStats, Qt::Key_X, Qt::ControlModifier),
                 ProgramEnded);
}

// A report window returns to the team selection when it is unloaded.
class ReportLikeForm : public ChildForm {
  public:
    ReportLikeForm() : ChildForm(kFormStats) {}

  protected:
    void Form_Unload(bool&) override { Load<frmSelectTeam>().Show(); }
};

// Each command is given over the report-like window. Its unload loads the team selection, and the
// command unloads that again, leaving every menu off. The selection is loaded again for the next
// command.
TEST_F(SelectTeamTest, ACommandOverAReportWindowLeavesNoTeamSelectionBehind) {
    StartProgram();
    for (QAction* command : {mdi_->mnuUpdateGames, mdi_->mnuNameYourOwn, mdi_->mnuDataPath}) {
        Select({2});
        Load<ReportLikeForm>().Show();
        command->trigger();
        Settle();
        EXPECT_EQ(Find<ReportLikeForm>(), nullptr);
        EXPECT_EQ(Find<frmSelectTeam>(), nullptr) << command->text().toStdString();
        for (bool on : MenuStates())
            EXPECT_FALSE(on) << command->text().toStdString();
        Load<frmSelectTeam>().Show();
    }
}

}  // namespace
