#include "store/FileSetChange.h"

#include <algorithm>
#include <optional>

#include "store/ChangeSteps.h"
#include "store/FileErrors.h"
#include "store/FoldersInUse.h"

namespace {

// Removes a whole journal beside folder's journal that was never put in place (its change never
// began, or the journal in place records what is to be done); anything else there is left.
void DropUnplacedJournal(const std::string& folder) {
    const std::string temp = NewContentPath(folder + kJournalName);
    if (OsExists(temp) && IsWholeJournalFile(folder, temp)) OsDelete(temp);
}

// Completes, undoes or drops the change of folder's journal. False when a whole journal stays: a
// file it names cannot be reached (*unreachable names it), or a step of tidying up is left for a
// later recovery. What is under the journal's name and no whole journal stays as it is: anything
// but a regular file, and a damaged journal, which nothing shows to be the program's (a journal is
// put in place whole). change is the change under way that needs the folder's journal, if any.
bool SettleJournal(const std::string& folder, std::vector<std::string>& changed,
                   std::string* unreachable, ChangeInProgress* change) {
    const std::string journal = folder + kJournalName;
    if (!OsLeadsToRegularFile(journal)) return true;
    std::optional<ParsedJournal> parsed;
    bool gone = false;
    RunFileStep(
        [&]() -> FileError {
            const FileError e = ReadJournalFile(folder, journal, parsed);
            gone = e == kErrFileNotFound;
            return gone ? FileError{} : e;
        },
        change);
    if (gone || !parsed) return true;
    MakingRunner run(OnFailure::AskRetry, change);
    if (!parsed->Unreachable.empty()) {
        if (unreachable) *unreachable = parsed->Unreachable;
        return false;
    }
    if (parsed->Discard) {
        run.EveryFileInPlace();
        return DiscardNewFiles(folder, parsed->Steps, run);
    }
    const bool settled = Settle(folder, parsed->Steps, run, Prefer::Completing);
    for (const ChangeStep& s : parsed->Steps)
        changed.push_back(folder + s.Name);
    return settled;
}

}  // namespace

FileSetChange::FileSetChange(std::string folder, ChangeFolder kind)
    : folder_(std::move(folder)), kind_(kind) {}

FileSetChange::~FileSetChange() = default;

void FileSetChange::Replace(const std::string& name, const Bytes& content) {
    Replace({{name, &content}});
}

void FileSetChange::Replace(const std::vector<NamedContent>& files) {
    for (const NamedContent& file : files) {
        Entry e;
        e.Step.Name = file.Name;
        e.Content = file.Content;
        entries_.push_back(std::move(e));
    }
    RunFileStep([this] { return WritePending(); }, this);
}

void FileSetChange::CopyFiles(const std::vector<std::string>& names, const std::string& fromFolder,
                              const std::function<void(const std::string& source)>& beforeEach) {
    for (const std::string& name : names) {
        Entry e;
        e.Step.Name = name;
        e.Source = fromFolder + name;
        entries_.push_back(std::move(e));
    }
    beforeCopy_ = beforeEach;
    RunFileStep([this] { return WritePending(); }, this);
    beforeCopy_ = nullptr;
}

void FileSetChange::Delete(const std::string& name) {
    Entry e;
    e.Step.Kind = StepKind::Delete;
    e.Step.Name = name;
    e.Step.Path = folder_ + name;
    Add(std::move(e));
}

void FileSetChange::Add(Entry entry) {
    entries_.push_back(std::move(entry));
    RunFileStep([this] { return WritePending(); }, this);
}

