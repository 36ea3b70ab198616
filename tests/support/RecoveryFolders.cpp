/*
 * Plants folders that look as an interrupted change or back-up left them, with journals in the
 * older and present formats, and judges afterwards which differences recovery may leave.
 * LinkedChangeFolder writes the data files, temporary files, symbolic links and user's files of
 * one change folder and its link targets, and returns journals for them. Plant must run before
 * PlantJournal, since Renew empties the folder. RecordedFolders plants back-up folders and records
 * that name them. CanReach, MayChange and ChangesBeyond take a journal and two StatesOf snapshots
 * and report each difference outside the paths the journal's steps may change.
 */
#include "support/RecoveryFolders.h"

#include <algorithm>
#include <filesystem>

#include "store/OsFiles.h"
#include "store/ProgramFiles.h"
#include "support/Fixtures.h"
#include "support/Journals.h"

namespace fs = std::filesystem;

namespace {

// Every user's file holds this, so a file found changed or gone shows that recovery touched
// something of the user's.
const Bytes kNotes = TextBytes("the user's own notes");

// The contents of the files of the changes: old and new content of each file differ.
const Bytes kGamesOld = Filled(220, 'g');
const Bytes kGamesNew = Filled(330, 'G');
const Bytes kRosterOld = Filled(160, 'n');
const Bytes kRosterNew = Filled(192, 'N');
const Bytes kInfoOld = Filled(100, 'i');
const Bytes kResultsOld = Filled(110, 'r');
const Bytes kResultsNew = Filled(220, 'R');
const Bytes kLinkedRosterOld = Filled(64, 'o');
const Bytes kLinkedRosterNew = Filled(96, 'O');
// The content of a link's present target, which no journal names.
const Bytes kMoved = Filled(50, 'm');
const Bytes kAwayOld = Filled(70, 'a');
const Bytes kAwayNew = Filled(90, 'A');

// Files of the user's whose names the program also uses for its own temporary files (tagged
// ones too).
const std::vector<std::string> kUsersNames = {
    "QZGS9.DAT.tmp-old",    "CRQZ.INI.tmp-new",   "QZCHANGE.JNL.tmp-old",
    "QZCOPY.JNL.tmp-new",   "QZPN1.DAT.tmp-copy", "notes.txt",
    "QZCHANGE.JNL.tmp-new", "QZCOPY.JNL",         "QZGS3.DAT.0f0f0f0f.tmp-old",
};

// The tags of the working files of the present format's journals.
constexpr const char* kGamesTag = ".1a2b3c4d";
constexpr const char* kRosterTag = ".5e6f7a8b";
constexpr const char* kResultsTag = ".0badf00d";
constexpr const char* kLinkedRosterTag = ".c0ffee00";
constexpr const char* kAwayTag = ".77aa88bb";
constexpr const char* kDoneGamesTag = ".2468ace0";
constexpr const char* kDoneInfoTag = ".13579bdf";
constexpr const char* kDeletedInfoTag = ".9f8e7d6c";
constexpr const char* kTaggedJournal = "QZCHANGE.9c8b7a65.JNL";

void Renew(const std::string& folder) {
    // Removing first leaves nothing of an earlier Plant behind, and create_directories also makes
    // any missing parents.
    fs::remove_all(folder);
    fs::create_directories(folder);
}

void PlantUsersFiles(const std::string& folder) {
    // The files are planted in both the change folder and the targets, so a recovery that removes
    // files by their temporary-looking names shows up in Differences.
    for (const std::string& name : kUsersNames)
        WriteFileBytes(folder + name, kNotes);
}

// A folder in root, named by root's path without links (as a link's target is named).
std::string In(const std::string& root, const std::string& name) {
    // canonical throws if root is missing. The journals name targets by this path and CanReach
    // compares it with a resolved link, so a root reached through a link would not match.
    return fs::canonical(root).string() + "/" + name + "/";
}

}  // namespace

// Only names the folders; nothing is written until Plant.
LinkedChangeFolder::LinkedChangeFolder(const std::string& root)
    : folder_(In(root, "change")), targets_(In(root, "targets")) {}

