/*
 * Checks the number-text routines against tables of inputs and expected results: reading the
 * number at the start of a text, half-even rounding, the 16-bit range check and clamp, short float
 * text, text with a leading blank for non-negatives, and mask formatting. Four of the table checks
 * sit in plain Check functions rather than inside their tests. This lets the last test run those
 * same tables again while a decimal-comma locale is active, so it can show that numbers are
 * written and read with a period in any locale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "services/NumberText.h"
#include "support/DecimalCommaLocale.h"

namespace {

// The cases of each routine, checked as the C locale has it and again under a decimal-comma
// locale: a number is written and read with a period whatever the user's locale.

void CheckLeadingNumber() {
    // Reading stops at the first character that cannot continue a number, so trailing text is
    // ignored. Leading blanks are skipped, but a sign must touch its digits, so '- 4' gives 0. An
    // exponent mark with no digits is dropped, so '1e' reads as 1, and a text with no number reads
    // as 0.
    const std::pair<const char*, double> rows[] = {
        {"", 0},       {"abc", 0},  {"12", 12},   {"  7", 7}, {"-3 yards", -3},
        {"1.5", 1.5},  {".5", 0.5}, {"2.", 2},    {"-", 0},   {"- 4", 0},
        {"2e3", 2000}, {"1e", 1},   {"12x4", 12}, {"+8", 8},  {"0042", 42},
    };
    for (auto [text, value] : rows)
        EXPECT_DOUBLE_EQ(LeadingNumber(text), value) << text;
    // Overflow gives an infinity of the matching sign, and underflow gives zero.
    EXPECT_TRUE(std::isinf(LeadingNumber("9e999")));
    EXPECT_TRUE(std::isinf(LeadingNumber("-9e999")));
    EXPECT_EQ(LeadingNumber("1e-999"), 0);
    // A comma ends the number, whatever the locale.
    EXPECT_EQ(LeadingNumber("1,5"), 1);
}

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfAText) {
    CheckLeadingNumber();
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // Exact halves go to the even integer: 0.5 gives 0, 2.5 gives 2 and -2.5 gives -2. Other
    // values go to the nearest integer, so -0.6 gives -1.
    const std::pair<double, double> rows[] = {{0.5, 0}, {1.5, 2}, {2.5, 2},  {-2.5, -2},
                                              {2.4, 2}, {2.6, 3}, {-0.6, -1}};
    for (auto [in, out] : rows)
        EXPECT_EQ(RoundHalfEven(in), out) << in;
}

TEST(Int16Values, OutOfRangeValuesAreNotWrapped) {
    // The check applies to the rounded value: 32767.4 rounds to 32767 and fits, but 32767.6 rounds
    // to 32768 and does not. NaN does not fit.
    EXPECT_TRUE(FitsInt16(32767));
    EXPECT_TRUE(FitsInt16(-32768));
    EXPECT_TRUE(FitsInt16(32767.4));
    EXPECT_FALSE(FitsInt16(32767.6));
    EXPECT_FALSE(FitsInt16(9e99));
    EXPECT_FALSE(FitsInt16(NAN));
    // Out-of-range values are clamped to the nearer limit instead of wrapping. Values inside the
    // range round half to even, so -4.5 gives -4.
    EXPECT_EQ(ToInt16(9e99), 32767);
    EXPECT_EQ(ToInt16(-1e9), -32768);
    EXPECT_EQ(ToInt16(-4.5), -4);
}

void CheckSingleText() {
    // Seven significant digits with no trailing zeros and no bare point, so 79.166664f prints as
    // 79.16666. Eight-digit integers such as 12345678, and very small values such as 1e-8, switch
    // to exponent form.
    const std::pair<float, const char*> rows[] = {
        {3.0f, "3"},
        {2.5f, "2.5"},
        {0.5f, "0.5"},
        {2.25f, "2.25"},
        {2.1f, "2.1"},
        {-1.5f, "-1.5"},
        {0.0f, "0"},
        {79.166664f, "79.16666"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568e+07"},
        {1e-8f, "1e-08"},
    };
    for (auto [value, text] : rows)
        EXPECT_EQ(SingleText(value), text) << value;
}

TEST(SingleText, NoTrailingZerosAndAPointOnlyForFractions) {
    CheckSingleText();
}

}  // namespace

namespace {

// Non-negative integers get a blank where a minus would go, so 0 prints as ' 0'. The lowest value
// is written as -2147483647 - 1 because 2147483648 does not fit an int literal before it is
// negated.
TEST(StrOfInteger, LeadingBlankUnlessNegative) {
    const std::pair<std::int32_t, const char*> rows[] = {
        {12, " 12"}, {-3, "-3"}, {0, " 0"}, {40000, " 40000"}, {-2147483647 - 1, "-2147483648"},
    };
    for (auto [value, text] : rows)
        EXPECT_EQ(Str(value), text) << value;
    const std::int16_t small = -7;
    EXPECT_EQ(Str(small), "-7");
}

void CheckStrOfSingle() {
    // Seven significant digits, with no trailing zeros, no zero before the point and no exponent
    // form. So 12345678 rounds to 12345680, and 1e-8 is written out as .00000001. Negative zero
    // prints as ' 0'.
    const std::pair<float, const char*> rows[] = {
        {3.0f, " 3"},
        {2.5f, " 2.5"},
        {0.5f, " .5"},
        {-0.5f, "-.5"},
        {-1.25f, "-1.25"},
        {79.166664f, " 79.16666"},
        {158.33333f, " 158.3333"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {0.001f, " .001"},
        {100.0f, " 100"},
        {1234567.0f, " 1234567"},
        {12345678.0f, " 12345680"},
        {1e-8f, " .00000001"},
        {41.0f / 20.0f, " 2.05"},
        {2.0f / 3.0f, " .6666667"},
    };
    for (auto [value, text] : rows)
        EXPECT_EQ(Str(value), text) << value;
    EXPECT_EQ(Str(INFINITY), "inf");
    EXPECT_EQ(Str(-INFINITY), "-inf");
}

TEST(StrOfSingle, SevenSignificantDigitsNoTrailingZerosNoLeadingZero) {
    CheckStrOfSingle();
}

void CheckFormatMask() {
    struct Row {
        double value;
        const char* mask;
        const char* text;
    };
    // Each value is first taken to its seven-digit float form and then rounded half away from zero
    // to the mask's decimals. 41/20 in float sits just under 2.05 in binary but reads as 2.05, so
    // it gives 2.1. A result that rounds to zero loses its sign. A mask with no 0 before the point
    // drops the leading zero, as in .813. Only seven digits survive, so 123456789 gives
    // 123456800.0.
    const Row rows[] = {
        // A float quotient is read from its seven significant digits, not its binary value.
        {static_cast<double>(41.0f / 20.0f), "##0.0", "2.1"},
        {static_cast<double>(17.0f / 4.0f), "##0.0", "4.3"},
        {static_cast<double>(99.95f), "##0.0", "100.0"},
        {static_cast<double>(200.0f / 3.0f), "##0.0", "66.7"},
        {0.8125, "##.000", ".813"},
        {0.8125, "###.000", ".813"},
        {0, "##0.0", "0.0"},
        {1234.56, "##0.0", "1234.6"},
        {-1.2, "##0.0", "-1.2"},
        {-1.25, "##0.0", "-1.3"},
        {-0.04, "##0.0", "0.0"},
        {-0.05, "##0.0", "-0.1"},
        {58.63, "##0.0", "58.6"},
        {0.05, "##0.0", "0.1"},
        {1e-9, "##0.0", "0.0"},
        {123456789.0, "##0.0", "123456800.0"},
        {58.63, "###0.0", "58.6"},
        {0, "###0.0", "0.0"},
        {2.5, "####0", "3"},
        {-2.5, "####0", "-3"},
        {0.4, "####0", "0"},
        {-0.4, "####0", "0"},
        {1234567.0, "####0", "1234567"},
        {0, "###.000", ".000"},
        {1.5, "###.000", "1.500"},
        {-0.0004, "###.000", ".000"},
        {-0.0005, "###.000", "-.001"},
        {12.3456, "##.000", "12.346"},
        {0.5, "####.0", ".5"},
        {0, "####.0", ".0"},
        {12.25, "####.0", "12.3"},
        {0.96, "####.0", "1.0"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FormatMask(r.value, r.mask), r.text) << r.value << " " << r.mask;
    EXPECT_EQ(FormatMask(NAN, "##0.0"), "nan");
}

TEST(FormatMask, RoundsHalfAwayFromZeroOnTheSevenDigitForm) {
    CheckFormatMask();
}

// Runs the four table checks again under a decimal-comma locale. SKIP_WITHOUT_DECIMAL_COMMA uses
// the locale object to decide whether the test goes on, and SCOPED_TRACE adds the locale's name to
// any failure.
TEST(NumberTextUnderADecimalCommaLocale, WritesAndReadsThePeriod) {
    const DecimalCommaLocale locale;
    SKIP_WITHOUT_DECIMAL_COMMA(locale);
    SCOPED_TRACE(locale.Name());
    CheckLeadingNumber();
    CheckSingleText();
    CheckStrOfSingle();
    CheckFormatMask();
}

}  // namespace
