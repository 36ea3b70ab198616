#pragma once
// Folders that interrupted changes left, for recovery to be tried on damaged journals and records
// of the folders in use: the files of a change beside links whose targets lie in another folder
// (some of them where the links no longer lead), the folders a record names, and files of the
// user's under names like the program's temporary files, which recovery must leave as they are.
// The working files of a change lie under their first names and under tagged ones, for journals
// of the earlier version (which name none of them) and of the present one (which name theirs).

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/ChangeJournal.h"
#include "store/FileSetChange.h"
#include "support/FileKinds.h"

// The folder of a change of several files, left with its new and old files beside them: files of
// the folder replaced, written in place and deleted, files replaced and written in place at the
// target of a link, a link that now leads elsewhere than the change found it, and a link into a
// folder that is not there (a drive not mounted).
class LinkedChangeFolder {
  public:
    // root is an existing folder (ending with '/') that holds the folder and the links' targets.
    explicit LinkedChangeFolder(const std::string& root);
    // The journal's folder, and the folder of the links' targets (both ending with '/').
    const std::string& Folder() const { return folder_; }
    const std::string& Targets() const { return targets_; }
    // Removes whatever is in both folders and plants the files again, without a journal.
    void Plant() const;
    // Whole journals of the change, each in the earlier version's format ("TALLYARD CHANGE 2",
    // "TALLYARD DISCARD 2") and in the present one ("TALLYARD CHANGE 3", "TALLYARD DISCARD 3"):
    // one whose every file can be reached, one with files behind links that no longer lead where
    // it names, and one of new files that are only to be removed. Those of the present format
    // name new and old files under tagged names ("QZGS3.DAT.1a2b3c4d.tmp-new"), and the first of
    // them has two steps done already.
    std::vector<Bytes> Journals() const;
    // Where a journal lies: under the journal's first name, or under a tagged one
    // ("QZCHANGE.9c8b7a65.JNL"), which a journal takes where a file of the user's holds the first.
    std::string JournalPath(bool tagged) const;
    // Puts journal at JournalPath(tagged); for the tagged one, a file of the user's under the
    // first name.
    void PlantJournal(const Bytes& journal, bool tagged) const;

  private:
    std::string folder_;
    std::string targets_;
};

// The folders that a record of the folders in use names after a back-up was killed: one holding
// the back-up's whole journal with its new files, one holding only files of the user's (one under
// the journal's name), and one that is missing.
class RecordedFolders {
  public:
    // root is an existing folder (ending with '/') that holds the three.
    explicit RecordedFolders(const std::string& root);
    const std::string& WithJournal() const { return withJournal_; }
    const std::string& UsersOnly() const { return usersOnly_; }
    const std::string& Missing() const { return missing_; }
    // Removes whatever is in the folders and plants their files again.
    void Plant() const;
    // Whole records ("TALLYARD FOLDERS 1"): of the three folders, and of two of them.
    std::vector<Bytes> Records() const;

  private:
    std::string withJournal_;
    std::string usersOnly_;
    std::string missing_;
};

// True when the file of a journal's step can be reached the way the journal names it: through
// the folder's link to the target the line names, or in the folder itself, where it is no link
// (a file deleted may be one).
bool CanReach(const std::string& folder, const ChangeStep& step);

// What recovery may change in the folder of the journal at journalPath, given the journal that
// was there (nothing when it was damaged): with a whole journal every file of which can be
// reached, each file it names with the new and old files it names beside it, and the journal
// with a new journal beside it where no entry of before (states) held that name. The same in
// every folder, whatever kind.
std::set<std::string> MayChange(const std::string& journalPath, ChangeFolder kind,
                                const std::optional<ParsedJournal>& journal,
                                const FolderStates& states);

// The paths whose entries differ between before and after, leaving out those in allowed; a link
// differs only in what it is and where it leads.
std::string ChangesBeyond(const FolderStates& before, const FolderStates& after,
                          const std::set<std::string>& allowed);
