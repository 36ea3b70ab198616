// Game scores: the grid and the text lines of both forms, the growth of the lines, and the
// printed report with its page rule, byte for byte.

#include <gtest/gtest.h>

#include "services/ReportGrid.h"
#include "teamreports/GameScores.h"
#include "teamreports/TeamReportFixture.h"

namespace teamreports_test {
namespace {

class GameScoresTest : public TeamReportTest {
  protected:
    GameScores Build(char form) {
        GameScores s;
        s.ScoresForm = form;
        BuildScores(s, grid_);
        return s;
    }

    std::vector<std::string> Row(int row) const {
        std::vector<std::string> cells;
        for (int c = 0; c < grid_.Cols(); ++c)
            cells.emplace_back(grid_.Cell(row, c));
        return cells;
    }

    static std::vector<std::string> Lines(const GameScores& s) {
        std::vector<std::string> lines;
        for (int n = 0; n < s.ScoreLineCount; ++n)
            lines.push_back(ScoreLine(s, n));
        return lines;
    }

    void Print(const GameScores& s) {
        Vars().PrintOptions.ReportTitle = "Game Scores  ";
        EXPECT_TRUE(PrintScores(s));
    }

    ReportGrid grid_;
};

TEST_F(GameScoresTest, LongFormGridHasFourRowsPerGameVisitorFirst) {
    SelectTeams({2});
    const GameScores s = Build('L');
    EXPECT_EQ(grid_.Cols(), 12);
    EXPECT_EQ(grid_.Rows(), 17);  // four games of four rows, and one more
    EXPECT_EQ(grid_.FixedRows(), 0);
    const std::string hawks = "Hawks                    ";
    const std::string central = "Central High             ";
    const std::string rain = "Rain all day" + std::string(46, ' ');
    // Home "1": the opponent visits.
    EXPECT_EQ(Row(0), (std::vector<std::string>{" 1.   ", "09/12/98", central, "7", "0", "3", "7",
                                                "", "-", "17", "Lost", rain}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"", "League    ", hawks, "0", "7", "7", "0", "",
                                                "-", "14", "", ""}));
    EXPECT_EQ(Row(2)[1], "Hawks Stadium       ");
    EXPECT_EQ(Row(3), std::vector<std::string>(12, ""));
    // Home "2": the current team visits; the overtime shows because it is marked.
    EXPECT_EQ(Row(4),
              (std::vector<std::string>{" 2.   ", "09/19/98", hawks, "3", "7", "0", "7", "6", "-",
                                        "23", "Won", "Won in overtime" + std::string(43, ' ')}));
    EXPECT_EQ(Row(5)[2], "West Valley              ");
    EXPECT_EQ(Row(5)[7], "0");
    // Overtime points stored without the mark: not shown, but in the total.
    EXPECT_EQ(Row(8)[7], "");
    EXPECT_EQ(Row(8)[9], "17");
    EXPECT_EQ(Row(8)[10], "Tie");
    EXPECT_EQ(Row(9)[9], "17");
    // A game type outside 1..7 shows blank.
    EXPECT_EQ(Row(13)[1], std::string(10, ' '));
    EXPECT_EQ(Row(16), std::vector<std::string>(12, ""));
    EXPECT_EQ(grid_.ColWidth(11), 120 * 15);  // the longest comment
    EXPECT_EQ(grid_.ColWidth(1), 2000);
    EXPECT_EQ(grid_.ColAlignment(8), kAlignCentre);
    EXPECT_EQ(grid_.ColAlignment(3), kAlignRight);

