/*
 * Checks the derived values the stats engine computes for each category: passing percentage, yards
 * per completion and passer rating; receiving, rushing, defense, kicking and return averages;
 * points; and the totals line. Each test adds game records per team to source_, runs Compute for
 * one category, and reads tables_ by column and slot. Slot 1 is the totals line, and players
 * follow from slot 2. The rating tests compare exact floats, both for worked examples and for
 * whole seasons spread over 16 games.
 */
#include <bit>
#include <cstdint>
#include <ostream>

#include "services/NumberText.h"
#include "statsengine/ColumnCodes.h"
#include "statsengine/StatsFixtures.h"

namespace {

class DerivedStatsTest : public StatsTest {
  protected:
    // Passing of one player in one game; returns its slot (2).
    void PassingLine(int att, int cm, int yds, int td, int interceptions) {
        source_.Add(1, Passing(1, 7, att, cm, yds, td, interceptions));
        Compute('P');
        // An ASSERT in a helper ends only the helper. Two slots means the totals line plus the one
        // player.
        ASSERT_EQ(tables_.SlotCount, 2);
    }
    // Slot 2 is the single player by default; slot 1 is the totals line.
    float Rating(int slot = 2) const { return tables_.Real(PassingCol::Rtg, slot); }
};

// The rating is kept as bits so each example matches one exact float value.
struct WorkedExample {
    int att, cm, yds, td, interceptions;
    std::uint32_t ratingBits;  // the rating as a 32-bit float
    float pct, avg;
};
// PrintTo lets GoogleTest show a parameter as its passing line instead of raw bytes.
void PrintTo(const WorkedExample& r, std::ostream* os) {
    *os << r.att << " att " << r.cm << " cm " << r.yds << " yds " << r.td << " td "
        << r.interceptions << " int";
}

class PasserRatingTest : public DerivedStatsTest,
                         public ::testing::WithParamInterface<WorkedExample> {};

// Avg is yards per completion: 150/12 = 12.5. In the first example the four parts are (0.6-0.3)×5
// = 1.5, (7.5-3)×0.25 = 1.125, 0.05×20 = 1.0 and 2.375-0.05×25 = 1.125. They sum to 4.75, and
// 4.75/6×100 = 79.166664.
TEST_P(PasserRatingTest, PasserRatingOfTheWorkedExamples) {
    const WorkedExample& r = GetParam();
    PassingLine(r.att, r.cm, r.yds, r.td, r.interceptions);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Rating()), r.ratingBits) << r.att << " " << r.cm;
    EXPECT_EQ(tables_.Real(PassingCol::Pct, 2), r.pct);
    EXPECT_EQ(tables_.Real(PassingCol::Avg, 2), r.avg);
    // The totals line of a single player has the same values.
    EXPECT_EQ(Rating(1), Rating(2));
}

// With no completions, the percentage and average are 0 rather than a division by zero.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PasserRatingTest,
    ::testing::Values(
        WorkedExample{20, 12, 150, 1, 1, std::bit_cast<std::uint32_t>(79.166664f), 60.0f, 12.5f},
        WorkedExample{10, 10, 300, 5, 0, std::bit_cast<std::uint32_t>(158.33333f), 100.0f, 30.0f},
        WorkedExample{10, 0, 0, 0, 3, std::bit_cast<std::uint32_t>(0.0f), 0.0f, 0.0f},
        // An interception rate of 9.5 % or more holds that component at 0.
        WorkedExample{200, 100, 1000, 0, 19, std::bit_cast<std::uint32_t>(25.0f), 50.0f, 10.0f}));

// Pins the two float literals used above to their exact bit patterns.
TEST(PasserRatingBits, TheWorkedRatingsAreTheseFloats) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(79.166664f), 0x429E5555u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(158.33333f), 0x431E5555u);
}

struct SeasonLine {
    int att, cm, yds, td, interceptions;
    const char* rating;
};
void PrintTo(const SeasonLine& r, std::ostream* os) {
    *os << r.att << " att, rated " << r.rating;
}

class SeasonRatingTest : public DerivedStatsTest,
                         public ::testing::WithParamInterface<SeasonLine> {};

TEST_P(SeasonRatingTest, PublishedSeasonLinesGiveTheirRatingToOneDecimal) {
    const SeasonLine& r = GetParam();
    // The season as 16 games; the rating is computed from the season's sums.
    for (int game = 1; game <= 16; ++game) {
        // Each game gets total/16, plus one for the first total%16 games. So 502 attempts give 32
        // in games 1 to 6 and 31 in games 7 to 16, which is 502 in all.
        const auto share = [game](int total) { return total / 16 + (game <= total % 16); };
        source_.Add(1, Passing(game, 12, share(r.att), share(r.cm), share(r.yds), share(r.td),
                               share(r.interceptions)));
    }
    Compute('P');
    // The attempts check shows the split adds back up to the season total.
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 2), r.att);
    // The mask formats the rating to one decimal.
    EXPECT_EQ(FormatMask(Rating(), "##0.0"), r.rating) << r.att;
}

