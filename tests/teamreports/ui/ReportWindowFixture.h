#pragma once
// Window tests of the team reports: the report windows over the small data folder of the team
// reports.

#include "support_gui/ReportWindowTest.h"
#include "teamreports/TeamReportFixture.h"

namespace teamreports_test {

class TeamReportWindowTest : public ReportWindowTest {
  protected:
    void InstallData(const std::string& folder) override { InstallTeamReportFolder(folder); }
};

}  // namespace teamreports_test
