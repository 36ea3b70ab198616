// Each record type against hand-written bytes at its documented offsets.

#include <gtest/gtest.h>

#include "store/Records.h"
#include "support/Fixtures.h"

namespace {

// Decodes a record from the start of the image, so the image must hold at least the record's
// length. The target starts default-constructed.
template <class R>
R Decoded(const Bytes& image) {
    R r;
    Decode(image.data(), r);
    return r;
}

TEST(RecordLayout, TeamRecordCutsAndPadsItsTexts) {
    TeamRecord r;
    // The text is cut to its first 25 characters. The short name then follows at byte 25, and the
    // remaining bytes are blank padding.
    r.TeamName = "Riverside Rams of the Valley League";  // longer than 25: cut
    r.ShortName = "Rams";
    Bytes expected = Filled(kTeamLen, ' ');
    Patch(expected, 0, std::string("Riverside Rams of the Val"));
    Patch(expected, 25, std::string("Rams"));
    EXPECT_EQ(ToBytes(r, kTeamLen), expected);

    TeamRecord exact;
    exact.TeamName = std::string(25, 'X');
    // A name of exactly 25 characters fills bytes 0 to 24 in full. Byte 25 stays blank because
    // ShortName is empty.
    EXPECT_EQ(ToBytes(exact, kTeamLen)[24], 'X');
    EXPECT_EQ(ToBytes(exact, kTeamLen)[25], ' ');
}

TEST(RecordLayout, RosterRecord) {
    RosterRecord r;
    r.PlayerNo = 23;
    r.PlayerName = "J. Smith";
    Bytes expected = Filled(kRosterLen, ' ');
    // Integers are stored little-endian in two bytes, so 23 becomes 23, 0.
    Patch(expected, 0, {23, 0});
    Patch(expected, 2, std::string("J. Smith"));
    EXPECT_EQ(ToBytes(r, kRosterLen), expected);
    // The decoded name has no trailing blanks, although the image pads it with them.
    EXPECT_EQ(Decoded<RosterRecord>(expected).PlayerName, r.PlayerName);
}

TEST(RecordLayout, PlayerInfoRecord) {
    PlayerInfoRecord r;
    r.PlayerNo = 99;
    r.Phone = "555-0100";
    r.Address1 = "1 Main St";
    r.Address2 = "Apt 2";
    r.City = "Springfield";
    r.State = "IL";
    r.Zip = "62701";
    r.OtherInfo = "Captain";
    Bytes expected = Filled(kPlayerInfoLen, ' ');
    // Each text starts at the offset where the one before it ends, so Address1 spans 22 to 61.
    Patch(expected, 0, {99, 0});
    Patch(expected, 2, std::string("555-0100"));
    Patch(expected, 22, std::string("1 Main St"));
    Patch(expected, 62, std::string("Apt 2"));
    Patch(expected, 102, std::string("Springfield"));
    Patch(expected, 142, std::string("IL"));
    Patch(expected, 167, std::string("62701"));
    Patch(expected, 197, std::string("Captain"));
    EXPECT_EQ(ToBytes(r, kPlayerInfoLen), expected);
}

TEST(RecordLayout, GameRecordWithOddOffsetOvertime) {
    GameRecord g;
    g.GameNo = 0x0102;
    g.Status = "A";
    g.GameDate = "091507";
    g.Location = "Home Field";
    g.Opponent = "Central";
    g.OppScores = {7, 0, 3, 0, 0};
    g.TeamScores = {0, 14, 0, 0, -2};
    g.Comment = "Rain";
    g.GameType = "3";
    g.Home = "1";
    g.SpecialSelect = "2";
    g.Overtime = -1;
    Bytes expected = Filled(kGameLen, ' ');
    // GameNo 0x0102 is stored low byte first.
    Patch(expected, 0, {0x02, 0x01});
    // Status, the six-character date and Location are contiguous, from byte 2 onwards.
    Patch(expected, 2, std::string("A091507Home Field"));
    Patch(expected, 29, std::string("Central"));
    // Each score array holds five int16 values: opponent scores at 54, team scores at 64.
    Patch(expected, 54, {7, 0, 0, 0, 3, 0, 0, 0, 0, 0});
    // The team's fifth score, -2, is stored in two's complement as FE FF.
    Patch(expected, 64, {0, 0, 14, 0, 0, 0, 0, 0, 0xFE, 0xFF});
    Patch(expected, 74, std::string("Rain"));
    // GameType, Home and SpecialSelect are one character each, at 132, 133 and 134.
    Patch(expected, 132, std::string("312"));
    // Overtime sits at the odd offset 135 with no alignment padding. Its value -1 is written as FF
    // FF.
    Patch(expected, 135, {0xFF, 0xFF});
    EXPECT_EQ(ToBytes(g, kGameLen), expected);
    const GameRecord back = Decoded<GameRecord>(expected);
    EXPECT_EQ(back.GameNo, 0x0102);
    EXPECT_EQ(back.TeamScores[4], -2);
    EXPECT_EQ(back.Overtime, -1);
}

TEST(RecordLayout, PlayerResultRecordHeaderValuesAndSingle) {
    PlayerResultRecord r;
    r.GameNo = 3;
    r.PlayerNo = 12;
    r.Category = "D";
    r.Status = "A";
    r.GameType = "1";
    r.SpecialSelect = "1";
    r.FirstDowns = 1;
    r.Yards = -5;
    r.UserValues = {1, 2, 3, 4, 5};
    r.Hurries = 300;
    r.DefSacks = 1.5f;
    // The image starts zero-filled, as its numbers default to 0. The text area at 68 must still
    // come out blank.
    Bytes expected = Filled(kResultLen, 0);
    Patch(expected, 0, {3, 0, 12, 0});
    // Category, Status, GameType and SpecialSelect are one character each, at bytes 4 to 7.
    Patch(expected, 4, std::string("DA11"));
    Patch(expected, 8, {1, 0});
    Patch(expected, 22, {0xFB, 0xFF});
    Patch(expected, 46, {1, 0, 2, 0, 3, 0, 4, 0, 5, 0});
    // 300 is 0x012C, stored as 2C 01.
    Patch(expected, 62, {0x2C, 0x01});
    Patch(expected, 64, {0x00, 0x00, 0xC0, 0x3F});  // 1.5f little-endian
    Patch(expected, 68, std::string(42, ' '));
    EXPECT_EQ(ToBytes(r, kResultLen), expected);
    EXPECT_FLOAT_EQ(Decoded<PlayerResultRecord>(expected).DefSacks, 1.5f);
}

TEST(RecordLayout, KickReturnRecordPlaySlots) {
    KickReturnRecord r;
    r.GameNo = 1;
    r.PlayerNo = 7;
    r.Category = "K";
    r.Status = "A";
    r.GameType = "2";
    r.SpecialSelect = "1";
    r.UserValues = {0, 0, 0, 0, 9};
    r.PlayKind[0] = "F";
    r.PlayYards[0] = 42;
    r.PlayFlags[0] = kKickGood;
    r.PlayKind[1] = "X";
    r.PlayFlags[1] = kKickGood;
    r.PlayKind[17] = "P";
    r.PlayYards[17] = -3;
    r.PlayFlags[17] = kKickInside20 | kKickFairCatch;
    Bytes expected = Filled(kResultLen, 0);
    Patch(expected, 0, {1, 0, 7, 0});
    Patch(expected, 4, std::string("KA21"));
    // UserValues start at byte 8, so the fifth value, 9, lands at 8 + 4·2 = 16.
    Patch(expected, 16, {9, 0});
    // PlayKind holds one character per slot, for 18 slots. Unset slots are blank, so slot 17's "P"
    // is at 18 + 17 = 35.
    Patch(expected, 18, "FX" + std::string(15, ' ') + "P");
    Patch(expected, 36, {42, 0});
    // PlayYards are int16 values from byte 36. Slot 17 is at 36 + 34 = 70, and -3 is written as FD
    // FF.
    Patch(expected, 70, {0xFD, 0xFF});
    // PlayFlags are int16 values from byte 72. Slot 17, at 106, holds the two flags ORed together.
    // Slot 1 is flagged even though its yards are 0.
    Patch(expected, 72, {2, 0, 2, 0});
    Patch(expected, 106, {24, 0});
    Patch(expected, 108, std::string("  "));
    EXPECT_EQ(ToBytes(r, kResultLen), expected);
    const auto back = Decoded<KickReturnRecord>(expected);
    EXPECT_EQ(back.PlayKind[17], "P");
    EXPECT_EQ(back.PlayYards[17], -3);
}

TEST(RecordLayout, ReportFormat) {
    ReportFormat f;
    f.Category = "P";
    f.Status = "*";
    f.Title = "Season";
    f.SortCol = 4;
    f.SortDir = "D";
    f.Columns[1] = 1;
    f.Columns[2] = 2;
    f.Columns[70] = 0x0100;
    Bytes expected = Filled(kReportFormatLen, 0);
    // Category, Status and a 20-character blank-padded Title fill bytes 0 to 21.
    Patch(expected, 0, std::string("P*Season              "));
    Patch(expected, 22, {4, 0});
    Patch(expected, 24, std::string("D"));
    // Columns[i] sits at 25 + 2i. So Columns[1] is at 27, and Columns[70] is at 165, where 0x0100
    // is stored as 00 01.
    Patch(expected, 27, {1, 0, 2, 0});
    Patch(expected, 165, {0x00, 0x01});
    EXPECT_EQ(ToBytes(f, kReportFormatLen), expected);
}

TEST(RecordLayout, SettingsRecordFieldsAtTheirOffsets) {
    SettingsRecord s;
    s.SaveMark = 100;
    s.GameTypeNames[6] = "Playoff";
    s.PassUserCols[5] = "P6";
    s.RetUserCols[0] = "T1";
    s.PassColumns[0] = 1;
    s.RushColumns[30] = 18;
    s.RecvSortCol = 0x0203;
    s.RecvSortDir = "D";
    s.DataPath = "/data/";
    s.FormatPath = "/fmt/";
    s.TitleBold = -1;
    s.Reserved2 = 0x1234;
    s.Reserved5 = "abcdefg";
    s.LinesPerPage = 55;
    s.KickColumns[0] = 7;
    s.RetSortCol = 1;
    s.RetSortDir = "A";
    Bytes expected = Filled(kSettingsLen, ' ');
    Patch(expected, 0, {100, 0});
    Patch(expected, 62, std::string("Playoff"));
    Patch(expected, 87, std::string("P6"));
    // These six 62-byte column lists default to zeros; everything else in the image defaults to
    // blanks.
    for (std::size_t off : {126u, 188u, 250u, 723u, 785u, 847u}) {
        for (int i = 0; i < 62; ++i)
            expected[off + i] = 0;
    }
    Patch(expected, 126, {1, 0});
    // RushColumns start at 250, so index 30 is at 250 + 60 = 310.
    Patch(expected, 310, {18, 0});
    Patch(expected, 312, {0, 0});
    // RecvSortCol 0x0203 is stored as 03 02, and its direction character follows at 317.
    Patch(expected, 315, {0x03, 0x02});
    Patch(expected, 317, std::string("D"));
    Patch(expected, 318, {0, 0});
    Patch(expected, 329, std::string("/data/"));
    Patch(expected, 474, std::string("/fmt/"));
    // From 619 come five int16 values: TitleBold -1 at 621 and Reserved2 0x1234 at 627.
    Patch(expected, 619, {0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0x34, 0x12});
    Patch(expected, 629, std::string("abcdefg"));
    Patch(expected, 636, {55, 0});
    Patch(expected, 705, std::string("T1"));
    Patch(expected, 785, {7, 0});
    Patch(expected, 909, {0, 0});
    Patch(expected, 912, {0, 0});
    Patch(expected, 915, {1, 0});
    Patch(expected, 917, std::string("A"));
    EXPECT_EQ(ToBytes(s, kSettingsLen), expected);
}

TEST(RecordLayout, ReservedBytesSurviveAReadAndWrite) {
    Bytes image(kSettingsLen);
    // Every byte gets a value that differs from its neighbours, reserved bytes included. A field
    // that was dropped or re-padded on the way through would show up as a mismatch.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7);
    EXPECT_EQ(ToBytes(Decoded<SettingsRecord>(image), kSettingsLen), image);
    Bytes game(kGameLen);
    for (std::size_t i = 0; i < game.size(); ++i)
        game[i] = static_cast<std::uint8_t>(255 - i);
    EXPECT_EQ(ToBytes(Decoded<GameRecord>(game), kGameLen), game);
    Bytes result(kResultLen);
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<std::uint8_t>(i + 3);
    EXPECT_EQ(ToBytes(Decoded<KickReturnRecord>(result), kResultLen), result);
    // The same image is checked under both layouts of kResultLen bytes.
    EXPECT_EQ(ToBytes(Decoded<PlayerResultRecord>(result), kResultLen), result);
}

TEST(SettingsConversion, OldLayoutGetsTheNewCategoryDefaults) {
    Bytes old(kOldSettingsLen);
    // Using i % 251 makes each byte differ from its neighbours, so a shifted field would be
    // caught.
    for (std::size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<std::uint8_t>(i % 251);
    OldSettingsRecord o;
    Decode(old.data(), o);
    const Bytes converted = ToBytes(ConvertOldSettings(o), kSettingsLen);
    // The first 669 bytes are carried over, but for the reserved texts that are blank.
    Bytes head(old);
    // Two reserved texts are blanked in the conversion: 8 bytes at 321 and 31 bytes at 638.
    Patch(head, 321, std::string(8, ' '));
    Patch(head, 638, std::string(31, ' '));
    EXPECT_EQ(Bytes(converted.begin(), converted.begin() + kOldSettingsLen), head);

    Bytes tail = Filled(kSettingsLen - kOldSettingsLen, ' ');
    // The new part opens with 18 three-character user column names. It ends at byte 54 of the
    // tail.
    Patch(tail, 0, std::string("D1 D2 D3 D4 D5 D6 K1 K2 K3 K4 K5 K6 T1 T2 T3 T4 T5 T6 "));
    Bytes def = Filled(62, 0), kick = Filled(62, 0), ret = Filled(62, 0);
    for (int i = 0; i < 12; ++i)
        def[2 * i] = static_cast<std::uint8_t>(i + 1);
    Patch(kick, 0, {1, 0, 2, 0, 4, 0, 9, 0, 10, 0, 11, 0, 17, 0});
    for (int i = 0; i < 15; ++i)
        ret[2 * i] = static_cast<std::uint8_t>(i + 1);
    // The three 62-byte column lists land at tail offsets 54, 116 and 178. Those are settings
    // offsets 723, 785 and 847, the lists zeroed in the layout test.
    std::copy(def.begin(), def.end(), tail.begin() + 54);
    std::copy(kick.begin(), kick.end(), tail.begin() + 116);
    std::copy(ret.begin(), ret.end(), tail.begin() + 178);
    // The tail ends with three sort settings, each an int16 column and a direction character. They
    // start at tail offset 240, which is settings offset 909, so the last column, 1, is RetSortCol
    // at 915.
    Patch(tail, 240, {2, 0, 'D', 1, 0, 'D', 1, 0, 'D'});
    EXPECT_EQ(Bytes(converted.begin() + kOldSettingsLen, converted.end()), tail);
}

}  // namespace