    EXPECT_EQ(s.ScoreLineCount, 23);  // 4 games of 6 lines, the last separator dropped
    EXPECT_EQ(ScoreLine(s, 0),
              "1.  09/12/98               Central High                7  0  3  7    - 17  Lost");
    EXPECT_EQ(ScoreLine(s, 1),
              "    League                 Hawks                       0  7  7  0    - 14");
    EXPECT_EQ(ScoreLine(s, 6),
              "2.  09/19/98               Hawks                       3  7  0  7  6 - 23  WON");
    EXPECT_EQ(ScoreLine(s, 12),
              "3.  09/26/98               Lakeside                    3  7  7  0    - 17  Tie");
    EXPECT_EQ(ScoreLine(s, 13),
              "    League                 Hawks                       7  7  0  0    - 17");
    EXPECT_EQ(ScoreLine(s, 19),
              "    " + std::string(23, ' ') + "Old Rivals                  0  0  0  0    -  0");
    EXPECT_EQ(ScoreLine(s, 23), " ");  // kept, not printed
}

TEST_F(GameScoresTest, ShortFormOneRowAndOneLinePerGame) {
    SelectTeams({2});
    const GameScores s = Build('S');
    EXPECT_EQ(grid_.Cols(), 8);
    EXPECT_EQ(grid_.Rows(), 5);
    EXPECT_EQ(Row(0),
              (std::vector<std::string>{" 1.    ", "09/12/98", "League    ",
                                        "Central High             ", "14", "-", "17", "Lost"}));
    EXPECT_EQ(Row(3)[2], std::string(10, ' '));
    EXPECT_EQ(Row(4), std::vector<std::string>(8, ""));
    EXPECT_EQ(grid_.ColWidth(5), 100);
    EXPECT_EQ(grid_.ColAlignment(6), kAlignLeft);
    EXPECT_EQ(Lines(s), (std::vector<std::string>{
                            "   1. 09/12/98 League      Central High               14-17  Lost",
                            " ",
                            "   2. 09/19/98 Non-League  West Valley                23-17  WON",
                            " ",
                            "   3. 09/26/98 League      Lakeside                   17-17  Tie",
                            " ",
                            "   4. 10/03/98             Old Rivals                 21-0   WON",
                        }));
}

TEST_F(GameScoresTest, CountsOfOneGameAndOfNone) {
    SelectTeams({5});
    EXPECT_EQ(Build('S').ScoreLineCount, 1);
    EXPECT_EQ(Build('L').ScoreLineCount, 5);
    SelectTeams({4});
    const GameScores none = Build('L');
    EXPECT_EQ(none.ScoreLineCount, -1);
    EXPECT_EQ(grid_.Rows(), 1);
    EXPECT_EQ(Row(0), std::vector<std::string>(12, ""));
}

TEST_F(GameScoresTest, OrdinalsKeepTheDatesInOneColumnAndRestartAtOne) {
    std::vector<Game> games;
    for (int n = 1; n <= 12; ++n)
        games.push_back(Result(n, 10, 7));
    WriteGames(DataFolder(), 6, games);
    SelectTeams({6});
    Vars().GameSelection.FromGame = 2;
    Vars().GameSelection.ToGame = 11;
    const GameScores s = Build('L');
    EXPECT_EQ(s.ScoreLineCount, 59);  // ten games
    EXPECT_TRUE(ScoreLine(s, 0).starts_with("1.  10/10/98"));
    EXPECT_TRUE(ScoreLine(s, 48).starts_with("9.  10/10/98"));
    EXPECT_TRUE(ScoreLine(s, 54).starts_with("10. 10/10/98"));
    const GameScores shortForm = Build('S');
    EXPECT_TRUE(ScoreLine(shortForm, 16).starts_with("   9. 10/10/98"));
    EXPECT_TRUE(ScoreLine(shortForm, 18).starts_with("  10. 10/10/98"));
}

// Points no game entry takes, but a games file may hold: a figure that fills its field beside a
// printed character widens its field by one in every line, and one too long for its field
// widens it to its length and one blank.
TEST_F(GameScoresTest, FiguresThatFillOrOverflowTheirFieldsStandApartInEveryLine) {
    const std::string midland = "Wide Receivers Of Midland";  // 25 letters
    // A League game against an opponent; home "1" when the opponent visits.
    const auto game = [](int no, const char* date, const char* opponent, Points opp, Points team,
                         char home) {
        return Game{no, 'A', date, "Field", opponent, opp, team, "", '1', home, '1', false};
    };
    WriteGames(DataFolder(), 6,
               {game(1, "101098", midland.c_str(), {7, 100, 0, 0, 0}, {250, 250, 250, 250, 0}, '2'),
                game(2, "101798", "Short", {500, 500, 0, 0, 0}, {3, 0, 0, 0, 0}, '1')});
    SelectTeams({6});
    const std::string team = "Team 6" + std::string(19, ' ');
    const std::string shortName = "Short" + std::string(20, ' ');
    const std::string league = "League" + std::string(17, ' ');
    // Long form: a second quarter of 100 after the first, and totals of four digits.
    const GameScores longForm = Build('L');
    EXPECT_EQ(ScoreLine(longForm, 0),
              "1.  10/10/98" + std::string(15, ' ') + team + " 250 250 250 250    - 1000  WON");
    EXPECT_EQ(ScoreLine(longForm, 1), "    " + league + midland + "   7 100   0   0    -  107");
    EXPECT_EQ(ScoreLine(longForm, 6), "2.  10/17/98" + std::string(15, ' ') + shortName +
                                          " 500 500   0   0    - 1000  Lost");
    EXPECT_EQ(ScoreLine(longForm, 7), "    " + league + team + "   3   0   0   0    -    3");
    // Short form: a total of four digits after an opponent's name of 25 letters, and an
    // opponent's total of four digits before the result.
    const GameScores shortForm = Build('S');
    EXPECT_EQ(ScoreLine(shortForm, 0), "   1. 10/10/98 League      " + midland + " 1000-107  WON");
    EXPECT_EQ(ScoreLine(shortForm, 2),
              "   2. 10/17/98 League      " + shortName + "    3-1000 Lost");
}

TEST_F(GameScoresTest, LinesGrowAHundredAtATimeKeepingTheEarlierOnes) {
    std::vector<Game> games;
    for (int n = 1; n <= 17; ++n)
        games.push_back(Result(n, n, 0));
    WriteGames(DataFolder(), 6, games);
    SelectTeams({6});
    const GameScores s = Build('L');  // 102 lines
    EXPECT_EQ(s.ScoreLineCapacity, 200);
    EXPECT_EQ(s.ScoreLineCount, 101);
    EXPECT_TRUE(ScoreLine(s, 0).starts_with("1.  "));
    EXPECT_TRUE(ScoreLine(s, 96).starts_with("17. "));
    const GameScores few = Build('S');
    EXPECT_EQ(few.ScoreLineCapacity, 100);
}

// The grid's rows are written as they are first shown, from the games as they were read: a
// form built over another shows only its own rows, a game changed on file after the build does
// not show, and the rows outlive the scores the window lets go of when it closes.
TEST_F(GameScoresTest, RowsShownLaterAreTheRowsOfTheGamesAsTheyWereRead) {
    SelectTeams({2});
    Build('L');  // no row of it read
    GameScores s = Build('S');
    EXPECT_EQ(Row(1),
              (std::vector<std::string>{" 2.    ", "09/19/98", "Non-League",
                                        "West Valley              ", "23", "-", "17", "Won"}));
    EXPECT_EQ(ScoreLine(s, 7), " ");  // the separator after the last game
    EXPECT_EQ(ScoreLine(s, 8), "");
    EXPECT_EQ(ScoreLine(s, -1), "");

    s = Build('L');
    std::vector<Game> games = {Result(1, 99, 0)};
    WriteGames(DataFolder(), 2, games);
    s = GameScores();
    EXPECT_EQ(Row(4)[2], "Hawks                    ");
    EXPECT_EQ(Row(4)[9], "23");
    EXPECT_EQ(Row(12)[0], " 4.   ");
    EXPECT_EQ(grid_.Row(), 16);
}

TEST_F(GameScoresTest, LongFormPrintedWithThePageRule) {
    SelectTeams({2});
    Vars().LinesPerPage = 21;
    Vars().PrintOptions.PrintCopies = 2;
    Print(Build('L'));
    EXPECT_EQ(ReportText(), Golden("scores-long.txt"));
    EXPECT_EQ(Vars().PrintOptions.PrintCopies, 0);
}

TEST_F(GameScoresTest, ShortFormPrinted) {
    SelectTeams({2});
    Print(Build('S'));
    EXPECT_EQ(ReportText(), Golden("scores-short.txt"));
}

TEST_F(GameScoresTest, ANewGameNeedsSevenLinesLeftOnThePage) {
    // A heading of six lines, then six lines a game: the separators fall on lines 12, 18, ...
    // 54 of the first page. The separator on line 54 breaks the page when 54 > LinesPerPage - 7.
    std::vector<Game> games;
    for (int n = 1; n <= 9; ++n)
        games.push_back(Result(n, 10, 7));
    WriteGames(DataFolder(), 6, games);
    SelectTeams({6});
    const GameScores s = Build('L');
    struct Case {
        int LinesPerPage;
        long FirstFormFeed;  // lines before it
        long FormFeeds;
    };
    for (const Case& c : {Case{59, 54, 2}, Case{60, 54, 2}, Case{61, 59, 1}}) {
        Vars().LinesPerPage = static_cast<std::int16_t>(c.LinesPerPage);
        Vars().PrintOptions.PrintCopies = 1;
        Print(s);
        const auto lines = ReportLines();
        const auto formFeed = std::find(lines.begin(), lines.end(), "\f");
        EXPECT_EQ(formFeed - lines.begin(), c.FirstFormFeed) << c.LinesPerPage;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), c.FormFeeds) << c.LinesPerPage;
        if (c.FormFeeds == 2) {
            // The next page starts with the heading, then game 9.
            EXPECT_EQ(lines[static_cast<std::size_t>(c.FirstFormFeed) + 7].substr(0, 4), "9.  ");
        }
    }
}

