#pragma once
// The player statistics window of one category (ReportCategory "P", "C", "R",
// "D", "K" or "T"): the report of the chosen teams in a grid, with commands to
// choose the games (Compute), the report format (Format), a minimum-games split
// (Minimum), one player's games (Player) and back to all players (Team), the
// sort column (Sort), to print (Print) and to close the window.

#include "platform/Forms.h"
#include "statsreport/StatsCommands.h"
#include "statsreport/StatsReport.h"

class GridTable;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
struct StatsButtons;

class frmStats : public ChildForm {
    Q_OBJECT
  public:
    frmStats();

    void cmdPrint_Click();
    void cmdCompute_Click();
    void cmdSort_Click();
    void cmdFormat_Click();
    void cmdPlayer_Click();
    void cmdMin_Click();
    void cmdTeam_Click();
    void cmdExit_Click();
    void cboTeams_Change();

    QFrame* Panel3D1 = nullptr;
    GridTable* TblStats = nullptr;
    QComboBox* cboTeams = nullptr;
    QLabel* lblTeam = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdSort = nullptr;
    QPushButton* cmdFormat = nullptr;
    QPushButton* cmdPlayer = nullptr;
    QPushButton* cmdMin = nullptr;
    QPushButton* cmdTeam = nullptr;
    QPushButton* cmdExit = nullptr;

    // The report the window shows.
    const StatsReport& Report() const { return report_; }

  protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Redoes the command's steps under the hourglass and shows the grid again.
    void Redo(StatsCommand command);
    void ShowStatsGrid();
    void ShowButtons(const StatsButtons& buttons);
    void ShowTeamLine();
    // The grid's size in a client area of this size (the resize rule).
    QSize GridSizeFor(QSize client) const;
    // Widens the window, as far as the screen allows, by what the grid lacks to show its columns
    // whole beside its vertical scroll bar.
    void MakeRoomForScrollBar();
    int Px(int twips) const;

    StatsReport report_;
};
