// Changes of several files made all or nothing, and the recovery of a change that an
// interrupted run left behind.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "shell/Installation.h"
#include "shell/Startup.h"
#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "store/SystemCalls.h"
#include "support/CountedCalls.h"
#include "support/FaultyCalls.h"
#include "support/FileKinds.h"
#include "support/Fixtures.h"
#include "support/Journals.h"
#include "support/OrdinaryUser.h"

namespace {

namespace fs = std::filesystem;

class FileSetChangeTest : public StoreTest {
  protected:
    std::string At(const std::string& name) const { return DataFolder() + name; }

    // Every file of the data folder by name.
    std::map<std::string, Bytes> Folder() const {
        std::map<std::string, Bytes> files;
        for (const auto& entry : fs::directory_iterator(DataFolder()))
            files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
        return files;
    }

    void Put(const std::string& name, const Bytes& bytes) { WriteFileBytes(At(name), bytes); }

    // Makes team 1's games file a link to old games in a folder beside the data folder, and
    // returns that folder; Away() is where it goes when it is away (a drive not mounted).
    std::string LinkTheGamesFile() {
        const std::string linked = fs::weakly_canonical(DataFolder() + "../linked").string() + "/";
        fs::create_directories(linked);
        WriteFileBytes(linked + "games", Filled(400, 'g'));
        fs::create_symlink(linked + "games", At("QZGS1.DAT"));
        return linked;
    }
    std::string Away() const {
        return fs::weakly_canonical(DataFolder() + "../away").string() + "/";
    }
    // The start's word on a change that waits for the linked games file.
    static std::string Unreachable(const std::string& linked) {
        return ": The last change of the data files could not be completed, because the file "
               "games in the folder " +
               linked + " cannot be reached. It will be completed when that folder is back.";
    }

