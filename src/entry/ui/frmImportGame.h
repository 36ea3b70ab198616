#pragma once
// The import dialog: lists the active games of the opponent team (OpponentTeam) from that team's
// own games file, opened as file 8 with TeamFileNo switched to the opponent while the dialog is
// open. OK leaves the chosen game in GameBuf. However the dialog is left, TeamFileNo is put back
// and file 8 is closed.

#include <string>

#include "platform/Forms.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmImportGame : public ModalForm {
    Q_OBJECT
  public:
    explicit frmImportGame(QWidget* parent = nullptr);
    ~frmImportGame() override;

    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* lblGameList = nullptr;
    QListWidget* lstGameMenu = nullptr;
    QCheckBox* chkGameComment = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void Form_Load() override;
    void done(int result) override;

  private:
    // Puts the current team's TeamFileNo back and closes file 8 (once).
    void RestoreCurrentTeam();

    std::string SavedTeamFileNo;
    bool switched_ = false;
};
