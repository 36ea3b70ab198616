// The printed lines of the statistics report: the column-header line, the row lines and the
// two totals lines, against texts written out from the report's layout.

#include "statsreport/StatsPrintLines.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "statsengine/ColumnCodes.h"
#include "statsreport/StatsReportFixtures.h"

using namespace statsreport_test;

namespace {

// Fixture of the printed-line tests; it adds only TwelvePassers to the shared report fixture.
class StatsPrintLinesTest : public StatsReportTest {
  protected:
    // Twelve passers whose longest name has ten characters.
    void TwelvePassers() {
        // Ten Letter has 10 characters and P2 to P12 fewer, so it sets the name width; twelve
        // players make the label 12 Player(s).
        for (int i = 1; i <= 12; ++i)
            AddPlayer(i == 1 ? "Ten Letter" : "P" + std::to_string(i), 1);
    }
};

// The label takes a 13-character field, then each column is right-aligned in its field: G 3, Att
// 4, Cm 4, Yds 5, so ReportWidth is 13+3+4+4+5 = 29.
TEST_F(StatsPrintLinesTest, HeaderLineHasTheWidthsOfThePrintedFields) {
    TwelvePassers();
    SetColumns(report_, {PassingCol::G, PassingCol::Att, PassingCol::Cm, PassingCol::Yds});
    BuildPrintHeader(report_);
    EXPECT_EQ(report_.PrintHeaderLine, "12 Player(s)   G Att  Cm  Yds");
    EXPECT_EQ(report_.ReportWidth, 29);

    SetColumns(report_,
               {PassingCol::G, PassingCol::Att, PassingCol::Cm, PassingCol::Yds, PassingCol::Pct});
    // Pct adds a 6-character field.
    BuildPrintHeader(report_);
    EXPECT_EQ(report_.PrintHeaderLine, "12 Player(s)   G Att  Cm  Yds   Pct");

    // With two teams an 11-character Team field follows the label: 13+11+3+6 = 33.
    Vars().SelectedTeamCount = 2;
    SetColumns(report_, {PassingCol::G, PassingCol::Pct});
    BuildPrintHeader(report_);
    EXPECT_EQ(report_.PrintHeaderLine, "12 Player(s) Team         G   Pct");
    EXPECT_EQ(report_.ReportWidth, 33);
}

// Row 0 of UserCols names the Passing user columns: Q1 with its trailing blank prints as Q1
// right-aligned in 4, and the all-blank name prints four blanks.
TEST_F(StatsPrintLinesTest, HeaderLineTakesUserNamesAndSkipsCodesOfNoColumn) {
    Vars().UserCols[0][1] = "Q1 ";
    Vars().UserCols[0][2] = "   ";
    AddPlayer("Al", 1);
    // 0 and 24 take no column; a code beyond the category's last position is never shown.
    SetColumns(report_, {PassingCol::G, 0, PassingCol::User1, 24, PassingCol::User2});
    report_.ReportColumns[25] = PassingCol::Att;
    BuildPrintHeader(report_);
    EXPECT_EQ(report_.PrintHeaderLine, "1 Player(s)    G  Q1    ");

    // Kicking headers take wider fields, Extra Points 15 and each FG column 14, so the line is
    // 13+15+14+14 = 56 characters.
    Category('K');
    AddPlayer("Al", 1);
    SetColumns(report_, {KickingCol::ExtraPoints, KickingCol::FGAll, KickingCol::FG0To20});
    BuildPrintHeader(report_);
    EXPECT_EQ(report_.PrintHeaderLine, "1 Player(s)     Extra Points        FG All    FG 0 to 20");
}

// The leading field is one wider than the name width, and at least 13 outside a one-player
// listing: 12 gives 13, 15 gives 16. In a one-player listing 13 gives 14.
TEST_F(StatsPrintLinesTest, LeadingFieldWidthFollowsTheLongestName) {
    struct Case {
        char OnePlayer;
        int NameWidth;
        int Width;
    };
    const Case cases[] = {{'N', 0, 13},  {'N', 11, 13}, {'N', 12, 13}, {'N', 15, 16},
                          {'N', 17, 18}, {'Y', 13, 14}, {'Y', 14, 15}, {'Y', 17, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.OnePlayer) + std::to_string(c.NameWidth));
        Vars().OnePlayerChosen = c.OnePlayer;
        report_.Tables.NameWidth = c.NameWidth;
        EXPECT_EQ(PrintLabelWidth(report_), c.Width);
    }
}

