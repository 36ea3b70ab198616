/*
 * Moves one player's category results between three forms: stored records (PlayerResultRecord for
 * Passing, Receiving, Rushing and Defense, KickReturnRecord for Kicking and Returns), the
 * in-memory CategoryEntry block, and the texts of the window's boxes and play lines. Load and
 * Build copy record fields to and from Values through each box's member pointer from BoxesOf.
 * Store and ShowBoxes move values between a block and the box texts. Kick and return lines are
 * read by fixed columns for yards and by marker words for flags.
 */
#include "entry/PlayerEntry.h"

#include "services/NumberText.h"

namespace {

void StoreUserValues(CategoryEntry& entry, const BoxTexts& boxes) {
    for (int i = 0; i < 5; ++i)
        entry.UserValues[i] = ToInt16(LeadingNumber(boxes[kFirstUserBox + i]));
}

void ClearPlays(CategoryEntry& entry) {
    // Every slot is emptied first, so a shorter list leaves none of the previous plays behind.
    entry.PlayKind.fill(' ');
    entry.PlayYards.fill(0);
    entry.PlayFlags.fill(0);
}

bool Contains(const std::string& line, const char* word) {
    return line.find(word) != std::string::npos;
}

// The leading number of characters from..from+2 (counted from 1) of a line.
std::int16_t NumberAt(const std::string& line, std::size_t from) {
    // A line shorter than the start column has no number there and gives 0; e.g. "FG 42 Good "
    // from 4 reads "42 " and gives 42, and "KR -4 F " gives -4.
    if (line.size() < from) return 0;
    return ToInt16(LeadingNumber(line.substr(from - 1, 3)));
}

}  // namespace

bool PlayerEntry::PlayedAny() const {
    for (const CategoryEntry& c : Categories) {
        if (c.Played) return true;
    }
    return false;
}

void LoadEntryFromRecord(CategoryEntry& entry, char category, const PlayerResultRecord& record) {
    // The block is reset first, so boxes without a record field, and the plays, start at 0 or
    // empty instead of keeping an earlier load.
    entry = CategoryEntry{};
    entry.Played = true;
    const CategoryBoxes* boxes = BoxesOf(category);
    // An unknown category returns here: the block stays marked played, with every value, user
    // values included, at its default.
    if (!boxes) return;
    for (int k = 0; k <= boxes->LastBox(); ++k) {
        const auto field = boxes->Boxes[k].Field;
        if (field) entry.Values[k] = record.*field;
    }
    if (category == 'D') entry.DefSacks = record.DefSacks;
    entry.UserValues = record.UserValues;
}

void LoadEntryFromRecord(CategoryEntry& entry, const KickReturnRecord& record) {
    entry = CategoryEntry{};
    entry.Played = true;
    for (int k = 0; k < kMaxPlays; ++k) {
        entry.PlayKind[k] = record.PlayKind[k].Code();
        entry.PlayYards[k] = record.PlayYards[k];
        entry.PlayFlags[k] = record.PlayFlags[k];
    }
    entry.UserValues = record.UserValues;
}

PlayerResultRecord BuildPlayerResult(const CategoryEntry& entry, char category,
                                     const ResultHeader& header) {
    PlayerResultRecord r;  // every value 0, Reserved2 blank
    SetHeader(r, header);
    if (const CategoryBoxes* boxes = BoxesOf(category)) {
        for (int k = 0; k <= boxes->LastBox(); ++k) {
            const auto field = boxes->Boxes[k].Field;
            if (field) r.*field = entry.Values[k];
        }
    }
    if (category == 'D') r.DefSacks = entry.DefSacks;
    r.UserValues = entry.UserValues;
    return r;
}

