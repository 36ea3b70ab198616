#pragma once
// What the program does when a step of a file operation fails: the error's message, Retry that
// runs the step again, and otherwise the end of the program, with the change of files whose step
// failed taken back first.

#include <functional>
#include <string>

#include "store/OsFiles.h"

// A change of several files under way (store/FileSetChange.h), taken back when one of its steps
// fails and the program ends.
class ChangeInProgress {
  public:
    // Takes the change back quietly: it asks nothing and reports nothing.
    virtual void Abandon() = 0;

  protected:
    ~ChangeInProgress() = default;
};

// Shows the message of a file error; returns only when the user chose Retry. Before the program
// ends, change (the change whose step failed, if any) is taken back.
void HandleFileError(const FileError& error, ChangeInProgress* change = nullptr);

// What a failure says (after "Unrecoverable Error - " when it ends the program): the error's
// description, followed by " - " and the file or folder it names; for a file in the way of the
// program (no file, a name taken, a link not followed, a file it may not change), that file and
// what is wrong with it. Every message of the file-error handling names the failure's file or
// folder so: "Disk not ready - <path>", "Disk write-protected - <path>".
std::string FileErrorText(const FileError& error);

// Runs a file step until it succeeds: a failure goes to HandleFileError, which returns only for
// Retry.
void RunFileStep(const std::function<FileError()>& step, ChangeInProgress* change = nullptr);
// Runs a step of tidying up whose failure stops nothing (a file left over, a folder not flushed):
// it is tried a few times without a word. True when it succeeded.
bool TryFileStepQuietly(const std::function<FileError()>& step);