void LinkedChangeFolder::Plant() const {
    Renew(folder_);
    Renew(targets_);
    const std::string& f = folder_;
    const std::string& t = targets_;
    // QZGS3 is to be replaced with its old file kept, QZPN3 is written in place with its saved old
    // content beside it, and QZPI3 is to be deleted, as the journals name them.
    WriteFileBytes(f + "QZGS3.DAT", kGamesOld);
    WriteFileBytes(f + "QZGS3.DAT.tmp-new", kGamesNew);
    WriteFileBytes(f + "QZPN3.DAT", kRosterOld);
    WriteFileBytes(f + "QZPN3.DAT.tmp-new", kRosterNew);
    WriteFileBytes(f + "QZPN3.DAT.tmp-old", kRosterOld);
    WriteFileBytes(f + "QZPI3.DAT", kInfoOld);
    // Replaced at a link's target, and written in place at another.
    WriteFileBytes(t + "results3", kResultsOld);
    WriteFileBytes(t + "results3.tmp-new", kResultsNew);
    // The journal step names the path this link resolves to, so CanReach accepts it.
    fs::create_symlink(t + "results3", f + "QZPS3.DAT");
    WriteFileBytes(t + "roster4", kLinkedRosterOld);
    WriteFileBytes(t + "roster4.tmp-new", kLinkedRosterNew);
    WriteFileBytes(t + "roster4.tmp-old", kLinkedRosterOld);
    fs::create_symlink(t + "roster4", f + "QZPN4.DAT");
    // A link that leads elsewhere now than to the target the change found (games5).
    WriteFileBytes(t + "games5", kAwayOld);
    WriteFileBytes(t + "games5.tmp-new", kAwayNew);
    WriteFileBytes(t + "moved5", kMoved);
    // The journal names games5 but the link now resolves to moved5, so CanReach fails and
    // MayChange allows nothing for that journal.
    fs::create_symlink(t + "moved5", f + "QZGS5.DAT");
    // A link into a folder that is not there.
    fs::create_symlink(t + "unplugged/results5", f + "QZPS5.DAT");
    // The same new and old files under tagged names.
    WriteFileBytes(f + "QZGS3.DAT" + kGamesTag + ".tmp-new", kGamesNew);
    WriteFileBytes(f + "QZPN3.DAT" + kRosterTag + ".tmp-new", kRosterNew);
    WriteFileBytes(f + "QZPN3.DAT" + kRosterTag + ".tmp-old", kRosterOld);
    WriteFileBytes(t + "results3" + kResultsTag + ".tmp-new", kResultsNew);
    WriteFileBytes(t + "roster4" + kLinkedRosterTag + ".tmp-new", kLinkedRosterNew);
    WriteFileBytes(t + "roster4" + kLinkedRosterTag + ".tmp-old", kLinkedRosterOld);
    WriteFileBytes(t + "games5" + kAwayTag + ".tmp-new", kAwayNew);
    // Two steps done: a file replaced (its old file kept) and a file deleted (moved to its old
    // file).
    WriteFileBytes(f + "QZGS6.DAT", kGamesNew);
    WriteFileBytes(f + "QZGS6.DAT" + kDoneGamesTag + ".tmp-old", kGamesOld);
    WriteFileBytes(f + "QZPI6.DAT" + kDoneInfoTag + ".tmp-old", kInfoOld);
    PlantUsersFiles(f);
    PlantUsersFiles(t);
}

