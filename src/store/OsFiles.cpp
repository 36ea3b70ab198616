#include "store/OsFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>

#include "store/SystemCalls.h"

namespace {

constexpr const char* kNewContentSuffix = ".tmp-new";
constexpr const char* kCopySuffix = ".tmp-copy";
constexpr const char* kOldContentSuffix = ".tmp-old";
constexpr std::size_t kBlockBytes = std::size_t{64} * 1024;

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

// Gives a new file the mode, owner and group it replaces. Where the process may not give the
// owner (or the group), the file keeps its own; a file system without modes keeps its own too.
void ApplyKeep(int fd, const FileKeep& keep) {
    struct stat st {};
    if (Sys().Fstat(fd, st) == 0 && (st.st_uid != keep.Owner || st.st_gid != keep.Group)) {
        if (Sys().Fchown(fd, keep.Owner, keep.Group) != 0) {
            Sys().Fchown(fd, static_cast<uid_t>(-1), keep.Group);
        }
    }
    // After the owner: a change of owner clears the set-id bits.
    Sys().Fchmod(fd, keep.Mode);
}

// Creates (or empties) a file, lets fill write it, flushes it to the disk and closes it. A file
// that takes the place of another is private until it has that one's mode (keep); a copy, until
// it has its source's permission bits (mode). A symbolic link at path is not followed: the
// program never writes through a link it did not make.
int WriteNewFile(const std::string& path, const std::function<int(int fd)>& fill,
                 const FileKeep* keep = nullptr, const mode_t* mode = nullptr) {
    const int fd = Sys().Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                              keep || mode ? 0600 : 0644);
    if (fd < 0) return errno;
    int e = fill(fd);
    if (e == 0 && keep) ApplyKeep(fd, *keep);
    if (e == 0 && mode && !keep) Sys().Fchmod(fd, *mode);
    if (e == 0 && Sys().Fsync(fd) != 0) e = errno;
    // The descriptor is gone after close, whatever it reports.
    if (Sys().Close(fd) != 0 && e == 0) e = errno;
    return e;
}

// Copies the bytes of an open file to another descriptor from offset 0; length is how many.
int CopyBlocks(int in, int out, FileDigest& digest, std::int64_t& length) {
    digest = FileDigest{};
    length = 0;
    int written = 0;
    const int readError = ReadBlocks(in, [&](const std::uint8_t* data, std::size_t n) {
        written = WriteFully(out, length, data, n);
        digest.Add(data, n);
        length += static_cast<std::int64_t>(n);
        return written == 0;
    });
    return readError ? readError : written;
}

// Copies the bytes of one file into a new file, a block at a time. With sourceMode, a copy that
// keeps no file's mode takes its source's permission bits (never readable by more users than its
// source).
int CopyInto(const std::string& source, const std::string& target, FileDigest& digest,
             const FileKeep* keep = nullptr, bool sourceMode = false) {
    digest = FileDigest{};
    const int in = Sys().Open(source, O_RDONLY | O_CLOEXEC, 0);
    if (in < 0) return errno;
    mode_t mode = 0600;
    struct stat st {};
    if (sourceMode && !keep && Sys().Fstat(in, st) == 0) mode = st.st_mode & 0777;
    const int e = WriteNewFile(
        target,
        [&](int out) {
            std::int64_t length = 0;
            return CopyBlocks(in, out, digest, length);
        },
        keep, sourceMode ? &mode : nullptr);
    Sys().Close(in);
    return e;
}

FileKeep KeepOf(const struct stat& st) {
    return FileKeep{static_cast<unsigned>(st.st_mode & 07777), st.st_uid, st.st_gid};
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
        case ENOTDIR:
        case ELOOP:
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
    fd = Sys().Open(path, O_RDWR | O_CLOEXEC, 0);
    if (fd < 0 && errno == ENOENT) {
        // A missing file is created, but never through a symbolic link whose target is missing
        // (a link to a drive that is not there): O_EXCL does not follow a link.
        fd = Sys().Open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) {
            fd = Sys().Open(path, O_RDWR | O_CLOEXEC, 0);
            if (fd < 0 && errno == ENOENT && OsIsLink(path)) return kErrPathNotFound;
        }
    }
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

