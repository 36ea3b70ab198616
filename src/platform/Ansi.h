#pragma once
// Conversions between the core's ANSI (Windows-1252) texts and the windows' QStrings.

#include <QString>
#include <string>
#include <string_view>

#include "store/CodePage.h"

inline QString FromAnsi(std::string_view ansi) {
    return QString::fromStdString(AnsiToUtf8(ansi));
}

// A character outside Windows-1252 becomes '?'.
inline std::string ToAnsi(const QString& text) {
    return Utf8ToAnsi(text.toStdString());
}
