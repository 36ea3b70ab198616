#pragma once
// A fixed-width text field as it lies in a record: exactly N bytes of Windows-1252 text,
// filled with blanks on the right. A longer text is cut to N characters.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

template <std::size_t N>
struct FixedText {
    std::array<char, N> bytes;

    FixedText() { bytes.fill(' '); }
    FixedText(std::string_view text) { Set(text); }  // NOLINT: assigning a text is the common use

    void Set(std::string_view text) {
        bytes.fill(' ');
        std::copy_n(text.begin(), std::min(text.size(), N), bytes.begin());
    }
    FixedText& operator=(std::string_view text) {
        Set(text);
        return *this;
    }

    // All N characters, blanks included.
    std::string Str() const { return std::string(bytes.begin(), bytes.end()); }

    // The first character (one-character codes such as "A" or "Y").
    char Code() const { return bytes[0]; }

    bool operator==(const FixedText&) const = default;
    bool operator==(std::string_view text) const { return Str() == FixedText(text).Str(); }

    static constexpr std::size_t Width = N;
};
