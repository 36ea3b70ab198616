// A player's entry: stored from the boxes and the kick and return lines, shown again, and
// carried to and from result records.

#include <gtest/gtest.h>

#include "entry/PlayerEntry.h"

namespace {

// Sets only the listed boxes; the rest keep BoxTexts' default text.
BoxTexts Boxes(std::initializer_list<std::pair<int, const char*>> values) {
    BoxTexts texts;
    for (auto [box, text] : values)
        texts[box] = text;
    return texts;
}

// Game 4, player 12, active, type 2, special select 1: the header fields each built record below
// must carry.
ResultHeader Header(char category) {
    ResultHeader h;
    h.GameNo = 4;
    h.PlayerNo = 12;
    h.Category = std::string(1, category);
    h.Status = "A";
    h.GameType = "2";
    h.SpecialSelect = "1";
    return h;
}

// Only the leading number of a box is read: "7x" as 7, and "" or "abc" as 0. Boxes 22 to 26 fill
// UserValues 0 to 4, so box 26 leaves UserValues[4] at 0.
TEST(StoreBoxes, ReadsLeadingNumbersRoundedAndKeepsHalfSacks) {
    CategoryEntry e;
    StoreBoxes(
        e, 'P',
        Boxes({{0, "12"}, {1, "7x"}, {2, "-15"}, {8, "2"}, {12, ""}, {22, "3"}, {26, "abc"}}));
    EXPECT_EQ(e.Values[0], 12);
    EXPECT_EQ(e.Values[1], 7);
    EXPECT_EQ(e.Values[2], -15);
    EXPECT_EQ(e.Values[8], 2);
    EXPECT_EQ(e.UserValues[0], 3);
    EXPECT_EQ(e.UserValues[4], 0);
    EXPECT_FALSE(e.Played);  // storing never marks the player

    CategoryEntry d;
    // In Defense, box 7 keeps its fraction in DefSacks while other boxes round half to even, so
    // "2.5" becomes 2.
    StoreBoxes(d, 'D', Boxes({{0, "4"}, {7, "1.5"}, {9, "2.5"}}));
    EXPECT_FLOAT_EQ(d.DefSacks, 1.5f);
    EXPECT_EQ(d.Values[9], 2);  // half to even
}

// Defense has no box 10, which shows blank. Sacks show a decimal only when they have one: 2.5 as
// "2.5" and 3 as "3". Box 23 is the second user value.
TEST(ShowBoxes, NumbersAndSacksAsTheBoxesShowThem) {
    CategoryEntry e;
    e.Values[2] = -5;
    e.DefSacks = 2.5f;
    e.UserValues[1] = 9;
    const BoxTexts d = ShowBoxes(e, 'D');
    EXPECT_EQ(d[0], "0");
    EXPECT_EQ(d[2], "-5");
    EXPECT_EQ(d[7], "2.5");
    EXPECT_EQ(d[9], "0");
    EXPECT_EQ(d[10], "");
    EXPECT_EQ(d[23], "9");
    e.DefSacks = 3;
    EXPECT_EQ(ShowBoxes(e, 'D')[7], "3");
}

// Flags add Good 2, Blk 4, FC 8, In20 16 and TB 32, so "FC In20" is 24. An extra point has no
// yards, and every slot past the six lines returns to a blank kind, 0 yards and 0 flags.
TEST(StoreKickLines, KindYardsAndFlagsFromEachLine) {
    struct Row {
        const char* Line;
        char Kind;
        int Yards;
        int Flags;
    };
    const Row rows[] = {
        {"FG 7 Good", 'F', 7, 2}, {"FG 100 Missed", 'F', 100, 0},   {"FG 45 Blk", 'F', 45, 4},
        {"XPt Good", 'X', 0, 2},  {"Punt 38 FC In20", 'P', 38, 24}, {"Punt 52 TB", 'P', 52, 32},
    };
    std::vector<std::string> lines;
    for (const Row& r : rows)
        lines.push_back(r.Line);
    CategoryEntry e;
    e.PlayKind.fill('F');  // earlier plays are cleared
    e.PlayYards.fill(9);
    StoreKickLines(e, lines, Boxes({{22, "1"}, {26, "5"}}));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(e.PlayKind[i], rows[i].Kind) << rows[i].Line;
        EXPECT_EQ(e.PlayYards[i], rows[i].Yards) << rows[i].Line;
        EXPECT_EQ(e.PlayFlags[i], rows[i].Flags) << rows[i].Line;
    }
    for (std::size_t i = std::size(rows); i < kMaxPlays; ++i) {
        EXPECT_EQ(e.PlayKind[i], ' ');
        EXPECT_EQ(e.PlayYards[i], 0);
        EXPECT_EQ(e.PlayFlags[i], 0);
    }
    EXPECT_EQ(e.UserValues[4], 5);
}

