#pragma once
// Hand-written record images of a team's games and results files, for the entry tests. Every
// field is put at its byte offset directly, independent of the record codecs.

#include <cstdint>
#include <string>

#include "store/ByteCodec.h"
#include "store/Records.h"
#include "support/Fixtures.h"

namespace entryfix {

inline void PutNumber(Bytes& image, std::size_t at, int value) {
    const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    Patch(image, at, {static_cast<std::uint8_t>(u & 0xFF), static_cast<std::uint8_t>(u >> 8)});
}

struct GameFields {
    int No = 1;
    char Status = 'A';
    std::string Date = "091307";
    std::string Location = "Home Field";
    std::string Opponent = "Rivals";
    int Opp[5] = {0, 7, 0, 0, 0};
    int Team[5] = {7, 7, 0, 7, 0};
    std::string Comment = "";
    char Type = '1';
    char Home = '1';
    char Special = '1';
    int Overtime = 0;
};

// A game record image: texts blank-padded at their offsets, points little-endian.
inline Bytes GameImage(const GameFields& g) {
    Bytes b = Filled(kGameLen, ' ');
    PutNumber(b, 0, g.No);
    Patch(b, 2, std::string(1, g.Status));
    Patch(b, 3, g.Date);
    Patch(b, 9, g.Location);
    Patch(b, 29, g.Opponent);
    for (int i = 0; i < 5; ++i) {
        PutNumber(b, 54 + 2 * static_cast<std::size_t>(i), g.Opp[i]);
        PutNumber(b, 64 + 2 * static_cast<std::size_t>(i), g.Team[i]);
    }
    Patch(b, 74, g.Comment);
    Patch(b, 132, std::string{g.Type, g.Home, g.Special});
    PutNumber(b, 135, g.Overtime);
    return b;
}

inline Bytes Game(int no, char status, const std::string& opponent = "Rivals") {
    GameFields g;
    g.No = no;
    g.Status = status;
    g.Opponent = opponent;
    return GameImage(g);
}

// A result record image: the 8-byte header, then 102 bytes of a pattern that differs per seed
// and covers every byte value (negative numbers, 0xFF bytes and all).
inline Bytes Result(int gameNo, int playerNo, char category, char status, char type = '1',
                    char special = '1', int seed = 0) {
    Bytes b(kResultLen, 0);
    PutNumber(b, 0, gameNo);
    PutNumber(b, 2, playerNo);
    Patch(b, 4, std::string{category, status, type, special});
    for (std::size_t i = 8; i < kResultLen; ++i)
        b[i] = static_cast<std::uint8_t>((seed * 37 + static_cast<int>(i) * 11 + 0xF0) & 0xFF);
    return b;
}

// A copy of an image with the header's game number, status or marks changed.
inline Bytes WithGameNo(Bytes image, int gameNo) {
    PutNumber(image, 0, gameNo);
    return image;
}
inline Bytes WithStatus(Bytes image, std::size_t at, char status) {
    image.at(at) = static_cast<std::uint8_t>(status);
    return image;
}

}  // namespace entryfix
