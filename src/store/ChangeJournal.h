#pragma once
// The journal of a change of several files (store/FileSetChange.h): one line per file, the file's
// new content by length and checksum, and an END line with the checksum of everything before it.
// A journal is whole or damaged; a damaged one is never carried out.

#include <optional>
#include <string>
#include <vector>

#include "store/OsFiles.h"

// The journal's name in a folder. It does not match "QZ*.DAT", so it is never taken for a data
// file.
constexpr const char* kJournalName = "QZCHANGE.JNL";

// One file of a change, as the journal records it.
struct ChangeStep {
    // 'R' a new file takes the file's place, 'W' the file is written in place, 'D' it is deleted.
    char Kind = 'R';
    // 'K' the file was there and is kept beside its place until the change is complete; 'N' there
    // was no file; '?' (a journal of an earlier version) the old file is not kept.
    char Old = 'N';
    std::string Name;  // in the journal's folder
    std::string Path;  // the file itself: the folder and Name, or the target of the link Name
    FileDigest New;
    FileDigest Saved;  // 'W': the old content saved beside the file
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

// The text of the journal of steps in folder (ending with '/'); with discard, of a journal whose
// new files are only to be removed.
std::string JournalText(const std::string& folder, const std::vector<ChangeStep>& steps,
                        bool discard = false);

// A whole journal of folder, or nothing when it is damaged or incomplete (a name that is not one
// of the program's own files makes it damaged). A link's target is taken as the file of a step;
// when the folder's link no longer leads there, the journal says so (Unreachable).
std::optional<ParsedJournal> ParseJournal(const std::string& folder, const Bytes& bytes);
