// A data file is never opened by a name that is not absolute: with an empty or relative data
// folder the open fails as "Path not found" instead of creating the file in the current folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "store/DataFiles.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {

class DataPathCheckTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        previous_ = fs::current_path();
        fs::create_directories(current_.Path() + "stats");
        fs::current_path(current_.Path());
    }
    void TearDown() override {
        fs::current_path(previous_);
        StoreTest::TearDown();
    }

    TempFolder current_;
    fs::path previous_;
};

TEST_F(DataPathCheckTest, AnEmptyOrRelativeFolderIsAFailedOpen) {
    struct Case {
        std::string DataPath;
        std::string FormatPath;
        int File;
    } cases[] = {
        {"", DataFolder(), kTeamsFile},        {"stats/", DataFolder(), kTeamsFile},
        {"", DataFolder(), kRosterFile},       {"stats/", DataFolder(), kGamesFile},
        {DataFolder(), "", kFormatsFile},      {DataFolder(), "stats/", kFormatsFile},
        {"./", DataFolder(), kPlayerInfoFile},
    };
    for (const Case& c : cases) {
        Vars().DataPath = c.DataPath;
        Vars().FormatPath = c.FormatPath;
        Vars().TeamFileNo = "1";
        EXPECT_EQ(TryOpenDataFile(c.File), kErrPathNotFound) << c.DataPath << c.File;
        host_.Messages.clear();
        try {
            OpenDataFile(c.File);
            ADD_FAILURE() << "the open went on in the current folder: " << c.DataPath;
        } catch (const ProgramEnded& end) {
            EXPECT_EQ(end.Status, 1);
        }
        EXPECT_EQ(MessageLines(host_),
                  std::vector<std::string>{"Error: Unrecoverable Error - Path not found - " +
                                           DataFileName(c.File)});
        EXPECT_FALSE(IsDataFileOpen(c.File));
    }
    // The current folder holds only its empty "stats" folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(current_.Path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_empty(current_.Path() + "stats"));
}

TEST_F(DataPathCheckTest, AnAbsoluteFolderOpensAsBefore) {
    Vars().TeamFileNo = "1";
    EXPECT_EQ(TryOpenDataFile(kTeamsFile), 0);
    OpenDataFile(kGamesFile);
    EXPECT_TRUE(IsDataFileOpen(kGamesFile));
    EXPECT_TRUE(fs::exists(DataFolder() + "QZGS1.DAT"));
}

}  // namespace
