#pragma once
// Adding one kept result record into a slot of the statistics tables, and the derived values
// computed from the sums once every record is in.

#include "statsengine/PlayerStatsTables.h"
#include "store/Records.h"

// Passing, Receiving, Rushing and Defense: the record's fields into the category's sums, its
// Longest into the "Lg" value, its user values into the user-named codes.
void AddResultRecord(PlayerStatsTables& tables, int slot, const PlayerResultRecord& record);

// Kicking and Returns: each of the 18 plays by kind, distance and flags, and the user values.
void AddKickReturnRecord(PlayerStatsTables& tables, int slot, const KickReturnRecord& record);

// The derived values (percentages, averages, passer rating, points, yards at the catch, total
// tackles, punt and return averages) of every slot with games, slot 1 last; sets RowOrder(i) = i
// for each of them.
void ComputeDerivedStats(PlayerStatsTables& tables);
