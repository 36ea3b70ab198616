#include "store/FileSetChange.h"

#include <algorithm>
#include <optional>

#include "store/ChangeSteps.h"
#include "store/DataFiles.h"
#include "store/FoldersInUse.h"

namespace {

FileSetChange* active = nullptr;

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

// Left-over new and old files: beside a file of the program's own, never put in place.
bool IsLeftoverName(const std::string& name) {
    for (const std::string suffix : {".tmp-new", ".tmp-copy", ".tmp-old"}) {
        if (name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        const std::string base = name.substr(0, name.size() - suffix.size());
        return IsJournalFileName(base) || base == kJournalName || base == kFoldersInUseName;
    }
    return false;
}

// Removes the new and old files of the folder's own files that no journal names. Nothing outside
// the folder is touched: there the program removes only what a journal names.
void RemoveLeftovers(const std::string& folder) {
    std::vector<std::string> names;
    if (OsListFolder(folder, names) != 0) return;
    for (const std::string& name : names) {
        // A left-over that cannot be removed does no harm: it is never read.
        if (IsLeftoverName(name)) OsDelete(folder + name);
    }
}

// The journal of a folder, read through the file-error handling when handled; false when it
// cannot be read.
bool ReadJournal(const std::string& folder, bool handled, std::optional<ParsedJournal>& journal) {
    const std::string path = folder + kJournalName;
    Bytes bytes;
    if (handled) {
        RunFileStep([&] { return OsReadFile(path, bytes); });
    } else if (OsReadFile(path, bytes) != 0) {
        return false;
    }
    journal = ParseJournal(folder, bytes);
    return true;
}

// Completes, undoes or drops the change of folder's journal, without removing left-overs. False
// when the journal stays: a file it names cannot be reached (*unreachable names it), or a step
// of tidying up is left for a later recovery.
bool SettleJournal(const std::string& folder, std::vector<std::string>& changed,
                   std::string* unreachable) {
    const std::string journal = folder + kJournalName;
    if (!OsIsFile(journal)) return true;
    MakingRunner run(true);
    std::optional<ParsedJournal> parsed;
    ReadJournal(folder, true, parsed);
    if (!parsed) {
        // A damaged journal: the change never began (its journal is put in place whole).
        run.Remove(journal);
        run.Sync(folder);
        return true;
    }
    if (!parsed->Unreachable.empty()) {
        if (unreachable) *unreachable = parsed->Unreachable;
        return false;
    }
    if (parsed->Discard) {
        run.EveryFileInPlace();
        return DiscardNewFiles(folder, parsed->Steps, run);
    }
    const bool settled = Settle(folder, parsed->Steps, run, false);
    for (const ChangeStep& s : parsed->Steps)
        changed.push_back(folder + s.Name);
    return settled;
}

}  // namespace

FileSetChange::FileSetChange(std::string folder) : folder_(std::move(folder)) {}

FileSetChange::~FileSetChange() {
    if (active == this) active = nullptr;
}

void FileSetChange::Replace(const std::string& name, const Bytes& content) {
    Entry e;
    e.Step.Name = name;
    e.Content = &content;
    Add(std::move(e));
}

void FileSetChange::CopyFrom(const std::string& name, const std::string& sourcePath) {
    Entry e;
    e.Step.Name = name;
    e.Source = sourcePath;
    Add(std::move(e));
}

void FileSetChange::Delete(const std::string& name) {
    Entry e;
    e.Step.Kind = 'D';
    e.Step.Name = name;
    e.Step.Path = folder_ + name;
    Add(std::move(e));
}

void FileSetChange::Add(Entry entry) {
    entries_.push_back(std::move(entry));
    active = this;
    RunFileStep([this] { return WritePending(); });
}

// Writes every new content not written yet. After a failure nothing of this change stays beside
// its file, so that a Cancel leaves the folder as it was, and Retry writes everything again.
int FileSetChange::WritePending() {
    for (Entry& e : entries_) {
        if (e.Step.Kind == 'D' || e.Written) continue;
        int err = ResolveEntry(e);
        if (err == 0 && FolderOf(e.Step.Path) != folder_) err = NameNewFiles(e);
        if (err == 0) err = WriteEntry(e);
        if (err != 0) {
            DiscardWritten();
            return err;
        }
        e.Written = true;
    }
    return 0;
}

// The file an entry replaces (a link's target), what it keeps and whether it is written in place.
int FileSetChange::ResolveEntry(Entry& e) {
    ChangeStep& s = e.Step;
    FileFacts facts;
    if (const int err = OsResolveLinks(folder_ + s.Name, s.Path, facts)) return err;
    // The journal names the file on one line.
    if (s.Path.find('\n') != std::string::npos) return kErrBadFileName;
    if (facts.IsFolder) return kErrPathFileAccess;
    e.Keep = FileKeep{facts.Mode, facts.Owner, facts.Group};
    e.Exists = facts.Exists;
    s.Kind = facts.Exists && facts.Links > 1 ? 'W' : 'R';
    s.Old = facts.Exists ? 'K' : 'N';
    return 0;
}

// Puts in place a journal that names the new files written so far and next's: its new file lies
// outside the folder, where only a journal lets the program remove it again.
int FileSetChange::NameNewFiles(const Entry& next) {
    if (const int err = FreeJournal()) return err;
    std::vector<ChangeStep> steps;
    for (const Entry& e : entries_) {
        if (e.Written) steps.push_back(e.Step);
    }
    steps.push_back(next.Step);
    const std::string journal = folder_ + kJournalName;
    const std::string text = JournalText(folder_, steps, true);
    FileDigest digest;
    if (const int err = OsWriteNewContent(journal, Bytes(text.begin(), text.end()), digest)) {
        return err;
    }
    if (const int err = OsRename(NewContentPath(journal), journal)) {
        OsDelete(NewContentPath(journal));
        return err;
    }
    discardJournal_ = true;
    return OsSyncFolder(folder_);
}

// A journal that the folder holds before this change put one there is an earlier change's: it is
// completed or undone first when it can be; while it waits, this change cannot begin.
int FileSetChange::FreeJournal() {
    if (discardJournal_ || journalInPlace_ || !HasJournal(folder_)) return 0;
    std::vector<std::string> changed;
    SettleJournal(folder_, changed, nullptr);
    return HasJournal(folder_) ? kErrDiskNotReady : 0;
}

// Writes the new content of one file beside the file it replaces: beside a link's target, with
// the mode and owner of the file it replaces; for a file of several hard links, with a copy of
// its old content.
int FileSetChange::WriteEntry(Entry& e) {
    ChangeStep& s = e.Step;
    const FileKeep* kept = e.Exists ? &e.Keep : nullptr;
    const int err = e.Content ? OsWriteNewContent(s.Path, *e.Content, s.New, kept)
                              : OsCopyNewContent(s.Path, e.Source, s.New, kept);
    if (err != 0 || s.Kind != 'W') return err;
    if (const int saveErr = OsSaveOldContent(s.Path, s.Saved)) {
        OsDelete(NewContentPath(s.Path));
        return saveErr;
    }
    return 0;
}

// Removes the new files written so far, and then the journal that names those outside the
// folder (it stays while one of them could not be removed).
void FileSetChange::DiscardWritten() {
    bool allGone = true;
    for (Entry& e : entries_) {
        if (!e.Written) continue;
        for (const std::string& temp : {NewContentPath(e.Step.Path), OldContentPath(e.Step.Path)}) {
            if (temp == OldContentPath(e.Step.Path) && e.Step.Kind != 'W') continue;
            if (OsDelete(temp) != 0 && OsExists(temp)) allGone = false;
        }
        e.Written = false;
    }
    if (discardJournal_ && allGone && OsDelete(folder_ + kJournalName) == 0) {
        discardJournal_ = false;
    }
}

std::vector<ChangeStep> FileSetChange::Steps() const {
    std::vector<ChangeStep> steps;
    for (const Entry& e : entries_)
        steps.push_back(e.Step);
    return steps;
}

void FileSetChange::Commit() {
    if (entries_.empty()) return;
    for (Entry& e : entries_) {
        if (e.Step.Kind == 'D') e.Step.Old = OsExists(e.Step.Path) ? 'K' : 'N';
    }
    const bool journaled =
        entries_.size() > 1 || std::any_of(entries_.begin(), entries_.end(),
                                           [](const Entry& e) { return e.Step.Kind == 'W'; });
    MakingRunner run(true);
    const std::vector<ChangeStep> steps = Steps();
    const std::string journal = folder_ + kJournalName;
    if (!journaled) {
        const ChangeStep& s = steps.front();
        if (s.Kind == 'D') {
            run.Remove(s.Path);
        } else {
            run.Rename(NewContentPath(s.Path), s.Path);
        }
        // The file is in place: the change is made, whatever the flushes report.
        run.EveryFileInPlace();
        run.Sync(FolderOf(s.Path));
        if (discardJournal_ && run.Remove(journal)) run.Sync(folder_);
    } else {
        RunFileStep([this] { return FreeJournal(); });
        // The journal is written beside its place and renamed there: it is whole or absent.
        const std::string text = JournalText(folder_, steps);
        const Bytes bytes(text.begin(), text.end());
        FileDigest digest;
        RunFileStep([&] { return OsWriteNewContent(journal, bytes, digest); });
        journalInPlace_ = true;
        run.Rename(NewContentPath(journal), journal);
        run.Sync(folder_);
        CarryOut(folder_, steps, std::vector<bool>(steps.size(), true), run);
        journalInPlace_ = false;
    }
    discardJournal_ = false;
    entries_.clear();
    if (active == this) active = nullptr;
}

void FileSetChange::Abandon() {
    if (active == this) active = nullptr;
    const std::string journal = folder_ + kJournalName;
    OsDelete(NewContentPath(journal));
    if (journalInPlace_ && OsExists(journal)) {
        MakingRunner run(false);
        Settle(folder_, Steps(), run, true);
    } else {
        DiscardWritten();
    }
    journalInPlace_ = false;
    discardJournal_ = false;
    entries_.clear();
}

void AbandonFileChange() {
    if (active) active->Abandon();
}

bool HasJournal(const std::string& folder) {
    return OsIsFile(folder + kJournalName);
}

bool JournalNames(const std::string& folder, const std::string& name) {
    Bytes bytes;
    if (OsReadFile(folder + kJournalName, bytes) != 0) return false;
    const std::optional<ParsedJournal> journal = ParseJournal(folder, bytes);
    return journal && std::any_of(journal->Steps.begin(), journal->Steps.end(),
                                  [&](const ChangeStep& s) { return s.Name == name; });
}

std::vector<std::string> RecoverFolder(const std::string& folder, std::string* unreachable) {
    std::vector<std::string> changed;
    if (folder.empty() || folder.front() != '/') return changed;
    // While a journal stays, the new and old files it names stay too.
    if (SettleJournal(folder, changed, unreachable)) RemoveLeftovers(folder);
    return changed;
}

std::string RecoveryBlocker(const std::string& folder) {
    if (!HasJournal(folder)) return {};
    std::string journal = folder + kJournalName;
    CheckRunner run;
    std::optional<ParsedJournal> parsed;
    if (!OsMayChange(journal) || !ReadJournal(folder, false, parsed)) return journal;
    if (!parsed) return {};
    if (!parsed->Unreachable.empty()) return parsed->Unreachable;
    if (parsed->Discard) {
        DiscardNewFiles(folder, parsed->Steps, run);
    } else {
        Settle(folder, parsed->Steps, run, false);
    }
    return run.Blocker;
}

std::string ReplaceBlocker(const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        std::string path;
        FileFacts facts;
        if (OsResolveLinks(folder + name, path, facts) != 0) return folder + name;
        if (facts.IsFolder || !OsMayCreateIn(FolderOf(path))) return path;
        if (facts.Exists && !(facts.Links > 1 ? OsMayWrite(path) : OsMayChange(path))) {
            return path;
        }
        for (const std::string& temp : {NewContentPath(path), OldContentPath(path)}) {
            if (OsExists(temp) && !OsMayChange(temp)) return temp;
        }
    }
    for (const std::string& journal :
         {folder + kJournalName, NewContentPath(folder + kJournalName)}) {
        if (OsExists(journal) && !OsMayChange(journal)) return journal;
    }
    return {};
}
