// Recovery and changes in folders that are not the program's own (a back-up folder, a folder
// that a hand-written record names): only what a whole journal of the program's there names is
// touched. And entries under the program's names that are no files (a FIFO, a link to a device,
// a folder) or far larger than any file of the program's: never read, removed or replaced, and
// never a reason to wait.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/Shared.h"
#include "store/SystemCalls.h"
#include "support/ChildRun.h"
#include "support/FaultyCalls.h"
#include "support/FileKinds.h"
#include "support/Fixtures.h"
#include "support/Journals.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, Bytes>;

const Bytes kNotes = TextBytes("the user's own notes");
const Bytes kOld = Filled(220, 'r');
const Bytes kNew = Filled(330, 'R');

// Files of the user's whose names the program also uses for its own temporary files.
const Files kUsersFiles = {
    {"QZGS1.DAT.tmp-old", kNotes},    {"CRQZ.INI.tmp-old", kNotes},
    {"QZCOPY.JNL.tmp-new", kNotes},   {"QZPN1.DAT.tmp-copy", kNotes},
    {"QZTEAMS.DAT.tmp-new", kNotes},  {"notes.txt", kNotes},
    {"QZCHANGE.JNL.tmp-old", kNotes},
};

Files With(Files base, const Files& more) {
    for (const auto& [name, bytes] : more)
        base[name] = bytes;
    return base;
}

class OtherFolderTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        other_ = fs::weakly_canonical(DataFolder() + "../userfiles").string() + "/";
        fs::create_directories(other_);
    }
    Files Contents() const {
        Files files;
        for (const auto& entry : fs::directory_iterator(other_))
            files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
        return files;
    }
    void Plant(const Files& files) {
        fs::remove_all(other_);
        fs::create_directories(other_);
        for (const auto& [name, bytes] : files)
            WriteFileBytes(other_ + name, bytes);
    }
    std::string other_;
};

// In a folder that is not the program's own, recovery carries out, undoes or discards what a
// whole journal of the program's says, and removes a whole journal that was never put in place;
// nothing else there is touched: not the user's files under names like the program's temporary
// files, not a file of the user's under the journal's name.
TEST_F(OtherFolderTest, RecoveryThereTouchesOnlyWhatAWholeJournalNames) {
    Bytes damaged = JournalImage({"R " + DigestWords(kNew) + " N QZPS2.DAT"});
    damaged[30] ^= 1;
    const Bytes discard =
        JournalImage({"R " + DigestWords(kNew) + " K QZPS2.DAT"}, "TALLYARD DISCARD 2");
    const Bytes change = JournalImage({"R " + DigestWords(kNew) + " K QZPS2.DAT"});
    struct Row {
        std::string Case;
        Files Present;  // besides the user's files
        Files Expected;
    };
    const std::vector<Row> rows = {
        {"no journal", {{"QZPS2.DAT", kOld}}, {{"QZPS2.DAT", kOld}}},
        {"the user's file under the journal's name and beside it",
         {{"QZCHANGE.JNL", kNotes}, {"QZCHANGE.JNL.tmp-new", kNotes}},
         {{"QZCHANGE.JNL", kNotes}, {"QZCHANGE.JNL.tmp-new", kNotes}}},
        {"a damaged journal",
         {{"QZCHANGE.JNL", damaged}, {"QZPS2.DAT.tmp-new", kNew}},
         {{"QZCHANGE.JNL", damaged}, {"QZPS2.DAT.tmp-new", kNew}}},
        {"new files only to be removed",
         {{"QZCHANGE.JNL", discard}, {"QZPS2.DAT", kOld}, {"QZPS2.DAT.tmp-new", kNew}},
         {{"QZPS2.DAT", kOld}}},
        {"a change ready to be carried out",
         {{"QZCHANGE.JNL", change}, {"QZPS2.DAT", kOld}, {"QZPS2.DAT.tmp-new", kNew}},
         {{"QZPS2.DAT", kNew}}},
        {"a whole journal never put in place", {{"QZCHANGE.JNL.tmp-new", change}}, {}},
    };
    for (const Row& row : rows) {
        Plant(With(kUsersFiles, row.Present));
        RecoverFolder(other_);
        EXPECT_EQ(Contents(), With(kUsersFiles, row.Expected)) << row.Case;
    }
    EXPECT_TRUE(host_.Messages.empty());
}

