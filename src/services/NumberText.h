#pragma once
// Numbers typed into boxes: a box's number is the leading number of its text; empty or
// non-numeric text counts as 0.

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
