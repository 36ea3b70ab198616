/*
 * Table tests for three text helpers: padding trimmed text into a width, filtering key codes to
 * digits and editing keys, and putting slashes into six-digit dates.
 */
#include <gtest/gtest.h>

#include "services/TextHelpers.h"

namespace {

// PadString trims its argument in place. "L" pads on the left, "R" pads on the right, and "M"
// centres with any odd space on the right: width 10 minus 5 leaves 2 left and 3 right. Text longer
// than the width, or an unknown side, gives "".
TEST(PadString, FitsTrimmedTextIntoTheWidth) {
    struct Row {
        std::string Text;
        int Width;
        std::string Side;
        std::string Result;
        std::string TextAfter;
    };
    const Row rows[] = {
        {" 7 ", 2, "L", " 7", "7"},
        {"Smith", 9, "M", "  Smith  ", "Smith"},
        {"Smith", 10, "M", "  Smith   ", "Smith"},
        {"Smith", 8, "R", "Smith   ", "Smith"},
        {"Twelve chars", 10, "L", "", "Twelve chars"},
        {"Twelve chars", 10, "M", "", "Twelve chars"},
        {"", 4, "R", "    ", ""},
        {"abc", 3, "L", "abc", "abc"},
        {"abc", 5, "l", "", "abc"},  // only the capital letters select a side
        {"abc", 5, "X", "", "abc"},
    };
    for (const Row& r : rows) {
        std::string text = r.Text;
        EXPECT_EQ(PadString(text, r.Width, r.Side), r.Result) << r.Text << "/" << r.Side;
        EXPECT_EQ(text, r.TextAfter);
    }
}

TEST(DigitsOnlyKey, KeepsDigitsAndEditingKeysOnly) {
    // Digits and key codes 8 and 127 are kept. Every other key becomes 0.
    const std::pair<int, int> rows[] = {{'0', '0'}, {'9', '9'}, {8, 8},   {127, 127}, {'-', 0},
                                        {'.', 0},   {' ', 0},   {'a', 0}, {13, 0},    {'/', 0}};
    for (auto [key, kept] : rows) {
        int k = key;
        DigitsOnlyKey(k);
        EXPECT_EQ(k, kept) << key;
    }
}

TEST(FormatShortDate, SlashesBetweenTheParts) {
    const std::pair<std::string, std::string> rows[] = {
        {"091507", "09/15/07"}, {"000000", "00/00/00"}, {"0915", "09/15/"}, {"", "//"}};
    for (const auto& [in, out] : rows) {
        std::string d = in;
        FormatShortDate(d);
        EXPECT_EQ(d, out);
    }
}

}  // namespace
