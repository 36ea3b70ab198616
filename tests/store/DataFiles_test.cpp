// The numbered data files: names, opening rules, record reads and writes, and the file errors.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "shell/Startup.h"
#include "store/DataFiles.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "store/SystemCalls.h"
#include "support/ChildRun.h"
#include "support/CountedCalls.h"
#include "support/FaultyCalls.h"
#include "support/FileKinds.h"
#include "support/Fixtures.h"

namespace {

// Tests the numbered data files: how a file number maps to a path and a record length, how opening
// creates missing files, converts older roster and settings layouts, and refuses links,
// non-regular entries and oversized files, and how record reads and writes, block visits and
// whole-file replacement behave when a step fails. Every test runs on the StoreTest fixture, which
// supplies Vars(), DataFolder(), SettingsFolder() and host_, whose Messages records each message
// shown and whose Will sets the answer to the next one. Failures are injected in two ways:
// SetFileFaultHook returns an errno for a chosen FileStep, and InstalledCalls swaps a FaultyCalls
// or CountedCalls object in for the system calls while it lives. A thrown ProgramEnded marks the
// program's end, so tests catch it and then check the message and what the files hold.
class DataFilesTest : public StoreTest {};

// Per-team names take the team number from TeamFileNo, so "7" gives QZPN7.DAT. The formats file
// takes FormatPath, and the settings file takes SettingsFolder. The import-games number maps to
// the same file as the games number. A number with no file, such as 7, gives an empty name and a
// zero length.
TEST_F(DataFilesTest, NamesAndRecordLengthsByFileNumber) {
    Vars().TeamFileNo = "7";
    Vars().FormatPath = "/formats/";
    const std::string d = DataFolder();
    struct Row {
        int Which;
        std::string Name;
        std::size_t Length;
    };
    const Row rows[] = {
        {kSettingsFile, SettingsFolder() + "CRQZ.INI", 1018},
        {kTeamsFile, d + "QZTEAMS.DAT", 40},
        {kRosterFile, d + "QZPN7.DAT", 201},
        {kGamesFile, d + "QZGS7.DAT", 200},
        {kResultsFile, d + "QZPS7.DAT", 110},
        {kFormatsFile, "/formats/QZRPTFMT.DAT", 167},
        {kImportGamesFile, d + "QZGS7.DAT", 200},
        {kPlayerInfoFile, d + "QZPI7.DAT", 500},
        {7, "", 0},
    };
    for (const Row& r : rows) {
        // Streaming the number tags a failing row.
        EXPECT_EQ(DataFileName(r.Which), r.Name) << r.Which;
        EXPECT_EQ(DataFileRecordLength(r.Which), r.Length) << r.Which;
    }
}

// Closing kAllFiles, and closing a number that was never opened, come before any open and must
// show no message.
TEST_F(DataFilesTest, OpeningCreatesAnEmptyFileAndCloseIsQuietWhenNothingIsOpen) {
    Vars().TeamFileNo = "3";
    CloseDataFile(kAllFiles);
    CloseDataFile(kRosterFile);
    // The games file does not exist yet. Opening it creates it empty under team number 3.
    OpenDataFile(kGamesFile);
    EXPECT_TRUE(IsDataFileOpen(kGamesFile));
    EXPECT_EQ(DataFileLength(kGamesFile), 0);
    EXPECT_TRUE(PathExists(DataFolder() + "QZGS3.DAT"));
    // OpenDataFile(7) returns without opening anything. The empty Messages check at the end also
    // shows that it raised no message.
    OpenDataFile(7);  // no such number: nothing opens
    CloseDataFile(kAllFiles);
    EXPECT_FALSE(IsDataFileOpen(kGamesFile));
    EXPECT_TRUE(host_.Messages.empty());
}

// Both cases end the program. Only the reopen's message is checked: one line with the file's path.
TEST_F(DataFilesTest, OpeningAnOpenNumberOrDeletingAnOpenFileIsAnError) {
    Vars().TeamFileNo = "1";
    OpenDataFile(kResultsFile);
    EXPECT_THROW(OpenDataFile(kResultsFile), ProgramEnded);
    // MessageLines joins each message's title and text with ": ". That is why the expected line
    // starts "Error: ".
    ASSERT_EQ(MessageLines(host_).size(), 1u);
    EXPECT_EQ(MessageLines(host_)[0],
              "Error: Unrecoverable Error - File already open - " + DataFolder() + "QZPS1.DAT");

    OpenDataFile(kRosterFile);
    EXPECT_THROW(DeleteDataFile(kRosterFile), ProgramEnded);
    EXPECT_TRUE(PathExists(DataFolder() + "QZPN1.DAT"));
}

// "P" writes, "G" reads and also sums the scores into the totals, and "g" writes like "P". Worked:
// opponent scores 0+3+7+0+6 give 16, team scores 0+14+0+0+0 give 14.
TEST_F(DataFilesTest, GameReadsSetTheTotalsAndOnlyCapitalGReads) {
    Vars().TeamFileNo = "1";
    OpenDataFile(kGamesFile);
    GameRecord g;
    g.GameNo = 1;
    g.Status = "A";
    g.OppScores = {0, 3, 7, 0, 6};
    g.TeamScores = {0, 14, 0, 0, 0};
    GetPutGame("P", 1, g);
    EXPECT_EQ(Vars().OppTotal, 0);  // a write leaves the totals alone

    GameRecord read;
    GetPutGame("G", 1, read);
    EXPECT_EQ(read, g);
    EXPECT_EQ(Vars().OppTotal, 16);
    EXPECT_EQ(Vars().TeamTotal, 14);

    read.GameNo = 2;
    GetPutGame("g", 2, read);  // lower case writes
    // Writing record 2 after record 1 grows the file to two records.
    EXPECT_EQ(DataFileRecordCount(kGamesFile), 2);
}

// 30000 + 30000 = 60000 is above 32767, the largest signed 16-bit value, so a total kept in 16
// bits would come out negative.
TEST_F(DataFilesTest, TotalsOfLargeScoresDoNotWrap) {
    Vars().TeamFileNo = "1";
    OpenDataFile(kGamesFile);
    GameRecord g;
    g.TeamScores = {30000, 30000, 0, 0, 0};
    GetPutGame("P", 1, g);
    GetPutGame("G", 1, g);
    EXPECT_EQ(Vars().TeamTotal, 60000);
}

// The roster file is empty, so record 1 lies past its end. The read must clear the fields that
// were set beforehand.
TEST_F(DataFilesTest, ReadPastTheEndGivesAnEmptyRecord) {
    Vars().TeamFileNo = "1";
    OpenDataFile(kRosterFile);
    RosterRecord r;
    r.PlayerNo = 5;
    r.PlayerName = "Somebody";
    GetPutRoster("G", 1, r);
    EXPECT_EQ(r.PlayerNo, 0);
    EXPECT_EQ(r.PlayerName, "");
    // The name compares equal to "" but holds 17 spaces, so the field is fixed-width and padded.
    EXPECT_EQ(r.PlayerName.Str(), std::string(17, ' '));
}

// Of the five entries, number 0 and number 120 are dropped, and the second entry numbered 12 is
// dropped. Baker (3) and Adams (12) are left, ordered by number, so the converted file holds 2 ×
// 201 bytes.
TEST_F(DataFilesTest, OldRosterLayoutIsConvertedOnOpen) {
    // Older roster: 16-byte entries of a player number and a 14-character name.
    auto entry = [](int number, const std::string& name) {
        // Each entry is kOldRosterLen spaces with the player number little-endian in bytes 0 and 1
        // and the name from byte 2.
        Bytes e = Filled(kOldRosterLen, ' ');
        Patch(e, 0, {static_cast<std::uint8_t>(number), 0});
        Patch(e, 2, name);
        return e;
    };
    WriteFileBytes(DataFolder() + "QZPN4.DAT",
                   Concat({entry(12, "Adams"), entry(0, "Nobody"), entry(3, "Baker"),
                           entry(120, "Out of range"), entry(12, "Twice")}));
    Vars().TeamFileNo = "4";
    OpenDataFile(kRosterFile);
    ASSERT_EQ(DataFileLength(kRosterFile), 2 * 201);
    RosterRecord r;
    GetPutRoster("G", 1, r);
    EXPECT_EQ(r.PlayerNo, 3);
    EXPECT_EQ(r.PlayerName, "Baker");
    // 2-byte number + 17-byte name + 182 reserved bytes = 201, the roster record length.
    EXPECT_EQ(r.Reserved.Str(), std::string(182, ' '));
    GetPutRoster("G", 2, r);
    EXPECT_EQ(r.PlayerNo, 12);
    EXPECT_EQ(r.PlayerName, "Adams");
}

// A settings file of 669 bytes, which is the front of a full 1018-byte image, counts as the older
// layout. Opening it grows the file to 1018 bytes and keeps the old fields.
TEST_F(DataFilesTest, OldSettingsLayoutIsConvertedOnOpen) {
    SettingsRecord s;
    s.SaveMark = 9;
    s.GameTypeNames[0] = "League";
    s.DataPath = DataFolder();
    // ToBytes serializes the record to kSettingsLen bytes. Only its first 669 are written.
    const Bytes full = ToBytes(s, kSettingsLen);
    WriteFileBytes(SettingsFolder() + "CRQZ.INI", Bytes(full.begin(), full.begin() + 669));
    OpenDataFile(kSettingsFile);
    EXPECT_EQ(DataFileLength(kSettingsFile), 1018);
    // The conversion must leave the older-layout number closed.
    EXPECT_FALSE(IsDataFileOpen(kOldSettingsFile));
    GetPutSettings("G", Vars().SettingsBuf);
    EXPECT_EQ(Vars().SettingsBuf.GameTypeNames[0], "League");
    // The fields beyond byte 669 get defaults, shown by DefUserCols[0] and KickColumns[6].
    EXPECT_EQ(Vars().SettingsBuf.DefUserCols[0], "D1");
    EXPECT_EQ(Vars().SettingsBuf.KickColumns[6], 17);
}

// A fault injected into one step of one file, a given number of times.
struct Fault {
    FileStep Step;
    int Errno;
    // The number of matching steps that fail. Every later matching step succeeds.
    int Times;
};

// The counter is held by a shared_ptr, so every copy of the hook counts down the same number. A
// return of 0 lets the step succeed.
void Inject(Fault fault) {
    auto left = std::make_shared<int>(fault.Times);
    SetFileFaultHook([fault, left](FileStep step, const std::string&) {
        // Other steps, and steps after the count is used up, pass. The path argument is ignored,
        // so the fault hits whichever file reaches the step first.
        if (step != fault.Step || *left == 0) return 0;
        --*left;
        return fault.Errno;
    });
}

// The write fails once with EIO. The Retry answer makes the second attempt succeed, so exactly one
// message is shown and the file ends up holding the record's bytes.
TEST_F(DataFilesTest, RetryRepeatsTheFailedWriteOnce) {
    Vars().TeamFileNo = "1";
    OpenDataFile(kRosterFile);
    RosterRecord r;
    r.PlayerNo = 8;
    r.PlayerName = "Carter";
    Inject({FileStep::Write, EIO, 1});
    host_.Will(Answer::Retry);
    GetPutRoster("P", 1, r);
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(host_.Messages[0].Title, "Error");
    EXPECT_EQ(host_.Messages[0].Text, "Disk not ready - " + DataFolder() + "QZPN1.DAT");
    EXPECT_EQ(host_.Messages[0].Buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(ReadFileBytes(DataFolder() + "QZPN1.DAT"), ToBytes(r, kRosterLen));
}

// Each errno maps to a title, a text and a button set. Every row ends the program with status 1,
// both for Cancel on the retryable device errors and for OK on the others.
TEST_F(DataFilesTest, FileErrorMessagesAndOutcomes) {
    struct Row {
        int Errno;
        Answer Choice;
        std::string Title;
        std::string Text;
        MsgButtons Buttons;
    };
    const Row rows[] = {
        {ETIMEDOUT, Answer::Cancel, "Error", "Device timeout", MsgButtons::RetryCancel},
        {EIO, Answer::Cancel, "Error", "Disk not ready", MsgButtons::RetryCancel},
        {EACCES, Answer::OK, "Disk Error", "Disk write-protected", MsgButtons::OK},
        {EROFS, Answer::OK, "Disk Error", "Disk write-protected", MsgButtons::OK},
        {ENOSPC, Answer::OK, "Error", "Unrecoverable Error - Disk full", MsgButtons::OK},
        {ENOTDIR, Answer::OK, "Error", "Unrecoverable Error - Path/File access error",
         MsgButtons::OK},
        {EISDIR, Answer::OK, "Error", "Unrecoverable Error - Path/File access error",
         MsgButtons::OK},
        {ELOOP, Answer::OK, "Error", "Unrecoverable Error - Path/File access error",
         MsgButtons::OK},
    };
    const std::string settings = SettingsFolder() + "CRQZ.INI";
    // The settings file is filled with 'S'. The check after the loop shows that ending the program
    // leaves it unwritten.
    WriteFileBytes(settings, Filled(kSettingsLen, 'S'));
    Vars().TeamFileNo = "1";
    for (const Row& row : rows) {
        host_.Messages.clear();
        // The games file is reopened on each row because the previous row's end closed every file.
        OpenDataFile(kGamesFile);
        Inject({FileStep::Write, row.Errno, 1});
        host_.Will(row.Choice);
        GameRecord g;
        try {
            GetPutGame("P", 1, g);
            // Reached only if GetPutGame returned instead of ending the program.
            ADD_FAILURE() << "the program went on after errno " << row.Errno;
        } catch (const ProgramEnded& end) {
            EXPECT_EQ(end.Status, 1);
        }
        ASSERT_EQ(host_.Messages.size(), 1u);
        EXPECT_EQ(host_.Messages[0].Title, row.Title);
        // Each message names the file.
        EXPECT_EQ(host_.Messages[0].Text, row.Text + " - " + DataFolder() + "QZGS1.DAT");
        EXPECT_EQ(host_.Messages[0].Buttons, row.Buttons);
        EXPECT_FALSE(IsDataFileOpen(kGamesFile));  // the end closes every file
        // Removing the hook keeps a leftover fault from reaching the next row's open or the final
        // read.
        SetFileFaultHook(nullptr);
    }
    EXPECT_EQ(ReadFileBytes(settings), Filled(kSettingsLen, 'S'));
}

// Data files whose path leads nowhere: the path/file access error, not a device error. (An entry
// under a data file's name that is no file is named: see EntriesThatAreNoFilesAreNamed.)
TEST_F(DataFilesTest, ALinkLoopOrAFileOnThePathIsAPathFileAccessError) {
    namespace fs = std::filesystem;
    // This is a regular file, so the third row's data folder runs through a file and the open
    // fails with a path error (ENOTDIR), not a missing-file error.
    WriteFileBytes(DataFolder() + "QZTEAMS.DAT", Filled(40, 'T'));
    // A relative link naming itself, so resolving it loops.
    fs::create_symlink("QZGS1.DAT", DataFolder() + "QZGS1.DAT");
    // With the next line this forms a loop of two links. QZPS1.DAT points to QZPS2.DAT, which
    // points back.
    fs::create_symlink("QZPS2.DAT", DataFolder() + "QZPS1.DAT");
    fs::create_symlink("QZPS1.DAT", DataFolder() + "QZPS2.DAT");
    const struct {
        const char* What;
        std::string DataPath;
        std::string TeamFileNo;
        int Which;
        std::string Named;
    } rows[] = {
        {"a link to itself", DataFolder(), "1", kGamesFile, DataFolder() + "QZGS1.DAT"},
        {"two links to each other", DataFolder(), "1", kResultsFile, DataFolder() + "QZPS1.DAT"},
        {"a file in place of the data folder", DataFolder() + "QZTEAMS.DAT/", "1", kGamesFile,
         DataFolder() + "QZTEAMS.DAT/QZGS1.DAT"},
    };
    for (const auto& row : rows) {
        host_.Messages.clear();
        // Each row sets its own data path, so the third row opens inside the file given in place
        // of a folder.
        Vars().DataPath = row.DataPath;
        Vars().TeamFileNo = row.TeamFileNo;
        EXPECT_THROW(OpenDataFile(row.Which), ProgramEnded) << row.What;
        EXPECT_EQ(MessageLines(host_),
                  std::vector<std::string>{
                      "Error: Unrecoverable Error - Path/File access error - " + row.Named})
            << row.What;
    }
}

// A data file that is a symbolic link whose target is missing (a drive that is not mounted, a
// file moved away) is not created at the target: opening it is a path not found, naming the file,
// and the exit's sweep of empty files stops at it.
TEST_F(DataFilesTest, NoDataFileIsCreatedThroughALinkWhoseTargetIsMissing) {
    namespace fs = std::filesystem;
    const std::string linked = DataFolder() + "../linked/";
    fs::create_directories(linked);
    // The target folder exists but the target file does not. The next link's folder "../gone" does
    // not exist either.
    fs::create_symlink("../linked/games", DataFolder() + "QZGS1.DAT");
    fs::create_symlink("../gone/results", DataFolder() + "QZPS1.DAT");
    fs::create_symlink("../linked/teams", DataFolder() + "QZTEAMS.DAT");
    Vars().TeamFileNo = "1";
    const struct {
        const char* What;
        std::function<void()> Open;
        const char* Name;
    } rows[] = {
        {"games", [] { OpenDataFile(kGamesFile); }, "QZGS1.DAT"},
        {"games to read", [] { OpenDataFileToRead(kGamesFile); }, "QZGS1.DAT"},
        {"results, the link's folder gone", [] { OpenDataFile(kResultsFile); }, "QZPS1.DAT"},
    };
    for (const auto& row : rows) {
        host_.Messages.clear();
        // Both ways of opening must end the program naming the link's own path, not its target.
        EXPECT_THROW(row.Open(), ProgramEnded) << row.What;
        EXPECT_EQ(MessageLines(host_),
                  std::vector<std::string>{"Error: Unrecoverable Error - Path not found - " +
                                           DataFolder() + row.Name})
            << row.What;
        // This clears the open-file state between rows, so the next open does not fail as already
        // open.
        CloseAllFilesQuietly();
    }
    // TryOpenDataFile reports the failure as a nonzero return instead of ending the program.
    EXPECT_NE(TryOpenDataFile(kTeamsFile), 0);
    // The sweep must not follow the links. Nothing is created at any target, "../gone" stays
    // absent, and both links remain links.
    DeleteEmptyDataFiles(DataFolder());
    EXPECT_TRUE(fs::is_empty(linked));
    EXPECT_FALSE(fs::exists(DataFolder() + "../gone"));
    EXPECT_TRUE(fs::is_symlink(DataFolder() + "QZGS1.DAT"));
    EXPECT_TRUE(fs::is_symlink(DataFolder() + "QZTEAMS.DAT"));
}

// A socket at path, as a program that listens there leaves it.
void MakeSocket(const std::string& path) {
    // The address is zero-filled, and the path must be shorter than sun_path, so at least one
    // terminating zero byte remains.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path) << path;
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // Binding creates the socket entry at the path. Closing the descriptor leaves the entry on
    // disk.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    ::close(fd);
}

// An entry under a data file's name that is no file (a FIFO, a link to a device, a folder, a
// socket) is neither waited on nor read, whether the file is opened to read and write or to read
// only: the message that ends the program names it, and it stays as it was.
TEST_F(DataFilesTest, EntriesThatAreNoFilesAreNamed) {
    namespace fs = std::filesystem;
    // Each kind is made fresh and opened both ways, so a kind that behaved only under one open
    // would show.
    std::vector<NoFileKind> kinds = NoFileKinds();
    kinds.push_back({"a socket", MakeSocket});
    const std::string path = DataFolder() + "QZPS1.DAT";
    Vars().TeamFileNo = "1";
    for (const NoFileKind& kind : kinds) {
        for (void (*open)(int) : {&OpenDataFile, &OpenDataFileToRead}) {
            SCOPED_TRACE(kind.Name + (open == &OpenDataFile ? ", to read and write" : ", to read"));
            fs::remove_all(path);
            kind.Make(path);
            struct stat before {};
            ASSERT_EQ(::lstat(path.c_str(), &before), 0);
            host_.Messages.clear();
            // The open runs in a child process with a 5-second limit. An open that blocks, as on a
            // FIFO, shows up as unfinished instead of hanging the test. The child's output is its
            // message lines joined together.
            const ChildRun run = RunInChild(
                [&] {
                    try {
                        open(kResultsFile);
                    } catch (const ProgramEnded&) {
                    }
                    std::string lines;
                    for (const std::string& line : MessageLines(host_))
                        lines += line;
                    return lines;
                },
                std::chrono::seconds(5));
            ASSERT_TRUE(run.Finished) << "no end after " << run.Took.count() << " ms";
            EXPECT_EQ(run.Output, "Error: Unrecoverable Error - " + path + " is not a file");
            struct stat after {};
            ASSERT_EQ(::lstat(path.c_str(), &after), 0);
            // An unchanged mode and inode show that the entry was neither replaced nor turned into
            // a file.
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_ino, before.st_ino);
        }
    }
}

// A report opens hundreds of data files in a row: a data file that is a regular file costs one
// open and no look at its name, and opened to read only, one look at what was opened, which
// gives its length too.
TEST_F(DataFilesTest, ARegularDataFileIsOpenedWithoutALookAtItsName) {
    Vars().TeamFileNo = "1";
    for (int which : {kRosterFile, kGamesFile, kResultsFile, kPlayerInfoFile}) {
        const std::string path = DataFileName(which);
        // Three whole records of byte 1, so each open finds a length that divides evenly.
        WriteFileBytes(path, Filled(DataFileRecordLength(which) * 3, 1));
        for (void (*open)(int) : {&OpenDataFile, &OpenDataFileToRead}) {
            SCOPED_TRACE(path + (open == &OpenDataFile ? ", to read and write" : ", to read"));
            CountedCalls counted;
            {
                // The counting calls are installed only around the open, so the record-count call
                // below is not counted.
                InstalledCalls installed(counted);
                open(which);
            }
            // Exactly one open, of the file's own path, and no look at that path by name.
            EXPECT_EQ(counted.Opens, (std::map<std::string, int>{{path, 1}}));
            EXPECT_EQ(counted.Looks.count(path), 0u);
            if (open == &OpenDataFileToRead) {
                // Opened to read only, one look at the opened descriptor gives the length.
                // Read-and-write opening has no such check here.
                EXPECT_EQ(counted.Fstats, 1);
            }
            EXPECT_EQ(DataFileRecordCount(which), 3);
            CloseDataFile(which);
        }
    }
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(DataFilesTest, AFailedReplaceLeavesTheOldContent) {
    Vars().TeamFileNo = "2";
    OpenDataFile(kGamesFile);
    GameRecord g;
    g.GameNo = 1;
    GetPutGame("P", 1, g);
    const Bytes before = ReadFileBytes(DataFolder() + "QZGS2.DAT");
    // Replacing fails once with a full disk. The program ends and the file still holds its single
    // record.
    Inject({FileStep::Replace, ENOSPC, 1});
    EXPECT_THROW(ReplaceDataFile(kGamesFile, Filled(400, 0)), ProgramEnded);
    EXPECT_EQ(ReadFileBytes(DataFolder() + "QZGS2.DAT"), before);

    // The failed replace's end closed every file, so the games file is reopened here.
    OpenDataFile(kGamesFile);
    ReplaceDataFile(kGamesFile, Filled(400, 1));
    EXPECT_EQ(DataFileRecordCount(kGamesFile), 2);
    GetPutGame("G", 2, g);
    // 400 bytes of value 1 make two 200-byte records. The game number comes from the first two
    // bytes read low byte first: 0x01 + 0x01 × 256 = 0x0101.
    EXPECT_EQ(g.GameNo, 0x0101);
}

// A file of the user's under any name the program gives its working files (the journal, a file's
// new or old content, a new journal beside its place) is not the program's: a change of the data
// files, of one file or of two, goes on beside it under other names and leaves it as it is, and
// nothing is said of it.
TEST_F(DataFilesTest, AFileOfTheUsersUnderAWorkingNameIsNeverInAChangesWay) {
    const Bytes notes = TextBytes("meeting notes");
    const Bytes oldGames = Filled(kGameLen, 'g');
    const Bytes newGames = Filled(2 * kGameLen, 'G');
    const Bytes oldResults = Filled(kResultLen, 'r');
    const Bytes newResults = Filled(2 * kResultLen, 'R');
    for (const char* name : {"QZCHANGE.JNL", "QZGS2.DAT.tmp-new", "QZGS2.DAT.tmp-old",
                             "QZPS2.DAT.tmp-old", "QZCHANGE.JNL.tmp-new"}) {
        for (const bool both : {false, true}) {
            SCOPED_TRACE(std::string(name) + (both ? ", two files" : ", one file"));
            CloseAllFilesQuietly();
            std::filesystem::remove_all(DataFolder());
            std::filesystem::create_directories(DataFolder());
            // The user's file is written before the data files and is opened by none of the calls.
            WriteFileBytes(DataFolder() + name, notes);
            WriteFileBytes(DataFolder() + "QZGS2.DAT", oldGames);
            WriteFileBytes(DataFolder() + "QZPS2.DAT", oldResults);
            host_.Messages.clear();
            Vars().TeamFileNo = "2";
            OpenDataFile(kGamesFile);
            OpenDataFile(kResultsFile);
            if (both) {
                ReplaceDataFiles({{kGamesFile, &newGames}, {kResultsFile, &newResults}});
            } else {
                ReplaceDataFile(kGamesFile, newGames);
            }
            EXPECT_TRUE(host_.Messages.empty());
            EXPECT_EQ(ReadFileBytes(DataFolder() + name), notes);
            EXPECT_EQ(ReadFileBytes(DataFolder() + "QZGS2.DAT"), newGames);
            EXPECT_EQ(ReadFileBytes(DataFolder() + "QZPS2.DAT"), both ? newResults : oldResults);
            // The folder holds exactly three entries, the user's file and the two data files, so
            // no working file is left behind.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFolder()),
                                    std::filesystem::directory_iterator{}),
                      3);
        }
    }
}

