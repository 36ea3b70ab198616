/*
 * Compute reads result records from the fixture source into the column tables for one category,
 * keeping only records that pass the report options in the shared vars. Slot 1 totals every kept
 * record, and each player gets a slot in the order first seen. In the one-player listing each game
 * gets a slot instead, and with several teams each player of each team does. The parameterized
 * cases each change one option or one field of a baseline passing record. The remaining tests
 * cover the stop past ToGame, longest values, kick and return play lines with their flags, user
 * values, slot bookkeeping, damaged numbers and several teams.
 */
#include <cctype>
#include <ostream>
#include <string>

#include "statsengine/ColumnCodes.h"
#include "statsengine/StatsFixtures.h"

namespace {

class ComputeTest : public StatsTest {};

// One test of the record filter: the report options, the record, and whether it is kept.
struct FilterCase {
    // what is both the printed description and the source of the generated test name.
    const char* what;
    // options changes the shared vars before Compute runs.
    void (*options)(Shared&);
    // record edits the baseline record before it is added to the source.
    void (*record)(PlayerResultRecord&);
    bool kept;
};
// gtest finds this PrintTo by argument-dependent lookup, so a failing case prints its description
// instead of the struct's raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.what;
}
// These no-op editors are for cases that leave the options or the record as they are.
void NoOptions(Shared&) {}
void AsIs(PlayerResultRecord&) {}

// The baseline is player 7, named "Emile Durand", with 10 attempts in game 3 of type "3". "Kept"
// means it gets slot 2 and its 10 attempts reach the totals. FromGame 4 drops game 3 and FromGame
// 3 keeps it, so both game bounds are inclusive.
const FilterCase kFilterCases[] = {
    {"plain record", NoOptions, AsIs, true},
    {"another player in the one-player listing",
     [](Shared& v) {
         // The one-player listing keeps only the records of CurrentPlayer.
         v.OnePlayerChosen = 'Y';
         v.CurrentPlayer = 8;
     },
     AsIs, false},
    {"the chosen player in the one-player listing",
     [](Shared& v) {
         v.OnePlayerChosen = 'Y';
         v.CurrentPlayer = 7;
     },
     AsIs, true},
    {"another category", NoOptions, [](PlayerResultRecord& r) { r.Category = "C"; }, false},
    {"lower-case category", NoOptions, [](PlayerResultRecord& r) { r.Category = "p"; }, false},
    {"withdrawn", NoOptions, [](PlayerResultRecord& r) { r.Status = "I"; }, false},
    {"game deleted", NoOptions, [](PlayerResultRecord& r) { r.Status = "D"; }, false},
    {"before FromGame", [](Shared& v) { v.GameSelection.FromGame = 4; }, AsIs, false},
    {"at FromGame", [](Shared& v) { v.GameSelection.FromGame = 3; }, AsIs, true},
    {"at ToGame", [](Shared& v) { v.GameSelection.ToGame = 3; }, AsIs, true},
    {"other player number", [](Shared& v) { v.GameSelection.PlayerNumberFilter = 8; }, AsIs, false},
    {"same player number", [](Shared& v) { v.GameSelection.PlayerNumberFilter = 7; }, AsIs, true},
    {"whole name in lower case",
     [](Shared& v) { v.GameSelection.PlayerNameFilter = "emile durand"; }, AsIs, true},
    {"surname only", [](Shared& v) { v.GameSelection.PlayerNameFilter = "durand"; }, AsIs, false},
    {"name in capitals", [](Shared& v) { v.GameSelection.PlayerNameFilter = "Emile Durand"; }, AsIs,
     false},
    {"17 blanks", [](Shared& v) { v.GameSelection.PlayerNameFilter = std::string(17, ' '); }, AsIs,
     true},
    {"type not chosen",
     [](Shared& v) {
         // With AllGameTypes 'N', a type-3 record needs GameTypeSelected[3] to be set. Clearing it
         // drops the record, while clearing type 2 only (below) keeps it.
         v.GameSelection.AllGameTypes = 'N';
         v.GameTypeSelected[3] = 'N';
     },
     AsIs, false},
    {"type chosen",
     [](Shared& v) {
         v.GameSelection.AllGameTypes = 'N';
         v.GameTypeSelected[2] = 'N';
     },
     AsIs, true},
    {"all types although one is not chosen", [](Shared& v) { v.GameTypeSelected[3] = 'N'; }, AsIs,
     true},
    {"a type that is no digit 1..7 passes",
     [](Shared& v) {
         // Even with all seven types cleared, a record of type "9" is kept: types outside 1..7 are
         // not checked against the selection.
         v.GameSelection.AllGameTypes = 'N';
         for (int t = 1; t <= 7; ++t)
             v.GameTypeSelected[t] = 'N';
     },
     [](PlayerResultRecord& r) { r.GameType = "9"; }, true},
    {"not special", [](Shared& v) { v.GameSelection.SpecialSelectOnly = 'Y'; }, AsIs, false},
    {"special", [](Shared& v) { v.GameSelection.SpecialSelectOnly = 'Y'; },
     [](PlayerResultRecord& r) { r.SpecialSelect = "2"; }, true},
    {"special mark without special select", NoOptions,
     [](PlayerResultRecord& r) { r.SpecialSelect = "X"; }, true},
};

