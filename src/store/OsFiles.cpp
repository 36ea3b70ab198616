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
#include "store/WorkingFiles.h"

namespace {

constexpr std::size_t kBlockBytes = std::size_t{64} * 1024;

FileFaultHook faultHook;

int Injected(FileStep step, const std::string& path) {
    return faultHook ? faultHook(step, path) : 0;
}

// The helpers below return 0 or the reason a step failed: an errno, or one of these reasons of
// this file's own about the path the helper was given. A public operation turns the reason into
// a FileError (Fail), naming the path where the entry under it is what failed.
constexpr int kNotRegular = -1;   // the entry under a name is no regular file
constexpr int kNameTaken = -2;    // a file is there where a new file was to be made
constexpr int kLinkRefused = -3;  // a link that is not followed (see MayFollow)

FileError Fail(int reason, const std::string& path) {
    if (reason == kNotRegular) return {kErrNotAFile, path};
    if (reason == kNameTaken) return {kErrNameTaken, path};
    if (reason == kLinkRefused) return {kErrLinkRefused, path};
    return FileErrorFromErrno(reason);
}

// Follows the symbolic links from path as OsResolveLinks does: 0 with target the file they lead
// to, or the reason (kLinkRefused with refused the link not followed).
int FollowLinks(const std::string& path, std::string& target, struct stat* targetStat,
                std::string* refused);

// The facts st of an open file: 0 when it is a regular file, else the reason (a failed look, or
// anything else under its name).
int RegularFacts(int fd, struct stat& st) {
    if (Sys().Fstat(fd, st) != 0) return errno;
    return S_ISREG(st.st_mode) ? 0 : kNotRegular;
}

// Opens a file that is there only when it is a regular file (or a link leads to one): anything
// else under its name (a folder, a FIFO, a device, a socket) is refused, and no open waits (a
// FIFO would wait for a writer). A data file is opened many times in a row, so the name is not
// looked at before: the one look at what was opened decides, and only a failed open (a folder
// opened to write, a socket, a FIFO without a reader opened to write) looks at the name, to tell
// an entry that is no file from any other failure. The open follows no link: only when the name
// is one are its links looked at, and followed where MayFollow allows (the file they lead to is
// then opened, itself without following a link). Returns the descriptor with st its facts, or -1
// with the reason in err (kLinkRefused with refused the link).
int OpenRegular(const std::string& path, int flags, struct stat& st, int& err,
                std::string* refused = nullptr) {
    constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = Sys().Open(path, flags | kOpenFlags, 0);
    if (fd < 0 && errno == ELOOP) {
        // The name is a link (or a loop of links).
        std::string target;
        struct stat targetStat {};
        if ((err = FollowLinks(path, target, &targetStat, refused)) != 0) return -1;
        fd = Sys().Open(target, flags | kOpenFlags, 0);
    }
    if (fd < 0) {
        err = errno;
        if (err != ENOENT && Sys().Stat(path, st) == 0 && !S_ISREG(st.st_mode)) {
            err = kNotRegular;
        }
        return -1;
    }
    if ((err = RegularFacts(fd, st)) != 0) {
        Sys().Close(fd);
        return -1;
    }
    return fd;
}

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

// Reads a file of size bytes from its start a block at a time; take returns false to stop.
int ReadBlocks(int fd, off_t size,
               const std::function<bool(const std::uint8_t*, std::size_t)>& take) {
    const std::size_t blockBytes =
        std::min(static_cast<std::size_t>(std::max<off_t>(size, 1)), kBlockBytes);
    const auto block = std::make_unique_for_overwrite<std::uint8_t[]>(blockBytes);
    for (std::int64_t offset = 0;;) {
        std::size_t got = 0;
        if (int e = ReadFully(fd, offset, block.get(), blockBytes, got)) return e;
        if (got > 0 && !take(block.get(), got)) return 0;
        if (got < blockBytes) return 0;
        offset += static_cast<std::int64_t>(got);
    }
}

// Gives a new file (whose facts are st) the mode, owner and group it replaces. Where the process
// may not give the owner (or the group), the file keeps its own; a file system without modes
// keeps its own too.
void ApplyKeep(int fd, const struct stat& st, const FileKeep& keep) {
    if (st.st_uid != keep.Owner || st.st_gid != keep.Group) {
        if (Sys().Fchown(fd, keep.Owner, keep.Group) != 0) {
            Sys().Fchown(fd, static_cast<uid_t>(-1), keep.Group);
        }
    }
    // After the owner: a change of owner clears the set-id bits.
    Sys().Fchmod(fd, keep.Mode);
}

// Creates a file under a free name only (a file that is there is never touched: kNameTaken), lets
// fill write it, flushes it to the disk (unless a flush of its file system will) and closes it; a
// file that fails is removed again. A file that takes the place of another is private until it
// has that one's mode (keep); a copy, until it has its source's permission bits (mode).
int WriteNewFile(const std::string& path, const std::function<int(int fd)>& fill,
                 const FileKeep* keep, const mode_t* mode, NewFileFlush flush) {
    const int fd = Sys().Open(
        path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
        keep || mode ? 0600 : 0644);
    if (fd < 0) return errno == EEXIST ? kNameTaken : errno;
    struct stat st {};
    int e = 0;
    if (keep && Sys().Fstat(fd, st) != 0) e = errno;
    if (e == 0) e = fill(fd);
    if (e == 0 && keep) ApplyKeep(fd, st, *keep);
    if (e == 0 && mode && !keep) Sys().Fchmod(fd, *mode);
    if (e == 0 && flush == NewFileFlush::Now && Sys().Fsync(fd) != 0) e = errno;
    // The descriptor is gone after close, whatever it reports.
    if (Sys().Close(fd) != 0 && e == 0) e = errno;
    if (e != 0) Sys().Unlink(path);
    return e;
}

// Copies the bytes of an open file to another descriptor from offset 0; length is how many.
int CopyBlocks(int in, int out, FileDigest& digest, std::int64_t& length) {
    digest = FileDigest{};
    length = 0;
    int written = 0;
    struct stat st {};
    const int readError = ReadBlocks(in, Sys().Fstat(in, st) == 0 ? st.st_size : 1,
                                     [&](const std::uint8_t* data, std::size_t n) {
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
FileError CopyInto(const std::string& source, const std::string& target, FileDigest& digest,
                   const FileKeep* keep, bool sourceMode, NewFileFlush flush) {
    digest = FileDigest{};
    struct stat st {};
    int e = 0;
    std::string refused;
    const int in = OpenRegular(source, O_RDONLY, st, e, &refused);
    if (in < 0) return Fail(e, e == kLinkRefused ? refused : source);
    const mode_t mode = st.st_mode & 0777;
    e = WriteNewFile(
        target,
        [&](int out) {
            std::int64_t length = 0;
            return CopyBlocks(in, out, digest, length);
        },
        keep, sourceMode && !keep ? &mode : nullptr, flush);
    Sys().Close(in);
    return Fail(e, target);
}

FileKeep KeepOf(const struct stat& st) {
    return FileKeep{static_cast<unsigned>(st.st_mode & 07777), st.st_uid, st.st_gid};
}

}  // namespace

FileError Named(FileError error, const std::string& path) {
    if (error && error.Path.empty()) error.Path = path;
    return error;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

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
        case kErrNotAFile:
            return "Not a file";
        case kErrNameTaken:
            return "File already exists";
        case kErrLinkRefused:
            return "Link not followed";
        case kErrNotReplaceable:
            return "Permission denied";
        default:
            return "Application-defined or object-defined error";
    }
}

FileError OsOpen(const std::string& path, int& fd) {
    if (int e = Injected(FileStep::Open, path)) return {FileErrorFromErrno(e), path};
    if (path.empty()) return kErrBadFileName;
    struct stat st {};
    int e = 0;
    std::string refused;
    fd = OpenRegular(path, O_RDWR, st, e, &refused);
    if (fd < 0 && e == kLinkRefused) return Fail(e, refused);
    if (fd < 0 && e == ENOENT) {
        // A missing file is created, but never through a symbolic link whose target is missing
        // (a link to a drive that is not there): O_EXCL does not follow a link.
        fd = Sys().Open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        e = fd < 0 ? errno : 0;
        if (fd < 0 && e == EEXIST) {
            fd = OpenRegular(path, O_RDWR, st, e, &refused);
            if (fd < 0 && e == kLinkRefused) return Fail(e, refused);
            if (fd < 0 && e == ENOENT && OsIsLink(path)) return {kErrPathNotFound, path};
        }
    }
    // A missing folder on the way is a path error, not a missing file.
    if (fd < 0) return e == ENOENT ? FileError{kErrPathNotFound, path} : Named(Fail(e, path), path);
    return {};
}

FileError OsOpenToRead(const std::string& path, int& fd, std::int64_t& length) {
    if (int e = Injected(FileStep::Open, path)) return {FileErrorFromErrno(e), path};
    if (path.empty()) return kErrBadFileName;
    struct stat st {};
    int e = 0;
    std::string refused;
    fd = OpenRegular(path, O_RDONLY, st, e, &refused);
    if (fd < 0) return Named(Fail(e, e == kLinkRefused ? refused : path), path);
    length = st.st_size;
    return {};
}

int OsClose(int fd, const std::string& path) {
    if (int e = Injected(FileStep::Close, path)) {
        Sys().Close(fd);
        return FileErrorFromErrno(e);
    }
    return Sys().Close(fd) == 0 ? 0 : FileErrorFromErrno(errno);
}

int OsLength(int fd, const std::string& path, std::int64_t& length) {
    if (int e = Injected(FileStep::Length, path)) return FileErrorFromErrno(e);
    struct stat st {};
    if (Sys().Fstat(fd, st) != 0) return FileErrorFromErrno(errno);
    length = st.st_size;
    return 0;
}

int OsReadAt(int fd, const std::string& path, std::int64_t offset, std::uint8_t* buf, std::size_t n,
             std::size_t& got) {
    if (int e = Injected(FileStep::Read, path)) return FileErrorFromErrno(e);
    return FileErrorFromErrno(ReadFully(fd, offset, buf, n, got));
}

int OsWriteAt(int fd, const std::string& path, std::int64_t offset, const std::uint8_t* buf,
              std::size_t n) {
    if (int e = Injected(FileStep::Write, path)) return FileErrorFromErrno(e);
    return FileErrorFromErrno(WriteFully(fd, offset, buf, n));
}

int OsDelete(const std::string& path) {
    if (int e = Injected(FileStep::Delete, path)) return FileErrorFromErrno(e);
    return Sys().Unlink(path) == 0 ? 0 : FileErrorFromErrno(errno);
}

int OsRename(const std::string& from, const std::string& to) {
    if (int e = Injected(FileStep::Rename, to)) return FileErrorFromErrno(e);
    return Sys().Rename(from, to) == 0 ? 0 : FileErrorFromErrno(errno);
}

FileError OsRenameToFreeName(const std::string& from, const std::string& to) {
    if (int e = Injected(FileStep::Rename, to)) return FileErrorFromErrno(e);
    if (Sys().RenameNoReplace(from, to) == 0) return {};
    if (errno != EEXIST) return FileErrorFromErrno(errno);
    return Fail(OsIsNeitherFileNorLink(to) ? kNotRegular : kNameTaken, to);
}

int OsSyncFolder(const std::string& folder) {
    const int fd = Sys().Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return FileErrorFromErrno(errno);
    const int e = Sys().Fsync(fd) == 0 ? 0 : errno;
    const int c = Sys().Close(fd) == 0 ? 0 : errno;
    return FileErrorFromErrno(e ? e : c);
}

void FileDigest::Add(const std::uint8_t* data, std::size_t n) {
    // FNV-1a over the bytes.
    for (std::size_t i = 0; i < n; ++i) {
        Checksum ^= data[i];
        Checksum *= 1099511628211ull;
    }
    Length += static_cast<std::int64_t>(n);
}

FileError OsWriteNewContent(const std::string& path, const std::string& newPath,
                            const Bytes& content, FileDigest& digest, const FileKeep* keep,
                            NewFileFlush flush) {
    if (int e = Injected(FileStep::Replace, path)) return FileErrorFromErrno(e);
    digest = FileDigest{};
    digest.Add(content.data(), content.size());
    return Fail(
        WriteNewFile(
            newPath, [&](int fd) { return WriteFully(fd, 0, content.data(), content.size()); },
            keep, nullptr, flush),
        newPath);
}

FileError OsMakeWholeFile(const std::string& path, const Bytes& content, const FileKeep* keep) {
    const auto fill = [&](int fd) { return WriteFully(fd, 0, content.data(), content.size()); };
    // A file system without files that have no name (or a system without /proc to name one):
    // the file is made under its name and written there.
    const auto underItsName = [&] {
        return Fail(WriteNewFile(path, fill, keep, nullptr, NewFileFlush::Now), path);
    };
    const int fd = Sys().OpenUnnamed(FolderOf(path), keep ? 0600 : 0644);
    if (fd < 0) {
        const bool unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
        return unsupported ? underItsName() : FileErrorFromErrno(errno);
    }
    int e = fill(fd);
    if (e == 0 && keep) {
        struct stat st {};
        if (Sys().Fstat(fd, st) != 0) {
            e = errno;
        } else {
            ApplyKeep(fd, st, *keep);
        }
    }
    if (e == 0 && Sys().Fsync(fd) != 0) e = errno;
    bool named = false;
    if (e == 0) {
        named = Sys().LinkUnnamed(fd, path) == 0;
        if (!named) e = errno;
    }
    if (Sys().Close(fd) != 0 && e == 0) e = errno;
    if (named) {
        // A failed step leaves nothing under the name.
        if (e != 0) Sys().Unlink(path);
        return FileErrorFromErrno(e);
    }
    if (e == ENOENT) return underItsName();
    return Fail(e == EEXIST ? kNameTaken : e, path);
}

FileError OsCopyNewContent(const std::string& newPath, const std::string& source,
                           FileDigest& digest, const FileKeep* keep, NewFileFlush flush) {
    if (int e = Injected(FileStep::Copy, source)) return FileErrorFromErrno(e);
    return CopyInto(source, newPath, digest, keep, true, flush);
}

FileError OsSaveOldContent(const std::string& path, const std::string& oldPath, FileDigest& digest,
                           NewFileFlush flush) {
    if (int e = Injected(FileStep::Copy, path)) return FileErrorFromErrno(e);
    struct stat st {};
    if (Sys().Stat(path, st) != 0) return FileErrorFromErrno(errno);
    const FileKeep keep = KeepOf(st);
    return CopyInto(path, oldPath, digest, &keep, false, flush);
}

FileSystemFlush::~FileSystemFlush() {
    for (const Watched& w : watched_)
        Sys().Close(w.Fd);
}

int FileSystemFlush::Watch(const std::string& folder) {
    for (const Watched& w : watched_) {
        if (w.Folder == folder) return 0;
    }
    const int fd = Sys().Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return FileErrorFromErrno(errno);
    watched_.push_back({folder, fd});
    return 0;
}

int FileSystemFlush::Flush() {
    for (const Watched& w : watched_) {
        if (Sys().SyncFileSystem(w.Fd) != 0) return FileErrorFromErrno(errno);
    }
    return 0;
}

FileError OsWriteInPlace(const std::string& path, const std::string& source) {
    if (int e = Injected(FileStep::Write, path)) return FileErrorFromErrno(e);
    // The source is a file of the program's own beside path: never read through a link there.
    const int in = Sys().Open(source, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (in < 0) return FileErrorFromErrno(errno);
    struct stat st {};
    int e = RegularFacts(in, st);
    if (e != 0) {
        Sys().Close(in);
        return Fail(e, source);
    }
    const int out = OpenRegular(path, O_WRONLY, st, e);
    if (out < 0) {
        Sys().Close(in);
        return Fail(e, path);
    }
    FileDigest digest;
    std::int64_t length = 0;
    e = CopyBlocks(in, out, digest, length);
    if (e == 0 && Sys().Ftruncate(out, static_cast<off_t>(length)) != 0) e = errno;
    if (e == 0 && Sys().Fsync(out) != 0) e = errno;
    if (Sys().Close(out) != 0 && e == 0) e = errno;
    Sys().Close(in);
    return FileErrorFromErrno(e);
}

FileError OsReadFile(const std::string& path, std::size_t mostBytes, Bytes& content, bool* own) {
    content.clear();
    const int fd = Sys().Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0) {
        // A symbolic link, or a FIFO or socket that cannot be opened, is no file of the program's.
        struct stat st {};
        const int err = errno;
        if (err == ELOOP || (err != ENOENT && Sys().Lstat(path, st) == 0 && !S_ISREG(st.st_mode)))
            return {kErrNotAFile, path};
        return Fail(err, path);
    }
    struct stat st {};
    int e = RegularFacts(fd, st);
    if (e != 0) {
        Sys().Close(fd);
        return Fail(e, path);
    }
    if (own) *own = st.st_uid == ::geteuid();
    if (static_cast<std::uint64_t>(st.st_size) > mostBytes) {
        Sys().Close(fd);
        return kErrOverflow;
    }
    e = ReadBlocks(fd, st.st_size, [&](const std::uint8_t* data, std::size_t n) {
        content.insert(content.end(), data, data + n);
        // A file that grew meanwhile is read no further than its limit.
        return content.size() <= mostBytes;
    });
    Sys().Close(fd);
    if (e == 0 && content.size() > mostBytes) return kErrOverflow;
    return FileErrorFromErrno(e);
}

FileError OsDigestFile(const std::string& path, FileDigest& digest) {
    digest = FileDigest{};
    const int fd = Sys().Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) return FileErrorFromErrno(errno);
    struct stat st {};
    int e = RegularFacts(fd, st);
    if (e == 0) {
        e = ReadBlocks(fd, st.st_size, [&](const std::uint8_t* data, std::size_t n) {
            digest.Add(data, n);
            return true;
        });
    }
    Sys().Close(fd);
    return Fail(e, path);
}

FileError OsCopy(const std::string& source, const std::string& target) {
    if (int e = Injected(FileStep::Copy, source)) return FileErrorFromErrno(e);
    // Copy through a file beside the target, under a free name, so the target is replaced whole or
    // not at all.
    const std::string temp = FreePathBeside(target, kCopyTail);
    if (temp.empty()) return {kErrNameTaken, target + std::string(kCopyTail)};
    FileDigest digest;
    FileError e = CopyInto(source, temp, digest, nullptr, false, NewFileFlush::Now);
    if (!e && Sys().Rename(temp, target) != 0) e = FileErrorFromErrno(errno);
    if (e) {
        Sys().Unlink(temp);
        return e;
    }
    return OsSyncFolder(FolderOf(target));
}

int OsListFolder(const std::string& folder, std::vector<FolderEntry>& entries) {
    if (int e = Injected(FileStep::List, folder)) return FileErrorFromErrno(e);
    std::vector<FolderEntry> sysEntries;
    if (Sys().ListFolder(folder, sysEntries) != 0) {
        return errno == ENOENT ? kErrPathNotFound : FileErrorFromErrno(errno);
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
    if (int e = Injected(FileStep::MakeDir, path)) return FileErrorFromErrno(e);
    return Sys().Mkdir(path, 0755) == 0 ? 0 : FileErrorFromErrno(errno);
}

bool OsLeadsToNonFolder(const std::string& path) {
    struct stat st {};
    return Sys().Stat(path, st) == 0 && !S_ISDIR(st.st_mode);
}

bool OsLeadsToRegularFile(const std::string& path) {
    struct stat st {};
    return Sys().Stat(path, st) == 0 && S_ISREG(st.st_mode);
}

bool OsIsFolder(const std::string& path) {
    struct stat st {};
    return Sys().Stat(path, st) == 0 && S_ISDIR(st.st_mode);
}

bool OsExists(const std::string& path) {
    struct stat st {};
    return Sys().Lstat(path, st) == 0;
}

bool OsIsRegularFileNotLink(const std::string& path) {
    struct stat st {};
    return Sys().Lstat(path, st) == 0 && S_ISREG(st.st_mode);
}

bool OsIsLink(const std::string& path) {
    struct stat st {};
    return Sys().Lstat(path, st) == 0 && S_ISLNK(st.st_mode);
}

bool OsIsNeitherFileNorLink(const std::string& path) {
    struct stat st {};
    return Sys().Lstat(path, st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode);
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
    facts.IsRegular = S_ISREG(st.st_mode);
    facts.Mode = static_cast<unsigned>(st.st_mode & 07777);
    facts.Owner = st.st_uid;
    facts.Group = st.st_gid;
    facts.Links = st.st_nlink;
    return facts;
}

// A link in a folder that other users may write is followed only when it is the running user's
// own or the folder owner's, as systems that protect links in shared folders do, whatever they are
// set to.
bool MayFollow(const std::string& link, const struct stat& linkStat) {
    struct stat folder {};
    if (Sys().Stat(FolderOf(link), folder) != 0) return false;
    const bool othersMayWrite = (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return !othersMayWrite || linkStat.st_uid == ::geteuid() || linkStat.st_uid == folder.st_uid;
}

int FollowLinks(const std::string& path, std::string& target, struct stat* targetStat,
                std::string* refused) {
    constexpr int kMostLinks = 40;
    std::string at = path;
    bool found = false;
    for (int followed = 0;; ++followed) {
        struct stat st {};
        if (Sys().Lstat(at, st) != 0) break;
        if (!S_ISLNK(st.st_mode)) {
            if (targetStat) *targetStat = st;
            found = true;
            break;
        }
        if (followed == kMostLinks) return ELOOP;
        if (!MayFollow(at, st)) {
            if (refused) *refused = at;
            return kLinkRefused;
        }
        std::string text;
        if (Sys().Readlink(at, text) != 0) return errno;
        if (text.empty()) return ENOENT;
        at = text.front() == '/' ? text : FolderOf(at).append(text);
    }
    if (!found && targetStat) *targetStat = {};
    if (at == path) {
        target = path;
        return 0;
    }
    // The folder of the target without links, so that the same link always gives the same path.
    const std::string name = NameOf(at);
    const bool whole = name.empty() || name == "." || name == "..";
    char* real = ::realpath((whole ? at : FolderOf(at)).c_str(), nullptr);
    if (!real) return errno;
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

}  // namespace

FileError OsResolveLinks(const std::string& path, std::string& target) {
    FileFacts facts;
    return OsResolveLinks(path, target, facts);
}

FileError OsResolveLinks(const std::string& path, std::string& target, FileFacts& facts) {
    struct stat st {};
    std::string refused;
    facts = FileFacts{};
    if (const int e = FollowLinks(path, target, &st, &refused)) return Fail(e, refused);
    if (st.st_mode != 0) facts = FactsOf(st);
    return {};
}

bool OsMayCreateIn(const std::string& folder) {
    return OsIsFolder(folder) && Sys().Access(folder, W_OK | X_OK) == 0;
}

FolderRights OsFolderRights(const std::string& folder) {
    FolderRights rights;
    struct stat dir {};
    if (Sys().Stat(folder, dir) != 0 || !S_ISDIR(dir.st_mode)) return rights;
    rights.MayCreate = Sys().Access(folder, W_OK | X_OK) == 0;
    rights.Sticky = (dir.st_mode & S_ISVTX) != 0;
    rights.Owner = dir.st_uid;
    return rights;
}

bool OsMayChangeEntry(const FolderRights& rights, unsigned entryOwner) {
    if (!rights.MayCreate) return false;
    if (!rights.Sticky) return true;
    const uid_t me = ::geteuid();
    return me == 0 || entryOwner == me || rights.Owner == me;
}

bool OsMayChange(const std::string& path) {
    struct stat entry {};
    if (Sys().Lstat(path, entry) != 0) return false;
    return OsMayChangeEntry(OsFolderRights(FolderOf(path)), entry.st_uid);
}

bool OsMayWrite(const std::string& path) {
    return Sys().Access(path, W_OK) == 0;
}

bool OsMayRead(const std::string& path) {
    return Sys().Access(path, R_OK) == 0;
}
