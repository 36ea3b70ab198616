#include "BackupFigures.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QAction>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramDriving.h"
#include "platform/FolderPicker.h"
#include "platform/Forms.h"
#include "shell/ui/FrmMDI.h"
#include "shell/ui/frmBackup.h"
#include "store/Shared.h"

extern char** environ;

namespace {

// Runs a program (found on the PATH) with its arguments and waits for it; it must succeed.
void RunProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail("a plain copy failed");
    }
}

// The plain copy of every file of a folder into a folder that holds an earlier copy, made
// durable.
Side PlainCopy(const std::string& from, const std::string& to) {
    return Side{[from, to] {
                    RunProgram({"cp", "-a", from + ".", to});
                    RunProgram({"sync"});
                },
                {}};
}

// The window of a menu command on another folder, and OK given in it: the copy runs until its
// message (which the benchmark answers), and the team selection comes back.
Side BackupCommand(QAction* FrmMDI::*menu, const std::string& folder) {
    return Side{[] {
                    frmBackup* f = Find<frmBackup>();
                    if (!f) Fail("the back-up window is not open");
                    f->cmdOK->click();
                    if (Find<frmBackup>()) Fail("the back-up window is still open");
                },
                [menu, folder] {
                    Settle();
                    Trigger(MainWindow().*menu);
                    Settle();
                    frmBackup* f = Find<frmBackup>();
                    if (!f || !f->Dir1->SetPath(QString::fromStdString(folder))) {
                        Fail("the back-up window cannot show the folder");
                    }
                    Settle();
                }};
}

std::size_t FileCount(const std::string& folder) {
    const std::filesystem::directory_iterator files(folder);
    return static_cast<std::size_t>(std::distance(begin(files), end(files)));
}

}  // namespace

void RunBackupFigures(FigureReport& report, const BenchData& data, int pairs) {
    if (!FigureWanted("back-up-100") && !FigureWanted("restore-100")) return;
    StartOn(data.Backed);
    if (FigureWanted("back-up-100")) {
        report.Ratio("back-up-100",
                     TimePairs(BackupCommand(&FrmMDI::mnuBackUp, data.BackupFolder),
                               PlainCopy(data.Backed, data.CopyFolder), pairs),
                     2, "back up", "cp+sync");
    }
    if (FigureWanted("restore-100")) {
        if (FileCount(data.BackupFolder) == 0) {
            RunProgram({"cp", "-a", data.Backed + ".", data.BackupFolder});
        }
        report.Ratio("restore-100",
                     TimePairs(BackupCommand(&FrmMDI::mnuRestore, data.BackupFolder),
                               PlainCopy(data.BackupFolder, data.CopyFolder), pairs),
                     2, "restore", "cp+sync");
    }
    // The teams file and each team's roster, games and results files.
    const std::size_t files = 1 + 3 * std::size_t{kBenchTeams};
    if (FileCount(data.Backed) != files || FileCount(data.BackupFolder) != files) {
        Fail("the back-up folder does not hold every data file");
    }
    StopProgram();
}