// The stats fixture is combined with value parameters drawn from kFilterCases.
class RecordFilterTest : public StatsTest, public ::testing::WithParamInterface<FilterCase> {};

// The name filter must match the whole roster name, lower-cased, with trailing blanks ignored. A
// filter of 17 blanks keeps the record as if there were no filter.
TEST_P(RecordFilterTest, TheEightTestsOfTheRecordFilter) {
    const FilterCase& row = GetParam();
    Vars().PlayerNames[7] = "Emile Durand     ";
    row.options(Vars());
    auto r = Passing(3, 7, 10, 5, 60, 1, 0);
    r.GameType = "3";
    row.record(r);
    source_.Add(1, r);
    Compute('P');
    // A kept record gives SlotCount 2 (totals plus one player). A dropped one leaves only the
    // totals slot with 0 attempts.
    EXPECT_EQ(tables_.SlotCount, row.kept ? 2 : 1) << row.what;
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 1), row.kept ? 10 : 0) << row.what;
}

// Each case named by what it tries, in capitalised words.
INSTANTIATE_TEST_SUITE_P(EveryCase, RecordFilterTest, ::testing::ValuesIn(kFilterCases),
                         [](const ::testing::TestParamInfo<FilterCase>& info) {
                             // This builds names such as "PlainRecord". Characters that are not
                             // alphanumeric are dropped and start a new word, whose first
                             // character is upper-cased. "a type that is no digit 1..7 passes"
                             // becomes "ATypeThatIsNoDigit17Passes".
                             std::string name;
                             bool wordStart = true;
                             for (const char* c = info.param.what; *c; ++c) {
                                 // The cast to unsigned char avoids passing a negative char to
                                 // isalnum and toupper, which is undefined.
                                 if (!std::isalnum(static_cast<unsigned char>(*c))) {
                                     wordStart = true;
                                     continue;
                                 }
                                 name += wordStart ? static_cast<char>(std::toupper(
                                                         static_cast<unsigned char>(*c)))
                                                   : *c;
                                 wordStart = false;
                             }
                             return name;
                         });

// The roster name uses the upper-case forms of two accented letters, and the filter the lower-case
// forms. Player 12 is kept with its 1 attempt and player 13 is dropped.
TEST_F(ComputeTest, NameFilterMatchesAPlayerWithoutRosterEntryAndLowersAccents) {
    Vars().PlayerNames[12] = "\xC9MILE \xC5SEN";  // Windows-1252 capitals with accents
    Vars().GameSelection.PlayerNameFilter = "\xE9mile \xE5sen";
    source_.Add(1, Passing(1, 12, 1, 1, 1, 0, 0));
    source_.Add(1, Passing(1, 13, 2, 1, 1, 0, 0));
    Compute('P');
    EXPECT_EQ(tables_.SlotCount, 2);
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 2), 1);

    Fresh();
    // After Fresh, player 13's name is the placeholder, and the filter "player 13" selects its
    // record of 2 attempts.
    Vars().GameSelection.PlayerNameFilter = "player 13";
    source_.Add(1, Passing(1, 12, 1, 1, 1, 0, 0));
    source_.Add(1, Passing(1, 13, 2, 1, 1, 0, 0));
    Compute('P');
    EXPECT_EQ(tables_.SlotCount, 2);
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 2), 2);
}