// A change in such a folder names its new files in a journal before it writes them, makes them
// only under free names, and leaves the user's files as they were; killed after its first new
// file, it leaves only what that journal names.
TEST_F(OtherFolderTest, AChangeThereNamesItsNewFilesFirstAndTouchesNoOtherFile) {
    Plant(With(kUsersFiles, {{"QZPS2.DAT", kOld}}));
    WriteFileBytes(DataFolder() + "QZPS2.DAT", kNew);
    WriteFileBytes(DataFolder() + "QZGS2.DAT", kNew);
    {
        FileSetChange change(other_, ChangeFolder::Other);
        change.CopyFiles({"QZPS2.DAT", "QZGS2.DAT"}, DataFolder());
        const Bytes journal = ReadFileBytes(other_ + "QZCHANGE.JNL");
        const std::string text(journal.begin(), journal.end());
        EXPECT_EQ(text.rfind("TALLYARD DISCARD 3\n", 0), 0u) << text;
        EXPECT_NE(text.find(" QZPS2.DAT\n"), std::string::npos) << text;
        EXPECT_NE(text.find(" QZGS2.DAT\n"), std::string::npos) << text;
        // Abandoned as a kill would leave it: recovery removes the new files it names.
        RecoverFolder(other_);
        EXPECT_EQ(Contents(), With(kUsersFiles, {{"QZPS2.DAT", kOld}}));
    }
    FileSetChange change(other_, ChangeFolder::Other);
    change.CopyFiles({"QZPS2.DAT", "QZGS2.DAT"}, DataFolder());
    change.Commit();
    EXPECT_EQ(Contents(), With(kUsersFiles, {{"QZPS2.DAT", kNew}, {"QZGS2.DAT", kNew}}));
    EXPECT_TRUE(host_.Messages.empty());
}

// A journal is written without a name and named only once it is whole, so that a kill while it
// is written leaves no part of it under a name, where nothing would prove it the program's. Where
// the file system makes no file without a name, it is written under its name.
class JournalWrites : public SystemCalls {
  public:
    bool Unnamed = true;  // the file system makes files without a name
    int NamedWhileWritten = 0;
    int OpenUnnamed(const std::string& folder, mode_t mode) override {
        if (Unnamed) return SystemCalls::OpenUnnamed(folder, mode);
        errno = EOPNOTSUPP;
        return -1;
    }
    ssize_t PWrite(int fd, const void* buf, std::size_t n, off_t offset) override {
        const std::string text(static_cast<const char*>(buf), std::min<std::size_t>(n, 18));
        // A file without a name shows as deleted among the process's open files.
        std::error_code error;
        const std::string open =
            fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
        if (text.rfind("TALLYARD", 0) == 0 && open.find("(deleted)") == std::string::npos) {
            ++NamedWhileWritten;
        }
        return SystemCalls::PWrite(fd, buf, n, offset);
    }
};

