#pragma once
// Back Up Data Files / Restore Data Files (BackupMode 'Y' backs up): copies the data files to
// another folder, or from it into the data directory.

#include "platform/Forms.h"
#include "platform/PathLabel.h"

class FolderPicker;
class QLabel;
class QPushButton;

class frmBackup : public ChildForm {
    Q_OBJECT
  public:
    frmBackup();

    void Dir1_Change();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* lblFrom = nullptr;
    PathLabel* lblPathDesc = nullptr;
    QLabel* lblTo = nullptr;
    // The other folder's full path, beside "To:" / "From:", following the folder tree.
    PathLabel* lblDirDesc = nullptr;
    // The places and the folder tree (in place of a drive and a directory list).
    FolderPicker* Dir1 = nullptr;
    QLabel* lblNote = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void Form_Load() override;
};