// Reading goes game 1, game 2, then the game-3 kick-return record. That third record ends the
// reading even though it would be filtered out. Player 8's later record is never read, so there
// are 3 reads, one player slot and 1+2 attempts.
TEST_F(ComputeTest, ReadingStopsAtTheFirstRecordPastToGame) {
    Vars().GameSelection.ToGame = 2;
    source_.Add(1, Passing(1, 7, 1, 1, 1, 0, 0));
    source_.Add(1, Passing(2, 7, 2, 1, 1, 0, 0));
    // A record of another category, player and status still ends the reading.
    auto stop = WithHeader<KickReturnRecord>(3, 50, 'K');
    stop.Status = "D";
    source_.Add(1, stop);
    source_.Add(1, Passing(2, 8, 4, 1, 1, 0, 0));
    Compute('P');
    EXPECT_EQ(tables_.SlotCount, 2);
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 1), 3);
    EXPECT_EQ(source_.RecordsRead, 3);
}

// The player's Lg takes any value while the attempts counted so far are zero, and only larger
// values after that. So 12 is taken, then 9 (the count was still 0), then 20, and 5 and -3 leave
// it at 20.
TEST_F(ComputeTest, LongestTakesEveryValueWhileTheCountIsStillZero) {
    // Passing Lg: 12 with no attempts, then 9 with 3 attempts, then 20 with 2.
    struct Step {
        int longest, attempts, lgAfter;
    };
    const Step steps[] = {{12, 0, 12}, {9, 3, 9}, {20, 2, 20}, {5, 1, 20}, {-3, 1, 20}};
    for (int game = 1; game <= 5; ++game) {
        auto r = Passing(game, 7, steps[game - 1].attempts, 0, 0, 0, 0);
        r.Longest = static_cast<std::int16_t>(steps[game - 1].longest);
        source_.Add(1, r);
    }
    for (int game = 1; game <= 5; ++game) {
        // Raising ToGame on each pass recomputes from the same source with one more game read.
        Vars().GameSelection.ToGame = game;
        Compute('P');
        EXPECT_EQ(tables_.Whole(PassingCol::Lg, 2), steps[game - 1].lgAfter) << game;
        EXPECT_EQ(tables_.Whole(PassingCol::Lg, 1), steps[game - 1].lgAfter) << game;
    }
    // A first negative value stays while nothing is counted.
    Fresh();
    // The only rushing record has a Longest of -4, and with no count before it, -4 is what stays.
    auto r = WithHeader<PlayerResultRecord>(1, 7, 'R');
    r.Longest = -4;
    source_.Add(1, r);
    Compute('R');
    EXPECT_EQ(tables_.Whole(RushingCol::Lg, 2), -4);
}

// The totals line keeps its own count for its "Lg" value, over all kept records in reading order:
// its Lg can be none of the players'.
TEST_F(ComputeTest, TheTotalsLongestFollowsTheTotalsCount) {
    // Totals trace: 12 (count 0), then 4 (count still 0, now 1), then 7 (above 4), then 6 is
    // lower. So the totals hold 7, while player 7 holds 4 and player 8 holds 6.
    struct Step {
        int game, player, attempts, longest;
    };
    for (const Step& step :
         {Step{1, 7, 0, 12}, Step{2, 7, 1, 4}, Step{3, 8, 0, 7}, Step{4, 8, 2, 6}}) {
        auto r = Passing(step.game, step.player, step.attempts, 0, 0, 0, 0);
        r.Longest = static_cast<std::int16_t>(step.longest);
        source_.Add(1, r);
    }
    Compute('P');
    ASSERT_EQ(tables_.SlotCount, 3);
    EXPECT_EQ(tables_.Whole(PassingCol::Lg, 2), 4);
    EXPECT_EQ(tables_.Whole(PassingCol::Lg, 3), 6);
    EXPECT_EQ(tables_.Whole(PassingCol::Lg, 1), 7);
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 1), 3);
}

