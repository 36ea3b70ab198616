/*
 * Drives the program's windows and times what a user waits for: start-up, the game list of a full
 * games file against one read of that file, the team selection reloaded with kBenchTeams teams and
 * with 1, and each report window opened from the team selection and from another report. Each
 * figure times two Sides through TimePairs and reports their medians A and B. Every Side here
 * pairs the step being waited for with a function that closes what the step opened and selects
 * teams again. Each step ends when its list or grid viewport has been painted.
 */
#include "WindowFigures.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QItemSelection>
#include <QListWidget>
#include <QPushButton>
#include <cstdio>

#include "ProgramDriving.h"
#include "entry/ui/frmGameMenu.h"
#include "platform/Forms.h"
#include "platform/GridTable.h"
#include "platform/LineList.h"
#include "shell/ui/FrmMDI.h"
#include "shell/ui/frmSelectTeam.h"
#include "statsreport/ui/frmStats.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "teamreports/ui/frmRecord.h"
#include "teamreports/ui/frmScores.h"
#include "teamreports/ui/frmStandings.h"

namespace {

// Closes whatever window is open with its own Close button, back to the team selection.
void BackToTeamSelection() {
    // Each open report window or the game menu is closed through its own button; after that the
    // team selection must be the window left, else the figure fails.
    if (auto* f = Find<frmStats>()) f->cmdExit->click();
    if (auto* f = Find<frmRecord>()) f->cmdClose->click();
    if (auto* f = Find<frmScores>()) f->cmdClose->click();
    if (auto* f = Find<frmStandings>()) f->cmdClose->click();
    if (auto* f = Find<frmGameMenu>()) f->cmdClose->click();
    Settle();
    if (!Find<frmSelectTeam>()) Fail("the team selection did not come back");
}

// Selects teams 1..teams in the team selection, as a user does.
void SelectInList(int teams) {
    // ClearAndSelect drops any earlier selection, so rows 0..teams-1 end up selected alone; teams
    // must be at least 1, and SelectInList(1) selects only the first team.
    QListWidget* list = Find<frmSelectTeam>()->lstSelectTeam;
    const QModelIndex first = list->model()->index(0, 0);
    const QModelIndex last = list->model()->index(teams - 1, 0);
    list->selectionModel()->select(QItemSelection(first, last),
                                   QItemSelectionModel::ClearAndSelect);
    Settle();
}

// One report menu command: its figure name, the main window's action, the number of teams selected
// before it is given, and the function that finds the viewport whose painting ends the wait.
struct ReportCommand {
    const char* Name;
    QAction* FrmMDI::*Command;
    int Teams;  // teams selected for it: record and game scores are reports of one team
    QWidget* (*Grid)();
};

// The viewport of the form's grid, or null while that form is not open.
template <class Form, GridTable* Form::*Table>
QWidget* GridOf() {
    Form* f = Find<Form>();
    return f ? (f->*Table)->viewport() : nullptr;
}

// The six player categories and the standings are given with kBenchTeams teams selected, record
// and game scores with one team; PreviousReport pairs each entry only with an entry of the same
// count.
const ReportCommand kReports[] = {
    {"passing", &FrmMDI::mnuPassing, kBenchTeams, GridOf<frmStats, &frmStats::TblStats>},
    {"receiving", &FrmMDI::mnuReceiving, kBenchTeams, GridOf<frmStats, &frmStats::TblStats>},
    {"rushing", &FrmMDI::mnuRushing, kBenchTeams, GridOf<frmStats, &frmStats::TblStats>},
    {"defense", &FrmMDI::mnuDefense, kBenchTeams, GridOf<frmStats, &frmStats::TblStats>},
    {"kicking", &FrmMDI::mnuKicking, kBenchTeams, GridOf<frmStats, &frmStats::TblStats>},
    {"returns", &FrmMDI::mnuReturns, kBenchTeams, GridOf<frmStats, &frmStats::TblStats>},
    {"standings", &FrmMDI::mnuStandings, kBenchTeams,
     GridOf<frmStandings, &frmStandings::tblStandings>},
    {"record", &FrmMDI::mnuRecord, 1, GridOf<frmRecord, &frmRecord::tblRecord>},
    {"scores", &FrmMDI::mnuGames, 1, GridOf<frmScores, &frmScores::TblScores>},
};

// The report open before a report command given from a report window: another report of the
// same number of teams.
const ReportCommand& PreviousReport(std::size_t i) {
    // Walks backward from the entry before i, wrapping around the table; adding n first keeps the
    // unsigned index from going below zero. For passing (0), when kBenchTeams is not 1, scores (8)
    // and record (7) are skipped and standings (6) is returned. For record (7) the walk reaches
    // scores (8) last. With no match, the entry itself comes back.
    const std::size_t n = std::size(kReports);
    for (std::size_t k = 1; k < n; ++k) {
        const ReportCommand& other = kReports[(i + n - k) % n];
        if (other.Teams == kReports[i].Teams) return other;
    }
    return kReports[i];
}

// The grid is looked up only after the command, because before it the window is not open yet.
void OpenReport(const ReportCommand& r) {
    Trigger(MainWindow().*r.Command);
    WaitPainted(r.Grid());
}

}  // namespace

