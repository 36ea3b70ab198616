#include "store/ProgramFiles.h"

#include <cstdlib>

namespace {

// A folder named by an environment variable, ending with '/'; empty when it is not absolute.
std::string EnvFolder(const char* name) {
    const char* v = std::getenv(name);
    if (!v || v[0] != '/') return {};
    std::string s = v;
    if (s.back() != '/') s += '/';
    return s;
}

}  // namespace

bool IsDataFileName(std::string_view name) {
    return name.size() >= 6 && name.starts_with("QZ") && name.ends_with(".DAT");
}

std::string GetWindowsDir() {
    std::string base = EnvFolder("XDG_CONFIG_HOME");
    if (base.empty()) {
        const std::string home = EnvFolder("HOME");
        base = (home.empty() ? std::string("/tmp/") : home) + ".config/";
    }
    return base + "tallyard/";
}