// A thousand players make the row-count label longer than any name.
TEST_F(StatsPrintLinesTest, RowCountLabelThatDoesNotFitWidensEveryLeadingField) {
    for (int i = 1; i <= 1000; ++i)
        AddPlayer("P" + std::to_string(i), 2);
    SetWhole(report_, PassingCol::G, 1, 7);
    SetColumns(report_, {PassingCol::G});
    BuildPrintHeader(report_);
    BuildPrintLine(report_, 2);
    BuildPrintTotalsLine(report_);
    // "1000 Player(s)" has 14 characters: every leading field is 15 wide.
    EXPECT_EQ(report_.PrintHeaderLine, "1000 Player(s)   G");
    // P1 is padded to 15 and its G of 2 follows right-aligned in 3; the second totals line is all
    // blanks, 15+3 = 18.
    EXPECT_EQ(RowLine(report_, 2), "P1" + Blanks(13) + "  2");
    EXPECT_EQ(report_.TotalsLine1, "Totals" + Blanks(9) + "  7");
    EXPECT_EQ(report_.TotalsLine2, Blanks(18));
}

TEST_F(StatsPrintLinesTest, PlayerLinesHoldTheFieldsOfTheColumnTable) {
    Vars().SelectedTeamCount = 2;
    const int al = AddPlayer("  Al Adams", 8, 2);
    SetWhole(report_, PassingCol::Att, al, 215);
    SetWhole(report_, PassingCol::Yds, al, -12);
    SetReal(report_, PassingCol::Sk, al, 2.5f);
    SetReal(report_, PassingCol::Pct, al, 58.63f);
    SetReal(report_, PassingCol::Avg, al, -1.25f);
    const int bo = AddPlayer("Bo", 3, 1);
    SetReal(report_, PassingCol::Sk, bo, 0.5f);
    SetWhole(report_, PassingCol::Att, bo, 123456);
    SetColumns(report_, {PassingCol::G, PassingCol::Att, PassingCol::Yds, PassingCol::Sk,
                         PassingCol::Pct, PassingCol::Avg});
    BuildPrintHeader(report_);
    BuildPrintLine(report_, 2);
    BuildPrintLine(report_, 3);
    // A value longer than its field widens the field in every line, to its length and a blank;
    // one that fills its field after a figure widens it by one.
    EXPECT_EQ(RowLine(report_, 2), "Al Adams" + Blanks(5) + "T2" + Blanks(9) + "  8" + "    215" +
                                       "  -12" + " 2.5" + "  58.6" + " -1.3");
    // Bo's Att of 123456 has six digits, so Att is 7 wide on both lines; with no Yds set Bo prints
    // 0, Sk 0.5 prints .5, and Pct and Avg print 0.0. The name field stays 13 and the team field
    // 11.
    EXPECT_EQ(RowLine(report_, 3), "Bo" + Blanks(11) + "T1" + Blanks(9) + "  3" + " 123456" +
                                       "    0" + "  .5" + "   0.0" + "  0.0");
    // The name keeps the form the field gave it: without its leading blanks.
    EXPECT_EQ(report_.Tables.SlotPlayerName[2], "Al Adams         ");
}

// The header label is the player's name padded to 14; each game line starts with the game number
// left-aligned in 4 and then the type name, type 4 printing Scrimmage.
TEST_F(StatsPrintLinesTest, GameLinesOfTheOnePlayerListing) {
    Vars().OnePlayerChosen = 'Y';
    AddGame("Al Adams", 7, 4);
    AddGame("Al Adams", 123, 4);
    // A game type that is not 1..7 has a blank name.
    AddGame("Al Adams", 8, 0);
    SetColumns(report_, {PassingCol::G});
    BuildPrintHeader(report_);
    for (int p = 2; p <= 4; ++p)
        BuildPrintLine(report_, p);
    EXPECT_EQ(report_.PrintHeaderLine, "Al Adams" + Blanks(6) + "  G");
    EXPECT_EQ(RowLine(report_, 2), "7   Scrimmage" + Blanks(1) + "  1");
    EXPECT_EQ(RowLine(report_, 3), "123 Scrimmage" + Blanks(1) + "  1");
    EXPECT_EQ(RowLine(report_, 4), "8" + Blanks(13) + "  1");
}

