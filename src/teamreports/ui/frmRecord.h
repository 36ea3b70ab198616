#pragma once
// Record: the current team's games won, lost and tied by game type, with the winning
// percentage and the points scored and allowed; Compute chooses the games, Print prints.

#include "teamreports/RecordReport.h"
#include "teamreports/ui/ReportWindow.h"

class GridTable;
class QFrame;
class QPushButton;

class frmRecord : public ReportWindow {
    Q_OBJECT
  public:
    frmRecord();

    void cmdCompute_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

    QFrame* Panel3D1 = nullptr;
    GridTable* tblRecord = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    void Form_Load() override;

  private:
    void ShowRecord();
    // The places of the grid and the buttons without or with the tie column.
    void ApplyLayout(bool withTies);

    RecordFigures Figures;
};
