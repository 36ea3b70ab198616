/*
 * Keeps the per-slot tables sized together and reads values by column code. Reset gives each of
 * the category's codes a one-element table and grows everything to 100 slots, and AddSlot grows
 * the tables again when they are full. The readers check the code's ColumnType first, so a code of
 * another type or category reads as 0.
 */
#include "statsengine/PlayerStatsTables.h"

#include "statsengine/ColumnTable.h"

namespace {

// Growth step: Reset starts at capacity 100, and a full table grows to SlotCount + 100.
constexpr int kCapacityStep = 100;
const std::string kBlankName(17, ' ');

template <class T>
T At(const std::vector<T>& table, int slot) {
    // Any slot outside the table, including a negative one, reads as T{}, that is 0.
    if (slot < 0 || static_cast<std::size_t>(slot) >= table.size()) return T{};
    return table[static_cast<std::size_t>(slot)];
}

// The column's type when the code is one of the category's.
const ColumnSpec* ColumnOfType(char category, int code, ColumnType type) {
    const ColumnSpec* column = FindColumn(category, code);
    return column != nullptr && column->Type == type ? column : nullptr;
}

}  // namespace

// Code 1 lives in SlotGames because Reset gives WholeValues no table for it.
const std::vector<std::int32_t>* PlayerStatsTables::WholeTable(int code) const {
    if (code == kGamesCol) return &SlotGames;
    // This also rejects codes that the column table lacks for this category.
    if (!ColumnOfType(Category, code, ColumnType::Int16) &&
        !ColumnOfType(Category, code, ColumnType::Int32))
        return nullptr;
    return &WholeValues[static_cast<std::size_t>(code)];
}

const std::vector<float>* PlayerStatsTables::RealTable(int code) const {
    if (!ColumnOfType(Category, code, ColumnType::Float)) return nullptr;
    return &FloatValues[static_cast<std::size_t>(code)];
}

const std::vector<std::int32_t>* PlayerStatsTables::MadeTable(int code) const {
    if (!ColumnOfType(Category, code, ColumnType::MadeAttempted)) return nullptr;
    return &MadeValues[static_cast<std::size_t>(code)];
}

const std::vector<std::int32_t>* PlayerStatsTables::AttemptedTable(int code) const {
    if (!ColumnOfType(Category, code, ColumnType::MadeAttempted)) return nullptr;
    // Attempted counts share WholeValues, which is free for a MadeAttempted code because such a
    // code has no integer entry.
    return &WholeValues[static_cast<std::size_t>(code)];
}

std::int32_t PlayerStatsTables::Whole(int code, int slot) const {
    const auto* table = WholeTable(code);
    return table ? At(*table, slot) : 0;
}

float PlayerStatsTables::Real(int code, int slot) const {
    const auto* table = RealTable(code);
    return table ? At(*table, slot) : 0;
}

std::int32_t PlayerStatsTables::Made(int code, int slot) const {
    const auto* table = MadeTable(code);
    return table ? At(*table, slot) : 0;
}

std::int32_t PlayerStatsTables::Attempted(int code, int slot) const {
    const auto* table = AttemptedTable(code);
    return table ? At(*table, slot) : 0;
}

// A code missing from the column table sorts as 0, and the integer types use the default branch.
float PlayerStatsTables::SortValue(int code, int slot) const {
    const ColumnSpec* column = FindColumn(Category, code);
    if (column == nullptr) return 0;
    switch (column->Type) {
        case ColumnType::Float:
            return Real(code, slot);
        case ColumnType::MadeAttempted:
            return static_cast<float>(Made(code, slot));
        default:
            return static_cast<float>(Whole(code, slot));
    }
}

void PlayerStatsTables::Reset(char category) {
    Category = category;
    // Slot 1, the totals line, always exists.
    SlotCount = 1;
    SlotCapacity = 0;
    NameWidth = 0;
    SlotOfPlayer.fill(0);
    for (auto* table : {&SlotTeam, &SlotGameNo, &SlotGameType, &RowOrder, &SortedRowOrder})
        table->clear();
    for (auto* table : {&SlotGames, &SlotPuntYards})
        table->clear();
    SlotPlayerName.clear();
    SortKey.clear();
    SortTieKey.clear();
    RowLines.clear();
    for (auto& table : WholeValues)
        table.clear();
    for (auto& table : MadeValues)
        table.clear();
    for (auto& table : FloatValues)
        table.clear();
    // One element per code marks the category's tables as nonempty. Grow resizes only those, so
    // the tables of other codes stay empty.
    for (int code = 1; code <= ColumnCodeCount(category); ++code) {
        const auto c = static_cast<std::size_t>(code);
        switch (FindColumn(category, code)->Type) {
            case ColumnType::Float:
                FloatValues[c].emplace_back();
                break;
            case ColumnType::MadeAttempted:
                MadeValues[c].emplace_back();
                WholeValues[c].emplace_back();
                break;
            default:
                // Code 1 is held in SlotGames.
                if (code > 1) WholeValues[c].emplace_back();
        }
    }
    Grow(kCapacityStep);
    // This is set after Grow, which makes indices 0..100 valid.
    RowOrder[1] = 1;
}

void PlayerStatsTables::Grow(int newCapacity) {
    // Index 0 is unused, so capacity 100 means size 101.
    const auto size = static_cast<std::size_t>(newCapacity) + 1;
    SlotPlayerName.resize(size, kBlankName);
    SlotTeam.resize(size);
    SlotGames.resize(size);
    SlotGameNo.resize(size);
    SlotGameType.resize(size);
    // Punt yards exist only for Kicking.
    if (Category == 'K') SlotPuntYards.resize(size);
    RowOrder.resize(size);
    SortedRowOrder.resize(size);
    SortKey.resize(size);
    SortTieKey.resize(size);
    // Earlier row text is dropped, and RowLines holds one position more than the other tables.
    RowLines.assign(size + 1, std::string());
    // Only the tables sized by Reset belong to the category.
    for (auto* tables : {&WholeValues, &MadeValues})
        for (auto& table : *tables)
            if (!table.empty()) table.resize(size);
    for (auto& table : FloatValues)
        if (!table.empty()) table.resize(size);
    SlotCapacity = newCapacity;
}

int PlayerStatsTables::AddSlot() {
    // Example: SlotCount 100 at capacity 100 grows the tables to 200 and returns slot 101.
    if (SlotCount >= SlotCapacity) Grow(SlotCount + kCapacityStep);
    return ++SlotCount;
}
