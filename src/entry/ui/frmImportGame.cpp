/*
 * Runs the import dialog. Form_Load saves the shared TeamFileNo, sets it to the opponent's team
 * number, opens kImportGamesFile and lists that file's game lines, each keeping its record number.
 * OK reads the chosen record into GameBuf through GetImportGame and sets ImportAccepted and
 * ImportComment for the game window. RestoreCurrentTeam puts TeamFileNo back and closes the file,
 * acting only while switched_ is set. done, which every exit reaches, calls it and sets
 * ImportAccepted to 'N' for any result but Accepted.
 */
#include "entry/ui/frmImportGame.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "entry/EntryShared.h"
#include "entry/GameList.h"
#include "platform/Ansi.h"
#include "platform/Layouts.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

frmImportGame::frmImportGame(QWidget* parent) : ModalForm(parent) {
    auto* outer = new QVBoxLayout(this);
    lblGameList = new QLabel("Game List:");
    outer->addWidget(lblGameList);
    lstGameMenu = new QListWidget;
    lstGameMenu->setSelectionMode(QAbstractItemView::SingleSelection);
    lstGameMenu->setFont(FixedPitchFont(9.75));
    lstGameMenu->setMinimumSize(560, 150);
    outer->addWidget(lstGameMenu);
    auto* row = new QHBoxLayout;
    chkGameComment = new QCheckBox("Import Game Comment");
    cmdOK = new QPushButton("&OK");
    cmdCancel = new QPushButton("Cancel");
    row->addWidget(chkGameComment);
    row->addStretch(1);
    row->addWidget(cmdOK);
    row->addWidget(cmdCancel);
    outer->addLayout(row);

    setTabOrder(lstGameMenu, chkGameComment);
    setTabOrder(chkGameComment, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmImportGame::~frmImportGame() {
    // Left without OK or Cancel (the program is ending): the current team's name comes back.
    if (switched_) Vars().TeamFileNo = SavedTeamFileNo;
}

void frmImportGame::Form_Load() {
    Shared& v = Vars();
    const int source = EntryVars().OpponentTeam;
    // Cleared first, so every exit before OK reports no import.
    EntryVars().ImportAccepted = 'N';
    CenterForm(*this);
    if (source < 1 || source > kTeamCount) {
        // No team to read from: only Cancel, and the current team's files stay as they are.
        for (QWidget* w : {static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(lstGameMenu),
                           static_cast<QWidget*>(chkGameComment)}) {
            w->setEnabled(false);
        }
        return;
    }
    // The current value is saved and switched_ raised before TeamFileNo changes, so every later
    // exit puts it back.
    SavedTeamFileNo = v.TeamFileNo;
    switched_ = true;
    setWindowTitle("Import Game Information - " +
                   FromAnsi(TrimRight(v.TeamNames[static_cast<std::size_t>(source)])));
    lstGameMenu->clear();
    // The team number becomes text, e.g. team 7 gives "7"; the file is opened only after the
    // switch.
    v.TeamFileNo = std::to_string(source);
    OpenDataFile(kImportGamesFile);
    for (const GameLine& line : ReadGameLines(kImportGamesFile)) {
        auto* item = new QListWidgetItem(FromAnsi(line.Text), lstGameMenu);
        // The record number travels with the line, so OK reads the record the line came from.
        item->setData(Qt::UserRole, line.RecordNo);
    }
    if (lstGameMenu->count() > 0) {
        // The last game in the list is chosen to start with.
        lstGameMenu->setCurrentRow(lstGameMenu->count() - 1);
    } else {
        cmdOK->setEnabled(false);
        lstGameMenu->setEnabled(false);
        chkGameComment->setEnabled(false);
    }
}

void frmImportGame::RestoreCurrentTeam() {
    if (!switched_) return;
    switched_ = false;
    Vars().TeamFileNo = SavedTeamFileNo;
    CloseDataFile(kImportGamesFile);
}

void frmImportGame::cmdOK_Click() {
    QListWidgetItem* item = lstGameMenu->currentItem();
    if (!item) return;
    EntryShared& e = EntryVars();
    // GameBuf is filled while the opponent's file is still open; only then is the current team
    // restored.
    GetImportGame(item->data(Qt::UserRole).toInt(), Vars().GameBuf);
    e.ImportAccepted = 'Y';
    e.ImportComment = chkGameComment->isChecked() ? 'Y' : 'N';
    RestoreCurrentTeam();
    done(QDialog::Accepted);
}

void frmImportGame::cmdCancel_Click() {
    EntryVars().ImportAccepted = 'N';
    RestoreCurrentTeam();
    done(QDialog::Rejected);
}

void frmImportGame::done(int result) {
    // Every way out (OK, Cancel, Esc, the close box) ends here.
    if (switched_) {
        // Esc and the close box arrive here as Rejected, which counts as no import.
        if (result != QDialog::Accepted) EntryVars().ImportAccepted = 'N';
        RestoreCurrentTeam();
    }
    ModalForm::done(result);
}
