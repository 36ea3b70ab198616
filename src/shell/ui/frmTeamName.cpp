/*
 * Edits the current team's long and short names. Form_Load fills the two boxes from the shared
 * name arrays at CurrentTeam, trimmed of trailing blanks. OK passes the typed texts to
 * SaveCurrentTeamNames and returns to team selection. Default empties both boxes and then runs OK,
 * so SaveCurrentTeamNames receives two empty strings. Cancel returns without saving.
 */
#include "shell/ui/frmTeamName.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/KeyFilters.h"
#include "platform/Layouts.h"
#include "platform/TextBoxFocus.h"
#include "shell/TeamFiles.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

frmTeamName::frmTeamName() : ChildForm(kFormTeamName) {
    setWindowTitle("Team Name");
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Label1 = new QLabel("Long Name:");
    txtTeamName = new QLineEdit;
    // The 25- and 10-character caps are the only length limits applied in this window.
    txtTeamName->setMaxLength(25);
    txtTeamName->setMinimumWidth(220);
    Label2 = new QLabel("Short Name:");
    TxtShortTeamName = new QLineEdit;
    TxtShortTeamName->setMaxLength(10);
    TxtShortTeamName->setFixedWidth(110);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtTeamName, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(TxtShortTeamName, 1, 1, Qt::AlignLeft);
    outer->addLayout(grid);

    cmdOK = new QPushButton("&OK");
    cmdDefault = new QPushButton("&Default");
    cmdCancel = new QPushButton("Cancel");
    outer->addLayout(CenteredButtonRow({cmdOK, cmdDefault, cmdCancel}));

    for (QLineEdit* box : {txtTeamName, TxtShortTeamName}) {
        SelectTextOnFocus(box);
        AllowAnsiOnly(box);
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    SetCancelButton(cmdCancel);
    SetDefaultButton(cmdOK);
}

void frmTeamName::Form_Load() {
    CenterForm(*this);
    const Shared& v = Vars();
    // The arrays are indexed by CurrentTeam directly, so it must already hold a valid team number
    // when this form loads.
    txtTeamName->setText(FromAnsi(TrimRight(v.TeamNames[v.CurrentTeam])));
    TxtShortTeamName->setText(FromAnsi(TrimRight(v.TeamShortNames[v.CurrentTeam])));
}

void frmTeamName::cmdOK_Click() {
    // The texts are passed as typed, without trimming. Any further limits or defaults are left to
    // SaveCurrentTeamNames.
    SaveCurrentTeamNames(ToAnsi(txtTeamName->text()), ToAnsi(TxtShortTeamName->text()));
    SwitchTo<frmSelectTeam>(*this);
}

void frmTeamName::cmdDefault_Click() {
    txtTeamName->clear();
    TxtShortTeamName->clear();
    // Going through cmdOK_Click makes Default save and leave the window, not just clear the boxes.
    cmdOK_Click();
}

void frmTeamName::cmdCancel_Click() {
    SwitchTo<frmSelectTeam>(*this);
}