    // The files an interrupted change left, and what recovery makes of them.
    struct RecoveryRow {
        std::string Case;
        std::map<std::string, Bytes> Present;
        std::map<std::string, Bytes> Expected;
    };
    void ExpectRecovered(const std::vector<RecoveryRow>& rows) {
        for (const RecoveryRow& row : rows) {
            fs::remove_all(DataFolder());
            fs::create_directories(DataFolder());
            for (const auto& [name, bytes] : row.Present)
                Put(name, bytes);
            RecoverFolder(DataFolder());
            EXPECT_EQ(Folder(), row.Expected) << row.Case;
        }
        EXPECT_TRUE(host_.Messages.empty());
    }
};

// A journal as Commit writes it: a header line, one line per file ("R length checksum name" to
// replace, "D name" to delete), and an END line with the checksum of everything before it.
Bytes Journal(const std::vector<std::pair<std::string, const Bytes*>>& entries) {
    std::string text = "TALLYARD CHANGE 1\n";
    for (const auto& [name, content] : entries) {
        if (content) {
            text += "R " + DigestWords(*content) + " " + name + "\n";
        } else {
            text += "D " + name + "\n";
        }
    }
    text += "END " + ChecksumHex(TextBytes(text)) + "\n";
    return TextBytes(text);
}

const Bytes kOldGames = Filled(400, 'g');
const Bytes kNewGames = Filled(600, 'G');
const Bytes kOldResults = Filled(220, 'r');
const Bytes kNewResults = Filled(330, 'R');
const Bytes kRoster = Filled(201, 'n');

TEST_F(FileSetChangeTest, CommitReplacesAndDeletesEveryFileAndLeavesNothingBeside) {
    Put("QZGS1.DAT", kOldGames);
    Put("QZPS1.DAT", kOldResults);
    Put("QZPN1.DAT", kRoster);
    FileSetChange change(DataFolder());
    change.Replace("QZGS1.DAT", kNewGames);
    change.Replace("QZPS1.DAT", kNewResults);
    change.Delete("QZPN1.DAT");
    change.Delete("QZPI1.DAT");  // missing: no error
    // Nothing is in place before the commit.
    EXPECT_EQ(ReadFileBytes(At("QZGS1.DAT")), kOldGames);
    EXPECT_EQ(ReadFileBytes(At("QZGS1.DAT.tmp-new")), kNewGames);
    change.Commit();
    const std::map<std::string, Bytes> expected = {{"QZGS1.DAT", kNewGames},
                                                   {"QZPS1.DAT", kNewResults}};
    EXPECT_EQ(Folder(), expected);
    EXPECT_TRUE(host_.Messages.empty());
}

// Counts the system calls of each kind.
class CallsByKind : public SystemCalls {
  public:
    std::map<std::string, int> Calls;
    int Open(const std::string& path, int flags, mode_t mode) override {
        ++Calls["open"];
        return SystemCalls::Open(path, flags, mode);
    }
    int Close(int fd) override {
        ++Calls["close"];
        return SystemCalls::Close(fd);
    }
    ssize_t PWrite(int fd, const void* buf, std::size_t n, off_t offset) override {
        ++Calls["write"];
        return SystemCalls::PWrite(fd, buf, n, offset);
    }
    int Fsync(int fd) override {
        ++Calls["fsync"];
        return SystemCalls::Fsync(fd);
    }
    int Rename(const std::string& from, const std::string& to) override {
        ++Calls["rename"];
        return SystemCalls::Rename(from, to);
    }
    int RenameNoReplace(const std::string& from, const std::string& to) override {
        ++Calls["rename"];
        return SystemCalls::RenameNoReplace(from, to);
    }
    int OpenUnnamed(const std::string& folder, mode_t mode) override {
        ++Calls["open"];
        return SystemCalls::OpenUnnamed(folder, mode);
    }
    int LinkUnnamed(int fd, const std::string& path) override {
        ++Calls["link"];
        return SystemCalls::LinkUnnamed(fd, path);
    }
    int Unlink(const std::string& path) override {
        ++Calls["unlink"];
        return SystemCalls::Unlink(path);
    }
    int Fstat(int fd, struct stat& st) override {
        ++Calls["fstat"];
        return SystemCalls::Fstat(fd, st);
    }
    int Stat(const std::string& path, struct stat& st) override {
        ++Calls["stat"];
        return SystemCalls::Stat(path, st);
    }
    int Lstat(const std::string& path, struct stat& st) override {
        ++Calls["lstat"];
        return SystemCalls::Lstat(path, st);
    }
    int Fchmod(int fd, mode_t mode) override {
        ++Calls["fchmod"];
        return SystemCalls::Fchmod(fd, mode);
    }
    int Fchown(int fd, uid_t owner, gid_t group) override {
        ++Calls["fchown"];
        return SystemCalls::Fchown(fd, owner, group);
    }
};

// What a change of one file and of two files costs: each file is looked up once before its new
// content is written (the look-up that finds it is no link tells its mode and owner), and so is
// the name of its new file, which must be free, and in a journaled change the name of the old file
// it keeps; those old files are removed without looking them up first; a change looks once for a
// journal that an earlier change left before it puts in place the journal that names its new
// files. The flushes are those that the change needs: that journal and the folder after it, each
// new file (two together, by one flush of their file system, which is not counted), the journal of
// a change of two files, and the folder after that journal is in place, after the files are, and
// after the journal is gone. A journal is written without a name and named once it is whole (a
// link, which fails where the name is taken), so that no part of it ever stands under a name; the
// journal that replaces it is renamed over it.
TEST_F(FileSetChangeTest, AChangeMakesOnlyTheSystemCallsItNeeds) {
    struct Row {
        std::vector<std::string> Names;
        std::map<std::string, int> Calls;
    };
    const std::vector<Row> rows = {
        {{"QZPS1.DAT"},
         {{"lstat", 3},
          {"open", 5},
          {"write", 2},
          {"fstat", 1},
          {"fchmod", 1},
          {"fsync", 5},
          {"close", 5},
          {"rename", 1},
          {"link", 1},
          {"unlink", 1}}},
        {{"QZGS1.DAT", "QZPS1.DAT"},
         {{"lstat", 13},
          {"open", 9},
          {"write", 4},
          {"fstat", 2},
          {"fchmod", 2},
          {"fsync", 6},
          {"close", 9},
          {"rename", 5},
          {"link", 2},
          {"unlink", 3}}},
    };
    for (const Row& row : rows) {
        Put("QZGS1.DAT", kOldGames);
        Put("QZPS1.DAT", kOldResults);
        CallsByKind counted;
        {
            InstalledCalls installed(counted);
            FileSetChange change(DataFolder());
            std::vector<FileSetChange::NamedContent> files;
            for (const std::string& name : row.Names)
                files.push_back({name, name == "QZGS1.DAT" ? &kNewGames : &kNewResults});
            change.Replace(files);
            change.Commit();
        }
        EXPECT_EQ(counted.Calls, row.Calls) << row.Names.size() << " files";
        const std::map<std::string, Bytes> expected = {
            {"QZGS1.DAT", row.Names.size() > 1 ? kNewGames : kOldGames},
            {"QZPS1.DAT", kNewResults}};
        EXPECT_EQ(Folder(), expected);
    }
    EXPECT_TRUE(host_.Messages.empty());
}

// The files of a folder, added to a base.
std::map<std::string, Bytes> With(std::map<std::string, Bytes> base,
                                  const std::map<std::string, Bytes>& more) {
    for (const auto& [name, bytes] : more)
        base[name] = bytes;
    return base;
}

TEST_F(FileSetChangeTest, RecoveryCompletesOrDiscardsWhatAnInterruptedChangeLeft) {
    const std::map<std::string, Bytes> oldFiles = {
        {"QZGS1.DAT", kOldGames}, {"QZPS1.DAT", kOldResults}, {"QZPN1.DAT", kRoster}};
    const std::map<std::string, Bytes> newFiles = {{"QZGS1.DAT", kNewGames},
                                                   {"QZPS1.DAT", kNewResults}};
    const Bytes journal =
        Journal({{"QZGS1.DAT", &kNewGames}, {"QZPS1.DAT", &kNewResults}, {"QZPN1.DAT", nullptr}});
    Bytes damaged = journal;
    damaged[25] ^= 1;
    const std::map<std::string, Bytes> bothNew = {{"QZGS1.DAT.tmp-new", kNewGames},
                                                  {"QZPS1.DAT.tmp-new", kNewResults}};
    const std::vector<RecoveryRow> rows = {
        {"journal and every new file complete: carried out",
         With(oldFiles, With(bothNew, {{"QZCHANGE.JNL", journal}})), newFiles},
        {"the games file already in place: the rest follows",
         With(oldFiles, {{"QZGS1.DAT", kNewGames},
                         {"QZPS1.DAT.tmp-new", kNewResults},
                         {"QZCHANGE.JNL", journal}}),
         newFiles},
        {"every file in place, the journal not yet removed",
         With(newFiles, {{"QZCHANGE.JNL", journal}}), newFiles},
        {"a new file incomplete: dropped, the old files kept",
         With(oldFiles, {{"QZGS1.DAT.tmp-new", kNewGames},
                         {"QZPS1.DAT.tmp-new", Filled(300, 'R')},
                         {"QZCHANGE.JNL", journal}}),
         oldFiles},
        // Nothing shows that a damaged journal, or files beside no journal, are the program's:
        // they stay as they are.
        {"a damaged journal: left as it is",
         With(oldFiles, With(bothNew, {{"QZCHANGE.JNL", damaged}})),
         With(oldFiles, With(bothNew, {{"QZCHANGE.JNL", damaged}}))},
        {"a journal cut short: left as it is",
         With(oldFiles,
              With(bothNew, {{"QZCHANGE.JNL", Bytes(journal.begin(), journal.end() - 3)}})),
         With(oldFiles,
              With(bothNew, {{"QZCHANGE.JNL", Bytes(journal.begin(), journal.end() - 3)}}))},
        {"no journal: files named like new files and copies stay, a whole journal never put in "
         "place goes",
         With(oldFiles, {{"QZGS1.DAT.tmp-new", kNewGames},
                         {"QZPS1.DAT.tmp-copy", kNewResults},
                         {"QZCHANGE.JNL.tmp-new", journal}}),
         With(oldFiles, {{"QZGS1.DAT.tmp-new", kNewGames}, {"QZPS1.DAT.tmp-copy", kNewResults}})},
    };
    ExpectRecovered(rows);
}

TEST_F(FileSetChangeTest, RecoveryCompletesOrUndoesAChangeThatKeptItsOldFiles) {
    const Bytes kOldRoster = Filled(201, 'n');
    const Bytes kNewRoster = Filled(402, 'N');
    const Bytes kTorn = Filled(100, 'R');
    const std::map<std::string, Bytes> oldFiles = {
        {"QZGS1.DAT", kOldGames}, {"QZPS1.DAT", kOldResults}, {"QZPN1.DAT", kOldRoster}};
    const std::map<std::string, Bytes> newFiles = {
        {"QZGS1.DAT", kNewGames}, {"QZPS1.DAT", kNewResults}, {"QZPN1.DAT", kNewRoster}};
    const Bytes journal = JournalImage(
        {"R " + DigestWords(kNewGames) + " K QZGS1.DAT",
         "R " + DigestWords(kNewResults) + " K QZPS1.DAT",
         "W " + DigestWords(kNewRoster) + " " + DigestWords(kOldRoster) + " QZPN1.DAT"});
    // Every new file written and the roster's old content saved, nothing in place yet; the
    // rows change some files of it (an empty content: the file is gone).
    const std::map<std::string, Bytes> written = With(oldFiles, {{"QZGS1.DAT.tmp-new", kNewGames},
                                                                 {"QZPS1.DAT.tmp-new", kNewResults},
                                                                 {"QZPN1.DAT.tmp-new", kNewRoster},
                                                                 {"QZPN1.DAT.tmp-old", kOldRoster},
                                                                 {"QZCHANGE.JNL", journal}});
    const auto from = [&](const std::map<std::string, Bytes>& changed) {
        std::map<std::string, Bytes> files = With(written, changed);
        std::erase_if(files, [](const auto& file) { return file.second.empty(); });
        return files;
    };
    const std::vector<RecoveryRow> rows = {
        {"new files written, nothing in place: completed", written, newFiles},
        {"the games file moved beside its place: completed",
         from({{"QZGS1.DAT", {}}, {"QZGS1.DAT.tmp-old", kOldGames}}), newFiles},
        {"the games file in place, the results' new file torn: undone",
         from({{"QZGS1.DAT", kNewGames},
               {"QZGS1.DAT.tmp-new", {}},
               {"QZGS1.DAT.tmp-old", kOldGames},
               {"QZPS1.DAT.tmp-new", kTorn}}),
         oldFiles},
        {"the roster written in place, the results' new file torn: written back",
         from({{"QZPN1.DAT", kNewRoster}, {"QZPS1.DAT.tmp-new", kTorn}}), oldFiles},
        {"an old file already removed: past undoing, completed",
         from({{"QZGS1.DAT", kNewGames},
               {"QZGS1.DAT.tmp-new", {}},
               {"QZPS1.DAT", kNewResults},
               {"QZPS1.DAT.tmp-new", {}},
               {"QZPS1.DAT.tmp-old", kOldResults},
               {"QZPN1.DAT", kNewRoster}}),
         newFiles},
    };
    ExpectRecovered(rows);
}

// Recovery removes only what the program can show it made: in the data folder as outside it, only
// what a whole journal names (the new and old files beside a target that a link of the folder
// still leads to, too). Without such a journal the folders of the links' targets are not looked
// at; files named like the new and old files of the program's files stay; and a journal that
// names any file but the program's own is damaged, and stays. A data folder of hundreds of files
// costs no look-up per file.
TEST_F(FileSetChangeTest, RecoveryTouchesOnlyWhatTheProgramMade) {
    const std::string outside = fs::weakly_canonical(DataFolder() + "../outside").string() + "/";
    const Bytes notes = TextBytes("the user's notes");
    const Bytes damagedJournal = JournalImage({"D K mynotes.txt"});
    struct Row {
        std::string Case;
        std::vector<std::string> Kept;  // in the data folder, or outside
        std::vector<std::string> Removed;
    };
    const std::vector<Row> rows = {
        {"a link's target: its new and old files are the user's",
         {outside + "notes.txt.tmp-new", outside + "notes.txt.tmp-old", outside + "notes.txt"},
         {}},
        {"a link to a folder: a file beside the folder is the user's",
         {outside + "sub.tmp-new", outside + "sub.tmp-old"},
         {}},
        {"files of other names in the data folder",
         {At("mynotes.txt"), At("notes.tmp-new"), At("QZnotes.tmp-new"), At("QZPS1.DAT.bak")},
         {}},
        {"files named like the new and old files of the program's files",
         {At("QZGS3.DAT.tmp-new"), At("QZGS3.DAT.tmp-old"), At("CRQZ.INI.tmp-new"),
          At("QZCHANGE.JNL.tmp-new")},
         {}},
    };
    fs::create_directories(outside + "sub");
    WriteFileBytes(outside + "notes.txt", notes);
    fs::create_symlink(outside + "notes.txt", At("QZGS1.DAT"));
    fs::create_symlink(outside + "sub", At("QZPS1.DAT"));
    for (int team = 1; team <= 20; ++team)
        Put("QZPN" + std::to_string(team) + ".DAT", kRoster);
    for (const Row& row : rows) {
        for (const std::string& path : row.Kept) {
            if (!PathExists(path)) WriteFileBytes(path, notes);
        }
        for (const std::string& path : row.Removed)
            WriteFileBytes(path, notes);
    }
    // A journal that names a file of the user's is damaged: it stays, and so does the file.
    Put("QZCHANGE.JNL", damagedJournal);

    CountedCalls counted;
    {
        InstalledCalls installed(counted);
        RecoverFolder(DataFolder());
    }
    for (const Row& row : rows) {
        for (const std::string& path : row.Kept)
            EXPECT_EQ(ReadFileBytes(path), notes) << row.Case << ": " << path;
        for (const std::string& path : row.Removed)
            EXPECT_FALSE(PathExists(path)) << row.Case << ": " << path;
    }
    EXPECT_EQ(ReadFileBytes(At("QZCHANGE.JNL")), damagedJournal);
    for (const auto& [path, times] : counted.Looks) {
        EXPECT_NE(path.rfind(outside, 0), 0u) << path;
        EXPECT_EQ(path.find("QZPN"), std::string::npos) << path;
    }
    EXPECT_TRUE(host_.Messages.empty());
}

// A journal names only the program's own files: any other name makes it damaged.
TEST(ChangeJournalNames, OnlyTheProgramsOwnFiles) {
    const std::pair<const char*, bool> names[] = {
        {"QZGS1.DAT", true},     {"QZTEAMS.DAT", true},   {"QZRPTFMT.DAT", true},
        {"CRQZ.INI", true},      {"mynotes.txt", false},  {"QZGS1.DAT.tmp-new", false},
        {"QZCHANGE.JNL", false}, {"qzgs1.dat", false},    {"CRQZ.INI.bak", false},
        {"QZ.DA", false},        {"../QZGS1.DAT", false}, {"QZ GS.DAT", false},
    };
    for (const auto& [name, own] : names)
        EXPECT_EQ(IsJournalFileName(name), own) << name;
}

// A new or old file under a change's names that is a symbolic link is not the program's: recovery
// never reads a file's new or old content through it and never moves it into a data file's
// place, even when a journal's digest matches what it leads to.
TEST_F(FileSetChangeTest, RecoveryNeverTakesAPlantedLinkForANewOrOldFile) {
    const std::string outside = fs::weakly_canonical(DataFolder() + "../outside").string() + "/";
    const Bytes notes = TextBytes("the user's notes, which a journal's digest matches");
    const Bytes kOldRoster = Filled(201, 'n');
    const std::string link = outside + "notes.txt";
    struct Row {
        std::string Case;
        std::vector<std::string> Lines;
        std::map<std::string, Bytes> Files;     // beside the journal
        std::vector<std::string> Links;         // names that are links to the notes
        std::map<std::string, Bytes> Expected;  // the folder afterwards
    };
    const std::vector<Row> rows = {
        {"a new file that is a link: the change is undone",
         {"R " + DigestWords(notes) + " K QZGS1.DAT"},
         {{"QZGS1.DAT", kOldGames}},
         {"QZGS1.DAT.tmp-new"},
         {{"QZGS1.DAT", kOldGames}}},
        {"an old content saved beside a file written in place that is a link",
         {"W " + DigestWords(kNewResults) + " " + DigestWords(notes) + " QZPS1.DAT",
          "R " + DigestWords(kNewGames) + " K QZGS1.DAT"},
         {{"QZPS1.DAT", kOldResults},
          {"QZPS1.DAT.tmp-new", kNewResults},
          {"QZGS1.DAT", kOldGames},
          {"QZGS1.DAT.tmp-new", Filled(10, 'G')}},
         {"QZPS1.DAT.tmp-old"},
         {{"QZPS1.DAT", kOldResults}, {"QZGS1.DAT", kOldGames}}},
        {"a deleted file's old file that is a link",
         {"D K QZPN1.DAT", "R " + DigestWords(kNewGames) + " K QZGS1.DAT"},
         {{"QZGS1.DAT", kOldGames}, {"QZGS1.DAT.tmp-new", Filled(10, 'G')}},
         {"QZPN1.DAT.tmp-old"},
         {{"QZGS1.DAT", kOldGames}}},
    };
    fs::create_directories(outside);
    WriteFileBytes(link, notes);
    for (const Row& row : rows) {
        fs::remove_all(DataFolder());
        fs::create_directories(DataFolder());
        for (const auto& [name, bytes] : row.Files)
            Put(name, bytes);
        for (const std::string& name : row.Links)
            fs::create_symlink(link, At(name));
        Put("QZCHANGE.JNL", JournalImage(row.Lines));
        RecoverFolder(DataFolder());
        EXPECT_EQ(Folder(), row.Expected) << row.Case;
        for (const auto& entry : fs::directory_iterator(DataFolder()))
            EXPECT_FALSE(entry.is_symlink()) << row.Case << ": " << entry.path();
        EXPECT_EQ(ReadFileBytes(link), notes) << row.Case;
    }
    EXPECT_TRUE(host_.Messages.empty());
}

// A step of a whole journal whose new file is gone counts as made only when the file in its place
// holds the journal's new content. Where it does not (the file was changed since, or a link now
// leads to another file of the same name), nothing of the change is touched: the old file kept
// beside it, the last copy of the old content, stays, and so does the journal; the files it names
// are held, and the start says which file keeps the change from being completed.
TEST_F(FileSetChangeTest, AStepCountsAsMadeOnlyWhenItsFileHoldsTheNewContent) {
    const std::string linked = fs::weakly_canonical(DataFolder() + "../linked").string() + "/";
    const Bytes other = Filled(250, 'x');
    struct Row {
        std::string Case;
        std::vector<std::string> Lines;
        std::map<std::string, Bytes> Files;        // in the data folder
        std::map<std::string, Bytes> LinkedFiles;  // beside the link's target
        std::string Altered;                       // the file the start names
    };
    const std::vector<Row> rows = {
        {"a file of the folder replaced",
         {"R " + DigestWords(kNewResults) + " K QZPS2.DAT"},
         {{"QZPS2.DAT", other}, {"QZPS2.DAT.tmp-old", kOldResults}},
         {},
         At("QZPS2.DAT")},
        {"the target of a link replaced",
         {"R " + DigestWords(kNewResults) + " K QZPS2.DAT " + linked + "results"},
         {},
         {{"results", other}, {"results.tmp-old", kOldResults}},
         linked + "results"},
        {"one of two files, the other ready to go in place",
         {"R " + DigestWords(kNewGames) + " K QZGS2.DAT",
          "R " + DigestWords(kNewResults) + " K QZPS2.DAT"},
         {{"QZGS2.DAT", kOldGames},
          {"QZGS2.DAT.tmp-new", kNewGames},
          {"QZPS2.DAT", other},
          {"QZPS2.DAT.tmp-old", kOldResults}},
         {},
         At("QZPS2.DAT")},
        {"a file written in place",
         {"W " + DigestWords(kNewResults) + " " + DigestWords(kOldResults) + " QZPS2.DAT"},
         {{"QZPS2.DAT", other}, {"QZPS2.DAT.tmp-old", kOldResults}},
         {},
         At("QZPS2.DAT")},
        {"a file in the new journal form",
         {"R " + DigestWords(kNewResults) +
          " K QZPS2.DAT.tmp-new QZPS2.DAT.0badcafe.tmp-old "
          "QZPS2.DAT"},
         {{"QZPS2.DAT", other}, {"QZPS2.DAT.0badcafe.tmp-old", kOldResults}},
         {},
         At("QZPS2.DAT")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Case);
        CloseAllFilesQuietly();
        // Each row is a start of its own: its change is told anew.
        Vars().FoldersWithJournal.clear();
        fs::remove_all(DataFolder());
        fs::remove_all(linked);
        fs::create_directories(DataFolder());
        fs::create_directories(linked);
        for (const auto& [name, bytes] : row.Files)
            Put(name, bytes);
        for (const auto& [name, bytes] : row.LinkedFiles)
            WriteFileBytes(linked + name, bytes);
        if (!row.LinkedFiles.empty()) fs::create_symlink(linked + "results", At("QZPS2.DAT"));
        Put("QZTEAMS.DAT", Filled(4000, 't'));
        Put("QZPS3.DAT", kOldResults);
        const bool newForm = row.Lines.front().find(".tmp-new ") != std::string::npos;
        Put("QZCHANGE.JNL",
            JournalImage(row.Lines, newForm ? "TALLYARD CHANGE 3" : "TALLYARD CHANGE 2"));
        const FolderStates left = StatesOf({DataFolder(), linked});

        std::vector<StandingChange> standing;
        EXPECT_TRUE(RecoverFolder(DataFolder(), &standing).empty());
        ASSERT_EQ(standing.size(), 1u);
        EXPECT_EQ(standing[0].Why, StandingWhy::Altered);
        EXPECT_EQ(standing[0].File, row.Altered);
        EXPECT_EQ(StatesOf({DataFolder(), linked}), left);
        EXPECT_EQ(RecoveryBlocker(DataFolder()), row.Altered);
        EXPECT_EQ(JournalNaming(DataFolder(), "QZPS2.DAT"), At("QZCHANGE.JNL"));

        // The start says so once; the files of the change are held, the others open.
        host_.Messages.clear();
        ASSERT_FALSE(TryOpenDataFile(kTeamsFile));
        EXPECT_EQ(MessageLines(host_),
                  std::vector<std::string>{
                      ": The last change of the data files could not be completed, because the "
                      "file " +
                      NameOf(row.Altered) + " in the folder " + FolderOf(row.Altered) +
                      " no longer holds what that change wrote. The files of the change are kept "
                      "as they are, with its journal " +
                      At("QZCHANGE.JNL") + "."});
        Vars().TeamFileNo = "2";
        host_.Will(Answer::Cancel);
        EXPECT_THROW(OpenDataFile(kResultsFile), ProgramEnded);
        Vars().TeamFileNo = "3";
        OpenDataFile(kResultsFile);
        CloseAllFilesQuietly();
        EXPECT_EQ(StatesOf({DataFolder(), linked}), left);
    }
}

// A private file, a link to a file elsewhere and a file of two hard links, replaced alone (a
// single rename, or a journal for the hard link) and together: each keeps its mode, its link and
// its hard links, and nothing is left beside any of them.
TEST_F(FileSetChangeTest, ReplacedFilesKeepTheirModeTheirLinksAndTheirOwner) {
    const std::string elsewhere =
        fs::weakly_canonical(DataFolder() + "../elsewhere").string() + "/";
    const bool root = ::geteuid() == 0;
    const std::vector<std::vector<std::string>> changes = {
        {"QZGS1.DAT"}, {"QZPS1.DAT"}, {"QZPN1.DAT"}, {"QZGS1.DAT", "QZPS1.DAT", "QZPN1.DAT"}};
    for (const auto& names : changes) {
        fs::remove_all(DataFolder());
        fs::remove_all(elsewhere);
        fs::create_directories(DataFolder());
        fs::create_directories(elsewhere);
        Put("QZGS1.DAT", kOldGames);
        fs::permissions(At("QZGS1.DAT"), fs::perms(0600));
        if (root) {
            ASSERT_EQ(::chown(At("QZGS1.DAT").c_str(), kNobody, kNobody), 0);
        }
        WriteFileBytes(elsewhere + "results", kOldResults);
        fs::permissions(elsewhere + "results", fs::perms(0640));
        fs::create_symlink("../elsewhere/results", At("QZPS1.DAT"));
        Put("QZPN1.DAT", kRoster);
        fs::create_hard_link(At("QZPN1.DAT"), elsewhere + "roster");
        const FolderStates before = StatesOf({DataFolder(), elsewhere});

        const std::map<std::string, Bytes> content = {
            {"QZGS1.DAT", kNewGames}, {"QZPS1.DAT", kNewResults}, {"QZPN1.DAT", Filled(402, 'N')}};
        FileSetChange change(DataFolder());
        for (const std::string& name : names)
            change.Replace(name, content.at(name));
        change.Commit();

        const FolderStates after = StatesOf({DataFolder(), elsewhere});
        ASSERT_EQ(after.size(), before.size()) << Differences(before, after);
        for (const auto& [path, state] : before) {
            const FileState& now = after.at(path);
            EXPECT_EQ(now.Mode, state.Mode) << path;
            EXPECT_EQ(now.LinkTo, state.LinkTo) << path;
            EXPECT_EQ(now.Links, state.Links) << path;
        }
        for (const std::string& name : names)
            EXPECT_EQ(ReadFileBytes(At(name)), content.at(name)) << name;
        EXPECT_EQ(ReadFileBytes(elsewhere + "roster"), ReadFileBytes(At("QZPN1.DAT")));
        struct stat st {};
        ASSERT_EQ(::stat(At("QZGS1.DAT").c_str(), &st), 0);
        if (root) {
            EXPECT_EQ(st.st_uid, kNobody);
            EXPECT_EQ(st.st_gid, kNobody);
        }
    }
    EXPECT_TRUE(host_.Messages.empty());
}

// Stops the program at the first rename of a chosen file, as a kill would.
struct Stopped {};
class StopAtRename : public SystemCalls {
  public:
    explicit StopAtRename(std::string to) : to_(std::move(to)) {}
    int Rename(const std::string& from, const std::string& to) override {
        if (to == to_) throw Stopped{};
        return SystemCalls::Rename(from, to);
    }
    int RenameNoReplace(const std::string& from, const std::string& to) override {
        if (to == to_) throw Stopped{};
        return SystemCalls::RenameNoReplace(from, to);
    }

