// The team selection behind every command and the menus enabled by the number of teams.

#include <gtest/gtest.h>

#include "shell/TeamSelection.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "store/TextUtil.h"
#include "support/Fixtures.h"

namespace {

// Every team starts with a name, "Team n" padded to 25 characters, because a selection opens the
// first selected team that has a non-blank name.
class TeamSelectionTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        for (int n = 1; n <= 100; ++n) {
            Vars().TeamNames[n] = FixedText<25>("Team " + std::to_string(n)).Str();
        }
    }
};

// Builds a roster record through the store's own encoding, so the image has the length and layout
// the loader reads.
Bytes RosterEntry(int number, const std::string& name) {
    RosterRecord r;
    r.PlayerNo = static_cast<std::int16_t>(number);
    r.PlayerName = name;
    return ToBytes(r, kRosterLen);
}

// Builds a selection of 100 entries in which team t is at index t - 1.
std::vector<bool> Items(std::initializer_list<int> teams) {
    std::vector<bool> items(100, false);
    for (int t : teams)
        items[t - 1] = true;
    return items;
}

// With two teams selected, the first one is opened and the report title becomes "Multiple Teams".
// TeamSelected is indexed from 1 and holds 'Y' or 'N'. Opening the team creates its games file,
// QZGS3.DAT.
TEST_F(TeamSelectionTest, SeveralTeamsOpenTheFirstOne) {
    TakeTeamSelection(Items({3, 7}));
    const Shared& v = Vars();
    EXPECT_EQ(v.CurrentTeam, 3);
    EXPECT_EQ(v.TeamFileNo, "3");
    EXPECT_EQ(v.SelectedTeamCount, 2);
    EXPECT_EQ(v.CurrentTeamName, "Team 3");
    EXPECT_EQ(v.ReportTeamTitle, "Multiple Teams");
    for (int t = 1; t <= 100; ++t)
        EXPECT_EQ(v.TeamSelected[t], t == 3 || t == 7 ? 'Y' : 'N');
    for (int f : {kRosterFile, kGamesFile, kResultsFile})
        EXPECT_TRUE(IsDataFileOpen(f));
    EXPECT_TRUE(PathExists(DataFolder() + "QZGS3.DAT"));

    // A single team makes the report title that team's name.
    TakeTeamSelection(Items({5}));
    EXPECT_EQ(v.ReportTeamTitle, "Team 5");
    EXPECT_EQ(v.TeamFileNo, "5");
}

