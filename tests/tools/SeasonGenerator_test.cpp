#include <filesystem>
#include <set>
#include <string>

#include "SeasonGenerator.h"
#include "ShellCommand.h"
#include "shell/TeamSelection.h"
#include "statsengine/PlayerStatsCompute.h"
#include "store/DataFiles.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace {

// The seed whose one team of this many games has exactly as many result records as a data file
// holds, and one whose team has one record more.
constexpr int kGamesAtTheLimit = 992;
constexpr std::uint32_t kSeedAtTheLimit = 10;
constexpr int kGamesOverTheLimit = 993;
constexpr std::uint32_t kSeedOverTheLimit = 29;

// What the command prints (its errors too), and its exit status.
std::string RunCommand(const std::string& arguments, int& status) {
    return RunShellCommand(std::string(TALLYARD_GENERATE_SEASON) + " " + arguments + " 2>&1",
                           &status);
}

class SeasonGeneratorTest : public StoreTest {
  protected:
    Bytes File(const std::string& name) const { return ReadFileBytes(DataFolder() + name); }

    template <class R>
    std::vector<R> Records(const std::string& name, std::size_t length) const {
        const Bytes bytes = File(name);
        EXPECT_EQ(bytes.size() % length, 0u) << name;
        std::vector<R> records(bytes.size() / length);
        for (std::size_t i = 0; i < records.size(); ++i)
            Decode(bytes.data() + i * length, records[i]);
        return records;
    }
};

TEST_F(SeasonGeneratorTest, TheSameSeedWritesTheSameFiles) {
    GenerateSeason(DataFolder(), {2, 3, 7});
    const Bytes results = File("QZPS2.DAT");
    const Bytes games = File("QZGS2.DAT");
    const Bytes roster = File("QZPN1.DAT");
    GenerateSeason(DataFolder(), {2, 3, 7});
    EXPECT_EQ(File("QZPS2.DAT"), results);
    EXPECT_EQ(File("QZGS2.DAT"), games);
    EXPECT_EQ(File("QZPN1.DAT"), roster);
    GenerateSeason(DataFolder(), {2, 3, 8});
    EXPECT_NE(File("QZPS2.DAT"), results);
    // The shared variables it used are put back.
    EXPECT_EQ(Vars().DataPath, DataFolder());
}

TEST_F(SeasonGeneratorTest, TeamsRostersGamesAndResultsOfAPlausibleSeason) {
    GenerateSeason(DataFolder(), {3, 12, 5});
    const auto teams = Records<TeamRecord>("QZTEAMS.DAT", kTeamLen);
    ASSERT_EQ(teams.size(), 100u);
    EXPECT_NE(teams[0].TeamName, teams[1].TeamName);
    EXPECT_EQ(teams[3].TeamName, "Team 4");
    EXPECT_FALSE(PathExists(DataFolder() + "QZPS4.DAT"));

    for (int team = 1; team <= 3; ++team) {
        const std::string n = std::to_string(team);
        const auto roster = Records<RosterRecord>("QZPN" + n + ".DAT", kRosterLen);
        EXPECT_EQ(roster.size(), 45u);
        std::set<int> numbers;
        for (const auto& r : roster) {
            EXPECT_TRUE(r.PlayerNo >= 1 && r.PlayerNo <= 99);
            EXPECT_NE(r.PlayerName, "");
            numbers.insert(r.PlayerNo);
        }
        EXPECT_EQ(numbers.size(), 45u);

        const auto games = Records<GameRecord>("QZGS" + n + ".DAT", kGameLen);
        ASSERT_EQ(games.size(), 12u);
        for (std::size_t g = 0; g < games.size(); ++g) {
            EXPECT_EQ(games[g].GameNo, static_cast<int>(g + 1));
            EXPECT_EQ(games[g].Status, "A");
            const char type = games[g].GameType.Code();
            EXPECT_TRUE(type >= '1' && type <= '7');
            EXPECT_TRUE(games[g].SpecialSelect == "1" || games[g].SpecialSelect == "2");
            EXPECT_NE(SumScores(games[g].TeamScores), SumScores(games[g].OppScores));
        }

        // Records grouped by ascending game, each with the header of its game.
        const auto results = Records<KickReturnRecord>("QZPS" + n + ".DAT", kResultLen);
        std::set<char> categories;
        int lastGame = 1;
        for (const auto& r : results) {
            EXPECT_GE(r.GameNo, lastGame);
            lastGame = r.GameNo;
            EXPECT_TRUE(numbers.count(r.PlayerNo));
            EXPECT_EQ(r.Status, "A");
            EXPECT_EQ(r.GameType, games[static_cast<std::size_t>(r.GameNo - 1)].GameType);
            categories.insert(r.Category.Code());
            if (r.Category.Code() != 'K' && r.Category.Code() != 'T') continue;
            for (const auto& kind : r.PlayKind)
                EXPECT_NE(std::string("FXPK ").find(kind.Code()), std::string::npos);
        }
        EXPECT_EQ(categories, (std::set<char>{'P', 'C', 'R', 'D', 'K', 'T'}));
    }
}

