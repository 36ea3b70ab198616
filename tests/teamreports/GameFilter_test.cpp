// The game test of the team reports: status, game range, game types and special select.

#include <gtest/gtest.h>

#include "store/Shared.h"
#include "teamreports/GameFilter.h"
#include "teamreports/TeamReportFixture.h"

namespace teamreports_test {
namespace {

class GameFilterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetVars();
        ResetReportOptions();
    }
};

TEST_F(GameFilterTest, AnswersByStatusRangeTypeAndSpecialSelect) {
    struct Case {
        const char* What;
        int No;
        char Status;
        char Type;
        char Special;
        int From;
        int To;
        bool AllTypes;
        const char* Selected;  // "Y"/"N" of types 1..7
        bool SpecialOnly;
        char Answer;
    };
    const Case cases[] = {
        {"every game", 3, 'A', '2', '1', 1, 999, true, "YYYYYYY", false, 'Y'},
        {"deleted", 3, 'D', '2', '1', 1, 999, true, "YYYYYYY", false, 'N'},
        {"withdrawn", 3, 'I', '2', '1', 1, 999, true, "YYYYYYY", false, 'N'},
        {"below the range", 4, 'A', '1', '1', 5, 5, true, "YYYYYYY", false, 'N'},
        {"the range of one game", 5, 'A', '1', '1', 5, 5, true, "YYYYYYY", false, 'Y'},
        {"above the range", 6, 'A', '1', '1', 5, 5, true, "YYYYYYY", false, 'N'},
        {"type not chosen", 3, 'A', '2', '1', 1, 999, false, "YNYYYYY", false, 'N'},
        {"type chosen", 3, 'A', '3', '1', 1, 999, false, "YNYYYYY", false, 'Y'},
        {"all types override the marks", 3, 'A', '2', '1', 1, 999, true, "NNNNNNN", false, 'Y'},
        {"unknown type passes", 3, 'A', '9', '1', 1, 999, false, "NNNNNNN", false, 'Y'},
        {"blank type passes", 3, 'A', ' ', '1', 1, 999, false, "NNNNNNN", false, 'Y'},
        {"special only, marked", 3, 'A', '1', '2', 1, 999, true, "YYYYYYY", true, 'Y'},
        {"special only, not marked", 3, 'A', '1', '1', 1, 999, true, "YYYYYYY", true, 'N'},
        {"special only, type not chosen", 3, 'A', '1', '2', 1, 999, false, "NYYYYYY", true, 'N'},
    };
    for (const Case& c : cases) {
        Shared& v = Vars();
        v.GameSelection.FromGame = c.From;
        v.GameSelection.ToGame = c.To;
        v.GameSelection.AllGameTypes = c.AllTypes ? 'Y' : 'N';
        for (int t = 1; t <= 7; ++t)
            v.GameTypeSelected[static_cast<std::size_t>(t)] = c.Selected[t - 1];
        v.GameSelection.SpecialSelectOnly = c.SpecialOnly ? 'Y' : 'N';
        GameRecord game;
        game.GameNo = static_cast<std::int16_t>(c.No);
        game.Status = std::string(1, c.Status);
        game.GameType = std::string(1, c.Type);
        game.SpecialSelect = std::string(1, c.Special);
        char answer = '?';
        GamePassesFilter(game, answer);
        EXPECT_EQ(answer, c.Answer) << c.What;
    }
}

TEST_F(GameFilterTest, OutcomeAndTypeName) {
    EXPECT_EQ(OutcomeOf(17, 14), GameOutcome::Won);
    EXPECT_EQ(OutcomeOf(14, 17), GameOutcome::Lost);
    EXPECT_EQ(OutcomeOf(0, 0), GameOutcome::Tied);
    Vars().GameTypeNames[3] = "Playoff   ";
    GameRecord game;
    for (const auto& [type, name] : std::vector<std::pair<char, std::string>>{
             {'3', "Playoff   "}, {'0', "          "}, {'8', "          "}, {'A', "          "}}) {
        game.GameType = std::string(1, type);
        EXPECT_EQ(GameTypeNameOf(game), name) << type;
    }
}

}  // namespace
}  // namespace teamreports_test