std::vector<Bytes> LinkedChangeFolder::Journals() const {
    const std::string& t = targets_;
    // A version 2 line gives the kind, the digest of the new content, K or N, then the name.
    const std::string games = "R " + DigestWords(kGamesNew) + " K QZGS3.DAT";
    const std::string roster =
        "W " + DigestWords(kRosterNew) + " " + DigestWords(kRosterOld) + " QZPN3.DAT";
    // A linked file's line ends with the target path the change found.
    const std::string results = "R " + DigestWords(kResultsNew) + " K QZPS3.DAT " + t + "results3";
    const std::string linkedRoster = "W " + DigestWords(kLinkedRosterNew) + " " +
                                     DigestWords(kLinkedRosterOld) + " QZPN4.DAT " + t + "roster4";
    const std::string moved = "R " + DigestWords(kAwayNew) + " K QZGS5.DAT " + t + "games5";
    const std::string unplugged =
        "R " + DigestWords(kAwayNew) + " N QZPS5.DAT " + t + "unplugged/results5";
    // The present format: "new old" names before the file's name.
    const auto beside = [](const std::string& stem, const char* tag, bool old) {
        // beside("QZGS6.DAT", kDoneGamesTag, true) gives the tagged .tmp-new and .tmp-old names;
        // with old false, the second name is "-".
        return stem + tag + ".tmp-new " + (old ? stem + tag + ".tmp-old" : std::string("-"));
    };
    const std::string doneGames = "R " + DigestWords(kGamesNew) + " K " +
                                  beside("QZGS6.DAT", kDoneGamesTag, true) + " QZGS6.DAT";
    // A deletion has no new file, hence the "-", followed by the deleted file's tagged old file.
    const std::string doneInfo =
        std::string("D K - QZPI6.DAT") + kDoneInfoTag + ".tmp-old QZPI6.DAT";
    const std::string games3 =
        "R " + DigestWords(kGamesNew) + " K " + beside("QZGS3.DAT", kGamesTag, true) + " QZGS3.DAT";
    const std::string roster3 = "W " + DigestWords(kRosterNew) + " " + DigestWords(kRosterOld) +
                                " " + beside("QZPN3.DAT", kRosterTag, true) + " QZPN3.DAT";
    const std::string deleted3 =
        std::string("D K - QZPI3.DAT") + kDeletedInfoTag + ".tmp-old QZPI3.DAT";
    const std::string results3 = "R " + DigestWords(kResultsNew) + " K " +
                                 beside("results3", kResultsTag, true) + " QZPS3.DAT " + t +
                                 "results3";
    const std::string linkedRoster3 =
        "W " + DigestWords(kLinkedRosterNew) + " " + DigestWords(kLinkedRosterOld) + " " +
        beside("roster4", kLinkedRosterTag, true) + " QZPN4.DAT " + t + "roster4";
    // A present-format line may name untagged temporary files, the same files the version 2
    // journals use.
    const std::string plainGames3 =
        "R " + DigestWords(kGamesNew) + " K QZGS3.DAT.tmp-new QZGS3.DAT.tmp-old QZGS3.DAT";
    const std::string moved3 = "R " + DigestWords(kAwayNew) + " K " +
                               beside("games5", kAwayTag, true) + " QZGS5.DAT " + t + "games5";
    // No old file is kept (N), so the second name is "-".
    const std::string unplugged3 = "R " + DigestWords(kAwayNew) +
                                   " N results5.tmp-new - QZPS5.DAT " + t + "unplugged/results5";
    const std::string discardGames3 = "R " + DigestWords(kGamesNew) + " K " +
                                      beside("QZGS3.DAT", kGamesTag, false) + " QZGS3.DAT";
    // The three version 2 journals come first (change, change with moved and dangling links,
    // discard), then the present format's three in the same roles. The second of each three holds
    // steps that CanReach rejects.
    return {
        JournalImage({games, roster, "D K QZPI3.DAT", results, linkedRoster}),
        JournalImage({games, moved, unplugged}),
        JournalImage({games, results, linkedRoster}, "TALLYARD DISCARD 2"),
        JournalImage({doneGames, doneInfo, games3, roster3, deleted3, results3, linkedRoster3},
                     "TALLYARD CHANGE 3"),
        JournalImage({plainGames3, moved3, unplugged3}, "TALLYARD CHANGE 3"),
        JournalImage({discardGames3, results3, linkedRoster3}, "TALLYARD DISCARD 3"),
    };
}

std::string LinkedChangeFolder::JournalPath(bool tagged) const {
    return folder_ + (tagged ? kTaggedJournal : kJournalName);
}

void LinkedChangeFolder::PlantJournal(const Bytes& journal, bool tagged) const {
    // A tagged journal gets the user's notes under the plain journal name beside it, so the folder
    // holds a file of that name that is not a journal.
    if (tagged) WriteFileBytes(folder_ + kJournalName, kNotes);
    WriteFileBytes(JournalPath(tagged), journal);
}

// missing_ is only named and never created.
RecordedFolders::RecordedFolders(const std::string& root)
    : withJournal_(In(root, "backup")),
      usersOnly_(In(root, "usersfolder")),
      missing_(In(root, "unplugged")) {}

