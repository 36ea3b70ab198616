#pragma once
// The order of the player rows of a report: SortPlayerRows sorts row positions 2..SlotCount of
// the tables' RowOrder on the query's sort column (Sort), descending when its
// direction is "D" and ascending otherwise, the row with more games played first among equal
// values in both directions. It starts from the order it finds, leaves position 1 (the totals
// line) alone and copies the result into SortedRowOrder.
//
// The sort is a gap-halving exchange sort whose order of equal rows is part of the report:
// rows equal on both keys are never exchanged with each other, but can change places when
// other rows move past them. A sort column that is not one of the category's codes (0, or
// beyond the last) keys every row on 0, so the rows order by games played.

#include "statsengine/PlayerStatsTables.h"
#include "statsengine/ReportQuery.h"

void SortPlayerRows(PlayerStatsTables& tables, const ReportQuery& query);
// The same with the sort of ReportCategory in the shared variables (CategorySort).
void SortPlayerRows(PlayerStatsTables& tables);