// FG bands are 0-20, 21-30, 31-40 and over 40, so 40 counts in 31-40. A kick that is blocked and
// good counts as both made and blocked. FLg is the longest made kick (41, not the blocked 55). The
// five punts average (38+52+30+0+44)/5 = 32.8. The blank kind counts nothing.
TEST_F(ComputeTest, KicksByKindDistanceAndFlags) {
    source_.Add(1, Plays(1, 3, 'K',
                         {
                             {'F', 20, 2},   // 0 to 20, good
                             {'F', 21, 0},   // 21 to 30, missed
                             {'F', 30, 2},   // 21 to 30, good
                             {'F', 40, 6},   // 31 to 40, good and blocked
                             {'F', 41, 2},   // 40+, good
                             {'F', 55, 4},   // 40+, blocked
                             {'X', 0, 2},    // extra point good
                             {'X', 0, 4},    // blocked
                             {'X', 0, 6},    // blocked and good
                             {'X', 0, 0},    // missed
                             {'P', 38, 0},   // punt
                             {'P', 52, 48},  // touchback and inside 20
                             {'P', 30, 8},   // fair catch
                             {'P', 0, 4},    // blocked
                             {'P', 44, 16},  // inside 20
                             {' ', 99, 2},   // a play not filled in
                         }));
    Compute('K');
    // These helpers read the single kicker's slot 2.
    const auto made = [&](int code) { return tables_.Made(code, 2); };
    const auto att = [&](int code) { return tables_.Attempted(code, 2); };
    EXPECT_EQ(att(KickingCol::FGAll), 6);
    EXPECT_EQ(made(KickingCol::FGAll), 4);
    EXPECT_EQ(att(KickingCol::FG0To20), 1);
    EXPECT_EQ(made(KickingCol::FG0To20), 1);
    EXPECT_EQ(att(KickingCol::FG21To30), 2);
    EXPECT_EQ(made(KickingCol::FG21To30), 1);
    EXPECT_EQ(att(KickingCol::FG31To40), 1);
    EXPECT_EQ(made(KickingCol::FG31To40), 1);
    EXPECT_EQ(att(KickingCol::FG40Plus), 2);
    EXPECT_EQ(made(KickingCol::FG40Plus), 1);
    EXPECT_EQ(tables_.Whole(KickingCol::FGB, 2), 2);
    EXPECT_EQ(tables_.Whole(KickingCol::FLg, 2), 41);
    EXPECT_EQ(att(KickingCol::ExtraPoints), 4);
    EXPECT_EQ(made(KickingCol::ExtraPoints), 2);
    EXPECT_EQ(tables_.Whole(KickingCol::XB, 2), 2);
    EXPECT_EQ(tables_.Whole(KickingCol::Pnt, 2), 5);
    EXPECT_EQ(tables_.Whole(KickingCol::PB, 2), 1);
    EXPECT_EQ(tables_.Whole(KickingCol::P20, 2), 2);
    EXPECT_EQ(tables_.Whole(KickingCol::PFC, 2), 1);
    EXPECT_EQ(tables_.Whole(KickingCol::PTB, 2), 1);
    EXPECT_EQ(tables_.Whole(KickingCol::PLg, 2), 52);
    EXPECT_EQ(tables_.Real(KickingCol::PAv, 2), 32.8f);
    // The totals slot repeats the one kicker's made count and punt Lg.
    EXPECT_EQ(tables_.Made(KickingCol::FGAll, 1), 4);
    EXPECT_EQ(tables_.Whole(KickingCol::PLg, 1), 52);
}

