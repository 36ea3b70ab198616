/*
 * Shows the current team's games in one grid, in the long or the short form. Scores_ holds the
 * chosen form ('L' or 'S') together with the built scores. Each rebuild fills the grid from
 * Scores_ and the shared report query, widens the window for the scroll bar, and then
 * SetScoresButtons shows whichever of Long or Short leads to the other form. Closing or unloading
 * the window replaces Scores_ with an empty GameScores.
 */
#include "teamreports/ui/frmScores.h"

#include <QFrame>
#include <QPushButton>

#include "platform/Ansi.h"
#include "platform/GridTable.h"
#include "platform/Navigation.h"
#include "services/PrintService.h"
#include "statsengine/SharedReportQuery.h"
#include "store/Shared.h"

namespace {

// The window opens this size (twips); the grid takes what the window gains.
constexpr int kClientWidth = 9255;
constexpr int kClientHeight = 5280;

}  // namespace

frmScores::frmScores() : ReportWindow(kFormScores) {
    setWindowTitle("Scores");
    TblScores = new GridTable;
    cmdPrint = MakeButton("&Print");
    cmdCompute = MakeButton("&Compute");
    cmdLong = MakeButton("&Long");
    cmdShort = MakeButton("&Short");
    cmdClose = MakeButton("Close");
    // Long and Short take the same place: one of the two is shown at a time.
    auto* longOrShort = new QWidget;
    // The holder is fixed to the Long button's size, so the button row keeps the same spacing
    // whichever of the two is shown.
    longOrShort->setFixedSize(cmdLong->size());
    cmdLong->setParent(longOrShort);
    cmdShort->setParent(longOrShort);
    Panel3D1 = LayOutPanel(TblScores, {cmdPrint, cmdCompute, longOrShort, cmdClose});
    SetOpeningSize(kClientWidth, kClientHeight);
    SetTabOrder({cmdClose, cmdPrint, cmdCompute, cmdLong, cmdShort, TblScores});

    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCompute, &QPushButton::clicked, this, [this] { cmdCompute_Click(); });
    connect(cmdLong, &QPushButton::clicked, this, [this] { cmdLong_Click(); });
    connect(cmdShort, &QPushButton::clicked, this, [this] { cmdShort_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    SetCancelButton(cmdClose);
}

void frmScores::Form_Load() {
    CenterForm(*this);
    // The window always opens in the long form, so Long, which would switch to the form already
    // shown, is hidden.
    Scores_.ScoresForm = 'L';
    cmdLong->hide();
    const Shared& v = Vars();
    setWindowTitle("Games - " + FromAnsi(v.TeamNames[v.CurrentTeam]));
    ShowHourglassPointer();
    BuildScores();
    SetScoresButtons();
    // This check follows SetScoresButtons, which shows Print and one of Long or Short; a count of
    // -1 then hides those buttons and Compute again.
    if (Scores_.ScoreLineCount == -1) {
        cmdCompute->hide();
        cmdPrint->hide();
        cmdShort->hide();
    }
    ShowArrowPointer();
}

void frmScores::Form_Unload(bool& cancel) {
    (void)cancel;
    Scores_ = GameScores();
}

void frmScores::BuildScores() {
    ::BuildScores(Scores_, TblScores->Grid(), SharedReportQuery());
    TblScores->Refresh();
    MakeRoomForScrollBar(*TblScores);
}

void frmScores::SetScoresButtons() {
    cmdPrint->show();
    // Any form letter other than 'S' counts as the long form.
    const bool longForm = Scores_.ScoresForm != 'S';
    // The button that takes the other's place keeps the focus there.
    const bool hadFocus = cmdLong->hasFocus() || cmdShort->hasFocus();
    cmdShort->setVisible(longForm);
    cmdLong->setVisible(!longForm);
    // For example, if Short had the focus and the form turns short, Short is hidden and Long,
    // which takes its place, gets the focus.
    if (hadFocus) (longForm ? cmdShort : cmdLong)->setFocus();
}

void frmScores::SwitchForm(char form) {
    // The game at the top of the view stays at the top in the other form.
    const int top = TblScores->TopRow();
    // For example, with 3 rows a game and a top row of 7, the top game is 2 (7 / 3); at 1 row a
    // game in the other form, row 2 is scrolled to the top. A negative top row gives game 0.
    const int game = top < 0 ? 0 : top / GridRowsPerGame(Scores_.ScoresForm);
    Scores_.ScoresForm = form;
    ShowHourglassPointer();
    BuildScores();
    TblScores->ScrollRowToTop(game * GridRowsPerGame(form));
    SetScoresButtons();
    ShowArrowPointer();
}

void frmScores::cmdLong_Click() {
    SwitchForm('L');
}

void frmScores::cmdShort_Click() {
    SwitchForm('S');
}

void frmScores::cmdCompute_Click() {
    if (!ChooseGames()) return;
    ShowHourglassPointer();
    BuildScores();
    SetScoresButtons();
    ShowArrowPointer();
}

void frmScores::cmdPrint_Click() {
    if (!ChoosePrintOptions()) return;
    PrintScores(Scores_);
}

void frmScores::cmdClose_Click() {
    Scores_ = GameScores();
    ReturnToTeamSelection(*this);
}
