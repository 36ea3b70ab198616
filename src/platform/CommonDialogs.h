#pragma once
// The platform's common dialogs: the file dialog and the printer set-up dialog. Tests queue
// scripts that answer the next dialog instead of a user; without a script the real dialog runs
// through RunModal (which fails a test that did not script it).

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

struct FileDialogOptions {
    QString Title;
    QString Filter;         // "Text (*.TXT)"
    QString DefaultSuffix;  // added to a name typed without one
    QString StartFolder;
};

// The file-open dialog in which a file that does not exist yet may be named; the folder must
// exist. Returns the chosen file, or an empty text when the user cancels.
QString ShowFileOpenDialog(QWidget* parent, const FileDialogOptions& options);

// The printer set-up dialog (choice of printer and page); the choices go to the printer.
// Returns false when the user cancels.
bool ShowPrintSetupDialog(QWidget* parent, QPrinter& printer);

using FileDialogScript = std::function<QString(const FileDialogOptions&)>;
using PrintSetupScript = std::function<bool(QPrinter&)>;
void PushFileDialogScript(FileDialogScript script);
void PushPrintSetupScript(PrintSetupScript script);
int PendingDialogScripts();