// A games file whose record r starts with the 16-bit number r, plus a partial record.
Bytes NumberedGames(int records, std::size_t tail) {
    // Bytes that no numbering touches are 0xEE, including the partial tail.
    Bytes content(static_cast<std::size_t>(records) * kGameLen + tail, 0xEE);
    for (int r = 1; r <= records; ++r) {
        const std::size_t at = static_cast<std::size_t>(r - 1) * kGameLen;
        // Low byte first. Record 300 starts 0x2C, 0x01, since 0x2C + 1 × 256 = 300.
        content[at] = static_cast<std::uint8_t>(r & 0xFF);
        content[at + 1] = static_cast<std::uint8_t>(r >> 8);
    }
    return content;
}

struct Visited {
    std::vector<int> RecordNos;
    // Becomes false once any visited record has the wrong size or a leading number other than its
    // record number.
    bool NumbersMatch = true;
};

// The callback's return says whether to go on. With stopAfter 3, the third record makes the size
// 3, 3 < 3 is false, and the visit stops.
Visited VisitGames(int firstRecord, int stopAfter) {
    Visited seen;
    ForEachDataRecord(kGamesFile, firstRecord, [&](int recordNo, std::span<const std::uint8_t> r) {
        if (r.size() != kGameLen || r[0] + 256 * r[1] != recordNo) seen.NumbersMatch = false;
        seen.RecordNos.push_back(recordNo);
        return static_cast<int>(seen.RecordNos.size()) < stopAfter;
    });
    return seen;
}

