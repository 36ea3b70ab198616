// The roster and player information in memory and in their files.

#include <gtest/gtest.h>

#include <cerrno>

#include "shell/RosterData.h"
#include "shell/TeamFixture.h"
#include "store/DataFiles.h"
#include "store/OsFiles.h"

namespace {

// Paths to the team's roster file and information file in the test data folder.
class RosterDataTest : public StoreTest {
  protected:
    std::string RosterFile() const { return TeamFixture::Path(DataFolder(), "PN"); }
    std::string InfoFile() const { return TeamFixture::Path(DataFolder(), "PI"); }
};

// A number on the roster shows its name padded to seventeen characters; a number off the roster
// shows twenty underscores. One-digit numbers get two leading blanks, as in "  7" and "  1";
// two-digit numbers get none.
TEST_F(RosterDataTest, ListEntries) {
    WriteFileBytes(RosterFile(), Concat({RosterImage(7, "Sam Lee"), RosterImage(45, "Jo Ann")}));
    TeamFixture::OpenTeam();
    EXPECT_EQ(PlayerListEntry(7), "  7 Sam Lee          ");
    EXPECT_EQ(PlayerListEntry(12), "12 ____________________");
    EXPECT_EQ(PlayerListEntry(45), "45 Jo Ann           ");
    EXPECT_EQ(PlayerListEntry(1), "  1 ____________________");
    Vars().PlayerSlotFree[99] = 'N';
    Vars().PlayerNames[99] = "Short";  // as the roster window stores a typed name
    // A short typed name is padded to seventeen characters in the list.
    EXPECT_EQ(PlayerListEntry(99), "99 Short            ");
}

// Only numbers marked 'N' are written, in ascending order, so 3 comes before 30 although 30 was
// set first. Names are cut to seventeen characters, so the long name becomes "A name much longe".
TEST_F(RosterDataTest, RosterFileHoldsTheNumbersOnTheRosterInOrder) {
    TeamFixture::OpenTeam();
    Shared& v = Vars();
    v.PlayerSlotFree[30] = 'N';
    v.PlayerNames[30] = "Zed";
    v.PlayerSlotFree[3] = 'N';
    v.PlayerNames[3] = "A name much longer than seventeen";
    SaveRosterAndPlayerInfo(PlayerInfoTable{});
    EXPECT_EQ(ReadFileBytes(RosterFile()),
              Concat({RosterImage(3, "A name much longe"), RosterImage(30, "Zed")}));
    EXPECT_TRUE(IsDataFileOpen(kRosterFile));
    // Reopening the team reads them back.
    TeamFixture::OpenTeam();
    // Reloading pads "Zed" to seventeen characters.
    EXPECT_EQ(v.PlayerNames[30], "Zed              ");
    EXPECT_EQ(v.PlayerSlotFree[3], 'N');
}

// With no number on the roster and no information, both files are cut to zero bytes and the
// information file is not left open.
TEST_F(RosterDataTest, EmptyRosterAndInformationLeaveEmptyFiles) {
    WriteFileBytes(RosterFile(), RosterImage(7, "Sam Lee"));
    WriteFileBytes(InfoFile(), InfoImage(7, "555", "", ""));
    TeamFixture::OpenTeam();
    Vars().PlayerSlotFree[7] = 'Y';
    SaveRosterAndPlayerInfo(PlayerInfoTable{});
    EXPECT_EQ(ReadFileBytes(RosterFile()), Bytes{});
    EXPECT_EQ(ReadFileBytes(InfoFile()), Bytes{});
    EXPECT_FALSE(IsDataFileOpen(kPlayerInfoFile));
}

// Information records numbered 0 and 100, outside 1 to kMaxPlayerNo, are skipped on load. Only
// numbers 3 and 12 keep text, and loading does not leave the file open.
TEST_F(RosterDataTest, InformationRoundTripSkipsDamagedNumbersAndCutsOtherInformation) {
    WriteFileBytes(InfoFile(), Concat({InfoImage(12, "555-0112", "Dayton", "Fast"),
                                       InfoImage(0, "lost", "", ""), InfoImage(100, "lost", "", ""),
                                       InfoImage(3, "", "", "Third")}));
    TeamFixture::OpenTeam();
    PlayerInfoTable info = LoadPlayerInfo();
    EXPECT_FALSE(IsDataFileOpen(kPlayerInfoFile));
    EXPECT_EQ(info[12].Phone, "555-0112");
    EXPECT_EQ(info[12].City, "Dayton");
    EXPECT_EQ(info[3].OtherInfo, "Third");
    int withText = 0;
    for (int n = 1; n <= kMaxPlayerNo; ++n)
        withText += info[n].HasText() ? 1 : 0;
    EXPECT_EQ(withText, 2);

    // Other information longer than seventy characters is cut to seventy on save. Records are
    // written in number order, 3, 12, 50, although the file held 12 first.
    info[50].OtherInfo = std::string(70, 'o') + "cut";
    SavePlayerInfo(info);
    EXPECT_EQ(ReadFileBytes(InfoFile()),
              Concat({InfoImage(3, "", "", "Third"), InfoImage(12, "555-0112", "Dayton", "Fast"),
                      InfoImage(50, "", "", std::string(70, 'o'))}));
}

TEST_F(RosterDataTest, AFailedRewriteLosesNoRecord) {
    const Bytes before = Concat({RosterImage(7, "Sam Lee"), RosterImage(9, "Bo")});
    WriteFileBytes(RosterFile(), before);
    TeamFixture::OpenTeam();
    Vars().PlayerSlotFree[20] = 'N';
    Vars().PlayerNames[20] = "New";
    // Every replace step fails with ENOSPC.
    SetFileFaultHook(
        [](FileStep step, const std::string&) { return step == FileStep::Replace ? ENOSPC : 0; });
    // The failure ends the program with the roster file unchanged. It shows one
    // unrecoverable-error line naming "Disk full" and the roster file's path.
    EXPECT_THROW(SaveRosterAndPlayerInfo(LoadPlayerInfo()), ProgramEnded);
    EXPECT_EQ(ReadFileBytes(RosterFile()), before);
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Error: Unrecoverable Error - Disk full - " + RosterFile()});
}

}  // namespace