std::string OldContentPath(const std::string& path) {
    return path + kOldContentSuffix;
}

int OsWriteNewContent(const std::string& path, const Bytes& content, FileDigest& digest,
                      const FileKeep* keep) {
    if (int e = Injected(FileStep::Replace, path)) return Fail(e);
    const std::string temp = NewContentPath(path);
    digest = FileDigest{};
    digest.Add(content.data(), content.size());
    const int e = WriteNewFile(
        temp, [&](int fd) { return WriteFully(fd, 0, content.data(), content.size()); }, keep);
    if (e != 0) Sys().Unlink(temp);
    return Fail(e);
}

int OsCopyNewContent(const std::string& path, const std::string& source, FileDigest& digest,
                     const FileKeep* keep) {
    if (int e = Injected(FileStep::Copy, source)) return Fail(e);
    const std::string temp = NewContentPath(path);
    const int e = CopyInto(source, temp, digest, keep, true);
    if (e != 0) Sys().Unlink(temp);
    return Fail(e);
}

int OsSaveOldContent(const std::string& path, FileDigest& digest) {
    if (int e = Injected(FileStep::Copy, path)) return Fail(e);
    struct stat st {};
    if (Sys().Stat(path, st) != 0) return Fail(errno);
    const FileKeep keep = KeepOf(st);
    const std::string temp = OldContentPath(path);
    const int e = CopyInto(path, temp, digest, &keep);
    if (e != 0) Sys().Unlink(temp);
    return Fail(e);
}

int OsWriteInPlace(const std::string& path, const std::string& source) {
    if (int e = Injected(FileStep::Write, path)) return Fail(e);
    // The source is a file of the program's own beside path: never read through a link there.
    const int in = Sys().Open(source, O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (in < 0) return Fail(errno);
    const int out = Sys().Open(path, O_WRONLY | O_CLOEXEC, 0);
    if (out < 0) {
        const int e = errno;
        Sys().Close(in);
        return Fail(e);
    }
    FileDigest digest;
    std::int64_t length = 0;
    int e = CopyBlocks(in, out, digest, length);
    if (e == 0 && Sys().Ftruncate(out, static_cast<off_t>(length)) != 0) e = errno;
    if (e == 0 && Sys().Fsync(out) != 0) e = errno;
    if (Sys().Close(out) != 0 && e == 0) e = errno;
    Sys().Close(in);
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
    const int fd = Sys().Open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0);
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
    // A link is replaced at its target, and a replaced file keeps its mode and owner.
    std::string target;
    FileFacts facts;
    if (int e = OsResolveLinks(path, target, facts)) return e;
    const FileKeep keep{facts.Mode, facts.Owner, facts.Group};
    FileDigest digest;
    if (int e = OsWriteNewContent(target, content, digest, facts.Exists ? &keep : nullptr)) {
        return e;
    }
    const std::string temp = NewContentPath(target);
    if (Sys().Rename(temp, target) != 0) {
        const int e = errno;
        Sys().Unlink(temp);
        return Fail(e);
    }
    return OsSyncFolder(FolderOf(target));
}

int OsListFolder(const std::string& folder, std::vector<FolderEntry>& entries) {
    if (int e = Injected(FileStep::List, folder)) return Fail(e);
    std::vector<FolderEntry> sysEntries;
    if (Sys().ListFolder(folder, sysEntries) != 0) {
        return errno == ENOENT ? kErrPathNotFound : Fail(errno);
    }
    entries = std::move(sysEntries);
    return 0;
}