TEST_F(DataFilesTest, ForEachDataRecordHandsEveryWholeRecordAcrossBlocks) {
    // 700 records of 200 bytes span three 64 KiB blocks; the 150 bytes after them are no record.
    WriteFileBytes(DataFolder() + "QZGS1.DAT", NumberedGames(700, 150));
    Vars().TeamFileNo = "1";
    OpenDataFile(kGamesFile);
    struct Row {
        int First;
        int StopAfter;
        int ExpectFirst;
        std::size_t ExpectCount;
    };
    // 65536 / 200 = 327.68, so records 1 to 327 fit wholly in the first 64 KiB and record 328 is
    // the first past it. From 300, the visit covers 700 − 300 + 1 = 401 records.
    const Row rows[] = {
        {1, 100000, 1, 700},                           // everything, the partial record left out
        {300, 100000, 300, 401},                       // from the middle of the first block
        {327, 3, 327, 3},                              // early stop across the first block boundary
        {700, 100000, 700, 1},   {701, 100000, 0, 0},  // past the end: nothing
        {5000, 100000, 0, 0},
    };
    for (const Row& row : rows) {
        const Visited seen = VisitGames(row.First, row.StopAfter);
        ASSERT_EQ(seen.RecordNos.size(), row.ExpectCount) << row.First;
        EXPECT_TRUE(seen.NumbersMatch) << row.First;
        for (std::size_t i = 0; i < seen.RecordNos.size(); ++i)
            ASSERT_EQ(seen.RecordNos[i], row.ExpectFirst + static_cast<int>(i)) << row.First;
    }
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(DataFilesTest, ForEachDataRecordOfAFileShorterThanARecordVisitsNothing) {
    // 199 bytes is one byte short of a games record, so there is no whole record to visit.
    WriteFileBytes(DataFolder() + "QZGS1.DAT", Filled(199, 1));
    Vars().TeamFileNo = "1";
    OpenDataFile(kGamesFile);
    EXPECT_TRUE(VisitGames(1, 100).RecordNos.empty());
}

TEST_F(DataFilesTest, ForEachDataRecordRetryReadsTheFailedBlockAgain) {
    // 400 × 200 = 80000 bytes is more than 65536, so the visit needs a second block read.
    WriteFileBytes(DataFolder() + "QZGS1.DAT", NumberedGames(400, 0));
    Vars().TeamFileNo = "1";
    OpenDataFile(kGamesFile);
    // The second block's read fails once.
    auto reads = std::make_shared<int>(0);
    SetFileFaultHook([reads](FileStep step, const std::string&) {
        // Only the second read fails. Every other step, and every later read, succeeds.
        return step == FileStep::Read && ++*reads == 2 ? EIO : 0;
    });
    host_.Will(Answer::Retry);
    const Visited seen = VisitGames(1, 100000);
    EXPECT_EQ(seen.RecordNos.size(), 400u);
    EXPECT_TRUE(seen.NumbersMatch);
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Error: Disk not ready - " + DataFolder() + "QZGS1.DAT"});

    host_.Will(Answer::Cancel);
    *reads = 1;
    EXPECT_THROW(VisitGames(1, 100000), ProgramEnded);
}

// No file is open under the games number. The message carries no path.
TEST_F(DataFilesTest, ForEachDataRecordOfAClosedFileIsAnError) {
    EXPECT_THROW(VisitGames(1, 10), ProgramEnded);
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Error: Unrecoverable Error - Bad file name or number"});
}

TEST_F(DataFilesTest, AFailedCloseIsReportedOnceAndTheFileIsClosed) {
    Vars().TeamFileNo = "1";
    OpenDataFile(kGamesFile);
    OpenDataFile(kResultsFile);
    FaultyCalls calls;
    // The first counted system call, here the close of the games file, fails with EIO.
    calls.FailCall(1, EIO);
    InstalledCalls installed(calls);
    host_.Will(Answer::Retry);
    CloseDataFile(kGamesFile);
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Error: Disk not ready - " + DataFolder() + "QZGS1.DAT"});
    // Retry was answered, yet close ran once. The file counts as closed after one report.
    EXPECT_EQ(calls.Counted(), 1);  // Retry does not close the descriptor again
    EXPECT_FALSE(IsDataFileOpen(kGamesFile));
    // The other file is untouched and still works.
    GetPutResult("G", 1, Vars().ResultBuf);
    EXPECT_TRUE(IsDataFileOpen(kResultsFile));
}

TEST_F(DataFilesTest, RetryAfterAFailedRenamePutsTheNewContentInPlace) {
    Vars().TeamFileNo = "1";
    WriteFileBytes(DataFolder() + "QZGS1.DAT", Filled(200, 'o'));
    WriteFileBytes(DataFolder() + "QZPS1.DAT", Filled(110, 'o'));
    OpenDataFile(kGamesFile);
    OpenDataFile(kResultsFile);
    for (int file : {kGamesFile, kResultsFile}) {
        host_.Messages.clear();
        const std::string target = DataFileName(file);
        auto left = std::make_shared<int>(1);
        // The hook fails only the rename onto this row's target, and only once, so each file in
        // turn meets the failure.
        SetFileFaultHook([target, left](FileStep step, const std::string& path) {
            if (step != FileStep::Rename || path != target || *left == 0) return 0;
            --*left;
            return EIO;
        });
        host_.Will(Answer::Retry);
        // The fill byte differs for each row ('a' + file), so content left from the previous row
        // would not match.
        const Bytes games = Filled(400, static_cast<std::uint8_t>('a' + file));
        const Bytes results = Filled(220, static_cast<std::uint8_t>('a' + file));
        // Games get 400 bytes (2 records) and results get 220 (2 × 110). After the Retry, both
        // files must hold their new content.
        ReplaceDataFiles({{kGamesFile, &games}, {kResultsFile, &results}});
        EXPECT_EQ(MessageLines(host_),
                  std::vector<std::string>{"Error: Disk not ready - " + target});
        EXPECT_EQ(ReadFileBytes(DataFolder() + "QZGS1.DAT"), games);
        EXPECT_EQ(ReadFileBytes(DataFolder() + "QZPS1.DAT"), results);
        EXPECT_EQ(DataFileLength(kGamesFile), 400);  // reopened on the new content
        // The journal is gone once the change has finished.
        EXPECT_FALSE(PathExists(DataFolder() + "QZCHANGE.JNL"));
    }
}

// A sparse file of a given length (nothing is written, so gigabytes cost nothing).
void Sparse(const std::string& path, std::int64_t length) {
    WriteFileBytes(path, {});
    // resize_file extends with zero bytes. On file systems that support holes, none of them are
    // written.
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(length));
}