// The punt Lg takes -5 as its first value. The made kick of -2 leaves FLg at 0 and still falls in
// the 0-20 band.
TEST_F(ComputeTest, LongestPuntFollowsTheFirstValueRuleAndFieldGoalsStartFromZero) {
    source_.Add(1, Plays(1, 3, 'K', {{'P', -5, 0}, {'F', -2, 2}}));
    Compute('K');
    EXPECT_EQ(tables_.Whole(KickingCol::PLg, 2), -5);
    EXPECT_EQ(tables_.Whole(KickingCol::FLg, 2), 0);
    EXPECT_EQ(tables_.Made(KickingCol::FG0To20, 2), 1);
}

// The last lines of a record count as the first do, and flags outside the known ones are peeled
// from the top bit down as they come.
TEST_F(ComputeTest, PlaysOnTheLastLinesAndFlagsOutOfRangeCount) {
    std::vector<Play> kicks(16, {' ', 0, 0});
    kicks.push_back({'F', 45, 2});    // line 17: made from 40+
    kicks.push_back({'P', 50, 100});  // line 18: every punt flag, peeled one by one
    source_.Add(1, Plays(1, 3, 'K', kicks));
    Compute('K');
    EXPECT_EQ(tables_.Attempted(KickingCol::FGAll, 2), 1);
    EXPECT_EQ(tables_.Made(KickingCol::FG40Plus, 2), 1);
    EXPECT_EQ(tables_.Whole(KickingCol::FLg, 2), 45);
    for (int code :
         {KickingCol::Pnt, KickingCol::PTB, KickingCol::P20, KickingCol::PFC, KickingCol::PB})
        EXPECT_EQ(tables_.Whole(code, 2), 1) << code;
    EXPECT_EQ(tables_.Whole(KickingCol::PLg, 2), 50);

    Fresh();
    // The sixteen 'X' lines are of no return kind and count nothing. A flag of -1 sets no return
    // flag, and a flag of 12 counts a touchdown and a fumble.
    std::vector<Play> returns(16, {'X', 9, 2});  // no return kind
    returns.push_back({'P', 10, -1});            // no flag
    returns.push_back({'K', 30, 12});            // touchdown and fumble, no fair catch
    source_.Add(1, Plays(1, 5, 'T', returns));
    Compute('T');
    const auto w = [&](int code) { return tables_.Whole(code, 2); };
    EXPECT_EQ(w(ReturnsCol::PRt), 1);
    EXPECT_EQ(w(ReturnsCol::PYd), 10);
    EXPECT_EQ(w(ReturnsCol::PTD) + w(ReturnsCol::PF) + w(ReturnsCol::PFC), 0);
    EXPECT_EQ(w(ReturnsCol::KRt), 1);
    EXPECT_EQ(w(ReturnsCol::KTD), 1);
    EXPECT_EQ(w(ReturnsCol::KF), 1);
    EXPECT_EQ(w(ReturnsCol::KFC), 0);
}

// Fair catches still count as returns: 4 punt returns of 12+0+65+4 = 81 yards average 20.25, and 3
// kickoff returns of 22+98+15 = 135 yards average 45. The 'X' line counts nowhere.
TEST_F(ComputeTest, ReturnsByKindAndFlags) {
    source_.Add(1, Plays(1, 5, 'T',
                         {
                             {'P', 12, 0},
                             {'P', 0, 2},   // fair catch: still a return
                             {'P', 65, 8},  // touchdown
                             {'P', 4, 12},  // touchdown and fumble
                             {'K', 22, 4},  // fumble
                             {'K', 98, 8},  // touchdown
                             {'K', 15, 2},  // fair catch
                             {'X', 50, 0},  // no return kind
                         }));
    Compute('T');
    const auto w = [&](int code) { return tables_.Whole(code, 2); };
    EXPECT_EQ(w(ReturnsCol::PRt), 4);
    EXPECT_EQ(w(ReturnsCol::PYd), 81);
    EXPECT_EQ(w(ReturnsCol::PLg), 65);
    EXPECT_EQ(w(ReturnsCol::PTD), 2);
    EXPECT_EQ(w(ReturnsCol::PF), 1);
    EXPECT_EQ(w(ReturnsCol::PFC), 1);
    EXPECT_EQ(w(ReturnsCol::KRt), 3);
    EXPECT_EQ(w(ReturnsCol::KYd), 135);
    EXPECT_EQ(w(ReturnsCol::KLg), 98);
    EXPECT_EQ(w(ReturnsCol::KTD), 1);
    EXPECT_EQ(w(ReturnsCol::KF), 1);
    EXPECT_EQ(w(ReturnsCol::KFC), 1);
    EXPECT_EQ(tables_.Real(ReturnsCol::PAv, 2), 20.25f);
    EXPECT_EQ(tables_.Real(ReturnsCol::KAv, 2), 45.0f);
}

