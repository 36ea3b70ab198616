// A team's names in the teams file and the deletion of a team's files.

#include "shell/TeamFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/Startup.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace {

// Each test starts from the store set up by StoreTest, with the teams file already read into
// Vars() by LoadTeamList, so the name lists match the disk before anything is saved.
class TeamFilesTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        LoadTeamList();
    }
    // Teams are numbered from 1 and each record in QZTEAMS.DAT takes 40 bytes, so team 12 is bytes
    // 440 to 479 of the file.
    Bytes TeamRecordBytes(int team) {
        const Bytes all = ReadFileBytes(DataFolder() + "QZTEAMS.DAT");
        return Bytes(all.begin() + (team - 1) * 40, all.begin() + team * 40);
    }
    // The command before the window: team's files opened.
    void OpenTeam(int team) {
        // CurrentTeamName is set to a value no save would produce, so a test can see whether
        // deletion leaves it alone.
        Vars().CurrentTeam = team;
        Vars().TeamFileNo = std::to_string(team);
        Vars().CurrentTeamName = "Old Name";
        OpenDataFile(kRosterFile);
        OpenDataFile(kGamesFile);
        OpenDataFile(kResultsFile);
    }
};

// Builds the expected 40-byte team record: all blanks, with the long name written at offset 0 and
// the short name at offset 25.
Bytes TeamBytes(const std::string& longName, const std::string& shortName) {
    Bytes b = Filled(40, ' ');
    Patch(b, 0, longName);
    Patch(b, 25, shortName);
    return b;
}

// Typed names are trimmed at both ends but keep their inner spaces. A name left blank falls back
// to "Team <number>". An empty short name is taken from the long name, cut to 10 characters:
// "Northfield Valley Rangers" gives "Northfield".
TEST(TeamNameText, LongAndShortNames) {
    const std::string name25 = "Northfield Valley Rangers";
    struct Case {
        std::string typedLong, typedShort, storedLong, storedShort;
    } cases[] = {
        {"", "", "Team 12", "Team 12"},
        {"   ", "  ", "Team 12", "Team 12"},
        {"", "Hawks", "Team 12", "Hawks"},
        {"  Hawks  ", "", "Hawks", "Hawks"},
        {name25, "", name25, "Northfield"},
        {name25, " NVR", name25, "NVR"},
        {"Red  Hawks", "R H", "Red  Hawks", "R H"},
    };
    for (const Case& c : cases) {
        // The stored names come back padded: the long one to 25 characters, the short one to 10.
        const TeamNamePair names = TeamNamesFromText(c.typedLong, c.typedShort, 12);
        EXPECT_EQ(names.Long, FixedText<25>(c.storedLong).Str()) << c.typedLong;
        EXPECT_EQ(names.Short, FixedText<10>(c.storedShort).Str()) << c.typedShort;
    }
    EXPECT_EQ(DefaultTeamName(7), "Team 7");
}

// Saving rewrites only team 12's record, with team 11 left as it was. It also updates the
// in-memory lists, with the short name padded to 10 characters, and sets the trimmed current name.
TEST_F(TeamFilesTest, SavedNamesGoToTheTeamRecordAndTheTeamList) {
    Vars().CurrentTeam = 12;
    SaveCurrentTeamNames("  Red Hawks ", "");
    EXPECT_EQ(TeamRecordBytes(12), TeamBytes("Red Hawks", "Red Hawks"));
    EXPECT_EQ(TeamRecordBytes(11), TeamBytes("Team 11", "Team 11"));
    EXPECT_EQ(Vars().TeamNames[12], FixedText<25>("Red Hawks").Str());
    EXPECT_EQ(Vars().TeamShortNames[12], "Red Hawks ");
    EXPECT_EQ(Vars().CurrentTeamName, "Red Hawks");

    // Clearing both names brings back the default name in both the record and the current name.
    SaveCurrentTeamNames("", "");
    EXPECT_EQ(TeamRecordBytes(12), TeamBytes("Team 12", "Team 12"));
    EXPECT_EQ(Vars().CurrentTeamName, "Team 12");

    // Reading the teams file again shows that the default name was written to disk and not only to
    // memory.
    LoadTeamList();  // what the next start reads back
    EXPECT_EQ(Vars().TeamNames[12], FixedText<25>("Team 12").Str());
}

// The files kept in the data folder sit close to the deleted ones: other teams, team 120 (whose
// name starts with the same "12"), a lowercase name and a shared file. Copies of team 12's files
// in a sub-folder must also survive.
TEST_F(TeamFilesTest, DeletionTakesOnlyTheTeamsFourFiles) {
    const std::string d = DataFolder();
    const std::string other = d + "other/";
    std::filesystem::create_directories(other);
    const char* kept[] = {"QZPN1.DAT", "QZGS1.DAT",   "QZPS1.DAT",    "QZPI1.DAT",
                          "QZPN2.DAT", "QZPN120.DAT", "QZRPTFMT.DAT", "qzpn12.dat"};
    for (const char* name : kept)
        WriteFileBytes(d + name, TextBytes(name));
    for (const char* name : {"QZPN12.DAT", "QZGS12.DAT", "QZPS12.DAT", "QZPI12.DAT"}) {
        WriteFileBytes(d + name, Filled(200, 7));
        WriteFileBytes(other + name, Filled(200, 7));
    }
    Vars().CurrentTeam = 12;
    // Naming the team first lets the test see that deletion also resets its record to the default
    // name.
    SaveCurrentTeamNames("Red Hawks", "Hawks");
    OpenTeam(12);

    DeleteCurrentTeamFiles();
    for (const char* name : {"QZPN12.DAT", "QZGS12.DAT", "QZPS12.DAT", "QZPI12.DAT"}) {
        EXPECT_FALSE(PathExists(d + name)) << name;
        EXPECT_EQ(ReadFileBytes(other + name), Filled(200, 7)) << name;
    }
    for (const char* name : kept)
        EXPECT_EQ(ReadFileBytes(d + name), TextBytes(name)) << name;
    EXPECT_EQ(TeamRecordBytes(12), TeamBytes("Team 12", "Team 12"));
    EXPECT_EQ(Vars().TeamNames[12], FixedText<25>("Team 12").Str());
    EXPECT_EQ(Vars().TeamShortNames[12], "Team 12   ");
    // The current name keeps the value OpenTeam gave it. All four data files end up closed, the
    // player information file included, even though it was never opened here.
    EXPECT_EQ(Vars().CurrentTeamName, "Old Name");
    for (int file : {kRosterFile, kGamesFile, kResultsFile, kPlayerInfoFile})
        EXPECT_FALSE(IsDataFileOpen(file));
    EXPECT_TRUE(host_.Messages.empty());
}

// A team without a player information file is still deleted without any message.
TEST_F(TeamFilesTest, DeletionWithoutAPlayerInformationFile) {
    OpenTeam(3);  // creates the roster, games and results files, empty
    ASSERT_FALSE(PathExists(DataFolder() + "QZPI3.DAT"));
    DeleteCurrentTeamFiles();
    for (const char* name : {"QZPN3.DAT", "QZGS3.DAT", "QZPS3.DAT", "QZPI3.DAT"})
        EXPECT_FALSE(PathExists(DataFolder() + name)) << name;
    EXPECT_TRUE(host_.Messages.empty());
}

}  // namespace
