#pragma once
// Small text operations on ANSI texts.

#include <string>
#include <string_view>

// Leading and trailing blanks removed (only the blank character, as the program's texts use).
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
// The same as views into the text itself.
std::string_view TrimView(std::string_view s);
std::string_view TrimRightView(std::string_view s);

// The text in lower case, Windows-1252 letters with accents included ("ÉMILE" -> "émile").
std::string LowerCaseAnsi(std::string_view s);
