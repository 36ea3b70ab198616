#include "shell/TeamFiles.h"

#include "store/DataFiles.h"
#include "store/FixedText.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

std::string DefaultTeamName(int team) {
    return "Team " + std::to_string(team);
}

TeamNamePair TeamNamesFromText(const std::string& typedLong, const std::string& typedShort,
                               int team) {
    std::string longName = Trim(typedLong);
    std::string shortName = Trim(typedShort);
    if (!longName.empty()) {
        if (shortName.empty()) shortName = longName;
    } else {
        longName = DefaultTeamName(team);
    }
    if (shortName.empty()) shortName = DefaultTeamName(team);
    return {FixedText<25>(longName).Str(), FixedText<10>(shortName).Str()};
}

namespace {

// The team's names in memory and in the teams-file buffer.
void TakeTeamNames(int team, const TeamNamePair& names) {
    Shared& v = Vars();
    v.TeamNames[team] = names.Long;
    v.TeamShortNames[team] = names.Short;
    TeamRecord& r = v.TeamBuf;
    r.TeamName = names.Long;
    r.ShortName = names.Short;
    r.Reserved = "";
}

}  // namespace

void StoreTeamNames(int team, const TeamNamePair& names) {
    TakeTeamNames(team, names);
    GetPutTeam("P", team, Vars().TeamBuf);
}

void SaveCurrentTeamNames(const std::string& typedLong, const std::string& typedShort) {
    Shared& v = Vars();
    const TeamNamePair names = TeamNamesFromText(typedLong, typedShort, v.CurrentTeam);
    v.CurrentTeamName = TrimRight(names.Long);
    StoreTeamNames(v.CurrentTeam, names);
}

void DeleteCurrentTeamFiles() {
    // The player information file is opened first (a missing one is created), so that all four
    // files exist when they are deleted.
    OpenDataFile(kPlayerInfoFile);
    for (int file : {kRosterFile, kGamesFile, kResultsFile, kPlayerInfoFile})
        CloseDataFile(file);
    const int team = Vars().CurrentTeam;
    TakeTeamNames(team, {FixedText<25>(DefaultTeamName(team)).Str(),
                         FixedText<10>(DefaultTeamName(team)).Str()});
    // The four files go and the team's record gets its default names in one change, so that an
    // interruption never leaves a results file without the games file it belongs to.
    Bytes teams = ReadWholeDataFile(kTeamsFile);
    PutRecordImage(teams, team, ToBytes(Vars().TeamBuf, kTeamLen));
    ChangeDataFiles({{kTeamsFile, &teams}},
                    {kRosterFile, kGamesFile, kResultsFile, kPlayerInfoFile});
}
