#include "shell/ui/FrmMDI.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "entry/ui/frmGameMenu.h"
#include "platform/Forms.h"
#include "platform/Navigation.h"
#include "platform/ProgramIcon.h"
#include "platform/QtHost.h"
#include "platform/SystemPath.h"
#include "platform/Twips.h"
#include "platform/WindowFrame.h"
#include "services/Help.h"
#include "services/SystemHelpers.h"
#include "services/WebLinks.h"
#include "shell/Startup.h"
#include "shell/TeamSelection.h"
#include "shell/ui/frmBackup.h"
#include "shell/ui/frmBegScreen.h"
#include "shell/ui/frmDatapath.h"
#include "shell/ui/frmDeleteFiles.h"
#include "shell/ui/frmNameYourOwn.h"
#include "shell/ui/frmPlayerNumber.h"
#include "shell/ui/frmRoster.h"
#include "shell/ui/frmSelectTeam.h"
#include "shell/ui/frmTeamName.h"
#include "statsreport/ui/frmStats.h"
#include "store/Shared.h"
#include "teamreports/ui/frmRecord.h"
#include "teamreports/ui/frmScores.h"
#include "teamreports/ui/frmStandings.h"

namespace {

FrmMDI* instance = nullptr;

// The ways back to the main window that every other window takes.
class MainNavigation : public Navigation {
  public:
    void ShowTeamSelection() override { Load<frmSelectTeam>().Show(); }
    void ShowRoster(QWidget* parent) override {
        frmRoster roster(parent);
        roster.ShowModal();
    }
    // File > Exit Program follows the Exit button: both are disabled while a game or its
    // player results are open, so that their entries are not left behind.
    void EnableExit(bool enabled) override {
        if (!instance) return;
        instance->cmdExit->setEnabled(enabled);
        instance->mnuExitProgram->setEnabled(enabled);
    }
};

MainNavigation navigation;

QAction* Item(QMenu* menu, const char* caption, const QKeySequence& shortcut, FrmMDI* owner,
              void (FrmMDI::*handler)()) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, owner, [owner, handler] {
        if (owner->StartUpFinished()) (owner->*handler)();
    });
    return action;
}

}  // namespace

FrmMDI::FrmMDI() {
    instance = this;
    InstallNavigation(&navigation);
    InstallProgramIcon();
    setWindowTitle("Tallyard for Football v2.1");
    area_ = new QMdiArea(this);
    area_->setBackground(QBrush(QColor(128, 128, 128)));
    // A child window larger than the area (on a small screen) can be scrolled into view.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    SetChildArea(area_);
    BuildMenus();
    BuildToolBox();
    // 15360 by 10800 twips (1024 by 720 pixels at 96 dots per inch), as large as the child
    // windows laid out in twips need; smaller where the screen is (a small screen, or large text):
    // the whole window is on it.
    PlaceWithinScreen(*this, QSize(TwipsToPixels(15360, *this), TwipsToPixels(10800, *this)));
}

FrmMDI::~FrmMDI() {
    if (instance == this) {
        instance = nullptr;
        InstallNavigation(nullptr);
    }
    SetChildArea(nullptr);
}

FrmMDI* FrmMDI::Instance() {
    return instance;
}

