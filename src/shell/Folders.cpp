#include "shell/Folders.h"

#include <filesystem>
#include <system_error>

#include "store/CodePage.h"
#include "store/OsFiles.h"

namespace fs = std::filesystem;

namespace {

fs::path SysPath(const std::string& ansi) {
    return fs::path(AnsiToUtf8(ansi));
}

std::string Normalised(const std::string& ansi) {
    std::string s = SysPath(ansi).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

}  // namespace

std::string WithTrailingSlash(const std::string& folder) {
    if (!folder.empty() && folder.back() == '/') return folder;
    return folder + '/';
}

bool IsSameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    const bool same = fs::equivalent(SysPath(a), SysPath(b), ec);
    if (!ec) return same;
    return Normalised(a) == Normalised(b);
}

std::string NearestExistingFolder(const std::string& path) {
    std::string folder = path;
    while (!folder.empty()) {
        if (folder.front() == '/' && OsIsFolder(folder)) return folder;
        while (!folder.empty() && folder.back() == '/')
            folder.pop_back();
        const auto slash = folder.rfind('/');
        if (slash == std::string::npos) break;
        folder.erase(slash + 1);
    }
    return "/";
}
