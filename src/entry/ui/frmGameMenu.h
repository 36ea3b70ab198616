#pragma once
// The game list of the current team: one line per active game, from which games are added,
// inserted, changed and deleted and the player results of a game are opened.

#include "entry/GameList.h"
#include "platform/Forms.h"

class LineList;
class QLabel;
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
    LineList* lstGameMenu = nullptr;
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

    // The games the list shows; their lines are built as the list draws them.
    GameLineList games_;
};
