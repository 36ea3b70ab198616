#pragma once
// Standings: the selected teams ordered by winning percentage, with their streaks, points and
// games behind; Compute chooses the games, Print prints.

#include "teamreports/Standings.h"
#include "teamreports/ui/ReportWindow.h"

class GridTable;
class QFrame;
class QPushButton;

class frmStandings : public ReportWindow {
    Q_OBJECT
  public:
    frmStandings();

    void cmdCompute_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

    QFrame* Panel3D1 = nullptr;
    GridTable* tblStandings = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void Compute();

    StandingsTable Table;
};
