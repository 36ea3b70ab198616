// The print options: proposed titles, the checks of Print in their order, and the font-size
// correction.

#include <gtest/gtest.h>

#include "services/PrintFile.h"
#include "services/PrintOptions.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace {

class PrintOptionsTest : public StoreTest {};

TEST_F(PrintOptionsTest, ProposedTitlesAndTopPlayers) {
    struct Case {
        char Category;
        const char* Title;
        bool TopPlayers;
    };
    // P, C, R, D, K and T are the player-statistics letters that count for top players. E, G, S
    // and X have titles but no top-player list. A blank, a lower-case p or a NUL gets an empty
    // title.
    for (const Case& c :
         {Case{'P', "Passing Statistics", true}, Case{'C', "Receiving Statistics", true},
          Case{'R', "Rushing Statistics", true}, Case{'D', "Defensive Statistics", true},
          Case{'K', "Kicking Statistics", true}, Case{'T', "Return Statistics", true},
          Case{'E', "Team Record", false}, Case{'G', "Game Scores", false},
          Case{'S', "Team Standings", false}, Case{'X', "Roster", false}, Case{' ', "", false},
          Case{'p', "", false}, Case{'\0', "", false}}) {
        EXPECT_EQ(ProposedReportTitle(c.Category), c.Title) << c.Category;
        EXPECT_EQ(IsPlayerStatsCategory(c.Category), c.TopPlayers) << c.Category;
    }
}

// The checks run in a fixed order and the first failure is reported: copies, then lines per page,
// then top players, then the file name. So 99 copies with 0 lines reports copies, and the
// program's own file with top players 00 reports top players. Copies from 1 to 50 pass, 21 lines
// pass where 20 fails, and top players 000 fails like an empty box.
TEST_F(PrintOptionsTest, ChecksInTheirOrder) {
    struct Case {
        const char* Copies;
        const char* Lines;
        const char* Top;
        std::string File;
        const char* Title;  // empty: accepted
        const char* Message;
        PrintOptionsBox Box;
    };
    // A data file of the program in the data folder: naming it as the output file is refused with
    // kOwnDataFileMessage, while ROSTER.TXT beside it is accepted.
    const std::string own = DataFolder() + "QZPS1.DAT";
    const auto copies = PrintOptionsBox::Copies;
    const auto lines = PrintOptionsBox::Lines;
    const auto top = PrintOptionsBox::TopX;
    for (const Case& c : {
             Case{"1", "21", "999", "", "", "", copies},
             Case{"50", "999", "1", "", "", "", copies},
             Case{"0", "21", "999", "", "Copies Invalid", "Must be greater than 1", copies},
             Case{"", "21", "999", "", "Copies Invalid", "Must be greater than 1", copies},
             Case{"x", "21", "999", "", "Copies Invalid", "Must be greater than 1", copies},
             Case{"-1", "21", "999", "", "Copies Invalid", "Must be greater than 1", copies},
             Case{"51", "21", "999", "", "Copies Invalid", "50 copies maximum", copies},
             Case{"99", "0", "0", "", "Copies Invalid", "50 copies maximum", copies},
             Case{"2", "20", "999", "", "Lines per Page Invalid", "Must be greater than 20", lines},
             Case{"2", "", "0", "", "Lines per Page Invalid", "Must be greater than 20", lines},
             Case{"2", "21", "", "", "Top Players Invalid", "Must be 1 to 999", top},
             Case{"2", "21", "000", "", "Top Players Invalid", "Must be 1 to 999", top},
             Case{"2", "21", "00", own, "Top Players Invalid", "Must be 1 to 999", top},
             Case{"2", "21", "5", own, "File Name Invalid", kOwnDataFileMessage,
                  PrintOptionsBox::FileName},
             Case{"2", "21", "5", DataFolder() + "ROSTER.TXT", "", "", copies},
         }) {
        // An empty result means every check passed. Otherwise the result carries the first
        // problem's title and message and the box it concerns.
        const auto problem = CheckPrintOptions(c.Copies, c.Lines, c.Top, c.File);
        const std::string where =
            std::string(c.Copies) + "/" + c.Lines + "/" + c.Top + "/" + c.File;
        // An empty expected title marks a case that must pass.
        if (std::string(c.Title).empty()) {
            EXPECT_FALSE(problem) << where;
            continue;
        }
        ASSERT_TRUE(problem) << where;
        EXPECT_EQ(problem->Title, c.Title) << where;
        EXPECT_EQ(problem->Message, c.Message) << where;
        EXPECT_EQ(problem->Box, c.Box) << where;
    }
}

// The number at the start is read with leading blanks skipped and any following text ignored, then
// rounded half to even: 2.5 gives 2 and 3.5 gives 4. A text with no number gives 0.
TEST_F(PrintOptionsTest, TypedNumbersAreWholeNumbers) {
    EXPECT_EQ(BoxNumber("12"), 12);
    EXPECT_EQ(BoxNumber(" 7 copies"), 7);
    EXPECT_EQ(BoxNumber("2.5"), 2);
    EXPECT_EQ(BoxNumber("3.5"), 4);
    EXPECT_EQ(BoxNumber("abc"), 0);
    EXPECT_EQ(BoxNumber(""), 0);
}

TEST_F(PrintOptionsTest, FontSizesOutsideSixToEighteenBecomeTwelve) {
    struct Case {
        std::int16_t Stored;
        std::int16_t After;
    };
    // Sizes 6 to 18 are kept. 0, 5, 19 and -1 are all replaced by 12.
    for (const Case& c : {Case{0, 12}, Case{5, 12}, Case{6, 6}, Case{7, 7}, Case{18, 18},
                          Case{19, 12}, Case{-1, 12}}) {
        // Both sizes get the same stored value, so one call checks the correction of each.
        Vars().TitleFontSize = c.Stored;
        Vars().ReportFontSize = c.Stored;
        CorrectPrintFontSizes();
        EXPECT_EQ(Vars().TitleFontSize, c.After) << c.Stored;
        EXPECT_EQ(Vars().ReportFontSize, c.After) << c.Stored;
    }
}

}  // namespace
