/*
 * Starts the program: it keeps freed memory, installs the Qt host, desktop and printer, and
 * installs the default settings when they are missing. It then shows the main window, runs its
 * load step and enters the event loop.
 */
#include <QApplication>

#include "platform/Printer.h"
#include "platform/ProcessMemory.h"
#include "platform/QtDesktop.h"
#include "platform/QtHost.h"
#include "shell/Installation.h"
#include "shell/ui/FrmMDI.h"
#include "store/ProgramInfo.h"

int main(int argc, char** argv) {
    KeepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(kProductName);
    QtHost host;
    SetHost(&host);
    QtDesktop desktop;
    SetDesktop(&desktop);
    InstallProgramPrinter();
    InstallDefaultSettingsIfMissing();
    FrmMDI main;
    main.show();
    main.MDIForm_Load();
    return app.exec();
}
