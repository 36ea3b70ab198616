/*
 * Small text routines for report columns, number boxes and dates, each changing its argument in
 * place except where PadString returns the fitted text.
 */
#include "services/TextHelpers.h"

#include "store/TextUtil.h"

std::string PadString(std::string& text, int width, std::string_view side) {
    text = Trim(text);
    const int length = static_cast<int>(text.size());
    if (length > width) return {};
    const int n = width - length;
    if (side == "L") return std::string(n, ' ') + text;
    if (side == "R") return text + std::string(n, ' ');
    // The odd blank goes right: width 6 with "abc" gives n = 3, one blank before and two after.
    if (side == "M") return std::string(n / 2, ' ') + text + std::string(n - n / 2, ' ');
    return {};
}

void DigitsOnlyKey(int& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != 8 && keyAscii != 127) keyAscii = 0;
}

void FormatShortDate(std::string& dateText) {
    auto part = [&](std::size_t from) {
        return from < dateText.size() ? dateText.substr(from, 2) : std::string();
    };
    // Missing parts come out empty: "1231" gives "12/31/".
    dateText = part(0) + "/" + part(2) + "/" + part(4);
}