TEST_F(DataFilesTest, AFileOfMoreThan32767RecordsIsRefusedNamingIt) {
    Vars().TeamFileNo = "6";
    struct Row {
        int Which;
        std::int64_t Length;
        bool Refused;
    };
    // 8 << 30 = 8589934592 bytes.
    const std::int64_t eightGb = std::int64_t{8} << 30;
    const Row rows[] = {
        {kResultsFile, 32767 * 110 + 109, false},
        {kResultsFile, 32768 * 110, true},
        {kResultsFile, eightGb, true},
        {kGamesFile, eightGb, true},
        {kImportGamesFile, 32768 * 200, true},
        {kRosterFile, eightGb + 1, true},  // refused before the older layout is converted
        {kPlayerInfoFile, 32767 * 500, false},
        {kFormatsFile, eightGb, true},
    };
    // Opened to read and write, and opened to read only.
    for (void (*open)(int) : {&OpenDataFile, &OpenDataFileToRead}) {
        for (const Row& row : rows) {
            CloseAllFilesQuietly();
            host_.Messages.clear();
            const std::string path = DataFileName(row.Which);
            // Each row rewrites its file at the row's length. The earlier CloseAllFilesQuietly
            // lets it be reopened.
            Sparse(path, row.Length);
            if (!row.Refused) {
                open(row.Which);
                EXPECT_TRUE(host_.Messages.empty()) << path;
                // Both accepted rows hold exactly 32767 whole records.
                EXPECT_EQ(DataFileRecordCount(row.Which), 32767) << path;
                continue;
            }
            EXPECT_THROW(open(row.Which), ProgramEnded) << path;
            EXPECT_EQ(MessageLines(host_),
                      std::vector<std::string>{"Error: Unrecoverable Error - " + path +
                                               " has more than 32,767 records"});
            EXPECT_TRUE(host_.Messages[0].Utf8Text);  // the path's own bytes
            // The length is unchanged, so a refused file is neither cut nor converted.
            EXPECT_EQ(OsFileLength(path), row.Length);
        }
    }
}

