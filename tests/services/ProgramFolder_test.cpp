// The program-folder set-up: the one-time move of the program folder's contents into the data
// folder, on a temporary stand-in for the two system folders.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>

#include "services/ProgramFolder.h"
#include "shell/Installation.h"
#include "shell/Startup.h"
#include "store/DataFiles.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {

// Each test installs a program folder under a temporary root whose opt/ and var/opt/ serve as the
// program-files and common-data folders, runs ReadINI (or InitProgram) on it, and then checks both
// trees and the messages host_ recorded.
class ProgramFolderTest : public StoreTest {
  protected:
    // Only the parent of the data folder is made here, not the data folder itself, so a test can
    // check whether the set-up created it.
    void SetUp() override {
        StoreTest::SetUp();
        fs::create_directories(Standard());
        fs::create_directories(root_.Path() + "var/opt");
    }
    // Clears the roots that StartUpEndsOnNoWithoutWritingTheSettings sets, before the base fixture
    // tears down.
    void TearDown() override {
        SetSpecialFolderRoots("", "");
        StoreTest::TearDown();
    }

    // The standard program folder is ProgramFilesFolder plus the company and product folders;
    // Data() is the same relative path under CommonDataFolder, and the move goes from the first to
    // the second.
    std::string Standard() const {
        return root_.Path() + "opt/Corvane Software/Tallyard for Football";
    }
    std::string Data() const {
        return root_.Path() + "var/opt/Corvane Software/Tallyard for Football";
    }
    // The two system folders end with "/", and the executable name decides which file stays behind
    // (see ExecutableStaysByItsNameInAnyCase).
    ProgramSite Site(const std::string& programFolder) const {
        ProgramSite site;
        site.ProgramFolder = programFolder;
        site.ExecutableName = "tallyard";
        site.ProgramFilesFolder = root_.Path() + "opt/";
        site.CommonDataFolder = root_.Path() + "var/opt/";
        return site;
    }

    // A program folder as an installation leaves it.
    void Install(const std::string& folder, bool marker = true) {
        // Besides "help", a folder named "HELP " in capitals with a trailing space is made; it
        // must stay as well.
        fs::create_directories(folder + "/help");
        fs::create_directories(folder + "/Samples/2024");
        fs::create_directories(folder + "/HELP ");
        // movefile.txt is the marker; without it ReadINI moves nothing
        // (NothingMovesWithoutTheMarkerOrFromAnotherFolder).
        if (marker) WriteFileBytes(folder + "/movefile.txt", TextBytes("move"));
        // Each file holds "new " plus its name, so a test can tell a moved file from an older one
        // already in the data folder; tallyard, setup.log, INSTALL.LOG and catalog stay, and the
        // other three move.
        for (const char* name : {"tallyard", "QZTEAMS.DAT", "readme.txt", "setup.log",
                                 "INSTALL.LOG", "catalog", "logbook.txt"})
            WriteFileBytes(folder + "/" + name, TextBytes(std::string("new ") + name));
        WriteFileBytes(folder + "/help/qzhelp.html", TextBytes("<html></html>"));
        WriteFileBytes(folder + "/Samples/a.txt", TextBytes("new a"));
        WriteFileBytes(folder + "/Samples/2024/b.txt", TextBytes("new b"));
    }

    // Holds the relative path of every file and folder at any depth, without the folder itself, so
    // one set comparison checks both which entries exist and where they are nested.
    static std::set<std::string> Names(const std::string& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            names.insert(fs::relative(entry.path(), folder).string());
        return names;
    }

    static std::string Text(const std::string& path) {
        const Bytes b = ReadFileBytes(path);
        return std::string(b.begin(), b.end());
    }

    // Builds the expected Error Handler text; with no folders block, " Text: ...\r\n" is followed
    // directly by "\r\n\r\n", e.g. ErrorText(70, "Permission denied") ends "Permission
    // denied\r\n\r\n\r\nWould you like to continue with the program?".
    static std::string ErrorText(int code, const std::string& description,
                                 const std::string& folders = "") {
        return "An internal error has been encountered.\r\n Location: ReadINI\r\n Error: " +
               std::to_string(code) + "\r\n Text: " + description + "\r\n" + folders +
               "\r\n\r\nWould you like to continue with the program?";
    }

