#pragma once
// A whole season of one team on disk, built through the record codecs: the crash tests change
// it, the fuzz tests start from it, and the long-file measurements grow it.

#include <string>

#include "store/ByteCodec.h"

struct SeasonFiles {
    Bytes Teams;       // QZTEAMS.DAT: 100 teams, this one named "Hawks"
    Bytes Roster;      // QZPNn.DAT: players 1..players
    Bytes PlayerInfo;  // QZPIn.DAT: every other player
    Bytes Games;       // QZGSn.DAT: the games, game 2 deleted when there are three or more
    Bytes Results;     // QZPSn.DAT: per game and player a Passing and a Kicking record
};

SeasonFiles MakeSeason(int team, int games, int players);

// Writes the files into folder under the team's names.
void InstallSeason(const std::string& folder, int team, const SeasonFiles& files);

// Opens the team as a command does (roster, games and results files, roster names), with the
// teams file open as start-up leaves it.
void OpenSeasonTeam(int team);
