// The checks of a new data directory, taking it, and the folder questions behind them.

#include "shell/DataDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/Folders.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {

// Adds to the store fixture a way to make folders whose path has an exact length, for probing the
// limit on the data directory's path.
class DataDirectoryTest : public StoreTest {
  protected:
    // A new folder inside the data folder whose path (without the final '/') is length long.
    std::string FolderOfLength(std::size_t length) {
        const std::string base = DataFolder();
        // The length must be at least that of the data folder's path. For example, with a
        // 40-character data folder, FolderOfLength(144) appends 104 'a's and returns the path
        // without a trailing '/'.
        std::string path = base + std::string(length - base.size(), 'a');
        fs::create_directories(path);
        return path;
    }
};

const std::string kTooLong =
    "The path of this folder is too long to be kept as the data directory (at most 144 "
    "characters). Select a folder with a shorter path.";

// The limit is inclusive: 144 characters pass and 145 fail. UTF-8 names pass even outside
// Windows-1252, while relative, empty, missing and plain-file paths all give the same message.
TEST_F(DataDirectoryTest, ChecksOfTheChosenFolder) {
    const std::string d = DataFolder();
    fs::create_directories(d + "caf\xC3\xA9");
    fs::create_directories(d + "\xCE\xA9mega");  // a Greek letter, outside Windows-1252
    WriteFileBytes(d + "plain-file", TextBytes("x"));
    struct Case {
        std::string folder;
        std::string problem;
    } cases[] = {
        {d + "caf\xC3\xA9", ""},
        {d, ""},
        {FolderOfLength(144), ""},
        {FolderOfLength(145), kTooLong},
        {d + "\xCE\xA9mega", ""},
        {"relative/folder", "Select valid data directory"},
        {"", "Select valid data directory"},
        {d + "missing", "Select valid data directory"},
        {d + "plain-file", "Select valid data directory"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataDirectoryProblem(c.folder), c.problem) << c.folder;
}

TEST_F(DataDirectoryTest, TakingAnEmptyFolderCreatesTheTeamsFile) {
    const std::string folder = DataFolder() + "season";
    fs::create_directories(folder);
    // 'E' is set beforehand so that the check for ' ' shows that taking the folder clears the
    // teams file error.
    Vars().TeamsFileError = 'E';
    TakeDataDirectory(folder);
    // A folder given without a trailing '/' is kept with one.
    EXPECT_EQ(Vars().DataPath, folder + "/");
    EXPECT_EQ(Vars().TeamsFileError, ' ');
    EXPECT_EQ(ReadFileBytes(folder + "/QZTEAMS.DAT").size(), 4000u);
    EXPECT_EQ(Vars().TeamNames[100], FixedText<25>("Team 100").Str());
    EXPECT_TRUE(IsDataFileOpen(kTeamsFile));
    EXPECT_EQ(DataDirectoryCaption(),
              "Tallyard for Football v2.1 (Data Directory: " + folder + "/)");
}

TEST_F(DataDirectoryTest, TakingAFolderLoadsItsTeams) {
    const std::string folder = DataFolder() + "caf\xC3\xA9/";
    fs::create_directories(folder);
    Bytes teams;
    // One hundred 40-byte records make the same 4000-byte teams file that a new folder gets, with
    // each name at offset 0 and team 5 renamed.
    for (int n = 1; n <= 100; ++n) {
        Bytes r = Filled(40, ' ');
        Patch(r, 0, n == 5 ? std::string("Lions") : "Team " + std::to_string(n));
        teams = Concat({teams, r});
    }
    WriteFileBytes(folder + "QZTEAMS.DAT", teams);
    TakeDataDirectory(folder);
    EXPECT_EQ(Vars().DataPath, folder);
    EXPECT_EQ(Vars().TeamNames[5], FixedText<25>("Lions").Str());
}

// Folders match by identity, not by spelling: a missing trailing '/', a symlink and a ".." that
// resolve to the same place all match.
TEST_F(DataDirectoryTest, SameFolderByIdentity) {
    const std::string d = DataFolder();
    fs::create_directories(d + "sub");
    fs::create_directories(d + "Sub2");
    fs::create_directory_symlink(d, d + "sub/link");
    const std::string data = d.substr(0, d.size() - 1);
    EXPECT_TRUE(IsSameFolder(d, data));
    EXPECT_TRUE(IsSameFolder(d + "sub/link/", d));
    EXPECT_TRUE(IsSameFolder(d + "sub/../", d));
    EXPECT_TRUE(IsSameFolder(d + "sub/link/sub/..", d));
    EXPECT_FALSE(IsSameFolder(d + "sub/", d));
    // Without an existing "sub2" there is nothing to identify, so a name differing only in case
    // does not match.
    EXPECT_FALSE(IsSameFolder(d + "sub2/", d + "Sub2/"));  // the first does not exist
    // Neither path exists, yet they match once "x/.." is taken away.
    EXPECT_TRUE(IsSameFolder(d + "gone/x/../", d + "gone/"));
}

TEST_F(DataDirectoryTest, NearestExistingFolder) {
    const std::string d = DataFolder();
    EXPECT_EQ(NearestExistingFolder(d), d);
    EXPECT_EQ(NearestExistingFolder(d + "gone/deeper/"), d);
    // When no ancestor exists, and for a relative path, the answer is the root.
    EXPECT_EQ(NearestExistingFolder("/no-such-folder-here/x/"), "/");
    EXPECT_EQ(NearestExistingFolder("relative/"), "/");
    EXPECT_EQ(WithTrailingSlash("/a"), "/a/");
    EXPECT_EQ(WithTrailingSlash("/"), "/");
}

}  // namespace
