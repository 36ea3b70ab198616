#include "store/ChangeSteps.h"

#include <algorithm>

#include "store/FileErrors.h"

namespace {

int RenameStep(const std::string& from, const std::string& to, bool& tried) {
    const int e = OsRename(from, to);
    // A retried rename whose file is gone has already happened.
    if (e == kErrFileNotFound && tried && !OsExists(from)) return 0;
    tried = true;
    return e;
}

int RemoveStep(const std::string& path) {
    const int e = OsDelete(path);
    return e == kErrFileNotFound ? 0 : e;
}

// A new or old file of the program's own: a plain file (never a link the program did not make).
bool Has(const std::string& path) {
    return OsIsRegularFileNotLink(path);
}

// The steps of one file toward the new state.
bool Forward(const ChangeStep& s, Runner& run) {
    const std::string& newFile = s.NewPath;
    const std::string& oldFile = s.OldPath;
    switch (s.Kind) {
        case StepKind::Replace:
            if (!Has(newFile)) return true;
            if (s.Old == OldFile::Kept && !Has(oldFile) && OsExists(s.Path) &&
                !run.Rename(s.Path, oldFile)) {
                return false;
            }
            return run.Rename(newFile, s.Path);
        case StepKind::WriteInPlace:
            if (!Has(newFile) || !Has(oldFile)) return true;
            return run.WriteInPlace(s.Path, newFile);
        default:
            if (!OsExists(s.Path)) return true;
            return s.Old == OldFile::Kept ? run.Rename(s.Path, oldFile) : run.Remove(s.Path);
    }
}

// Once every file is in place: the old files go (one already gone is no error, so they are not
// looked up first).
bool Finish(const ChangeStep& s, Runner& run) {
    if (s.Kind == StepKind::WriteInPlace && !run.Remove(s.NewPath)) return false;
    if (s.Old == OldFile::Kept && !run.Remove(s.OldPath)) return false;
    return true;
}

// The steps of one file back to the old state (the new file beside it again).
bool Back(const ChangeStep& s, Runner& run) {
    const std::string& newFile = s.NewPath;
    const std::string& oldFile = s.OldPath;
    switch (s.Kind) {
        case StepKind::Replace:
            if (s.Old == OldFile::Kept) {
                if (!Has(oldFile)) return true;
                if (!Has(newFile) && OsExists(s.Path) && !run.Rename(s.Path, newFile)) {
                    return false;
                }
                return run.Rename(oldFile, s.Path);
            }
            if (!Has(newFile) && OsExists(s.Path)) return run.Rename(s.Path, newFile);
            return true;
        case StepKind::WriteInPlace:
            if (!Has(oldFile)) return true;
            return run.WriteInPlace(s.Path, oldFile);
        default:
            if (s.Old == OldFile::Kept && Has(oldFile) && !OsExists(s.Path)) {
                return run.Rename(oldFile, s.Path);
            }
            return true;
    }
}

// The new files of a change that is not in place (and the saved contents) go. Whatever lies under
// their names goes, a link as a link; a folder is left.
bool Discard(const ChangeStep& s, Runner& run) {
    if (s.Kind == StepKind::Delete) return true;
    for (const std::string* temp : {&s.NewPath, &s.OldPath}) {
        if (temp == &s.OldPath && s.Kind != StepKind::WriteInPlace) continue;
        if ((Has(*temp) || OsIsLink(*temp)) && !run.Remove(*temp)) return false;
    }
    return true;
}

// True when some file's old content is already deleted: every file was in place.
bool PastUndoing(const std::vector<ChangeStep>& steps) {
    for (const ChangeStep& s : steps) {
        const bool hasNew = Has(s.NewPath);
        const bool hasOld = Has(s.OldPath);
        if (s.Kind == StepKind::WriteInPlace && (!hasNew || !hasOld)) return true;
        if (s.Kind == StepKind::Replace && s.Old == OldFile::Kept && !hasNew && !hasOld)
            return true;
        if (s.Kind == StepKind::Delete && s.Old == OldFile::Kept && !hasOld && !OsExists(s.Path))
            return true;
    }
    return false;
}

std::vector<std::string> FoldersOf(const std::string& folder,
                                   const std::vector<ChangeStep>& steps) {
    std::vector<std::string> folders{folder};
    for (const ChangeStep& s : steps) {
        const std::string f = FolderOf(s.Path);
        if (std::find(folders.begin(), folders.end(), f) == folders.end()) folders.push_back(f);
    }
    return folders;
}

bool SyncAll(const std::string& folder, const std::vector<ChangeStep>& steps, Runner& run) {
    for (const std::string& f : FoldersOf(folder, steps)) {
        if (!run.Sync(f)) return false;
    }
    return true;
}

// Brings every old file back, then replaces the journal by one that names only the new files to
// remove, and removes them before it: a change whose new files are partly removed is never taken
// for one in place, and no new file is left without a journal that names it.
bool TakeBack(const std::string& journal, const std::vector<ChangeStep>& steps, Runner& run) {
    const std::string folder = FolderOf(journal);
    for (auto s = steps.rbegin(); s != steps.rend(); ++s) {
        if (!Back(*s, run)) return false;
    }
    run.EveryFileInPlace();
    return SyncAll(folder, steps, run) &&
           run.WriteJournal(journal, JournalText(folder, steps, JournalKind::Discard)) &&
           run.Sync(folder) && DiscardNewFiles(journal, steps, run);
}

// A step whose new file is gone (nothing under its name) was made only when its file holds the new
// content: a file that does not (changed since, or not the one the change made) shows nothing of
// the change, and nothing of it may be removed. Anything else under a new file's name is a new
// file that is not ready. False when a look failed; altered is then empty.
bool FindAltered(const std::vector<ChangeStep>& steps, Runner& run, std::string& altered) {
    altered.clear();
    for (const ChangeStep& s : steps) {
        if (s.Kind == StepKind::Delete || OsExists(s.NewPath)) continue;
        if (!Has(s.Path)) {
            altered = s.Path;
            return true;
        }
        FileDigest digest;
        if (!run.Digest(s.Path, digest)) return false;
        if (digest != s.New) {
            altered = s.Path;
            return true;
        }
    }
    return true;
}

}  // namespace

