// The game selection choices: what the dialog opens with, All, the game range check with its
// messages, and what OK stores in the shared report options.

#include <gtest/gtest.h>

#include "shell/TeamSelection.h"
#include "statsengine/GameSelectionDialog.h"
#include "store/Shared.h"

namespace {

class GameSelectionDialogTest : public ::testing::Test {
  protected:
    // Each test starts from reset shared variables and report options, since every function here
    // reads or writes Vars().
    void SetUp() override {
        ResetVars();
        ResetReportOptions();
    }

    // The All choice with only the two game boxes replaced.
    static GameSelectionChoice Range(const std::string& low, const std::string& high) {
        GameSelectionChoice c = AllGamesChoice();
        c.LowGame = low;
        c.HighGame = high;
        return c;
    }
};

TEST_F(GameSelectionDialogTest, OpensWithTheStoredOptions) {
    Shared& v = Vars();
    v.SelectedTeamCount = 1;
    v.ReportCategory = 'P';
    v.GameSelection.FromGame = 4;
    v.GameSelection.ToGame = 12;
    // The shared game-type array is 1-based, so element 2 is GameTypes[1]; 'N' and 'x' both read
    // as unchecked.
    v.GameTypeSelected[2] = 'N';
    v.GameTypeSelected[7] = 'x';
    v.GameSelection.SpecialSelectOnly = 'Y';
    v.GameSelection.PlayerNumberFilter = 12;
    v.GameSelection.PlayerNameFilter = "smith            ";
    const GameSelectionChoice c = CurrentGameSelection();
    EXPECT_EQ(c.LowGame, "4");
    EXPECT_EQ(c.HighGame, "12");
    EXPECT_EQ(c.GameTypes, (std::array<bool, 7>{true, false, true, true, true, true, false}));
    EXPECT_TRUE(c.SpecialSelectOnly);
    // One team: the player filter is not shown and its boxes are empty.
    EXPECT_FALSE(ShowsPlayerFilter());
    EXPECT_EQ(c.PlayerNumber, "0");
    EXPECT_EQ(c.PlayerName, "");
}

// With two teams, the player categories show the filter with the stored number and the stored name
// without its trailing blanks. Categories E, G and S do not show the filter, and their number
// reads "0"; neither does a single team.
TEST_F(GameSelectionDialogTest, PlayerFilterOnlyForPlayerReportsOfSeveralTeams) {
    Shared& v = Vars();
    v.GameSelection.PlayerNumberFilter = 12;
    v.GameSelection.PlayerNameFilter = "  smith          ";
    v.SelectedTeamCount = 2;
    for (char category : std::string("PCRDKT")) {
        v.ReportCategory = category;
        EXPECT_TRUE(ShowsPlayerFilter()) << category;
        const GameSelectionChoice c = CurrentGameSelection();
        EXPECT_EQ(c.PlayerNumber, "12");
        EXPECT_EQ(c.PlayerName, "  smith");
    }
    for (char category : std::string("EGS")) {
        v.ReportCategory = category;
        EXPECT_FALSE(ShowsPlayerFilter()) << category;
        EXPECT_EQ(CurrentGameSelection().PlayerNumber, "0");
    }
    v.SelectedTeamCount = 1;
    v.ReportCategory = 'P';
    EXPECT_FALSE(ShowsPlayerFilter());
}

// All selects games 1 to 999 and all seven types, with no special select, player number "0" and a
// one-space name.
TEST_F(GameSelectionDialogTest, AllChoosesEveryGame) {
    const GameSelectionChoice c = AllGamesChoice();
    EXPECT_EQ(c.LowGame, "1");
    EXPECT_EQ(c.HighGame, "999");
    EXPECT_EQ(c.GameTypes, (std::array<bool, 7>{true, true, true, true, true, true, true}));
    EXPECT_FALSE(c.SpecialSelectOnly);
    EXPECT_EQ(c.PlayerNumber, "0");
    EXPECT_EQ(c.PlayerName, " ");
}

// Empty and all-zero numbers are refused, and the low box is checked first, so "0" with "" blames
// the low box. "007" reads as 7, and a low number above the high one passes this check.
TEST_F(GameSelectionDialogTest, ZeroOrEmptyGameNumbersAreRefused) {
    struct Case {
        std::string Low, High;
        std::optional<GameRangeBox> Box;
    };
    for (const Case& c : {
             Case{"", "5", GameRangeBox::LowGame},
             Case{"000", "5", GameRangeBox::LowGame},
             Case{"0", "", GameRangeBox::LowGame},
             Case{"5", "", GameRangeBox::HighGame},
             Case{"5", "000", GameRangeBox::HighGame},
             Case{"007", "1", std::nullopt},
             Case{"1", "999", std::nullopt},
         }) {
        const auto problem = CheckGameRange(Range(c.Low, c.High));
        ASSERT_EQ(problem.has_value(), c.Box.has_value()) << c.Low << "/" << c.High;
        if (!problem) continue;
        EXPECT_EQ(problem->Box, *c.Box);
        EXPECT_EQ(problem->Message, "Must be 1 to 999");
        EXPECT_EQ(problem->Title,
                  *c.Box == GameRangeBox::LowGame ? "From Game Invalid" : "To Game Invalid");
    }
}

TEST_F(GameSelectionDialogTest, OkStoresTheRangeLowestFirst) {
    struct Case {
        std::string Low, High;
        int From, To;
    };
    for (const Case& c : {Case{"40", "10", 10, 40}, Case{"007", "7", 7, 7},
                          Case{"1", "999", 1, 999}, Case{"999", "2", 2, 999}}) {
        // Storing puts the lower number first: "40" and "10" store 10 to 40, and "007" with "7"
        // stores 7 to 7.
        StoreGameSelection(Range(c.Low, c.High));
        EXPECT_EQ(Vars().GameSelection.FromGame, c.From) << c.Low;
        EXPECT_EQ(Vars().GameSelection.ToGame, c.To) << c.Low;
    }
}

TEST_F(GameSelectionDialogTest, OkStoresTheGameTypes) {
    Shared& v = Vars();
    GameSelectionChoice c = AllGamesChoice();
    StoreGameSelection(c);
    // AllGameTypes is 'Y' only when all seven types are checked. The comparisons skip element 0 of
    // the 1-based array.
    EXPECT_EQ(v.GameSelection.AllGameTypes, 'Y');
    EXPECT_EQ(std::string(v.GameTypeSelected.begin() + 1, v.GameTypeSelected.end()), "YYYYYYY");

    c.GameTypes = {true, false, true, true, true, true, false};
    StoreGameSelection(c);
    EXPECT_EQ(v.GameSelection.AllGameTypes, 'N');
    EXPECT_EQ(std::string(v.GameTypeSelected.begin() + 1, v.GameTypeSelected.end()), "YNYYYYN");

    c.GameTypes.fill(false);
    StoreGameSelection(c);
    EXPECT_EQ(v.GameSelection.AllGameTypes, 'N');
    EXPECT_EQ(std::string(v.GameTypeSelected.begin() + 1, v.GameTypeSelected.end()), "NNNNNNN");
}

TEST_F(GameSelectionDialogTest, OkStoresSpecialSelectAndThePlayerFilter) {
    Shared& v = Vars();
    // Set first so the test can show that storing leaves it at 'N'.
    v.DialogCancelled = 'N';
    struct Case {
        bool Special;
        std::string Number, Name;
        char SpecialOnly;
        int NumberFilter;
        std::string NameFilter;
    };
    // The name filter is stored lowercased, without leading blanks, and padded or cut to 17
    // characters. So "  Smith" gives "smith" and 12 blanks, and the long name is cut after "cruz-"
    // with É lowered to é. An empty number stores 0 and "07" stores 7.
    for (const Case& c : {
             Case{true, "12", "  Smith", 'Y', 12, "smith            "},
             Case{false, "", "", 'N', 0, "                 "},
             Case{false, "0", " ", 'N', 0, "                 "},
             Case{false, "07", "\xC9MILE DE LA CRUZ-MARTINEZ", 'N', 7, "\xE9mile de la cruz-"},
         }) {
        GameSelectionChoice choice = AllGamesChoice();
        choice.SpecialSelectOnly = c.Special;
        choice.PlayerNumber = c.Number;
        choice.PlayerName = c.Name;
        StoreGameSelection(choice);
        EXPECT_EQ(v.GameSelection.SpecialSelectOnly, c.SpecialOnly);
        EXPECT_EQ(v.GameSelection.PlayerNumberFilter, c.NumberFilter);
        EXPECT_EQ(v.GameSelection.PlayerNameFilter, c.NameFilter) << c.Name;
    }
    EXPECT_EQ(v.DialogCancelled, 'N');
}

}  // namespace