void FrmMDI::BuildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu("&File");
    mnuDataPath = Item(mnuFile, "&Data Directory", {}, this, &FrmMDI::mnuDataPath_Click);
    mnuFile->addSeparator();
    mnuBackUp = Item(mnuFile, "&Back Up Files", {}, this, &FrmMDI::mnuBackUp_Click);
    mnuRestore = Item(mnuFile, "&Restore Files", {}, this, &FrmMDI::mnuRestore_Click);
    mnuFile->addSeparator();
    mnuExitProgram =
        Item(mnuFile, "E&xit Program", QKeySequence("Ctrl+X"), this, &FrmMDI::mnuExitProgram_Click);

    mnuReport = bar->addMenu("&Reports");
    mnuPassing =
        Item(mnuReport, "&Passing", QKeySequence("Ctrl+P"), this, &FrmMDI::mnuPassing_Click);
    mnuReceiving =
        Item(mnuReport, "&Receiving", QKeySequence("Ctrl+C"), this, &FrmMDI::mnuReceiving_Click);
    mnuRushing =
        Item(mnuReport, "Ru&shing", QKeySequence("Ctrl+R"), this, &FrmMDI::mnuRushing_Click);
    mnuDefense =
        Item(mnuReport, "&Defense", QKeySequence("Ctrl+D"), this, &FrmMDI::mnuDefense_Click);
    mnuKicking =
        Item(mnuReport, "&Kicking", QKeySequence("Ctrl+K"), this, &FrmMDI::mnuKicking_Click);
    mnuReturns =
        Item(mnuReport, "Re&turns", QKeySequence("Ctrl+T"), this, &FrmMDI::mnuReturns_Click);
    mnuReport->addSeparator();
    mnuGames =
        Item(mnuReport, "&Game Scores", QKeySequence("Ctrl+G"), this, &FrmMDI::mnuGames_Click);
    mnuRecord = Item(mnuReport, "R&ecord", QKeySequence("Ctrl+E"), this, &FrmMDI::mnuRecord_Click);
    mnuReport->addSeparator();
    mnuStandings =
        Item(mnuReport, "&Standings", QKeySequence("Ctrl+S"), this, &FrmMDI::mnuStandings_Click);

    mnuUpdate = bar->addMenu("&Update");
    mnuUpdateGames =
        Item(mnuUpdate, "&Games", QKeySequence("Ctrl+U"), this, &FrmMDI::mnuUpdateGames_Click);
    mnuRoster = Item(mnuUpdate, "&Roster", {}, this, &FrmMDI::mnuRoster_Click);
    mnuTeamName = Item(mnuUpdate, "&Team Name", {}, this, &FrmMDI::mnuTeamName_Click);
    mnuUpdate->addSeparator();
    mnuChangePlayerNumber =
        Item(mnuUpdate, "&Change Player Number", {}, this, &FrmMDI::mnuChangePlayerNumber_Click);
    mnuDeleteFiles = Item(mnuUpdate, "&Delete Files", {}, this, &FrmMDI::mnuDeleteFiles_Click);

    mnuOptions = bar->addMenu("&Options");
    mnuNameYourOwn = Item(mnuOptions, "&Name Your Own", {}, this, &FrmMDI::mnuNameYourOwn_Click);

    mnuHelp = bar->addMenu("&Help");
    mnuGettingStarted = Item(mnuHelp, "&Overview", {}, this, &FrmMDI::mnuGettingStarted_Click);
    mnuHelp->addSeparator();
    mnuPassingStatistics =
        Item(mnuHelp, "&Passing Statistics", {}, this, &FrmMDI::mnuPassingStatistics_Click);
    mnuReceivingStatistics =
        Item(mnuHelp, "Re&ceiving Statistics", {}, this, &FrmMDI::mnuReceivingStatistics_Click);
    mnuDefensiveStatistics =
        Item(mnuHelp, "&Defensive Statistics", {}, this, &FrmMDI::mnuDefensiveStatistics_Click);
    mnuKickingStatistics =
        Item(mnuHelp, "&Kicking Statistics", {}, this, &FrmMDI::mnuKickingStatistics_Click);
    mnuReturnStatistics =
        Item(mnuHelp, "Re&turn Statistics", {}, this, &FrmMDI::mnuReturnStatistics_Click);
    mnuHelp->addSeparator();
    mnu_techsupport = Item(mnuHelp, "&Corvane Technical Support Website", {}, this,
                           &FrmMDI::mnu_techsupport_Click);
    mnuHelp->addSeparator();
    mnuAbout = Item(mnuHelp, "&About", {}, this, &FrmMDI::mnuAbout_Click);
}

void FrmMDI::BuildToolBox() {
    ToolBox = new QToolBar(this);
    ToolBox->setMovable(false);
    ToolBox->setFloatable(false);
    ToolBox->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, ToolBox);
    // The Exit button stays centred: it sits between two stretching spacers.
    auto* strip = new QWidget(ToolBox);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 2, 0, 2);
    cmdExit = new QPushButton("Exit Tallyard", strip);
    layout->addStretch(1);
    layout->addWidget(cmdExit);
    layout->addStretch(1);
    strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ToolBox->addWidget(strip);
    connect(cmdExit, &QPushButton::clicked, this, [this] {
        if (startUpFinished_) cmdExit_Click();
    });
}

