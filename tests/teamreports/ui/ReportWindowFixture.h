#pragma once
// Window tests of the team reports: the report windows over the small data folder of the team
// reports.

#include "support_gui/ReportWindowTest.h"
#include "teamreports/TeamReportFixture.h"

namespace teamreports_test {

class TeamReportWindowTest : public ReportWindowTest {
  protected:
    void InstallData(const std::string& folder) override { InstallTeamReportFolder(folder); }

    // Realistic names as long as their fields hold (team and opponent 25 characters, location
    // 20, comment 58): team `team` is named `name`, and its games file holds a home and an away
    // game against `opponent`.
    void GiveLongestNames(int team, const char* name, const char* opponent) {
        Vars().TeamNames[team] = FixedText<25>(name).Str();
        const char* comment = "Rain all day, two fumbles lost in the fourth quarter again";
        Game home = {1,
                     'A',
                     "091298",
                     "Blue Mountain Stadiu",
                     opponent,
                     {7, 0, 3, 7, 0},
                     {0, 7, 7, 0, 0},
                     comment,
                     '2',
                     '1',
                     '1',
                     false};
        Game away = home;
        away.No = 2;
        away.Date = "091998";
        away.Home = '2';
        WriteGames(Vars().DataPath, team, {home, away});
    }

    // Team `team` wins `count` games by a point, with the most points a game holds: 32,767 in
    // every quarter and in overtime (163,835), the opponent one point less in overtime. 611
    // games make 100,103,185 points.
    void GiveMostPoints(int team, int count) {
        std::vector<Game> games;
        for (int no = 1; no <= count; ++no) {
            Game g = Result(no, 0, 0);
            g.Team = {32767, 32767, 32767, 32767, 32767};
            g.Opp = {32767, 32767, 32767, 32767, 32766};
            g.Overtime = true;
            games.push_back(g);
        }
        WriteGames(Vars().DataPath, team, games);
    }
};

}  // namespace teamreports_test
