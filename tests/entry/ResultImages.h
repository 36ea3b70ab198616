#pragma once
// Hand-written images of result records as they are saved from the player results: every field
// put at its byte offset, independent of the record codecs.

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "entry/EntryFixtures.h"

namespace entryfix {

// Offsets of the values of a Passing, Receiving, Rushing or Defense record.
enum ResultAt : std::size_t {
    kFirstDownsAt = 8,
    kBigPlaysAt = 10,
    kFumblesAt = 12,
    kFumblesLostAt = 14,
    kLongestAt = 16,
    kPenaltiesAt = 18,
    kTouchdownsAt = 20,
    kYardsAt = 22,
    kExtraPointsAt = 24,
    kAttemptsAt = 26,
    kCompletionsAt = 28,
    kInterceptionsAt = 30,
    kSacksAt = 32,
    kReceptionsAt = 34,
    kYardsAfterCatchAt = 36,
    kTargetsAt = 38,
    kRushesAt = 42,
    kYardsLostAt = 44,
    kUserValuesAt = 46,
    kSoloTacklesAt = 56,
    kAssistsAt = 58,
    kBlockedPassesAt = 60,
    kHurriesAt = 62,
    kDefSacksAt = 64,
};

inline void PutHeader(Bytes& b, int game, int player, char category, char status, char type,
                      char special) {
    PutNumber(b, 0, game);
    PutNumber(b, 2, player);
    Patch(b, 4, std::string{category, status, type, special});
}

// A record of the P/C/R/D layout as a save builds it: every value 0 but the ones given, the
// sacks single given, the reserved text blank.
inline Bytes CountsImage(int game, int player, char category, char status,
                         std::initializer_list<std::pair<std::size_t, int>> values,
                         float defSacks = 0, char type = '1', char special = '1') {
    Bytes b(kResultLen, 0);
    PutHeader(b, game, player, category, status, type, special);
    for (const auto& [at, value] : values)
        PutNumber(b, at, value);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &defSacks, sizeof bits);
    Patch(b, kDefSacksAt,
          {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
           static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)});
    Patch(b, 68, std::string(42, ' '));
    return b;
}

struct PlayImage {
    char Kind;
    int Yards;
    int Flags;
};

// A record of the K/T layout: the plays from slot 1 on, empty slots after them.
inline Bytes PlaysImage(int game, int player, char category, char status,
                        std::initializer_list<PlayImage> plays,
                        std::initializer_list<int> userValues = {}, char type = '1',
                        char special = '1') {
    Bytes b(kResultLen, 0);
    PutHeader(b, game, player, category, status, type, special);
    std::size_t i = 0;
    for (int value : userValues)
        PutNumber(b, 8 + 2 * i++, value);
    Patch(b, 18, std::string(18, ' '));
    i = 0;
    for (const PlayImage& p : plays) {
        b[18 + i] = static_cast<std::uint8_t>(p.Kind);
        PutNumber(b, 36 + 2 * i, p.Yards);
        PutNumber(b, 72 + 2 * i, p.Flags);
        ++i;
    }
    Patch(b, 108, std::string("  "));
    return b;
}

}  // namespace entryfix
