#pragma once
// Changes to several files of one folder made all or nothing.
//
// Each new content is written beside its file (NewContentPath) and flushed to the disk as it is
// added. Commit then records the intended change durably in a journal file of the folder, puts
// every new file in place, deletes the files to be deleted, flushes the folders and removes the
// journal. Until the change is complete, every old file is kept beside its place
// (OldContentPath), so that the change can be undone as well as completed. A change interrupted
// before its journal is complete leaves the old files; one interrupted after it is completed or
// undone by RecoverFolder, which the store runs before it opens the files of a folder. A change
// of a single file needs no journal: its rename is one step.
//
// A replaced file keeps its mode (and its owner and group where the process may set them). A file
// that is a symbolic link is replaced at the link's target: the new file is written beside the
// target and the journal names the target. Before the first new file is written outside the
// folder, a journal that names the new files (ParsedJournal::Discard) is put in place, so that
// every file the program makes beside a link's target is named by a journal while it exists:
// outside its folder, recovery touches nothing else. A file with more than one hard link is
// written in place, so that every link sees the new content; its old content is saved beside it
// first, and such a change always has a journal.
//
// A folder holds one journal at a time: a change that needs one while the folder still holds
// an earlier change's journal (one that waits for a file it cannot reach) first settles that
// change when it can; otherwise its step fails as a disk that is not ready.
//
// Every failed step goes to the file-error handling: Retry repeats that step (what it needs is
// kept until the step succeeds or the program ends). Before the program ends, the change under
// way is taken back (AbandonFileChange).

#include <string>
#include <vector>

#include "store/ByteCodec.h"
#include "store/ChangeJournal.h"
#include "store/OsFiles.h"

class FileSetChange {
  public:
    // folder ends with '/'.
    explicit FileSetChange(std::string folder);
    ~FileSetChange();
    FileSetChange(const FileSetChange&) = delete;
    FileSetChange& operator=(const FileSetChange&) = delete;

    // The file named name gets content (which must stay alive until Commit returns).
    void Replace(const std::string& name, const Bytes& content);
    // The file named name gets a copy of the file at sourcePath.
    void CopyFrom(const std::string& name, const std::string& sourcePath);
    // The file named name is deleted (a missing file is no error; a link is deleted itself).
    void Delete(const std::string& name);

    // Puts every change in place. The new contents have been written by the calls above.
    void Commit();

    // Takes the change back quietly: see AbandonFileChange.
    void Abandon();

  private:
    struct Entry {
        ChangeStep Step;
        const Bytes* Content = nullptr;
        std::string Source;
        FileKeep Keep;        // of the file replaced
        bool Exists = false;  // there is a file to replace
        bool Written = false;
    };
    int WritePending();
    int ResolveEntry(Entry& e);
    int NameNewFiles(const Entry& next);
    int FreeJournal();
    int WriteEntry(Entry& e);
    void DiscardWritten();
    void Add(Entry entry);
    std::vector<ChangeStep> Steps() const;

    std::string folder_;
    std::vector<Entry> entries_;
    // The journal that names the new files written outside the folder is in place.
    bool discardJournal_ = false;
    bool journalInPlace_ = false;
};

// Takes back the change whose step failed, before the program ends: its new files are removed,
// and a change that is partly in place is undone (or completed, once it is past undoing). It asks
// nothing and reports nothing; a step that still fails leaves the journal, and the next use of the
// folder completes or undoes the change.
void AbandonFileChange();

// Completes or undoes a change that an interrupted run left in folder: a whole journal whose new
// files are complete is carried out; otherwise the change is undone with the old files kept
// beside their places; a journal of new files only to be removed has them removed (a damaged
// journal is dropped). Then every new or old file of the folder's own files that no journal
// names is removed; the folders of its links' targets are not looked at. Returns the paths (in
// folder) of the files it replaced, restored or deleted. A folder without a journal costs one
// listing.
//
// When a file that the journal names cannot be reached (ParsedJournal::Unreachable: a link's
// target on a drive that is not there), nothing is changed: the journal and every file it names
// stay until a later recovery can complete or undo the change, and *unreachable (when given)
// is that file's path.
std::vector<std::string> RecoverFolder(const std::string& folder,
                                       std::string* unreachable = nullptr);

// True when folder holds a journal (one look-up, for checks before every open).
bool HasJournal(const std::string& folder);

// True when folder holds a whole journal that names the file named name (in folder): a file of
// a change not yet completed or undone, which nothing may open, create or delete meanwhile.
bool JournalNames(const std::string& folder, const std::string& name);

// Looks without changing anything. The path of the first file that keeps this process from
// completing or undoing the change that folder's journal records (another user's file in a
// shared folder, a file it may not read, a file it cannot reach), or empty when there is none
// or no journal.
std::string RecoveryBlocker(const std::string& folder);
// The path of the first file that keeps this process from replacing the files named names in
// folder, with their new files beside them and the journal of the change, or empty.
std::string ReplaceBlocker(const std::string& folder, const std::vector<std::string>& names);