std::vector<QAction*> FrmMDI::CommandMenus() const {
    return {mnuDataPath,    mnuBackUp,     mnuRestore,  mnuPassing,
            mnuReceiving,   mnuRushing,    mnuDefense,  mnuKicking,
            mnuReturns,     mnuStandings,  mnuRecord,   mnuGames,
            mnuUpdateGames, mnuRoster,     mnuTeamName, mnuChangePlayerNumber,
            mnuDeleteFiles, mnuNameYourOwn};
}

void FrmMDI::DisableCommandMenus() {
    for (QAction* menu : CommandMenus())
        menu->setEnabled(false);
}

void FrmMDI::MDIForm_Load() {
    Shared& v = Vars();
    v.FirstTeamSelect = true;
    v.NoRecenter = true;
    for (QAction* menu : {mnuPassing, mnuReceiving, mnuRushing, mnuDefense, mnuKicking, mnuReturns,
                          mnuStandings, mnuRecord, mnuGames, mnuUpdateGames, mnuRoster, mnuTeamName,
                          mnuChangePlayerNumber, mnuDeleteFiles}) {
        menu->setEnabled(false);
    }
    SetBusyPointerState(true);
    std::string dir = RunningProgramFolder();
    if (dir.empty() || dir.back() != '/') dir += '/';
    v.ProgramDir = dir;
    InitProgram();
    // The caption holds the data directory: a path, shown as the file system names it.
    if (v.TeamsFileError != 'E') setWindowTitle(FromSystemPath(ProgramCaption()));
    SetBusyPointerState(false);
    if (v.TeamsFileError != 'E') {
        Load<frmSelectTeam>().Show();
        CenterForm(Load<frmSelectTeam>());
    } else {
        // Start-up goes on only through a valid data directory: until the data directory window
        // takes one, no command runs but Exit and Help (the team selection that the window then
        // shows enables the menus again).
        DisableCommandMenus();
        Load<frmDatapath>().Show();
    }
    startUpFinished_ = true;
}

void FrmMDI::UnloadOpenForms() {
    // A window's unload may show the team selection again (a report window returns to it).
    // The command then closes that one too, and the menus stay as the command left them.
    std::vector<bool> enabled;
    for (QAction* menu : CommandMenus())
        enabled.push_back(menu->isEnabled());
    for (int pass = 0; pass < 3; ++pass) {
        bool unloaded = false;
        for (int flag = 1; flag <= 16; ++flag) {
            if (!Vars().FormLoaded[flag]) continue;
            ChildForm* form = FindByFlag(flag);
            if (form && !form->Unload()) continue;
            if (!form) Vars().FormLoaded[flag] = false;
            unloaded = true;
        }
        if (!unloaded) break;
    }
    const auto menus = CommandMenus();
    for (std::size_t i = 0; i < menus.size(); ++i)
        menus[i]->setEnabled(enabled[i]);
}

void FrmMDI::MDIForm_Resize() {
    if (!Vars().NoRecenter && area_) {
        if (QMdiSubWindow* active = area_->activeSubWindow()) {
            if (active->widget()) CenterForm(*active->widget());
        }
    }
}

void FrmMDI::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

bool FrmMDI::ExitAllowed() const {
    // While a game or its player results are open, the program is not left without them.
    return cmdExit->isEnabled();
}

void FrmMDI::MDIForm_Unload() {
    SaveSettingsAndExit();
}

void FrmMDI::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (startUpFinished_ && ExitAllowed()) MDIForm_Unload();
}

void FrmMDI::cmdExit_Click() {
    SaveSettingsAndExit();
}

void FrmMDI::mnuExitProgram_Click() {
    if (ExitAllowed()) SaveSettingsAndExit();
}

bool OpenSelectedTeam() {
    if (frmSelectTeam* selection = Find<frmSelectTeam>())
        return TakeTeamSelection(selection->SelectedItems());
    // While a report window is open the team selection is not loaded: it would show the selection
    // the report's command took, so that selection is taken again without loading the window
    // (the command closes it again, and closing the report loads it once more). Before its
    // first load, loading it chooses the first team.
    if (!Vars().FirstTeamSelect) return TakeTeamSelection(TeamSelectionItems());
    return TakeTeamSelection(Load<frmSelectTeam>().SelectedItems());
}

namespace {

// The commands that need no team keep the selection but open none of the team's files, so that
// they work while the data directory is gone (the way to repair it).
void NoteSelectedTeam() {
    NoteTeamSelection(Load<frmSelectTeam>().SelectedItems());
}

}  // namespace

