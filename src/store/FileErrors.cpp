#include "store/FileErrors.h"

#include <string>

#include "store/Host.h"
#include "store/OsFiles.h"

void HandleFileError(int errNum, ChangeInProgress* change) {
    const auto takeBack = [change] {
        if (change) change->Abandon();
    };
    const std::string description = FileErrorDescription(errNum);
    switch (errNum) {
        case kErrDeviceTimeout:
        case kErrDiskNotReady:
            if (Ask(description, "Error", MsgButtons::RetryCancel) == Answer::Retry) return;
            takeBack();
            break;
        case kErrPermissionDenied:
            // The change is taken back before the message that ends the program.
            takeBack();
            Ask("Disk write-protected", "Disk Error");
            break;
        default: {
            takeBack();
            // A file of the program's name that is no file, or one in the way of a new file of
            // the program's, is named: the user must move it away.
            const std::string atFault = FileAtFault(errNum);
            if (atFault.empty()) {
                Ask("Unrecoverable Error - " + description, "Error");
                break;
            }
            Message box;
            box.Text = "Unrecoverable Error - " + atFault +
                       (errNum == kErrNotAFile ? " is not a file" : " already exists");
            box.Title = "Error";
            box.Utf8Text = true;  // the text holds the path
            host().Ask(box);
            break;
        }
    }
    EndProgramNow(1);
}

void RunFileStep(const std::function<int()>& step, ChangeInProgress* change) {
    for (;;) {
        const int err = step();
        if (err == 0) return;
        HandleFileError(err, change);
    }
}

bool TryFileStepQuietly(const std::function<int()>& step) {
    constexpr int kQuietTries = 3;
    for (int tried = 0; tried < kQuietTries; ++tried) {
        if (step() == 0) return true;
    }
    return false;
}