// A season whose results file of team 1 would hold more records than a data file holds is not
// written at all, one record more included; one whose file holds exactly as many is written and
// opened by the program.
TEST_F(SeasonGeneratorTest, NoFileOfMoreRecordsThanTheProgramReadsIsWritten) {
    const auto overlong = GenerateSeason(DataFolder(), {2, 999, 3});
    ASSERT_TRUE(overlong.has_value());
    EXPECT_EQ(overlong->Name, "QZPS1.DAT");
    EXPECT_EQ(overlong->Team, 1);
    EXPECT_EQ(overlong->Records, 33008u);
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder()));
    EXPECT_EQ(Vars().DataPath, DataFolder());
    EXPECT_FALSE(FindOverlongFile({2, 990, 3}).has_value());
    EXPECT_TRUE(FindOverlongFile({2, 993, 3}).has_value());

    ASSERT_FALSE(GenerateSeason(DataFolder(), {1, kGamesAtTheLimit, kSeedAtTheLimit}));
    Vars().DataPath = DataFolder();
    Vars().TeamFileNo = "1";
    OpenDataFile(kResultsFile);
    EXPECT_EQ(DataFileRecordCount(kResultsFile), kMaxDataFileRecords);
    CloseDataFile(kResultsFile);
    EXPECT_TRUE(host_.Messages.empty());
    const auto over = FindOverlongFile({1, kGamesOverTheLimit, kSeedOverTheLimit});
    ASSERT_TRUE(over.has_value());
    EXPECT_EQ(over->Name, "QZPS1.DAT");
    EXPECT_EQ(over->Records, static_cast<std::size_t>(kMaxDataFileRecords) + 1);
}

// The command refuses a season with a file of one record more than a data file holds before it
// makes its folder, with a message that gives the limit.
TEST_F(SeasonGeneratorTest, TheCommandRefusesTheSeasonAndWritesNothing) {
    const std::string folder = DataFolder() + "new/season";
    int status = -1;
    const std::string out =
        RunCommand("'" + folder + "' --teams 1 --games " + std::to_string(kGamesOverTheLimit) +
                       " --seed " + std::to_string(kSeedOverTheLimit),
                   status);
    EXPECT_EQ(status, 2) << out;
    EXPECT_NE(out.find("32768 records into QZPS1.DAT (team 1)"), std::string::npos) << out;
    EXPECT_NE(out.find("at most 32767 records; nothing is written"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder()));
}

TEST_F(SeasonGeneratorTest, PassesAndCatchesOfTheSeasonAgree) {
    GenerateSeason(DataFolder(), {2, 16, 3});
    std::vector<bool> items(kTeamCount, false);
    items[0] = items[1] = true;
    TakeTeamSelection(items);
    ResetReportOptions();
    PlayerStatsTables passing, receiving;
    Vars().ReportCategory = 'P';
    ComputePlayerStats(passing);
    Vars().ReportCategory = 'C';
    ComputePlayerStats(receiving);
    EXPECT_EQ(passing.SlotGames[1], 32);
    EXPECT_EQ(passing.Whole(3, 1), receiving.Whole(2, 1));  // completions, receptions
    EXPECT_EQ(passing.Whole(4, 1), receiving.Whole(3, 1));  // yards
    EXPECT_EQ(passing.Whole(6, 1), receiving.Whole(4, 1));  // touchdowns
    EXPECT_EQ(passing.Whole(2, 1), receiving.Whole(9, 1));  // attempts, targets
    const float rating = passing.Real(17, 1);
    EXPECT_GT(rating, 40.0f);
    EXPECT_LT(rating, 130.0f);
}

}  // namespace
