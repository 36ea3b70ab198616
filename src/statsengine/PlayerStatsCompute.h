#pragma once
// The statistics of one player report: reads the result records of the selected teams, keeps
// those that pass the report's game and player selection, and adds each into its slot and into
// the totals line of the tables (PlayerStatsTables.h), then computes the derived values.
//
// The query says what to compute. The player listing (not OnePlayer) reads every selected team
// in team order, one slot per player and team; the one-player listing reads the open files of
// CurrentTeam and makes one slot per kept record (game) of Player. With several teams selected,
// each team's roster and results files are opened in turn (StatsSource::ReopenTeamFiles) and
// each team's roster is read into names, which name its players; otherwise names holds the
// roster names of the team whose files are open. Names ends with the roster of the last team
// read.

#include "statsengine/PlayerStatsTables.h"
#include "statsengine/ReportQuery.h"
#include "statsengine/StatsSource.h"

// What a computation leaves for the windows to keep.
struct PlayerStatsRun {
    int FirstTeam = 0;     // the first selected team; 0 when none is selected
    int LastTeamRead = 0;  // the team whose files were opened last; 0 when none were opened
};

PlayerStatsRun ComputePlayerStats(PlayerStatsTables& tables, StatsSource& source,
                                  const ReportQuery& query, PlayerNameList& names);

// The same with the query of the shared variables (SharedReportQuery.h), leaving in them what
// KeepPlayerStatsRun keeps: with several teams selected TeamFileNo and PlayerNames stay those of
// the last team read, and CurrentTeam is set back to the first selected team.
void ComputePlayerStats(PlayerStatsTables& tables, StatsSource& source);
// The same over the data files of the store.
void ComputePlayerStats(PlayerStatsTables& tables);
