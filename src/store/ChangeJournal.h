#pragma once
// The journal of a change of several files (store/FileSetChange.h): one line per file, the file's
// new content by length and checksum, and an END line with the checksum of everything before it.
// A journal is whole or damaged; a damaged one is never carried out. A journal is put in place
// whole (written beside its place and renamed there), and read only when it is a regular file of
// at most kMostJournalBytes.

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

// The text of the journal of steps in folder (ending with '/').
std::string JournalText(const std::string& folder, const std::vector<ChangeStep>& steps,
                        JournalKind kind = JournalKind::Change);

// A whole journal of folder, or nothing when it is damaged or incomplete (a name that is not one
// of the program's own files makes it damaged). A link's target is taken as the file of a step;
// when the folder's link no longer leads there, the journal says so (Unreachable).
std::optional<ParsedJournal> ParseJournal(const std::string& folder, const Bytes& bytes);

// The largest journal the program writes: a change of more files is refused, and a larger file
// under the journal's name is damaged (it is not read).
constexpr std::size_t kMostJournalBytes = std::size_t{16} * 1024 * 1024;

// Reads the journal at path (folder's journal, or a new journal beside it): journal is empty
// when it is damaged (also when it is too large to be one). Returns 0 or the error code: a file
// that is not there, an entry that is no regular file (kErrNotAFile), a failed read.
FileError ReadJournalFile(const std::string& folder, const std::string& path,
                          std::optional<ParsedJournal>& journal);
// True when path holds a whole journal of folder's.
bool IsWholeJournalFile(const std::string& folder, const std::string& path);

// Where a journal goes: under a free name (the name taken by anything is kErrNameTaken, or
// kErrNotAFile), or over the folder's journal, which is the change's own.
enum class JournalPlace { FreeName, OverJournal };

// Puts a journal of text in place in folder, whole: it is written beside its place, under a
// free name that it gets only once it is whole (OsWriteNewContentWhole), and renamed there. A new
// journal beside its place that is whole was never put in place (its change never began): it goes
// first; any other file there is never touched (kErrNameTaken). Returns 0 or the error code; a
// failure leaves the journal that was there.
FileError PutJournal(const std::string& folder, const std::string& text, JournalPlace place);