  private:
    std::string to_;
};

// Replaces files of folder and, last, the games file linked into linked, and stops the program
// as the linked file moves beside its place, as a kill would.
void StopAsTheLinkedGamesMove(const std::string& folder, const std::string& linked,
                              const std::vector<std::pair<std::string, const Bytes*>>& files) {
    StopAtRename stop(linked + "games.tmp-old");
    InstalledCalls installed(stop);
    FileSetChange change(folder);
    for (const auto& [name, content] : files)
        change.Replace(name, *content);
    change.Replace("QZGS1.DAT", kNewGames);
    EXPECT_THROW(change.Commit(), Stopped);
}

// Stops the program when a chosen file is created, noting the text of a journal then.
class StopAtOpen : public SystemCalls {
  public:
    StopAtOpen(std::string path, std::string journal)
        : path_(std::move(path)), journal_(std::move(journal)) {}
    std::string JournalThen;
    int Open(const std::string& path, int flags, mode_t mode) override {
        if (path == path_ && (flags & O_CREAT) != 0) {
            const Bytes journal = ReadFileBytes(journal_);
            JournalThen.assign(journal.begin(), journal.end());
            throw Stopped{};
        }
        return SystemCalls::Open(path, flags, mode);
    }

  private:
    std::string path_;
    std::string journal_;
};

TEST_F(FileSetChangeTest, TheJournalNamesALinksTargetAndRecoveryFindsIt) {
    const std::string elsewhere =
        fs::weakly_canonical(DataFolder() + "../elsewhere").string() + "/";
    fs::create_directories(elsewhere);
    WriteFileBytes(elsewhere + "games", kOldGames);
    fs::create_symlink(elsewhere + "games", At("QZGS1.DAT"));
    Put("QZPS1.DAT", kOldResults);
    {
        StopAtRename stop(elsewhere + "games.tmp-old");
        SetSystemCalls(&stop);
        FileSetChange change(DataFolder());
        change.Replace("QZGS1.DAT", kNewGames);
        change.Replace("QZPS1.DAT", kNewResults);
        EXPECT_THROW(change.Commit(), Stopped);
        SetSystemCalls(nullptr);
    }
    const Bytes journal = ReadFileBytes(At("QZCHANGE.JNL"));
    const std::string text(journal.begin(), journal.end());
    EXPECT_NE(text.find(" QZGS1.DAT " + elsewhere + "games\n"), std::string::npos) << text;
    EXPECT_TRUE(PathExists(elsewhere + "games.tmp-new"));

    RecoverFolder(DataFolder());
    EXPECT_EQ(ReadFileBytes(elsewhere + "games"), kNewGames);
    EXPECT_TRUE(fs::is_symlink(At("QZGS1.DAT")));
    EXPECT_EQ(ReadFileBytes(At("QZPS1.DAT")), kNewResults);
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
    EXPECT_EQ(Folder().size(), 2u);
}

// A whole journal is kept until its change is completed or undone: when a file it names cannot be
// reached (the link's target folder is gone, or the link leads elsewhere now), recovery changes
// nothing, names that file, and holds every file of the change; once the file can be reached
// again, the change is completed.
TEST_F(FileSetChangeTest, AJournalWhoseFileCannotBeReachedWaits) {
    const std::string linked = fs::weakly_canonical(DataFolder() + "../linked").string() + "/";
    const std::string away = fs::weakly_canonical(DataFolder() + "../away").string() + "/";
    const std::string elsewhere =
        fs::weakly_canonical(DataFolder() + "../elsewhere").string() + "/";
    struct Row {
        std::string Case;
        std::function<void()> Hide;  // after the change was interrupted
        std::function<void()> Show;
    };
    const std::vector<Row> rows = {
        {"the link's folder is gone (a drive that is not mounted)",
         [&] { fs::rename(linked, away); }, [&] { fs::rename(away, linked); }},
        {"the link leads elsewhere",
         [&] {
             fs::remove(At("QZGS1.DAT"));
             fs::create_symlink(elsewhere + "games", At("QZGS1.DAT"));
         },
         [&] {
             fs::remove(At("QZGS1.DAT"));
             fs::create_symlink(linked + "games", At("QZGS1.DAT"));
         }},
        {"the link is gone", [&] { fs::remove(At("QZGS1.DAT")); },
         [&] { fs::create_symlink(linked + "games", At("QZGS1.DAT")); }},
    };
    for (const Row& row : rows) {
        for (const std::string& f : {DataFolder(), linked, away, elsewhere}) {
            fs::remove_all(f);
        }
        fs::create_directories(DataFolder());
        fs::create_directories(linked);
        fs::create_directories(elsewhere);
        WriteFileBytes(linked + "games", kOldGames);
        WriteFileBytes(elsewhere + "games", kOldGames);
        fs::create_symlink(linked + "games", At("QZGS1.DAT"));
        Put("QZPS1.DAT", kOldResults);
        StopAsTheLinkedGamesMove(DataFolder(), linked, {{"QZPS1.DAT", &kNewResults}});
        row.Hide();
        const FolderStates left = StatesOf({DataFolder(), linked, elsewhere});
        std::vector<StandingChange> standing;
        RecoverFolder(DataFolder(), &standing);
        ASSERT_EQ(standing.size(), 1u) << row.Case;
        EXPECT_EQ(standing[0].File, linked + "games") << row.Case;
        EXPECT_EQ(standing[0].Why, StandingWhy::Unreachable) << row.Case;
        EXPECT_EQ(StatesOf({DataFolder(), linked, elsewhere}), left) << row.Case;
        EXPECT_EQ(RecoveryBlocker(DataFolder()), linked + "games") << row.Case;
        EXPECT_EQ(JournalNaming(DataFolder(), "QZGS1.DAT"), At("QZCHANGE.JNL")) << row.Case;
        EXPECT_EQ(JournalNaming(DataFolder(), "QZPS1.DAT"), At("QZCHANGE.JNL")) << row.Case;
        EXPECT_EQ(JournalNaming(DataFolder(), "QZPN1.DAT"), "") << row.Case;

        row.Show();
        RecoverFolder(DataFolder());
        EXPECT_EQ(ReadFileBytes(linked + "games"), kNewGames) << row.Case;
        EXPECT_EQ(ReadFileBytes(At("QZPS1.DAT")), kNewResults) << row.Case;
        EXPECT_EQ(ReadFileBytes(elsewhere + "games"), kOldGames) << row.Case;
        EXPECT_EQ(std::distance(fs::directory_iterator(linked), fs::directory_iterator()), 1);
        EXPECT_EQ(Folder().size(), 2u) << row.Case;
    }
    EXPECT_TRUE(host_.Messages.empty());
}

// While a change waits for a file it cannot reach, nothing opens, creates or deletes the files it
// names: the start says which file it waits for; opening one fails as a disk that is not ready,
// and Retry looks again (once the folder is back, the change is completed and the file opened);
// the exit's sweep of empty files leaves them; a change of one of them waits too, while a change
// of other files goes on beside the earlier journal, which it leaves as it is.
TEST_F(FileSetChangeTest, TheFilesOfAWaitingChangeAreLeftAlone) {
    const std::string linked = LinkTheGamesFile();
    const std::string away = Away();
    Put("QZPS1.DAT", kOldResults);
    Put("QZTEAMS.DAT", Filled(4000, 't'));
    Put("QZGS2.DAT", kOldGames);
    Put("QZPS2.DAT", kOldResults);
    const Bytes none;
    // QZPI1.DAT is a file that is new and empty.
    StopAsTheLinkedGamesMove(DataFolder(), linked,
                             {{"QZPI1.DAT", &none}, {"QZPS1.DAT", &kNewResults}});
    ASSERT_TRUE(PathExists(At("QZPI1.DAT")));
    fs::rename(linked, away);
    const Bytes journal = ReadFileBytes(At("QZCHANGE.JNL"));

    ASSERT_EQ(TryOpenDataFile(kTeamsFile), 0);
    const std::string told = Unreachable(linked);
    EXPECT_EQ(MessageLines(host_), std::vector<std::string>{told});
    DeleteEmptyDataFiles(DataFolder());
    EXPECT_TRUE(PathExists(At("QZPI1.DAT")));

    const Bytes heldResults = ReadFileBytes(At("QZPS1.DAT"));
    host_.Will(Answer::Cancel);
    EXPECT_THROW(
        {
            FileSetChange held(DataFolder());
            held.Replace("QZPS1.DAT", kOldResults);
            held.Replace("QZPS2.DAT", kNewResults);
            held.Commit();
        },
        ProgramEnded);
    EXPECT_EQ(ReadFileBytes(At("QZCHANGE.JNL")), journal);
    EXPECT_EQ(ReadFileBytes(At("QZPS1.DAT")), heldResults);
    EXPECT_EQ(ReadFileBytes(At("QZPS2.DAT")), kOldResults);
    EXPECT_FALSE(PathExists(At("QZPS2.DAT.tmp-new")));
    {
        FileSetChange other(DataFolder());
        other.Replace("QZGS2.DAT", kNewGames);
        other.Replace("QZPS2.DAT", kNewResults);
        other.Commit();
    }
    EXPECT_EQ(ReadFileBytes(At("QZCHANGE.JNL")), journal);
    EXPECT_EQ(ReadFileBytes(At("QZGS2.DAT")), kNewGames);
    EXPECT_EQ(ReadFileBytes(At("QZPS2.DAT")), kNewResults);
    // Its journal and working files are gone.
    for (const auto& [name, bytes] : Folder()) {
        EXPECT_TRUE(name == "QZCHANGE.JNL" ||
                    (!name.starts_with("QZCHANGE.") && !name.starts_with("QZGS2.DAT.") &&
                     !name.starts_with("QZPS2.DAT.")))
            << name;
    }

    // A report's pass over the files, which looks for a change once before it opens them.
    Vars().TeamFileNo = "1";
    CompleteInterruptedChange(kResultsFile);
    host_.Will(Answer::Cancel);
    EXPECT_THROW(OpenDataFileToRead(kResultsFile), ProgramEnded);
    EXPECT_FALSE(IsDataFileOpen(kResultsFile));

    host_.Will(Answer::Retry);
    host_.OnAsk = [&](const Message&) {
        if (PathExists(away)) fs::rename(away, linked);
    };
    OpenDataFile(kGamesFile);
    EXPECT_EQ(DataFileLength(kGamesFile), static_cast<std::int64_t>(kNewGames.size()));
    EXPECT_EQ(ReadFileBytes(At("QZPS1.DAT")), kNewResults);
    EXPECT_FALSE(PathExists(At("QZCHANGE.JNL")));
    // Each names the file it holds.
    const std::string notReady = "Error: Disk not ready - ";
    EXPECT_EQ(MessageLines(host_),
              (std::vector<std::string>{told, notReady + At("QZPS1.DAT"),
                                        notReady + At("QZPS1.DAT"), notReady + At("QZGS1.DAT")}));
}

// A teams file that a change waiting for a file it cannot reach holds is there, only not now: the
// start says which file the change waits for and asks to Retry the teams file, as for any file
// the change holds. It never takes the data folder for one without a teams file, and makes no
// teams file anywhere. Retry once the folder is back completes the change and loads the teams.
TEST_F(FileSetChangeTest, ATeamsFileThatAWaitingChangeHoldsIsNotTakenForAMissingOne) {
    const std::string linked = LinkTheGamesFile();
    const std::string away = Away();
    const Bytes oldTeams = Filled(4000, 'o');
    const Bytes newTeams = Filled(4000, 'N');
    Put("QZTEAMS.DAT", oldTeams);
    WriteFileBytes(SettingsFolder() + "CRQZ.INI",
                   ToBytes(DefaultSettingsRecord(DataFolder()), kSettingsLen));
    // Interrupted once the teams file is replaced.
    StopAsTheLinkedGamesMove(DataFolder(), linked, {{"QZTEAMS.DAT", &newTeams}});
    fs::rename(linked, away);
    const std::string home = std::getenv("HOME");
    const FolderStates left = StatesOf({DataFolder(), away});
    const std::string told = Unreachable(linked);

    host_.Will(Answer::OK);
    host_.Will(Answer::Cancel);
    EXPECT_THROW(InitProgram(), ProgramEnded);
    EXPECT_EQ(MessageLines(host_),
              (std::vector<std::string>{told, "Error: Disk not ready - " + At("QZTEAMS.DAT")}));
    EXPECT_NE(Vars().TeamsFileError, 'E');
    EXPECT_EQ(StatesOf({DataFolder(), away}), left);
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        if (entry.path().filename() == "QZTEAMS.DAT") {
            EXPECT_EQ(entry.path().string(), At("QZTEAMS.DAT"));
        }
    }

