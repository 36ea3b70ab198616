#pragma once
// Numbers typed into boxes: a box's number is the leading number of its text; empty or
// non-numeric text counts as 0.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The leading number of a text: blanks, then an optional sign, digits with an optional decimal
// point, and an optional exponent ("1.5", "-3 yards" -> -3, ".5", "2e3"). 0 when there is none.
double LeadingNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

// True when the value, rounded half to even, is a 16-bit integer (-32768..32767).
bool FitsInt16(double value);

// The value rounded half to even as a 16-bit integer, held to the 16-bit range.
std::int16_t ToInt16(double value);

// A single-precision value in decimal with at most seven significant digits and no trailing
// zeros ("3", "2.5", "0.5").
std::string SingleText(float value);

// A number as the program writes it into a text: a leading blank when it is not negative, a
// minus sign when it is (" 12", "-3", " 0").
std::string Str(std::int32_t value);

// The digits of a whole number, with a minus sign when it is negative (Str without its leading
// blank), held in place: no allocation, for texts built in bulk.
class IntDigits {
  public:
    explicit IntDigits(std::int32_t value)
        : size_(static_cast<std::size_t>(std::to_chars(text_, text_ + sizeof text_, value).ptr -
                                         text_)) {}
    std::string_view View() const { return {text_, size_}; }
    std::size_t Size() const { return size_; }

  private:
    char text_[12];
    std::size_t size_;
};

// A single-precision value the same way, written from its decimal form with seven significant
// digits: no trailing zeros, no point for a whole value and no zero before the point of a value
// below 1 (" 3", " .5", "-1.25", " 79.16666"). The text never uses an exponent: a value of eight
// or more integer digits shows its seven significant digits followed by zeros.
std::string Str(float value);

// A value through a display mask of '#' and '0' digit places with an optional point:
// "##0.0", "###0.0", "####0", "###.000", "##.000", "####.0". The value is first written with
// seven significant digits (pass a single-precision value converted to double, so that 41/20
// stored as 2.0499999523 reads as 2.050000) and then rounded half away from zero to the mask's
// decimals. A '0' before the point asks for a digit there ("0.5"); '#' places alone give none
// (".813"). Integer digits beyond the mask's places are all shown, without grouping; a negative
// value has "-" in front unless it rounds to zero ("0.0", never "-0.0").
std::string FormatMask(double value, std::string_view mask);
