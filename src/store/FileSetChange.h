#pragma once
// Changes to several files of one folder made all or nothing.
//
// Each new content is written beside its file (NewContentPath) and flushed to the disk as it is
// added. Commit then records the intended change durably in a journal file of the folder, puts
// every new file in place (a rename), deletes the files to be deleted, flushes the folder and
// removes the journal. A change interrupted before its journal is complete leaves the old files;
// one interrupted after it is completed by RecoverFolder, which the store runs before it opens
// the files of a folder. A change of a single file needs no journal: its rename is one step.
//
// Every failed step goes to the file-error handling: Retry repeats that step (what it needs is
// kept until the step succeeds or the program ends), any other answer ends the program.

#include <string>
#include <vector>

#include "store/ByteCodec.h"
#include "store/OsFiles.h"

// The journal's name in a folder. It does not match "QZ*.DAT", so it is never taken for a data
// file.
constexpr const char* kJournalName = "QZCHANGE.JNL";

class FileSetChange {
  public:
    // folder ends with '/'.
    explicit FileSetChange(std::string folder);
    FileSetChange(const FileSetChange&) = delete;
    FileSetChange& operator=(const FileSetChange&) = delete;

    // The file named name gets content (which must stay alive until Commit returns).
    void Replace(const std::string& name, const Bytes& content);
    // The file named name gets a copy of the file at sourcePath.
    void CopyFrom(const std::string& name, const std::string& sourcePath);
    // The file named name is deleted (a missing file is no error).
    void Delete(const std::string& name);

    // Puts every change in place. The new contents have been written by the calls above.
    void Commit();

  private:
    struct Entry {
        std::string Name;
        const Bytes* Content = nullptr;
        std::string Source;
        bool Remove = false;
        bool Written = false;
        FileDigest Digest;
    };
    int WritePending();
    void DiscardWritten();
    void Add(Entry entry);
    std::string JournalText() const;

    std::string folder_;
    std::vector<Entry> entries_;
};

// Completes or discards a change that an interrupted run left in folder: a whole journal whose
// new files are complete is carried out; a journal whose new files are not all complete (or a
// damaged journal) is dropped with the old files kept. Then every new file that no journal names
// is removed. Returns the paths of the files it replaced or deleted. A folder without a journal
// costs one listing.
std::vector<std::string> RecoverFolder(const std::string& folder);

// True when folder holds a journal (one look-up, for checks before every open).
bool HasJournal(const std::string& folder);