    TempFolder root_;
};

// What the program folder holds after a full move: the executable, both logs, catalog and both
// help folders with their file; movefile.txt is absent because the marker is deleted.
const std::set<std::string> kStaying = {"tallyard", "setup.log",        "INSTALL.LOG", "catalog",
                                        "help",     "help/qzhelp.html", "HELP "};

TEST_F(ProgramFolderTest, MoveTakesEverythingButHelpTheProgramAndLogs) {
    Install(Standard());
    // What an earlier version left in the data folder: replaced (files) or merged into (folders).
    fs::create_directories(Data() + "/Samples");
    WriteFileBytes(Data() + "/readme.txt", TextBytes("old readme"));
    WriteFileBytes(Data() + "/Samples/a.txt", TextBytes("old a"));
    WriteFileBytes(Data() + "/Samples/c.txt", TextBytes("old c"));

    // ReadINI is given the site directly; no special-folder roots are set for this call.
    ReadINI(Site(Standard()));

    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(Names(Standard()), kStaying);
    EXPECT_EQ(Names(Data()), (std::set<std::string>{"QZTEAMS.DAT", "readme.txt", "logbook.txt",
                                                    "Samples", "Samples/a.txt", "Samples/c.txt",
                                                    "Samples/2024", "Samples/2024/b.txt"}));
    // The older readme in the data folder was overwritten, while c.txt, which exists only there,
    // survives the merge of Samples.
    EXPECT_EQ(Text(Data() + "/readme.txt"), "new readme.txt");
    EXPECT_EQ(Text(Data() + "/Samples/a.txt"), "new a");
    EXPECT_EQ(Text(Data() + "/Samples/c.txt"), "old c");
    EXPECT_EQ(Text(Data() + "/Samples/2024/b.txt"), "new b");
    // Events are processed before each copy, between each copy and its delete, and at the end.
    EXPECT_EQ(host_.EventsProcessed, 4 * 2 + 1);
}

TEST_F(ProgramFolderTest, StandardFolderMatchesWhateverItsLetterCase) {
    // The program folder is written in capitals, but the data folder keeps the mixed-case path of
    // Data().
    const std::string upper = root_.Path() + "opt/CORVANE SOFTWARE/TALLYARD FOR FOOTBALL";
    Install(upper);
    ReadINI(Site(upper));
    EXPECT_EQ(Names(upper), kStaying);
    EXPECT_TRUE(fs::exists(Data() + "/QZTEAMS.DAT"));
}

TEST_F(ProgramFolderTest, EntriesAndFoldersWithCyrillicNamesMove) {
    // The system folders themselves lie under a folder of Cyrillic name ("Дмитрий"); the
    // program folder is written in capitals there, which still counts as the standard folder.
    const std::string capitals = "\xD0\x94\xD0\x9C\xD0\x98\xD0\xA2\xD0\xA0\xD0\x98\xD0\x99";
    const std::string base = root_.Path() + kCyrillicName + "/";
    const std::string program = base + "opt/Corvane Software/Tallyard for Football";
    const std::string data = base + "var/opt/Corvane Software/Tallyard for Football";
    // SetUp made var/opt only under the root, so it is made again under the Cyrillic folder.
    fs::create_directories(base + "var/opt");
    Install(program);
    const std::string season = "\xD0\xA1\xD0\xB5\xD0\xB7\xD0\xBE\xD0\xBD.txt";  // "Сезон.txt"
    const std::string archive = "\xD0\x90\xD1\x80\xD1\x85\xD0\xB8\xD0\xB2";     // "Архив"
    WriteFileBytes(program + "/" + season, TextBytes("season"));
    fs::create_directories(program + "/" + archive);
    WriteFileBytes(program + "/" + archive + "/" + season, TextBytes("archived"));
    // A name that is not UTF-8 at all moves as well, byte for byte.
    WriteFileBytes(program + "/raw\xFF.txt", TextBytes("raw"));

    ProgramSite site;
    // This path names the Cyrillic folder in capitals, so RunsFromStandardFolder must compare
    // letter case beyond ASCII; it is set only for this check, because the files themselves lie
    // under the real path set next.
    site.ProgramFolder = root_.Path() + capitals + "/opt/Corvane Software/Tallyard for Football";
    site.ExecutableName = "tallyard";
    site.ProgramFilesFolder = base + "opt/";
    site.CommonDataFolder = base + "var/opt/";
    EXPECT_TRUE(RunsFromStandardFolder(site));
    site.ProgramFolder = program;
    ReadINI(site);

    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(Names(program), kStaying);
    EXPECT_EQ(Text(data + "/" + season), "season");
    EXPECT_EQ(Text(data + "/" + archive + "/" + season), "archived");
    // The name with byte 0xFF is read back at exactly the same bytes in the data folder.
    EXPECT_EQ(Text(data + "/raw\xFF.txt"), "raw");
}