int OsListFolder(const std::string& folder, std::vector<std::string>& names) {
    std::vector<FolderEntry> entries;
    if (int e = OsListFolder(folder, entries)) return e;
    names.clear();
    names.reserve(entries.size());
    for (FolderEntry& entry : entries)
        names.push_back(std::move(entry.Name));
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

bool OsExists(const std::string& path) {
    struct stat st {};
    return Sys().Lstat(path, st) == 0;
}

bool OsIsPlainFile(const std::string& path) {
    struct stat st {};
    return Sys().Lstat(path, st) == 0 && S_ISREG(st.st_mode);
}

bool OsIsLink(const std::string& path) {
    struct stat st {};
    return Sys().Lstat(path, st) == 0 && S_ISLNK(st.st_mode);
}

std::int64_t OsFileLength(const std::string& path) {
    struct stat st {};
    if (Sys().Stat(path, st) != 0) return -1;
    return st.st_size;
}

namespace {

FileFacts FactsOf(const struct stat& st) {
    FileFacts facts;
    facts.Exists = true;
    facts.IsFolder = S_ISDIR(st.st_mode);
    facts.Mode = static_cast<unsigned>(st.st_mode & 07777);
    facts.Owner = st.st_uid;
    facts.Group = st.st_gid;
    facts.Links = st.st_nlink;
    return facts;
}

}  // namespace

namespace {

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A link in a folder open to all with the sticky bit is followed only when it is the process's
// own or the folder owner's, as systems that protect such links do.
bool MayFollow(const std::string& link, const struct stat& linkStat) {
    struct stat folder {};
    if (Sys().Stat(FolderOf(link), folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || linkStat.st_uid == ::geteuid() || linkStat.st_uid == folder.st_uid;
}

}  // namespace

int OsResolveLinks(const std::string& path, std::string& target) {
    FileFacts facts;
    return OsResolveLinks(path, target, facts);
}

int OsResolveLinks(const std::string& path, std::string& target, FileFacts& facts) {
    constexpr int kMostLinks = 40;
    std::string at = path;
    facts = FileFacts{};
    for (int followed = 0;; ++followed) {
        struct stat st {};
        if (Sys().Lstat(at, st) != 0) break;
        if (!S_ISLNK(st.st_mode)) {
            facts = FactsOf(st);
            break;
        }
        if (followed == kMostLinks) return Fail(ELOOP);
        if (!MayFollow(at, st)) return Fail(EACCES);
        std::string text;
        if (Sys().Readlink(at, text) != 0) return Fail(errno);
        if (text.empty()) return Fail(ENOENT);
        at = text.front() == '/' ? text : FolderOf(at).append(text);
    }
    if (at == path) {
        target = path;
        return 0;
    }
    // The folder of the target without links, so that the same link always gives the same path.
    const std::string name = NameOf(at);
    const bool whole = name.empty() || name == "." || name == "..";
    char* real = ::realpath((whole ? at : FolderOf(at)).c_str(), nullptr);
    if (!real) return Fail(errno);
    std::string folder = real;
    std::free(real);
    if (whole) {
        target = folder;
        return 0;
    }
    if (folder.back() != '/') folder += '/';
    target = folder + name;
    return 0;
}

bool OsMayCreateIn(const std::string& folder) {
    return OsIsFolder(folder) && Sys().Access(folder, W_OK | X_OK) == 0;
}

bool OsMayChange(const std::string& path) {
    const std::string folder = FolderOf(path);
    if (!OsMayCreateIn(folder)) return false;
    struct stat dir {};
    struct stat entry {};
    if (Sys().Stat(folder, dir) != 0 || Sys().Lstat(path, entry) != 0) return false;
    if (!(dir.st_mode & S_ISVTX)) return true;
    const uid_t me = ::geteuid();
    return me == 0 || entry.st_uid == me || dir.st_uid == me;
}

bool OsMayWrite(const std::string& path) {
    return Sys().Access(path, W_OK) == 0;
}

bool OsMayRead(const std::string& path) {
    return Sys().Access(path, R_OK) == 0;
}
