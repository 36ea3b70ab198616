#pragma once
// Changes to several files of one folder made all or nothing.
//
// Each new content is written beside its file, under a free name (store/WorkingFiles.h), and
// flushed to the disk as it is added. Commit then records the intended change durably in a journal
// file of the folder, puts every new file in place, deletes the files to be deleted, flushes the
// folders and removes the journal. Until the change is complete, every old file is kept beside its
// place, under a free name, so that the change can be undone as well as completed. A change
// interrupted before its journal is complete leaves the old files; one interrupted after it is
// completed or undone by RecoverFolder, which the store runs before it opens the files of a
// folder. A change of a single file needs no journal: its rename is one step. Files added together
// (the copies of CopyFiles) are written first and then flushed together, by one flush of their
// file system, before the journal that puts them in place can be written.
//
// A replaced file keeps its mode (and its owner and group where the process may set them). A file
// that is a symbolic link is replaced at the link's target: the new file is written beside the
// target and the journal names the target. A file with more than one hard link is written in
// place, so that every link sees the new content; its old content is saved beside it first, and
// such a change always has a journal.
//
// In every folder, the program removes only what a whole journal of its own names. So before the
// first new file is written (in the data folder, in a folder of the user's, beside a link's
// target), a journal that names the new files (ParsedJournal::Discard) is put in place, and every
// new file, old file and journal takes a name that is free when it is made: every file the program
// makes is named by a journal while it exists, and no file it did not make is ever in the way of a
// change, read as the program's or touched. A journal lies under "QZCHANGE.JNL" where that name is
// free, and under "QZCHANGE.<tag>.JNL" otherwise; recovery finds every journal by its name.
//
// A journal that belongs to another user is never acted on: while it stands, the files it names
// are held, as those of a change that waits for a file it cannot reach are (a change of them
// fails as a disk that is not ready). A change of other files goes on beside it.
//
// Every failed step goes to the file-error handling: Retry repeats that step (what it needs is
// kept until the step succeeds or the program ends). Before the program ends, the change is taken
// back (Abandon).

#include <functional>
#include <string>
#include <vector>

#include "store/ByteCodec.h"
#include "store/ChangeJournal.h"
#include "store/FileErrors.h"
#include "store/OsFiles.h"

// Whose folder a change writes. Recovery acts alike in both: only on what a whole journal there
// names.
enum class ChangeFolder {
    // The data folder or the settings folder: the program's own, which every start looks at.
    Own,
    // Any other folder (a back-up folder, a report-format folder): a change notes the folder in
    // the settings folder while it runs (store/FoldersInUse.h), so that the next start looks at it.
    Other,
};

class FileSetChange final : public ChangeInProgress {
  public:
    // folder ends with '/'.
    explicit FileSetChange(std::string folder, ChangeFolder kind = ChangeFolder::Own);
    ~FileSetChange();
    FileSetChange(const FileSetChange&) = delete;
    FileSetChange& operator=(const FileSetChange&) = delete;

    // The file named name gets content (which must stay alive until Commit returns).
    void Replace(const std::string& name, const Bytes& content);
    // The entry named name itself, whatever it is (a symbolic link is replaced itself, and its
    // target is left as it was), is replaced by a new file of content, with keep's mode, owner and
    // group when keep is given. Nothing of the entry is kept.
    void ReplaceEntry(const std::string& name, const Bytes& content, const FileKeep* keep);
    // The same for several files, written together (one journal names them all first).
    struct NamedContent {
        std::string Name;
        const Bytes* Content;
    };
    void Replace(const std::vector<NamedContent>& files);
    // The files named names get copies of the files of the same names in fromFolder, written
    // together; beforeEach (when given) gets the path of each source just before it is copied.
    void CopyFiles(const std::vector<std::string>& names, const std::string& fromFolder,
                   const std::function<void(const std::string& source)>& beforeEach = {});
    // The file named name is deleted (a missing file is no error; a link is deleted itself).
    void Delete(const std::string& name);

    // Puts every change in place. The new contents have been written by the calls above.
    void Commit();

    // Takes the change back quietly, when one of its steps failed and the program ends: its new
    // files are removed, and a change that is partly in place is undone (or completed, once it is
    // past undoing). It asks nothing and reports nothing; a step that still fails leaves the
    // journal, and the next use of the folder completes or undoes the change.
    void Abandon() override;

