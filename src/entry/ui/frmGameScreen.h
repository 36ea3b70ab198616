#pragma once
// The game window: one game of the current team is entered (added at the end or inserted in
// front of another) or changed. OK saves it; Import takes it over from the opponent team's file.

#include <array>

#include "entry/GameForm.h"
#include "platform/Forms.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmGameScreen : public ChildForm {
    Q_OBJECT
  public:
    frmGameScreen();
    ~frmGameScreen() override;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdPlayers_Click();
    void cmdImport_Click();
    void cmbOpponents_Click(int index);
    void cmbOpponents_LostFocus();
    void txtGameDate_LostFocus();

    // The controls' contents as the core sees them, and back.
    GameFormValues ReadForm() const;
    void WriteForm(const GameFormValues& form);

    QLabel* lblGameNumber = nullptr;
    QLabel* lblGameDate = nullptr;
    QLineEdit* txtGameDate = nullptr;
    QLabel* lblDisplayDate = nullptr;
    QLabel* lblGameLocation = nullptr;
    QLineEdit* txtGameLoc = nullptr;
    QLabel* lblOpponents = nullptr;
    QComboBox* cmbOpponents = nullptr;
    QLabel* lblGameType = nullptr;
    QListWidget* lstGameTypes = nullptr;
    QGroupBox* frapointsbyquarter = nullptr;
    QLabel* lblopponentspoints = nullptr;
    QLineEdit* txtOpp1 = nullptr;
    QLineEdit* txtOpp2 = nullptr;
    QLineEdit* txtOpp3 = nullptr;
    QLineEdit* txtOpp4 = nullptr;
    QLineEdit* txtOppot = nullptr;
    QLabel* lblOppTot = nullptr;
    QLabel* lblTeamName = nullptr;
    QLineEdit* txtScore1 = nullptr;
    QLineEdit* txtScore2 = nullptr;
    QLineEdit* txtScore3 = nullptr;
    QLineEdit* txtScore4 = nullptr;
    QLineEdit* txtScoreOT = nullptr;
    QLabel* lblTeamTot = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtGameComment = nullptr;
    QCheckBox* chkHomeTeam = nullptr;
    QCheckBox* chkSpecialSelect = nullptr;
    QLabel* lblAddGame = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdPlayers = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdCancel = nullptr;

    // True while the window fills its own controls; GameChanged records the user's edits since.
    bool GameLoading = false;
    bool GameChanged = false;

  protected:
    void Form_Load() override;

  private:
    // Checks and saves the window's game; false (after its message) when nothing was saved.
    bool SaveFromWindow();
    void MarkChanged();
    void UpdateTotals();
    void GameNotFound();

    bool closing_ = false;
    std::array<QLineEdit*, 5> oppBoxes_{};
    std::array<QLineEdit*, 5> teamBoxes_{};
};
