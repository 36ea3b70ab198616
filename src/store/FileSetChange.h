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
// of a single file needs no journal: its rename is one step. Files added together (the copies of
// CopyFiles) are written first and then flushed together, by one flush of their file system,
// before the journal that puts them in place can be written.
//
// A replaced file keeps its mode (and its owner and group where the process may set them). A file
// that is a symbolic link is replaced at the link's target: the new file is written beside the
// target and the journal names the target. A file with more than one hard link is written in
// place, so that every link sees the new content; its old content is saved beside it first, and
// such a change always has a journal.
//
// In every folder, the program removes only what a whole journal of its own names. So before the
// first new file is written (in the data folder, in a folder of the user's, beside a link's
// target), a journal that names the new files (ParsedJournal::Discard) is put in place, and a new
// file is made only under a free name: every file the program makes is named by a journal while it
// exists, and no file it did not make is touched (one that stands in the way of a change is named
// in its message). A journal is put in place only where the name is free or holds the change's own
// journal.
//
// A folder holds one journal at a time: a change that needs one while the folder still holds
// an earlier change's journal (one that waits for a file it cannot reach) first settles that
// change when it can; otherwise its step fails as a disk that is not ready.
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
        FileKeep Keep;        // of the file replaced
        bool Exists = false;  // there is a file to replace
        bool Written = false;
    };
    FileError WritePending();
    FileError ResolveEntry(Entry& e);
    FileError FreeNewNames(const Entry& e) const;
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
    // The journal that names the new files is in place.
    bool discardJournal_ = false;
    bool journalInPlace_ = false;
};

// Completes or undoes a change that an interrupted run left in folder: a whole journal whose new
// files are complete is carried out; otherwise the change is undone with the old files kept
// beside their places; a journal of new files only to be removed has them removed. Nothing is
// touched but what a whole journal names (and a whole new journal that was never put in place),
// in any folder: a damaged journal, and files named like the program's new and old files that no
// journal names, stay as they are. The folders of its links' targets are not looked at. A journal
// under the journal's name that is no regular file is neither read nor removed. Returns the paths
// (in folder) of the files it replaced, restored or deleted. A folder without a journal costs two
// look-ups.
//
// When a file that the journal names cannot be reached (ParsedJournal::Unreachable: a link's
// target on a drive that is not there), nothing is changed: the journal and every file it names
// stay until a later recovery can complete or undo the change, and *unreachable (when given)
// is that file's path.
std::vector<std::string> RecoverFolder(const std::string& folder,
                                       std::string* unreachable = nullptr);

// True when folder holds an entry under the journal's name (one look-up, for checks before every
// open).
bool HasJournal(const std::string& folder);
// True when folder holds a whole journal of the program's.
bool HasWholeJournal(const std::string& folder);
// True while a change may still be under way in folder: it holds a whole journal, or it is not
// there (a drive that is not mounted).
bool MayHoldAChange(const std::string& folder);

// True when folder holds a whole journal that names the file named name (in folder): a file of
// a change not yet completed or undone, which nothing may open, create or delete meanwhile.
bool JournalNames(const std::string& folder, const std::string& name);

// Looks without changing anything. The path of the first file that keeps this process from
// completing or undoing the change that folder's whole journal records (another user's file in a
// shared folder, a file it may not read, a file it cannot reach), or empty when there is none or
// no whole journal.
std::string RecoveryBlocker(const std::string& folder);
// The path of the first file that keeps this process from replacing the files named names in
// folder, with their new files beside them and the journal of the change, or empty. A file under a
// name the change needs that no whole journal of the program's names is one (it is never
// touched).
std::string ReplaceBlocker(const std::string& folder, const std::vector<std::string>& names);
