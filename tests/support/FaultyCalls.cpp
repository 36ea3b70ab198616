/*
 * Stands in for the real system calls so that a test can make one chosen call fail once, with a
 * chosen errno. Each override asks FailsNow, which counts the calls it sees in one shared counter
 * and answers true only for the chosen number. A failing call sets errno and returns -1, and every
 * other call passes through to SystemCalls. PWrite also remembers the descriptor whose next write
 * must fail after a short write. Close closes the descriptor even when it reports failure, and
 * Fsync and SyncFileSystem never reach the system.
 */
#include "support/FaultyCalls.h"

#include <sys/stat.h>

#include <cerrno>

// Counting goes on after the failure, so Counted gives the total, while failed_ keeps the failure
// to one. A failAt_ of 0 never matches, because counted_ is at least 1 here. With FailCall(3,
// EIO), the third counted call fails and every later one passes.
bool FaultyCalls::FailsNow(const char* call) {
    ++counted_;
    if (failed_ || counted_ != failAt_) return false;
    failed_ = true;
    failedCall_ = call;
    // OnFail runs before the caller sets errno and returns, while the files are still as the
    // failing call left them.
    if (OnFail) OnFail();
    return true;
}

int FaultyCalls::Open(const std::string& path, int flags, mode_t mode) {
    if (FailsNow("open")) {
        errno = errno_;
        return -1;
    }
    return SystemCalls::Open(path, flags, mode);
}

int FaultyCalls::Close(int fd) {
    const bool fails = FailsNow("close");
    // The descriptor is closed whether or not this call fails, so a failing close leaves nothing
    // open, and errno is set only afterwards.
    const int result = SystemCalls::Close(fd);
    if (!fails) return result;
    errno = errno_;
    return -1;
}

ssize_t FaultyCalls::PWrite(int fd, const void* buf, std::size_t n, off_t offset) {
    // The write that follows a short one fails once and is not counted.
    if (fd == failNextWriteOf_) {
        failNextWriteOf_ = -1;
        errno = errno_;
        return -1;
    }
    if (!FailsNow("write")) return SystemCalls::PWrite(fd, buf, n, offset);
    // A write of 0 or 1 byte has no nonzero half, so it fails outright. For n = 7, 3 bytes are
    // written and their count is returned.
    if (n < 2) {
        errno = errno_;
        return -1;
    }
    failNextWriteOf_ = fd;
    return SystemCalls::PWrite(fd, buf, n / 2, offset);
}

int FaultyCalls::Fsync(int fd) {
    struct stat st {};
    // If fstat fails, the call is counted as a plain "fsync".
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    if (FailsNow(folder ? "fsync folder" : "fsync")) {
        errno = errno_;
        return -1;
    }
    return 0;
}

int FaultyCalls::SyncFileSystem(int) {
    if (FailsNow("syncfs")) {
        errno = errno_;
        return -1;
    }
    return 0;
}

int FaultyCalls::Rename(const std::string& from, const std::string& to) {
    if (FailsNow("rename")) {
        errno = errno_;
        return -1;
    }
    return SystemCalls::Rename(from, to);
}

int FaultyCalls::RenameNoReplace(const std::string& from, const std::string& to) {
    if (FailsNow("rename")) {
        errno = errno_;
        return -1;
    }
    return SystemCalls::RenameNoReplace(from, to);
}

int FaultyCalls::OpenUnnamed(const std::string& folder, mode_t mode) {
    if (FailsNow("open")) {
        errno = errno_;
        return -1;
    }
    return SystemCalls::OpenUnnamed(folder, mode);
}

int FaultyCalls::LinkUnnamed(int fd, const std::string& path) {
    if (FailsNow("link")) {
        errno = errno_;
        return -1;
    }
    return SystemCalls::LinkUnnamed(fd, path);
}

int FaultyCalls::Unlink(const std::string& path) {
    if (FailsNow("unlink")) {
        errno = errno_;
        return -1;
    }
    return SystemCalls::Unlink(path);
}

int FaultyCalls::Ftruncate(int fd, off_t length) {
    if (FailsNow("truncate")) {
        errno = errno_;
        return -1;
    }
    return SystemCalls::Ftruncate(fd, length);
}
