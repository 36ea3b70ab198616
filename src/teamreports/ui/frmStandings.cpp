/*
 * Shows the standings of the selected teams in a grid that grows with the window. Compute fills
 * Table from the shared report query, fills the grid from Table and then widens the window for the
 * grid's scroll bar. Load and the Compute button both go through Compute, and Print uses the kept
 * Table. Unloading empties Table and calls CurrentTeamToFirstSelected.
 */
#include "teamreports/ui/frmStandings.h"

#include <QFrame>
#include <QPushButton>

#include "platform/GridTable.h"
#include "platform/Navigation.h"
#include "services/PrintService.h"
#include "statsengine/SharedReportQuery.h"
#include "store/Shared.h"

namespace {

// The window opens this size (twips); the grid takes what the window gains.
constexpr int kClientWidth = 8400;
constexpr int kClientHeight = 4800;

}  // namespace

frmStandings::frmStandings() : ReportWindow(kFormStandings) {
    setWindowTitle("Standings");
    tblStandings = new GridTable;
    cmdPrint = MakeButton("&Print");
    cmdCompute = MakeButton("&Compute");
    cmdClose = MakeButton("Close");
    Panel3D1 = LayOutPanel(tblStandings, {cmdPrint, cmdCompute, cmdClose});
    SetOpeningSize(kClientWidth, kClientHeight);
    SetTabOrder({cmdClose, cmdPrint, cmdCompute, tblStandings});

    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCompute, &QPushButton::clicked, this, [this] { cmdCompute_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    SetCancelButton(cmdClose);
}

void frmStandings::Form_Load() {
    CenterForm(*this);
    ShowHourglassPointer();
    Compute();
    ShowArrowPointer();
}

void frmStandings::Form_Unload(bool& cancel) {
    (void)cancel;
    Table = StandingsTable();
    CurrentTeamToFirstSelected();
}

void frmStandings::Compute() {
    Table = ComputeStandings(SharedReportQuery());
    ShowStandingsGrid(Table, tblStandings->Grid());
    tblStandings->Refresh();
    // This comes after Refresh, so the room for the scroll bar is measured on the filled grid.
    MakeRoomForScrollBar(*tblStandings);
}

void frmStandings::cmdCompute_Click() {
    if (!ChooseGames()) return;
    ShowHourglassPointer();
    Compute();
    ShowArrowPointer();
}

void frmStandings::cmdPrint_Click() {
    if (!ChoosePrintOptions()) return;
    PrintStandings(Table);
}

void frmStandings::cmdClose_Click() {
    ReturnToTeamSelection(*this);
}
