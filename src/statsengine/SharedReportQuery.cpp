/*
 * Connects the shared variables to the statistics code. SharedReportQuery copies the report
 * options into a ReportQuery, and the argument-free ComputePlayerStats and SortPlayerRows call the
 * versions that take a query with it. After a computation, KeepPlayerStatsRun writes back the
 * first selected team and the last team read.
 */
#include "statsengine/SharedReportQuery.h"

#include <string>

#include "statsengine/PlayerRowSort.h"
#include "store/Shared.h"

ReportQuery SharedReportQuery() {
    const Shared& v = Vars();
    ReportQuery q;
    q.Category = v.ReportCategory;
    q.OnePlayer = v.OnePlayerChosen == 'Y';
    q.Player = v.CurrentPlayer;
    q.CurrentTeam = v.CurrentTeam;
    q.TeamSelected = v.TeamSelected;
    q.SelectedTeamCount = v.SelectedTeamCount;
    q.Games = v.GameSelection;
    q.GameTypeSelected = v.GameTypeSelected;
    const int category = CategoryIndex(v.ReportCategory);
    // An unknown category letter leaves Sort at its default.
    if (category >= 0) q.Sort = v.CategorySort[static_cast<std::size_t>(category)];
    q.MinimumGames = v.MinimumGames;
    return q;
}

void KeepPlayerStatsRun(const PlayerStatsRun& run) {
    Shared& v = Vars();
    // A value of zero means no team was selected or opened, so the shared value keeps what it had.
    if (run.LastTeamRead > 0) v.TeamFileNo = std::to_string(run.LastTeamRead);
    if (run.FirstTeam > 0) v.CurrentTeam = run.FirstTeam;
}

void KeepReportListing(const ReportQuery& query) {
    Shared& v = Vars();
    v.OnePlayerChosen = query.OnePlayer ? 'Y' : 'N';
    v.CurrentPlayer = query.Player;
}

void ComputePlayerStats(PlayerStatsTables& tables, StatsSource& source) {
    KeepPlayerStatsRun(ComputePlayerStats(tables, source, SharedReportQuery(), Vars().PlayerNames));
}

void ComputePlayerStats(PlayerStatsTables& tables) {
    StoreStatsSource source;
    ComputePlayerStats(tables, source);
}

void SortPlayerRows(PlayerStatsTables& tables) {
    SortPlayerRows(tables, SharedReportQuery());
}
