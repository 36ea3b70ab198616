#pragma once
// Moving everything the current team keeps under one player number to another: the result
// records of every game, the roster entry (or its absence) and the player information.

#include "shell/RosterData.h"
#include "store/ByteCodec.h"

// True when an active result record of the results file content belongs to the player number.
bool HasActiveResults(const Bytes& results, int playerNo);

// The results file content with every record of the old number (whatever its status and
// category) given the new number; only the header's player number changes.
Bytes MoveResultRecords(const Bytes& results, int oldNo, int newNo);

// The new number takes over the old number's roster state (name, or not on the roster); the old
// number leaves the roster.
void MoveRosterEntry(int oldNo, int newNo);

// The new number takes over the old number's information; the old number's is blanked.
void MovePlayerInfo(PlayerInfoTable& info, int oldNo, int newNo);

// Checks the new number and, when it may be used, moves the old number's results, roster entry
// and information and writes the results, roster and player information files. A failed check
// shows its message and returns false.
bool ChangePlayerNumber(int oldNo, int newNo, PlayerInfoTable& info);
