#pragma once
// The platform's common dialogs: the file dialogs and the printer set-up dialog. Tests either
// queue scripts that answer the next dialog instead of a user, or let the real dialog run
// through RunModal (scripted with PushModalScript; a dialog no test scripted fails the test).

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

struct FileDialogOptions {
    QString Title;
    QString Filter;         // "Text (*.TXT)"
    QString DefaultSuffix;  // added to a name typed without one
    QString StartFolder;
    QString FileName;  // the name proposed in the start folder; empty: none
};

// The file-open dialog in which a file that does not exist yet may be named. Returns the chosen
// file, or an empty text when the user cancels.
QString ShowFileOpenDialog(QWidget* parent, const FileDialogOptions& options);

// The save dialog: like the open dialog, and it asks before an existing file is replaced.
QString ShowFileSaveDialog(QWidget* parent, const FileDialogOptions& options);

// Both file dialogs accept only a file in a folder that exists: for a name in a missing folder
// they show this message (titled as the dialog) and stay open.
extern const char* const kMissingFolderMessage;

// The printer set-up dialog "Print Setup": the choice of printer (or PDF file) and its page
// set-up, with OK and Cancel. It offers no copies: the program prints its copies itself, so
// the printer always keeps one. Returns false when the user cancels.
bool ShowPrintSetupDialog(QWidget* parent, QPrinter& printer);

using FileDialogScript = std::function<QString(const FileDialogOptions&)>;
using PrintSetupScript = std::function<bool(QPrinter&)>;
// The file script answers the next file dialog, open or save.
void PushFileDialogScript(FileDialogScript script);
void PushPrintSetupScript(PrintSetupScript script);
int PendingDialogScripts();
