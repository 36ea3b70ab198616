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
};

}  // namespace teamreports_test
