// Moving a player's results, roster entry and information to another number, on a fixture team
// compared byte for byte.

#include <gtest/gtest.h>

#include <cerrno>

#include "shell/PlayerNumberMove.h"
#include "shell/TeamFixture.h"
#include "store/DataFiles.h"
#include "store/OsFiles.h"

namespace {

// Writes three team files before each test. Player 7 has active results in games 1 and 2 and an
// 'I' record in game 2. Player 12 has only 'D' and 'I' records. Player 9 has one active record.
// All three players are on the roster and have information. The team is then opened and its
// information table loaded, so memory matches the files.
class PlayerNumberMoveTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        results_ = Concat({ResultImage(1, 7, 'P', 'A', 0x11), ResultImage(1, 12, 'R', 'D', 0x22),
                           ResultImage(1, 7, 'K', 'A', 0x33), ResultImage(2, 9, 'P', 'A', 0x44),
                           ResultImage(2, 7, 'D', 'I', 0x55), ResultImage(2, 12, 'C', 'I', 0x66)});
        roster_ = Concat(
            {RosterImage(7, "Sam Lee"), RosterImage(9, "Bo Knows"), RosterImage(12, "Old Twelve")});
        info_ = Concat({InfoImage(7, "555-0107", "Dayton", "Captain"),
                        InfoImage(9, "555-0109", "", ""), InfoImage(12, "555-0112", "Troy", "")});
        WriteFileBytes(File("PS"), results_);
        WriteFileBytes(File("PN"), roster_);
        WriteFileBytes(File("PI"), info_);
        TeamFixture::OpenTeam();
        table_ = LoadPlayerInfo();
    }

    std::string File(const char* kind) const { return TeamFixture::Path(DataFolder(), kind); }

    Bytes results_, roster_, info_;
    PlayerInfoTable table_{};
};

TEST_F(PlayerNumberMoveTest, MovesResultsRosterAndInformation) {
    // The move is allowed because 12's records are all non-active, even though 12 is on the
    // roster.
    ASSERT_TRUE(ChangePlayerNumber(7, 12, table_));
    Bytes expected = results_;
    // Records 0, 2 and 4 are player 7's, including the 'I' record, and their number field at byte
    // 2 becomes 12, 0. Record 5 already belongs to 12 and stays as it is.
    for (std::size_t record : {0u, 2u, 4u})
        Patch(expected, record * kResultLen + 2, {12, 0});
    EXPECT_EQ(ReadFileBytes(File("PS")), expected);
    // 12's old entry "Old Twelve" is replaced by 7's name, and 7 leaves the roster.
    EXPECT_EQ(ReadFileBytes(File("PN")),
              Concat({RosterImage(9, "Bo Knows"), RosterImage(12, "Sam Lee")}));
    // The information is in its file at once, not only when the window closes.
    EXPECT_EQ(ReadFileBytes(File("PI")), Concat({InfoImage(9, "555-0109", "", ""),
                                                 InfoImage(12, "555-0107", "Dayton", "Captain")}));
    const Shared& v = Vars();
    // Slot 7 is freed with the default name. Slot 12 is taken, with the moved name padded to
    // seventeen characters.
    EXPECT_EQ(v.PlayerSlotFree[7], 'Y');
    EXPECT_EQ(v.PlayerNames[7], "Player 7");
    EXPECT_EQ(v.PlayerSlotFree[12], 'N');
    EXPECT_EQ(v.PlayerNames[12], "Sam Lee          ");
    EXPECT_FALSE(table_[7].HasText());
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_FALSE(host_.Busy);
    // The busy state is set once and cleared once, giving two changes and ending not busy.
    EXPECT_EQ(host_.BusyChanges, 2);
    // Both files are still open after the move.
    EXPECT_TRUE(IsDataFileOpen(kRosterFile));
    EXPECT_TRUE(IsDataFileOpen(kResultsFile));
}

TEST_F(PlayerNumberMoveTest, RefusedNumbersChangeNothing) {
    struct Case {
        int Old;
        int New;
        const char* Message;
    };
    // Each refusal shows one message. 0 is out of range. 7 to 7 is the same number. 9 has an
    // active result. The move from 12 to 7 is refused because 7 has active results.
    for (const Case& c : {Case{7, 0, "Must be 1 to 99!"}, Case{7, 7, "Same as old player number!"},
                          Case{7, 9, "Games already recorded for new number!"},
                          Case{12, 7, "Games already recorded for new number!"}}) {
        host_.Messages.clear();
        EXPECT_FALSE(ChangePlayerNumber(c.Old, c.New, table_));
        ASSERT_EQ(host_.Messages.size(), 1u);
        EXPECT_EQ(host_.Messages[0].Title, "New Player Number Invalid");
        EXPECT_EQ(host_.Messages[0].Text, c.Message);
        EXPECT_EQ(host_.Messages[0].Buttons, MsgButtons::OK);
        EXPECT_EQ(host_.Messages[0].Icon, MsgIcon::None);
    }
    // Even after all four refusals, none of the three files has changed by a byte.
    EXPECT_EQ(ReadFileBytes(File("PS")), results_);
    EXPECT_EQ(ReadFileBytes(File("PN")), roster_);
    EXPECT_EQ(ReadFileBytes(File("PI")), info_);
}

