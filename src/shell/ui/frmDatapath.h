#pragma once
// Data Directory: chooses the folder of the teams file and of every team's files. Opened from
// the File menu, or at start-up when the teams file cannot be opened (Cancel is then disabled).

#include "platform/Forms.h"
#include "platform/PathLabel.h"

class FolderPicker;
class QLabel;
class QPushButton;

class frmDatapath : public ChildForm {
    Q_OBJECT
  public:
    frmDatapath();

    void Dir1_Change();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The places and the folder tree (in place of a drive and a directory list).
    FolderPicker* Dir1 = nullptr;
    QLabel* lblPathLabel = nullptr;
    PathLabel* lblPathDesc = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};
