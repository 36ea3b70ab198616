// The grid of the statistics window: header, totals and row cells, column widths and
// alignments, the divider of a minimum-games split, the empty report and the buttons shown.

#include "statsreport/StatsGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "statsengine/ColumnCodes.h"
#include "statsreport/StatsReportFixtures.h"

using namespace statsreport_test;

namespace {

// Fixture that keeps one ReportGrid, grid_, for the whole test: Show fills it from report_, and
// Row and ColWidths read it back across every column, so a full row or width list can be compared
// in one expectation.
class StatsGridTest : public StatsReportTest {
  protected:
    // Returns the buttons ShowStatsGrid reports; tests that change report_ call Show again to see
    // the grid built from the new state.
    StatsButtons Show() { return ShowStatsGrid(report_, grid_); }

    // Cells of one row in column order, column 0 holding the row's label, so the vector's length
    // always equals Cols().
    std::vector<std::string> Row(int row) const {
        std::vector<std::string> cells;
        for (int col = 0; col < grid_.Cols(); ++col)
            cells.emplace_back(grid_.Cell(row, col));
        return cells;
    }
    // Widths in column order; index 0 is the label column.
    std::vector<int> ColWidths() const {
        std::vector<int> widths;
        for (int col = 0; col < grid_.Cols(); ++col)
            widths.push_back(grid_.ColWidth(col));
        return widths;
    }

