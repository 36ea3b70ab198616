#include "services/PrintFile.h"

#include <filesystem>
#include <system_error>

#include "store/DataFiles.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace fs = std::filesystem;

const char* const kOwnDataFileMessage =
    "This file is one of the program's own data files. Please choose another file name for the "
    "report.";

namespace {

// The absolute form of a path with every existing part resolved; empty when it has none.
fs::path Resolved(const fs::path& p) {
    std::error_code ec;
    fs::path abs = fs::absolute(p, ec);
    if (ec) return {};
    fs::path r = fs::weakly_canonical(abs, ec);
    return ec ? abs.lexically_normal() : r;
}

// True when two paths name the same file or folder.
bool SameFile(const fs::path& a, const fs::path& b) {
    if (a.empty() || b.empty()) return false;
    if (Resolved(a) == Resolved(b)) return true;
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

bool IsDataFileName(const std::string& name) {
    return name.size() >= 6 && name.starts_with("QZ") && name.ends_with(".DAT");
}

// Reads a whole file; a missing file reads as empty (it is created).
int ReadExisting(const std::string& path, std::string& content) {
    int fd = -1;
    if (int err = OsOpen(path, fd)) return err;
    std::int64_t length = 0;
    int err = OsLength(fd, path, length);
    if (err == 0) {
        content.assign(static_cast<std::size_t>(length), '\0');
        std::size_t got = 0;
        err = OsReadAt(fd, path, 0, reinterpret_cast<std::uint8_t*>(content.data()), content.size(),
                       got);
        content.resize(got);
    }
    const int closeErr = OsClose(fd, path);
    return err ? err : closeErr;
}

// The file a path finally names (links followed), so that replacing it keeps the link.
std::string TargetOf(const std::string& path) {
    std::error_code ec;
    const fs::path real = fs::canonical(fs::path(path), ec);
    return ec ? path : real.string();
}

}  // namespace

std::string PrintFileLine(std::string_view text) {
    return TrimRight(text) + "\r\n";
}

bool IsProgramFile(const std::string& path) {
    if (Trim(path).empty()) return false;
    const Shared& v = Vars();
    const fs::path target = fs::path(path);
    if (SameFile(target, fs::path(DataFileName(kSettingsFile)))) return true;
    if (!v.FormatPath.empty() && SameFile(target, fs::path(DataFileName(kFormatsFile))))
        return true;
    if (v.DataPath.empty()) return false;
    fs::path folder = fs::path(v.DataPath);
    if (!folder.has_filename()) folder = folder.parent_path();
    const fs::path resolved = Resolved(target);
    if (IsDataFileName(resolved.filename().string()) && SameFile(resolved.parent_path(), folder))
        return true;
    // Another name (a link) of an existing data file.
    std::error_code ec;
    if (!fs::exists(target, ec)) return false;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsDataFileName(it->path().filename().string()) && SameFile(target, it->path()))
            return true;
    }
    return false;
}

int PrintFileOutput::Open(const std::string& path, bool append) {
    Discard();
    if (Trim(path).empty()) return kErrBadFileName;
    if (IsProgramFile(path)) return kErrOwnDataFile;
    int fd = -1;
    if (int err = OsOpen(path, fd)) return err;
    if (int err = OsClose(fd, path)) return err;
    open_ = true;
    append_ = append;
    path_ = path;
    return 0;
}

void PrintFileOutput::AddLine(std::string_view text) {
    lines_ += PrintFileLine(text);
}

int PrintFileOutput::Close() {
    if (!open_) return 0;
    std::string content;
    if (append_) {
        if (int err = ReadExisting(path_, content)) return err;
    }
    content += lines_;
    if (int err = OsReplaceContent(TargetOf(path_), Bytes(content.begin(), content.end())))
        return err;
    Discard();
    return 0;
}

void PrintFileOutput::Discard() {
    open_ = false;
    path_.clear();
    lines_.clear();
}
