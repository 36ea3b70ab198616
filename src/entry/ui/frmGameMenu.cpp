/*
 * Lists the current team's games and leads to the game and player screens. The constructor builds
 * the list and two button rows and wires each button to its handler. Form_Load fills the list from
 * the games file and enables the game buttons only when games exist. Add, Insert and Change record
 * the chosen game number and edit mode in Vars() and switch to the game screen. Player Screen
 * opens the player results instead, and Delete removes the selected game and reloads the list.
 */
#include "entry/ui/frmGameMenu.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "entry/GameList.h"
#include "entry/GameRules.h"
#include "entry/ui/EntryNavigation.h"
#include "entry/ui/frmGameScreen.h"
#include "platform/Ansi.h"
#include "platform/Layouts.h"
#include "platform/LineList.h"
#include "platform/Navigation.h"
#include "store/DataFiles.h"
#include "store/Host.h"
#include "store/Shared.h"

frmGameMenu::frmGameMenu() : ChildForm(kFormGameMenu) {
    auto* outer = new QVBoxLayout(this);
    lblGameList = new QLabel("Game List:");
    outer->addWidget(lblGameList);
    lstGameMenu = new LineList;
    lstGameMenu->setFont(FixedPitchFont(9.75));
    lstGameMenu->setMinimumSize(560, 160);
    outer->addWidget(lstGameMenu);

    cmdAddGame = new QPushButton("&Add Game");
    cmdModify = new QPushButton("&Change");
    cmdInsert = new QPushButton("&Insert");
    cmdDelete = new QPushButton("&Delete");
    cmdPlayers = new QPushButton("&Player Screen");
    cmdClose = new QPushButton("Close");
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(cmdAddGame);
    firstRow->addWidget(cmdModify);
    firstRow->addStretch(1);
    outer->addLayout(firstRow);
    auto* secondRow = new QHBoxLayout;
    secondRow->addWidget(cmdInsert);
    secondRow->addWidget(cmdDelete);
    secondRow->addWidget(cmdPlayers);
    secondRow->addStretch(1);
    secondRow->addWidget(cmdClose);
    outer->addLayout(secondRow);

    SetTabOrder({cmdAddGame, cmdModify, cmdInsert, cmdDelete, cmdPlayers, cmdClose, lstGameMenu});
    SetDefaultButton(cmdModify);
    SetCancelButton(cmdClose);

    connect(cmdAddGame, &QPushButton::clicked, this, [this] { cmdAddGame_Click(); });
    connect(cmdInsert, &QPushButton::clicked, this, [this] { cmdInsert_Click(); });
    connect(cmdModify, &QPushButton::clicked, this, [this] { cmdModify_Click(); });
    connect(cmdPlayers, &QPushButton::clicked, this, [this] { cmdPlayers_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // A double-click outside any row is ignored.
    connect(lstGameMenu, &LineList::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) lstGameMenu_DblClick();
    });
}

void frmGameMenu::Form_Load() {
    const Shared& v = Vars();
    setWindowTitle("Game Menu - " + FromAnsi(v.CurrentTeamName));
    CenterForm(*this);
    games_.Read(kGamesFile);
    lstGameMenu->SetLines(games_.Count(), [this](int row) { return FromAnsi(games_.Line(row)); });
    // MenuGameNo reselects the game last worked on; a negative result leaves no row selected.
    const int select = GameListSelection(v.MenuGameNo, lstGameMenu->count());
    if (select >= 0) lstGameMenu->setCurrentRow(select);
    const bool any = lstGameMenu->count() > 0;
    for (QWidget* w : {static_cast<QWidget*>(cmdModify), static_cast<QWidget*>(cmdInsert),
                       static_cast<QWidget*>(cmdDelete), static_cast<QWidget*>(cmdPlayers),
                       static_cast<QWidget*>(lstGameMenu)}) {
        w->setEnabled(any);
    }
}

bool frmGameMenu::TakeSelectedGame(char mode) {
    Shared& v = Vars();
    if (mode == 'A') {
        // Add numbers the new game one past the last; e.g. with 4 games listed it becomes game 5.
        v.CurGameNo = lstGameMenu->count() + 1;
    } else {
        const int row = lstGameMenu->currentRow();
        if (row < 0) return false;
        // Rows are 0-based and game numbers 1-based, so row 2 is game 3.
        v.CurGameNo = row + 1;
    }
    // MenuGameNo keeps the choice so the next Form_Load reselects it.
    v.MenuGameNo = v.CurGameNo;
    v.GameEditMode = mode;
    return true;
}

void frmGameMenu::OpenGameScreen(char mode) {
    if (!TakeSelectedGame(mode)) return;
    SwitchTo<frmGameScreen>(*this);
}

void frmGameMenu::cmdAddGame_Click() {
    OpenGameScreen('A');
}

void frmGameMenu::cmdInsert_Click() {
    OpenGameScreen('I');
}

void frmGameMenu::cmdModify_Click() {
    OpenGameScreen('C');
}

void frmGameMenu::cmdPlayers_Click() {
    if (!TakeSelectedGame('C')) return;
    // The list is unloaded before the results window is shown.
    Unload();
    ShowPlayerResults();
}

void frmGameMenu::cmdDelete_Click() {
    if (Ask("Are you sure?  Player results will also be deleted!", "Delete Game?",
            MsgButtons::OKCancel) != Answer::OK) {
        return;
    }
    // The confirmation comes before the selection check, so both Cancel and no selection delete
    // nothing.
    const int row = lstGameMenu->currentRow();
    if (row < 0) return;
    Shared& v = Vars();
    v.CurGameNo = row + 1;
    v.MenuGameNo = v.CurGameNo;
    v.CurGameRecNo = FindGameRecord(v.CurGameNo);
    // A record number of 0 means the game was not found, and DeleteGame is then not called.
    if (v.CurGameRecNo == 0 || !DeleteGame()) {
        ReportGameNotFound("Nothing was deleted.");
    }
    // The list is reloaded whatever the outcome, reselecting by MenuGameNo.
    Form_Load();
}

void frmGameMenu::cmdClose_Click() {
    ReturnToTeamSelection(*this);
}

void frmGameMenu::lstGameMenu_DblClick() {
    // Change is enabled only when games are listed, so a double-click on an empty list does
    // nothing.
    if (cmdModify->isEnabled()) cmdModify_Click();
}