    ResetVars();
    host_.Messages.clear();
    host_.Will(Answer::OK);
    host_.Will(Answer::Retry);
    host_.OnAsk = [&](const Message& m) {
        if (m.Buttons == MsgButtons::RetryCancel) fs::rename(away, linked);
    };
    InitProgram();
    EXPECT_EQ(MessageLines(host_),
              (std::vector<std::string>{told, "Error: Disk not ready - " + At("QZTEAMS.DAT")}));
    EXPECT_EQ(Vars().TeamsFileError, ' ');
    EXPECT_EQ(Vars().TeamNames[1], std::string(25, 'N'));
    EXPECT_EQ(ReadFileBytes(linked + "games"), kNewGames);
    EXPECT_FALSE(PathExists(At("QZCHANGE.JNL")));
}

// A change whose new file lies beside a link's target names it in a journal before the file is
// written, so that recovery may remove it again if the change is interrupted before it is
// complete: outside the folder, nothing else would be removed.
TEST_F(FileSetChangeTest, ANewFileBesideALinksTargetIsNamedBeforeItIsWritten) {
    const std::string elsewhere =
        fs::weakly_canonical(DataFolder() + "../elsewhere").string() + "/";
    fs::create_directories(elsewhere);
    WriteFileBytes(elsewhere + "games", kOldGames);
    fs::create_symlink(elsewhere + "games", At("QZGS1.DAT"));
    for (const bool alone : {true, false}) {
        StopAtOpen stop(elsewhere + "games.tmp-new", At("QZCHANGE.JNL"));
        {
            InstalledCalls installed(stop);
            FileSetChange change(DataFolder());
            if (!alone) change.Replace("QZPS1.DAT", kNewResults);
            EXPECT_THROW(change.Replace("QZGS1.DAT", kNewGames), Stopped);
        }
        EXPECT_NE(stop.JournalThen.find("TALLYARD DISCARD 3\n"), std::string::npos);
        EXPECT_NE(stop.JournalThen.find(" QZGS1.DAT " + elsewhere + "games\n"), std::string::npos)
            << stop.JournalThen;
        WriteFileBytes(elsewhere + "games.tmp-new", Filled(10, 'G'));  // written part way
        RecoverFolder(DataFolder());
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
        EXPECT_EQ(ReadFileBytes(elsewhere + "games"), kOldGames);
        EXPECT_EQ(Folder().size(), 1u) << alone;
    }
    // A whole change of that file alone leaves no journal.
    FileSetChange change(DataFolder());
    change.Replace("QZGS1.DAT", kNewGames);
    change.Commit();
    EXPECT_EQ(ReadFileBytes(elsewhere + "games"), kNewGames);
    EXPECT_EQ(Folder().size(), 1u);
    EXPECT_TRUE(host_.Messages.empty());
}

