#pragma once
// What an installation provides before the first start: the settings file. When CRQZ.INI is
// missing or empty, a default settings file is written with the data folder filled in.

#include <string>

#include "store/Records.h"

// The default settings record, with DataPath and FormatPath set to the given folder.
SettingsRecord DefaultSettingsRecord(const std::string& dataFolder);

// The default data folder: $XDG_DATA_HOME/tallyard/ (or ~/.local/share/tallyard/).
std::string DefaultDataFolder();

// Writes the default settings file when CRQZ.INI is missing or empty, creating its folder and
// the data folder. A settings file of any other length is left alone. Returns false when the
// file could not be written (start-up then reports the settings file as missing).
bool InstallDefaultSettingsIfMissing();

// Creates a folder and every missing folder above it.
bool MakeFolderPath(const std::string& path);
