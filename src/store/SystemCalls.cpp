/*
 * Passes each store file operation to the Linux system call through Sys(), which gives the object
 * SetSystemCalls installed, or else a static base-class instance. Only Open and OpenUnnamed retry
 * after EINTR; RenameNoReplace and Readlink add fallbacks, and the rest return the system's result
 * unchanged.
 */
#include "store/SystemCalls.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

SystemCalls& RealCalls() {
    static SystemCalls real;
    return real;
}

SystemCalls* installed = nullptr;

}  // namespace

SystemCalls& Sys() {
    // installed is not owned here: an object passed to SetSystemCalls must outlive its use, and
    // null selects the real calls.
    return installed ? *installed : RealCalls();
}

void SetSystemCalls(SystemCalls* calls) {
    installed = calls;
}

int SystemCalls::Open(const std::string& path, int flags, mode_t mode) {
    for (;;) {
        const int fd = ::open(path.c_str(), flags, mode);
        // EINTR means a signal cut the open short, so it is tried again; any other failure returns
        // -1 with errno kept.
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

int SystemCalls::Close(int fd) {
    return ::close(fd);
}

ssize_t SystemCalls::PRead(int fd, void* buf, std::size_t n, off_t offset) {
    return ::pread(fd, buf, n, offset);
}

ssize_t SystemCalls::PWrite(int fd, const void* buf, std::size_t n, off_t offset) {
    return ::pwrite(fd, buf, n, offset);
}

int SystemCalls::Fsync(int fd) {
    return ::fsync(fd);
}

int SystemCalls::SyncFileSystem(int fd) {
    return ::syncfs(fd);
}

int SystemCalls::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

int SystemCalls::RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // EINVAL or ENOSYS means the flag or call is unsupported here; any other error, EEXIST
    // included, is final.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system that cannot refuse to replace: the name is looked at first.
    struct stat st {};
    // lstat is used, so a dangling symbolic link at to also counts as an entry.
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

int SystemCalls::OpenUnnamed(const std::string& folder, mode_t mode) {
    for (;;) {
        const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

int SystemCalls::LinkUnnamed(int fd, const std::string& path) {
    // AT_SYMLINK_FOLLOW makes linkat link the file behind the descriptor's /proc link, not the
    // link itself.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
}

int SystemCalls::Unlink(const std::string& path) {
    return ::unlink(path.c_str());
}

int SystemCalls::Fstat(int fd, struct stat& st) {
    return ::fstat(fd, &st);
}

int SystemCalls::Stat(const std::string& path, struct stat& st) {
    return ::stat(path.c_str(), &st);
}

int SystemCalls::Lstat(const std::string& path, struct stat& st) {
    return ::lstat(path.c_str(), &st);
}

int SystemCalls::Readlink(const std::string& path, std::string& text) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) return -1;
        // A result that fills the buffer may be cut short; e.g. 300 bytes of text fill 256, the
        // buffer grows to 512, and the next read returns 300.
        if (static_cast<std::size_t>(n) < buffer.size()) {
            text.assign(buffer.data(), static_cast<std::size_t>(n));
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

int SystemCalls::Ftruncate(int fd, off_t length) {
    return ::ftruncate(fd, length);
}

int SystemCalls::Fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int SystemCalls::Fchown(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}

int SystemCalls::Access(const std::string& path, int mode) {
    // AT_EACCESS checks against the effective user and group, not the real ones.
    return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS);
}

int SystemCalls::Mkdir(const std::string& path, mode_t mode) {
    return ::mkdir(path.c_str(), mode);
}

int SystemCalls::ListFolder(const std::string& path, std::vector<FolderEntry>& entries) {
    entries.clear();
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return -1;
    while (const dirent* entry = ::readdir(dir)) {
        FolderEntry e{entry->d_name};
        if (e.Name == "." || e.Name == "..") continue;
        // The folder says what kind each entry is; a file system that does not is asked.
        e.IsLink = entry->d_type == DT_LNK;
        struct stat st {};
        // If this stat fails, IsLink stays false and the entry is still listed.
        if (entry->d_type == DT_UNKNOWN &&
            ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            e.IsLink = S_ISLNK(st.st_mode);
        }
        entries.push_back(std::move(e));
    }
    ::closedir(dir);
    return 0;
}
