#pragma once
// What the statistics window redoes of its report when it opens and after each of its commands
// (once the command's dialog was confirmed), before it shows the grid again:
//
//   Load     no split, no player chosen; compute, order, load the columns
//   Compute  no split; compute; order (player listing)
//   Format   no split; load the columns; order (player listing)
//   Minimum  the minimum-games split of the ordered rows
//   Player   no split; compute (one player, game by game); load the columns
//   Sort     no split; order
//   Team     back to the player listing, no split; compute, order, load the columns

#include <optional>

#include "statsengine/PlayerStatsCompute.h"
#include "statsengine/ReportQuery.h"
#include "statsengine/StatsSource.h"
#include "statsreport/StatsReport.h"

enum class StatsCommand { Load, Compute, Format, Minimum, Player, Sort, Team };

// Redoes the steps of a command for the query; the computation reads the teams' files through
// source, naming the players by names as ComputePlayerStats does. Load and Team change the listing
// in the query (Load: no player chosen; Team: the player listing). Returns what the computation
// left when the command computed.
std::optional<PlayerStatsRun> RedoReport(StatsReport& report, StatsCommand command,
                                         StatsSource& source, ReportQuery& query,
                                         PlayerNameList& names);
// The same with the query of the shared variables, keeping in them the listing and what the
// computation left (SharedReportQuery.h).
void RedoReport(StatsReport& report, StatsCommand command, StatsSource& source);

// The minimum-games split: the rows of the last ordering (SortedRowOrder) that reach the
// minimum, then those that do not, each group in its order; DividerRow becomes the
// position of the first row below the minimum (SlotCount + 1 when every row reaches it), and
// the divider's texts follow the minimum.
void SplitByMinimumGames(StatsReport& report, int minimum);
// The same with MinimumGames of the shared variables.
void SplitByMinimumGames(StatsReport& report);
