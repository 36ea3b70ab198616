#pragma once
// The current team's roster and player information as the roster and player number windows keep
// them: the roster in the shared PlayerNames and PlayerSlotFree, the information in a table of
// the window. The files are rewritten whole, in one step.

#include <array>
#include <string>

#include "store/ByteCodec.h"
#include "store/FixedText.h"
#include "store/PlayerNames.h"
#include "store/Records.h"

// The information kept for one player number (the other information has room for 200
// characters; the file keeps 70).
struct PlayerInfoEntry {
    FixedText<20> Phone;
    FixedText<40> Address1;
    FixedText<40> Address2;
    FixedText<20> City;
    FixedText<5> State;
    FixedText<10> Zip;
    FixedText<200> OtherInfo;

    // True when any of the seven fields holds a non-blank character.
    bool HasText() const;
    bool operator==(const PlayerInfoEntry&) const = default;
};

// Entries 1..99 by player number; entry 0 is unused.
using PlayerInfoTable = std::array<PlayerInfoEntry, kMaxPlayerNo + 1>;

// Reads the team's player information file into a blank table. A record whose player number is
// outside 1..99 is skipped. The file is closed again.
PlayerInfoTable LoadPlayerInfo();

// The player information file of a table: one record per number with information, ascending.
Bytes PlayerInfoFileContent(const PlayerInfoTable& info);
// Rewrites the team's player information file from the table.
void SavePlayerInfo(const PlayerInfoTable& info);

// The roster file of the roster in memory: one record per number on the roster, ascending.
Bytes RosterFileContent();
// Rewrites the roster file from the roster in memory and the player information file from the
// table together, all or nothing (the roster file stays open).
void SaveRosterAndPlayerInfo(const PlayerInfoTable& info);

// The text of number n in the player lists: a blank before a number below 10, the number
// right-aligned in two characters, then a blank and the 17-character name, or a blank and 20
// underscores for a number not on the roster ("  7 Sam Lee ...", "12 ____...").
std::string PlayerListEntry(int number);
