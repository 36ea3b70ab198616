/*
 * Readers take one memcpy on a little-endian processor and build the value from bytes otherwise,
 * while writers always store byte by byte, low byte first. The array and text helpers step through
 * fields laid back to back at fixed strides, 2 bytes per int16 and N per text. Nothing checks
 * bounds: the caller keeps every offset plus width inside the image.
 */
#pragma once
// Little-endian field access at byte offsets of a record image. Records are encoded and decoded
// field by field through these, never by copying structures (many fields sit at odd offsets).

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "store/FixedText.h"

using Bytes = std::vector<std::uint8_t>;

// One load where the processor is little-endian, as the files are.
inline std::int16_t GetI16(const std::uint8_t* p, std::size_t off) {
    if constexpr (std::endian::native == std::endian::little) {
        std::int16_t v = 0;
        std::memcpy(&v, p + off, sizeof v);
        return v;
    }
    // The low byte sits at off and the high byte at off+1: bytes 0x34 0x12 give 0x1234.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[off]) |
                                     static_cast<std::uint16_t>(p[off + 1]) << 8);
}

inline void PutI16(std::uint8_t* p, std::size_t off, std::int16_t v) {
    // Through unsigned, so the shift is well defined for negatives: -2 becomes 0xFFFE and is
    // written FE FF.
    const auto u = static_cast<std::uint16_t>(v);
    p[off] = static_cast<std::uint8_t>(u & 0xFF);
    p[off + 1] = static_cast<std::uint8_t>(u >> 8);
}

inline float GetF32(const std::uint8_t* p, std::size_t off) {
    if constexpr (std::endian::native == std::endian::little) {
        float v = 0;
        std::memcpy(&v, p + off, sizeof v);
        return v;
    }
    std::uint32_t u = 0;
    // Walking from byte off+3 down to off leaves byte off+3 highest, which matches the
    // little-endian layout.
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | p[off + i];
    return std::bit_cast<float>(u);
}

inline void PutF32(std::uint8_t* p, std::size_t off, float v) {
    auto u = std::bit_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) {
        p[off + i] = static_cast<std::uint8_t>(u & 0xFF);
        u >>= 8;
    }
}

template <std::size_t N>
void GetText(const std::uint8_t* p, std::size_t off, FixedText<N>& t) {
    // Exactly N raw bytes, with no terminator added or padding removed.
    std::memcpy(t.bytes.data(), p + off, N);
}

template <std::size_t N>
void PutText(std::uint8_t* p, std::size_t off, const FixedText<N>& t) {
    std::memcpy(p + off, t.bytes.data(), N);
}

template <std::size_t K>
void GetI16s(const std::uint8_t* p, std::size_t off, std::array<std::int16_t, K>& a) {
    // Element i lies at off+2*i, so K=3 at offset 10 reads offsets 10, 12 and 14.
    for (std::size_t i = 0; i < K; ++i)
        a[i] = GetI16(p, off + 2 * i);
}

template <std::size_t K>
void PutI16s(std::uint8_t* p, std::size_t off, const std::array<std::int16_t, K>& a) {
    for (std::size_t i = 0; i < K; ++i)
        PutI16(p, off + 2 * i, a[i]);
}

template <std::size_t K, std::size_t N>
void GetTexts(const std::uint8_t* p, std::size_t off, std::array<FixedText<N>, K>& a) {
    for (std::size_t i = 0; i < K; ++i)
        GetText(p, off + N * i, a[i]);
}

template <std::size_t K, std::size_t N>
void PutTexts(std::uint8_t* p, std::size_t off, const std::array<FixedText<N>, K>& a) {
    for (std::size_t i = 0; i < K; ++i)
        PutText(p, off + N * i, a[i]);
}
