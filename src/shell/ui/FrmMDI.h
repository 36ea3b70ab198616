#pragma once
// The main window: the frame of the child windows, the menu bar through which every command
// starts, and the toolbar with the Exit button.

#include <QMainWindow>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class QPushButton;
class QToolBar;

// Copies the team selection into the team-selection variables and opens the first team's files.
// Without a loaded team selection window the selection is the one the variables hold (the
// window is loaded only before its first load). Returns true when a team was opened.
bool OpenSelectedTeam();

class FrmMDI : public QMainWindow {
    Q_OBJECT
  public:
    FrmMDI();
    ~FrmMDI() override;
    static FrmMDI* Instance();

    // Start-up: runs once after the window is created.
    void MDIForm_Load();
    // True once start-up has finished. Until then the menus, the Exit button and the close box
    // do nothing: start-up processes pending events while it moves the program folder's files,
    // and no command may run before the settings are read and the data directory is known.
    bool StartUpFinished() const { return startUpFinished_; }

    // The 18 command menus, in the order they are disabled.
    std::vector<QAction*> CommandMenus() const;
    void DisableCommandMenus();
    void UnloadOpenForms();

    // Menu handlers.
    void mnuDataPath_Click();
    void mnuBackUp_Click();
    void mnuRestore_Click();
    void mnuExitProgram_Click();
    void mnuPassing_Click();
    void mnuReceiving_Click();
    void mnuRushing_Click();
    void mnuDefense_Click();
    void mnuKicking_Click();
    void mnuReturns_Click();
    void mnuGames_Click();
    void mnuRecord_Click();
    void mnuStandings_Click();
    void mnuUpdateGames_Click();
    void mnuRoster_Click();
    void mnuTeamName_Click();
    void mnuChangePlayerNumber_Click();
    void mnuDeleteFiles_Click();
    void mnuNameYourOwn_Click();
    void mnuGettingStarted_Click();
    void mnuPassingStatistics_Click();
    void mnuReceivingStatistics_Click();
    void mnuDefensiveStatistics_Click();
    void mnuKickingStatistics_Click();
    void mnuReturnStatistics_Click();
    void mnu_techsupport_Click();
    void mnuAbout_Click();
    void cmdExit_Click();

    QMdiArea* Area() const { return area_; }

    QMenu* mnuFile = nullptr;
    QMenu* mnuReport = nullptr;
    QMenu* mnuUpdate = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuDataPath = nullptr;
    QAction* mnuBackUp = nullptr;
    QAction* mnuRestore = nullptr;
    QAction* mnuExitProgram = nullptr;
    QAction* mnuPassing = nullptr;
    QAction* mnuReceiving = nullptr;
    QAction* mnuRushing = nullptr;
    QAction* mnuDefense = nullptr;
    QAction* mnuKicking = nullptr;
    QAction* mnuReturns = nullptr;
    QAction* mnuGames = nullptr;
    QAction* mnuRecord = nullptr;
    QAction* mnuStandings = nullptr;
    QAction* mnuUpdateGames = nullptr;
    QAction* mnuRoster = nullptr;
    QAction* mnuTeamName = nullptr;
    QAction* mnuChangePlayerNumber = nullptr;
    QAction* mnuDeleteFiles = nullptr;
    QAction* mnuNameYourOwn = nullptr;
    QAction* mnuGettingStarted = nullptr;
    QAction* mnuPassingStatistics = nullptr;
    QAction* mnuReceivingStatistics = nullptr;
    QAction* mnuDefensiveStatistics = nullptr;
    QAction* mnuKickingStatistics = nullptr;
    QAction* mnuReturnStatistics = nullptr;
    QAction* mnu_techsupport = nullptr;
    QAction* mnuAbout = nullptr;
    QToolBar* ToolBox = nullptr;
    QPushButton* cmdExit = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildMenus();
    bool ExitAllowed() const;
    void StartReport(char category);
    bool OpenTeamForCommand();
    void BuildToolBox();
    void MDIForm_Resize();
    void MDIForm_Unload();

    QMdiArea* area_ = nullptr;
    bool startUpFinished_ = false;
};
