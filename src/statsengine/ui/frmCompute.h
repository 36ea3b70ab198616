#pragma once
// The game selection dialog of the player statistics and team reports: game range, game types,
// special select with the team's game list for marking the special-select games, and for a
// player report over several teams a player filter. OK stores the choice in the shared report
// options and writes changed marks into the team's files; Cancel sets DialogCancelled to 'Y'
// and writes nothing.

#include <array>
#include <vector>

#include "platform/Forms.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
struct GameSelectionChoice;

class frmCompute : public ModalForm {
    Q_OBJECT
  public:
    explicit frmCompute(QWidget* parent = nullptr);

    void cmdCompute_Click();
    void cmdCancel_Click();
    void cmdAll_Click();
    void cmdClearGT_Click();
    void cmdClearGameList_Click();
    void lstSpecialSelect_Click();

    QGroupBox* fraGameRange = nullptr;
    QLabel* lblFromGame = nullptr;
    QLineEdit* txtLowGame = nullptr;
    QLabel* lblToGame = nullptr;
    QLineEdit* txtHighGame = nullptr;
    QGroupBox* fraGameTypes = nullptr;
    std::array<QCheckBox*, 7> chkGameType{};
    QPushButton* cmdClearGT = nullptr;
    QGroupBox* frmSpecialSelect = nullptr;
    QCheckBox* chkSpecialSelect = nullptr;
    QLabel* lblGamesSelected = nullptr;
    QLabel* lblGamesSelectedCaption = nullptr;
    QLabel* lblListHeader = nullptr;
    QListWidget* lstSpecialSelect = nullptr;
    QPushButton* cmdClearGameList = nullptr;
    QLabel* lblPlayer = nullptr;
    QLineEdit* txtPlayerNumber = nullptr;
    QLineEdit* txtPlayerName = nullptr;
    QPushButton* cmdAll = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The user changed the marks of the list since the dialog opened.
    bool SpecialListChanged = false;

  protected:
    void Form_Load() override;

  private:
    void BuildControls();
    void LoadSpecialSelectList();
    void ShowChoice(const GameSelectionChoice& choice);
    GameSelectionChoice ShownChoice() const;
    std::vector<bool> ListMarks() const;

    // True while the dialog itself changes the marks, so that the list's handler does nothing.
    bool IgnoreListClicks = false;
};