// Defense fields are G 3, Sol 4 and Sk 6; Sk 1.5 prints with one decimal.
TEST_F(StatsPrintLinesTest, RowLinesWalkOnlyTheCategorysPositions) {
    Category('D');
    const int al = AddPlayer("Al", 2);
    SetWhole(report_, DefenseCol::Sol, al, 9);
    SetReal(report_, DefenseCol::Sk, al, 1.5f);
    SetColumns(report_, {DefenseCol::G, DefenseCol::Sol, DefenseCol::Sk});
    // Positions 18 to 31 lie beyond Defense's 17 codes: a stray code there prints nothing.
    report_.ReportColumns[20] = DefenseCol::Sol;
    // BuildPrintLine runs before BuildPrintHeader here and still gives the header's field widths.
    BuildPrintLine(report_, 2);
    BuildPrintHeader(report_);
    EXPECT_EQ(report_.PrintHeaderLine, "1 Player(s)  " + std::string("  G Sol    Sk"));
    EXPECT_EQ(RowLine(report_, 2), "Al" + Blanks(11) + "  2" + "   9" + "   1.5");
}

// No player is added, so position 2 has no slot and its line is the EmptyReportText alone, with no
// fields.
TEST_F(StatsPrintLinesTest, PositionWithoutASlotPrintsTheEmptyReportText) {
    report_.EmptyReportText = "No Players";
    SetColumns(report_, {PassingCol::G, PassingCol::Att});
    BuildPrintLine(report_, 2);
    EXPECT_EQ(RowLine(report_, 2), "No Players");
}

// Made/attempted fields print made/attempted and a right-aligned percent: 20 of 25 gives 80.0% in
// Extra Points' 15, and 1 of 1 gives 100.0% in FG All's 14. FG All has no total set, so its totals
// field prints 0/0 and 0.0%, and the second totals line is blank across 13+15+14.
TEST_F(StatsPrintLinesTest, KickingMadeAttemptedFields) {
    Category('K');
    const int al = AddPlayer("Al", 1);
    SetMadeAttempted(report_, KickingCol::ExtraPoints, al, 20, 25);
    SetMadeAttempted(report_, KickingCol::FGAll, al, 1, 1);
    SetMadeAttempted(report_, KickingCol::ExtraPoints, 1, 20, 25);
    SetColumns(report_, {KickingCol::ExtraPoints, KickingCol::FGAll});
    BuildPrintLine(report_, 2);
    BuildPrintTotalsLine(report_);
    EXPECT_EQ(RowLine(report_, 2), "Al" + Blanks(11) + "   20/25  80.0%" + "    1/1 100.0%");
    EXPECT_EQ(report_.TotalsLine1, "Totals" + Blanks(7) + "   20/25  80.0%" + "    0/0   0.0%");
    EXPECT_EQ(report_.TotalsLine2, Blanks(13 + 15 + 14));
}

TEST_F(StatsPrintLinesTest, TotalsOfTheWorkedExampleStandOnTwoLines) {
    TwelvePassers();
    SetWhole(report_, PassingCol::G, 1, 12);
    SetWhole(report_, PassingCol::Att, 1, 12345);
    SetWhole(report_, PassingCol::Cm, 1, 8000);
    SetWhole(report_, PassingCol::Yds, 1, 10234);
    SetWhole(report_, PassingCol::Int, 1, 15);
    SetWhole(report_, PassingCol::TD, 1, 120);
    SetReal(report_, PassingCol::Pct, 1, 8000.0f / 12345.0f * 100.0f);
    SetColumns(report_, {PassingCol::G, PassingCol::Att, PassingCol::Cm, PassingCol::Yds,
                         PassingCol::Int, PassingCol::TD, PassingCol::Pct});
    BuildPrintTotalsLine(report_);
    EXPECT_EQ(report_.TotalsLine1, "Totals        12    800010234  15     64.8");
    EXPECT_EQ(report_.TotalsLine2, "               12345             120" + Blanks(6));
}

