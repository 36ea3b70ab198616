// Kick and return lines: the line of every play the frames can add, parsed back into the
// entry's slots and rebuilt; the checks of Add and Delete; the team totals.

#include <gtest/gtest.h>

#include "entry/PlayLines.h"

namespace {

// Crosses three kicks, five yard texts and the 32 mixes of five options, whose bits 1, 2, 4, 8 and
// 16 become flags 2, 4, 8, 16 and 32. Each line AddKick accepts must parse back to its kind, yards
// and flags and rebuild to the same text.
TEST(PlayLines, EveryKickTheFrameAllowsRoundTrips) {
    int checked = 0;
    for (char kind : {'F', 'X', 'P'}) {
        for (const char* yards : {"1", "42", "100", "0", "-99"}) {
            for (int bits = 0; bits < 32; ++bits) {
                KickInput in{kind,
                             yards,
                             (bits & 1) != 0,
                             (bits & 2) != 0,
                             (bits & 4) != 0,
                             (bits & 8) != 0,
                             (bits & 16) != 0};
                // Field goals and extra points offer no fair catch, inside 20 or touchback.
                if (kind != 'P' && (in.FairCatch || in.Inside20 || in.Touchback)) continue;
                if (kind == 'P' && in.Good) continue;  // the punt option offers no Good
                const PlayAdd add = AddKick(0, in);
                // Refused inputs are skipped, not counted: a field goal of "0" or "-99", or a punt
                // with touchback beside fair catch or inside 20.
                if (!add.Ok) continue;
                CategoryEntry e;
                StoreKickLines(e, {add.Line}, BoxTexts{});
                const int expectedFlags = (in.Good ? 2 : 0) + (in.Blocked ? 4 : 0) +
                                          (in.FairCatch ? 8 : 0) + (in.Inside20 ? 16 : 0) +
                                          (in.Touchback ? 32 : 0);
                EXPECT_EQ(e.PlayKind[0], kind) << add.Line;
                EXPECT_EQ(e.PlayFlags[0], expectedFlags) << add.Line;
                // An extra point stores 0 yards whatever text was typed.
                EXPECT_EQ(e.PlayYards[0], kind == 'X' ? 0 : std::stoi(yards)) << add.Line;
                std::string rebuilt = KickLineFromPlay(kind, e.PlayYards[0], e.PlayFlags[0]);
                std::string added = add.Line;
                // The added extra-point line begins "Xpt " and the rebuilt one "XPt ", so only
                // those four characters are aligned before comparing.
                if (kind == 'X') added.replace(0, 4, "XPt ");
                EXPECT_EQ(rebuilt, added);
                ++checked;
            }
        }
    }
    // 12 = 3 accepted yards (1, 42, 100) × 4 Good/Blocked mixes; 20 = 5 yards × 4; 50 = 5 yards ×
    // 2 Blocked states × 5 allowed marks (none, FC, In20, FC with In20, TB).
    EXPECT_EQ(checked, 82);  // 12 field goals, 20 extra points, 50 punts
}

// Returns accept every yard text here, up to the limit 120, and every option mix. FairCatch,
// Fumble and TD give flags 2, 4 and 8, and the rebuilt line matches with nothing to align.
TEST(PlayLines, EveryReturnRoundTrips) {
    for (char kind : {'P', 'K'}) {
        for (const char* yards : {"0", "12", "-4", "120"}) {
            for (int bits = 0; bits < 8; ++bits) {
                ReturnInput in{kind, yards, (bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
                const PlayAdd add = AddReturn(0, in);
                ASSERT_TRUE(add.Ok);
                CategoryEntry e;
                StoreReturnLines(e, {add.Line}, BoxTexts{});
                EXPECT_EQ(e.PlayFlags[0],
                          (in.FairCatch ? 2 : 0) + (in.Fumble ? 4 : 0) + (in.TD ? 8 : 0))
                    << add.Line;
                EXPECT_EQ(e.PlayYards[0], std::stoi(yards));
                EXPECT_EQ(ReturnLineFromPlay(kind, e.PlayYards[0], e.PlayFlags[0]), add.Line);
            }
        }
    }
}

TEST(PlayLines, TheLinesOfTheExamples) {
    // Each option word is followed by a space; a blocked field goal shows "Blk" without "Missed".
    EXPECT_EQ(AddKick(0, {'F', "42", true}).Line, "FG 42 Good ");
    EXPECT_EQ(AddKick(0, {'F', "38", false, true}).Line, "FG 38 Blk ");
    EXPECT_EQ(AddKick(0, {'F', "38", true, true}).Line, "FG 38 Good Blk ");
    EXPECT_EQ(AddKick(0, {'X', "55"}).Line, "Xpt Missed ");
    EXPECT_EQ(AddKick(0, {'P', "41", false, false, true, true}).Line, "Punt 41 FC In20 ");
    // Only the leading number of the yard text counts: "12-" gives 12.
    EXPECT_EQ(AddKick(0, {'P', "12-"}).Line, "Punt 12 ");
    EXPECT_EQ(AddReturn(0, {'P', "12", true}).Line, "PR 12 FC ");
    EXPECT_EQ(AddReturn(0, {'K', "-4", false, true}).Line, "KR -4 F ");
    EXPECT_EQ(AddReturn(0, {'P', "0", true, true, true}).Line, "PR 0 FC F TD ");
    EXPECT_EQ(KickLineFromPlay('X', 0, 2), "XPt Good ");
}

// Each row fails on the first check it reaches, which gives the order: 18 listed kicks, a chosen
// kind, field-goal yards above 0 and then at most 100, punt yards at most 100, and the punt
// conflicts. Only the yard and conflict refusals put focus on the yards box.
TEST(PlayLines, AddRefusalsInTheirOrder) {
    struct Row {
        int Listed;
        KickInput In;
        std::string Message, Title;
        bool Focus;
    };
    const Row rows[] = {
        {18, {' ', ""}, "Can not add more than 18 kicks!", "18 Kicks Max", false},
        {17, {' ', ""}, "Must select FG, Xpt or Punt!", "Invalid Kick Type", false},
        {0, {'F', "0"}, "FG yards must be > 0.", "Invalid FG Yards", true},
        {0, {'F', ""}, "FG yards must be > 0.", "Invalid FG Yards", true},
        {0, {'F', "-"}, "FG yards must be > 0.", "Invalid FG Yards", true},
        {0, {'F', "101"}, "FG yards can not be > 100.", "Invalid FG Yards", true},
        {0, {'P', "101"}, "Punt yards can not be > 100.", "Invalid Punt Yards", true},
        {0,
         {'P', "40", false, false, true, true, true},
         "Can not have Fair Catch with Touchback.",
         "Punt Conflicts",
         true},
        {0,
         {'P', "40", false, false, false, true, true},
         "Can not have Inside 20 with Touchback.",
         "Punt Conflicts",
         true},
    };
    for (const Row& r : rows) {
        const PlayAdd add = AddKick(r.Listed, r.In);
        EXPECT_FALSE(add.Ok);
        EXPECT_EQ(add.Message, r.Message);
        EXPECT_EQ(add.Title, r.Title);
        EXPECT_EQ(add.FocusYards, r.Focus) << r.Message;
    }
    // The edges that pass: 17 kicks already listed, a 100-yard field goal and a punt of -99.
    EXPECT_TRUE(AddKick(17, {'F', "1"}).Ok);
    EXPECT_TRUE(AddKick(0, {'F', "100"}).Ok);
    EXPECT_TRUE(AddKick(0, {'P', "-99"}).Ok);
    // Returns keep the limit of 18 but allow up to 120 yards.
    EXPECT_EQ(AddReturn(18, {' ', ""}).Message, "Can not add more than 18 returns!");
    EXPECT_EQ(AddReturn(0, {' ', ""}).Title, "Invalid Return Type");
    EXPECT_EQ(AddReturn(0, {'K', "121"}).Message, "Return yards can not be > 120.");
    EXPECT_TRUE(AddReturn(0, {'K', "120"}).Ok);
}

// An empty list is reported before a missing selection (-1); an empty message lets the delete go
// ahead.
TEST(PlayLines, DeleteRefusals) {
    EXPECT_EQ(CheckDelete(0, -1, true).Message, "No kick to delete!");
    EXPECT_EQ(CheckDelete(3, -1, true).Message, "Must select kick to delete!");
    EXPECT_EQ(CheckDelete(0, -1, false).Message, "No return to delete!");
    EXPECT_EQ(CheckDelete(2, -1, false).Message, "Must select return to delete!");
    EXPECT_EQ(CheckDelete(2, 1, false).Message, "");
}

// Only players marked played count. Box 0 is 3 because player 20's 50 is left out, box 7 sums the
// sacks 1.5 + 0.5 = 2, and box 22 holds the first user value.
TEST(TeamTotals, SumsOverThePlayersMarkedPlayed) {
    PlayerEntryTable entries;
    entries[4].Of('D').Played = true;
    entries[4].Of('D').DefSacks = 1.5f;
    entries[4].Of('D').Values[0] = 3;
    entries[9].Of('D').Played = true;
    entries[9].Of('D').DefSacks = 0.5f;
    entries[9].Of('D').UserValues[0] = 2;
    entries[20].Of('D').Values[0] = 50;  // not marked played: not counted
    const TeamTotalsView d = BuildTeamTotals(entries, 'D');
    EXPECT_EQ(d.Players, 2);
    EXPECT_EQ(d.BoxText(7), "2");
    EXPECT_EQ(d.BoxText(0), "3");
    EXPECT_EQ(d.BoxText(22), "2");
    EXPECT_EQ(d.Message, "Players Recorded - 2");

    entries[4].Of('C').Played = true;
    entries[4].Of('C').Values[5] = 40;
    entries[7].Of('C').Played = true;
    entries[7].Of('C').Values[5] = 25;
    EXPECT_EQ(BuildTeamTotals(entries, 'C').BoxText(5), "65");  // Lg is a plain sum
}

// Lines are rebuilt from the stored plays, so "Xpt Good " comes back as "XPt Good ". A blocked
// good field goal counts as made (1 for 2), and player 8, played without a kick, still counts.
TEST(TeamTotals, KickAndReturnCountsAndLines) {
    PlayerEntryTable entries;
    CategoryEntry& k3 = entries[3].Of('K');
    k3.Played = true;
    StoreKickLines(k3, {"FG 30 Good Blk ", "FG 45 Missed ", "Xpt Good ", "Punt 40 Blk "}, {});
    entries[8].Of('K').Played = true;  // played without a kick
    const TeamTotalsView k = BuildTeamTotals(entries, 'K');
    EXPECT_EQ(k.Lines, (std::vector<std::string>{"FG 30 Good Blk ", "FG 45 Missed ", "XPt Good ",
                                                 "Punt 40 Blk "}));
    EXPECT_EQ(k.FieldGoals, "1 for 2 Field Goals");
    EXPECT_EQ(k.ExtraPoints, "1 for 1 Extra Points");
    EXPECT_EQ(k.Punts, "1 Punt");
    EXPECT_EQ(k.Players, 2);

    // With nobody played the counts read 0 with plural nouns; a count of 1 takes the singular.
    const TeamTotalsView none = BuildTeamTotals(PlayerEntryTable{}, 'T');
    EXPECT_EQ(none.PuntReturns, "0 Punt Returns");
    EXPECT_EQ(none.KickReturns, "0 Kick Returns");
    EXPECT_EQ(none.Message, "Players Recorded - 0");
    entries[5].Of('T').Played = true;
    StoreReturnLines(entries[5].Of('T'), {"KR 20 ", "PR 3 ", "PR 9 TD "}, {});
    const TeamTotalsView t = BuildTeamTotals(entries, 'T');
    EXPECT_EQ(t.KickReturns, "1 Kick Return");
    EXPECT_EQ(t.PuntReturns, "2 Punt Returns");
}

}  // namespace