bool MakingRunner::Run(const std::function<FileError()>& step) {
    if (inPlace_) return TryFileStepQuietly(step);
    if (onFailure_ == OnFailure::StopQuietly) return !step();
    RunFileStep(step, change_);
    return true;
}

// Each failure names the file of its step.
bool MakingRunner::Rename(const std::string& from, const std::string& to) {
    bool tried = false;
    return Run([&] { return FileError(RenameStep(from, to, tried), to); });
}

bool MakingRunner::Remove(const std::string& path) {
    return Run([&] { return FileError(RemoveStep(path), path); });
}

bool MakingRunner::WriteInPlace(const std::string& path, const std::string& from) {
    return Run([&] { return Named(OsWriteInPlace(path, from), path); });
}

bool MakingRunner::Sync(const std::string& folder) {
    // Quietly, the files are in place either way.
    return Run([&] { return FileError(OsSyncFolder(folder), folder); }) ||
           onFailure_ == OnFailure::StopQuietly || inPlace_;
}

bool MakingRunner::Digest(const std::string& path, FileDigest& digest) {
    return Run([&] { return Named(OsDigestFile(path, digest), path); });
}

bool MakingRunner::WriteJournal(const std::string& journal, const std::string& text) {
    return Run([&] {
        std::string placed = journal;
        return Named(PutJournal(FolderOf(journal), text, placed), journal);
    });
}

bool CheckRunner::Rename(const std::string& from, const std::string& to) {
    return May(from, OsMayChange(from)) && (!OsExists(to) || May(to, OsMayChange(to)));
}

bool CheckRunner::Remove(const std::string& path) {
    // Removing a file that is not there is no step.
    return !OsExists(path) || May(path, OsMayChange(path));
}

