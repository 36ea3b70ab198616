/*
 * Shows one window for both backing up and restoring the data files, chosen by the shared
 * BackupMode: 'Y' backs up and any other value restores. Form_Load sets the labels for the mode
 * and opens the folder picker on the data directory or its nearest existing parent, and each
 * picker change copies the chosen path into lblDirDesc. OK checks the folder with
 * BackupFolderProblem, copies with CopyBackupFiles, reports the count, then closes, reloads the
 * team list and shows the team selection window. Cancel only closes and shows that window.
 */
#include "shell/ui/frmBackup.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/FolderPicker.h"
#include "platform/Layouts.h"
#include "platform/OncePerFrame.h"
#include "platform/PathLabel.h"
#include "platform/SystemPath.h"
#include "shell/Backup.h"
#include "shell/Folders.h"
#include "shell/Startup.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/Host.h"
#include "store/Shared.h"

frmBackup::frmBackup() : ChildForm(kFormBackup) {
    setWindowTitle("Back Up Data Files");
    auto* outer = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    lblFrom = new QLabel("Back up data files:");
    lblPathDesc = new PathLabel;
    lblPathDesc->setMinimumWidth(320);
    lblTo = new QLabel("To:");
    lblDirDesc = new PathLabel;
    lblDirDesc->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(lblFrom, 0, 0);
    top->addWidget(lblPathDesc, 0, 1);
    top->addWidget(lblTo, 1, 0);
    top->addWidget(lblDirDesc, 1, 1);
    top->setColumnStretch(1, 1);
    outer->addLayout(top);
    Dir1 = new FolderPicker;
    outer->addWidget(Dir1, 1);

    lblNote = new QLabel("Backs up ALL team and player files.");
    outer->addWidget(lblNote);
    auto* warning = new QHBoxLayout;
    Label5 = new QLabel("WARNING:");
    Label6 = new QLabel("Will replace like named files!");
    warning->addWidget(Label5);
    warning->addWidget(Label6);
    warning->addStretch(1);
    outer->addLayout(warning);

    cmdOK = new QPushButton("&OK");
    cmdCancel = new QPushButton("Cancel");
    outer->addLayout(CenteredButtonRow({cmdOK, cmdCancel}));

    connect(Dir1, &FolderPicker::PathChanged, this, [this] { Dir1_Change(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    SetCancelButton(cmdCancel);
    SetDefaultButton(cmdOK);
}

void frmBackup::Form_Load() {
    CenterForm(*this);
    const Shared& v = Vars();
    // Every mode other than 'Y' takes the restore labels, and the first path label shows the data
    // directory itself; a backup shows the data directory's *.DAT pattern instead.
    if (v.BackupMode != 'Y') {
        setWindowTitle("Restore Data Files");
        lblFrom->setText("Restore data files to:");
        lblTo->setText("From:");
        lblNote->setText("Restores team and player files.");
        lblPathDesc->SetPath(FromSystemPath(v.DataPath));
    } else {
        lblPathDesc->SetPath(FromSystemPath(v.DataPath + "*.DAT"));
    }
    Dir1->SetPlaces({{"Home", QDir::homePath()},
                     {"Data Directory", FromSystemPath(v.DataPath)},
                     {"Computer", "/"}});
    // A data directory that is gone opens the list on the nearest folder above it.
    Dir1->SetPath(FromSystemPath(NearestExistingFolder(v.DataPath)));
    // Called directly so lblDirDesc shows the opening folder whether or not SetPath emits
    // PathChanged.
    Dir1_Change();
}

void frmBackup::Dir1_Change() {
    lblDirDesc->SetPath(Dir1->Path());
}

void frmBackup::cmdOK_Click() {
    const Shared& v = Vars();
    const char mode = v.BackupMode;
    const QString folder = Dir1->Path();
    // An empty string means the folder is accepted; any other text is shown as it stands, and the
    // window stays open for another choice.
    const std::string problem = BackupFolderProblem(ToSystemPath(folder), mode);
    if (!problem.empty()) {
        Message refusal{problem, kInvalidDirectory};
        refusal.Utf8Text = true;  // it may name the folders
        host().Ask(refusal);
        return;
    }
    host().SetBusyPointer(true);
    // The file being backed up is shown at once, at most once per frame of the screen.
    std::function<void(const std::string&)> showing;
    // Only a backup gets a progress callback; in restore mode showing stays empty when it is
    // passed to CopyBackupFiles.
    if (mode == 'Y') {
        // The OncePerFrame value is captured into the mutable lambda so its state lasts across
        // calls; when Due() is false the file is skipped. repaint paints at once, because the copy
        // runs inside this handler without returning to the event loop.
        showing = [this, frames = OncePerFrame(*lblPathDesc)](const std::string& source) mutable {
            if (!frames.Due()) return;
            lblPathDesc->SetPath(FromSystemPath(source));
            lblPathDesc->repaint();
        };
    }
    const int count = CopyBackupFiles(mode, ToSystemPath(folder), showing);
    // Puts back the *.DAT pattern that the progress callback overwrote with single file paths.
    lblPathDesc->SetPath(FromSystemPath(v.DataPath + "*.DAT"));
    host().SetBusyPointer(false);
    Ask(BackupCompleteText(mode, count), BackupCompleteTitle(mode));
    Unload();
    // The team list is read again before the team selection window is shown, because the copy may
    // have changed the files in the data directory.
    LoadTeamList();
    Load<frmSelectTeam>().Show();
}

void frmBackup::cmdCancel_Click() {
    Unload();
    Load<frmSelectTeam>().Show();
}
