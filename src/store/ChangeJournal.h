#pragma once
// The journal of a change of several files (store/FileSetChange.h): one line per file, the file's
// new content by length and checksum, the names of its new and old files beside it, and an END
// line with the checksum of everything before it. A journal is whole or damaged; a damaged one is
// never carried out. A journal lies in the folder of its change under a free name
// (store/WorkingFiles.h), is put in place whole (written without a name and named once whole, or
// written beside its place and renamed there), and is read only when it is a regular file (no
// link) of at most kMostJournalBytes. Only a journal that belongs to the user running the program
// is ever carried out, undone or removed.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "store/OsFiles.h"
#include "store/ProgramFiles.h"

// What a change does to one file. The journal writes each as its letter.
enum class StepKind : char {
    Replace = 'R',       // a new file takes the file's place
    WriteInPlace = 'W',  // the new content is written into the file (one of several hard links)
    Delete = 'D',
};

// The file that a step replaces or deletes. The journal writes each as its letter.
enum class OldFile : char {
    Kept = 'K',     // it was there, and is kept beside its place until the change is complete
    None = 'N',     // there was no file
    NotKept = '?',  // a journal of an earlier version: the old file is not kept
};

// One file of a change, as the journal records it.
struct ChangeStep {
    StepKind Kind = StepKind::Replace;
    OldFile Old = OldFile::None;
    std::string Name;  // in the journal's folder
    std::string Path;  // the file itself: the folder and Name, or the target of the link Name
    // Beside Path: the new file (Replace, WriteInPlace) and the old file kept (Kept, and the saved
    // old content of WriteInPlace); empty where the step has none.
    std::string NewPath;
    std::string OldPath;
    FileDigest New;
    FileDigest Saved;  // WriteInPlace: the old content saved beside the file
};

// What a whole journal records.
struct ParsedJournal {
    std::vector<ChangeStep> Steps;
    // Nothing of the change is in place: its new files (and the old contents saved beside the
    // files written in place) are only to be removed. Such a journal is kept while new files are
    // written beside the target of a link, outside the journal's folder, and while the new files
    // of a change that was undone are removed, so that those files are always named by a journal.
    bool Discard = false;
    // The first file of the change that cannot be reached now: a link's target that the folder's
    // link no longer leads to (a drive that is not there, a link changed or gone), or a file that
    // has become a link. Empty when every file can be reached.
    std::string Unreachable;
};

// True for the names a journal may hold: the program's own files ("QZ*.DAT", "CRQZ.INI").
bool IsJournalFileName(const std::string& name);

// What a journal records: a change, or new files that are only to be removed.
enum class JournalKind { Change, Discard };

// The text of the journal of steps in folder (ending with '/'), whose new and old files are named.
std::string JournalText(const std::string& folder, const std::vector<ChangeStep>& steps,
                        JournalKind kind = JournalKind::Change);

// A whole journal of folder, or nothing when it is damaged or incomplete (a name that is not one
// of the program's own files makes it damaged). A link's target is taken as the file of a step;
// when the folder's link no longer leads there, the journal says so (Unreachable).
std::optional<ParsedJournal> ParseJournal(const std::string& folder, const Bytes& bytes);

// The largest journal the program writes: a change of more files is refused, and a larger file
// under the journal's name is damaged (it is not read).
constexpr std::size_t kMostJournalBytes = std::size_t{16} * 1024 * 1024;

// Reads the journal at path (a journal of folder, or a new journal beside its place): journal is
// empty when it is damaged (also when it is too large to be one); own tells whether it belongs to
// the user running the program. Returns 0 or the error code: a file that is not there, an entry
// that is no regular file or is a link (kErrNotAFile), a failed read.
FileError ReadJournalFile(const std::string& folder, const std::string& path,
                          std::optional<ParsedJournal>& journal, bool* own = nullptr);
// True when path holds a whole journal of folder's that belongs to the user running the program.
bool IsOwnWholeJournalFile(const std::string& folder, const std::string& path);

// Puts a journal of text in place in folder, whole. With journal empty, it is made under a free
// name (store/WorkingFiles.h), written without a name and named only once whole, and journal
// gets its path; otherwise it replaces the journal at that path (the change's own): it is written
// beside it, under a free name, and renamed over it. Returns 0 or the error code; a failure leaves
// the journal that was there.
FileError PutJournal(const std::string& folder, const std::string& text, std::string& journal);