// Which files keep an ordinary user from replacing files in a shared folder (open to all, with
// the sticky bit) or from finishing the change that its journal records: the files to replace,
// and another user's journal; never a file under the name of a working file.
TEST_F(FileSetChangeTest, AnotherUsersFilesInASharedFolderBlockAChangeBeforeItBegins) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to own files that the test user cannot change";
    const std::string shared = DataFolder() + "shared/";
    fs::create_directories(shared);
    fs::permissions(DataFolder() + "..", fs::perms::all);
    fs::permissions(DataFolder(), fs::perms::all);
    fs::permissions(shared, fs::perms(01777));
    const std::vector<std::string> names = {"QZTEAMS.DAT", "QZPN5.DAT"};
    const auto expectBlockers = [&](const std::string& replace, const std::string& recover) {
        AsOrdinaryUser nobody;
        EXPECT_EQ(ReplaceBlocker(shared, names).Path, replace);
        EXPECT_EQ(RecoveryBlocker(shared), recover);
    };
    expectBlockers("", "");

    // The root user's file under a name of a new file's: the change takes another name.
    WriteFileBytes(shared + "QZPN5.DAT.tmp-new", kRoster);
    expectBlockers("", "");
    fs::remove(shared + "QZPN5.DAT.tmp-new");

    WriteFileBytes(shared + "QZTEAMS.DAT", Filled(4000, 'o'));  // the root user's own file
    expectBlockers(shared + "QZTEAMS.DAT", "");

    // The ordinary user's own change of that file, its new file written: it can be undone.
    const Bytes teams = Filled(4000, 'N');
    {
        AsOrdinaryUser nobody;
        WriteFileBytes(shared + "QZTEAMS.DAT.tmp-new", teams);
        WriteFileBytes(shared + "QZPN5.DAT.tmp-new", kRoster);
        WriteFileBytes(shared + "QZCHANGE.JNL",
                       JournalImage({"R " + DigestWords(teams) + " K QZTEAMS.DAT",
                                     "R " + DigestWords(kRoster) + " N QZPN5.DAT"}));
    }
    expectBlockers(shared + "QZTEAMS.DAT", "");
    {
        AsOrdinaryUser nobody;
        RecoverFolder(shared);
    }
    EXPECT_EQ(ReadFileBytes(shared + "QZTEAMS.DAT"), Filled(4000, 'o'));
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);

    // The root user's journal is another user's: it is never acted on, and a change beside it
    // takes another journal's name.
    WriteFileBytes(shared + "QZCHANGE.JNL", JournalImage({"D N QZPN5.DAT", "D N QZPN6.DAT"}));
    expectBlockers(shared + "QZTEAMS.DAT", shared + "QZCHANGE.JNL");
    fs::remove(shared + "QZTEAMS.DAT");
    expectBlockers("", shared + "QZCHANGE.JNL");
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(FileSetChangeTest, OpeningATeamFileFirstCompletesAChangeAndReopensTheOpenFiles) {
    // The teams file is open from start-up; an earlier run was interrupted while it replaced the
    // teams file and deleted a team's games file together.
    Put("QZTEAMS.DAT", Filled(4000, 'o'));
    Put("QZGS3.DAT", kOldGames);
    OpenDataFile(kTeamsFile);
    const Bytes teams = Filled(4000, 'N');
    Put("QZTEAMS.DAT.tmp-new", teams);
    Put("QZCHANGE.JNL", Journal({{"QZTEAMS.DAT", &teams}, {"QZGS3.DAT", nullptr}}));
    Vars().TeamFileNo = "3";
    OpenDataFile(kGamesFile);
    EXPECT_EQ(DataFileLength(kGamesFile), 0);  // deleted by the change, then created empty
    TeamRecord r;
    GetPutTeam("G", 1, r);
    EXPECT_EQ(r.TeamName, std::string(25, 'N'));
    EXPECT_FALSE(PathExists(At("QZCHANGE.JNL")));
}

