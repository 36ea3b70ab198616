#pragma once
// A small team on disk for the roster and player number tests: team 5 with a roster, player
// information and a results file, opened as a command opens it.

#include <string>

#include "shell/TeamSelection.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

// Record images written by hand: number, then the fields at their offsets, blanks elsewhere.
inline Bytes RosterImage(int number, const std::string& name) {
    Bytes b = Filled(kRosterLen, ' ');
    Patch(b, 0, {static_cast<std::uint8_t>(number), 0});
    Patch(b, 2, name);
    return b;
}

inline Bytes InfoImage(int number, const std::string& phone, const std::string& city,
                       const std::string& other) {
    Bytes b = Filled(kPlayerInfoLen, ' ');
    Patch(b, 0, {static_cast<std::uint8_t>(number), 0});
    Patch(b, 2, phone);
    Patch(b, 102, city);
    Patch(b, 197, other);
    return b;
}

// A results record: the 8-byte header, then 102 bytes that a move must carry over as they are.
inline Bytes ResultImage(int game, int player, char category, char status, std::uint8_t fill) {
    Bytes b = Filled(kResultLen, fill);
    Patch(b, 0,
          {static_cast<std::uint8_t>(game), 0, static_cast<std::uint8_t>(player), 0,
           static_cast<std::uint8_t>(category), static_cast<std::uint8_t>(status), '1', '2'});
    return b;
}

// A teams file of 100 default names ("Team n"), with one team named.
inline Bytes TeamsFileImage(int team, const std::string& name) {
    Bytes teams;
    for (int n = 1; n <= 100; ++n) {
        Bytes r = Filled(kTeamLen, ' ');
        Patch(r, 0, n == team ? name : "Team " + std::to_string(n));
        teams = Concat({teams, r});
    }
    return teams;
}

// A teams file whose 100 teams have names as long as a name may be: 25 characters.
inline Bytes LongTeamNamesImage() {
    Bytes teams;
    for (int n = 1; n <= 100; ++n) {
        Bytes r = Filled(kTeamLen, ' ');
        Patch(r, 0, "Alder Bay Mountaineer " + std::to_string(100 + n));
        teams = Concat({teams, r});
    }
    return teams;
}

class TeamFixture {
  public:
    static constexpr int kTeam = 5;

    static std::string Path(const std::string& folder, const char* kind) {
        return folder + "QZ" + kind + std::to_string(kTeam) + ".DAT";
    }

    // Opens team 5 as a command does (roster names loaded, roster, games and results open).
    static void OpenTeam() {
        Vars().TeamNames[kTeam] = "Hawks";
        std::vector<bool> selected(100, false);
        selected[kTeam - 1] = true;
        TakeTeamSelection(selected);
    }
};
