#include "store/FileSetChange.h"

#include <algorithm>
#include <optional>

#include "store/ChangeSteps.h"
#include "store/FileErrors.h"
#include "store/FoldersInUse.h"
#include "store/Shared.h"
#include "store/WorkingFiles.h"

namespace {

// The folders where a journal may lie under another name than the first one free.
void NoteJournalFolder(const std::string& folder, bool mayHold) {
    if (mayHold) {
        Vars().JournalFolders.insert(folder);
    } else {
        Vars().JournalFolders.erase(folder);
    }
}

// The entries of a folder under the journals' names and beside them, from one listing: symbolic
// links are none of the program's.
struct JournalEntries {
    std::vector<std::string> Journals;
    std::vector<std::string> Unplaced;  // new journals beside their places
};

JournalEntries ListJournalEntries(const std::string& folder) {
    JournalEntries found;
    std::vector<FolderEntry> entries;
    if (OsListFolder(folder, entries) != 0) return found;
    for (const FolderEntry& entry : entries) {
        if (entry.IsLink) continue;
        std::string place;
        if (IsJournalName(entry.Name)) {
            found.Journals.push_back(folder + entry.Name);
        } else if (IsNameBesidePlace(entry.Name, place) && IsJournalName(place)) {
            found.Unplaced.push_back(folder + entry.Name);
        }
    }
    return found;
}

// Reads a journal, asking the file-error handling to retry a read that fails (one that is gone
// meanwhile is none). change is the change under way, if any.
std::optional<ParsedJournal> ReadJournalRetrying(const std::string& journal, bool& own,
                                                 ChangeInProgress* change) {
    std::optional<ParsedJournal> parsed;
    RunFileStep(
        [&]() -> FileError {
            const FileError e = ReadJournalFile(FolderOf(journal), journal, parsed, &own);
            // Anything else under the name (a FIFO put there meanwhile) is no journal.
            return e == kErrFileNotFound || e == kErrNotAFile ? FileError{} : Named(e, journal);
        },
        change);
    return parsed;
}

// Completes, undoes or drops the change of a whole journal of the user's own. False when it
// stays: standing says why. change is the change under way that needs the folder, if any.
bool SettleJournal(const std::string& journal, const ParsedJournal& parsed,
                   std::vector<std::string>& changed, StandingChange& standing,
                   ChangeInProgress* change) {
    standing = {journal, {}, StandingWhy::Left, {}};
    MakingRunner run(OnFailure::AskRetry, change);
    if (!parsed.Unreachable.empty()) {
        standing = {journal, parsed.Unreachable, StandingWhy::Unreachable, {}};
        return false;
    }
    if (parsed.Discard) {
        run.EveryFileInPlace();
        return DiscardNewFiles(journal, parsed.Steps, run);
    }
    std::string altered;
    const bool settled = Settle(journal, parsed.Steps, run, Prefer::Completing, &altered);
    if (!altered.empty()) {
        standing = {journal, altered, StandingWhy::Altered, {}};
        return false;
    }
    const std::string folder = FolderOf(journal);
    for (const ChangeStep& s : parsed.Steps)
        changed.push_back(folder + s.Name);
    return settled;
}

std::vector<std::string> Recover(const std::string& folder, std::vector<StandingChange>* standing,
                                 ChangeInProgress* change) {
    std::vector<std::string> changed;
    if (folder.empty() || folder.front() != '/') return changed;
    const JournalEntries entries = ListJournalEntries(folder);
    std::vector<std::string> stays;
    for (const std::string& journal : entries.Journals) {
        bool own = false;
        const std::optional<ParsedJournal> parsed = ReadJournalRetrying(journal, own, change);
        // A damaged journal is nothing the program can show it made: it stays as it is.
        if (!parsed) continue;
        StandingChange left{journal, journal, StandingWhy::OtherUser, {}};
        if (own && SettleJournal(journal, *parsed, changed, left, change)) continue;
        // A step of tidying up that failed may have left the journal: it stays for later.
        if (left.Why == StandingWhy::Left && !OsExists(journal)) continue;
        stays.push_back(NameOf(journal));
        for (const ChangeStep& s : parsed->Steps)
            left.Names.push_back(s.Name);
        if (standing) standing->push_back(left);
    }
    // A whole journal of the user's beside its place was never put in place: the change it
    // records never began, or the journal in place records what is to be done. While that journal
    // stays, so does the one beside it.
    for (const std::string& unplaced : entries.Unplaced) {
        std::string place;
        IsNameBesidePlace(NameOf(unplaced), place);
        if (std::find(stays.begin(), stays.end(), place) != stays.end()) continue;
        if (IsOwnWholeJournalFile(folder, unplaced)) OsDelete(unplaced);
    }
    NoteJournalFolder(folder, !stays.empty());
    return changed;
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

void FileSetChange::ReplaceEntry(const std::string& name, const Bytes& content,
                                 const FileKeep* keep) {
    Entry e;
    e.Step.Name = name;
    e.Content = &content;
    e.Itself = true;
    if (keep) {
        e.Keep = *keep;
        e.Exists = true;
    }
    Add(std::move(e));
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

// Writes every new content not written yet. A name found free can be taken before the new file
// gets it: the files are then written again under other free names.
FileError FileSetChange::WritePending() {
    constexpr int kMostRounds = 3;
    for (int round = 1;; ++round) {
        FileError err = WritePendingOnce();
        if (err != kErrNameTaken || round == kMostRounds) return err;
    }
}

// Writes every new content not written yet, each named first by a journal (recovery removes
// nothing else), under names that are free. Several new files are written without a flush each
// and brought to the disk together at the end (one flush of each file system they lie on), so that
// they are there before the journal that puts them in place is written. After a failure nothing of
// this change stays beside its file, so that a Cancel leaves the folder as it was, and Retry writes
// everything again.
FileError FileSetChange::WritePendingOnce() {
    std::vector<Entry*> pending;
    for (Entry& e : entries_) {
        if (e.Step.Kind != StepKind::Delete && !e.Written) pending.push_back(&e);
    }
    FileError err;
    for (Entry* e : pending) {
        if ((err = ResolveEntry(*e))) break;
    }
    if (!err && !pending.empty()) err = NameNewFiles();
    const NewFileFlush flush = pending.size() > 1 ? NewFileFlush::Later : NewFileFlush::Now;
    FileSystemFlush together;
    if (flush == NewFileFlush::Later) {
        for (Entry* e : pending) {
            const std::string folder = FolderOf(e->Step.Path);
            if (!err) err = FileError(together.Watch(folder), folder);
        }
    }
    for (Entry* e : pending) {
        if (err) break;
        if (beforeCopy_ && !e->Source.empty()) beforeCopy_(e->Source);
        if (!(err = WriteEntry(*e, flush))) e->Written = true;
    }
    if (!err && flush == NewFileFlush::Later) err = FileError(together.Flush(), folder_);
    if (err) DiscardWritten();
    return err;
}

// The file an entry replaces (a link's target), what it keeps, whether it is written in place, and
// the free names of its new and old files.
FileError FileSetChange::ResolveEntry(Entry& e) {
    ChangeStep& s = e.Step;
    if (e.Itself) {
        s.Path = folder_ + s.Name;
        if (OsIsNeitherFileNorLink(s.Path)) return {kErrNotAFile, s.Path};
        s.Kind = StepKind::Replace;
        s.Old = OldFile::None;
    } else {
        FileFacts facts;
        if (FileError err = OsResolveLinks(folder_ + s.Name, s.Path, facts)) {
            return Named(err, folder_ + s.Name);
        }
        if (facts.Exists && !facts.IsRegular) return {kErrNotAFile, s.Path};
        e.Keep = FileKeep{facts.Mode, facts.Owner, facts.Group};
        e.Exists = facts.Exists;
        s.Kind = facts.Exists && facts.Links > 1 ? StepKind::WriteInPlace : StepKind::Replace;
        s.Old = facts.Exists ? OldFile::Kept : OldFile::None;
    }
    // The journal names the file on one line.
    if (s.Path.find('\n') != std::string::npos) return kErrBadFileName;
    // The old file kept beside a file replaced is named when the change is committed; the saved
    // old content of a file written in place is written with its new file.
    s.NewPath = FreePathBeside(s.Path, kNewTail);
    s.OldPath = s.Kind == StepKind::WriteInPlace ? FreePathBeside(s.Path, kOldTail) : std::string();
    if (s.NewPath.empty() || (s.Kind == StepKind::WriteInPlace && s.OldPath.empty())) {
        return {kErrNameTaken, s.Path + std::string(kNewTail)};
    }
    return {};
}

// Puts in place a journal that names every new file of the change (ParsedJournal::Discard), so
// that recovery may remove each of them again while the change is not in place; in a folder that
// is not the program's own, the folder is noted first, so that the next start looks at it.
FileError FileSetChange::NameNewFiles() {
    if (kind_ == ChangeFolder::Other && !noted_) {
        if (FileError err = NoteFolderInUse(folder_)) return Named(err, GetWindowsDir());
        noted_ = true;
    }
    if (FileError err = FreeJournal()) return err;
    std::vector<ChangeStep> steps;
    for (const Entry& e : entries_) {
        if (e.Step.Kind != StepKind::Delete) steps.push_back(e.Step);
    }
    const std::string text = JournalText(folder_, steps, JournalKind::Discard);
    if (FileError err = PutJournal(folder_, text, journal_)) return Named(err, folder_);
    NoteJournalFolder(folder_, true);
    discardJournal_ = true;
    return FileError(OsSyncFolder(folder_), folder_);
}

// The journals that the folder holds before this change puts one there are earlier changes':
// they are completed or undone first when they can be. While one that names a file of this
// change stays (it waits for a file it cannot reach, or it is another user's), this change cannot
// begin: its step fails as a disk that is not ready, and Retry looks again.
FileError FileSetChange::FreeJournal() {
    if (discardJournal_ || journalInPlace_ || !HasJournal(folder_)) return {};
    std::vector<StandingChange> standing;
    Recover(folder_, &standing, this);
    for (const StandingChange& left : standing) {
        for (const Entry& e : entries_) {
            if (std::find(left.Names.begin(), left.Names.end(), e.Step.Name) != left.Names.end()) {
                return {kErrDiskNotReady, folder_ + e.Step.Name};
            }
        }
    }
    return {};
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

// Writes the new content of one file beside the file it replaces: beside a link's target, with
// the mode and owner of the file it replaces; for a file of several hard links, with a copy of its
// old content.
FileError FileSetChange::WriteEntry(Entry& e, NewFileFlush flush) {
    ChangeStep& s = e.Step;
    const FileKeep* kept = e.Exists ? &e.Keep : nullptr;
    // A failure names the file replaced.
    FileError err = e.Content ? OsWriteNewContent(s.Path, s.NewPath, *e.Content, s.New, kept, flush)
                              : OsCopyNewContent(s.NewPath, e.Source, s.New, kept, flush);
    if (err || s.Kind != StepKind::WriteInPlace) return Named(err, s.Path);
    if (FileError saveErr = OsSaveOldContent(s.Path, s.OldPath, s.Saved, flush)) {
        OsDelete(s.NewPath);
        return Named(saveErr, s.Path);
    }
    return {};
}

// Removes the new files written so far, and then the journal that names them (it stays while one
// of them could not be removed).
void FileSetChange::DiscardWritten() {
    bool allGone = true;
    for (Entry& e : entries_) {
        if (!e.Written) continue;
        for (const std::string* temp : {&e.Step.NewPath, &e.Step.OldPath}) {
            if (temp == &e.Step.OldPath && e.Step.Kind != StepKind::WriteInPlace) continue;
            if (OsDelete(*temp) != 0 && OsExists(*temp)) allGone = false;
        }
        e.Written = false;
    }
    if (discardJournal_ && allGone && OsDelete(journal_) == 0) {
        discardJournal_ = false;
        journal_.clear();
    }
}

// Once the change is made or taken back, the record of the folders in use keeps the folder only
// while it holds a journal.
void FileSetChange::ForgetFolder() {
    if (!journal_.empty() && OsExists(journal_)) NoteJournalFolder(folder_, true);
    journal_.clear();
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
    // The old files kept while a journaled change runs take names that are free now.
    for (Entry& e : entries_) {
        ChangeStep& s = e.Step;
        if (!journaled || s.Kind == StepKind::WriteInPlace || s.Old != OldFile::Kept) continue;
        RunFileStep(
            [&]() -> FileError {
                s.OldPath = FreePathBeside(s.Path, kOldTail);
                if (s.OldPath.empty()) return {kErrNameTaken, s.Path + std::string(kOldTail)};
                return {};
            },
            this);
    }
    MakingRunner run(OnFailure::AskRetry, this);
    const std::vector<ChangeStep> steps = Steps();
    if (!journaled) {
        const ChangeStep& s = steps.front();
        if (s.Kind == StepKind::Delete) {
            run.Remove(s.Path);
        } else {
            run.Rename(s.NewPath, s.Path);
        }
        // The file is in place: the change is made, whatever the flushes report.
        run.EveryFileInPlace();
        run.Sync(FolderOf(s.Path));
        if (discardJournal_ && run.Remove(journal_)) {
            journal_.clear();
            run.Sync(folder_);
        }
    } else {
        // The journal is written beside its place and renamed there, or made under a free name
        // once whole: it is whole or absent.
        const std::string text = JournalText(folder_, steps);
        RunFileStep(
            [&] {
                if (FileError err = FreeJournal()) return err;
                return Named(PutJournal(folder_, text, journal_), folder_);
            },
            this);
        NoteJournalFolder(folder_, true);
        journalInPlace_ = true;
        run.Sync(folder_);
        if (CarryOut(journal_, steps, std::vector<bool>(steps.size(), true), run)) {
            journal_.clear();
        }
        journalInPlace_ = false;
    }
    discardJournal_ = false;
    entries_.clear();
    ForgetFolder();
}

void FileSetChange::Abandon() {
    if (journalInPlace_ && OsExists(journal_)) {
        MakingRunner run(OnFailure::StopQuietly);
        Settle(journal_, Steps(), run, Prefer::Undoing);
    } else {
        DiscardWritten();
    }
    journalInPlace_ = false;
    discardJournal_ = false;
    entries_.clear();
    ForgetFolder();
}

std::vector<FolderJournal> WholeJournals(const std::string& folder) {
    std::vector<FolderJournal> journals;
    for (const std::string& path : ListJournalEntries(folder).Journals) {
        std::optional<ParsedJournal> parsed;
        bool own = false;
        if (ReadJournalFile(folder, path, parsed, &own) || !parsed) continue;
        journals.push_back({path, own, std::move(*parsed)});
    }
    return journals;
}

std::vector<std::string> RecoverFolder(const std::string& folder,
                                       std::vector<StandingChange>* standing) {
    return Recover(folder, standing, nullptr);
}

bool HasJournal(const std::string& folder) {
    return OsExists(folder + kJournalName) || Vars().JournalFolders.count(folder) != 0;
}

bool HasWholeJournal(const std::string& folder) {
    const std::vector<FolderJournal> journals = WholeJournals(folder);
    return std::any_of(journals.begin(), journals.end(),
                       [](const FolderJournal& j) { return j.Own; });
}

bool MayHoldAChange(const std::string& folder) {
    return !OsIsFolder(folder) || HasWholeJournal(folder);
}

std::string JournalNaming(const std::string& folder, const std::string& name) {
    for (const FolderJournal& j : WholeJournals(folder)) {
        for (const ChangeStep& s : j.Journal.Steps) {
            if (s.Name == name) return j.Path;
        }
    }
    return {};
}

std::string RecoveryBlocker(const std::string& folder) {
    for (const std::string& path : ListJournalEntries(folder).Journals) {
        std::optional<ParsedJournal> parsed;
        bool own = false;
        const FileError e = ReadJournalFile(folder, path, parsed, &own);
        // Recovery leaves anything under a journal's name that is no whole journal as it is.
        if (e == kErrFileNotFound || e == kErrNotAFile || (!e && !parsed)) continue;
        if (e) return path;
        if (!own || !OsMayChange(path)) return path;
        if (!parsed->Unreachable.empty()) return parsed->Unreachable;
        CheckRunner run;
        std::string altered;
        if (parsed->Discard) {
            DiscardNewFiles(path, parsed->Steps, run);
        } else {
            Settle(path, parsed->Steps, run, Prefer::Completing, &altered);
        }
        if (!altered.empty()) return altered;
        if (!run.Blocker.empty()) return run.Blocker;
    }
    return {};
}

FileError ReplaceBlocker(const std::string& folder, const std::vector<std::string>& names) {
    // Each folder is looked at once: the files of a folder are many.
    std::vector<std::pair<std::string, FolderRights>> looked;
    const auto rightsIn = [&](const std::string& at) -> FolderRights {
        for (const auto& [f, rights] : looked) {
            if (f == at) return rights;
        }
        looked.emplace_back(at, OsFolderRights(at));
        return looked.back().second;
    };
    // The change's journal goes in the folder.
    if (!rightsIn(folder).MayCreate) return {kErrNotReplaceable, folder};
    for (const std::string& name : names) {
        std::string path;
        FileFacts facts;
        if (FileError e = OsResolveLinks(folder + name, path, facts)) {
            if (e == kErrLinkRefused) return e;
            return {kErrPathNotFound, folder + name};
        }
        if (facts.Exists && !facts.IsRegular) return {kErrNotAFile, path};
        const FolderRights rights = rightsIn(FolderOf(path));
        if (!rights.MayCreate ||
            (facts.Exists &&
             !(facts.Links > 1 ? OsMayWrite(path) : OsMayChangeEntry(rights, facts.Owner)))) {
            return {kErrNotReplaceable, path};
        }
    }
    return {};
}