// The start's look at the data and settings folders removes only what a whole journal there
// names, as elsewhere: a damaged journal and files named like the program's new and old files stay,
// a whole journal that was never put in place goes.
TEST_F(FileSetChangeTest, TheStartRemovesFromTheDataAndSettingsFoldersOnlyWhatAJournalNames) {
    const Bytes damaged = TextBytes("TALLYARD CHANGE 2\nthe user's notes");
    const Bytes unplaced = JournalImage({"R " + DigestWords(kNewResults) + " K QZPS2.DAT"});
    const std::map<std::string, Bytes> kept = {{"QZPS2.DAT.tmp-new", kNewResults},
                                               {"QZGS2.DAT.tmp-old", kOldGames},
                                               {"QZCHANGE.JNL", damaged}};
    for (const std::string& folder : {DataFolder(), SettingsFolder()}) {
        for (const auto& [name, bytes] : kept)
            WriteFileBytes(folder + name, bytes);
        WriteFileBytes(folder + "QZCHANGE.JNL.tmp-new", unplaced);
    }
    WriteFileBytes(SettingsFolder() + "CRQZ.INI",
                   ToBytes(DefaultSettingsRecord(DataFolder()), kSettingsLen));
    OpenDataFile(kSettingsFile);
    ASSERT_FALSE(TryOpenDataFile(kTeamsFile));
    for (const std::string& folder : {DataFolder(), SettingsFolder()}) {
        for (const auto& [name, bytes] : kept)
            EXPECT_EQ(ReadFileBytes(folder + name), bytes) << folder << name;
        EXPECT_FALSE(PathExists(folder + "QZCHANGE.JNL.tmp-new")) << folder;
    }
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(FileSetChangeTest, TheExitSweepTakesNoLeftOverOrJournalForADataFile) {
    Put("QZPS2.DAT", {});
    Put("QZPS2.DAT.tmp-new", {});
    Put("QZCHANGE.JNL", {});
    DeleteEmptyDataFiles(DataFolder());
    EXPECT_FALSE(PathExists(At("QZPS2.DAT")));
    EXPECT_TRUE(PathExists(At("QZPS2.DAT.tmp-new")));
    EXPECT_TRUE(PathExists(At("QZCHANGE.JNL")));
}

}  // namespace
