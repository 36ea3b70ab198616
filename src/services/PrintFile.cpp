#include "services/PrintFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "store/DataFiles.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "store/SystemCalls.h"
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

// A file's identity (device and inode) and its number of hard links, following links.
struct FileId {
    bool Found = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    nlink_t Links = 0;
};

FileId IdOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || Sys().Stat(path, st) != 0) return {};
    return {true, st.st_dev, st.st_ino, st.st_nlink};
}

bool SameId(const FileId& a, const FileId& b) {
    return a.Found && b.Found && a.Device == b.Device && a.Inode == b.Inode;
}

}  // namespace

std::string PrintFileLine(std::string_view text) {
    return TrimRight(text) + "\r\n";
}

// The target is looked up once; of the data folder's entries only the data files that are links,
// or every data file when the target has several hard links, are looked up.
bool IsProgramFile(const std::string& path) {
    if (Trim(path).empty()) return false;
    const Shared& v = Vars();
    const FileId target = IdOf(path);
    const fs::path resolved = Resolved(fs::path(path));
    // The settings and report formats files: the same file, or the same path where it does not
    // exist yet.
    const auto isOwn = [&](const std::string& own) {
        return SameId(target, IdOf(own)) ||
               (!resolved.empty() && Resolved(fs::path(own)) == resolved);
    };
    if (isOwn(DataFileName(kSettingsFile))) return true;
    if (!v.FormatPath.empty() && isOwn(DataFileName(kFormatsFile))) return true;
    if (v.DataPath.empty()) return false;
    // A data file's name in the data folder, whether the file exists yet or not.
    const FileId folder = IdOf(v.DataPath);
    if (IsDataFileName(resolved.filename().string()) &&
        SameId(IdOf(resolved.parent_path().string()), folder)) {
        return true;
    }
    // Another name of an existing data file: a data file that is a link to it, or one of its
    // hard links.
    if (!target.Found) return false;
    std::vector<FolderEntry> entries;
    if (Sys().ListFolder(v.DataPath, entries) != 0) return false;
    for (const FolderEntry& entry : entries) {
        if (!IsDataFileName(entry.Name) || (!entry.IsLink && target.Links < 2)) continue;
        if (SameId(target, IdOf(v.DataPath + entry.Name))) return true;
    }
    return false;
}

int PrintFileOutput::Open(const std::string& path, bool append) {
    Discard();
    // A name of blanks only is no file name (it is not trimmed into one).
    if (Trim(path).empty()) return kErrBadFileName;
    if (IsProgramFile(path)) return kErrOwnDataFile;
    // Opened without waiting: a named pipe without a reader fails instead of hanging.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (append ? O_APPEND : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        // A missing folder on the way is a path error, not a missing file.
        return errno == ENOENT ? kErrPathNotFound : FileErrorFromErrno(errno);
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
        const int err = FileErrorFromErrno(errno);
        ::close(fd);
        return err;
    }
    fd_ = fd;
    return 0;
}

void PrintFileOutput::AddLine(std::string_view text) {
    pending_ += PrintFileLine(text);
}

int PrintFileOutput::Flush() {
    if (fd_ < 0) return kErrBadFileName;
    std::size_t written = 0;
    int err = 0;
    while (written < pending_.size()) {
        const ssize_t n = ::write(fd_, pending_.data() + written, pending_.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = FileErrorFromErrno(errno);
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    pending_.erase(0, written);
    return err;
}

int PrintFileOutput::Close() {
    if (fd_ < 0) return 0;
    if (int err = Flush()) return err;
    const int fd = fd_;
    fd_ = -1;
    // The descriptor is gone even when close reports an error, so it is not closed twice.
    return ::close(fd) == 0 ? 0 : FileErrorFromErrno(errno);
}

void PrintFileOutput::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    pending_.clear();
}
