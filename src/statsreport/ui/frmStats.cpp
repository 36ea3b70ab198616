#include "statsreport/ui/frmStats.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <optional>

#include "platform/Ansi.h"
#include "platform/GridTable.h"
#include "platform/Navigation.h"
#include "platform/OptionDialog.h"
#include "platform/TextWidth.h"
#include "platform/Twips.h"
#include "services/PrintOptions.h"
#include "services/PrintService.h"
#include "services/ui/frmPrint.h"
#include "statsengine/SharedReportQuery.h"
#include "statsengine/ui/frmCompute.h"
#include "statsengine/ui/frmIndividual.h"
#include "statsengine/ui/frmMinimum.h"
#include "statsengine/ui/frmSort.h"
#include "statsreport/StatsGrid.h"
#include "statsreport/StatsPrintout.h"
#include "statsreport/ui/frmRptSelect.h"
#include "store/Shared.h"

namespace {

// The client area the window opens with, which is also the least it can be
// resized to (twips).
constexpr int kClientWidth = 9255;
constexpr int kClientHeight = 5280;
// The grid's place; its size follows the window.
constexpr int kGridLeft = 240;
constexpr int kGridTop = 480;
// The buttons' row lies this far above the bottom; the grid ends this far above
// the buttons.
constexpr int kButtonsAboveBottom = 740;
constexpr int kGridAboveBottom = 850;
constexpr int kButtonHeight = 480;

}  // namespace

