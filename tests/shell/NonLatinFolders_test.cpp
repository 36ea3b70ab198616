// Folders whose names hold letters outside Windows-1252: a path is the file system's own bytes
// from the environment to the settings file and back, and every file lands where it names.

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/Backup.h"
#include "shell/DataDirectory.h"
#include "shell/Installation.h"
#include "shell/Startup.h"
#include "store/DataFiles.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {

// Points the home folder at one whose name has Cyrillic letters under a temporary root. It clears
// both stored paths so that start-up has to derive them from that home.
class NonLatinFolderTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The paths built below append straight to this value, so it already ends in a separator.
        home_ = UseCyrillicHome(root_.Path());
        Vars().DataPath.clear();
        Vars().FormatPath.clear();
    }

    std::string SettingsFile() const { return home_ + ".config/tallyard/CRQZ.INI"; }
    std::string DataHome() const { return home_ + ".local/share/tallyard/"; }

    // Decodes only an image of exactly the settings length. A missing or short file therefore
    // gives a default record instead of a partial decode.
    SettingsRecord StoredSettings() const {
        const Bytes image = ReadFileBytes(SettingsFile());
        SettingsRecord s;
        if (image.size() == kSettingsLen) Decode(image.data(), s);
        return s;
    }

    // Every name under the root that holds a question mark: where a path lost its letters.
    std::vector<std::string> QuestionMarkNames() const {
        std::vector<std::string> found;
        // Scans everything under the temporary root; a '?' in a file name marks a path that was
        // converted to a narrower character set and lost letters.
        for (const auto& entry : fs::recursive_directory_iterator(root_.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.find('?') != std::string::npos) found.push_back(entry.path().string());
        }
        return found;
    }

    // SaveSettingsAndExit is expected to end by throwing ProgramEnded. A normal return is a
    // failure, and the thrown exit status must be 0.
    static void Exit() {
        try {
            SaveSettingsAndExit();
            ADD_FAILURE() << "the exit returned";
        } catch (const ProgramEnded& end) {
            EXPECT_EQ(end.Status, 0);
        }
    }

    TempFolder root_;
    std::string home_;
};

TEST_F(NonLatinFolderTest, StartUpAndExitKeepTheHomeFolderAsItIsNamed) {
    ASSERT_TRUE(InstallDefaultSettingsIfMissing());
    ASSERT_TRUE(fs::is_regular_file(SettingsFile()));
    // Both stored paths equal the data home, compared as 145-byte fixed fields so that any padding
    // is compared too.
    EXPECT_EQ(StoredSettings().DataPath.Str(), FixedText<145>(DataHome()).Str());
    EXPECT_EQ(StoredSettings().FormatPath.Str(), FixedText<145>(DataHome()).Str());

    InitProgram();
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(Vars().TeamsFileError, ' ');
    EXPECT_EQ(Vars().DataPath, DataHome());
    // Start-up creates the teams file in the data home, 4000 bytes long.
    EXPECT_EQ(ReadFileBytes(DataHome() + "QZTEAMS.DAT").size(), 4000u);
    EXPECT_EQ(ProgramCaption(), "Tallyard for Football 2.1.7 (Data Directory: " + DataHome() + ")");

    // Leaves an empty results-style file, so that the exit's clean-up of empty files runs on a
    // non-Latin path.
    WriteFileBytes(DataHome() + "QZPN3.DAT", {});
    Exit();
    EXPECT_FALSE(fs::exists(DataHome() + "QZPN3.DAT"));  // the empty file was found and deleted
    EXPECT_TRUE(fs::exists(DataHome() + "QZTEAMS.DAT"));
    EXPECT_EQ(StoredSettings().DataPath.Str(), FixedText<145>(DataHome()).Str());
    // The exit writes 100 into the settings' save mark.
    EXPECT_EQ(StoredSettings().SaveMark, 100);
    EXPECT_EQ(QuestionMarkNames(), std::vector<std::string>{});
}

TEST_F(NonLatinFolderTest, TheSettingsLimitCountsBytes) {
    // A folder whose path takes exactly 144 bytes, 145 with its separator: it fits the settings
    // field although it has far fewer than 144 letters.
    std::string folder = home_;
    // Adds one 'a' when needed so that the remaining gap is even and two-byte letters fill it
    // exactly. For example, a 51-byte home leaves 93 bytes, which is odd; the 'a' makes 52, and 46
    // letters then reach 144.
    if ((144 - folder.size()) % 2 != 0) folder += 'a';
    while (folder.size() < 144)
        folder += "\xD0\x96";  // "Ж", two bytes
    ASSERT_EQ(folder.size(), 144u);
    fs::create_directories(folder);
    // One more letter makes 146 bytes, 147 with the separator, which is past the 145-byte field,
    // so this folder is refused.
    fs::create_directories(folder + "\xD0\x96");
    EXPECT_EQ(DataDirectoryProblem(folder), "");
    EXPECT_EQ(DataDirectoryProblem(folder + "\xD0\x96"),
              "The path of this folder is too long to be kept as the data directory (at most 144 "
              "characters). Select a folder with a shorter path.");

    ASSERT_TRUE(InstallDefaultSettingsIfMissing());
    InitProgram();
    // Taking the folder appends the separator and creates a teams file there.
    TakeDataDirectory(folder);
    EXPECT_EQ(Vars().DataPath, folder + "/");
    EXPECT_EQ(ReadFileBytes(folder + "/QZTEAMS.DAT").size(), 4000u);
    Exit();
    // The settings file keeps the path's own bytes, unchanged, through the save.
    EXPECT_EQ(StoredSettings().DataPath.Str(), folder + "/");
    EXPECT_EQ(QuestionMarkNames(), std::vector<std::string>{});
}

TEST_F(NonLatinFolderTest, BackUpAndRestoreWithAFolderOfCyrillicName) {
    ASSERT_TRUE(InstallDefaultSettingsIfMissing());
    InitProgram();
    const std::string other = home_ + "\xD0\x90\xD1\x80\xD1\x85\xD0\xB8\xD0\xB2";  // "Архив"
    fs::create_directories(other);
    WriteFileBytes(DataHome() + "QZGS4.DAT", Filled(200, 4));
    // Mode 'Y' copies from the data home into the other folder, as the read of QZGS4.DAT there
    // shows.
    EXPECT_EQ(BackupFolderProblem(other, 'Y'), "");
    EXPECT_EQ(CopyBackupFiles('Y', other), 2);
    EXPECT_EQ(ReadFileBytes(other + "/QZGS4.DAT"), Filled(200, 4));

    WriteFileBytes(other + "/QZPS4.DAT", Filled(110, 5));
    // Mode 'N' copies the other way: QZPS4.DAT, written only in the backup folder, appears in the
    // data home.
    EXPECT_EQ(CopyBackupFiles('N', other), 3);
    EXPECT_EQ(ReadFileBytes(DataHome() + "QZPS4.DAT"), Filled(110, 5));
    EXPECT_EQ(QuestionMarkNames(), std::vector<std::string>{});
}

}  // namespace
