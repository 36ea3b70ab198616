#include "platform/CommonDialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <deque>

#include "platform/Forms.h"

namespace {

std::deque<FileDialogScript> fileScripts;
std::deque<PrintSetupScript> setupScripts;

}  // namespace

void PushFileDialogScript(FileDialogScript script) {
    fileScripts.push_back(std::move(script));
}

void PushPrintSetupScript(PrintSetupScript script) {
    setupScripts.push_back(std::move(script));
}

int PendingDialogScripts() {
    return static_cast<int>(fileScripts.size() + setupScripts.size());
}

QString ShowFileOpenDialog(QWidget* parent, const FileDialogOptions& options) {
    if (!fileScripts.empty()) {
        FileDialogScript script = std::move(fileScripts.front());
        fileScripts.pop_front();
        return script(options);
    }
    QFileDialog dialog(parent, options.Title, options.StartFolder, options.Filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(options.DefaultSuffix);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

bool ShowPrintSetupDialog(QWidget* parent, QPrinter& printer) {
    if (!setupScripts.empty()) {
        PrintSetupScript script = std::move(setupScripts.front());
        setupScripts.pop_front();
        return script(printer);
    }
    QPrintDialog dialog(&printer, parent);
    return RunModal(dialog) == QDialog::Accepted;
}