TEST_F(ProgramFolderTest, ErrorMessageNamesCyrillicFoldersAsTheyAre) {
    Install(Standard(), true);
    const std::string source = Standard() + "/" + kCyrillicName + ".txt";
    WriteFileBytes(source, TextBytes("x"));
    // The hook returns an errno for a step on a path, or 0 to let that step go ahead; here only
    // the copy of the Cyrillic-named file fails.
    SetFileFaultHook([source](FileStep step, const std::string& path) {
        return step == FileStep::Copy && path == source ? EACCES : 0;
    });
    host_.Will(Answer::Yes);
    ReadINI(Site(Standard()));
    ASSERT_EQ(host_.Messages.size(), 1u);
    // EACCES is reported as error 70 "Permission denied", and both paths appear in their raw UTF-8
    // bytes.
    EXPECT_EQ(host_.Messages[0].Text, ErrorText(70, "Permission denied",
                                                "OldFolder: " + source + "\r\nNewFolder: " +
                                                    Data() + "/" + kCyrillicName + ".txt\r\n"));
    // The message is flagged as UTF-8 text, and after Yes the failed source remains in the program
    // folder.
    EXPECT_TRUE(host_.Messages[0].Utf8Text);
    EXPECT_TRUE(fs::exists(source));
}

TEST_F(ProgramFolderTest, NothingMovesWithoutTheMarkerOrFromAnotherFolder) {
    // A copy of the program elsewhere: the marker stays where it is.
    const std::string copy = root_.Path() + "usb/Tallyard for Football";
    Install(copy);
    const auto before = Names(copy);
    ReadINI(Site(copy));
    EXPECT_EQ(Names(copy), before);
    EXPECT_TRUE(fs::exists(copy + "/movefile.txt"));

    // The standard folder without a marker.
    Install(Standard(), false);
    const auto standardBefore = Names(Standard());
    ReadINI(Site(Standard()));
    EXPECT_EQ(Names(Standard()), standardBefore);

    // Neither run creates even the company folder under var/opt.
    EXPECT_FALSE(fs::exists(root_.Path() + "var/opt/Corvane Software"));
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(ProgramFolderTest, ExecutableStaysByItsNameInAnyCase) {
    struct Case {
        std::string Name;
        bool Folder;
        bool Stays;
    };
    const Case cases[] = {
        {"tallyard", false, true},   {"TALLYARD", false, true},     {"tallyard.exe", false, false},
        {"tallyard2", false, false}, {"setup.log", false, true},    {"Setup.LoG", false, true},
        {"catalog", false, true},    {"log.txt", false, false},     {"help", true, true},
        {" Help ", true, true},      {"help", false, false},        {"helpers", true, false},
        {"log", true, false},        {"QZTEAMS.DAT", false, false},
    };
    // StaysInProgramFolder(name, isFolder, executable): a folder named help stays in any case and
    // with surrounding spaces, a file named help does not, and the executable matches only without
    // an extension.
    for (const Case& c : cases)
        EXPECT_EQ(StaysInProgramFolder(c.Name, c.Folder, "tallyard"), c.Stays) << c.Name;
}

TEST_F(ProgramFolderTest, NoEndsTheProgramAfterTheMarkerIsGone) {
    Install(Standard());
    // Every copy fails with EIO, which is reported as error 71 "Disk not ready".
    SetFileFaultHook(
        [](FileStep step, const std::string&) { return step == FileStep::Copy ? EIO : 0; });
    host_.Will(Answer::No);
    // On No, ReadINI throws ProgramEnded with status 1 instead of returning.
    try {
        ReadINI(Site(Standard()));
        ADD_FAILURE() << "the set-up went on after No";
    } catch (const ProgramEnded& end) {
        EXPECT_EQ(end.Status, 1);
    }
    ASSERT_EQ(host_.Messages.size(), 1u);
    const Message& m = host_.Messages[0];
    EXPECT_EQ(m.Title, "Error Handler");
    EXPECT_EQ(m.Buttons, MsgButtons::YesNo);
    EXPECT_EQ(m.Icon, MsgIcon::None);
    // The message names the entry being moved, whichever the listing gave first.
    const auto oldAt = m.Text.find("OldFolder: ");
    ASSERT_NE(oldAt, std::string::npos) << m.Text;
    // The offset 11 is the length of "OldFolder: "; the path runs to the next "\r\n".
    const std::string old = m.Text.substr(oldAt + 11, m.Text.find("\r\n", oldAt) - (oldAt + 11));
    // rfind with position 0 tests that the path starts with the program folder plus "/".
    ASSERT_EQ(old.rfind(Standard() + "/", 0), 0u) << old;
    const std::string name = old.substr(Standard().size() + 1);
    EXPECT_EQ(m.Text,
              ErrorText(71, "Disk not ready",
                        "OldFolder: " + old + "\r\nNewFolder: " + Data() + "/" + name + "\r\n"));
    // The marker went first, so the move is not tried again; nothing left the program folder.
    EXPECT_FALSE(fs::exists(Standard() + "/movefile.txt"));
    EXPECT_TRUE(fs::exists(old));
    EXPECT_TRUE(fs::exists(Standard() + "/QZTEAMS.DAT"));
    EXPECT_TRUE(fs::exists(Standard() + "/Samples/2024/b.txt"));
}

TEST_F(ProgramFolderTest, YesGoesOnAndLeavesAFailedEntryInPlace) {
    Install(Standard());
    const std::string failing = Standard() + "/readme.txt";
    SetFileFaultHook([failing](FileStep step, const std::string& path) {
        return step == FileStep::Copy && path == failing ? EACCES : 0;
    });
    host_.Will(Answer::Yes);
    ReadINI(Site(Standard()));

    // MessageLines gives each message as its title, ": " and its text; only the readme copy fails,
    // so only one message appears.
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Error Handler: " +
                                       ErrorText(70, "Permission denied",
                                                 "OldFolder: " + failing + "\r\nNewFolder: " +
                                                     Data() + "/readme.txt\r\n")});
    // After Yes the set-up goes on, so only readme.txt joins the entries that stay, and no readme
    // reaches the data folder.
    auto staying = kStaying;
    staying.insert("readme.txt");
    EXPECT_EQ(Names(Standard()), staying);
    EXPECT_FALSE(fs::exists(Data() + "/readme.txt"));
    EXPECT_TRUE(fs::exists(Data() + "/QZTEAMS.DAT"));
    EXPECT_TRUE(fs::exists(Data() + "/Samples/2024/b.txt"));
}