  private:
    struct Entry {
        ChangeStep Step;
        const Bytes* Content = nullptr;
        std::string Source;
        FileKeep Keep;        // of the file replaced, or the one given
        bool Exists = false;  // there is a file to replace
        bool Itself = false;  // the entry itself is replaced, a link included (ReplaceEntry)
        bool Written = false;
    };
    FileError WritePending();
    FileError WritePendingOnce();
    FileError ResolveEntry(Entry& e);
    FileError NameNewFiles();
    FileError FreeJournal();
    FileError CheckDeletions() const;
    FileError WriteEntry(Entry& e, NewFileFlush flush);
    void DiscardWritten();
    void ForgetFolder();
    void Add(Entry entry);
    std::vector<ChangeStep> Steps() const;

    std::string folder_;
    ChangeFolder kind_;
    std::vector<Entry> entries_;
    std::function<void(const std::string& source)> beforeCopy_;
    // The folder is noted in the record of the folders in use.
    bool noted_ = false;
    // The journal of this change, once one is in place.
    std::string journal_;
    // The journal that names the new files is in place.
    bool discardJournal_ = false;
    bool journalInPlace_ = false;
};

// A whole journal of the program's in a folder, whatever its name.
struct FolderJournal {
    std::string Path;
    bool Own = false;  // it belongs to the user running the program
    ParsedJournal Journal;
};
// The whole journals in folder, from one listing of it (none when it cannot be listed).
std::vector<FolderJournal> WholeJournals(const std::string& folder);

// Why recovery leaves a whole journal in a folder, with the file that keeps it there.
enum class StandingWhy {
    Unreachable,  // a file it names cannot be reached (File)
    OtherUser,    // it belongs to another user (File: the journal)
    Altered,  // a step whose new file is gone shows a file that does not hold its content (File)
    Left,     // a step of tidying up is left for a later recovery
};
struct StandingChange {
    std::string Journal;
    std::string File;
    StandingWhy Why = StandingWhy::Left;
    std::vector<std::string> Names;  // the names (in the folder) of the files it holds
};

// Completes or undoes every change that an interrupted run left in folder: a whole journal of the
// program's own (under any of the journal's names) whose new files are complete is carried out;
// otherwise the change is undone with the old files kept beside their places; a journal of new
// files only to be removed has them removed. Nothing is touched but what a whole journal of the
// user running the program names (and a whole new journal of that user's that was never put in
// place), in any folder: a damaged journal, another user's journal, and files named like the
// program's working files that no journal names stay as they are. The folders of its links'
// targets are not looked at. Anything under a journal's name that is no regular file, or is a
// symbolic link, is neither read nor removed. Returns the paths (in folder) of the files it
// replaced, restored or deleted; standing (when given) gets the whole journals that stay, each
// with why (every file such a journal names stays too).
std::vector<std::string> RecoverFolder(const std::string& folder,
                                       std::vector<StandingChange>* standing = nullptr);

// True when folder may hold a journal: an entry under "QZCHANGE.JNL" (one look-up, for checks
// before every open), or a journal under another name that this run put there or found there.
bool HasJournal(const std::string& folder);
// True when folder holds a whole journal of the program's own.
bool HasWholeJournal(const std::string& folder);
// True while a change may still be under way in folder: it holds a whole journal of the program's
// own, or it is not there (a drive that is not mounted).
bool MayHoldAChange(const std::string& folder);

// The path of a whole journal of folder (the user's own or another user's) that names the file
// named name (in folder): a file of a change not yet completed or undone, which nothing may open,
// create or delete meanwhile. Empty when there is none.
std::string JournalNaming(const std::string& folder, const std::string& name);

// Looks without changing anything. The path of the first file that keeps this process from
// completing or undoing the changes that folder's whole journals record (another user's journal,
// another user's file in a shared folder, a file it may not read, a file it cannot reach), or
// empty when there is none or no whole journal.
std::string RecoveryBlocker(const std::string& folder);
// The first file that keeps this process from replacing the files named names in folder, with
// their new files beside them and the journal of the change, as a failure that names it: a folder
// it may not write to or a file it may not replace (kErrNotReplaceable), anything but a file under
// such a name (kErrNotAFile), a link it does not follow (kErrLinkRefused), a link whose target
// cannot be reached now (kErrPathNotFound). No failure when there is none.
FileError ReplaceBlocker(const std::string& folder, const std::vector<std::string>& names);