// A file opened to read only is read in one block, as long as it was when it was opened; nothing
// can be written through its number.
TEST_F(DataFilesTest, AFileOpenedToReadIsReadAsItWasWhenOpened) {
    Vars().TeamFileNo = "1";
    const std::string path = DataFolder() + "QZGS1.DAT";
    WriteFileBytes(path, NumberedGames(700, 150));
    OpenDataFileToRead(kGamesFile);
    std::vector<std::pair<int, std::size_t>> blocks;
    // The file is 700 × 200 + 150 = 140150 bytes. It arrives as one block of 140000 bytes starting
    // at record 1, with the partial tail left out.
    ForEachDataBlock(kGamesFile, 1, [&](int first, std::span<const std::uint8_t> records) {
        blocks.emplace_back(first, records.size());
        return true;
    });
    EXPECT_EQ(blocks, (std::vector<std::pair<int, std::size_t>>{{1, 700 * kGameLen}}));

    WriteFileBytes(path, NumberedGames(800, 0));  // longer now: the open number does not see it
    // Records 650 to 700 come from the content as it was when opened: 51 records, not the 151 that
    // the longer file would give.
    const Visited seen = VisitGames(650, 100000);
    EXPECT_EQ(seen.RecordNos.size(), 51u);
    EXPECT_TRUE(seen.NumbersMatch);
    // The record count, by contrast, reports the file's current 800 records.
    EXPECT_EQ(DataFileRecordCount(kGamesFile), 800);

    GameRecord game;
    // Writing through a number opened to read only ends the program, and the message names the
    // file.
    EXPECT_THROW(GetPutGame("P", 1, game), ProgramEnded);
    EXPECT_EQ(
        MessageLines(host_),
        std::vector<std::string>{"Error: Unrecoverable Error - Bad file name or number - " + path});
}