// Writes every new content not written yet, each named first by a journal (recovery removes
// nothing else). Several new files are written without a flush each and brought to the disk
// together at the end (one flush of each file system they lie on), so that they are there before
// the journal that puts them in place is written. After a failure nothing of this change stays
// beside its file, so that a Cancel leaves the folder as it was, and Retry writes everything again.
FileError FileSetChange::WritePending() {
    std::vector<Entry*> pending;
    for (Entry& e : entries_) {
        if (e.Step.Kind != StepKind::Delete && !e.Written) pending.push_back(&e);
    }
    FileError err;
    for (Entry* e : pending) {
        if (!(err = ResolveEntry(*e))) err = FreeNewNames(*e);
        if (err) break;
    }
    if (!err && !pending.empty()) err = NameNewFiles();
    const NewFileFlush flush = pending.size() > 1 ? NewFileFlush::Later : NewFileFlush::Now;
    FileSystemFlush together;
    if (flush == NewFileFlush::Later) {
        for (Entry* e : pending) {
            if (!err) err = together.Watch(FolderOf(e->Step.Path));
        }
    }
    for (Entry* e : pending) {
        if (err) break;
        if (beforeCopy_ && !e->Source.empty()) beforeCopy_(e->Source);
        if (!(err = WriteEntry(*e, flush))) e->Written = true;
    }
    if (!err && flush == NewFileFlush::Later) err = together.Flush();
    if (err) DiscardWritten();
    return err;
}

// The file an entry replaces (a link's target), what it keeps and whether it is written in place.
FileError FileSetChange::ResolveEntry(Entry& e) {
    ChangeStep& s = e.Step;
    FileFacts facts;
    if (const int err = OsResolveLinks(folder_ + s.Name, s.Path, facts)) return err;
    // The journal names the file on one line.
    if (s.Path.find('\n') != std::string::npos) return kErrBadFileName;
    if (facts.Exists && !facts.IsRegular) return {kErrNotAFile, s.Path};
    e.Keep = FileKeep{facts.Mode, facts.Owner, facts.Group};
    e.Exists = facts.Exists;
    s.Kind = facts.Exists && facts.Links > 1 ? StepKind::WriteInPlace : StepKind::Replace;
    s.Old = facts.Exists ? OldFile::Kept : OldFile::None;
    return {};
}

// The names of an entry's new files must be free before a journal names them: a file there is
// not the program's (recovery removed any that a journal of the program's named), and it is never
// touched.
FileError FileSetChange::FreeNewNames(const Entry& e) const {
    const ChangeStep& s = e.Step;
    for (const std::string& temp : {NewContentPath(s.Path), OldContentPath(s.Path)}) {
        if (temp == OldContentPath(s.Path) && s.Kind != StepKind::WriteInPlace) continue;
        if (OsExists(temp))
            return {OsIsNeitherFileNorLink(temp) ? kErrNotAFile : kErrNameTaken, temp};
    }
    return {};
}

// Puts in place a journal that names every new file of the change (ParsedJournal::Discard), so
// that recovery may remove each of them again while the change is not in place; in a folder that
// is not the program's own, the folder is noted first, so that the next start looks at it.
FileError FileSetChange::NameNewFiles() {
    if (kind_ == ChangeFolder::Other && !noted_) {
        if (FileError err = NoteFolderInUse(folder_)) return err;
        noted_ = true;
    }
    if (FileError err = FreeJournal()) return err;
    std::vector<ChangeStep> steps;
    for (const Entry& e : entries_) {
        if (e.Step.Kind != StepKind::Delete) steps.push_back(e.Step);
    }
    const std::string text = JournalText(folder_, steps, JournalKind::Discard);
    if (FileError err = PutJournal(
            folder_, text, discardJournal_ ? JournalPlace::OverJournal : JournalPlace::FreeName)) {
        return err;
    }
    discardJournal_ = true;
    return OsSyncFolder(folder_);
}

// A journal that the folder holds before this change put one there is an earlier change's: it is
// completed or undone first when it can be; while it waits, this change cannot begin (Retry
// looks again). Anything else under the journal's name is never replaced: the change cannot
// begin, and its message names that file.
FileError FileSetChange::FreeJournal() {
    if (discardJournal_ || journalInPlace_) return {};
    const std::string journal = folder_ + kJournalName;
    if (!OsExists(journal)) return {};
    if (!OsLeadsToRegularFile(journal)) return {kErrNotAFile, journal};
    std::vector<std::string> changed;
    SettleJournal(folder_, changed, nullptr, this);
    if (!OsExists(journal)) return {};
    if (HasWholeJournal(folder_)) return kErrDiskNotReady;
    return {kErrNameTaken, journal};
}

