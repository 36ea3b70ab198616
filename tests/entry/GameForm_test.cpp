// The game window's rules: dates, point boxes, the checks before saving, overtime, and the
// copying between the window and game records, imported games included.

#include <gtest/gtest.h>

#include "entry/EntryShared.h"
#include "entry/GameForm.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

class GameFormTest : public ::testing::Test {
  protected:
    // Each test starts from reset shared and entry variables, so the date state and team names set
    // by one test do not reach the next.
    void SetUp() override {
        ResetVars();
        ResetEntryVars();
    }
    static GameFormValues Filled() {
        GameFormValues f;
        f.Date = "091307";
        f.Location = "Field";
        f.Opponent = "Rivals";
        f.OppPoints = {"0", "7", "", "3", "0"};
        f.TeamPoints = {"14", "", "7", "0", ""};
        f.Comment = "Rain";
        // The type index is the stored type minus one, so index 2 is stored as type "3".
        f.GameTypeIndex = 2;
        return f;
    }
};

// Years 00 to 29 read as 20xx and 30 to 99 as 19xx (010129 gives 2029, 010130 gives 1930). Months
// with 30 days refuse day 31, and a text that is short or has anything but digits gives ERROR.
TEST_F(GameFormTest, FormatLongDate) {
    struct Case {
        const char* Date;
        const char* Long;
    } cases[] = {
        {"010507", "Jan  5,  2007"},  {"123199", "Dec  31,  1999"},
        {"022907", "Feb  29,  2007"}, {"013107", "Jan  31,  2007"},
        {"010129", "Jan  1,  2029"},  {"010130", "Jan  1,  1930"},
        {"023007", "ERROR"},          {"043107", "ERROR"},
        {"063107", "ERROR"},          {"093107", "ERROR"},
        {"113107", "ERROR"},          {"123207", "ERROR"},
        {"131507", "ERROR"},          {"000000", "ERROR"},
        {"010007", "ERROR"},          {"0105", "ERROR"},
        {"01a507", "ERROR"},          {"0105 7", "ERROR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatLongDate(c.Date), c.Long) << c.Date;
}

TEST_F(GameFormTest, DateCheck) {
    struct Case {
        const char* Box;
        const char* Stored;
        bool Valid;
        const char* Label;
    } cases[] = {
        {"", "000000", true, ""},
        {"000000", "000000", true, ""},
        {"010507", "010507", true, "Jan  5,  2007"},
        {"0105", "0105  ", false, ""},
        {"023007", "023007", false, ""},
        {"12-507", "12-507", false, ""},
        {"1231999", "123199", true, "Dec  31,  1999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Box);
        // The error mark and text are reset for every case, so each row shows only what its own
        // check changed.
        EntryVars().GameDateError = 'N';
        EntryVars().GameDateText = "before";
        EXPECT_EQ(RunDateCheck(c.Box), c.Label);
        EXPECT_EQ(Vars().CurrentGame.GameDate.Str(), c.Stored);
        EXPECT_EQ(EntryVars().GameDateError, c.Valid ? 'N' : 'Y');
        const std::string text = c.Label[0] ? std::string(c.Label) : std::string("before");
        EXPECT_EQ(TrimRight(EntryVars().GameDateText), text);
    }
    // A valid date never clears an earlier error: OK does that.
    EntryVars().GameDateError = 'Y';
    RunDateCheck("010507");
    EXPECT_EQ(EntryVars().GameDateError, 'Y');
    // The stored label carries one trailing blank, which is why the loop above compares it
    // trimmed.
    EXPECT_EQ(EntryVars().GameDateText, "Jan  5,  2007 ");
}

TEST_F(GameFormTest, BoxValuesAndTotals) {
    // A box is read up to its first non-digit after leading blanks: "5x" gives 5, "x5" gives 0.
    // The total is 14 + 0 + 7 + 0 + 3 = 24.
    EXPECT_EQ(BoxValue(""), 0);
    EXPECT_EQ(BoxValue("7"), 7);
    EXPECT_EQ(BoxValue("07"), 7);
    EXPECT_EQ(BoxValue(" 12"), 12);
    EXPECT_EQ(BoxValue("5x"), 5);
    EXPECT_EQ(BoxValue("x5"), 0);
    EXPECT_EQ(PointTotal({"14", "", "7", "0", "3"}), 24);
}

TEST_F(GameFormTest, TheDateProblem) {
    const GameFormProblem date = DateProblem();
    EXPECT_EQ(date.Text, "Enter game date (MMDDYY)");
    EXPECT_EQ(date.Title, "Game Date Invalid");
}

// The fifth box is the overtime period. A nonzero fifth box on either side means overtime,
// whatever the totals (7+3 against 10 is a tie, 7 against 7+6 is not). Without one, a tie after
// four periods (7-7, or 0-0 when all boxes are empty) asks the user, and any other score is not
// overtime.
TEST_F(GameFormTest, OvertimeRule) {
    struct Case {
        std::array<std::string, 5> Opp, Team;
        OvertimeDecision Expected;
    } cases[] = {
        {{"7", "", "", "", "3"}, {"10", "", "", "", ""}, OvertimeDecision::Overtime},
        {{"7", "", "", "", ""}, {"7", "", "", "", "6"}, OvertimeDecision::Overtime},
        {{"7", "", "", "", "0"}, {"", "7", "", "", "0"}, OvertimeDecision::Ask},
        {{"", "", "", "", ""}, {"", "", "", "", ""}, OvertimeDecision::Ask},
        {{"7", "", "", "", ""}, {"3", "", "", "", ""}, OvertimeDecision::NotOvertime},
    };
    for (const Case& c : cases) {
        GameFormValues f;
        f.OppPoints = c.Opp;
        f.TeamPoints = c.Team;
        EXPECT_EQ(DecideOvertime(f), c.Expected);
    }
}

// Location is cut to 20 characters, the opponent is padded to 25 and the comment to 58, and empty
// point boxes become 0. Home maps true to "1" and false to "2", while Special maps the other way
// round (false to "1"). The third argument gives Overtime -1 when true and 0 when false.
TEST_F(GameFormTest, GameFromFormPadsCutsAndMarks) {
    GameFormValues f = Filled();
    f.Location = "A location longer than twenty";
    f.Home = true;
    f.Special = false;
    const GameRecord g = GameFromForm(f, "091307", true);
    EXPECT_EQ(g.GameDate.Str(), "091307");
    EXPECT_EQ(g.Location.Str(), "A location longer th");
    EXPECT_EQ(g.Opponent.Str(), "Rivals" + std::string(19, ' '));
    EXPECT_EQ(g.OppScores, (std::array<std::int16_t, 5>{0, 7, 0, 3, 0}));
    EXPECT_EQ(g.TeamScores, (std::array<std::int16_t, 5>{14, 0, 7, 0, 0}));
    EXPECT_EQ(g.Comment.Str(), "Rain" + std::string(54, ' '));
    EXPECT_EQ(g.GameType.Str(), "3");
    EXPECT_EQ(g.Home.Str(), "1");
    EXPECT_EQ(g.SpecialSelect.Str(), "1");
    EXPECT_EQ(g.Overtime, -1);

    f.Home = false;
    f.Special = true;
    const GameRecord h = GameFromForm(f, "000000", false);
    EXPECT_EQ(h.Home.Str(), "2");
    EXPECT_EQ(h.SpecialSelect.Str(), "2");
    EXPECT_EQ(h.Overtime, 0);
}

// Scores come back as digit strings, including zeros, type "6" becomes index 5, and a
// SpecialSelect of "2" sets Special.
TEST_F(GameFormTest, FormFromAStoredGame) {
    GameRecord g;
    g.GameDate = "000000";
    g.Location = "Field";
    g.Opponent = "Rivals";
    g.OppScores = {0, 7, 0, 0, 0};
    g.TeamScores = {10, 0, 0, 0, 0};
    g.Comment = "Snow";
    g.GameType = "6";
    g.Home = "1";
    g.SpecialSelect = "2";
    const GameFormValues f = FormFromGame(g);
    EXPECT_EQ(f.Date, "000000");
    EXPECT_EQ(f.Location, "Field");
    EXPECT_EQ(f.Opponent, "Rivals");
    EXPECT_EQ(f.OppPoints, (std::array<std::string, 5>{"0", "7", "0", "0", "0"}));
    EXPECT_EQ(f.TeamPoints[0], "10");
    EXPECT_EQ(f.Comment, "Snow");
    EXPECT_EQ(f.GameTypeIndex, 5);
    EXPECT_TRUE(f.Home);
    EXPECT_TRUE(f.Special);
    g.GameType = "9";  // a damaged type selects the first entry
    EXPECT_EQ(FormFromGame(g).GameTypeIndex, 0);
}

// The source record is the other team's view of the game, so its team points become the opponent
// points and its home mark "1" leaves Home false. The opponent and Special are never taken from
// the source. With the second argument false the typed comment is kept.
TEST_F(GameFormTest, ImportSwapsTheSides) {
    GameRecord source;
    source.GameDate = "091307";
    source.Location = "Their Field";
    source.Opponent = "Us";
    source.TeamScores = {7, 7, 7, 0, 0};  // the source team won 21 to 14 at home
    source.OppScores = {0, 7, 0, 7, 0};
    source.Comment = "";
    source.GameType = "3";
    source.Home = "1";
    source.SpecialSelect = "2";

    GameFormValues f;
    f.Opponent = "Them";
    f.Comment = "typed";
    f.Special = false;
    ImportIntoForm(source, false, f);
    EXPECT_EQ(f.Date, "091307");
    EXPECT_EQ(f.Location, "Their Field");
    EXPECT_EQ(f.OppPoints, (std::array<std::string, 5>{"7", "7", "7", "0", "0"}));
    EXPECT_EQ(f.TeamPoints, (std::array<std::string, 5>{"0", "7", "0", "7", "0"}));
    EXPECT_FALSE(f.Home);
    EXPECT_EQ(f.GameTypeIndex, 2);
    EXPECT_EQ(f.Comment, "typed");
    EXPECT_EQ(f.Opponent, "Them");
    EXPECT_FALSE(f.Special);

    source.Home = "2";
    source.GameType = "x";
    // With the second argument true the source comment replaces the typed one. A damaged type
    // leaves the current index here, where FormFromGame falls back to index 0.
    ImportIntoForm(source, true, f);
    EXPECT_TRUE(f.Home);
    EXPECT_EQ(f.Comment, "");       // an empty comment replaces the typed one
    EXPECT_EQ(f.GameTypeIndex, 2);  // a damaged type leaves the selection
}

TEST_F(GameFormTest, OpponentTeamAndTidying) {
    Shared& v = Vars();
    v.TeamNames[3] = "Rivals                   ";
    v.TeamNames[8] = "Rivals";
    v.TeamNames[9] = "rivals";
    // Only the exact name at 8 matches, not the blank-padded one at 3 or the lower-case one at 9.
    // A different case, a leading blank or an empty name gives 0.
    EXPECT_EQ(FindOpponentTeam("Rivals"), 8);
    EXPECT_EQ(FindOpponentTeam("RIVALS"), 0);
    EXPECT_EQ(FindOpponentTeam(" Rivals"), 0);
    EXPECT_EQ(FindOpponentTeam(""), 0);
    EXPECT_EQ(TidyOpponent("   Rivals  "), "Rivals");
    // Tidying trims blanks at both ends, then cuts to 25 characters.
    EXPECT_EQ(TidyOpponent("  An opponent name longer than 25"), "An opponent name longer t");
}

TEST_F(GameFormTest, Headings) {
    EXPECT_EQ(GameHeading('A', 5), "Add Game 5");
    EXPECT_EQ(GameHeading('C', 2), "Change Game 2");
    EXPECT_EQ(GameHeading('I', 13), "Insert Game 13");
}

}  // namespace