// A move to an unused number and back gives byte-identical files, so record order in all three
// files comes back as it was.
TEST_F(PlayerNumberMoveTest, MovingThereAndBackRestoresEverything) {
    ASSERT_TRUE(ChangePlayerNumber(7, 40, table_));
    EXPECT_EQ(Vars().PlayerNames[40], "Sam Lee          ");
    ASSERT_TRUE(ChangePlayerNumber(40, 7, table_));
    EXPECT_EQ(ReadFileBytes(File("PS")), results_);
    EXPECT_EQ(ReadFileBytes(File("PN")), roster_);
    EXPECT_EQ(ReadFileBytes(File("PI")), info_);
}

TEST_F(PlayerNumberMoveTest, ANumberOffTheRosterMakesTheNewNumberUnused) {
    // Number 30 has results but no roster entry; 12 is on the roster without active results.
    WriteFileBytes(File("PS"), Concat({results_, ResultImage(3, 30, 'T', 'A', 0x77)}));
    // Reopens the team so that the extra record for number 30 is read.
    TeamFixture::OpenTeam();
    ASSERT_TRUE(ChangePlayerNumber(30, 12, table_));
    const Shared& v = Vars();
    // Number 30 was not on the roster, so 12 becomes an unused number: its slot is freed with the
    // default name and its roster entry is removed.
    EXPECT_EQ(v.PlayerSlotFree[12], 'Y');
    EXPECT_EQ(v.PlayerNames[12], "Player 12");
    EXPECT_EQ(ReadFileBytes(File("PN")),
              Concat({RosterImage(7, "Sam Lee"), RosterImage(9, "Bo Knows")}));
    // Number 30 had no information: 12 loses its own.
    EXPECT_EQ(ReadFileBytes(File("PI")), Concat({InfoImage(7, "555-0107", "Dayton", "Captain"),
                                                 InfoImage(9, "555-0109", "", "")}));
    const Bytes moved = ReadFileBytes(File("PS"));
    ASSERT_EQ(moved.size(), 7 * kResultLen);
    // Only the seventh record changes, to number 12. The first six, including 12's own non-active
    // records, stay as they were.
    EXPECT_EQ(moved[6 * kResultLen + 2], 12);
    EXPECT_EQ(Bytes(moved.begin(), moved.begin() + 6 * kResultLen), results_);
}

// The results file cannot be replaced. Once the prompt is answered with Cancel, the program ends
// with the results and roster bytes unchanged.
TEST_F(PlayerNumberMoveTest, AFailedResultsRewriteLosesNoRecord) {
    SetFileFaultHook([this](FileStep step, const std::string& path) {
        return step == FileStep::Replace && path == File("PS") ? EIO : 0;
    });
    host_.Will(Answer::Cancel);
    EXPECT_THROW(ChangePlayerNumber(7, 12, table_), ProgramEnded);
    EXPECT_EQ(ReadFileBytes(File("PS")), results_);
    EXPECT_EQ(ReadFileBytes(File("PN")), roster_);
}

TEST_F(PlayerNumberMoveTest, AFailureOnTheLastFileLeavesAllThreeAsTheyWere) {
    // The results and the roster are written first; the information file fails.
    SetFileFaultHook([this](FileStep step, const std::string& path) {
        // Only the information file fails. The results and roster files that were already written
        // come back to their earlier bytes, so all three files change together or not at all.
        return step == FileStep::Replace && path == File("PI") ? ENOSPC : 0;
    });
    EXPECT_THROW(ChangePlayerNumber(7, 12, table_), ProgramEnded);
    EXPECT_EQ(ReadFileBytes(File("PS")), results_);
    EXPECT_EQ(ReadFileBytes(File("PN")), roster_);
    EXPECT_EQ(ReadFileBytes(File("PI")), info_);
}

TEST_F(PlayerNumberMoveTest, ResultsHelpers) {
    EXPECT_TRUE(HasActiveResults(results_, 7));
    EXPECT_TRUE(HasActiveResults(results_, 9));
    EXPECT_FALSE(HasActiveResults(results_, 12));  // deleted and withdrawn only
    EXPECT_FALSE(HasActiveResults(results_, 40));
    // A trailing partial record is carried over and never counts.
    Bytes partial = Concat({results_, Bytes{3, 0, 40, 0, 'P', 'A'}});
    EXPECT_FALSE(HasActiveResults(partial, 40));
    // Because the partial record does not count, there is no record of 40 to move, and the image
    // comes back unchanged.
    EXPECT_EQ(MoveResultRecords(partial, 40, 41), partial);
}

}  // namespace
