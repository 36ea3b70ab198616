#pragma once
// Delete Files: deletes the current team's data files after a warning and a question.

#include "platform/Forms.h"

class QFrame;
class QLabel;
class QPushButton;

class frmDeleteFiles : public ChildForm {
    Q_OBJECT
  public:
    frmDeleteFiles();

    void cmdDelete_Click();
    void cmdCancel_Click();

    QFrame* PanelWarningMsg = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void Form_Load() override;
};