TEST_F(StatsPrintLinesTest, StaggeredTotalsTakeTheLineWhereTheFieldBeforeIsBlank) {
    struct Case {
        const char* Name;
        std::vector<std::pair<int, std::int32_t>> Totals;  // Passing code, total
        std::string Line1;
        std::string Line2;
    };
    const std::string label = "Totals" + Blanks(7);
    // TD, Lg and F have 3-wide fields and Att, Int and Big 4-wide ones, as the blanks in the
    // expected lines show.
    const Case cases[] = {
        {"three narrow totals of 150 after a field on line 1",
         {{PassingCol::G, 5}, {PassingCol::TD, 150}, {PassingCol::Lg, 150}, {PassingCol::F, 150}},
         label + "  5" + Blanks(3) + "150" + Blanks(3),
         Blanks(13) + Blanks(3) + "150" + Blanks(3) + "150"},
        {"a narrow 1500 after a fixed field, then 500",
         {{PassingCol::Yds, 300}, {PassingCol::TD, 1500}, {PassingCol::Lg, 500}},
         label + "  300" + Blanks(3) + "500",
         Blanks(16) + " 1500" + Blanks(3)},
        {"a negative total always on line 1",
         {{PassingCol::TD, 150}, {PassingCol::Lg, -7}},
         label + Blanks(3) + " -7",
         Blanks(13) + "150" + Blanks(3)},
        {"standard totals: 999 on line 1, 1000 and 10000 staggered",
         {{PassingCol::Att, 999}, {PassingCol::Int, 1000}, {PassingCol::Big, 10000}},
         label + " 999" + Blanks(3) + "10000",
         Blanks(13) + Blanks(4) + "1000" + Blanks(4)},
        {"a narrow total of six digits widens its column to 5 and keeps a blank before it",
         {{PassingCol::TD, 100000}},
         label + Blanks(5),
         Blanks(11) + " 100000"},
        {"a standard total of seven digits widens its column to 6 and keeps a blank before it",
         {{PassingCol::TD, 150}, {PassingCol::Big, 1234567}},
         label + Blanks(2) + "1234567",
         Blanks(13) + "150" + Blanks(6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Category('P');
        AddPlayer("Al", 1);
        // ReportColumns is cleared and refilled from position 1 because SetColumns is not used
        // here; only the totals slot gets values.
        report_.ReportColumns.fill(0);
        int p = 1;
        for (const auto& [code, total] : c.Totals) {
            SetWhole(report_, code, 1, total);
            report_.ReportColumns[static_cast<std::size_t>(p++)] = code;
        }
        BuildPrintHeader(report_);
        BuildPrintTotalsLine(report_);
        EXPECT_EQ(report_.TotalsLine1, c.Line1);
        EXPECT_EQ(report_.TotalsLine2, c.Line2);
    }
}

TEST_F(StatsPrintLinesTest, SacksTotalIsPlacedAsAWholeNumberHalvesToEven) {
    AddPlayer("Al", 1);
    SetColumns(report_, {PassingCol::Sk});
    const std::pair<float, std::string> cases[] = {{14.5f, " 14"}, {15.5f, " 16"}, {14.4f, " 14"}};
    for (const auto& [sacks, field] : cases) {
        SetReal(report_, PassingCol::Sk, 1, sacks);
        BuildPrintTotalsLine(report_);
        EXPECT_EQ(report_.TotalsLine1, "Totals" + Blanks(7) + field);
    }
    SetReal(report_, PassingCol::Sk, 1, 150.5f);
    BuildPrintTotalsLine(report_);
    EXPECT_EQ(report_.TotalsLine1, "Totals" + Blanks(10));
    EXPECT_EQ(report_.TotalsLine2, Blanks(13) + "150");
}

// With no columns each line holds only the name and team fields, 13+11 = 24, and both totals lines
// are blanks apart from the word Totals.
TEST_F(StatsPrintLinesTest, ReportWithoutColumnsPrintsTheLeadingFieldsOnly) {
    Vars().SelectedTeamCount = 2;
    AddPlayer("Al", 1, 3);
    SetColumns(report_, {});
    BuildPrintHeader(report_);
    BuildPrintLine(report_, 2);
    BuildPrintTotalsLine(report_);
    EXPECT_EQ(report_.PrintHeaderLine, "1 Player(s)  Team       ");
    EXPECT_EQ(report_.ReportWidth, 24);
    EXPECT_EQ(RowLine(report_, 2), "Al" + Blanks(11) + "T3" + Blanks(9));
    EXPECT_EQ(report_.TotalsLine1, "Totals" + Blanks(18));
    EXPECT_EQ(report_.TotalsLine2, Blanks(24));
}

}  // namespace