// Season passing lines and the ratings published for them.
INSTANTIATE_TEST_SUITE_P(PublishedLines, SeasonRatingTest,
                         ::testing::Values(SeasonLine{502, 343, 4643, 45, 6, "122.5"},
                                           SeasonLine{497, 336, 4557, 49, 10, "121.1"},
                                           SeasonLine{578, 398, 4806, 50, 8, "117.2"},
                                           SeasonLine{564, 362, 5084, 48, 17, "108.9"},
                                           SeasonLine{461, 324, 3969, 35, 10, "112.8"},
                                           SeasonLine{657, 468, 5476, 46, 14, "110.6"}));

// Two touchdowns at 6 points and one extra point at 2 give 14. With no attempts, the quotients
// stay 0.
TEST_F(DerivedStatsTest, NoAttemptsLeaveTheQuotientsAtZeroButCountPoints) {
    auto r = Passing(1, 7, 0, 0, 0, 2, 0);
    r.ExtraPoints = 1;
    source_.Add(1, r);
    Compute('P');
    EXPECT_EQ(tables_.Real(PassingCol::Pct, 2), 0.0f);
    EXPECT_EQ(tables_.Real(PassingCol::Avg, 2), 0.0f);
    EXPECT_EQ(tables_.Real(PassingCol::Rtg, 2), 0.0f);
    EXPECT_EQ(tables_.Whole(PassingCol::Pts, 2), 14);
}

TEST_F(DerivedStatsTest, ReceivingRushingDefenseKickingReturns) {
    auto rec = WithHeader<PlayerResultRecord>(1, 3, 'C');
    rec.Receptions = 4;
    rec.FirstDowns = 3;
    rec.Yards = 50;
    rec.YardsAfterCatch = 20;
    rec.Touchdowns = 1;
    rec.ExtraPoints = 1;
    auto noCatch = WithHeader<PlayerResultRecord>(1, 4, 'C');
    noCatch.Touchdowns = 1;
    noCatch.ExtraPoints = 1;
    noCatch.Yards = 5;
    source_.Add(1, rec);
    source_.Add(1, noCatch);
    Compute('C');
    EXPECT_EQ(tables_.Real(ReceivingCol::FDPct, 2), 0.75f);  // FD%: a fraction, not a percentage
    EXPECT_EQ(tables_.Real(ReceivingCol::Avg, 2), 12.5f);
    // Yards at the catch are yards less yards after the catch: 50 - 20 = 30. The lines above give
    // 3 first downs in 4 receptions as 0.75 and 50 yards over 4 receptions as 12.5.
    EXPECT_EQ(tables_.Whole(ReceivingCol::YAtC, 2), 30);
    // One touchdown at 6 plus one extra point at 2.
    EXPECT_EQ(tables_.Whole(ReceivingCol::Pts, 2), 8);
    // Touchdowns without receptions give no points and no yards at the catch.
    EXPECT_EQ(tables_.Whole(ReceivingCol::Pts, 3), 0);
    EXPECT_EQ(tables_.Whole(ReceivingCol::YAtC, 3), 0);
    // The totals line still counts the no-catch player's points: 2 × (6 + 2) = 16.
    EXPECT_EQ(tables_.Whole(ReceivingCol::Pts, 1), 16);

    Fresh();
    auto rush = WithHeader<PlayerResultRecord>(1, 3, 'R');
    rush.Rushes = 3;
    rush.Yards = -4;
    rush.Touchdowns = 1;
    auto noRush = WithHeader<PlayerResultRecord>(1, 4, 'R');
    noRush.Touchdowns = 2;
    source_.Add(1, rush);
    source_.Add(1, noRush);
    Compute('R');
    // Negative yards give a negative average: -4 over 3 rushes.
    EXPECT_EQ(tables_.Real(RushingCol::Avg, 2), static_cast<float>(-4.0 / 3.0));
    EXPECT_EQ(tables_.Whole(RushingCol::Pts, 2), 6);
    // As for receiving, touchdowns without rushes give no points.
    EXPECT_EQ(tables_.Whole(RushingCol::Pts, 3), 0);

    Fresh();
    auto def = WithHeader<PlayerResultRecord>(1, 3, 'D');
    def.SoloTackles = 5;
    def.Assists = 3;
    def.DefSacks = 1.5f;
    auto def2 = WithHeader<PlayerResultRecord>(2, 3, 'D');
    def2.DefSacks = 0.5f;
    source_.Add(1, def);
    source_.Add(1, def2);
    Compute('D');
    // Tackles add solo and assisted tackles: 5 + 3 = 8.
    EXPECT_EQ(tables_.Whole(DefenseCol::Tkl, 2), 8);
    // The same player's sacks in games 1 and 2 add up: 1.5 + 0.5.
    EXPECT_EQ(tables_.Real(DefenseCol::Sk, 2), 2.0f);

    Fresh();
    source_.Add(1, Plays(1, 3, 'K', {{'F', 30, 2}}));
    source_.Add(1, Plays(1, 4, 'K', {{'P', 40, 0}, {'P', 45, 0}}));
    Compute('K');
    EXPECT_EQ(tables_.Real(KickingCol::PAv, 2), 0.0f);  // no punts
    EXPECT_EQ(tables_.Real(KickingCol::PAv, 3), 42.5f);
    // The totals average is over punts only, so slot 2's field goal leaves it at (40+45)/2.
    EXPECT_EQ(tables_.Real(KickingCol::PAv, 1), 42.5f);

    Fresh();
    source_.Add(1, Plays(1, 3, 'T', {{'P', 10, 0}, {'P', 5, 2}, {'K', 25, 0}}));
    Compute('T');
    // Punt returns of 10 and 5 average 7.5; the kick return alone gives 25.
    EXPECT_EQ(tables_.Real(ReturnsCol::PAv, 2), 7.5f);
    EXPECT_EQ(tables_.Real(ReturnsCol::KAv, 2), 25.0f);
}

