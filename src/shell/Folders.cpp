/*
 * Answers path questions for the set-up windows: the trailing-slash form of a folder, whether two
 * paths reach the same folder, and the nearest existing folder above a path. IsSameFolder asks the
 * file system first and falls back to comparing Normalised text.
 */
#include "shell/Folders.h"

#include <filesystem>
#include <system_error>

#include "store/OsFiles.h"

namespace fs = std::filesystem;

namespace {

std::string Normalised(const std::string& path) {
    std::string s = fs::path(path).lexically_normal().string();
    // A lone "/" is kept, while "/a/b/" and "/a/b" both become "/a/b".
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
    const bool same = fs::equivalent(fs::path(a), fs::path(b), ec);
    // On an error, such as a path that does not exist, the text comparison decides.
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
        // Keeps the slash and drops the last step: "/a/b/c" becomes "/a/b/", which the next pass
        // tests.
        folder.erase(slash + 1);
    }
    // Reached when the path is relative or the loop runs out of steps.
    return "/";
}
