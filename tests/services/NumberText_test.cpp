#include <gtest/gtest.h>

#include <cmath>

#include "services/NumberText.h"

namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfAText) {
    const std::pair<const char*, double> rows[] = {
        {"", 0},       {"abc", 0},  {"12", 12},   {"  7", 7}, {"-3 yards", -3},
        {"1.5", 1.5},  {".5", 0.5}, {"2.", 2},    {"-", 0},   {"- 4", 0},
        {"2e3", 2000}, {"1e", 1},   {"12x4", 12}, {"+8", 8},  {"0042", 42},
    };
    for (auto [text, value] : rows)
        EXPECT_DOUBLE_EQ(LeadingNumber(text), value) << text;
    EXPECT_TRUE(std::isinf(LeadingNumber("9e999")));
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> rows[] = {{0.5, 0}, {1.5, 2}, {2.5, 2},  {-2.5, -2},
                                              {2.4, 2}, {2.6, 3}, {-0.6, -1}};
    for (auto [in, out] : rows)
        EXPECT_EQ(RoundHalfEven(in), out) << in;
}

TEST(Int16Values, OutOfRangeValuesAreNotWrapped) {
    EXPECT_TRUE(FitsInt16(32767));
    EXPECT_TRUE(FitsInt16(-32768));
    EXPECT_TRUE(FitsInt16(32767.4));
    EXPECT_FALSE(FitsInt16(32767.6));
    EXPECT_FALSE(FitsInt16(9e99));
    EXPECT_FALSE(FitsInt16(NAN));
    EXPECT_EQ(ToInt16(9e99), 32767);
    EXPECT_EQ(ToInt16(-1e9), -32768);
    EXPECT_EQ(ToInt16(-4.5), -4);
}

TEST(SingleText, NoTrailingZerosAndAPointOnlyForFractions) {
    EXPECT_EQ(SingleText(3.0f), "3");
    EXPECT_EQ(SingleText(2.5f), "2.5");
    EXPECT_EQ(SingleText(0.5f), "0.5");
    EXPECT_EQ(SingleText(2.25f), "2.25");
    EXPECT_EQ(SingleText(2.1f), "2.1");
}

}  // namespace
