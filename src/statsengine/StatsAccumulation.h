#pragma once
// Adding one kept result record into a slot of the statistics tables, and the derived values
// computed from the sums once every record is in.

#include "statsengine/PlayerStatsTables.h"
#include "store/Records.h"

// Passing, Receiving, Rushing and Defense: the fields of a record image (layout A, read from
// its bytes as PlayerResultRecord decodes them) into the category's sums, its Longest into the
// "Lg" value, its user values into the user-named codes; into the slot and into the totals
// line (slot 1), as if added into the one and then into the other.
void AddResultRecord(PlayerStatsTables& tables, int slot, const std::uint8_t* image);

// Kicking and Returns: each of the 18 plays by kind, distance and flags, and the user values;
// into the slot and into the totals line, in the same way.
void AddKickReturnRecord(PlayerStatsTables& tables, int slot, const KickReturnRecord& record);

// The derived values (percentages, averages, passer rating, points, yards at the catch, total
// tackles, punt and return averages) of every slot with games, slot 1 last; sets RowOrder(i) = i
// for each of them.
void ComputeDerivedStats(PlayerStatsTables& tables);