TEST_F(DataFilesTest, OpeningToReadCreatesAMissingFileAndConvertsAnOlderRoster) {
    Vars().TeamFileNo = "4";
    Bytes old = Filled(kOldRosterLen, ' ');
    // One older-layout entry: player 7, low byte first, then the name from byte 2.
    Patch(old, 0, {7, 0});
    Patch(old, 2, "Adams");
    WriteFileBytes(DataFolder() + "QZPN4.DAT", old);
    OpenDataFileToRead(kRosterFile);
    // One converted record of 201 bytes.
    EXPECT_EQ(DataFileLength(kRosterFile), 201);
    RosterRecord r;
    GetPutRoster("G", 1, r);
    EXPECT_EQ(r.PlayerNo, 7);
    EXPECT_EQ(r.PlayerName, "Adams");

    // The results file did not exist. Opening it to read only creates it with zero length.
    OpenDataFileToRead(kResultsFile);
    EXPECT_TRUE(PathExists(DataFolder() + "QZPS4.DAT"));
    EXPECT_EQ(DataFileLength(kResultsFile), 0);
    EXPECT_TRUE(host_.Messages.empty());
    // Opening the same number again, even to read only, is the already-open error.
    EXPECT_THROW(OpenDataFileToRead(kResultsFile), ProgramEnded);
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Error: Unrecoverable Error - File already open - " +
                                       DataFolder() + "QZPS4.DAT"});
}

