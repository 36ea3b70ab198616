#pragma once
// Report-format records written by hand at their byte offsets: category at 0, status at 1, the
// title at 2..21, the sort column at 22 (16-bit little-endian), the sort order at 24, and the
// column entries 0..70 from 25, two bytes each (entry i at 25 + 2i).

#include <initializer_list>
#include <string>
#include <vector>

#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace formatfix {

constexpr std::size_t kFormatLen = 167;

inline std::size_t EntryAt(int entry) {
    return 25 + 2 * static_cast<std::size_t>(entry);
}

inline void PatchI16(Bytes& image, std::size_t offset, int value) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    Patch(image, offset, {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>(v >> 8)});
}

// A format record; columns are entries 1, 2, ...; the other entries are 0.
inline Bytes Format(char category, char status, const std::string& title, int sortCol, char sortDir,
                    const std::vector<int>& columns) {
    Bytes image(kFormatLen, 0);
    Patch(image, 0, std::string{category, status});
    Patch(image, 2, (title + std::string(20, ' ')).substr(0, 20));
    PatchI16(image, 22, sortCol);
    Patch(image, 24, std::string{sortDir});
    int entry = 1;
    for (int code : columns)
        PatchI16(image, EntryAt(entry++), code);
    return image;
}

// The same record with bytes no window owns filled in: entry 0 and entries 32..70 hold
// 0x5A5A, as a record of another program version might.
inline Bytes WithForeignEntries(Bytes image) {
    for (std::size_t at = EntryAt(0); at < EntryAt(1); ++at)
        image[at] = 0x5A;
    for (std::size_t at = EntryAt(32); at < kFormatLen; ++at)
        image[at] = 0x5A;
    return image;
}

// Record r (from 1) of a file image.
inline Bytes RecordOf(const Bytes& file, int r) {
    const auto begin = file.begin() + static_cast<std::ptrdiff_t>((r - 1) * kFormatLen);
    return Bytes(begin, begin + static_cast<std::ptrdiff_t>(kFormatLen));
}

inline std::string FormatFilePath() {
    return Vars().FormatPath + "QZRPTFMT.DAT";
}

}  // namespace formatfix
