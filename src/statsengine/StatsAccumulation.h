#pragma once
// Adding one kept result record into a slot of the statistics tables, and the derived values
// computed from the sums once every record is in.

#include <array>
#include <cstdint>
#include <vector>

#include "statsengine/PlayerStatsTables.h"
#include "store/Records.h"

// The sums of one computation's kept records. A record is added into its slot's row of sums
// (a few cache lines) rather than into a table per code; Finish puts the rows into the tables
// and makes the totals line (slot 1) from them, with the same values as if every record had
// been added into its slot and then into the totals line: sums wrap the same way in any order,
// and the values that depend on the order of the records (the float sums, and the "Lg" values
// of Passing, Receiving and Rushing, which follow a count that a record may leave unchanged)
// are taken for the totals line record by record.
class StatsAccumulator {
  public:
    using Row = std::array<std::int32_t, PlayerStatsTables::kMaxCode + 1>;

    // For the tables' category; the tables are filled by Finish (the float values as the
    // records come).
    explicit StatsAccumulator(PlayerStatsTables& tables);

    // A kept record image of the category into its slot's sums. Passing, Receiving, Rushing and
    // Defense ('P', 'C', 'R', 'D'): the fields of layout A (read from its bytes as
    // PlayerResultRecord decodes them) into the category's sums, its Longest into the "Lg" value,
    // its user values into the user-named codes. Kicking and Returns ('K', 'T'): each of the 18
    // plays by kind, distance and flags, and the user values (layout B, as KickReturnRecord
    // decodes it).
    template <char Category>
    void Add(int slot, const std::uint8_t* image);

    // The sums into the tables: every slot's, and the totals line's.
    void Finish();

    // Layout A: the sums of a record's whole fields, from the first downs (offset 8) through the
    // last defense field, by field in record order; Finish gives each code its field's sum.
    static constexpr std::size_t kFirstFieldAt = kResultFirstDownsAt;
    static constexpr std::size_t kFields = (kResultDefSacksAt - kFirstFieldAt) / 2;
    static constexpr std::size_t FieldOf(std::size_t at) { return (at - kFirstFieldAt) / 2; }
    using FieldRow = std::array<std::int32_t, kFields>;

    // By slot (index 0 unused): whole values and made counts by code, punt yards (Kicking), field
    // sums (layout A).
    std::vector<Row> WholeRows;
    std::vector<Row> MadeRows;
    std::vector<std::int32_t> SlotPuntYards;
    std::vector<FieldRow> FieldRows;

  private:
    // Makes room for the rows of slots up to slot.
    void Reach(int slot) {
        if (static_cast<std::size_t>(slot) >= WholeRows.size()) Grow(slot);
    }
    void Grow(int slot);

    PlayerStatsTables& t_;
    int firstUser_ = 0;
    // The totals line's "Lg" of layout A and the count it follows, record by record.
    std::int32_t totalLongest_ = 0;
    std::int32_t totalCount_ = 0;
};

// The derived values (percentages, averages, passer rating, points, yards at the catch, total
// tackles, punt and return averages) of every slot with games, slot 1 last; sets RowOrder(i) = i
// for each of them.
void ComputeDerivedStats(PlayerStatsTables& tables);
