#pragma once
// How the steps of a journaled change (store/FileSetChange.h) are made, both ways: carried out
// toward the new files or taken back to the old ones, from whatever state an interruption left.
//
// The states of one file while a change runs (P the file, N its new file, O its old file kept
// beside it):
//   Replace, its old file kept: N beside P; P moved to O; N moved to P; O deleted.
//   Replace without an old file: N beside nothing; N moved to P.
//   WriteInPlace: N and O beside P; N's bytes written into P; N and O deleted.
//   Delete, its old file kept: P moved to O; O deleted.
// N and O lie under the names the journal gives them. Each state tells from the files which steps
// are done, so that the change can be carried on or taken back from any of them: a step whose N is
// gone was made, which its file shows by holding the new content (when it does not, the file was
// changed since, and nothing of the change is touched). A deleted O (or N of WriteInPlace) shows
// that every file was in place: the change is then past undoing and is completed. N and O count
// only as plain files:
// anything else under their names (a link, a folder) is never read and never moved into P's place.
// So a link that a change deletes, once moved to O, counts as gone: the change is then completed.
//
// Once every file is in place (the new ones, or the old ones again), what is left is tidying:
// removing the old or new files and the journal, flushing the folders. A step of it that fails
// is no failed change: it is tried again quietly, and what is still left is done by the next
// recovery of the folder.
//
// A change whose new files lie beside a link's target, outside the journal's folder, is undone
// in two steps: the old files are put back, then the journal is replaced by one that names only
// the new files to remove (ParsedJournal::Discard), and they are removed before it is; so every
// file the program made outside the folder is named by a journal while it exists.

#include <functional>
#include <string>
#include <vector>

#include "store/ChangeJournal.h"
#include "store/FileErrors.h"

// How the steps run: through the file-error handling (Retry repeats a step, any other answer
// ends the program), once each without a word (a failure stops the change), or only looked at (a
// step that this process may not make stops it, and names its file).
class Runner {
  public:
    virtual ~Runner() = default;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
    virtual bool WriteInPlace(const std::string& path, const std::string& from) = 0;
    virtual bool Sync(const std::string& folder) = 0;
    virtual bool Digest(const std::string& path, FileDigest& digest) = 0;
    // Puts a journal of text in place of the journal at journal, whole (written beside it and
    // renamed over it).
    virtual bool WriteJournal(const std::string& journal, const std::string& text) = 0;
    // Every file of the change is in place: the steps that follow only tidy up.
    virtual void EveryFileInPlace() {}
};

// What a making runner does when a step fails.
enum class OnFailure {
    AskRetry,     // the file-error handling: Retry makes the step again, else the program ends
    StopQuietly,  // nothing is said, and the change stops there
};

// Makes the steps. change is the change whose steps they are (if any), taken back when the program
// ends on a failed step.
class MakingRunner : public Runner {
  public:
    explicit MakingRunner(OnFailure onFailure, ChangeInProgress* change = nullptr)
        : onFailure_(onFailure), change_(change) {}
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool WriteInPlace(const std::string& path, const std::string& from) override;
    bool Sync(const std::string& folder) override;
    bool Digest(const std::string& path, FileDigest& digest) override;
    bool WriteJournal(const std::string& journal, const std::string& text) override;
    // From here on a failing step is tried again quietly, a few times, and then left (a folder
    // that cannot be flushed stops nothing).
    void EveryFileInPlace() override { inPlace_ = true; }

  private:
    bool Run(const std::function<FileError()>& step);
    OnFailure onFailure_;
    ChangeInProgress* change_;
    bool inPlace_ = false;
};

class CheckRunner : public Runner {
  public:
    // The first file that stopped a step.
    std::string Blocker;

    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool WriteInPlace(const std::string& path, const std::string& from) override;
    bool Sync(const std::string& folder) override;
    bool Digest(const std::string& path, FileDigest& digest) override;
    bool WriteJournal(const std::string& journal, const std::string& text) override;

  private:
    bool May(const std::string& path, bool may);
};

// The journal of a change is the file at journal; the change's folder is its folder.

// Puts every file whose new content is ready (ready[i] for steps[i]) in place, then removes the
// old files, the new files that were not ready and the journal. False when a step stopped it.
bool CarryOut(const std::string& journal, const std::vector<ChangeStep>& steps,
              const std::vector<bool>& ready, Runner& run);

// Which way a change goes when it can be completed or undone.
enum class Prefer { Completing, Undoing };

// Completes or undoes the change of a whole journal. It is completed when it is past undoing or
// cannot be undone; otherwise it is undone when prefer says so or when a new file is not
// complete. When both ways are open and this process may not make the steps of the one chosen
// (another user's file), it takes the other. False when a step stopped it, or when a step whose new
// file is gone shows a file that does not hold the new content (nothing is touched then, and
// *altered, when given, is that file).
bool Settle(const std::string& journal, const std::vector<ChangeStep>& steps, Runner& run,
            Prefer prefer, std::string* altered = nullptr);

// Removes the new files of steps (and the old contents saved beside the files written in place),
// then the journal: the recovery of a journal whose change is not in place
// (ParsedJournal::Discard). False when a step stopped it.
bool DiscardNewFiles(const std::string& journal, const std::vector<ChangeStep>& steps, Runner& run);
