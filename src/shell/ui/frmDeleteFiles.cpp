/*
 * Builds the window that deletes the data files of the team named in its title, after a warning
 * panel and a confirming question, and then returns to the team selection window. Cancel returns
 * there without deleting anything. The constructor lays out the panel and the two buttons, and
 * Form_Load sets the title from the shared current team name.
 */
#include "shell/ui/frmDeleteFiles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/Layouts.h"
#include "shell/TeamFiles.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/Host.h"
#include "store/Shared.h"

frmDeleteFiles::frmDeleteFiles() : ChildForm(kFormDeleteFiles) {
    setWindowTitle("Delete Files");
    auto* outer = new QVBoxLayout(this);
    PanelWarningMsg = new QFrame;
    PanelWarningMsg->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelWarningMsg->setLineWidth(2);
    auto* panel = new QVBoxLayout(PanelWarningMsg);
    // The warning is set once here. Only the title depends on the team, so only the title is set
    // in Form_Load.
    Label1 = new QLabel(
        "WARNING: The team name, roster, and ALL game and player statistics for the selected "
        "team will be deleted. Be careful using this function - ALL STATISTICS WILL BE LOST!");
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(340);
    panel->addWidget(Label1);
    outer->addWidget(PanelWarningMsg);

    cmdDelete = new QPushButton("&Delete");
    cmdCancel = new QPushButton("Cancel");
    outer->addLayout(CenteredButtonRow({cmdDelete, cmdCancel}));

    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    SetCancelButton(cmdCancel);
}

void frmDeleteFiles::Form_Load() {
    CenterForm(*this);
    // The title is set again at load, not only in the constructor, so that it names the team that
    // is current when the form loads.
    setWindowTitle("Delete Files - " + FromAnsi(Vars().CurrentTeamName));
}

void frmDeleteFiles::cmdDelete_Click() {
    // Any answer but OK leaves the files untouched and this window open, so the user can still
    // press Cancel.
    if (Ask("Are you sure?", "Delete Files", MsgButtons::OKCancel) != Answer::OK) return;
    // The question comes before the delete, so the files are removed only after two deliberate
    // steps: Delete, then OK.
    DeleteCurrentTeamFiles();
    SwitchTo<frmSelectTeam>(*this);
}

void frmDeleteFiles::cmdCancel_Click() {
    SwitchTo<frmSelectTeam>(*this);
}