// Two identical passing records double the user values to 2,4,6,8,10 and the sacks to 6, which are
// read as a real. The kicking layout keeps a negative user value and also totals into slot 1.
TEST_F(ComputeTest, UserValuesAndSacksOfBothLayouts) {
    auto pass = Passing(1, 7, 1, 1, 1, 0, 0);
    pass.UserValues = {1, 2, 3, 4, 5};
    pass.Sacks = 3;
    source_.Add(1, pass);
    source_.Add(1, pass);
    Compute('P');
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(tables_.Whole(PassingCol::User1 + k, 2), 2 * (k + 1));
    EXPECT_EQ(tables_.Real(PassingCol::Sk, 2), 6.0f);

    Fresh();
    auto kick = Plays(1, 7, 'K', {});
    kick.UserValues = {-1, 0, 0, 0, 9};
    source_.Add(1, kick);
    Compute('K');
    EXPECT_EQ(tables_.Whole(KickingCol::User1, 2), -1);
    EXPECT_EQ(tables_.Whole(KickingCol::User5, 2), 9);
    EXPECT_EQ(tables_.Whole(KickingCol::User5, 1), 9);
}

// Slots follow first sight: player 31 gets slot 2, 7 gets 3 and 40 gets 4. Names are padded to
// NameWidth 17, and the totals name is all blanks. Games count distinct games: 2 for player 7, and
// 3 (games 1, 2, 4) for the totals. Players carry team 1 and the totals team 0. RowOrder is the
// identity up to SlotCount and 0 after it.
TEST_F(ComputeTest, PlayerSlotsNamesAndGames) {
    Vars().PlayerNames[7] = "Tom Quill        ";
    Vars().PlayerNames[31] = "Bartholomew Crane";
    source_.Add(1, Passing(1, 31, 1, 1, 1, 0, 0));
    source_.Add(1, Passing(1, 7, 1, 1, 1, 0, 0));
    source_.Add(1, Passing(2, 7, 1, 1, 1, 0, 0));
    source_.Add(1, Passing(4, 40, 1, 1, 1, 0, 0));
    Compute('P');
    ASSERT_EQ(tables_.SlotCount, 4);
    EXPECT_EQ(tables_.SlotPlayerName[2], "Bartholomew Crane");
    EXPECT_EQ(tables_.SlotPlayerName[3], "Tom Quill        ");
    EXPECT_EQ(tables_.SlotPlayerName[4], "Player 40        ");
    EXPECT_EQ(tables_.SlotPlayerName[1], std::string(17, ' '));
    EXPECT_EQ(tables_.NameWidth, 17);
    EXPECT_EQ(tables_.SlotGames[3], 2);
    EXPECT_EQ(tables_.SlotGames[1], 3);
    EXPECT_EQ(tables_.SlotTeam[2], 1);
    EXPECT_EQ(tables_.SlotTeam[1], 0);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(tables_.RowOrder[p], p);
    EXPECT_EQ(tables_.RowOrder[5], 0);
    EXPECT_EQ(tables_.SlotOfPlayer[7], 3);
}

