#pragma once
// System calls for tests that fail one chosen call: the Nth of the calls that change files
// (open, write, fsync, syncfs, rename, link, unlink, close, truncate), with a chosen errno, once. A
// failing write writes half of its bytes and reports that short count, and the write of the rest
// then fails; a failing close closes the descriptor (as Linux does) and reports the error. Flushing
// is not done at all: the tests check what a failing call or a killed process leaves, not power
// loss.

#include <functional>
#include <string>

#include "store/SystemCalls.h"

class FaultyCalls : public SystemCalls {
  public:
    // Fails call number n (counted from 1; 0 fails nothing) with err.
    void FailCall(int n, int err) {
        failAt_ = n;
        errno_ = err;
    }
    // How many calls were counted, and whether the chosen one has failed.
    int Counted() const { return counted_; }
    bool HasFailed() const { return failed_; }
    // What the failed call was: "open", "close", "write", "fsync", "fsync folder", "syncfs",
    // "rename", "link", "unlink" or "truncate" (empty before it failed).
    const std::string& FailedCall() const { return failedCall_; }
    // Runs as the chosen call fails, before it returns (a test looks at the files then).
    std::function<void()> OnFail;

    int Open(const std::string& path, int flags, mode_t mode) override;
    int Close(int fd) override;
    ssize_t PWrite(int fd, const void* buf, std::size_t n, off_t offset) override;
    int Fsync(int fd) override;
    int SyncFileSystem(int fd) override;
    int Rename(const std::string& from, const std::string& to) override;
    int RenameNoReplace(const std::string& from, const std::string& to) override;
    int OpenUnnamed(const std::string& folder, mode_t mode) override;
    int LinkUnnamed(int fd, const std::string& path) override;
    int Unlink(const std::string& path) override;
    int Ftruncate(int fd, off_t length) override;

  private:
    bool FailsNow(const char* call);

    int failAt_ = 0;
    int errno_ = 0;
    int counted_ = 0;
    bool failed_ = false;
    std::string failedCall_;
    int failNextWriteOf_ = -1;
};

// Installs calls for the life of a scope.
class InstalledCalls {
  public:
    explicit InstalledCalls(SystemCalls& calls) { SetSystemCalls(&calls); }
    ~InstalledCalls() { SetSystemCalls(nullptr); }
    InstalledCalls(const InstalledCalls&) = delete;
    InstalledCalls& operator=(const InstalledCalls&) = delete;
};
