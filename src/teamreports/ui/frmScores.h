#pragma once
// Game scores: the current team's games in the long form (visitor and home team with their
// points by quarter) or the short form (one line a game); Long and Short switch between them,
// Compute chooses the games, Print prints.

#include "teamreports/GameScores.h"
#include "teamreports/ui/ReportWindow.h"

class GridTable;
class QFrame;
class QPushButton;

class frmScores : public ReportWindow {
    Q_OBJECT
  public:
    frmScores();

    void cmdCompute_Click();
    void cmdLong_Click();
    void cmdShort_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

    QFrame* Panel3D1 = nullptr;
    GridTable* TblScores = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdLong = nullptr;
    QPushButton* cmdShort = nullptr;
    QPushButton* cmdClose = nullptr;

    const GameScores& Scores() const { return Scores_; }

  protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void BuildScores();
    void SetScoresButtons();
    void SwitchForm(char form);

    GameScores Scores_;
};
