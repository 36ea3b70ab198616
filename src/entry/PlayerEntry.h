#pragma once
// One game's results of one player number, held in memory while the player results window is
// open: per category a Played mark and the category's values.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "entry/EntryBoxes.h"
#include "store/Records.h"
#include "store/Shared.h"

struct CategoryEntry {
    bool Played = false;
    // Passing, Receiving, Rushing, Defense: value k is box k-1 (the Defense sacks box is DefSacks).
    std::array<std::int16_t, 13> Values{};
    float DefSacks = 0;
    std::array<std::int16_t, 5> UserValues{};
    // Kicking and Returns: play k is line k of the kick or return list; ' ' marks an empty slot.
    std::array<char, kMaxPlays> PlayKind;
    std::array<std::int16_t, kMaxPlays> PlayYards{};
    std::array<std::int16_t, kMaxPlays> PlayFlags{};

    CategoryEntry() { PlayKind.fill(' '); }
    bool operator==(const CategoryEntry&) const = default;
};

struct PlayerEntry {
    std::array<CategoryEntry, kCategoryCount> Categories;  // P C R D K T

    CategoryEntry& Of(char category) { return Categories[CategoryIndex(category)]; }
    const CategoryEntry& Of(char category) const { return Categories[CategoryIndex(category)]; }
    bool PlayedAny() const;
    bool operator==(const PlayerEntry&) const = default;
};

// Entry n for player number n (1..99); element 0 is unused.
using PlayerEntryTable = std::array<PlayerEntry, kMaxPlayerNo + 1>;

// The texts of the 27 entry boxes (txtCat 0..26).
using BoxTexts = std::array<std::string, kEntryBoxCount>;

// Fills a block from the player's active record of the category: Played, and every value.
void LoadEntryFromRecord(CategoryEntry& entry, char category, const PlayerResultRecord& record);
void LoadEntryFromRecord(CategoryEntry& entry, const KickReturnRecord& record);

// An active record of the category built from a block (every other field 0 or blank), with the
// header given.
PlayerResultRecord BuildPlayerResult(const CategoryEntry& entry, char category,
                                     const ResultHeader& header);
KickReturnRecord BuildKickReturn(const CategoryEntry& entry, const ResultHeader& header);

// Copies the shown boxes of a category (P, C, R or D) into its block. Each value is the box's
// leading number rounded half to even; the Defense sacks stay unrounded. Played is not touched.
void StoreBoxes(CategoryEntry& entry, char category, const BoxTexts& boxes);

// Copies the lines of the kick or return list into the block's plays (the slots after the last
// line become empty), and boxes 22..26 into the user values. Played is not touched.
void StoreKickLines(CategoryEntry& entry, const std::vector<std::string>& lines,
                    const BoxTexts& boxes);
void StoreReturnLines(CategoryEntry& entry, const std::vector<std::string>& lines,
                      const BoxTexts& boxes);

// The texts a category's shown boxes show for a block (other boxes are left empty).
BoxTexts ShowBoxes(const CategoryEntry& entry, char category);