// A file to delete that is there must be a regular file or a link (deleted itself): anything else
// under its name is never deleted.
FileError FileSetChange::CheckDeletions() const {
    for (const Entry& e : entries_) {
        if (e.Step.Kind == StepKind::Delete && OsIsNeitherFileNorLink(e.Step.Path)) {
            return {kErrNotAFile, e.Step.Path};
        }
    }
    return {};
}

// Writes the new content of one file beside the file it replaces, under a free name only: beside
// a link's target, with the mode and owner of the file it replaces; for a file of several hard
// links, with a copy of its old content.
FileError FileSetChange::WriteEntry(Entry& e, NewFileFlush flush) {
    ChangeStep& s = e.Step;
    const FileKeep* kept = e.Exists ? &e.Keep : nullptr;
    FileError err = e.Content ? OsWriteNewContent(s.Path, *e.Content, s.New, kept, flush)
                              : OsCopyNewContent(s.Path, e.Source, s.New, kept, flush);
    if (err || s.Kind != StepKind::WriteInPlace) return err;
    if (FileError saveErr = OsSaveOldContent(s.Path, s.Saved, flush)) {
        OsDelete(NewContentPath(s.Path));
        return saveErr;
    }
    return {};
}

// Removes the new files written so far, and then the journal that names them (it stays while one
// of them could not be removed).
void FileSetChange::DiscardWritten() {
    bool allGone = true;
    for (Entry& e : entries_) {
        if (!e.Written) continue;
        for (const std::string& temp : {NewContentPath(e.Step.Path), OldContentPath(e.Step.Path)}) {
            if (temp == OldContentPath(e.Step.Path) && e.Step.Kind != StepKind::WriteInPlace) {
                continue;
            }
            if (OsDelete(temp) != 0 && OsExists(temp)) allGone = false;
        }
        e.Written = false;
    }
    if (discardJournal_ && allGone && OsDelete(folder_ + kJournalName) == 0) {
        discardJournal_ = false;
    }
}

// Once the change is made or taken back, the record of the folders in use keeps the folder only
// while it holds a journal.
void FileSetChange::ForgetFolder() {
    if (!noted_) return;
    ForgetFoldersInUse(MayHoldAChange);
    noted_ = false;
}

std::vector<ChangeStep> FileSetChange::Steps() const {
    std::vector<ChangeStep> steps;
    for (const Entry& e : entries_)
        steps.push_back(e.Step);
    return steps;
}

void FileSetChange::Commit() {
    if (entries_.empty()) return;
    RunFileStep([this] { return CheckDeletions(); }, this);
    for (Entry& e : entries_) {
        if (e.Step.Kind == StepKind::Delete) {
            e.Step.Old = OsExists(e.Step.Path) ? OldFile::Kept : OldFile::None;
        }
    }
    const bool journaled =
        entries_.size() > 1 || std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) {
            return e.Step.Kind == StepKind::WriteInPlace;
        });
    MakingRunner run(OnFailure::AskRetry, this);
    const std::vector<ChangeStep> steps = Steps();
    const std::string journal = folder_ + kJournalName;
    if (!journaled) {
        const ChangeStep& s = steps.front();
        if (s.Kind == StepKind::Delete) {
            run.Remove(s.Path);
        } else {
            run.Rename(NewContentPath(s.Path), s.Path);
        }
        // The file is in place: the change is made, whatever the flushes report.
        run.EveryFileInPlace();
        run.Sync(FolderOf(s.Path));
        if (discardJournal_ && run.Remove(journal)) run.Sync(folder_);
    } else {
        // The journal is written beside its place and renamed there: it is whole or absent.
        const std::string text = JournalText(folder_, steps);
        RunFileStep(
            [&] {
                if (FileError err = FreeJournal()) return err;
                return PutJournal(
                    folder_, text,
                    discardJournal_ ? JournalPlace::OverJournal : JournalPlace::FreeName);
            },
            this);
        journalInPlace_ = true;
        run.Sync(folder_);
        CarryOut(folder_, steps, std::vector<bool>(steps.size(), true), run);
        journalInPlace_ = false;
    }
    discardJournal_ = false;
    entries_.clear();
    ForgetFolder();
}