frmStats::frmStats() : ChildForm(kFormStats) {
    setWindowTitle(" ");
    // The controls: bold 8.25 points of a sans-serif ("Arial" is metric-compatible Liberation
    // Sans here). The grid has the narrower font of every grid (GridFont), for which the column
    // widths in twips leave room.
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);

    Panel3D1 = new QFrame(this);
    Panel3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    TblStats = new GridTable(Panel3D1);
    TblStats->move(Px(kGridLeft), Px(kGridTop));
    cboTeams = new QComboBox(Panel3D1);
    cboTeams->setGeometry(Px(240), Px(150), Px(3135), Px(300));
    lblTeam = new QLabel(Panel3D1);
    lblTeam->setGeometry(Px(5640), Px(156), Px(2700), Px(240));
    // Room for any team name (25 characters) in the window's bold font.
    lblTeam->resize(std::max(lblTeam->width(), WidestTextWidth(*lblTeam, 25)), lblTeam->height());

    struct Button {
        QPushButton*& Control;
        const char* Caption;
        int Left;
        int Width;
    };
    const Button buttons[] = {
        {cmdPrint, "&Print", 240, 960},    {cmdCompute, "&Compute", 1440, 972},
        {cmdSort, "&Sort", 2640, 972},     {cmdFormat, "&Format", 3840, 972},
        {cmdPlayer, "P&layer", 5040, 972}, {cmdMin, "&Minimum", 6240, 972},
        {cmdTeam, "&Team", 6240, 972},     {cmdExit, "Close", 8040, 960},
    };
    for (const Button& b : buttons) {
        b.Control = new QPushButton(b.Caption, Panel3D1);
        b.Control->setGeometry(Px(b.Left), Px(4560), Px(b.Width), Px(kButtonHeight));
        b.Control->setAutoDefault(false);
    }
    cmdTeam->hide();

    setTabOrder(cboTeams, TblStats);
    setTabOrder(TblStats, cmdPrint);
    setTabOrder(cmdPrint, cmdCompute);
    setTabOrder(cmdCompute, cmdSort);
    setTabOrder(cmdSort, cmdFormat);
    setTabOrder(cmdFormat, cmdPlayer);
    setTabOrder(cmdPlayer, cmdMin);
    setTabOrder(cmdMin, cmdTeam);
    setTabOrder(cmdTeam, cmdExit);
    SetCancelButton(cmdExit);

    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCompute, &QPushButton::clicked, this, [this] { cmdCompute_Click(); });
    connect(cmdSort, &QPushButton::clicked, this, [this] { cmdSort_Click(); });
    connect(cmdFormat, &QPushButton::clicked, this, [this] { cmdFormat_Click(); });
    connect(cmdPlayer, &QPushButton::clicked, this, [this] { cmdPlayer_Click(); });
    connect(cmdMin, &QPushButton::clicked, this, [this] { cmdMin_Click(); });
    connect(cmdTeam, &QPushButton::clicked, this, [this] { cmdTeam_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(cboTeams, &QComboBox::currentIndexChanged, this, [this] { cboTeams_Change(); });
    setMinimumSize(Px(kClientWidth), Px(kClientHeight));
    resize(minimumSize());
}

int frmStats::Px(int twips) const {
    return TwipsToPixels(twips, *this);
}

void frmStats::Form_Load() {
    const QString caption = FromAnsi(ProposedReportTitle(Vars().ReportCategory));
    setWindowTitle(IsPlayerStatsCategory(Vars().ReportCategory) ? caption : QString(" "));
    ShowTeamLine();
    Redo(StatsCommand::Load);
    // Every load opens the window at its least size, wider only by the room the grid's scroll
    // bar takes where the columns need it.
    resize(minimumSize());
    if (Frame()) Frame()->adjustSize();
    MakeRoomForScrollBar();
    CenterForm(*this);
    TblStats->setFocus();
}

void frmStats::ShowTeamLine() {
    const Shared& v = Vars();
    if (v.SelectedTeamCount > 1) {
        lblTeam->hide();
        cboTeams->clear();
        cboTeams->addItem("Multiple Teams:");
        for (int team = 1; team <= kTeamCount; ++team) {
            if (v.TeamSelected[static_cast<std::size_t>(team)] == 'Y')
                cboTeams->addItem(FromAnsi(v.TeamNames[static_cast<std::size_t>(team)]));
        }
        cboTeams->setCurrentIndex(0);
        cboTeams->show();
    } else {
        cboTeams->hide();
        lblTeam->move(Px(200), lblTeam->y());
        const int team = v.CurrentTeam;
        lblTeam->setText(team >= 1 && team <= kTeamCount
                             ? FromAnsi(v.TeamNames[static_cast<std::size_t>(team)])
                             : QString());
        lblTeam->show();
    }
}

void frmStats::Redo(StatsCommand command) {
    ShowHourglassPointer();
    StoreStatsSource source;
    ReportQuery query = SharedReportQuery();
    std::optional<PlayerStatsRun> run =
        RedoReport(report_, command, source, query, Vars().PlayerNames);
    KeepReportListing(query);
    if (run) KeepPlayerStatsRun(*run);
    ShowStatsGrid();
    ShowArrowPointer();
}

void frmStats::ShowStatsGrid() {
    const StatsButtons buttons = ::ShowStatsGrid(report_, TblStats->Grid());
    TblStats->Refresh();
    ShowButtons(buttons);
    MakeRoomForScrollBar();
}

QSize frmStats::GridSizeFor(QSize client) const {
    const int inset = Panel3D1->frameWidth();
    return {client.width() - inset - 2 * TblStats->x(),
            client.height() - inset - TblStats->y() - Px(kGridAboveBottom)};
}

void frmStats::MakeRoomForScrollBar() {
    WidenForScrollBar(*this, *TblStats, GridSizeFor(size()));
}

void frmStats::ShowButtons(const StatsButtons& b) {
    QPointer<QWidget> focused = focusWidget();
    cmdPrint->setVisible(b.Print);
    cmdSort->setVisible(b.Sort);
    cmdMin->setVisible(b.Minimum);
    cmdTeam->setVisible(b.Team);
    cmdFormat->setVisible(b.Format);
    cmdPlayer->setVisible(b.Player);
    // A button that hides itself (Team, back to the player listing) would pass the focus on to
    // the next button, Close, and the next Space would close the report: the grid takes it.
    if (focused && focused != TblStats && !focused->isVisible()) TblStats->setFocus();
}

void frmStats::resizeEvent(QResizeEvent* event) {
    ChildForm::resizeEvent(event);
    const QSize client = event->size();
    Panel3D1->setGeometry(0, 0, client.width(), client.height());
    const int buttonsTop = Panel3D1->height() - Px(kButtonsAboveBottom);
    for (QPushButton* b :
         {cmdPrint, cmdCompute, cmdSort, cmdFormat, cmdPlayer, cmdMin, cmdTeam, cmdExit})
        b->move(b->x(), buttonsTop);
    TblStats->resize(GridSizeFor(Panel3D1->size()));
}

void frmStats::cmdPrint_Click() {
    if (!ShowOptionDialog<frmPrint>(this)) return;
    PrintStatsReport(report_);
}

void frmStats::cmdCompute_Click() {
    if (ShowOptionDialog<frmCompute>(this)) Redo(StatsCommand::Compute);
}

void frmStats::cmdSort_Click() {
    if (ShowOptionDialog<frmSort>(this)) Redo(StatsCommand::Sort);
}

void frmStats::cmdFormat_Click() {
    if (ShowOptionDialog<frmRptSelect>(this)) Redo(StatsCommand::Format);
}

void frmStats::cmdPlayer_Click() {
    if (ShowOptionDialog<frmIndividual>(this)) Redo(StatsCommand::Player);
}

void frmStats::cmdMin_Click() {
    if (ShowOptionDialog<frmMinimum>(this)) Redo(StatsCommand::Minimum);
}

void frmStats::cmdTeam_Click() {
    Redo(StatsCommand::Team);
}

void frmStats::cboTeams_Change() {
    // The list only shows the chosen teams: it always goes back to its first line.
    if (cboTeams->currentIndex() != 0 && cboTeams->count() > 0) cboTeams->setCurrentIndex(0);
}

void frmStats::cmdExit_Click() {
    ReturnToTeamSelection(*this);
}

void frmStats::Form_Unload(bool&) {
    // The tables are built again by the next load; the team selection comes back.
    report_ = StatsReport();
    Navigate().ShowTeamSelection();
}