bool CheckRunner::WriteInPlace(const std::string& path, const std::string& from) {
    return May(path, OsMayWrite(path)) && May(from, OsMayRead(from));
}

bool CheckRunner::Sync(const std::string&) {
    return true;
}

bool CheckRunner::Digest(const std::string& path, FileDigest& digest) {
    return May(path, OsDigestFile(path, digest) == 0);
}

bool CheckRunner::WriteJournal(const std::string& journal, const std::string&) {
    return May(journal, OsMayCreateIn(FolderOf(journal)) && OsMayChange(journal));
}

bool CheckRunner::May(const std::string& path, bool may) {
    if (!may && Blocker.empty()) Blocker = path;
    return may;
}

bool CarryOut(const std::string& journal, const std::vector<ChangeStep>& steps,
              const std::vector<bool>& ready, Runner& run) {
    const std::string folder = FolderOf(journal);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (ready[i] && !Forward(steps[i], run)) return false;
    }
    run.EveryFileInPlace();
    if (!SyncAll(folder, steps, run)) return false;
    std::vector<ChangeStep> torn;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!ready[i]) {
            torn.push_back(steps[i]);
        } else if (!Finish(steps[i], run)) {
            return false;
        }
    }
    if (torn.empty()) return run.Remove(journal) && run.Sync(folder);
    // The new files that were not ready to go in place (torn, or no plain file) were not put in
    // place: the journal becomes one that names them as new files only to be removed, so that a
    // step whose new file is gone always shows its file in place.
    return run.WriteJournal(journal, JournalText(folder, torn, JournalKind::Discard)) &&
           run.Sync(folder) && DiscardNewFiles(journal, torn, run);
}

bool Settle(const std::string& journal, const std::vector<ChangeStep>& steps, Runner& run,
            Prefer prefer, std::string* altered) {
    std::string changed;
    if (!FindAltered(steps, run, changed)) return false;
    if (!changed.empty()) {
        if (altered) *altered = changed;
        return false;
    }
    // Which new files are ready to go in place, and whether every file can go back.
    std::vector<bool> ready;
    bool allReady = true;
    bool undoable = !PastUndoing(steps);
    for (const ChangeStep& s : steps) {
        const std::string& newFile = s.NewPath;
        const std::string& oldFile = s.OldPath;
        bool isReady = true;
        // Anything but a plain file under a new file's name is no new content (and is not read).
        if (s.Kind != StepKind::Delete && OsExists(newFile)) {
            FileDigest digest;
            if (Has(newFile) && !run.Digest(newFile, digest)) return false;
            isReady = Has(newFile) && digest == s.New;
        }
        allReady = allReady && isReady;
        ready.push_back(isReady);
        if (s.Kind == StepKind::WriteInPlace && OsExists(oldFile)) {
            FileDigest digest;
            if (Has(oldFile) && !run.Digest(oldFile, digest)) return false;
            undoable = undoable && Has(oldFile) && digest == s.Saved;
        }
        // An earlier version's change cannot bring back a file it replaced or deleted.
        if (s.Old == OldFile::NotKept &&
            (s.Kind == StepKind::Replace ? !Has(newFile) : !OsExists(s.Path))) {
            undoable = false;
        }
    }
    bool forward = !undoable || (allReady && prefer == Prefer::Completing);
    const auto carryOut = [&](Runner& r) { return CarryOut(journal, steps, ready, r); };
    const auto takeBack = [&](Runner& r) { return TakeBack(journal, steps, r); };
    if (undoable && allReady) {
        CheckRunner chosen;
        CheckRunner other;
        if (!(forward ? carryOut(chosen) : takeBack(chosen)) &&
            (forward ? takeBack(other) : carryOut(other))) {
            forward = !forward;
        }
    }
    return forward ? carryOut(run) : takeBack(run);
}

bool DiscardNewFiles(const std::string& journal, const std::vector<ChangeStep>& steps,
                     Runner& run) {
    for (const ChangeStep& s : steps) {
        if (!Discard(s, run)) return false;
    }
    return run.Remove(journal) && run.Sync(FolderOf(journal));
}