// Team 2's name is all spaces and team 4's name is empty, so both count as blank. With {2, 5, 7}
// the current team is 5. When every selected name is blank, the last selected team is opened: {2,
// 4} gives 4. Team 2's games file must not exist until the final case opens team 2, which is why
// that case comes last.
TEST_F(TeamSelectionTest, TheFirstTeamIsTheFirstSelectedWithAName) {
    Shared& v = Vars();
    v.TeamNames[2] = std::string(25, ' ');
    v.TeamNames[4] = "";
    struct Case {
        std::initializer_list<int> Selected;
        int First;
    } cases[] = {
        {{2, 5, 7}, 5}, {{2, 4, 9}, 9},
        {{1, 2}, 1},    {{2, 4}, 4},  // every name blank: the last selected team
        {{2}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(TakeTeamSelection(Items(c.Selected)));
        EXPECT_EQ(v.CurrentTeam, c.First);
        EXPECT_EQ(v.TeamFileNo, std::to_string(c.First));
        EXPECT_EQ(v.CurrentTeamName, TrimRight(v.TeamNames[c.First]));
        EXPECT_EQ(v.SelectedTeamCount, static_cast<int>(c.Selected.size()));
        EXPECT_TRUE(PathExists(DataFolder() + "QZGS" + std::to_string(c.First) + ".DAT"));
        if (c.First != 2) {
            EXPECT_FALSE(PathExists(DataFolder() + "QZGS2.DAT"));
        }
    }
}

// If the teams file is flagged in error and the data folder is missing, the selection is still
// recorded. No team is opened, no file is opened, no message is shown, and the call returns false.
TEST_F(TeamSelectionTest, WithoutAValidDataDirectoryNoTeamIsOpened) {
    Vars().TeamsFileError = 'E';
    Vars().DataPath = DataFolder() + "gone/";
    EXPECT_FALSE(TakeTeamSelection(Items({3})));
    EXPECT_EQ(Vars().SelectedTeamCount, 1);
    EXPECT_EQ(Vars().TeamSelected[3], 'Y');
    EXPECT_EQ(Vars().CurrentTeam, 0);
    for (int f : {kRosterFile, kGamesFile, kResultsFile})
        EXPECT_FALSE(IsDataFileOpen(f));
    EXPECT_TRUE(host_.Messages.empty());
}

// An empty selection returns false. It keeps the last team number and file number, clears the
// current name and leaves the data files closed.
TEST_F(TeamSelectionTest, NoTeamSelectedKeepsTheLastTeamAndOpensNothing) {
    EXPECT_TRUE(TakeTeamSelection(Items({4})));
    EXPECT_FALSE(TakeTeamSelection(Items({})));
    const Shared& v = Vars();
    EXPECT_EQ(v.SelectedTeamCount, 0);
    EXPECT_EQ(v.CurrentTeam, 4);
    EXPECT_EQ(v.TeamFileNo, "4");
    EXPECT_EQ(v.CurrentTeamName, "");
    for (int f : {kRosterFile, kGamesFile, kResultsFile})
        EXPECT_FALSE(IsDataFileOpen(f));
}

// Roster loading stops at the first entry whose number is 0, so player 40 after it is never read.
// The entry numbered 300 is skipped. Numbers that are not loaded get "Player n" and are marked
// free with 'Y'.
TEST_F(TeamSelectionTest, RosterNamesStopAtNumberZeroAndSkipDamagedNumbers) {
    WriteFileBytes(
        DataFolder() + "QZPN1.DAT",
        Concat({RosterEntry(2, "Avery"), RosterEntry(300, "Damaged"), RosterEntry(11, "Blake"),
                RosterEntry(0, ""), RosterEntry(40, "After the end")}));
    TakeTeamSelection(Items({1}));
    const Shared& v = Vars();
    EXPECT_EQ(v.PlayerNames[2], FixedText<17>("Avery").Str());
    EXPECT_EQ(v.PlayerNames[11], FixedText<17>("Blake").Str());
    EXPECT_EQ(v.PlayerNames[40], "Player 40");
    EXPECT_EQ(v.PlayerNames[99], "Player 99");
    EXPECT_EQ(v.PlayerSlotFree[2], 'N');
    EXPECT_EQ(v.PlayerSlotFree[40], 'Y');
}

// Changed report options go back to their defaults: all seven game types chosen, games 1 to 999,
// no single player and a minimum of 0 games.
TEST_F(TeamSelectionTest, ReportOptionsStartFromTheirDefaults) {
    Shared& v = Vars();
    v.GameTypeSelected[3] = 'N';
    v.GameSelection.ToGame = 4;
    v.OnePlayerChosen = 'Y';
    v.MinimumGames = 3;
    ResetReportOptions();
    for (int t = 1; t <= 7; ++t)
        EXPECT_EQ(v.GameTypeSelected[t], 'Y');
    EXPECT_EQ(v.GameSelection.FromGame, 1);
    EXPECT_EQ(v.GameSelection.ToGame, 999);
    EXPECT_EQ(v.GameSelection.AllGameTypes, 'Y');
    EXPECT_EQ(v.GameSelection.SpecialSelectOnly, 'N');
    EXPECT_EQ(v.OnePlayerChosen, 'N');
    EXPECT_EQ(v.MinimumGames, 0);
}

// The menu states follow the column order shown. With no team open, only Dir, Bak, Res and NYO are
// enabled. One team enables everything except Std. Two or more teams enable Std and disable Rec
// and Scr, and 100 teams give the same result as 2.
TEST(CommandMenus, EnabledByTheNumberOfTeams) {
    using M = std::array<bool, 18>;
    //            Dir Bak Res Pas Rcv Rsh Def Kck Ret Std Rec Scr Gam Ros Nam Num Del NYO
    const M none = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const M one = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    const M two = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(CommandMenuStates(0), none);
    EXPECT_EQ(CommandMenuStates(1), one);
    EXPECT_EQ(CommandMenuStates(2), two);
    EXPECT_EQ(CommandMenuStates(100), two);
}

}  // namespace
