#include "services/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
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

// A value's decimal form with seven significant digits: value = d1.d2...d7 x 10^Exponent. The
// texts below are put together in buffers of their own: a report formats thousands of them.
struct SevenDigits {
    bool Negative = false;
    bool Zero = true;
    char Digits[7] = {};  // the first not 0 (unused for zero)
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
    std::size_t count = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.' && count < sizeof d.Digits) d.Digits[count++] = *p;
    }
    if (p < end && *p == 'e') {
        ++p;
        if (p < end && *p == '+') ++p;
        std::from_chars(p, end, d.Exponent);
    }
    d.Zero = std::all_of(d.Digits, d.Digits + count, [](char c) { return c == '0'; });
    return d;
}

// A decimal text built in place: digits, then the point and sign put around them.
class DecimalText {
  public:
    // Room for the digits of any double (up to 309 before the point) and a few decimals.
    static constexpr std::size_t kRoom = 360;

    void Add(char c) {
        if (size_ < kRoom) text_[size_++] = c;
    }
    void Add(std::string_view digits) {
        for (char c : digits)
            Add(c);
    }
    // Adds one unit in the last place of the digits; "99" becomes "100".
    void Increment() {
        for (std::size_t i = size_; i-- > 0;) {
            if (text_[i] != '9') {
                ++text_[i];
                return;
            }
            text_[i] = '0';
        }
        if (size_ < kRoom) {
            std::memmove(text_ + 1, text_, size_);
            ++size_;
        }
        text_[0] = '1';
    }
    bool AllZero() const {
        return std::all_of(text_, text_ + size_, [](char c) { return c == '0'; });
    }
    // The whole number of the digits (leading zeros allowed) divided by 10^decimals, with the
    // sign in front: no zero before the point unless leadDigit asks for one.
    std::string Placed(std::string_view sign, int decimals, bool leadDigit) const {
        const auto fraction = static_cast<std::size_t>(decimals);
        std::size_t first = 0;
        while (first < size_ && text_[first] == '0')
            ++first;
        const std::string_view digits(text_ + first, size_ - first);
        std::string out(sign);
        out.reserve(sign.size() + std::max(digits.size(), fraction) + 2);
        if (digits.size() > fraction) {
            out.append(digits.substr(0, digits.size() - fraction));
        } else if (leadDigit) {
            out += '0';
        }
        if (fraction == 0) return out;
        out += '.';
        if (digits.size() < fraction) out.append(fraction - digits.size(), '0');
        out.append(digits.substr(digits.size() - std::min(digits.size(), fraction)));
        return out;
    }

  private:
    char text_[kRoom];
    std::size_t size_ = 0;
};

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
    // The digits without their trailing zeros: d1..dk stand for d1.d2...dk x 10^Exponent.
    std::size_t k = sizeof d.Digits;
    while (k > 1 && d.Digits[k - 1] == '0')
        --k;
    DecimalText digits;
    digits.Add({d.Digits, k});
    int decimals = static_cast<int>(k) - 1 - d.Exponent;
    for (; decimals < 0; ++decimals)
        digits.Add('0');
    return digits.Placed(d.Negative ? "-" : " ", decimals, false);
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
    DecimalText kept;
    if (!d.Zero) {
        const int keep = d.Exponent + 1 + decimals;
        if (keep >= 7) {
            kept.Add({d.Digits, sizeof d.Digits});
            for (int i = 7; i < keep; ++i)
                kept.Add('0');
        } else if (keep >= 0) {
            kept.Add({d.Digits, static_cast<std::size_t>(keep)});
            // Half away from zero: the first dropped digit decides.
            if (d.Digits[keep] >= '5') kept.Increment();
        }
    }
    const bool roundsToZero = kept.AllZero();
    return kept.Placed(d.Negative && !roundsToZero ? "-" : "", decimals, leadDigit);
}