// Player numbers 0, -1, 100 and 32767 get no slot. In the one-player listing for player 7 only its
// two records total, and game types "8" and " " store type 0.
TEST_F(ComputeTest, DamagedPlayerNumbersAndGameTypesIndexNothing) {
    for (int player : {0, -1, 100, 32767})
        source_.Add(1, Passing(1, player, 5, 5, 5, 0, 0));
    auto odd = Passing(2, 7, 1, 1, 1, 0, 0);
    odd.GameType = "8";
    source_.Add(1, odd);
    auto blank = Passing(3, 7, 1, 1, 1, 0, 0);
    blank.GameType = " ";
    source_.Add(1, blank);
    Vars().OnePlayerChosen = 'Y';
    Vars().CurrentPlayer = 7;
    Compute('P');
    ASSERT_EQ(tables_.SlotCount, 3);
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 1), 2);
    EXPECT_EQ(tables_.SlotGameType[2], 0);
    EXPECT_EQ(tables_.SlotGameType[3], 0);

    // The player listing passes over them as well.
    Fresh();
    // Without the one-player listing, records with damaged numbers add neither a slot nor a game
    // to the totals.
    for (int player : {0, 100, -32768})
        source_.Add(1, Passing(1, player, 5, 5, 5, 0, 0));
    Compute('P');
    EXPECT_EQ(tables_.SlotCount, 1);
    EXPECT_EQ(tables_.SlotGames[1], 0);
}

// Each of player 7's games gets its own slot with its game number, type (characters '3' to '5'
// stored as 3 to 5) and one game. The totals add 10+20+30 attempts over 3 games and keep game
// number 0. Player 8 is left out. A single team is never reopened.
TEST_F(ComputeTest, OnePlayerListingHasOneSlotPerGame) {
    Vars().PlayerNames[7] = "Tom Quill";
    Vars().OnePlayerChosen = 'Y';
    Vars().CurrentPlayer = 7;
    for (int game = 1; game <= 3; ++game) {
        auto r = Passing(game, 7, 10 * game, game, 0, 0, 0);
        r.GameType = std::string(1, static_cast<char>('0' + game + 2));
        source_.Add(1, r);
        source_.Add(1, Passing(game, 8, 1, 1, 1, 0, 0));
    }
    Compute('P');
    ASSERT_EQ(tables_.SlotCount, 4);
    for (int s = 2; s <= 4; ++s) {
        EXPECT_EQ(tables_.SlotPlayerName[s], "Tom Quill        ");
        EXPECT_EQ(tables_.SlotGameNo[s], s - 1);
        EXPECT_EQ(tables_.SlotGameType[s], s + 1);
        EXPECT_EQ(tables_.SlotGames[s], 1);
        EXPECT_EQ(tables_.Whole(PassingCol::Att, s), 10 * (s - 1));
    }
    EXPECT_EQ(tables_.SlotGames[1], 3);
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 1), 60);
    EXPECT_EQ(tables_.SlotGameNo[1], 0);
    EXPECT_TRUE(source_.Reopened.empty());
}

