#pragma once
// The sort dialog of the statistics window: the column and direction by which the player rows
// of the report's category are ordered. OK stores them in the category's CategorySort; Cancel
// sets DialogCancelled to 'Y'.

#include "platform/Forms.h"

class QListWidget;
class QRadioButton;

class frmSort : public ModalForm {
    Q_OBJECT
  public:
    explicit frmSort(QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();
    void lstCat_DblClick();

    QListWidget* lstCat = nullptr;
    QRadioButton* optDesc = nullptr;
    QRadioButton* optAsc = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void Form_Load() override;
};
