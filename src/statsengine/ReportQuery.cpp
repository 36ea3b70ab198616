/*
 * Finds the first selected team by scanning TeamSelected from index 1 for 'Y'.
 */
#include "statsengine/ReportQuery.h"

#include <algorithm>

int ReportQuery::FirstSelectedTeam() const {
    const auto* first = std::find(TeamSelected.begin() + 1, TeamSelected.end(), 'Y');
    return first == TeamSelected.end() ? 0 : static_cast<int>(first - TeamSelected.begin());
}
