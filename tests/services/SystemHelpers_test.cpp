// The operating-system helpers: drive kinds, NUL-ended texts, file and folder tests, the user's
// temporary folder and the system folders of the program-folder set-up.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "services/SystemHelpers.h"
#include "store/OsFiles.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class EnvGuard {
  public:
    // Puts back each variable that was touched: a saved value is set again, and a variable that
    // was absent is unset.
    ~EnvGuard() {
        for (auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    // Only the first Set of a name records the old value, so a loop that sets the same variable
    // many times still restores the value from before the test.
    void Set(const std::string& name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            // nullopt records that the variable was absent, which is different from an empty
            // value, so the destructor knows to unset it.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }

  private:
    // Maps each variable name to its value from before the first Set, or nullopt if it was not
    // set.
    std::map<std::string, std::optional<std::string>> saved_;
};

// Fixture with a temporary root that stands in for the system's install and data folders.
class SystemHelpersTest : public StoreTest {
  protected:
    void TearDown() override {
        // Clears the fake drive kind, so one test's hook does not reach the next test.
        SetDriveTypeHook(nullptr);
        StoreTest::TearDown();
    }
    // ProgramFilesFolder and CommonDataFolder both end in '/', and the other helpers join names
    // onto them.
    ProgramSite Site(const std::string& programFolder) const {
        ProgramSite site;
        site.ProgramFolder = programFolder;
        site.ExecutableName = "tallyard";
        site.ProgramFilesFolder = root_.Path() + "opt/";
        site.CommonDataFolder = root_.Path() + "var/opt/";
        return site;
    }
    std::string Standard() const {
        return root_.Path() + "opt/Corvane Software/Tallyard for Football";
    }
    // Its Path() ends in a separator, as every joined name here relies on.
    TempFolder root_;
};

TEST(DriveTypeTest, FileSystemsMapToDriveKinds) {
    struct Case {
        unsigned long Type;
        int Kind;
    };
    const Case cases[] = {
        {0xEF53, kDriveFixed},        // ext2/3/4
        {0x58465342, kDriveFixed},    // XFS
        {0x9123683E, kDriveFixed},    // Btrfs
        {0x6969, kDriveRemote},       // NFS
        {0xFF534D42, kDriveRemote},   // CIFS
        {0xFE534D42, kDriveRemote},   // SMB2
        {0x517B, kDriveRemote},       // SMB
        {0x01021994, kDriveRamDisk},  // tmpfs
        {0x9660, kDriveCdRom},        // ISO 9660
        {0x15013346, kDriveCdRom},    // UDF
    };
    // The type is printed in hex, so a failure reads like the table.
    for (const Case& c : cases)
        EXPECT_EQ(DriveTypeOfFileSystem(c.Type), c.Kind) << std::hex << c.Type;
}

TEST_F(SystemHelpersTest, IsLocalDriveByDriveKind) {
    // Each kind of drive the system can report, by the folder the path lies in.
    SetDriveTypeHook([](const std::string& path) {
        // Trace: for "/drive/3/help/qzhelp.html" the prefix matches and path[7] is '3', so the
        // kind is 3. Any other path counts as a fixed drive.
        return path.size() > 7 && path.compare(0, 7, "/drive/") == 0 ? path[7] - '0' : kDriveFixed;
    });
    // Kinds 2, 3, 5 and 6 count as local; kinds 0, 1 and 4 do not.
    const bool expected[] = {false, false, true, true, false, true, true};
    for (int kind = 0; kind <= 6; ++kind) {
        std::string path = "/drive/" + std::to_string(kind) + "/help/qzhelp.html";
        EXPECT_EQ(IsLocalDrive(path), expected[kind]) << "drive kind " << kind;
    }
}

TEST_F(SystemHelpersTest, IsLocalDriveTrimsTheCallersPathAndRefusesShares) {
    std::string path = "  " + DataFolder() + "x.dat  ";
    EXPECT_TRUE(IsLocalDrive(path));  // the temporary test folder lies on a local disk
    EXPECT_EQ(path, DataFolder() + "x.dat");

    // A path in share form with backslashes is trimmed too, but it is refused.
    std::string share = " \\\\server\\share\\help ";
    EXPECT_FALSE(IsLocalDrive(share));
    EXPECT_EQ(share, "\\\\server\\share\\help");

    // A relative path is refused even though it may exist under the working folder.
    std::string relative = "help/qzhelp.html";
    EXPECT_FALSE(IsLocalDrive(relative));
    // Blanks only: the string is trimmed to empty, and the result is false.
    std::string empty = "   ";
    EXPECT_FALSE(IsLocalDrive(empty));
    EXPECT_EQ(empty, "");
    // A path that does not exist yet lies on the drive of its nearest existing folder.
    std::string missing = DataFolder() + "no/such/folder/file";
    EXPECT_TRUE(IsLocalDrive(missing));
}

TEST(StripNullsTest, CutsAtTheFirstNul) {
    struct Case {
        std::string In, Out;
    };
    const Case cases[] = {
        {std::string("C:\\TEMP\\\0\0\0  ", 13), "C:\\TEMP\\"},
        {"no nul", "no nul"},
        {"", ""},
        {std::string("\0abc", 4), ""},
        {std::string("a\0b\0c", 5), "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripNulls(c.In), c.Out);
}

TEST_F(SystemHelpersTest, FileAndFolderTests) {
    const std::string file = DataFolder() + "file.txt";
    // Writes a one-byte file; only its existence matters.
    WriteFileBytes(file, TextBytes("x"));
    fs::create_directories(DataFolder() + "folder");
    struct Case {
        std::string Path;
        bool IsFile, IsFolder;
    };
    // A trailing slash on a folder still counts as a folder. An empty path is neither a file nor a
    // folder.
    const Case cases[] = {
        {file, true, false},
        {DataFolder() + "folder", false, true},
        {DataFolder() + "folder/", false, true},
        {DataFolder() + "missing", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileExists(c.Path), c.IsFile) << c.Path;
        EXPECT_EQ(FolderExists(c.Path), c.IsFolder) << c.Path;
    }
}

TEST_F(SystemHelpersTest, TempFolderIsTheUsersOwn) {
    EnvGuard env;
    const std::string runtime = root_.Path() + "runtime";
    fs::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    const std::string open = root_.Path() + "open";
    fs::create_directories(open);
    ::chmod(open.c_str(), 0777);
    const std::string cache = root_.Path() + "cache";
    const std::string home = root_.Path() + "home";

    // "-" leaves a variable unset.
    struct Case {
        std::string Runtime, Cache, Home, Expected;
    };
    // Order of preference: a private, absolute, existing runtime folder; then an absolute cache
    // folder; then home plus ".cache"; else "". A trailing slash on the runtime path does not
    // double. The cache folder is never made beforehand by the test.
    const Case cases[] = {
        {runtime, cache, home, runtime + "/tallyard/"},
        {runtime + "/", "-", home, runtime + "/tallyard/"},
        // A runtime folder that others can enter is not used; the cache folder is.
        {open, cache, home, cache + "/tallyard/"},
        {"relative/run", cache, home, cache + "/tallyard/"},
        {root_.Path() + "missing", "-", home, home + "/.cache/tallyard/"},
        {"-", "-", home, home + "/.cache/tallyard/"},
        {"-", "relative", home, home + "/.cache/tallyard/"},
        {"-", "-", "-", ""},
    };
    // nullptr tells EnvGuard::Set to unset the variable. The c_str pointers stay valid because the
    // cases outlive each call.
    auto value = [](const std::string& v) { return v == "-" ? nullptr : v.c_str(); };
    for (const Case& c : cases) {
        // All three variables are set on every case, so no value carries over from the previous
        // case.
        env.Set("XDG_RUNTIME_DIR", value(c.Runtime));
        env.Set("XDG_CACHE_HOME", value(c.Cache));
        env.Set("HOME", value(c.Home));
        EXPECT_EQ(GetTempFolder(), c.Expected) << c.Runtime << " " << c.Cache << " " << c.Home;
    }
}

TEST_F(SystemHelpersTest, SpecialFolders) {
    // Only opt exists at first, so only the program-files folder can be found.
    fs::create_directories(root_.Path() + "opt");
    const ProgramSite site = Site(Standard());
    EXPECT_EQ(GetSpecialFolderPath(site, kCsidlProgramFiles), root_.Path() + "opt/");
    // A system folder that does not exist cannot be found.
    EXPECT_EQ(GetSpecialFolderPath(site, kCsidlCommonAppData), "");
    fs::create_directories(root_.Path() + "var/opt");
    EXPECT_EQ(GetSpecialFolderPath(site, kCsidlCommonAppData), root_.Path() + "var/opt/");
    // A folder id other than the two known ones gives "".
    EXPECT_EQ(GetSpecialFolderPath(site, 26), "");
    EXPECT_EQ(GetSpecialFolderPath(site, 0), "");

    // A default-built site points at the system folders, each ending in '/'.
    ProgramSite standard;
    EXPECT_EQ(standard.ProgramFilesFolder, "/opt/");
    EXPECT_EQ(standard.CommonDataFolder, "/var/opt/");
    EXPECT_EQ(standard.ProductName, "Tallyard for Football");
}

TEST_F(SystemHelpersTest, StandardFolderIgnoresLetterCase) {
    fs::create_directories(root_.Path() + "opt");
    // With no program folder given, the standard folder is still built from ProgramFilesFolder,
    // and it comes out without a trailing slash.
    EXPECT_EQ(StandardProgramFolder(Site("")), Standard());
    struct Case {
        std::string Folder;
        bool Standard;
    };
    // Any letter case of the standard folder matches. A trailing slash, a shorter subfolder or
    // another parent folder does not.
    const Case cases[] = {
        {Standard(), true},
        {root_.Path() + "opt/CORVANE SOFTWARE/TALLYARD FOR FOOTBALL", true},
        {root_.Path() + "opt/corvane software/tallyard for football", true},
        {Standard() + "/", false},
        {root_.Path() + "opt/Corvane Software/Tallyard", false},
        {root_.Path() + "usr/Corvane Software/Tallyard for Football", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunsFromStandardFolder(Site(c.Folder)), c.Standard) << c.Folder;
}

TEST_F(SystemHelpersTest, DataFolderOfTheStandardFolderIsMadeUnderTheCommonData) {
    fs::create_directories(root_.Path() + "opt");
    fs::create_directories(root_.Path() + "var/opt");
    // Starting at -1 shows that GetDataFolder sets the error to 0 on success.
    int error = -1;
    // A standard install keeps its data under the common data folder, using the same subfolder
    // names. The folders are made, and the result ends in '/'.
    EXPECT_EQ(GetDataFolder(Site(Standard()), error),
              root_.Path() + "var/opt/Corvane Software/Tallyard for Football/");
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(fs::is_directory(root_.Path() + "var/opt/Corvane Software/Tallyard for Football"));
    // A second call finds the folders there.
    EXPECT_EQ(GetDataFolder(Site(Standard()), error),
              root_.Path() + "var/opt/Corvane Software/Tallyard for Football/");
    EXPECT_EQ(error, 0);
}

TEST_F(SystemHelpersTest, DataFolderOfAnotherFolderIsThatFolder) {
    fs::create_directories(root_.Path() + "opt");
    fs::create_directories(root_.Path() + "var/opt");
    int error = -1;
    // Any non-standard program folder is its own data folder, with a '/' added.
    EXPECT_EQ(GetDataFolder(Site(root_.Path() + "copy"), error), root_.Path() + "copy/");
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(fs::exists(root_.Path() + "var/opt/Corvane Software"));
}

TEST_F(SystemHelpersTest, DataFolderThatCannotBeMadeIsAnError) {
    fs::create_directories(root_.Path() + "opt");
    // Starting at 0 shows that the error code is written on failure.
    int error = 0;
    // No common data folder: nothing is made anywhere else.
    EXPECT_EQ(GetDataFolder(Site(Standard()), error), "");
    EXPECT_EQ(error, kErrPathNotFound);

    fs::create_directories(root_.Path() + "var/opt");
    // Makes every folder creation fail with EACCES, which comes back as kErrPermissionDenied.
    SetFileFaultHook(
        [](FileStep step, const std::string&) { return step == FileStep::MakeDir ? EACCES : 0; });
    EXPECT_EQ(GetDataFolder(Site(Standard()), error), "");
    EXPECT_EQ(error, kErrPermissionDenied);
}

TEST(LowerAnsiTest, LowersAsciiAndWindows1252Letters) {
    EXPECT_EQ(LowerAnsi("Tallyard FOR Football 2.1"), "tallyard for football 2.1");
    // Upper-half letters are lowered byte by byte. The fourth byte is not a letter and comes back
    // unchanged.
    EXPECT_EQ(LowerAnsi("\xC9\xC0\xD7\xDE\x8A\x9F"), "\xE9\xE0\xD7\xFE\x9A\xFF");
}

}  // namespace

namespace {

TEST(LowerPathTest, LowersLettersOfUtf8PathsAndKeepsOtherBytes) {
    struct Case {
        std::string Path;
        std::string Lower;
    };
    const Case cases[] = {
        {"/OPT/Corvane Software", "/opt/corvane software"},
        // "ДМИТРИЙ Ёж" -> "дмитрий ёж"
        {"/\xD0\x94\xD0\x9C\xD0\x98\xD0\xA2\xD0\xA0\xD0\x98\xD0\x99 \xD0\x81\xD0\xB6",
         "/\xD0\xB4\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 \xD1\x91\xD0\xB6"},
        {"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"},                // "ÉTÉ" -> "été"
        {"\xC5\xA0\xC5\xBD\xC5\x81", "\xC5\xA1\xC5\xBE\xC5\x82"},  // "ŠŽŁ" -> "šžł"
        {"\xCE\xA9\xCE\x9C", "\xCF\x89\xCE\xBC"},                  // "ΩΜ" -> "ωμ"
        {"\xC3\x97", "\xC3\x97"},                                  // the multiplication sign stays
        {"A\xFF\xC9Z", "a\xFF\xC9z"},                              // bytes that are not UTF-8 stay
        {"", ""},
    };
    // ASCII letters are still lowered around bytes that are not UTF-8, as in "A\xFF\xC9Z".
    for (const Case& c : cases)
        EXPECT_EQ(LowerPath(c.Path), c.Lower) << c.Path;
}

TEST_F(SystemHelpersTest, RunningProgramFolderIsTheExecutablesFolder) {
    // With no override, the folder is the parent of the running executable.
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(RunningProgramFolder(), executable.parent_path().string());
    const std::string folder = root_.Path() + kCyrillicName;
    // The override drops its trailing slash, and an empty override goes back to the executable's
    // folder.
    SetRunningProgramFolder(folder + "/");
    EXPECT_EQ(RunningProgramFolder(), folder);
    SetRunningProgramFolder("");
    EXPECT_EQ(RunningProgramFolder(), executable.parent_path().string());
}

TEST_F(SystemHelpersTest, StandardFolderUnderACyrillicFolderIgnoresLetterCase) {
    const std::string lower =
        "\xD0\xB4\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9";  // дмитрий
    const std::string upper =
        "\xD0\x94\xD0\x9C\xD0\x98\xD0\xA2\xD0\xA0\xD0\x98\xD0\x99";  // ДМИТРИЙ
    // Only the lowercase spelling of the parent exists on disk.
    fs::create_directories(root_.Path() + lower + "/opt");
    // The program folder spells the parent in upper case while ProgramFilesFolder uses lower case.
    // The comparison ignores case for these non-ASCII letters too.
    ProgramSite site = Site(root_.Path() + upper + "/opt/Corvane Software/Tallyard for Football");
    site.ProgramFilesFolder = root_.Path() + lower + "/opt/";
    EXPECT_TRUE(RunsFromStandardFolder(site));
    // An extra character in the parent folder breaks the match even though the case rules would
    // fit.
    site.ProgramFolder = root_.Path() + lower + "x/opt/Corvane Software/Tallyard for Football";
    EXPECT_FALSE(RunsFromStandardFolder(site));
}

}  // namespace