KickReturnRecord BuildKickReturn(const CategoryEntry& entry, const ResultHeader& header) {
    KickReturnRecord r;  // empty slots, user values 0, Reserved blank
    SetHeader(r, header);
    for (int k = 0; k < kMaxPlays; ++k) {
        // Every kMaxPlays slot is written, empty ones included, so the record's slots follow the
        // block's in order.
        r.PlayKind[k] = std::string(1, entry.PlayKind[k]);
        r.PlayYards[k] = entry.PlayYards[k];
        r.PlayFlags[k] = entry.PlayFlags[k];
    }
    r.UserValues = entry.UserValues;
    return r;
}

void StoreBoxes(CategoryEntry& entry, char category, const BoxTexts& boxes) {
    const CategoryBoxes* table = BoxesOf(category);
    if (!table) return;
    for (int k = 0; k <= table->LastBox(); ++k) {
        const double value = LeadingNumber(boxes[k]);
        // The Defense sacks box is kept as a float in DefSacks instead of being put into Values.
        if (category == 'D' && k == kSacksBox) {
            entry.DefSacks = static_cast<float>(value);
        } else {
            entry.Values[k] = ToInt16(value);
        }
    }
    StoreUserValues(entry, boxes);
}

void StoreKickLines(CategoryEntry& entry, const std::vector<std::string>& lines,
                    const BoxTexts& boxes) {
    ClearPlays(entry);
    for (std::size_t i = 0; i < lines.size() && i < kMaxPlays; ++i) {
        const std::string& line = lines[i];
        const char kind = line.empty() ? ' ' : line[0];
        entry.PlayKind[i] = kind;
        // Yards sit at column 4 for "FG 42 Good " and column 6 for "Punt 41 FC In20 "; an extra
        // point has none and keeps 0.
        if (kind == 'F') entry.PlayYards[i] = NumberAt(line, 4);
        if (kind == 'P') entry.PlayYards[i] = NumberAt(line, 6);
        std::int16_t flags = 0;
        // Flags come from marker words found anywhere in the line; e.g. "Punt 41 FC In20 " gets
        // kKickFairCatch + kKickInside20.
        if (Contains(line, "Good")) flags += kKickGood;
        if (Contains(line, "Blk")) flags += kKickBlocked;
        if (Contains(line, "FC")) flags += kKickFairCatch;
        if (Contains(line, "In20")) flags += kKickInside20;
        if (Contains(line, "TB")) flags += kKickTouchback;
        entry.PlayFlags[i] = flags;
    }
    StoreUserValues(entry, boxes);
}

void StoreReturnLines(CategoryEntry& entry, const std::vector<std::string>& lines,
                      const BoxTexts& boxes) {
    ClearPlays(entry);
    for (std::size_t i = 0; i < lines.size() && i < kMaxPlays; ++i) {
        const std::string& line = lines[i];
        entry.PlayKind[i] = line.empty() ? ' ' : line[0];
        // Both "PR 12 FC " and "KR -4 F " have their yards at column 4.
        entry.PlayYards[i] = NumberAt(line, 4);
        std::int16_t flags = 0;
        if (Contains(line, "FC")) flags += kReturnFairCatch;
        // The fumble marker is "F" followed by a blank, so the "FC" of a fair catch does not match
        // it.
        if (Contains(line, "F ")) flags += kReturnFumble;
        if (Contains(line, "TD")) flags += kReturnTD;
        entry.PlayFlags[i] = flags;
    }
    StoreUserValues(entry, boxes);
}

BoxTexts ShowBoxes(const CategoryEntry& entry, char category) {
    BoxTexts texts;
    if (const CategoryBoxes* table = BoxesOf(category)) {
        for (int k = 0; k <= table->LastBox(); ++k) {
            // Sacks, a float, go through SingleText; every other value is shown as a plain
            // integer.
            texts[k] = category == 'D' && k == kSacksBox ? SingleText(entry.DefSacks)
                                                         : std::to_string(entry.Values[k]);
        }
    }
    for (int i = 0; i < 5; ++i)
        texts[kFirstUserBox + i] = std::to_string(entry.UserValues[i]);
    return texts;
}