TEST_F(ProgramFolderTest, MarkerThatCannotBeDeletedIsReportedWithoutFolders) {
    Install(Standard());
    SetFileFaultHook([](FileStep step, const std::string& path) {
        // EROFS on deleting the marker is still reported as error 70 "Permission denied", with no
        // folders block.
        return step == FileStep::Delete && path.ends_with("/movefile.txt") ? EROFS : 0;
    });
    host_.Will(Answer::Yes);
    // The marker is also an entry of the listing then: its delete fails once more.
    host_.Will(Answer::Yes);
    ReadINI(Site(Standard()));
    // Two messages: one for deleting the marker before the move, and one when the marker, still
    // present, comes up again as an entry of the listing.
    ASSERT_EQ(host_.Messages.size(), 2u);
    EXPECT_EQ(host_.Messages[0].Text, ErrorText(70, "Permission denied"));
    EXPECT_TRUE(fs::exists(Data() + "/QZTEAMS.DAT"));
}

// With the data folder impossible to make, each of the four moving entries fails and is reported
// on its own.
TEST_F(ProgramFolderTest, DataFolderThatCannotBeMadeLeavesEveryEntry) {
    Install(Standard());
    SetFileFaultHook(
        [](FileStep step, const std::string&) { return step == FileStep::MakeDir ? EACCES : 0; });
    // One Yes is queued for each of the four failures.
    for (int i = 0; i < 4; ++i)
        host_.Will(Answer::Yes);
    ReadINI(Site(Standard()));
    ASSERT_EQ(host_.Messages.size(), 4u);  // one per entry that would move
    EXPECT_NE(host_.Messages[0].Text.find("NewFolder: " + Data() + "/"), std::string::npos);
    auto staying = kStaying;
    staying.insert({"QZTEAMS.DAT", "readme.txt", "logbook.txt", "Samples", "Samples/a.txt",
                    "Samples/2024", "Samples/2024/b.txt"});
    EXPECT_EQ(Names(Standard()), staying);
}

