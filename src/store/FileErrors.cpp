#include "store/FileErrors.h"

#include <string>

#include "store/Host.h"
#include "store/OsFiles.h"

namespace {

// A message of the file-error handling: its text, followed by " - " and the file or folder the
// failure names, where it names one.
Answer AskAbout(const FileError& error, const std::string& text, const std::string& title,
                MsgButtons buttons = MsgButtons::OK) {
    Message box;
    box.Text = error.Path.empty() ? text : text + " - " + error.Path;
    box.Title = title;
    box.Buttons = buttons;
    box.Utf8Text = !error.Path.empty();  // the text holds the path
    return host().Ask(box);
}

}  // namespace

void HandleFileError(const FileError& error, ChangeInProgress* change) {
    const auto takeBack = [change] {
        if (change) change->Abandon();
    };
    switch (error.Code) {
        case kErrDeviceTimeout:
        case kErrDiskNotReady:
            if (AskAbout(error, FileErrorDescription(error.Code), "Error",
                         MsgButtons::RetryCancel) == Answer::Retry) {
                return;
            }
            takeBack();
            break;
        case kErrPermissionDenied:
            // The change is taken back before the message that ends the program.
            takeBack();
            AskAbout(error, "Disk write-protected", "Disk Error");
            break;
        default: {
            takeBack();
            Message box;
            box.Text = "Unrecoverable Error - " + FileErrorText(error);
            box.Title = "Error";
            box.Utf8Text = !error.Path.empty();  // the text holds the path
            host().Ask(box);
            break;
        }
    }
    EndProgramNow(1);
}

std::string FileErrorText(const FileError& error) {
    std::string description = FileErrorDescription(error.Code);
    // A file that stands in the way is named: the user must move it away.
    if (error.Path.empty()) return description;
    switch (error.Code) {
        case kErrNotAFile:
            return error.Path + " is not a file";
        case kErrNameTaken:
            return error.Path + " already exists";
        case kErrLinkRefused:
            return error.Path +
                   " is a symbolic link of another user in a folder that other users may write: "
                   "the program does not follow it";
        case kErrNotReplaceable:
            return error.Path +
                   " can not be changed by this user: it belongs to another user, or its folder "
                   "is read-only";
        default:
            return description + " - " + error.Path;
    }
}

void RunFileStep(const std::function<FileError()>& step, ChangeInProgress* change) {
    for (;;) {
        const FileError error = step();
        if (!error) return;
        HandleFileError(error, change);
    }
}

bool TryFileStepQuietly(const std::function<FileError()>& step) {
    constexpr int kQuietTries = 3;
    for (int tried = 0; tried < kQuietTries; ++tried) {
        if (!step()) return true;
    }
    return false;
}
