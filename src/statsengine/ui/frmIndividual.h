#pragma once
// The one-player dialog of the statistics window: picks the player whose games are listed one
// by one. OK sets OnePlayerChosen and CurrentPlayer; Cancel sets DialogCancelled to 'Y'.

#include "platform/Forms.h"

class QListWidget;

class frmIndividual : public ModalForm {
    Q_OBJECT
  public:
    explicit frmIndividual(QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();
    void lstPlayers_DblClick();

    QListWidget* lstPlayers = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void Form_Load() override;
};