// Slots are Ann Ash (team 2), Bo Birch (team 5, 20 attempts), Cy Cedar (team 5) and team 5's
// player 9, who has no roster name. Team 9 has no records, but all three teams are reopened in
// order. CurrentTeam starts at 0 here and ends at the first team.
TEST_F(ComputeTest, SeveralTeamsGiveOneSlotPerPlayerAndTeam) {
    SelectTeams({2, 5, 9});
    source_.AddPlayer(2, 7, "Ann Ash");
    source_.AddPlayer(5, 7, "Bo Birch");
    source_.AddPlayer(5, 0, "Not a player");
    source_.AddPlayer(5, 120, "Damaged");
    source_.AddPlayer(5, 4, "Cy Cedar");
    source_.Add(2, Passing(1, 7, 10, 5, 50, 0, 0));
    source_.Add(2, Passing(2, 7, 10, 5, 50, 0, 0));
    source_.Add(5, Passing(1, 7, 20, 5, 50, 0, 0));
    source_.Add(5, Passing(1, 4, 1, 1, 1, 0, 0));
    source_.Add(5, Passing(3, 9, 1, 1, 1, 0, 0));
    Vars().CurrentTeam = 0;
    Compute('P');
    ASSERT_EQ(tables_.SlotCount, 5);
    EXPECT_EQ(tables_.SlotPlayerName[2], "Ann Ash          ");
    EXPECT_EQ(tables_.SlotTeam[2], 2);
    EXPECT_EQ(tables_.SlotPlayerName[3], "Bo Birch         ");
    EXPECT_EQ(tables_.SlotTeam[3], 5);
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 3), 20);
    EXPECT_EQ(tables_.SlotPlayerName[5], "Player 9         ");
    // Game numbers start again in each team: games 1, 2 of team 2 and 1, 3 of team 5.
    EXPECT_EQ(tables_.SlotGames[1], 4);
    EXPECT_EQ(source_.Reopened, (std::vector<int>{2, 5, 9}));
    // The last team's files and names stay; only CurrentTeam goes back to the first team.
    const Shared& v = Vars();
    EXPECT_EQ(v.CurrentTeam, 2);
    EXPECT_EQ(v.TeamFileNo, "9");
    EXPECT_EQ(v.PlayerNames[7], "Player 7");
    // Once team 9's roster has a name for player 7, recomputing leaves that name, padded to 17, in
    // the shared names. Player 4 keeps its placeholder.
    source_.AddPlayer(9, 7, "Di Dogwood");
    Compute('P');
    EXPECT_EQ(Vars().PlayerNames[7], FixedText<17>("Di Dogwood").Str());
    EXPECT_EQ(Vars().PlayerNames[4], "Player 4");
}

// With several teams the name filter reads each team's own roster, and the placeholder of a
// number the roster does not hold.
TEST_F(ComputeTest, SeveralTeamsAreFilteredByTheNamesOfTheirOwnRosters) {
    // Attempts are set to the team number for player 7 and to ten times it for player 4, so the
    // totals show which record passed. "player 4" matches only team 2's placeholder (20), because
    // team 5 names player 4.
    const auto run = [&](const char* filter) {
        Fresh();
        SelectTeams({2, 5});
        source_.AddPlayer(2, 7, "Ann Ash");
        source_.AddPlayer(5, 7, "Bo Birch");
        source_.AddPlayer(5, 4, "Cy Cedar");
        for (int team : {2, 5}) {
            source_.Add(team, Passing(1, 7, team, 1, 1, 0, 0));
            source_.Add(team, Passing(1, 4, 10 * team, 1, 1, 0, 0));
        }
        Vars().GameSelection.PlayerNameFilter = filter;
        Compute('P');
        return std::pair{tables_.SlotCount, tables_.Whole(PassingCol::Att, 1)};
    };
    EXPECT_EQ(run("bo birch"), std::pair(2, 5));
    EXPECT_EQ(run("player 4"), std::pair(2, 20));
    EXPECT_EQ(run("ann ash"), std::pair(2, 2));
}

// The tables hold 60 players from each of 2 teams plus the totals, 121 slots, and grow capacity to
// 200. RowOrder has capacity+1 entries and RowLines capacity+2. Slot 101 is team 2's player 40,
// because slots 2 to 61 hold team 1.
TEST_F(ComputeTest, TheHundredthPlayerSlotGrowsTheTables) {
    SelectTeams({1, 2});
    for (int team = 1; team <= 2; ++team)
        for (int player = 1; player <= 60; ++player)
            source_.Add(team, Passing(1, player, player, 1, 1, 0, 0));
    Compute('P');
    EXPECT_EQ(tables_.SlotCount, 121);
    ASSERT_EQ(tables_.SlotCapacity, 200);
    ASSERT_EQ(tables_.RowOrder.size(), 201u);
    EXPECT_EQ(tables_.RowLines.size(), 202u);
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 2), 1);
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 101), 40);
    EXPECT_EQ(tables_.Whole(PassingCol::Att, 121), 60);
    EXPECT_EQ(tables_.RowOrder[121], 121);
    EXPECT_EQ(tables_.RowOrder[122], 0);
}

}  // namespace