// The records of a file at once, each visited as soon as its part is read.
TEST_F(DataFilesTest, ReadDataRecordsKeepsEveryWholeRecord) {
    Vars().TeamFileNo = "1";
    // 2000 records + 150 bytes. The partial tail must be neither handed out nor counted.
    WriteFileBytes(DataFolder() + "QZGS1.DAT", NumberedGames(2000, 150));
    OpenDataFile(kGamesFile);
    std::vector<int> visited;
    const RecordImages images =
        ReadDataRecords(kGamesFile, [&](int firstRecordNo, std::span<const std::uint8_t> part) {
            // Each part the callback sees is whole records only.
            EXPECT_EQ(part.size() % kGameLen, 0u);
            for (std::size_t at = 0; at < part.size(); at += kGameLen) {
                // The record number is firstRecordNo plus the offset in records. At byte 400 of a
                // part starting at record 328, that is 328 + 2 = 330.
                const int recordNo = firstRecordNo + static_cast<int>(at / kGameLen);
                if (part[at] + 256 * part[at + 1] == recordNo) visited.push_back(recordNo);
            }
            return true;
        });
    ASSERT_EQ(images.Count(), 2000);
    EXPECT_EQ(visited.size(), 2000u);
    EXPECT_EQ(visited.back(), 2000);
    // Record takes the record number, so Record(1999) is the record whose leading number is 1999.
    EXPECT_EQ(images.Record(1999)[0] + 256 * images.Record(1999)[1], 1999);
}

