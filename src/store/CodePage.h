#pragma once
// Text in data files and report files is kept in the Windows-1252 code page ("ANSI").
// Every text the core holds is ANSI, except file-system paths: those are the file system's own
// bytes (UTF-8 on Linux) from end to end and never pass through this conversion. The windows
// speak UTF-8.

#include <string>
#include <string_view>

// UTF-8 to Windows-1252; a character the code page lacks becomes '?'.
std::string Utf8ToAnsi(std::string_view utf8);

// Windows-1252 to UTF-8.
std::string AnsiToUtf8(std::string_view ansi);

// True when every character of the UTF-8 text exists in Windows-1252.
bool FitsAnsi(std::string_view utf8);
// True when Windows-1252 holds the character (a Unicode code point): not the control characters
// that the five bytes it leaves undefined are read as (HasAnsiByte).
bool IsAnsiCharacter(char32_t c);
// True when the character is read from a byte of ANSI text and written back as it: those that
// Windows-1252 holds, and U+0081, U+008D, U+008F, U+0090 and U+009D, which the five bytes it
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) are read as.
bool HasAnsiByte(char32_t c);

// The length of the well-formed UTF-8 sequence at s[i] (1 to 4) with its code point in c, or 0
// when the bytes there are not one.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c);
// Appends the UTF-8 sequence of a code point.
void AppendUtf8(std::string& out, char32_t c);
