#include "services/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

// Every conversion here goes through std::to_chars and std::from_chars, which always use the
// period and never read the process locale (printf and strtod follow LC_NUMERIC, which the
// windowing layer takes from the environment at start-up).

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The decimal exponent of the first significant digit of a number text ("123" 2, "0.05" -2,
// "1e5" 5), the exponent held to a range far beyond any double.
long long LeadingDigitExponent(std::string_view number) {
    std::size_t i = 0;
    if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
    long long position = 0;
    bool seen = false;
    bool afterPoint = false;
    for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.'); ++i) {
        if (number[i] == '.') {
            afterPoint = true;
        } else if (!seen && number[i] != '0') {
            seen = true;
            if (afterPoint) --position;
        } else if (seen && !afterPoint) {
            ++position;
        } else if (!seen && afterPoint) {
            --position;
        }
    }
    long long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
        for (; i < number.size() && IsDigit(number[i]); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000LL);
        if (negative) exponent = -exponent;
    }
    return position + exponent;
}

// A number text as scanned by LeadingNumber: an optional sign, digits with an optional point,
// an optional exponent. A value beyond the range of a double is infinite, one below it zero.
double ReadNumber(std::string_view number) {
    const bool negative = !number.empty() && number.front() == '-';
    std::string_view unsigned_ = number;
    if (!unsigned_.empty() && (unsigned_.front() == '-' || unsigned_.front() == '+'))
        unsigned_.remove_prefix(1);
    double value = 0;
    const auto [end, error] =
        std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        value = LeadingDigitExponent(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return ReadNumber(text.substr(start, i - start));
}

double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

bool FitsInt16(double value) {
    if (!std::isfinite(value)) return false;
    const double r = RoundHalfEven(value);
    return r >= -32768.0 && r <= 32767.0;
}

std::int16_t ToInt16(double value) {
    if (std::isnan(value)) return 0;
    const double r = RoundHalfEven(value);
    if (r < -32768.0) return -32768;
    if (r > 32767.0) return 32767;
    return static_cast<std::int16_t>(r);
}

std::string SingleText(float value) {
    // Seven significant digits as "%.7g" writes them in the C locale.
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                                   std::chars_format::general, 7)
                         .ptr;
    return std::string(buf, end);
}

namespace {

// A value's decimal form with seven significant digits: value = d1.d2...d7 x 10^Exponent.
struct SevenDigits {
    bool Negative = false;
    bool Zero = true;
    std::string Digits;  // seven digits, the first not 0 (empty for zero)
    int Exponent = 0;
};

SevenDigits ToSevenDigits(double value) {
    SevenDigits d;
    char buf[40];
    // Scientific form with six decimals rounds the binary value correctly to seven significant
    // digits: "-d.dddddde+XX".
    const char* const end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6).ptr;
    const char* p = buf;
    if (p < end && *p == '-') {
        d.Negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') d.Digits += *p;
    if (p < end && *p == 'e') {
        ++p;
        if (p < end && *p == '+') ++p;
        std::from_chars(p, end, d.Exponent);
    }
    d.Zero = d.Digits.find_first_not_of('0') == std::string::npos;
    if (d.Zero) d.Digits.clear();
    return d;
}

// The decimal text of the whole number `digits` (leading zeros allowed) divided by
// 10^decimals: no zero before the point unless leadDigit asks for one.
std::string PlaceDecimals(std::string digits, int decimals, bool leadDigit) {
    const std::size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? std::string() : digits.substr(first);
    const auto fraction = static_cast<std::size_t>(decimals);
    if (digits.size() < fraction) digits.insert(0, fraction - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - fraction);
    if (whole.empty() && leadDigit) whole = "0";
    if (fraction == 0) return whole;
    return whole + "." + digits.substr(digits.size() - fraction);
}

// Adds one unit in the last place of a digit string; "99" becomes "100".
void IncrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    return value < 0 ? "-inf" : "inf";
}

}  // namespace

std::string Str(std::int32_t value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string Str(float value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const SevenDigits d = ToSevenDigits(value);
    if (d.Zero) return " 0";
    std::string digits = d.Digits.substr(0, d.Digits.find_last_not_of('0') + 1);
    // digits = d1..dk stand for d1.d2...dk x 10^Exponent.
    int decimals = static_cast<int>(digits.size()) - 1 - d.Exponent;
    if (decimals < 0) {
        digits.append(static_cast<std::size_t>(-decimals), '0');
        decimals = 0;
    }
    return (d.Negative ? "-" : " ") + PlaceDecimals(digits, decimals, false);
}

std::string FormatMask(double value, std::string_view mask) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const std::size_t point = mask.find('.');
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
    const std::string_view wholePlaces = mask.substr(0, point);
    const bool leadDigit = wholePlaces.find('0') != std::string_view::npos;

    const SevenDigits d = ToSevenDigits(value);
    // The digits kept: those down to the mask's last decimal place.
    std::string kept;
    if (!d.Zero) {
        const int keep = d.Exponent + 1 + decimals;
        if (keep >= 7) {
            kept = d.Digits + std::string(static_cast<std::size_t>(keep - 7), '0');
        } else if (keep >= 0) {
            kept = d.Digits.substr(0, static_cast<std::size_t>(keep));
            // Half away from zero: the first dropped digit decides.
            if (d.Digits[static_cast<std::size_t>(keep)] >= '5') IncrementDigits(kept);
        }
    }
    const bool roundsToZero = kept.find_first_not_of('0') == std::string::npos;
    const std::string text = PlaceDecimals(kept, decimals, leadDigit);
    return d.Negative && !roundsToZero ? "-" + text : text;
}
