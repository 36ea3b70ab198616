#include "store/OsFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

FileFaultHook faultHook;

int Injected(FileStep step, const std::string& path) {
    return faultHook ? faultHook(step, path) : 0;
}

int Fail(int err) {
    return FileErrorFromErrno(err);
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
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A missing folder on the way is a path error, not a missing file.
        if (errno == ENOENT) return kErrPathNotFound;
        return Fail(errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return kErrPathFileAccess;
    }
    return 0;
}

int OsClose(int fd, const std::string& path) {
    if (int e = Injected(FileStep::Close, path)) return Fail(e);
    return ::close(fd) == 0 ? 0 : Fail(errno);
}

int OsLength(int fd, const std::string& path, std::int64_t& length) {
    if (int e = Injected(FileStep::Length, path)) return Fail(e);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Fail(errno);
    length = st.st_size;
    return 0;
}

int OsReadAt(int fd, const std::string& path, std::int64_t offset, std::uint8_t* buf, std::size_t n,
             std::size_t& got) {
    if (int e = Injected(FileStep::Read, path)) return Fail(e);
    got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, buf + got, n - got, offset + static_cast<off_t>(got));
        if (r < 0) {
            if (errno == EINTR) continue;
            return Fail(errno);
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return 0;
}

int OsWriteAt(int fd, const std::string& path, std::int64_t offset, const std::uint8_t* buf,
              std::size_t n) {
    if (int e = Injected(FileStep::Write, path)) return Fail(e);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = ::pwrite(fd, buf + done, n - done, offset + static_cast<off_t>(done));
        if (w < 0) {
            if (errno == EINTR) continue;
            return Fail(errno);
        }
        done += static_cast<std::size_t>(w);
    }
    return 0;
}

int OsDelete(const std::string& path) {
    if (int e = Injected(FileStep::Delete, path)) return Fail(e);
    return ::unlink(path.c_str()) == 0 ? 0 : Fail(errno);
}

namespace {

int WriteWholeFile(const std::string& sysPath, const std::uint8_t* data, std::size_t n,
                   bool syncToDisk) {
    const int fd = ::open(sysPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(fd, data + done, n - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return e;
        }
        done += static_cast<std::size_t>(w);
    }
    if (syncToDisk && ::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        return e;
    }
    return ::close(fd) == 0 ? 0 : errno;
}

int ReadWholeFile(const std::string& sysPath, Bytes& out) {
    const int fd = ::open(sysPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    out.clear();
    std::uint8_t buf[65536];
    for (;;) {
        const ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return e;
        }
        if (r == 0) break;
        out.insert(out.end(), buf, buf + r);
    }
    ::close(fd);
    return 0;
}

}  // namespace

int OsCopy(const std::string& source, const std::string& target) {
    if (int e = Injected(FileStep::Copy, source)) return Fail(e);
    Bytes content;
    if (int e = ReadWholeFile(source, content)) return Fail(e);
    // Copy through a file beside the target, so the target is replaced whole or not at all.
    const std::string temp = target + ".tmp-copy";
    if (int e = WriteWholeFile(temp, content.data(), content.size(), true)) {
        ::unlink(temp.c_str());
        return Fail(e);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        return Fail(e);
    }
    return 0;
}

int OsWriteNewContent(const std::string& path, const Bytes& content) {
    if (int e = Injected(FileStep::Replace, path)) return Fail(e);
    const std::string temp = path + ".tmp-new";
    if (int e = WriteWholeFile(temp, content.data(), content.size(), true)) {
        ::unlink(temp.c_str());
        return Fail(e);
    }
    return 0;
}

int OsPutNewContentInPlace(const std::string& path) {
    const std::string temp = path + ".tmp-new";
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        return Fail(e);
    }
    return 0;
}

void OsDiscardNewContent(const std::string& path) {
    ::unlink((path + ".tmp-new").c_str());
}

int OsReplaceContent(const std::string& path, const Bytes& content) {
    if (int e = OsWriteNewContent(path, content)) return e;
    return OsPutNewContentInPlace(path);
}

int OsListFolder(const std::string& folder, std::vector<std::string>& names) {
    if (int e = Injected(FileStep::List, folder)) return Fail(e);
    names.clear();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return errno == ENOENT ? kErrPathNotFound : Fail(errno);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        names.push_back(name);
    }
    ::closedir(dir);
    return 0;
}

int OsMakeFolder(const std::string& path) {
    if (int e = Injected(FileStep::MakeDir, path)) return Fail(e);
    return ::mkdir(path.c_str(), 0755) == 0 ? 0 : Fail(errno);
}

bool OsIsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool OsIsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::int64_t OsFileLength(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    return st.st_size;
}