// Return flags add FC 2, F 4 and TD 8, so "F TD" is 12; yards are kept as written, 102 included.
TEST(StoreReturnLines, KindYardsAndFlagsFromEachLine) {
    CategoryEntry e;
    StoreReturnLines(e, {"KR 35 F TD", "PR -5", "PR 0 FC", "KR 102 TD"}, BoxTexts{});
    EXPECT_EQ(e.PlayKind[0], 'K');
    EXPECT_EQ(e.PlayFlags[0], 12);
    EXPECT_EQ(e.PlayYards[1], -5);
    EXPECT_EQ(e.PlayFlags[1], 0);
    EXPECT_EQ(e.PlayFlags[2], 2);  // "FC " holds no "F "
    EXPECT_EQ(e.PlayYards[3], 102);
    EXPECT_EQ(e.PlayFlags[3], 8);
}

// BuildPlayerResult copies the header and Defense's own fields: box 0 to SoloTackles, box 6 to the
// fumbles-lost field, box 7 to DefSacks and box 24 to the third user value. Loading the record
// back sets Played and restores the values.
TEST(ResultRecords, BlocksGoToTheirOwnFieldsOnly) {
    CategoryEntry def;
    def.Played = true;
    StoreBoxes(def, 'D', Boxes({{0, "3"}, {6, "1"}, {7, "0.5"}, {24, "8"}}));
    const PlayerResultRecord r = BuildPlayerResult(def, 'D', Header('D'));
    PlayerResultRecord expected;
    expected.GameNo = 4;
    expected.PlayerNo = 12;
    expected.Category = "D";
    expected.Status = "A";
    expected.GameType = "2";
    expected.SpecialSelect = "1";
    expected.SoloTackles = 3;
    expected.FumblesLost = 1;  // fumbles caused
    expected.DefSacks = 0.5f;
    expected.UserValues[2] = 8;
    EXPECT_EQ(r, expected);

    CategoryEntry back;
    LoadEntryFromRecord(back, 'D', r);
    EXPECT_TRUE(back.Played);
    EXPECT_EQ(back.Values, def.Values);
    EXPECT_FLOAT_EQ(back.DefSacks, 0.5f);

    // A Passing block read from a record takes only Passing's fields.
    PlayerResultRecord mixed = expected;
    // Attempts is Passing's box 0, and Defense's fumbles caused share the fumbles-lost field,
    // which Passing reads as box 10. SoloTackles is not Passing's field, so it comes out 0 when
    // Passing is rebuilt.
    mixed.Attempts = 9;
    CategoryEntry pass;
    LoadEntryFromRecord(pass, 'P', mixed);
    EXPECT_EQ(pass.Values[0], 9);
    EXPECT_EQ(pass.Values[10], 1);  // FumblesLost is Passing's FL
    EXPECT_EQ(BuildPlayerResult(pass, 'P', Header('P')).SoloTackles, 0);
}

// Plays become one-letter kinds, blank for empty slots; box 23 becomes the second user value and
// Reserved is two spaces. Loading the record gives back the entry, Played mark included.
TEST(ResultRecords, KickPlaysRoundTrip) {
    CategoryEntry k;
    k.Played = true;
    StoreKickLines(k, {"FG 41 Good", "Punt 40 In20"}, Boxes({{23, "2"}}));
    const KickReturnRecord r = BuildKickReturn(k, Header('K'));
    EXPECT_EQ(r.PlayKind[0], "F");
    EXPECT_EQ(r.PlayKind[2], " ");
    EXPECT_EQ(r.PlayYards[1], 40);
    EXPECT_EQ(r.PlayFlags[1], 16);
    EXPECT_EQ(r.UserValues[1], 2);
    EXPECT_EQ(r.Reserved, "  ");
    CategoryEntry back;
    LoadEntryFromRecord(back, r);
    EXPECT_EQ(back, k);
}

}  // namespace
