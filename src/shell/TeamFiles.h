#pragma once
// A team's names in the teams file, and the deletion of a team's data files.

#include <string>

// "Team n": the name of a team that was never named, long and short alike.
std::string DefaultTeamName(int team);

// A team's long (25 characters) and short name (10 characters), blank-filled.
struct TeamNamePair {
    std::string Long;
    std::string Short;
};

// The names a team gets from the two typed texts: blanks around them removed; an empty long
// name gives the default name; an empty short name takes the long name (cut to 10), or the
// default name when both are empty.
TeamNamePair TeamNamesFromText(const std::string& typedLong, const std::string& typedShort,
                               int team);

// Gives a team its names: TeamNames, TeamShortNames and its record in the (open) teams file.
void StoreTeamNames(int team, const TeamNamePair& names);

// The current team gets the names typed in the team name window; CurrentTeamName follows.
void SaveCurrentTeamNames(const std::string& typedLong, const std::string& typedShort);

// Deletes the current team's roster, games, player results and player information files in
// the data folder (TeamFileNo names them) and gives the team its default names again.
// CurrentTeamName is left as it was.
void DeleteCurrentTeamFiles();
