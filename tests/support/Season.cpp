/*
 * Builds a season of one team as record bytes in memory, writes them under the team's file names,
 * and opens the team as a command would. MakeSeason only fills the five buffers and InstallSeason
 * only writes them, so a test can change the bytes in between.
 */
#include "support/Season.h"

#include "shell/TeamSelection.h"
#include "store/DataFiles.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace {

void Append(Bytes& content, const Bytes& record) {
    content.insert(content.end(), record.begin(), record.end());
}

// Header fields follow the game number so that records of different games differ: game 9 gets
// GameType '1' + 9 % 7 = '3' and SpecialSelect "2" because 9 is a multiple of 3.
ResultHeader Header(int game, int player, char category) {
    ResultHeader h;
    h.GameNo = static_cast<std::int16_t>(game);
    h.PlayerNo = static_cast<std::int16_t>(player);
    h.Category = std::string(1, category);
    h.Status = "A";
    h.GameType = std::string(1, static_cast<char>('1' + game % 7));
    h.SpecialSelect = game % 3 == 0 ? "2" : "1";
    return h;
}

// Yards can come out negative: game 10 and player 2 give 14 - 30 = -16. UserValues[2] carries the
// game number.
Bytes PassingRecord(int game, int player) {
    PlayerResultRecord r;
    SetHeader(r, Header(game, player, 'P'));
    r.Attempts = static_cast<std::int16_t>(10 + player % 9);
    r.Completions = static_cast<std::int16_t>(5 + game % 5);
    r.Yards = static_cast<std::int16_t>(player * 7 - game * 3);
    r.UserValues[2] = static_cast<std::int16_t>(game);
    return ToBytes(r, kResultLen);
}

Bytes KickingRecord(int game, int player) {
    KickReturnRecord r;
    SetHeader(r, Header(game, player, 'K'));
    r.PlayKind[0] = "F";
    r.PlayYards[0] = static_cast<std::int16_t>(20 + player % 30);
    r.PlayFlags[0] = kKickGood;
    r.PlayKind[1] = "P";
    r.PlayYards[1] = static_cast<std::int16_t>(-(game % 5));
    r.PlayFlags[1] = kKickInside20;
    return ToBytes(r, kResultLen);
}

}  // namespace

SeasonFiles MakeSeason(int team, int games, int players) {
    SeasonFiles s;
    // All 100 teams are written whatever team is, so the file holds one record per team and only
    // the chosen one carries the Hawks names.
    for (int n = 1; n <= 100; ++n) {
        TeamRecord t;
        t.TeamName = n == team ? "Hawks" : "Team " + std::to_string(n);
        t.ShortName = n == team ? "HWK" : "Team " + std::to_string(n);
        Append(s.Teams, ToBytes(t, kTeamLen));
    }
    for (int p = 1; p <= players; ++p) {
        RosterRecord r;
        r.PlayerNo = static_cast<std::int16_t>(p);
        r.PlayerName = "Player Number " + std::to_string(p);
        Append(s.Roster, ToBytes(r, kRosterLen));
        // Only odd players get an info record: of four players, 1 and 3 have one and 2 and 4 have
        // none.
        if (p % 2 == 1) {
            PlayerInfoRecord i;
            i.PlayerNo = static_cast<std::int16_t>(p);
            i.Phone = "555-01" + std::to_string(p);
            i.City = "Dayton";
            Append(s.PlayerInfo, ToBytes(i, kPlayerInfoLen));
        }
    }
    // Game 2 of the file is deleted when there are three or more: the active games are
    // numbered without it.
    int active = 0;
    for (int g = 1; g <= games; ++g) {
        GameRecord r;
        const bool deleted = g == 2 && games >= 3;
        // With games = 4, game 1 gets number 1, game 2 is deleted and repeats 1, and games 3 and 4
        // get 2 and 3, leaving active = 3. With games = 2 nothing is deleted.
        r.GameNo = static_cast<std::int16_t>(deleted ? active : ++active);
        r.Status = deleted ? "D" : "A";
        r.GameDate = "09" + std::to_string(10 + g % 19) + "07";
        r.Location = "Field " + std::to_string(g);
        r.Opponent = "Opponent " + std::to_string(g);
        r.OppScores = {7, 0, static_cast<std::int16_t>(g % 10), 3, 0};
        r.TeamScores = {0, 14, 0, static_cast<std::int16_t>(g % 7), 0};
        r.GameType = std::string(1, static_cast<char>('1' + g % 7));
        r.Home = g % 2 ? "1" : "2";
        r.SpecialSelect = g % 3 == 0 ? "2" : "1";
        Append(s.Games, ToBytes(r, kGameLen));
    }
    // Results exist only for active game numbers, each with a Passing record per player and a
    // Kicking record for players 1, 5, 9 and so on.
    for (int g = 1; g <= active; ++g) {
        for (int p = 1; p <= players; ++p)
            Append(s.Results, PassingRecord(g, p));
        for (int p = 1; p <= players; p += 4)
            Append(s.Results, KickingRecord(g, p));
    }
    return s;
}

void OpenSeasonTeam(int team) {
    OpenDataFile(kTeamsFile);
    Vars().TeamNames[team] = "Hawks";
    std::vector<bool> selected(kTeamCount, false);
    // team is 1-based here: team 1 marks selected[0]. The teams file is opened and the name set
    // before the selection is taken.
    selected[team - 1] = true;
    TakeTeamSelection(selected);
}

void InstallSeason(const std::string& folder, int team, const SeasonFiles& files) {
    const std::string n = std::to_string(team);
    WriteFileBytes(folder + "QZTEAMS.DAT", files.Teams);
    WriteFileBytes(folder + "QZPN" + n + ".DAT", files.Roster);
    WriteFileBytes(folder + "QZPI" + n + ".DAT", files.PlayerInfo);
    WriteFileBytes(folder + "QZGS" + n + ".DAT", files.Games);
    WriteFileBytes(folder + "QZPS" + n + ".DAT", files.Results);
}
