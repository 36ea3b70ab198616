#pragma once
// Fitting texts into report columns, filtering keys of number boxes, and short dates.

#include <string>
#include <string_view>

// Returns text fitted into width characters: "L" right-aligns, "R" left-aligns, "M" centres
// (the odd blank on the right). Leaves text itself trimmed. Empty when the trimmed text is
// longer than width, or for any other side.
std::string PadString(std::string& text, int width, std::string_view side);

// Sets keyAscii to 0 (the key is dropped) unless it is a digit, backspace (8) or 127.
void DigitsOnlyKey(int& keyAscii);

// Turns an MMDDYY date into MM/DD/YY (a shorter text gives shorter parts).
void FormatShortDate(std::string& dateText);
