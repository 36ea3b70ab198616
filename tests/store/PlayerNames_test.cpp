// The names of roster numbers without a player.

#include <gtest/gtest.h>

#include "store/PlayerNames.h"

TEST(PlayerNamesTest, PlaceholderNames) {
    EXPECT_EQ(PlaceholderName(7), "Player 7");
    EXPECT_EQ(PlaceholderName(42, true), "player 42");
}
