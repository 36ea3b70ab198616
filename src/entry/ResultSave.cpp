/*
 * Rebuilds the results file image in memory from the per-player table. The file is cut into fixed
 * kResultLen records, and the game's existing records are overwritten or marked withdrawn. New
 * records are inserted at the game's insertion point, and the records are joined again.
 * BuildActive stamps each record with the game's header and picks the kick-return or player-result
 * layout by category.
 */
#include "entry/ResultSave.h"

#include <vector>

#include "store/DataFiles.h"

namespace {

using Record = std::array<std::uint8_t, kResultLen>;

Record ImageOf(const PlayerResultRecord& r) {
    Record image{};
    Encode(r, image.data());
    return image;
}

Record ImageOf(const KickReturnRecord& r) {
    Record image{};
    Encode(r, image.data());
    return image;
}

Record BuildActive(const CategoryEntry& entry, char category, int player,
                   const GameResultsSave& game) {
    ResultHeader h;
    h.GameNo = static_cast<std::int16_t>(game.GameNo);
    h.PlayerNo = static_cast<std::int16_t>(player);
    h.Category = std::string(1, category);
    h.Status = "A";
    h.GameType = std::string(1, game.GameType);
    h.SpecialSelect = std::string(1, game.SpecialSelect);
    if (category == 'K' || category == 'T') return ImageOf(BuildKickReturn(entry, h));
    return ImageOf(BuildPlayerResult(entry, category, h));
}

}  // namespace

std::optional<Bytes> BuildSavedResults(const Bytes& file, const PlayerEntryTable& entries,
                                       const ResultIndexTable& index, const GameResultsSave& game) {
    // Bytes after the last whole record are left out here and put back by KeepBytesBeyond.
    std::vector<Record> records(file.size() / kResultLen);
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(i * kResultLen), kResultLen,
                    records[i].begin());
    }

    // New records are counted before anything changes, so a full file returns nullopt with nothing
    // built.
    std::size_t added = 0;
    for (int n = 1; n <= kMaxPlayerNo; ++n) {
        for (int c = 0; c < kCategoryCount; ++c) {
            if (index[c][n] == 0 && entries[n].Categories[c].Played) ++added;
        }
    }
    if (records.size() + added > static_cast<std::size_t>(kMaxResultRecords)) return std::nullopt;

    // Each new record goes right after the previous one; e.g. with ResultsNext 5, two new records
    // land at 5 and 6, and the old record 5 moves to 7.
    std::size_t next = static_cast<std::size_t>(std::max(game.ResultsNext, 1));
    for (int n = 1; n <= kMaxPlayerNo; ++n) {
        for (int c = 0; c < kCategoryCount; ++c) {
            const char category = kCategoryLetters[c];
            const CategoryEntry& entry = entries[n].Categories[c];
            const int r = index[c][n];
            // A record number beyond the file is neither rewritten nor replaced by a new record.
            if (r > 0 && static_cast<std::size_t>(r) <= records.size()) {
                if (entry.Played) {
                    records[r - 1] = BuildActive(entry, category, n, game);
                } else {
                    records[r - 1][kResultStatusAt] = 'I';  // withdrawn: the record stays as it was
                }
            } else if (r == 0 && entry.Played) {
                // A position past the end becomes an append.
                const std::size_t at = std::min(next, records.size() + 1);
                records.insert(records.begin() + static_cast<std::ptrdiff_t>(at - 1),
                               BuildActive(entry, category, n, game));
                next = at + 1;
            }
        }
    }

    Bytes out;
    out.reserve(records.size() * kResultLen);
    for (const Record& r : records)
        out.insert(out.end(), r.begin(), r.end());
    // Bytes after the last whole record stay, unless new records now cover them.
    KeepBytesBeyond(out, file);
    return out;
}
