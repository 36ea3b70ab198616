/*
 * Lets the user choose the data directory with a folder picker and a path label. Form_Load has two
 * cases chosen by TeamsFileError: normally it offers the stored data directory and opens on it or
 * its nearest existing parent; when the value is 'E' it leaves that place out, opens on the
 * working directory, disables Cancel and shows an error asking for a valid directory. OK refuses
 * any folder for which DataDirectoryProblem returns text; otherwise TakeDataDirectory stores it.
 * OK and Cancel both close and show the team selection window, and each unload retitles the main
 * window from DataDirectoryCaption.
 */
#include "shell/ui/frmDatapath.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/FolderPicker.h"
#include "platform/Layouts.h"
#include "platform/PathLabel.h"
#include "platform/SystemPath.h"
#include "shell/DataDirectory.h"
#include "shell/Folders.h"
#include "shell/ui/FrmMDI.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/Host.h"
#include "store/Shared.h"

namespace {

// The data directory window's messages may name a file: their text is the path's own bytes.
void AskDirectoryError(const std::string& text) {
    Message box;
    box.Text = text;
    box.Title = kDriveDirectoryError;
    box.Utf8Text = true;
    host().Ask(box);
}

}  // namespace

frmDatapath::frmDatapath() : ChildForm(kFormDatapath) {
    setWindowTitle("Data Directory");
    auto* outer = new QVBoxLayout(this);
    Dir1 = new FolderPicker;
    outer->addWidget(Dir1, 1);
    auto* path = new QHBoxLayout;
    lblPathLabel = new QLabel("Path:");
    lblPathDesc = new PathLabel;
    lblPathDesc->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblPathDesc->setMinimumWidth(320);
    path->addWidget(lblPathLabel);
    path->addWidget(lblPathDesc, 1);
    outer->addLayout(path);

    cmdOK = new QPushButton("&OK");
    cmdCancel = new QPushButton("Cancel");
    outer->addLayout(CenteredButtonRow({cmdOK, cmdCancel}));

    connect(Dir1, &FolderPicker::PathChanged, this, [this] { Dir1_Change(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    SetCancelButton(cmdCancel);
    SetDefaultButton(cmdOK);
}

void frmDatapath::Form_Load() {
    CenterForm(*this);
    const Shared& v = Vars();
    std::vector<std::pair<QString, QString>> places = {{"Home", QDir::homePath()}};
    // With TeamsFileError 'E' the stored DataPath is not offered as a place.
    if (v.TeamsFileError != 'E') places.emplace_back("Data Directory", FromSystemPath(v.DataPath));
    places.emplace_back("Computer", "/");
    Dir1->SetPlaces(places);
    if (v.TeamsFileError != 'E') {
        lblPathDesc->SetPath(FromSystemPath(v.DataPath));
        // A data directory that is gone opens the list on the nearest folder above it.
        Dir1->SetPath(FromSystemPath(NearestExistingFolder(v.DataPath)));
        Dir1_Change();
    } else {
        Dir1->SetPath(QDir::currentPath());
        lblPathDesc->SetPath(Dir1->Path());
        // Cancel is disabled, so the only button out is OK with an accepted folder.
        cmdCancel->setEnabled(false);
        AskDirectoryError(SelectValidDataDirectoryText(v.TeamsFileFailure));
    }
}

void frmDatapath::Form_Unload(bool&) {
    // Instance may be null; the title is updated only when the main window exists. After OK this
    // runs once the new directory is taken, so the caption reflects it.
    if (FrmMDI* mdi = FrmMDI::Instance())
        mdi->setWindowTitle(FromSystemPath(DataDirectoryCaption()));
}

void frmDatapath::Dir1_Change() {
    lblPathDesc->SetPath(Dir1->Path());
}

void frmDatapath::cmdOK_Click() {
    const QString folder = Dir1->Path();
    const std::string problem = DataDirectoryProblem(ToSystemPath(folder));
    if (!problem.empty()) {
        AskDirectoryError(problem);
        return;
    }
    // Reached only when DataDirectoryProblem returned an empty string.
    TakeDataDirectory(ToSystemPath(folder));
    Unload();
    Load<frmSelectTeam>().Show();
}

void frmDatapath::cmdCancel_Click() {
    Unload();
    Load<frmSelectTeam>().Show();
}
