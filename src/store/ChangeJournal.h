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

// The text of the journal of steps in folder (ending with '/').
std::string JournalText(const std::string& folder, const std::vector<ChangeStep>& steps);

// The steps of a whole journal of folder, or nothing when it is damaged or incomplete. A link's
// target is taken only while the folder's link still leads there.
std::optional<std::vector<ChangeStep>> ParseJournal(const std::string& folder, const Bytes& bytes);
