#pragma once
// The report query of the report options the windows keep in the shared variables, and the
// shared variables a computation leaves behind.

#include "statsengine/PlayerStatsCompute.h"
#include "statsengine/ReportQuery.h"

// The query of the shared variables (the sort of their ReportCategory).
ReportQuery SharedReportQuery();

// What a statistics computation leaves in the shared variables (besides the roster names it read
// into PlayerNames): CurrentTeam becomes the first selected team; after a listing that read the
// teams' files in turn, TeamFileNo names the last team read.
void KeepPlayerStatsRun(const PlayerStatsRun& run);

// Keeps the listing of the query in the shared variables: OnePlayerChosen and CurrentPlayer.
void KeepReportListing(const ReportQuery& query);