void RunWindowFigures(FigureReport& report, const BenchData& data, int pairs) {
    // Start-up: the main window created, started and the team selection painted.
    StopProgram();
    // With the program stopped, start-up uses the 16-game season as its data folder.
    SetDataFolderSetting(data.Season16);
    const Side startUp{StartProgram, StopProgram};
    // Both sides are the same step, so only result A is reported.
    if (FigureWanted("start-up")) report.Time("start-up", TimePairs(startUp, startUp, pairs).A);

    // The game list of a full games file against one read of that file.
    if (FigureWanted("game-list-32767")) {
        StartOn(data.LongList);
        // The wait ends on the game menu's list, and a null viewport is passed when there is no
        // game menu. Afterwards the menu is closed and one team is selected again before the next
        // run.
        const Side gameList{[] {
                                Trigger(MainWindow().mnuUpdateGames);
                                WaitPainted(Find<frmGameMenu>()
                                                ? Find<frmGameMenu>()->lstGameMenu->viewport()
                                                : nullptr);
                            },
                            [] {
                                BackToTeamSelection();
                                SelectInList(1);
                            }};
        // The other side only reads team 1's games file, so the ratio sets the list against a
        // plain read of the same data.
        const std::vector<std::string> gamesFile = TeamFiles(data.LongList, "QZGS", 1);
        report.Ratio("game-list-32767",
                     TimePairs(gameList, {[&] { ReadFiles(gamesFile); }, {}}, pairs), 10, "list",
                     "read");
    }

    // The team selection loaded again (as when a report closes) with 100 teams and with 1.
    StartOn(data.Season16);
    // Each reload Side shows the team selection and waits for its list. Its second function
    // unloads the selection and marks the first `teams` teams 'Y' and the rest 'N' in
    // TeamSelected, so the next show starts with that many teams selected.
    const auto reload = [](int teams) {
        return Side{[] {
                        Load<frmSelectTeam>().Show();
                        WaitPainted(TeamList());
                    },
                    [teams] {
                        if (frmSelectTeam* selection = Find<frmSelectTeam>()) selection->Unload();
                        Settle();
                        Shared& v = Vars();
                        for (int team = 1; team <= kTeamCount; ++team)
                            v.TeamSelected[team] = team <= teams ? 'Y' : 'N';
                    }};
    };
    if (FigureWanted("team-selection-reload-100-vs-1"))
        report.Ratio("team-selection-reload-100-vs-1",
                     TimePairs(reload(kBenchTeams), reload(1), pairs), 1.2, "100 teams", "1 team");
    // Leaves the team selection open, where the report loop starts.
    Load<frmSelectTeam>().Show();
    Settle();

    // Every report window from its command: given in the team selection, and given while another
    // report window is open.
    for (std::size_t i = 0; i < std::size(kReports); ++i) {
        const ReportCommand& r = kReports[i];
        const ReportCommand& before = PreviousReport(i);
        // One filter string matches both figures of a report, so they are timed or skipped
        // together.
        if (!FigureWanted(std::string(r.Name) + "-from-")) continue;
        const Side fromSelection{[&r] { OpenReport(r); },
                                 [&r] {
                                     BackToTeamSelection();
                                     SelectInList(r.Teams);
                                 }};
        // Both Sides give the same command and differ only in what their second function leaves
        // open: the team selection alone, or the team selection with the earlier report opened
        // over it.
        const Side fromReport{[&r] { OpenReport(r); },
                              [&r, &before] {
                                  BackToTeamSelection();
                                  SelectInList(r.Teams);
                                  OpenReport(before);
                                  Settle();
                              }};
        const PairMedians m = TimePairs(fromSelection, fromReport, pairs);
        // A is the figure from the team selection and B the figure from the other report.
        report.Window(std::string(r.Name) + "-from-selection", m.A, 16);
        report.Window(std::string(r.Name) + "-from-" + before.Name, m.B, 16);
    }
    StopProgram();
}