void FileSetChange::Abandon() {
    const std::string journal = folder_ + kJournalName;
    if (journalInPlace_ && OsExists(journal)) {
        MakingRunner run(OnFailure::StopQuietly);
        Settle(folder_, Steps(), run, Prefer::Undoing);
    } else {
        DiscardWritten();
    }
    journalInPlace_ = false;
    discardJournal_ = false;
    entries_.clear();
    ForgetFolder();
}

bool HasJournal(const std::string& folder) {
    return OsExists(folder + kJournalName);
}

bool HasWholeJournal(const std::string& folder) {
    return IsWholeJournalFile(folder, folder + kJournalName);
}

bool MayHoldAChange(const std::string& folder) {
    return !OsIsFolder(folder) || HasWholeJournal(folder);
}

bool JournalNames(const std::string& folder, const std::string& name) {
    std::optional<ParsedJournal> journal;
    if (ReadJournalFile(folder, folder + kJournalName, journal) || !journal) return false;
    return std::any_of(journal->Steps.begin(), journal->Steps.end(),
                       [&](const ChangeStep& s) { return s.Name == name; });
}

std::vector<std::string> RecoverFolder(const std::string& folder, std::string* unreachable) {
    std::vector<std::string> changed;
    if (folder.empty() || folder.front() != '/') return changed;
    // While a journal stays, the new and old files it names stay too, and so does the journal
    // beside it that was never put in place.
    if (SettleJournal(folder, changed, unreachable, nullptr)) DropUnplacedJournal(folder);
    return changed;
}

std::string RecoveryBlocker(const std::string& folder) {
    std::string journal = folder + kJournalName;
    // Recovery leaves anything under the journal's name that is no whole journal.
    if (!OsLeadsToRegularFile(journal)) return {};
    std::optional<ParsedJournal> parsed;
    if (ReadJournalFile(folder, journal, parsed)) return journal;
    if (!parsed) return {};
    if (!OsMayChange(journal)) return journal;
    if (!parsed->Unreachable.empty()) return parsed->Unreachable;
    CheckRunner run;
    if (parsed->Discard) {
        DiscardNewFiles(folder, parsed->Steps, run);
    } else {
        Settle(folder, parsed->Steps, run, Prefer::Completing);
    }
    return run.Blocker;
}

std::string ReplaceBlocker(const std::string& folder, const std::vector<std::string>& names) {
    // What a whole journal of the folder names is the program's: the change settles it first.
    const std::string journal = folder + kJournalName;
    std::vector<std::string> named;
    std::optional<ParsedJournal> parsed;
    if (!ReadJournalFile(folder, journal, parsed) && parsed) {
        for (const ChangeStep& s : parsed->Steps) {
            named.push_back(NewContentPath(s.Path));
            named.push_back(OldContentPath(s.Path));
        }
    }
    const auto isNamed = [&](const std::string& path) {
        return std::find(named.begin(), named.end(), path) != named.end();
    };
    for (const std::string& name : names) {
        std::string path;
        FileFacts facts;
        if (OsResolveLinks(folder + name, path, facts) != 0) return folder + name;
        if ((facts.Exists && !facts.IsRegular) || !OsMayCreateIn(FolderOf(path))) return path;
        if (facts.Exists && !(facts.Links > 1 ? OsMayWrite(path) : OsMayChange(path))) {
            return path;
        }
        for (const std::string& temp : {NewContentPath(path), OldContentPath(path)}) {
            if (!OsExists(temp)) continue;
            if (!OsMayChange(temp) || !isNamed(temp)) return temp;
        }
    }
    for (const std::string& path : {journal, NewContentPath(journal)}) {
        if (!OsExists(path)) continue;
        if (!OsLeadsToRegularFile(path) || !OsMayChange(path)) return path;
        if (!IsWholeJournalFile(folder, path)) return path;
    }
    return {};
}