TEST_F(OtherFolderTest, AJournalIsNamedOnlyOnceItIsWhole) {
    WriteFileBytes(DataFolder() + "QZPS2.DAT", kNew);
    WriteFileBytes(DataFolder() + "QZGS2.DAT", kNew);
    // Whether this file system makes files without a name at all.
    const int probe = ::open(other_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    const bool makesUnnamed = probe >= 0;
    if (probe >= 0) ::close(probe);
    for (const bool unnamed : {true, false}) {
        if (unnamed && !makesUnnamed) {
            std::printf("the file system of %s makes no file without a name\n", other_.c_str());
            continue;
        }
        Plant(With(kUsersFiles, {{"QZPS2.DAT", kOld}}));
        JournalWrites calls;
        calls.Unnamed = unnamed;
        {
            InstalledCalls installed(calls);
            FileSetChange change(other_, ChangeFolder::Other);
            change.CopyFiles({"QZPS2.DAT", "QZGS2.DAT"}, DataFolder());
            change.Commit();
        }
        // Without files without a name: the two journals and the record of the folders in use.
        EXPECT_EQ(calls.NamedWhileWritten, unnamed ? 0 : 3) << unnamed;
        EXPECT_EQ(Contents(), With(kUsersFiles, {{"QZPS2.DAT", kNew}, {"QZGS2.DAT", kNew}}))
            << unnamed;
    }
    EXPECT_TRUE(host_.Messages.empty());
}

// A file of the user's under a name that the change would give one of its own is never touched:
// the change takes other names, goes on without a word and leaves that file as it was.
TEST_F(OtherFolderTest, AFileUnderAWorkingFilesNameIsLeftAsItIs) {
    WriteFileBytes(DataFolder() + "QZPS2.DAT", kNew);
    WriteFileBytes(DataFolder() + "QZGS2.DAT", kNew);
    for (const std::string inTheWay : {"QZPS2.DAT.tmp-new", "QZPS2.DAT.tmp-old", "QZCHANGE.JNL",
                                       "QZCHANGE.JNL.tmp-new", "QZGS2.DAT.tmp-new"}) {
        const Files before = With(kUsersFiles, {{"QZPS2.DAT", kOld}, {inTheWay, kNotes}});
        Plant(before);
        EXPECT_EQ(ReplaceBlocker(other_, {"QZPS2.DAT", "QZGS2.DAT"}).Path, "") << inTheWay;
        host_.Messages.clear();
        FileSetChange change(other_, ChangeFolder::Other);
        change.CopyFiles({"QZPS2.DAT", "QZGS2.DAT"}, DataFolder());
        change.Commit();
        EXPECT_TRUE(host_.Messages.empty()) << inTheWay;
        EXPECT_EQ(Contents(), With(before, {{"QZPS2.DAT", kNew}, {"QZGS2.DAT", kNew}})) << inTheWay;
    }
}

// An entry under the journal's name that is no file: recovery neither reads it (a FIFO would
// wait for a writer, /dev/zero never ends) nor removes it, in the data folder as elsewhere; a
// change there goes on beside it under another journal's name and leaves it as it is. A regular
// file far larger than any journal is damaged without being read whole, and stays, in the data
// folder as elsewhere.
TEST_F(OtherFolderTest, AJournalThatIsNoFileIsNeitherReadNorRemoved) {
    for (const NoFileKind& kind : NoFileKinds()) {
        for (const std::string& folder : {DataFolder(), other_}) {
            SCOPED_TRACE(kind.Name + " in " + folder);
            fs::remove_all(folder);
            fs::create_directories(folder);
            WriteFileBytes(folder + "QZGS2.DAT", kOld);
            WriteFileBytes(folder + "QZPS2.DAT", kOld);
            kind.Make(folder + "QZCHANGE.JNL");
            const FolderStates before = StatesOf({folder});
            const ChangeFolder where =
                folder == DataFolder() ? ChangeFolder::Own : ChangeFolder::Other;
            const ChildRun run = RunInChild(
                [&] {
                    RecoverFolder(folder);
                    return JournalNaming(folder, "QZGS2.DAT") + RecoveryBlocker(folder) +
                           (HasWholeJournal(folder) ? "whole" : "");
                },
                std::chrono::seconds(5));
            ASSERT_TRUE(run.Finished);
            EXPECT_EQ(run.Output, "");
            EXPECT_EQ(StatesOf({folder}), before);

            host_.Messages.clear();
            {
                FileSetChange change(folder, where);
                change.Replace("QZGS2.DAT", kNew);
                change.Replace("QZPS2.DAT", kNew);
                change.Commit();
            }
            EXPECT_TRUE(host_.Messages.empty());
            FolderStates changed = before;
            changed[folder + "QZGS2.DAT"].Content = kNew;
            changed[folder + "QZPS2.DAT"].Content = kNew;
            EXPECT_EQ(StatesOf({folder}), changed);
        }
    }

    for (const std::string& folder : {DataFolder(), other_}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string journal = folder + "QZCHANGE.JNL";
        MakeSparseFile(journal, std::uintmax_t{1} << 30);
        const ChildRun run = RunInChild(
            [&] {
                RecoverFolder(folder);
                return std::string(PathExists(journal) ? "kept" : "removed");
            },
            std::chrono::seconds(5));
        ASSERT_TRUE(run.Finished) << folder;
        EXPECT_LT(run.Took, std::chrono::seconds(1)) << folder;
        EXPECT_EQ(run.Output, "kept") << folder;
    }
}

}  // namespace
