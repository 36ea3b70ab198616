// The one-player and minimum games choices: the player lines and the line selected, the
// minimum shown and what OK stores.

#include <gtest/gtest.h>

#include "statsengine/MinimumChoice.h"
#include "statsengine/PlayerChoice.h"
#include "store/Shared.h"

namespace {

// Every test starts from freshly reset shared vars. Players 1 to 99 are named "Player n", and
// player 7 gets a roster-style name padded with blanks to 17 characters.
class PlayerAndMinimumChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset comes first so that names and choices left by an earlier test cannot leak into
        // this one.
        ResetVars();
        for (int n = 1; n <= 99; ++n)
            Vars().PlayerNames[n] = "Player " + std::to_string(n);
        Vars().PlayerNames[7] = "Sam Lee          ";
    }
};

// Line n-1 shows player n, padded to 17 characters. "Player 1" gets 9 trailing blanks, and player
// 7's own name is used as it stands.
TEST_F(PlayerAndMinimumChoiceTest, NinetyNinePlayerLinesInNumberOrder) {
    const auto lines = PlayerChoiceLines();
    ASSERT_EQ(lines.size(), 99u);
    EXPECT_EQ(lines[0], "Player 1         ");
    EXPECT_EQ(lines[6], "Sam Lee          ");
    EXPECT_EQ(lines[98], "Player 99        ");
}

TEST_F(PlayerAndMinimumChoiceTest, CurrentPlayerSelectsItsLine) {
    struct Case {
        int Player;
        int Line;
    };
    for (const Case& c :
         {Case{1, 0}, Case{7, 6}, Case{99, 98}, Case{0, 0}, Case{-4, 0}, Case{100, 0}}) {
        Vars().CurrentPlayer = c.Player;
        EXPECT_EQ(CurrentPlayerLine(), c.Line) << c.Player;
    }
}

TEST_F(PlayerAndMinimumChoiceTest, OkChoosesTheOnePlayerListing) {
    Shared& v = Vars();
    v.DialogCancelled = 'N';
    StorePlayerChoice(41);
    EXPECT_EQ(v.OnePlayerChosen, 'Y');
    EXPECT_EQ(v.CurrentPlayer, 42);
    EXPECT_EQ(v.DialogCancelled, 'N');
}

// After a reset the box shows "0". Storing parses the box text: an empty box gives 0 and leading
// zeros drop, so "007" gives 7.
TEST_F(PlayerAndMinimumChoiceTest, MinimumGamesShownAndStored) {
    Shared& v = Vars();
    EXPECT_EQ(MinimumGamesText(), "0");
    v.MinimumGames = 12;
    EXPECT_EQ(MinimumGamesText(), "12");
    struct Case {
        std::string Box;
        int Stored;
    };
    for (const Case& c : {Case{"", 0}, Case{"007", 7}, Case{"999", 999}, Case{"0", 0}}) {
        StoreMinimumGames(c.Box);
        EXPECT_EQ(v.MinimumGames, c.Stored) << c.Box;
    }
}

}  // namespace
