#pragma once
// The per-slot statistics tables of one player report, filled by ComputePlayerStats
// (PlayerStatsCompute.h) and put in order by SortPlayerRows (PlayerRowSort.h); the statistics
// window owns one as a member and builds its grid rows, totals row and printout from it.
//
// Slots. A slot is one row of statistics: slot 1 is the totals line, slots 2..SlotCount are the
// rows in the order the computation made them: one per player of the player listing (one per
// player and team when several teams are chosen), or one per game in the one-player listing.
// Every table below that is indexed by slot or by row position runs from index 1 to
// SlotCapacity (element 0 is unused), so that positions beyond SlotCount read as 0: RowOrder at
// position 2 is 0 when the report has no rows. SlotCapacity is 100 after a reset and grows by
// 100 past SlotCount whenever a new slot needs room; RowLines has one entry more (1..capacity+1).
//
// Values. Category holds the report's category letter ("P", "C", "R", "D", "K" or "T"); the
// tables hold a value per column code 1..ColumnCodeCount(Category) of the column table
// (statsengine/ColumnTable.h) and slot. Read them through Whole, Real, Made and Attempted by the
// code's ColumnType: Int16 and Int32 codes through Whole (the 16-bit ones, games, points, yards
// at the catch and return maxima, are held in 32 bits so that totals above 32767 stay right),
// Float codes through Real, MadeAttempted codes (Kicking 2 and 11 to 15) through Made and
// Attempted. Code 1, games played, is SlotGames. SortValue gives the sort key of any code.
//
// Totals line (slot 1): SlotGames(1) counts the distinct games among the kept records; every
// sum and count is the sum over all kept records; every "Lg" value follows the same first-value
// and maximum rules over all kept records in reading order; every derived value is computed
// from slot 1's own sums. Slot 1 has a blank name, team 0 and game number and type 0.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "statsengine/ColumnCodes.h"

struct PlayerStatsTables {
    // The highest column code of any category (Passing).
    static constexpr int kMaxCode = PassingCol::User5;

    // Empty tables of no category (as after Reset(' ')).
    PlayerStatsTables() { Reset(' '); }

    char Category = ' ';
    int SlotCount = 1;     // slots in use; slot 1 is the totals line
    int SlotCapacity = 0;  // upper index of the per-slot tables
    int NameWidth = 0;     // length of the longest right-trimmed name put into a slot (<= 17)

    // Slot of each player number 1..99 in the team read last (player listing); 0 = none.
    std::array<int, 100> SlotOfPlayer{};

    // By slot.
    std::vector<std::string> SlotPlayerName;  // roster name blank-padded to 17; blank for slot 1
    std::vector<int> SlotTeam;                // team number 1..100 whose results fed the slot
    std::vector<std::int32_t> SlotGames;      // games played (column code 1)
    std::vector<int> SlotGameNo;              // one-player listing: the slot's game number
    std::vector<int> SlotGameType;            // one-player listing: its game type 1..7, else 0
    std::vector<std::int32_t> SlotPuntYards;  // Kicking: sum of punt yards (dividend of PAv)

    // By row position. RowOrder(p) is the slot shown at position p; position 1 is always slot
    // 1. A computation leaves RowOrder(p) = p; SortPlayerRows rearranges positions 2..SlotCount
    // starting from the order it finds, and copies the result into SortedRowOrder (the
    // minimum-games split rebuilds RowOrder from it). SortKey and SortTieKey are the ordering's
    // working keys. RowLines is the text of each row position for the grid and the printout:
    // the computation leaves it empty.
    std::vector<int> RowOrder;
    std::vector<int> SortedRowOrder;
    std::vector<float> SortKey;
    std::vector<float> SortTieKey;
    std::vector<std::string> RowLines;

    // The value of a code of ColumnType Int16 or Int32 (code 1: SlotGames).
    std::int32_t Whole(int code, int slot) const;
    // The value of a Float code.
    float Real(int code, int slot) const;
    // The made and attempted counts of a MadeAttempted code.
    std::int32_t Made(int code, int slot) const;
    std::int32_t Attempted(int code, int slot) const;
    // The value rows are sorted on: an integer as a float, a float as stored (unrounded), the
    // made count of a made/attempted code; 0 for a code that is not one of the category's.
    float SortValue(int code, int slot) const;

    // The table Whole, Real, Made or Attempted reads for a code (indexed by slot), or null when
    // the code has no value of that kind: for passes over many slots.
    const std::vector<std::int32_t>* WholeTable(int code) const;
    const std::vector<float>* RealTable(int code) const;
    const std::vector<std::int32_t>* MadeTable(int code) const;
    const std::vector<std::int32_t>* AttemptedTable(int code) const;

    // Empties every table for a new computation of a category: SlotCount 1, RowOrder(1) 1,
    // SlotCapacity 100, NameWidth 0, everything else 0 or blank.
    void Reset(char category);
    // Makes room for slots up to newCapacity, keeping every entry; RowLines is emptied.
    void Grow(int newCapacity);
    // Adds a slot at SlotCount + 1 (growing the tables by 100 when they are full) and returns it.
    int AddSlot();

    // Value tables by column code (index 0 unused), each by slot. WholeValues holds the Int16
    // and Int32 codes but code 1 and the attempted counts of the MadeAttempted codes;
    // MadeValues their made counts; FloatValues the Float codes. Only the tables of Category's
    // codes are sized.
    std::array<std::vector<std::int32_t>, kMaxCode + 1> WholeValues;
    std::array<std::vector<std::int32_t>, kMaxCode + 1> MadeValues;
    std::array<std::vector<float>, kMaxCode + 1> FloatValues;
};