    ReportGrid grid_;
};

using Cells = std::vector<std::string>;
using Widths = std::vector<int>;

// Slot 1 in every Set call is the totals, shown as grid row 1; each player added takes the next
// slot, and that slot is also its grid row, as Row(2) and Row(3) show.
TEST_F(StatsGridTest, PassingRowsHeaderAndTotalsOfOneTeam) {
    const int al = AddPlayer("Alexander Hamilto", 8);
    SetWhole(report_, PassingCol::Att, al, 215);
    SetWhole(report_, PassingCol::Yds, al, 1650);
    SetReal(report_, PassingCol::Sk, al, 3);
    SetReal(report_, PassingCol::Pct, al, 58.63f);
    // Bo sets no Att, so its Att cell shows 0; its Sk of 0.5 and Pct of 1234.56 test the forms of
    // a small and of a four-digit real value.
    const int bo = AddPlayer("Bo", 4);
    SetWhole(report_, PassingCol::Yds, bo, -12);
    SetReal(report_, PassingCol::Sk, bo, 0.5f);
    SetReal(report_, PassingCol::Pct, bo, 1234.56f);
    // The totals are set apart from the players' values: 12345 attempts is wider than the Att
    // header and widens that column.
    SetWhole(report_, PassingCol::G, 1, 8);
    SetWhole(report_, PassingCol::Att, 1, 12345);
    SetWhole(report_, PassingCol::Yds, 1, 1638);
    SetReal(report_, PassingCol::Sk, 1, 3.5f);
    SetReal(report_, PassingCol::Pct, 1, 0);
    SetColumns(report_,
               {PassingCol::G, PassingCol::Att, PassingCol::Yds, PassingCol::Sk, PassingCol::Pct});

    const StatsButtons shown = Show();

    // BuildGridRow makes the tab-joined text of a row position, which must match the cells Row(2)
    // reads from the grid.
    BuildGridRow(report_, 2);
    EXPECT_EQ(RowLine(report_, 2), "Alexander Hamilto\t8\t215\t1650\t3\t58.6");
    EXPECT_EQ(grid_.Rows(), 4);
    EXPECT_EQ(grid_.Cols(), 6);
    EXPECT_EQ(grid_.FixedCols(), 1);
    EXPECT_EQ(grid_.HeadingRows(), 2);  // the header and the totals stay in view
    EXPECT_EQ(Row(0), (Cells{"2 Player(s)", "G", "Att", "Yds", "Sk", "Pct"}));
    EXPECT_EQ(Row(1), (Cells{"Totals:", "8", "12345", "1638", "3.5", "0.0"}));
    EXPECT_EQ(Row(2), (Cells{"Alexander Hamilto", "8", "215", "1650", "3", "58.6"}));
    // Names are padded to 17 characters, the length of Alexander Hamilto, so Bo gets 15 blanks; Sk
    // 0.5 shows as .5 with no leading zero, Sk 3 shows as 3, and Pct 1234.56 rounds to 1234.6.
    EXPECT_EQ(Row(3), (Cells{"Bo" + Blanks(15), "4", "0", "-12", ".5", "1234.6"}));
    // The header sets the widths; the totals widen a column they do not fit (Att, Yds, Sk).
    EXPECT_EQ(ColWidths(), (Widths{1870, 300, 500, 450, 400, 400}));
    // The label column is 1870 wide, 17 characters at 110 each as the next test derives. Only the
    // label column aligns left; every statistic column aligns right both in its cells and in its
    // fixed rows.
    EXPECT_EQ(grid_.ColAlignment(0), kAlignLeft);
    for (int col = 1; col < 6; ++col) {
        EXPECT_EQ(grid_.ColAlignment(col), kAlignRight) << col;
        EXPECT_EQ(grid_.FixedAlignment(col), kAlignRight) << col;
    }
    // The two heading rows get a height of 250, while a player row reports 0.
    EXPECT_EQ(grid_.RowHeight(0), 250);
    EXPECT_EQ(grid_.RowHeight(1), 250);
    EXPECT_EQ(grid_.RowHeight(2), 0);
    // With one team and player rows every button but Team is shown, as the first case of
    // ButtonsShownByListingRowsAndTeams also gives.
    EXPECT_EQ(shown, (StatsButtons{.Print = true,
                                   .Sort = true,
                                   .Minimum = true,
                                   .Team = false,
                                   .Format = true,
                                   .Player = true}));
}

// Each pair maps NameWidth to the label column width: up to 10 the column stays 1100, past that it
// grows by 110 a character, so 14 gives 1540 and 17 gives 1870.
TEST_F(StatsGridTest, LabelColumnWidthFollowsTheLongestName) {
    const std::pair<int, int> cases[] = {{0, 1100}, {10, 1100}, {11, 1210}, {14, 1540}, {17, 1870}};
    for (const auto& [nameWidth, width] : cases) {
        Category('R');
        AddPlayer("Al", 1);
        // The case's NameWidth is written into report_ just before Show, so the width follows it
        // and not the two-letter name Al.
        report_.Tables.NameWidth = nameWidth;
        SetColumns(report_, {RushingCol::G});
        Show();
        EXPECT_EQ(grid_.ColWidth(0), width) << nameWidth;
    }
}

// Row 1 of UserCols names the Receiving user columns: YAC shows as given and matches the built-in
// header, the all-blank name shows an empty header 550 wide, and Ab with its trailing blank shows
// as Ab in a 350 column. YAtC's header reads Y@C.
TEST_F(StatsGridTest, HeaderWidthsOfUserNamedAndKickingColumns) {
    Shared& v = Vars();
    v.UserCols[1][1] = "YAC";
    v.UserCols[1][2] = "   ";
    v.UserCols[1][3] = "Ab ";
    Category('C');
    AddPlayer("Al", 1);
    SetColumns(report_, {ReceivingCol::YAC, ReceivingCol::YAtC, ReceivingCol::User1,
                         ReceivingCol::User2, ReceivingCol::User3, ReceivingCol::FDPct});
    Show();
    EXPECT_EQ(Row(0), (Cells{"1 Player(s)", "YAC", "Y@C", "YAC", "", "Ab", "FD%"}));
    EXPECT_EQ(ColWidths(), (Widths{1100, 450, 450, 450, 550, 350, 400}));

    Category('K');
    AddPlayer("Al", 1);
    // The kicker is referred to as slot 2, the first player slot, while slot 1 holds the totals
    // set on the next lines.
    const int kicker = 2;
    SetMadeAttempted(report_, KickingCol::ExtraPoints, kicker, 7, 7);
    SetMadeAttempted(report_, KickingCol::FGAll, 1, 10, 20);
    SetColumns(report_,
               {KickingCol::ExtraPoints, KickingCol::FGAll, KickingCol::FG0To20,
                KickingCol::FG21To30, KickingCol::FG31To40, KickingCol::FG40Plus, KickingCol::XB});
    Show();
    EXPECT_EQ(Row(0), (Cells{"1 Player(s)", "Extra Points", "FG All", "FG 0 to 20", "FG 21 to 30",
                             "FG 31 to 40", "FG 40+", "XB"}));
    // Made/attempted totals never widen their column.
    EXPECT_EQ(ColWidths(), (Widths{1100, 1250, 1150, 1150, 1150, 1150, 1150, 350}));
    // A made/attempted cell shows made/attempted, a blank and the percent right-aligned in six
    // with one decimal: 10 of 20 gives 50.0%, 7 of 7 gives 100.0%, and a column with nothing set
    // shows 0/0 and 0.0%.
    EXPECT_EQ(grid_.Cell(1, 2), "10/20  50.0%");
    EXPECT_EQ(grid_.Cell(2, 1), "7/7 100.0%");
    EXPECT_EQ(grid_.Cell(2, 2), "0/0   0.0%");
}

// With no report columns the grid still keeps one empty 800-wide column after the labels, and the
// last label column is sized by its own text rather than the name width: 550 for the player label
// with one team, 450 for Team with two. Whether it aligns right depends on the category: Rushing
// and Defense do, Passing does not.
TEST_F(StatsGridTest, ReportWithoutColumnsSizesTheLastLabelColumnByItsText) {
    struct Case {
        char Category;
        int Teams;
        Widths ExpectedWidths;
        int RightAligned;  // the label column aligned right, or -1
    };
    const Case cases[] = {
        {'R', 1, {550, 800}, 0},
        {'P', 1, {550, 800}, -1},
        {'P', 2, {1100, 450, 800}, -1},
        {'D', 2, {1100, 450, 800}, 1},
    };
    for (const Case& c : cases) {
        // The trace reads as the category letter and team count, such as P2.
        SCOPED_TRACE(std::string(1, c.Category) + std::to_string(c.Teams));
        Category(c.Category);
        Vars().SelectedTeamCount = c.Teams;
        for (int i = 0; i < 5; ++i)
            AddPlayer("Al", 1);
        SetColumns(report_, {});
        Show();
        EXPECT_EQ(grid_.Cell(0, 0), "5 Player(s)");
        EXPECT_EQ(ColWidths(), c.ExpectedWidths);
        // Only the fixed label columns are checked; each is left-aligned except the case's
        // RightAligned column.
        for (int col = 0; col < grid_.FixedCols(); ++col)
            EXPECT_EQ(grid_.ColAlignment(col), col == c.RightAligned ? kAlignRight : kAlignLeft);
        EXPECT_EQ(Row(1)[0], "Totals:");
    }
}

// ReportColumnCount of 5 gives 5 columns after the label; codes 0 and 19 show nothing, so the
// three shown statistics move left and the last two columns stay empty, 800 wide.
TEST_F(StatsGridTest, ZeroAndStrayCodesTakeNoColumn) {
    Category('R');
    const int al = AddPlayer("Al", 2);
    SetWhole(report_, RushingCol::Rsh, al, 9);
    SetReal(report_, RushingCol::Avg, al, -1.25f);
    // Rushing has 18 codes: 19 is no column, and position 20 lies beyond the walk.
    SetColumns(report_, {RushingCol::G, 0, RushingCol::Rsh, 19, RushingCol::Avg});
    report_.ReportColumns[20] = RushingCol::Yds;
    report_.ReportColumnCount = 5;
    Show();
    EXPECT_EQ(grid_.Cols(), 6);
    EXPECT_EQ(Row(0), (Cells{"1 Player(s)", "G", "Rsh", "Avg", "", ""}));
    // Names are padded to 17 even when the longest is shorter, so Al gets 15 blanks; Avg -1.25
    // shows as -1.3.
    EXPECT_EQ(Row(2), (Cells{"Al" + Blanks(15), "2", "9", "-1.3", "", ""}));
    EXPECT_EQ(ColWidths(), (Widths{1100, 300, 400, 400, 800, 800}));
}

// Al has 6 games and Bo 2, so with MinimumGames 5 the divider placed at row 3 falls between them
// and Bo moves to row 4, giving 5 rows.
TEST_F(StatsGridTest, SeveralTeamsHaveATeamColumnAndTheDividerAnEmptyTeamCell) {
    Vars().SelectedTeamCount = 2;
    Vars().MinimumGames = 5;
    const int al = AddPlayer("Al", 6, 2);
    const int bo = AddPlayer("Bo", 2, 1);
    SetWhole(report_, PassingCol::Att, al, 30);
    SetWhole(report_, PassingCol::Att, bo, 4);
    SetWhole(report_, PassingCol::Att, 1, 34);
    SetWhole(report_, PassingCol::G, 1, 6);
    SetColumns(report_, {PassingCol::G, PassingCol::Att});
    report_.DividerRow = 3;
    report_.GridDividerText = "*  5 Games *";
    Show();
    EXPECT_EQ(grid_.FixedCols(), 2);
    EXPECT_EQ(Row(0), (Cells{"2 Player(s)", "Team", "G", "Att"}));
    EXPECT_EQ(Row(1), (Cells{"Totals:", "", "6", "34"}));
    // Team names are padded to 10 characters; the team column is 1000 wide and aligned left, and
    // the totals row leaves its team cell empty.
    EXPECT_EQ(Row(2), (Cells{"Al" + Blanks(15), "T2" + Blanks(8), "6", "30"}));
    // The divider row puts its text in the label column, one blank in the team column and ten
    // dashes in every statistic column.
    EXPECT_EQ(Row(3), (Cells{"*  5 Games *", " ", "----------", "----------"}));
    EXPECT_EQ(Row(4), (Cells{"Bo" + Blanks(15), "T1" + Blanks(8), "2", "4"}));
    EXPECT_EQ(grid_.Rows(), 5);
    EXPECT_EQ(ColWidths(), (Widths{1100, 1000, 300, 400}));
    EXPECT_EQ(grid_.ColAlignment(1), kAlignLeft);
    // A second Show with several teams again hides the Player button, as the several-teams case of
    // the button table expects.
    EXPECT_EQ(Show().Player, false);
}

// The rows are written when first shown, as the report and the names were when the grid was
// shown; the text a row position keeps in RowLines is made from the report as it is.
TEST_F(StatsGridTest, RowsShownLaterShowTheReportAsItWasShown) {
    // After the first Show the test changes Al's Att, his name, a team name and the team count;
    // the grid row keeps the values it had, while BuildGridRow afterwards uses the new ones.
    Vars().SelectedTeamCount = 2;
    const int al = AddPlayer("Al", 6, 2);
    SetWhole(report_, PassingCol::Att, al, 30);
    SetWhole(report_, PassingCol::G, 1, 6);
    SetColumns(report_, {PassingCol::G, PassingCol::Att});
    Show();
    SetWhole(report_, PassingCol::Att, al, 99);
    report_.Tables.SlotPlayerName[static_cast<std::size_t>(al)] = "Zed";
    Vars().TeamShortNames[2] = "Renamed";
    Vars().SelectedTeamCount = 1;
    EXPECT_EQ(Row(2), (Cells{"Al" + Blanks(15), "T2" + Blanks(8), "6", "30"}));
    BuildGridRow(report_, 2);
    // Zed is padded to 17 like the shown name, and with one team now selected the line has no team
    // field.
    EXPECT_EQ(RowLine(report_, 2), "Zed" + Blanks(14) + "\t6\t99");
}

// OnePlayerChosen Y with CurrentPlayer 12 gives a game-by-game listing: the header label is that
// player's name, column 1 is Game Type, and each AddGame makes one row from its game number and
// type.
TEST_F(StatsGridTest, OnePlayerListingShowsOneGameARow) {
    Shared& v = Vars();
    v.OnePlayerChosen = 'Y';
    v.CurrentPlayer = 12;
    v.PlayerNames[12] = "Al Adams";
    AddGame("Al Adams", 3, 1);
    AddGame("Al Adams", 14, 9);
    SetWhole(report_, PassingCol::G, 1, 2);
    SetColumns(report_, {PassingCol::G, PassingCol::Att});
    const StatsButtons shown = Show();
    EXPECT_EQ(grid_.Cols(), 4);
    EXPECT_EQ(Row(0), (Cells{"Al Adams" + Blanks(9), "Game Type", "G", "Att"}));
    EXPECT_EQ(Row(1), (Cells{"Totals:", " ", "2", "0"}));
    // Game type 1 shows League padded to 10; each game row counts G as 1 and has no Att set, so 0.
    EXPECT_EQ(Row(2), (Cells{"Game  3", "League    ", "1", "0"}));
    // A game type that is not 1..7 shows a blank name.
    EXPECT_EQ(Row(3), (Cells{"Game  14", Blanks(10), "1", "0"}));
    EXPECT_EQ(ColWidths(), (Widths{1100, 1120, 300, 400}));
    // A one-player listing hides Sort and Minimum and shows Team instead.
    EXPECT_EQ(shown, (StatsButtons{.Print = true,
                                   .Sort = false,
                                   .Minimum = false,
                                   .Team = true,
                                   .Format = true,
                                   .Player = true}));

    // Without the G column, and in the other categories, the game-type column is 1000 wide.
    SetColumns(report_, {PassingCol::Att});
    Show();
    EXPECT_EQ(grid_.ColWidth(1), 1000);
    Category('R');
    AddGame("Al Adams", 3, 1);
    SetColumns(report_, {RushingCol::G});
    Show();
    EXPECT_EQ(grid_.ColWidth(1), 1000);
}

// With no player or game added, one row follows the totals for the empty text, which is also
// stored in EmptyReportText; BuildPrintLine prints that text for a position without a slot.
TEST_F(StatsGridTest, ReportWithoutRowsShowsNoPlayersOrNoGames) {
    SetColumns(report_, {PassingCol::G, PassingCol::Att});
    StatsButtons shown = Show();
    EXPECT_EQ(grid_.Rows(), 3);
    EXPECT_EQ(Row(0)[0], "0 Player(s)");
    EXPECT_EQ(Row(1), (Cells{"Totals:", "0", "0"}));
    EXPECT_EQ(Row(2), (Cells{"No Players", "", ""}));
    EXPECT_EQ(report_.EmptyReportText, "No Players");
    // An empty report shows no button at all.
    EXPECT_EQ(shown, StatsButtons{});

    // In a one-player listing the empty text reads No Games, and Team and Player stay shown.
    Vars().OnePlayerChosen = 'Y';
    shown = Show();
    EXPECT_EQ(Row(2)[0], "No Games");
    EXPECT_EQ(shown, (StatsButtons{.Team = true, .Player = true}));
}

// The texts the grid gives a view for the rows it has not written yet are, in every column, at
// least as wide as each cell those rows then show, in any font whose digits are all as wide as
// each other: here one whose blank is narrower than a digit, and one whose blank is wider.
TEST_F(StatsGridTest, TheWidestTextsGivenForTheRowsAreAtLeastAsWideAsEachCell) {
    // fontWidth(wideBlank) makes a measure in which each digit is 5 wide, a blank 2 or 7, and - .
    // / 3 or 1; so -12345 measures 28 with the narrow blank and 26 with the wide one.
    const auto fontWidth = [](bool wideBlank) {
        return [wideBlank](std::string_view text) {
            int width = 0;
            for (char c : text) {
                if (c >= '0' && c <= '9') {
                    width += 5;
                } else if (c == ' ') {
                    width += wideBlank ? 7 : 2;
                } else if (c == '-' || c == '.' || c == '/') {
                    width += wideBlank ? 1 : 3;
                } else {
                    width += 6 + (c % 3);  // letters of three widths
                }
            }
            return width;
        };
    };
    // Each entry builds one kind of report whose cells differ in length, sign and blanks from the
    // headers and totals.
    const struct {
        const char* Name;
        std::function<void()> Build;
    } reports[] = {
        {"passing: whole numbers of both signs, sacks, one-decimal values and a divider",
         [&] {
             Vars().MinimumGames = 2;
             const int al = AddPlayer("WWWW", 8);
             const int bo = AddPlayer("Bo Bo Bo Bo Bo Bo", 1);
             const int cy = AddPlayer("iiiiiiiiiiiiiiiii", 3);
             SetWhole(report_, PassingCol::Yds, al, -12345);
             SetWhole(report_, PassingCol::Yds, bo, 999);
             SetWhole(report_, PassingCol::Yds, cy, 5);
             SetReal(report_, PassingCol::Sk, al, 1234.5f);
             SetReal(report_, PassingCol::Sk, bo, 99999);
             SetReal(report_, PassingCol::Sk, cy, 0.5f);
             SetReal(report_, PassingCol::Avg, al, -12.25f);
             SetReal(report_, PassingCol::Avg, bo, 9.96f);
             SetReal(report_, PassingCol::Avg, cy, -0.04f);
             SetColumns(report_, {PassingCol::G, PassingCol::Yds, PassingCol::Sk, PassingCol::Avg});
             report_.DividerRow = 3;
             report_.GridDividerText = "*  2 Games *";
         }},
        {"kicking: made/attempted cells wider than the totals'",
         [&] {
             Category('K');
             const int al = AddPlayer("Al", 1);
             const int bo = AddPlayer("Bo", 1);
             SetMadeAttempted(report_, KickingCol::FGAll, al, 1, 1);
             SetMadeAttempted(report_, KickingCol::FGAll, bo, 2, 3);
             SetMadeAttempted(report_, KickingCol::FGAll, 1, 3, 4);
             // Extra Points of 10 made in 1 attempt gives a percent above 100.
             SetMadeAttempted(report_, KickingCol::ExtraPoints, al, 10, 1);
             SetColumns(report_, {KickingCol::ExtraPoints, KickingCol::FGAll});
         }},
        {"several teams",
         [&] {
             Vars().SelectedTeamCount = 2;
             // A ten-letter short name fills the whole 10-character team field.
             Vars().TeamShortNames[2] = "WWWWWWWWWW";
             AddPlayer("Al", 6, 2);
             AddPlayer("Bo", 2, 1);
             SetColumns(report_, {PassingCol::G});
         }},
        {"one player, game by game",
         [&] {
             Vars().OnePlayerChosen = 'Y';
             Vars().CurrentPlayer = 12;
             AddGame("Al", 3, 1);
             // Game 1234 has more digits than the others, and type 9 has no name.
             AddGame("Al", 1234, 2);
             AddGame("Al", 7, 9);
             SetColumns(report_, {PassingCol::G});
         }},
    };
    for (const auto& r : reports) {
        SCOPED_TRACE(r.Name);
        // Each report is built after running the fixture's SetUp again.
        SetUp();
        r.Build();
        Show();
        std::vector<std::vector<std::string>> widest(static_cast<std::size_t>(grid_.Cols()));
        // ForEachShownText hands out, per column, the texts the grid gives for rows it has not
        // written yet; the third argument is not needed here.
        grid_.ForEachShownText([&](int col, std::string_view text, int) {
            widest[static_cast<std::size_t>(col)].emplace_back(text);
        });
        for (bool wideBlank : {false, true}) {
            const auto width = fontWidth(wideBlank);
            for (int col = 0; col < grid_.Cols(); ++col) {
                int most = 0;
                for (const std::string& text : widest[static_cast<std::size_t>(col)])
                    most = std::max(most, width(text));
                // Rows 0 and 1 are the header and totals and are skipped; each later cell, in both
                // fonts, may be no wider than the widest text given for its column.
                for (int row = 2; row < grid_.Rows(); ++row) {
                    EXPECT_LE(width(grid_.Cell(row, col)), most)
                        << "row " << row << ", column " << col << ": " << grid_.Cell(row, col);
                }
            }
        }
    }
}

// Expected values list Print, Sort, Minimum, Team, Format, Player in order. With rows, Print and
// Format always show, Sort and Minimum only outside a one-player listing, Team only inside one,
// and Player unless several teams are selected; without rows only Team and Player remain, and only
// in a one-player listing.
TEST_F(StatsGridTest, ButtonsShownByListingRowsAndTeams) {
    struct Case {
        bool OnePlayer, HasRows, Several;
        StatsButtons Shown;
    };
    const Case cases[] = {
        {false, true, false, {true, true, true, false, true, true}},
        {false, true, true, {true, true, true, false, true, false}},
        {true, true, false, {true, false, false, true, true, true}},
        {false, false, false, {false, false, false, false, false, false}},
        {false, false, true, {false, false, false, false, false, false}},
        {true, false, false, {false, false, false, true, false, true}},
    };
    for (const Case& c : cases) {
        const StatsButtons b = ButtonsAfterDisplay(c.OnePlayer, c.HasRows, c.Several);
        EXPECT_EQ(b, c.Shown) << c.OnePlayer << c.HasRows << c.Several;
        // In every case Minimum and Team are not both shown.
        EXPECT_FALSE(b.Minimum && b.Team);
    }
}

}  // namespace
