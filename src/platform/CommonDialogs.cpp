/*
 * Runs the file-open, save and print set-up dialogs, or hands each request to the oldest script a
 * test queued for that kind of dialog. Two queues hold the scripts, one for both file dialogs and
 * one for print set-up, and each script answers one dialog and is then removed. A real file dialog
 * is Qt's own dialog with an accept step that refuses a name in a folder that does not exist.
 * Print set-up leaves the printer at one copy whether it was scripted or shown.
 */
#include "platform/CommonDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <deque>

#include "platform/Ansi.h"
#include "platform/Forms.h"
#include "platform/QtHost.h"
#include "store/Host.h"

const char* const kMissingFolderMessage =
    "The folder does not exist. Please check the folder name and try again.";

namespace {

// Scripts are used in the order they were pushed, and each is removed as it answers. Open and save
// dialogs draw from the same file queue.
std::deque<FileDialogScript> fileScripts;
std::deque<PrintSetupScript> setupScripts;

// A file dialog that accepts only a file in a folder that exists.
class FileInExistingFolderDialog : public QFileDialog {
  public:
    FileInExistingFolderDialog(QWidget* parent, const FileDialogOptions& options)
        : QFileDialog(parent, options.Title, options.StartFolder, options.Filter) {
        // Qt's own dialog, so that the folder check below runs on every platform.
        setOption(QFileDialog::DontUseNativeDialog);
        setFileMode(QFileDialog::AnyFile);
        setDefaultSuffix(options.DefaultSuffix);
    }

    // An entry that is itself a folder goes on to Qt's own handling. For a name like
    // "/tmp/nope/a.txt", whose folder "/tmp/nope" does not exist, the message is shown and the
    // return skips the base accept, so the dialog stays open.
    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo chosen(files.front());
            if (!chosen.isDir() && !QFileInfo(chosen.absolutePath()).isDir()) {
                Ask(kMissingFolderMessage, ToAnsi(windowTitle()), MsgButtons::OK,
                    MsgIcon::Exclamation);
                return;
            }
        }
        QFileDialog::accept();
    }
};

QString RunFileDialog(QWidget* parent, const FileDialogOptions& options,
                      QFileDialog::AcceptMode mode) {
    if (!fileScripts.empty()) {
        // The script is moved out and popped before it is called. A script that opens another
        // dialog therefore gets the next queued script, not itself again.
        FileDialogScript script = std::move(fileScripts.front());
        fileScripts.pop_front();
        return script(options);
    }
    FileInExistingFolderDialog dialog(parent, options);
    dialog.setAcceptMode(mode);
    if (!options.FileName.isEmpty()) dialog.selectFile(options.FileName);
    // A dialog opened by a printout that shows the hourglass is answered with the arrow.
    const bool busy = BusyPointerShown();
    if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool accepted = RunModal(dialog) == QDialog::Accepted;
    if (busy) QApplication::restoreOverrideCursor();
    // A cancel, or an accept with no selection, gives an empty text, just as a cancelling script
    // would.
    if (!accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace

void PushFileDialogScript(FileDialogScript script) {
    fileScripts.push_back(std::move(script));
}

void PushPrintSetupScript(PrintSetupScript script) {
    setupScripts.push_back(std::move(script));
}

int PendingDialogScripts() {
    // Counts both queues. Zero after a test means every queued script was used.
    return static_cast<int>(fileScripts.size() + setupScripts.size());
}

QString ShowFileOpenDialog(QWidget* parent, const FileDialogOptions& options) {
    return RunFileDialog(parent, options, QFileDialog::AcceptOpen);
}

QString ShowFileSaveDialog(QWidget* parent, const FileDialogOptions& options) {
    return RunFileDialog(parent, options, QFileDialog::AcceptSave);
}

bool ShowPrintSetupDialog(QWidget* parent, QPrinter& printer) {
    bool accepted = false;
    if (!setupScripts.empty()) {
        PrintSetupScript script = std::move(setupScripts.front());
        setupScripts.pop_front();
        accepted = script(printer);
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle("Print Setup");
        // The printer and its page set-up only: no page range, and no copies.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile |
                          QAbstractPrintDialog::PrintShowPageSize);
        // These children are found by object name inside Qt's dialog. If either one is not found,
        // the copies tab stays.
        auto* tabs = dialog.findChild<QTabWidget*>("tabs");
        QWidget* copies = dialog.findChild<QWidget*>("copiesTab");
        if (tabs && copies) tabs->removeTab(tabs->indexOf(copies));
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
            // No mnemonic: Alt+O belongs to the dialog's Options button.
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText("OK");
        }
        accepted = RunModal(dialog) == QDialog::Accepted;
    }
    // Runs on both paths, even after a cancel, so the printer keeps one copy.
    printer.setCopyCount(1);
    return accepted;
}
