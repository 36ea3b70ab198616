#pragma once
// The minimum games dialog of the statistics window: the minimum number of games played that
// splits the report. OK stores it in MinimumGames; Cancel sets DialogCancelled to 'Y'.

#include "platform/Forms.h"

class QLabel;
class QLineEdit;

class frmMinimum : public ModalForm {
    Q_OBJECT
  public:
    explicit frmMinimum(QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* lblMin = nullptr;
    QLineEdit* txtMin = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void Form_Load() override;
};
