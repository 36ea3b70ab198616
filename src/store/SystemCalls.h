#pragma once
// The system calls under the store's file operations. Every file operation of the store goes
// through the installed SystemCalls, so that a test can install one that fails a chosen call
// (and so check what each failure leaves on disk). Paths are the file system's bytes.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

// An entry of a folder: its name, and whether it is a symbolic link (the entry itself).
struct FolderEntry {
    std::string Name;
    bool IsLink = false;
};

class SystemCalls {
  public:
    virtual ~SystemCalls() = default;
    // Each returns what the system call returns: -1 with errno set on failure.
    virtual int Open(const std::string& path, int flags, mode_t mode);
    virtual int Close(int fd);
    virtual ssize_t PRead(int fd, void* buf, std::size_t n, off_t offset);
    virtual ssize_t PWrite(int fd, const void* buf, std::size_t n, off_t offset);
    virtual int Fsync(int fd);
    // Flushes everything written to the file system that fd lies on (syncfs).
    virtual int SyncFileSystem(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    // A rename that never replaces: EEXIST when there is an entry at to.
    virtual int RenameNoReplace(const std::string& from, const std::string& to);
    // A new file without a name in a folder, open for writing (O_TMPFILE): a descriptor, or -1
    // with errno set (EOPNOTSUPP, EISDIR or EINVAL where the file system makes none).
    virtual int OpenUnnamed(const std::string& folder, mode_t mode);
    // Gives such a file its name at path (never replacing: EEXIST when there is an entry).
    virtual int LinkUnnamed(int fd, const std::string& path);
    virtual int Unlink(const std::string& path);
    virtual int Fstat(int fd, struct stat& st);
    virtual int Stat(const std::string& path, struct stat& st);
    // The entry itself: a symbolic link is not followed.
    virtual int Lstat(const std::string& path, struct stat& st);
    // The text of a symbolic link (without a terminating zero).
    virtual int Readlink(const std::string& path, std::string& text);
    virtual int Ftruncate(int fd, off_t length);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Fchown(int fd, uid_t owner, gid_t group);
    // Whether the process, under its effective user and group, may use path as mode asks
    // (R_OK, W_OK, X_OK).
    virtual int Access(const std::string& path, int mode);
    virtual int Mkdir(const std::string& path, mode_t mode);
    // The entries of a folder in the order the system lists them, "." and ".." left out.
    virtual int ListFolder(const std::string& path, std::vector<FolderEntry>& entries);
};

// The installed calls; SetSystemCalls(nullptr) installs the real ones again.
SystemCalls& Sys();
void SetSystemCalls(SystemCalls* calls);