TEST_F(DerivedStatsTest, TotalsLineCountsDistinctGamesAndRatesAllPassesTogether) {
    // Two players with 2 and 3 games among the same three games.
    source_.Add(1, Passing(1, 7, 10, 5, 50, 0, 0));
    source_.Add(1, Passing(1, 8, 10, 10, 300, 5, 0));
    source_.Add(1, Passing(2, 7, 10, 5, 50, 0, 0));
    source_.Add(1, Passing(2, 8, 10, 10, 300, 5, 0));
    source_.Add(1, Passing(3, 8, 10, 10, 300, 5, 0));
    Compute('P');
    // Games count distinct games. Player 7 plays games 1 and 2 and player 8 plays games 1 to 3, so
    // the totals line counts 3 games, not 5.
    EXPECT_EQ(tables_.Whole(PassingCol::G, 2), 2);
    EXPECT_EQ(tables_.Whole(PassingCol::G, 3), 3);
    EXPECT_EQ(tables_.Whole(PassingCol::G, 1), 3);
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 1), 50);
    // Att 50, Cm 40, Yds 1000, TD 15: a = 2.375, b = 3.75 -> 2.375, c = 6 -> 2.375, d = 2.375.
    EXPECT_EQ(tables_.Real(PassingCol::Rtg, 1), 158.33333f);
    // 40 completions in 50 attempts give 80 %, and 1000 yards over 40 completions give 25.
    EXPECT_EQ(tables_.Real(PassingCol::Pct, 1), 80.0f);
    EXPECT_EQ(tables_.Real(PassingCol::Avg, 1), 25.0f);
}

TEST_F(DerivedStatsTest, TotalsAboveThe16BitRangeStayRight) {
    // Three teams, each with player 9 in two games.
    SelectTeams({1, 2, 3});
    for (int team = 1; team <= 3; ++team) {
        for (int game = 1; game <= 2; ++game) {
            auto r = WithHeader<PlayerResultRecord>(game, 9, 'C');
            r.Receptions = 10;
            r.Yards = 30000;
            r.Touchdowns = 3000;
            source_.Add(team, r);
        }
    }
    Compute('C');
    // The same player number on three teams gives three slots plus the totals line.
    EXPECT_EQ(tables_.SlotCount, 4);
    // 6 records × 30000 = 180000 yards, past the 16-bit maximum of 32767.
    EXPECT_EQ(tables_.Whole(ReceivingCol::Yds, 1), 180000);
    // With no yards after the catch, all yards are at the catch.
    EXPECT_EQ(tables_.Whole(ReceivingCol::YAtC, 1), 180000);
    // 6 records × 3000 touchdowns × 6 points; one team's player has 2 × 3000 × 6 = 36000.
    EXPECT_EQ(tables_.Whole(ReceivingCol::Pts, 1), 18000 * 6);
    EXPECT_EQ(tables_.Whole(ReceivingCol::Pts, 2), 6000 * 6);
}

TEST_F(DerivedStatsTest, NothingKeptLeavesAnEmptyTotalsLine) {
    source_.Add(1, Passing(1, 7, 10, 5, 50, 0, 0));
    // Only passing records exist, so a receiving report has no player rows.
    Compute('C');
    EXPECT_EQ(tables_.SlotCount, 1);
    EXPECT_EQ(tables_.Whole(ReceivingCol::G, 1), 0);
    EXPECT_EQ(tables_.Whole(ReceivingCol::Rec, 1), 0);
    EXPECT_EQ(tables_.Real(ReceivingCol::Avg, 1), 0.0f);
    EXPECT_EQ(tables_.NameWidth, 0);
    // RowOrder lists the totals line first and holds 0 after it.
    EXPECT_EQ(tables_.RowOrder[1], 1);
    EXPECT_EQ(tables_.RowOrder[2], 0);
    // The capacity is 100 slots even when no player slot is used.
    EXPECT_EQ(tables_.SlotCapacity, 100);
}

}  // namespace