// The commands that work on a team run only when a team was opened; without one (no team
// selected, or no valid data directory) the team selection stays on show.
bool FrmMDI::OpenTeamForCommand() {
    if (OpenSelectedTeam()) return true;
    Load<frmSelectTeam>().Show();
    return false;
}

void FrmMDI::StartReport(char category) {
    if (!OpenTeamForCommand()) return;
    ResetReportOptions();
    Vars().ReportCategory = category;
    UnloadOpenForms();
    switch (category) {
        case 'E':
            Load<frmRecord>().Show();
            return;
        case 'G':
            Load<frmScores>().Show();
            return;
        case 'S':
            Load<frmStandings>().Show();
            return;
        default:
            // Passing, Receiving, Rushing, Defense, Kicking and Returns.
            Load<frmStats>().Show();
    }
}

void FrmMDI::mnuDataPath_Click() {
    NoteSelectedTeam();
    DisableCommandMenus();
    UnloadOpenForms();
    Load<frmDatapath>().Show();
}

void FrmMDI::mnuBackUp_Click() {
    NoteSelectedTeam();
    DisableCommandMenus();
    UnloadOpenForms();
    Vars().BackupMode = 'Y';
    Load<frmBackup>().Show();
}

void FrmMDI::mnuRestore_Click() {
    NoteSelectedTeam();
    DisableCommandMenus();
    UnloadOpenForms();
    Vars().BackupMode = 'N';
    Load<frmBackup>().Show();
}

void FrmMDI::mnuPassing_Click() {
    StartReport('P');
}
void FrmMDI::mnuReceiving_Click() {
    StartReport('C');
}
void FrmMDI::mnuRushing_Click() {
    StartReport('R');
}
void FrmMDI::mnuDefense_Click() {
    StartReport('D');
}
void FrmMDI::mnuKicking_Click() {
    StartReport('K');
}
void FrmMDI::mnuReturns_Click() {
    StartReport('T');
}
void FrmMDI::mnuGames_Click() {
    StartReport('G');
}
void FrmMDI::mnuRecord_Click() {
    StartReport('E');
}
void FrmMDI::mnuStandings_Click() {
    StartReport('S');
}

void FrmMDI::mnuUpdateGames_Click() {
    if (!OpenTeamForCommand()) return;
    Vars().MenuGameNo = 0;
    UnloadOpenForms();
    Load<frmGameMenu>().Show();
    DisableCommandMenus();
}

void FrmMDI::mnuRoster_Click() {
    if (!OpenTeamForCommand()) return;
    Vars().CurrentPlayer = 1;
    UnloadOpenForms();
    frmRoster(this).ShowModal();
}

void FrmMDI::mnuTeamName_Click() {
    if (!OpenTeamForCommand()) return;
    UnloadOpenForms();
    Load<frmTeamName>().Show();
    DisableCommandMenus();
}

void FrmMDI::mnuChangePlayerNumber_Click() {
    if (!OpenTeamForCommand()) return;
    UnloadOpenForms();
    Load<frmPlayerNumber>().Show();
    DisableCommandMenus();
}

void FrmMDI::mnuDeleteFiles_Click() {
    if (!OpenTeamForCommand()) return;
    UnloadOpenForms();
    Load<frmDeleteFiles>().Show();
    DisableCommandMenus();
}

void FrmMDI::mnuNameYourOwn_Click() {
    NoteSelectedTeam();
    DisableCommandMenus();
    UnloadOpenForms();
    Load<frmNameYourOwn>().Show();
}

void FrmMDI::mnuGettingStarted_Click() {
    ShowHelpTopic("10");
}
void FrmMDI::mnuPassingStatistics_Click() {
    ShowHelpTopic("240");
}
void FrmMDI::mnuReceivingStatistics_Click() {
    ShowHelpTopic("250");
}
void FrmMDI::mnuDefensiveStatistics_Click() {
    ShowHelpTopic("270");
}
void FrmMDI::mnuKickingStatistics_Click() {
    ShowHelpTopic("280");
}
void FrmMDI::mnuReturnStatistics_Click() {
    ShowHelpTopic("290");
}
void FrmMDI::mnu_techsupport_Click() {
    WebPage(kTechSupportPage);
}
void FrmMDI::mnuAbout_Click() {
    Load<frmBegScreen>().Show();
}
