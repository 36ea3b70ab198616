#pragma once
// A small data folder for the team reports: five teams, four of them with a games file, and
// the game type names. Team 1 Eagles (10-2, no ties), team 2 Hawks (the game scores: a loss at
// home, an overtime win away, a deleted record, a tie whose overtime points are stored without
// the overtime mark, and a game of an unknown type), team 3 Owls (League 2-0-1 and a Playoff
// loss), team 4 Bears (no games file), team 5 Lions (1-0).

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "services/PrintService.h"
#include "shell/TeamSelection.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "support/PrintTest.h"

namespace teamreports_test {

using Points = std::array<std::int16_t, 5>;

struct Game {
    int No;
    char Status;
    const char* Date;
    const char* Location;
    const char* Opponent;
    Points Opp;
    Points Team;
    const char* Comment;
    char Type;
    char Home;
    char Special;
    bool Overtime;
};

inline GameRecord ToRecord(const Game& g) {
    GameRecord r;
    r.GameNo = static_cast<std::int16_t>(g.No);
    r.Status = std::string(1, g.Status);
    r.GameDate = g.Date;
    r.Location = g.Location;
    r.Opponent = g.Opponent;
    r.OppScores = g.Opp;
    r.TeamScores = g.Team;
    r.Comment = g.Comment;
    r.GameType = std::string(1, g.Type);
    r.Home = std::string(1, g.Home);
    r.SpecialSelect = std::string(1, g.Special);
    r.Overtime = g.Overtime ? -1 : 0;
    return r;
}

// A won or lost game of the standings teams: only its totals matter (first quarter).
inline Game Result(int no, int team, int opp, char type = '1') {
    return {no,
            'A',
            "101098",
            "Home Field",
            "Anyone",
            {static_cast<std::int16_t>(opp), 0, 0, 0, 0},
            {static_cast<std::int16_t>(team), 0, 0, 0, 0},
            "",
            type,
            '1',
            '1',
            false};
}

inline std::vector<Game> EaglesGames() {
    const int scores[][2] = {{21, 10}, {24, 7},  {17, 14}, {28, 3}, {20, 10}, {10, 13},
                             {27, 7},  {14, 10}, {7, 21},  {31, 6}, {30, 10}, {21, 9}};
    std::vector<Game> games;
    for (int i = 0; i < 12; ++i)
        games.push_back(Result(i + 1, scores[i][0], scores[i][1], i % 3 == 2 ? '2' : '1'));
    return games;
}

inline std::vector<Game> HawksGames() {
    return {
        {1,
         'A',
         "091298",
         "Hawks Stadium",
         "Central High",
         {7, 0, 3, 7, 0},
         {0, 7, 7, 0, 0},
         "Rain all day",
         '1',
         '1',
         '1',
         false},
        {2,
         'A',
         "091998",
         "Valley Field",
         "West Valley",
         {7, 3, 7, 0, 0},
         {3, 7, 0, 7, 6},
         "Won in overtime",
         '2',
         '2',
         '2',
         true},
        {2,
         'D',
         "092098",
         "Nowhere",
         "Deleted Game",
         {1, 1, 1, 1, 0},
         {2, 2, 2, 2, 0},
         "",
         '1',
         '1',
         '1',
         false},
        {3,
         'A',
         "092698",
         "Hawks Stadium",
         "Lakeside",
         {3, 7, 7, 0, 0},
         {7, 7, 0, 0, 3},
         "",
         '1',
         '1',
         '2',
         false},
        {4,
         'A',
         "100398",
         "Old Town",
         "Old Rivals",
         {0, 0, 0, 0, 0},
         {7, 7, 7, 0, 0},
         "",
         '9',
         '2',
         '1',
         false},
    };
}

inline std::vector<Game> OwlsGames() {
    return {Result(1, 21, 13), Result(2, 20, 13), Result(3, 14, 14), Result(4, 10, 17, '3')};
}

inline void WriteGames(const std::string& dataFolder, int team, const std::vector<Game>& games) {
    Bytes all;
    for (const Game& g : games) {
        const Bytes image = ToBytes(ToRecord(g), kGameLen);
        all.insert(all.end(), image.begin(), image.end());
    }
    WriteFileBytes(dataFolder + "QZGS" + std::to_string(team) + ".DAT", all);
}

// The game type names, the team names and the games files of the five teams.
inline void InstallTeamReportFolder(const std::string& dataFolder) {
    Shared& v = Vars();
    const char* types[] = {"League", "Non-League", "Playoff", "Scrimmage",
                           "Type 5", "Type 6",     "Type 7"};
    for (int t = 1; t <= 7; ++t)
        v.GameTypeNames[static_cast<std::size_t>(t)] = FixedText<10>(types[t - 1]).Str();
    const char* teams[] = {"Eagles", "Hawks", "Owls", "Bears", "Lions"};
    for (int n = 1; n <= kTeamCount; ++n) {
        const std::string name = n <= 5 ? teams[n - 1] : "Team " + std::to_string(n);
        v.TeamNames[n] = FixedText<25>(name).Str();
        v.TeamShortNames[n] = FixedText<10>(name).Str();
    }
    WriteGames(dataFolder, 1, EaglesGames());
    WriteGames(dataFolder, 2, HawksGames());
    WriteGames(dataFolder, 3, OwlsGames());
    WriteGames(dataFolder, 5, {Result(1, 14, 7)});
}

// Selects the teams as a Reports command does: the selection taken, the first team's files
// opened, the report options reset.
inline void SelectTeams(std::initializer_list<int> teams) {
    std::vector<bool> selected(kTeamCount, false);
    for (int t : teams)
        selected[static_cast<std::size_t>(t - 1)] = true;
    TakeTeamSelection(selected);
    ResetReportOptions();
}

// The expected report text kept beside the tests.
inline std::string Golden(const std::string& name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / name;
    const Bytes b = ReadFileBytes(path.string());
    return std::string(b.begin(), b.end());
}

class TeamReportTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        InstallTeamReportFolder(DataFolder());
        Shared& v = Vars();
        v.PrintOptions.PrintFileName = ReportFile();
        v.PrintOptions.PrintFileMode = 'R';
        v.PrintOptions.PrintCopies = 1;
        v.LinesPerPage = 50;
    }

    std::string ReportFile() const { return DataFolder() + "REPORT.TXT"; }
    std::string ReportText() const {
        const Bytes b = ReadFileBytes(ReportFile());
        return std::string(b.begin(), b.end());
    }

    // The report's lines without their CR LF.
    std::vector<std::string> ReportLines() const {
        std::vector<std::string> lines;
        const std::string text = ReportText();
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
};

}  // namespace teamreports_test
