#pragma once
// The player number change window: moves a player's results of every game, roster entry and
// information from the number chosen in the list to the number typed.

#include "platform/Forms.h"
#include "shell/RosterData.h"

class QLabel;
class QLineEdit;
class QListWidget;

class frmPlayerNumber : public ChildForm {
    Q_OBJECT
  public:
    frmPlayerNumber();

    void cmdOK_Click();
    void lstPlayer_DblClick();
    void cmdClose_Click();

    const PlayerInfoTable& PlayerInfo() const { return Info; }

    QListWidget* lstPlayer = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtNewNumber = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    void Form_Load() override;

  private:
    void FillList();

    PlayerInfoTable Info{};
};
