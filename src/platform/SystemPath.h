#pragma once
// File-system paths between the core and the windows. The core keeps a path as the file system's
// own bytes (UTF-8 on Linux); the windows show and take it as a QString. A path never goes
// through the Windows-1252 conversion of the texts in data files.

#include <QFile>
#include <QString>
#include <string>

inline QString FromSystemPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

inline std::string ToSystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
