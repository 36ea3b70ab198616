/*
 * Shows the current team's won, lost and tied record in a fixed-size window whose grid and buttons
 * are placed by hand in twips rather than by a layout. Form_Load and Compute both fill Figures
 * from the shared report query, and ShowRecord turns Figures into the grid. ShowRecord then moves
 * the grid and buttons to one of two layouts, depending on whether the grid got a tie column.
 * Print builds its lines from the same Figures, so it prints what the last compute found.
 */
#include "teamreports/ui/frmRecord.h"

#include <QFrame>
#include <QPushButton>

#include "platform/Ansi.h"
#include "platform/GridTable.h"
#include "platform/Navigation.h"
#include "services/PrintService.h"
#include "statsengine/SharedReportQuery.h"
#include "store/Shared.h"

namespace {

// Client area, grid and button row in twips.
constexpr int kClientWidth = 7290;
constexpr int kClientHeight = 4140;
constexpr int kGridTop = 240;
constexpr int kGridHeight = 2895;
constexpr int kButtonTop = 3240;

struct RecordLayout {
    int GridLeft;
    int GridWidth;
    int PrintLeft;
    int ComputeLeft;
    int CloseLeft;
};
// With ties the grid starts 350 twips further left (650 instead of 1000) and is 725 wider (5970
// instead of 5245), so its right edge moves from 6245 to 6620. Print and Compute shift left by the
// same 350, and Close shifts right by 375.
constexpr RecordLayout kWithoutTies = {1000, 5245, 1000, 2520, 5175};
constexpr RecordLayout kWithTies = {650, 5970, 650, 2170, 5550};

}  // namespace

frmRecord::frmRecord() : ReportWindow(kFormRecord) {
    setWindowTitle("Record");
    setFixedSize(Px(kClientWidth), Px(kClientHeight));
    Panel3D1 = new QFrame(this);
    Panel3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3D1->setGeometry(0, 0, Px(kClientWidth), Px(kClientHeight));
    tblRecord = new GridTable(Panel3D1);
    cmdPrint = MakeButton("&Print", Panel3D1);
    cmdCompute = MakeButton("&Compute", Panel3D1);
    cmdClose = MakeButton("Close", Panel3D1);
    // This first placement lasts only until ShowRecord applies one of the two layouts.
    tblRecord->setGeometry(Px(240), Px(kGridTop), Px(6810), Px(kGridHeight));
    cmdPrint->move(Px(1005), Px(kButtonTop));
    cmdCompute->move(Px(2520), Px(kButtonTop));
    cmdClose->move(Px(5160), Px(kButtonTop));
    SetTabOrder({tblRecord, cmdPrint, cmdCompute, cmdClose});

    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCompute, &QPushButton::clicked, this, [this] { cmdCompute_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    SetCancelButton(cmdClose);
}

void frmRecord::Form_Load() {
    CenterForm(*this);
    ShowHourglassPointer();
    Figures = ComputeRecord(SharedReportQuery());
    ShowRecord();
    // Only at load: when no games were counted, the Compute button is hidden.
    if (Figures.GamesCounted == 0) cmdCompute->hide();
    ShowArrowPointer();
}

void frmRecord::ApplyLayout(bool withTies) {
    const RecordLayout& l = withTies ? kWithTies : kWithoutTies;
    tblRecord->setGeometry(Px(l.GridLeft), Px(kGridTop), Px(l.GridWidth), Px(kGridHeight));
    cmdPrint->move(Px(l.PrintLeft), Px(kButtonTop));
    cmdCompute->move(Px(l.ComputeLeft), Px(kButtonTop));
    cmdClose->move(Px(l.CloseLeft), Px(kButtonTop));
}

void frmRecord::ShowRecord() {
    // Print is shown only when at least one game was counted, and this is decided again on every
    // ShowRecord.
    cmdPrint->setVisible(Figures.GamesCounted >= 1);
    // The layout is reset to the no-ties one first, so a tie column from an earlier compute does
    // not leave its wider layout behind.
    ApplyLayout(false);
    setWindowTitle("Record - " + FromAnsi(Vars().ReportTeamTitle));
    // ShowRecordGrid reports whether it filled a tie column.
    const bool withTies = ShowRecordGrid(Figures, tblRecord->Grid());
    if (withTies) ApplyLayout(true);
    tblRecord->Refresh();
    // Ten rows are taller than the grid in the grid's font: its scroll bar gets room of its own
    // beside the columns, within the window.
    tblRecord->resize(tblRecord->width() + tblRecord->WidthLackedBesideScrollBar(),
                      tblRecord->height());
}

void frmRecord::cmdCompute_Click() {
    if (!ChooseGames()) return;
    ShowHourglassPointer();
    Figures = ComputeRecord(SharedReportQuery());
    ShowRecord();
    ShowArrowPointer();
}

void frmRecord::cmdPrint_Click() {
    // The lines come from the kept Figures, not from the grid.
    const RecordLines lines = BuildRecordLines(Figures);
    if (!ChoosePrintOptions()) return;
    PrintRecord(lines);
}

void frmRecord::cmdClose_Click() {
    ReturnToTeamSelection(*this);
}
