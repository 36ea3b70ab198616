#pragma once
// The statistics of one player report: reads the result records of the selected teams, keeps
// those that pass the report's game and player selection, and adds each into its slot and into
// the totals line of the tables (PlayerStatsTables.h), then computes the derived values.
//
// It reads the shared variables ReportCategory, OnePlayerChosen, CurrentPlayer,
// SelectedTeamCount, TeamSelected, GameSelection, GameTypeSelected and PlayerNames. The player
// listing (OnePlayerChosen not "Y") reads every selected team in team order, one slot per player
// and team; the one-player listing reads CurrentTeam and makes one slot per kept record (game)
// of CurrentPlayer. With several teams selected, each team's roster and results files are
// opened in turn under their numbers 3 and 5, and TeamFileNo, PlayerNames and the open files
// stay those of the last team read; CurrentTeam is set back to the first selected team.

#include "statsengine/PlayerStatsTables.h"
#include "statsengine/StatsSource.h"

void ComputePlayerStats(PlayerStatsTables& tables, StatsSource& source);

// The same over the data files of the store.
void ComputePlayerStats(PlayerStatsTables& tables);
