#pragma once
// The product's name and version as the program reports them.

#include <string>

constexpr const char* kProductName = "Tallyard for Football";
constexpr int kVersionMajor = TALLYARD_VERSION_MAJOR;
constexpr int kVersionMinor = TALLYARD_VERSION_MINOR;
constexpr int kVersionRevision = TALLYARD_VERSION_PATCH;

// "2.1.7"
inline std::string VersionText() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}
