/*
 * Drives the program's main window, which lives in a file-level unique_ptr. StartOn stops any
 * running program, points the settings at a folder, then creates, shows and loads the main window
 * and waits until the team list has painted. No event loop runs, so events are delivered by hand
 * through DeliverEvents and Settle. Every failure goes through Fail, which prints its reason and
 * exits with status 1.
 */
#include "ProgramDriving.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "BenchData.h"
#include "platform/Forms.h"
#include "shell/ui/FrmMDI.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/DataFiles.h"

namespace {

// Notes the first paint of a widget after it was armed.
class PaintWatch : public QObject {
  public:
    bool Painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) Painted = true;
        // Returning false lets the paint still reach the widget.
        return false;
    }
};

// Delivers events, deferred deletes included, as the event loop does after a command.
void DeliverEvents() {
    // Objects given to deleteLater are deleted first, because processEvents alone does not deliver
    // those deletes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::unique_ptr<FrmMDI> mainWindow;

}  // namespace

void Fail(const char* what) {
    std::fprintf(stderr, "benchmark: %s\n", what);
    std::exit(1);
}

void WaitPainted(QWidget* widget) {
    if (!widget) Fail("the window to wait for is not open");
    PaintWatch watch;
    widget->installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    while (!watch.Painted) {
        DeliverEvents();
        // The loop keeps delivering events until the paint is seen, and gives up after 10,000 ms.
        if (timer.elapsed() > 10000) Fail("a window was not painted within 10 s");
    }
    // The filter is removed before the local watch is destroyed.
    widget->removeEventFilter(&watch);
}

void Settle() {
    // Three rounds also run events that were posted while the round before was being delivered.
    for (int i = 0; i < 3; ++i)
        DeliverEvents();
}

void StopProgram() {
    // Does nothing when no program has been started.
    if (!mainWindow) return;
    while (!LoadedForms().empty()) {
        ChildForm* form = LoadedForms().begin()->second;
        // Each form is taken out of LoadedForms before it is deleted, and the loop reads begin()
        // again every time.
        LoadedForms().erase(LoadedForms().begin());
        delete form;
    }
    // The main window is destroyed only after every child form is gone.
    mainWindow.reset();
    CloseDataFile(kAllFiles);
    Settle();
}

QWidget* TeamList() {
    frmSelectTeam* selection = Find<frmSelectTeam>();
    return selection ? selection->lstSelectTeam->viewport() : nullptr;
}

void StartProgram() {
    mainWindow = std::make_unique<FrmMDI>();
    mainWindow->show();
    mainWindow->MDIForm_Load();
    WaitPainted(TeamList());
}

void StartOn(const std::string& folder) {
    StopProgram();
    SetDataFolderSetting(folder);
    StartProgram();
    Settle();
}

FrmMDI& MainWindow() {
    if (!mainWindow) Fail("the program is not started");
    return *mainWindow;
}

void Trigger(QAction* command) {
    // A disabled QAction ignores trigger, so without this check a disabled command would pass
    // without doing anything.
    if (!command->isEnabled()) Fail("a menu command is not enabled");
    command->trigger();
}
