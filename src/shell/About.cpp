#include "shell/About.h"

#include <ctime>

#include "services/WebLinks.h"
#include "store/ProgramInfo.h"

std::string CopyrightLine(int year) {
    return std::string("Copyright \xA9 ") + std::to_string(year) + " " + kMakerName;
}

int CurrentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts years since 1900, so 1900 is added back.
    return local.tm_year + 1900;
}

std::string BuildLine() {
    return "Build: " + VersionText();
}