void RecordedFolders::Plant() const {
    Renew(withJournal_);
    Renew(usersOnly_);
    // missing_ is removed and not made again, so both records name a folder that is not there.
    fs::remove_all(missing_);
    // A back-up killed with its journal in place: one file new, one to be replaced.
    const std::string& b = withJournal_;
    WriteFileBytes(b + "QZGS1.DAT.tmp-new", kGamesNew);
    WriteFileBytes(b + "QZPS1.DAT", kResultsOld);
    WriteFileBytes(b + "QZPS1.DAT.tmp-new", kResultsNew);
    // QZGS1 is new with no old file (N), and QZPS1 is replaced with its old file kept (K).
    WriteFileBytes(b + kJournalName,
                   JournalImage({"R " + DigestWords(kGamesNew) + " N QZGS1.DAT",
                                 "R " + DigestWords(kResultsNew) + " K QZPS1.DAT"}));
    PlantUsersFiles(b);
    // The user's files, one under the journal's name and one beside it.
    const std::string& u = usersOnly_;
    PlantUsersFiles(u);
    // With no journal in this folder, the games file and its .tmp-new are the user's as well.
    WriteFileBytes(u + "QZGS1.DAT", kGamesOld);
    WriteFileBytes(u + "QZGS1.DAT.tmp-new", kGamesNew);
    WriteFileBytes(u + kJournalName, kNotes);
    WriteFileBytes(u + kJournalName + ".tmp-new", kNotes);
}

std::vector<Bytes> RecordedFolders::Records() const {
    const auto record = [](const std::vector<std::string>& folders) {
        // A record is its header line followed by one folder path per line, each ending with '/'
        // as In gives it.
        std::string text = "TALLYARD FOLDERS 1\n";
        for (const std::string& folder : folders)
            text += folder + "\n";
        return TextBytes(text);
    };
    // The first record lists all three folders; the second puts the missing one before the folder
    // with a journal.
    return {record({withJournal_, usersOnly_, missing_}), record({missing_, withJournal_})};
}

bool CanReach(const std::string& folder, const ChangeStep& step) {
    const std::string path = folder + step.Name;
    if (step.Path == path) {
        return step.Kind == StepKind::Delete || step.Old == OldFile::None || !OsIsLink(path);
    }
    std::string target;
    return OsResolveLinks(path, target) == 0 && target == step.Path;
}

std::set<std::string> MayChange(const std::string& journalPath, ChangeFolder,
                                const std::optional<ParsedJournal>& journal,
                                const FolderStates& states) {
    std::set<std::string> paths;
    const std::string folder = FolderOf(journalPath);
    // One step out of reach rules out the whole journal, and the empty set lets nothing change.
    if (journal && !std::all_of(journal->Steps.begin(), journal->Steps.end(),
                                [&](const ChangeStep& s) { return CanReach(folder, s); })) {
        return paths;
    }
    if (journal) {
        for (const ChangeStep& s : journal->Steps)
            paths.insert({s.Path, s.NewPath, s.OldPath});
        paths.insert(journalPath);
        // A journal that replaces it is written beside it under a name that is free.
        if (!states.count(journalPath + ".tmp-new")) paths.insert(journalPath + ".tmp-new");
    }
    return paths;
}

// Compares the two snapshots after leaving out every allowed path, so an empty result means
// nothing outside those paths changed.
std::string ChangesBeyond(const FolderStates& before, const FolderStates& after,
                          const std::set<std::string>& allowed) {
    // A link is the same link while it leads to the same place, whatever its target holds (the
    // target is an entry of its own).
    const auto outside = [&](const FolderStates& states) {
        FolderStates kept;
        // Each entry is taken by value so that a link's state can be cut down without touching the
        // snapshot.
        for (auto [path, state] : states) {
            if (allowed.count(path)) continue;
            // Only a link's type and text are kept, because its mode, link count and content come
            // from its target.
            if (!state.LinkTo.empty()) state = FileState{{}, state.Type, 0, state.LinkTo, 0};
            kept.emplace(path, state);
        }
        return kept;
    };
    return Differences(outside(before), outside(after));
}