TEST_F(DataFilesTest, NoRecordIsWrittenPastRecord32767) {
    Vars().TeamFileNo = "1";
    OpenDataFile(kGamesFile);
    GameRecord g;
    // 32768 is one past the largest record number allowed. The write is refused and the file stays
    // at 0 bytes.
    EXPECT_THROW(GetPutGame("P", 32768, g), ProgramEnded);
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Error: Unrecoverable Error - Bad record number - " +
                                       DataFolder() + "QZGS1.DAT"});
    EXPECT_EQ(OsFileLength(DataFolder() + "QZGS1.DAT"), 0);
}

TEST_F(DataFilesTest, SettingsAndTeamWritesNeverTear) {
    // A short write followed by a full disk at every counted call: the file is old or new.
    const Bytes oldTeams = Filled(4000, 'o');
    const Bytes oldSettings = Filled(1018, 'o');
    TeamRecord team;
    team.TeamName = "Hawks";
    // Run n fails the nth counted call with a full disk. The loop ends on the first run in which
    // no call was failed, which means every call of the two writes has been hit once.
    for (int n = 1;; ++n) {
        CloseAllFilesQuietly();
        WriteFileBytes(DataFolder() + "QZTEAMS.DAT", oldTeams);
        WriteFileBytes(SettingsFolder() + "CRQZ.INI", oldSettings);
        OpenDataFile(kTeamsFile);
        OpenDataFile(kSettingsFile);
        FaultyCalls calls;
        // ENOSPC goes with a short write at that call, as the comment above says.
        calls.FailCall(n, ENOSPC);
        {
            InstalledCalls installed(calls);
            try {
                GetPutTeam("P", 3, team);
                GetPutSettings("P", Vars().SettingsBuf);
            } catch (const ProgramEnded&) {
            }
        }
        if (!calls.HasFailed()) break;
        Bytes newTeams = oldTeams;
        // 4000 bytes are 100 teams records of 40 bytes. The new image is the old one with record 3
        // replaced.
        PutRecordImage(newTeams, 3, ToBytes(team, kTeamLen));
        const Bytes teams = ReadFileBytes(DataFolder() + "QZTEAMS.DAT");
        const Bytes settings = ReadFileBytes(SettingsFolder() + "CRQZ.INI");
        EXPECT_TRUE(teams == oldTeams || teams == newTeams) << n;
        // The settings file must be the old bytes or the 1018-byte image of SettingsBuf as
        // written.
        EXPECT_TRUE(settings == oldSettings || settings == ToBytes(Vars().SettingsBuf, 1018)) << n;
    }
}

TEST_F(DataFilesTest, SettingsFolderFollowsXdgConfigHome) {
    ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    // XDG_CONFIG_HOME, with or without a trailing slash, gives the same folder, so the slash is
    // not doubled.
    EXPECT_EQ(GetWindowsDir(), "/somewhere/config/tallyard/");
    ::setenv("XDG_CONFIG_HOME", "/somewhere/config/", 1);
    EXPECT_EQ(GetWindowsDir(), "/somewhere/config/tallyard/");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/coach", 1);
    // With XDG_CONFIG_HOME unset, the folder falls back to ".config" under HOME.
    EXPECT_EQ(GetWindowsDir(), "/home/coach/.config/tallyard/");
}

}  // namespace
