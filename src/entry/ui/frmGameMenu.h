#pragma once
// The game list of the current team: one line per active game, from which games are added,
// inserted, changed and deleted and the player results of a game are opened.

#include "platform/Forms.h"

class QLabel;
class QListWidget;
class QPushButton;

class frmGameMenu : public ChildForm {
    Q_OBJECT
  public:
    frmGameMenu();

    void cmdAddGame_Click();
    void cmdInsert_Click();
    void cmdModify_Click();
    void cmdPlayers_Click();
    void cmdDelete_Click();
    void cmdClose_Click();
    void lstGameMenu_DblClick();

    QLabel* lblGameList = nullptr;
    QListWidget* lstGameMenu = nullptr;
    QPushButton* cmdAddGame = nullptr;
    QPushButton* cmdModify = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPlayers = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    void Form_Load() override;

  private:
    // Hands the selected game (or, for an add, the next number) to the game window or the
    // player results window.
    bool TakeSelectedGame(char mode);
    void OpenGameScreen(char mode);
};