TEST_F(GameScoresTest, NoGameAfterAComputePrintsHeadingAndFormFeed) {
    SelectTeams({2});
    Vars().GameSelection.FromGame = 50;
    Vars().PrintOptions.PrintCopies = 2;
    Print(Build('L'));
    EXPECT_EQ(ReportText(),
              "\r\nGame Scores\r\n\r\nHawks\r\n\r\n\r\n\f\r\n"
              "\r\nGame Scores\r\n\r\nHawks\r\n\r\n\r\n\f\r\n");
}

TEST_F(GameScoresTest, BodyLinesStartAtTheLeftOfACentredBlock) {
    RecordingPrinter printer;
    SetPrinterDevice(&printer);
    Vars().PrintOptions.PrintFileName = "";
    SelectTeams({5});
    Print(Build('S'));
    // 78 characters of 120 twips centred on 12000 twips: the block starts at 1320.
    const auto line = std::find(printer.Calls.begin(), printer.Calls.end(),
                                "print [   1. 10/10/98 League      Anyone                     "
                                "14-7   WON]");
    ASSERT_NE(line, printer.Calls.end());
    EXPECT_EQ(*(line - 1), "x 1320");
    SetPrinterDevice(nullptr);
}

}  // namespace
}  // namespace teamreports_test
