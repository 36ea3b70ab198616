/*
 * Trims only the blank character ' ' from either end, so tabs and other whitespace stay, and
 * returns either owned strings or views into the input. LowerCaseAnsi lower-cases single-byte
 * Windows-1252 text one byte at a time.
 */
#include "store/TextUtil.h"

std::string TrimLeft(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    // Empty or all-blank text has no non-blank character, so npos yields an empty string.
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string TrimRight(std::string_view s) {
    return std::string(TrimRightView(s));
}

std::string Trim(std::string_view s) {
    return std::string(TrimView(s));
}

std::string_view TrimRightView(std::string_view s) {
    const auto last = s.find_last_not_of(' ');
    // last + 1 keeps the last non-blank character: for "ab  " last is 1 and the view is "ab".
    return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

std::string_view TrimView(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    // Leading blanks go first, then TrimRightView cuts the trailing ones; the result points into s
    // and is only valid while that text lives.
    return first == std::string_view::npos ? std::string_view() : TrimRightView(s.substr(first));
}

std::string LowerCaseAnsi(std::string_view s) {
    std::string lower(s);
    for (char& ch : lower) {
        const auto c = static_cast<unsigned char>(ch);
        unsigned char to = c;
        // ASCII capitals and bytes 0xC0..0xDE, except 0xD7, lie 0x20 below their lower-case forms;
        // for example 0xC9 becomes 0xE9. Bytes matched by no branch keep their value.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            to = static_cast<unsigned char>(c + 0x20);
        } else if (c == 0x8A || c == 0x8C || c == 0x8E) {  // Š Œ Ž
            to = static_cast<unsigned char>(c + 0x10);
        } else if (c == 0x9F) {  // Ÿ
            to = 0xFF;
        }
        ch = static_cast<char>(to);
    }
    return lower;
}
