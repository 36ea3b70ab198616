#include "store/FileSetChange.h"

#include <algorithm>
#include <optional>

#include "store/ChangeSteps.h"
#include "store/DataFiles.h"

namespace {

FileSetChange* active = nullptr;

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

// Left-over new and old files: ours, beside a file of ours, never put in place.
bool IsLeftoverName(const std::string& name) {
    for (const std::string suffix : {".tmp-new", ".tmp-copy", ".tmp-old"}) {
        if (name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        const std::string base = name.substr(0, name.size() - suffix.size());
        return base.compare(0, 2, "QZ") == 0 || base == "CRQZ.INI";
    }
    return false;
}

// The names of the program's own files (data, journal, settings).
bool IsOwnName(const std::string& name) {
    return (name.compare(0, 2, "QZ") == 0 || name == "CRQZ.INI") &&
           name.find(".tmp-") == std::string::npos;
}

// Removes new and old files that no journal names: beside the folder's own files, and beside
// the targets of its links. Only the links are looked up: the listing says which entries they
// are.
void RemoveLeftovers(const std::string& folder) {
    std::vector<FolderEntry> entries;
    if (OsListFolder(folder, entries) != 0) return;
    for (const FolderEntry& entry : entries) {
        const std::string& name = entry.Name;
        // A left-over that cannot be removed does no harm: it is never read.
        if (IsLeftoverName(name)) {
            OsDelete(folder + name);
            continue;
        }
        if (!entry.IsLink || !IsOwnName(name)) continue;
        std::string target;
        if (OsResolveLinks(folder + name, target) != 0 || target == folder + name) continue;
        if (HasJournal(FolderOf(target))) continue;  // that folder's change keeps its files
        for (const std::string& temp : {NewContentPath(target), OldContentPath(target)}) {
            if (OsExists(temp)) OsDelete(temp);
        }
    }
}

// The journal of a folder, read through the file-error handling when handled; false when it
// cannot be read.
bool ReadJournal(const std::string& folder, bool handled,
                 std::optional<std::vector<ChangeStep>>& steps) {
    const std::string journal = folder + kJournalName;
    Bytes bytes;
    if (handled) {
        RunFileStep([&] { return OsReadFile(journal, bytes); });
    } else if (OsReadFile(journal, bytes) != 0) {
        return false;
    }
    steps = ParseJournal(folder, bytes);
    return true;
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
        if (const int err = WriteEntry(e)) {
            DiscardWritten();
            return err;
        }
        e.Written = true;
    }
    return 0;
}

// Writes the new content of one file beside the file it replaces: beside a link's target, with
// the mode and owner of the file it replaces; for a file of several hard links, with a copy of
// its old content.
int FileSetChange::WriteEntry(Entry& e) {
    ChangeStep& s = e.Step;
    FileFacts facts;
    if (const int err = OsResolveLinks(folder_ + s.Name, s.Path, facts)) return err;
    // The journal names the file on one line.
    if (s.Path.find('\n') != std::string::npos) return kErrBadFileName;
    if (facts.IsFolder) return kErrPathFileAccess;
    const FileKeep keep{facts.Mode, facts.Owner, facts.Group};
    const FileKeep* kept = facts.Exists ? &keep : nullptr;
    s.Kind = facts.Exists && facts.Links > 1 ? 'W' : 'R';
    s.Old = facts.Exists ? 'K' : 'N';
    const int err = e.Content ? OsWriteNewContent(s.Path, *e.Content, s.New, kept)
                              : OsCopyNewContent(s.Path, e.Source, s.New, kept);
    if (err != 0 || s.Kind != 'W') return err;
    if (const int saveErr = OsSaveOldContent(s.Path, s.Saved)) {
        OsDelete(NewContentPath(s.Path));
        return saveErr;
    }
    return 0;
}

void FileSetChange::DiscardWritten() {
    for (Entry& e : entries_) {
        if (!e.Written) continue;
        OsDelete(NewContentPath(e.Step.Path));
        if (e.Step.Kind == 'W') OsDelete(OldContentPath(e.Step.Path));
        e.Written = false;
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
    if (!journaled) {
        const ChangeStep& s = steps.front();
        if (s.Kind == 'D') {
            run.Remove(s.Path);
        } else {
            run.Rename(NewContentPath(s.Path), s.Path);
        }
        run.Sync(FolderOf(s.Path));
    } else {
        // The journal is written beside its place and renamed there: it is whole or absent.
        const std::string journal = folder_ + kJournalName;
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
    entries_.clear();
    if (active == this) active = nullptr;
}

void FileSetChange::Abandon() {
    if (active == this) active = nullptr;
    const std::string journal = folder_ + kJournalName;
    if (journalInPlace_ && OsExists(journal)) {
        MakingRunner run(false);
        Settle(folder_, Steps(), run, true);
    } else {
        OsDelete(NewContentPath(journal));
        DiscardWritten();
    }
    journalInPlace_ = false;
    entries_.clear();
}

void AbandonFileChange() {
    if (active) active->Abandon();
}

bool HasJournal(const std::string& folder) {
    return OsIsFile(folder + kJournalName);
}

std::vector<std::string> RecoverFolder(const std::string& folder) {
    std::vector<std::string> changed;
    if (folder.empty() || folder.front() != '/') return changed;
    const std::string journal = folder + kJournalName;
    if (OsIsFile(journal)) {
        MakingRunner run(true);
        std::optional<std::vector<ChangeStep>> steps;
        ReadJournal(folder, true, steps);
        if (steps) {
            Settle(folder, *steps, run, false);
            for (const ChangeStep& s : *steps)
                changed.push_back(folder + s.Name);
        } else {
            // A damaged journal: the change never began (its journal is put in place whole).
            run.Remove(journal);
            run.Sync(folder);
        }
    }
    RemoveLeftovers(folder);
    return changed;
}

std::string RecoveryBlocker(const std::string& folder) {
    if (!HasJournal(folder)) return {};
    std::string journal = folder + kJournalName;
    CheckRunner run;
    std::optional<std::vector<ChangeStep>> steps;
    if (!OsMayChange(journal) || !ReadJournal(folder, false, steps)) return journal;
    if (steps) Settle(folder, *steps, run, false);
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