TEST_F(ProgramFolderTest, StartUpEndsOnNoWithoutWritingTheSettings) {
    Install(Standard());
    const std::string settings = SettingsFolder() + "CRQZ.INI";
    // The settings file is written as the default record for DataFolder(), laid out at
    // kSettingsLen bytes.
    const Bytes image = ToBytes(DefaultSettingsRecord(DataFolder()), kSettingsLen);
    WriteFileBytes(settings, image);
    // InitProgram finds the system folders through these roots, so ProgramDir below counts as the
    // standard folder.
    SetSpecialFolderRoots(root_.Path() + "opt", root_.Path() + "var/opt");
    Vars().ProgramDir = Standard() + "/";
    SetFileFaultHook(
        [](FileStep step, const std::string&) { return step == FileStep::Copy ? EIO : 0; });
    host_.Will(Answer::No);
    try {
        InitProgram();
        ADD_FAILURE() << "start-up went on after No";
    } catch (const ProgramEnded& end) {
        EXPECT_EQ(end.Status, 1);
    }
    EXPECT_EQ(host_.Messages.size(), 1u);
    // Start-up ended on No before the settings were written, leaving the file byte for byte as it
    // was, while the marker is already gone.
    EXPECT_EQ(ReadFileBytes(settings), image);
    EXPECT_FALSE(fs::exists(DataFolder() + "QZTEAMS.DAT"));
    EXPECT_FALSE(fs::exists(Standard() + "/movefile.txt"));
}

TEST_F(ProgramFolderTest, StartUpLocatesTheHelpOfTheProgramFolder) {
    const std::string settings = SettingsFolder() + "CRQZ.INI";
    WriteFileBytes(settings, ToBytes(DefaultSettingsRecord(DataFolder()), kSettingsLen));
    // Nothing is installed and there is no marker, so nothing moves; HelpFilePath is still built
    // from ProgramDir even though no help file exists there.
    Vars().ProgramDir = Standard() + "/";
    InitProgram();
    EXPECT_EQ(Vars().HelpFilePath, Standard() + "/help/qzhelp.html");
    EXPECT_TRUE(host_.Messages.empty());
}

}  // namespace
