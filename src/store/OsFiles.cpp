#include "store/OsFiles.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>

#include "store/SystemCalls.h"

namespace {

constexpr const char* kNewContentSuffix = ".tmp-new";
constexpr const char* kCopySuffix = ".tmp-copy";
constexpr std::size_t kBlockBytes = 64 * 1024;

FileFaultHook faultHook;

int Injected(FileStep step, const std::string& path) {
    return faultHook ? faultHook(step, path) : 0;
}

int Fail(int err) {
    return FileErrorFromErrno(err);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// The system-call loops below return 0 or an errno.

int ReadFully(int fd, std::int64_t offset, std::uint8_t* buf, std::size_t n, std::size_t& got) {
    got = 0;
    while (got < n) {
        const ssize_t r = Sys().PRead(fd, buf + got, n - got,
                                      static_cast<off_t>(offset) + static_cast<off_t>(got));
        if (r < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return 0;
}

// A short write is followed by another write of the rest, which then reports the reason.
int WriteFully(int fd, std::int64_t offset, const std::uint8_t* buf, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = Sys().PWrite(fd, buf + done, n - done,
                                       static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (w < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (w == 0) return ENOSPC;
        done += static_cast<std::size_t>(w);
    }
    return 0;
}

// Reads a file from its start a block at a time; take returns false to stop.
int ReadBlocks(int fd, const std::function<bool(const std::uint8_t*, std::size_t)>& take) {
    struct stat st {};
    const std::size_t size =
        Sys().Fstat(fd, st) == 0 ? static_cast<std::size_t>(std::max<off_t>(st.st_size, 1)) : 1;
    const std::size_t blockBytes = std::min(size, kBlockBytes);
    const auto block = std::make_unique_for_overwrite<std::uint8_t[]>(blockBytes);
    for (std::int64_t offset = 0;;) {
        std::size_t got = 0;
        if (int e = ReadFully(fd, offset, block.get(), blockBytes, got)) return e;
        if (got > 0 && !take(block.get(), got)) return 0;
        if (got < blockBytes) return 0;
        offset += static_cast<std::int64_t>(got);
    }
}

// Creates (or empties) a file, lets fill write it, flushes it to the disk and closes it.
int WriteNewFile(const std::string& path, const std::function<int(int fd)>& fill) {
    const int fd = Sys().Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int e = fill(fd);
    if (e == 0 && Sys().Fsync(fd) != 0) e = errno;
    // The descriptor is gone after close, whatever it reports.
    if (Sys().Close(fd) != 0 && e == 0) e = errno;
    return e;
}

// Copies the bytes of one file into a new file, a block at a time.
int CopyInto(const std::string& source, const std::string& target, FileDigest& digest) {
    digest = FileDigest{};
    const int in = Sys().Open(source, O_RDONLY | O_CLOEXEC, 0);
    if (in < 0) return errno;
    const int e = WriteNewFile(target, [&](int out) {
        std::int64_t at = 0;
        int written = 0;
        const int readError = ReadBlocks(in, [&](const std::uint8_t* data, std::size_t n) {
            written = WriteFully(out, at, data, n);
            digest.Add(data, n);
            at += static_cast<std::int64_t>(n);
            return written == 0;
        });
        return readError ? readError : written;
    });
    Sys().Close(in);
    return e;
}

}  // namespace

void SetFileFaultHook(FileFaultHook hook) {
    faultHook = std::move(hook);
}

int FileErrorFromErrno(int err) {
    switch (err) {
        case 0:
            return 0;
        case ETIMEDOUT:
            return kErrDeviceTimeout;
        case EIO:
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM:
            return kErrDiskNotReady;
        case EACCES:
        case EPERM:
        case EROFS:
            return kErrPermissionDenied;
        case ENOENT:
            return kErrFileNotFound;
        case ENOTDIR:
            return kErrPathNotFound;
        case ENOSPC:
        case EDQUOT:
            return kErrDiskFull;
        case EEXIST:
            return kErrFileExists;
        case EMFILE:
        case ENFILE:
            return kErrTooManyFiles;
        case ENAMETOOLONG:
        case EINVAL:
        case EBADF:
            return kErrBadFileName;
        case EBUSY:
        case ETXTBSY:
        case EISDIR:
            return kErrPathFileAccess;
        default:
            return kErrDeviceIO;
    }
}

std::string FileErrorDescription(int code) {
    switch (code) {
        case kErrOverflow:
            return "Overflow";
        case kErrDeviceTimeout:
            return "Device timeout";
        case kErrBadFileName:
            return "Bad file name or number";
        case kErrBadRecordNumber:
            return "Bad record number";
        case kErrFileNotFound:
            return "File not found";
        case kErrFileAlreadyOpen:
            return "File already open";
        case kErrDeviceIO:
            return "Device I/O error";
        case kErrFileExists:
            return "File already exists";
        case kErrDiskFull:
            return "Disk full";
        case kErrTooManyFiles:
            return "Too many files";
        case kErrPermissionDenied:
            return "Permission denied";
        case kErrDiskNotReady:
            return "Disk not ready";
        case kErrPathFileAccess:
            return "Path/File access error";
        case kErrPathNotFound:
            return "Path not found";
        default:
            return "Application-defined or object-defined error";
    }
}

int OsOpen(const std::string& path, int& fd) {
    if (int e = Injected(FileStep::Open, path)) return Fail(e);
    if (path.empty()) return kErrBadFileName;
    fd = Sys().Open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A missing folder on the way is a path error, not a missing file.
        if (errno == ENOENT) return kErrPathNotFound;
        return Fail(errno);
    }
    struct stat st {};
    if (Sys().Fstat(fd, st) == 0 && S_ISDIR(st.st_mode)) {
        Sys().Close(fd);
        return kErrPathFileAccess;
    }
    return 0;
}

int OsOpenToRead(const std::string& path, int& fd, std::int64_t& length) {
    if (int e = Injected(FileStep::Open, path)) return Fail(e);
    if (path.empty()) return kErrBadFileName;
    fd = Sys().Open(path, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) return Fail(errno);
    struct stat st {};
    if (Sys().Fstat(fd, st) != 0) {
        const int e = errno;
        Sys().Close(fd);
        return Fail(e);
    }
    if (S_ISDIR(st.st_mode)) {
        Sys().Close(fd);
        return kErrPathFileAccess;
    }
    length = st.st_size;
    return 0;
}

int OsClose(int fd, const std::string& path) {
    if (int e = Injected(FileStep::Close, path)) {
        Sys().Close(fd);
        return Fail(e);
    }
    return Sys().Close(fd) == 0 ? 0 : Fail(errno);
}

int OsLength(int fd, const std::string& path, std::int64_t& length) {
    if (int e = Injected(FileStep::Length, path)) return Fail(e);
    struct stat st {};
    if (Sys().Fstat(fd, st) != 0) return Fail(errno);
    length = st.st_size;
    return 0;
}

int OsReadAt(int fd, const std::string& path, std::int64_t offset, std::uint8_t* buf, std::size_t n,
             std::size_t& got) {
    if (int e = Injected(FileStep::Read, path)) return Fail(e);
    return Fail(ReadFully(fd, offset, buf, n, got));
}

int OsWriteAt(int fd, const std::string& path, std::int64_t offset, const std::uint8_t* buf,
              std::size_t n) {
    if (int e = Injected(FileStep::Write, path)) return Fail(e);
    return Fail(WriteFully(fd, offset, buf, n));
}

int OsDelete(const std::string& path) {
    if (int e = Injected(FileStep::Delete, path)) return Fail(e);
    return Sys().Unlink(path) == 0 ? 0 : Fail(errno);
}

int OsRename(const std::string& from, const std::string& to) {
    if (int e = Injected(FileStep::Rename, to)) return Fail(e);
    return Sys().Rename(from, to) == 0 ? 0 : Fail(errno);
}

int OsSyncFolder(const std::string& folder) {
    const int fd = Sys().Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return Fail(errno);
    const int e = Sys().Fsync(fd) == 0 ? 0 : errno;
    const int c = Sys().Close(fd) == 0 ? 0 : errno;
    return Fail(e ? e : c);
}

void FileDigest::Add(const std::uint8_t* data, std::size_t n) {
    // FNV-1a over the bytes.
    for (std::size_t i = 0; i < n; ++i) {
        Checksum ^= data[i];
        Checksum *= 1099511628211ull;
    }
    Length += static_cast<std::int64_t>(n);
}

std::string NewContentPath(const std::string& path) {
    return path + kNewContentSuffix;
}

int OsWriteNewContent(const std::string& path, const Bytes& content, FileDigest& digest) {
    if (int e = Injected(FileStep::Replace, path)) return Fail(e);
    const std::string temp = NewContentPath(path);
    digest = FileDigest{};
    digest.Add(content.data(), content.size());
    const int e = WriteNewFile(
        temp, [&](int fd) { return WriteFully(fd, 0, content.data(), content.size()); });
    if (e != 0) Sys().Unlink(temp);
    return Fail(e);
}

int OsCopyNewContent(const std::string& path, const std::string& source, FileDigest& digest) {
    if (int e = Injected(FileStep::Copy, source)) return Fail(e);
    const std::string temp = NewContentPath(path);
    const int e = CopyInto(source, temp, digest);
    if (e != 0) Sys().Unlink(temp);
    return Fail(e);
}

int OsWriteFile(const std::string& path, const Bytes& content) {
    return Fail(WriteNewFile(
        path, [&](int fd) { return WriteFully(fd, 0, content.data(), content.size()); }));
}

int OsReadFile(const std::string& path, Bytes& content) {
    content.clear();
    const int fd = Sys().Open(path, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) return Fail(errno);
    const int e = ReadBlocks(fd, [&](const std::uint8_t* data, std::size_t n) {
        content.insert(content.end(), data, data + n);
        return true;
    });
    Sys().Close(fd);
    return Fail(e);
}

int OsDigestFile(const std::string& path, FileDigest& digest) {
    digest = FileDigest{};
    const int fd = Sys().Open(path, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) return Fail(errno);
    const int e = ReadBlocks(fd, [&](const std::uint8_t* data, std::size_t n) {
        digest.Add(data, n);
        return true;
    });
    Sys().Close(fd);
    return Fail(e);
}

int OsCopy(const std::string& source, const std::string& target) {
    if (int e = Injected(FileStep::Copy, source)) return Fail(e);
    // Copy through a file beside the target, so the target is replaced whole or not at all.
    const std::string temp = target + kCopySuffix;
    FileDigest digest;
    int e = CopyInto(source, temp, digest);
    if (e == 0 && Sys().Rename(temp, target) != 0) e = errno;
    if (e != 0) {
        Sys().Unlink(temp);
        return Fail(e);
    }
    return OsSyncFolder(FolderOf(target));
}

int OsReplaceContent(const std::string& path, const Bytes& content) {
    FileDigest digest;
    if (int e = OsWriteNewContent(path, content, digest)) return e;
    const std::string temp = NewContentPath(path);
    if (Sys().Rename(temp, path) != 0) {
        const int e = errno;
        Sys().Unlink(temp);
        return Fail(e);
    }
    return OsSyncFolder(FolderOf(path));
}

int OsListFolder(const std::string& folder, std::vector<std::string>& names) {
    if (int e = Injected(FileStep::List, folder)) return Fail(e);
    std::vector<std::string> sysNames;
    if (Sys().ListFolder(folder, sysNames) != 0) {
        return errno == ENOENT ? kErrPathNotFound : Fail(errno);
    }
    names = std::move(sysNames);
    return 0;
}

int OsMakeFolder(const std::string& path) {
    if (int e = Injected(FileStep::MakeDir, path)) return Fail(e);
    return Sys().Mkdir(path, 0755) == 0 ? 0 : Fail(errno);
}

bool OsIsFile(const std::string& path) {
    struct stat st {};
    return Sys().Stat(path, st) == 0 && !S_ISDIR(st.st_mode);
}

bool OsIsFolder(const std::string& path) {
    struct stat st {};
    return Sys().Stat(path, st) == 0 && S_ISDIR(st.st_mode);
}

std::int64_t OsFileLength(const std::string& path) {
    struct stat st {};
    if (Sys().Stat(path, st) != 0) return -1;
    return st.st_size;
}
