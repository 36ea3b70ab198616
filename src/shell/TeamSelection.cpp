#include "shell/TeamSelection.h"

#include <string>

#include "store/DataFiles.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

// The roster names of the current team; numbers not on the roster are "Player n".
void LoadRosterNames() {
    Shared& v = Vars();
    OpenDataFile(kRosterFile);
    for (int n = kMaxPlayerNo; n >= 1; --n) {
        v.PlayerSlotFree[n] = 'Y';
        v.PlayerNames[n] = "Player " + std::to_string(n);
    }
    // Every record in turn into the roster buffer, read in one pass rather than one by one.
    RosterRecord& r = v.RosterBuf;
    ForEachDataRecord(kRosterFile, 1, [&](int, std::span<const std::uint8_t> record) {
        Decode(record.data(), r);
        if (r.PlayerNo == 0) return false;
        if (r.PlayerNo < 1 || r.PlayerNo > kMaxPlayerNo) return true;  // a damaged record
        v.PlayerSlotFree[r.PlayerNo] = 'N';
        v.PlayerNames[r.PlayerNo] = r.PlayerName.Str();
        return true;
    });
}

}  // namespace

bool NoteTeamSelection(const std::vector<bool>& itemSelected) {
    Shared& v = Vars();
    CloseDataFile(kRosterFile);
    CloseDataFile(kGamesFile);
    CloseDataFile(kResultsFile);
    v.CurrentTeamName.clear();
    v.SelectedTeamCount = 0;
    int first = 0;
    for (int team = 1; team <= kTeamCount; ++team) {
        const std::size_t item = static_cast<std::size_t>(team - 1);
        const bool selected = item < itemSelected.size() && itemSelected[item];
        v.TeamSelected[team] = selected ? 'Y' : 'N';
        if (!selected) continue;
        ++v.SelectedTeamCount;
        // A team whose name is blank leaves the place of the first team to the next one.
        if (v.CurrentTeamName.empty()) {
            first = team;
            v.CurrentTeamName = TrimRight(v.TeamNames[team]);
        }
    }
    // Without a data directory that could be opened there are no team files to open.
    if (first == 0 || v.TeamsFileError == 'E') return false;
    v.CurrentTeam = first;
    v.TeamFileNo = std::to_string(first);
    v.ReportTeamTitle = v.SelectedTeamCount == 1 ? v.CurrentTeamName : "Multiple Teams";
    return true;
}

bool TakeTeamSelection(const std::vector<bool>& itemSelected) {
    if (!NoteTeamSelection(itemSelected)) return false;
    LoadRosterNames();
    OpenDataFile(kGamesFile);
    OpenDataFile(kResultsFile);
    return true;
}

std::vector<bool> TeamSelectionItems() {
    const Shared& v = Vars();
    std::vector<bool> items(kTeamCount);
    for (int team = 1; team <= kTeamCount; ++team)
        items[static_cast<std::size_t>(team - 1)] = v.TeamSelected[team] == 'Y';
    return items;
}

void ResetReportOptions() {
    Shared& v = Vars();
    for (int t = 1; t <= 7; ++t)
        v.GameTypeSelected[t] = 'Y';
    v.GameSelection.AllGameTypes = 'Y';
    v.GameSelection.FromGame = 1;
    v.GameSelection.ToGame = 999;
    v.GameSelection.SpecialSelectOnly = 'N';
    v.OnePlayerChosen = 'N';
    v.GameSelection.PlayerNumberFilter = 0;
    v.GameSelection.PlayerNameFilter = " ";
    v.MinimumGames = 0;
}

std::array<bool, 18> CommandMenuStates(int teamCount) {
    const bool any = teamCount >= 1;
    const bool one = teamCount == 1;
    const bool several = teamCount >= 2;
    //       DataDir BackUp Restore Pass Recv Rush Def  Kick Ret  Stand    Record Scores
    return {true, true, true, any, any, any, any, any, any, several, one, one,
            // Games Roster TeamName PlayerNo Delete NameYourOwn
            any, any, any, any, any, true};
}
