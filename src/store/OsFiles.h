#pragma once
// The operating-system file operations under the data store. Paths are the file system's own
// bytes (UTF-8 on Linux), passed to the system as they are. Every operation returns 0 or the
// program's error code (see FileErrorCode), so that callers can hand a failure to the file-error
// handling.
//
// Tests can make any step fail with a chosen errno through SetFileFaultHook, or any single
// system call through SetSystemCalls (store/SystemCalls.h).

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "store/ByteCodec.h"
#include "store/SystemCalls.h"

enum class FileStep {
    Open,
    Close,
    Length,
    Read,
    Write,
    Delete,
    Copy,
    Replace,
    List,
    MakeDir,
    Rename
};

// The program's error codes of file failures.
enum FileErrorCode : int {
    kErrOverflow = 6,
    kErrDeviceTimeout = 25,
    kErrBadFileName = 52,
    kErrBadRecordNumber = 63,
    kErrFileNotFound = 53,
    kErrFileAlreadyOpen = 55,
    kErrDeviceIO = 57,
    kErrFileExists = 58,
    kErrDiskFull = 61,
    kErrTooManyFiles = 67,
    kErrPermissionDenied = 70,
    kErrDiskNotReady = 71,
    kErrPathFileAccess = 75,
    kErrPathNotFound = 76,
    // The program's own: an entry under a name of the program's that is no regular file (a
    // folder, a FIFO, a device, a socket), which is never read, written, deleted or replaced;
    // and a file that stands where the program was to make a new file of its own, which is never
    // touched. Their failures name the file.
    kErrNotAFile = 1001,
    kErrNameTaken = 1002,
    // A symbolic link that is not followed: in a folder that other users may write, it belongs
    // neither to the user running the program nor to the folder's owner. Its failure names it.
    kErrLinkRefused = 1003,
    // A file of the program's that this user may not replace (another user's file in a folder
    // with the sticky bit, or one in a folder the user may not write), or a folder the user may
    // not write. Its failure names it.
    kErrNotReplaceable = 1004,
};

// A failed file step: the program's error code (0 for none) and, where the entry under a file's
// name is what failed (no file, a file in the way of a new one, a link that leads to no file),
// that file, which the message names. A code alone converts to a failure that names no file.
struct FileError {
    int Code = 0;
    std::string Path;

    FileError() = default;
    FileError(int code) : Code(code) {}  // a code alone is the usual failure
    FileError(int code, std::string path) : Code(code), Path(std::move(path)) {}
    explicit operator bool() const { return Code != 0; }
    friend bool operator==(const FileError& error, int code) { return error.Code == code; }
};

// error naming path, where it names no file yet (no failure stays no failure).
FileError Named(FileError error, const std::string& path);

// The folder of a path, ending with '/' ("./" for a name without a folder), and the name in it.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

int FileErrorFromErrno(int err);
// A fixed English description of an error code.
std::string FileErrorDescription(int code);

// Returns the errno to inject for a step on a path, or 0 to let the step run.
using FileFaultHook = std::function<int(FileStep step, const std::string& path)>;
void SetFileFaultHook(FileFaultHook hook);

// Read and write; a missing file is created, but not through a symbolic link whose target is
// missing (that is a path not found, naming the link). Here and below, a file that is there is
// opened only when it is a regular file (or a link leads to one), and no open waits: anything
// else under its name is kErrNotAFile. A symbolic link is followed only as OsResolveLinks
// follows it; the open of a file that is no link looks at nothing more.
FileError OsOpen(const std::string& path, int& fd);
// Opens an existing file for reading only and gives its length, from one size check. A missing
// file is kErrFileNotFound (nothing is created).
FileError OsOpenToRead(const std::string& path, int& fd, std::int64_t& length);
// Closes a descriptor. The descriptor is gone afterwards even when the close reports an error
// (the system frees it either way), so a failed close must never be repeated.
int OsClose(int fd, const std::string& path);
int OsLength(int fd, const std::string& path, std::int64_t& length);
// Reads up to n bytes at offset; got is how many were there.
int OsReadAt(int fd, const std::string& path, std::int64_t offset, std::uint8_t* buf, std::size_t n,
             std::size_t& got);
int OsWriteAt(int fd, const std::string& path, std::int64_t offset, const std::uint8_t* buf,
              std::size_t n);
int OsDelete(const std::string& path);
int OsRename(const std::string& from, const std::string& to);
// The same where nothing is at to: an entry that is there is never replaced (kErrNameTaken, or
// kErrNotAFile when it is no file).
FileError OsRenameToFreeName(const std::string& from, const std::string& to);
// Flushes a folder's entries (renames, new and deleted files) to the disk.
int OsSyncFolder(const std::string& folder);
// Copies a file to another path, replacing it in one step (the copy is written beside the target
// and renamed over it), reading and writing a block at a time.
FileError OsCopy(const std::string& source, const std::string& target);

// The length and a checksum of a file's bytes, to tell a complete new file from a torn one.
struct FileDigest {
    std::int64_t Length = 0;
    std::uint64_t Checksum = 14695981039346656037ull;
    void Add(const std::uint8_t* data, std::size_t n);
    bool operator==(const FileDigest&) const = default;
};

// What a replaced file keeps: its permission bits, its owner and its group.
struct FileKeep {
    unsigned Mode = 0;
    unsigned Owner = 0;
    unsigned Group = 0;
};

// When a new file reaches the disk: flushed on its own as it is written (Now), or with the other
// new files of its file system by a FileSystemFlush watching its folder (Later), which makes many
// new files durable with one flush.
enum class NewFileFlush { Now, Later };

// The new content of the file at path is written beside it, under a free name newPath
// (store/WorkingFiles.h), and flushed to the disk before it is put in place. A new file is made
// only under a free name: a file that is there is never touched (kErrNameTaken, naming it). A
// failed write leaves nothing there. With keep, the new file gets that mode, and that owner and
// group where the process may set them (it is private to the process's user until then).
FileError OsWriteNewContent(const std::string& path, const std::string& newPath,
                            const Bytes& content, FileDigest& digest,
                            const FileKeep* keep = nullptr, NewFileFlush flush = NewFileFlush::Now);
// Makes a small new file at path, under a free name, that never holds a part of its content: the
// content is written to a file without a name in the folder, flushed, and only then named, so
// that an interruption leaves no file or the whole one; where the file system makes no file
// without a name, the file is made under its name and written there. With keep, the file gets
// that mode, and that owner and group where the process may set them.
FileError OsMakeWholeFile(const std::string& path, const Bytes& content,
                          const FileKeep* keep = nullptr);
// The same with the bytes of another file as the new content. Without keep, the new file gets
// the source's permission bits.
FileError OsCopyNewContent(const std::string& newPath, const std::string& source,
                           FileDigest& digest, const FileKeep* keep = nullptr,
                           NewFileFlush flush = NewFileFlush::Now);
// A copy of a file's present content beside it, under a free name oldPath, with the file's mode
// and owner; a failed copy leaves nothing.
FileError OsSaveOldContent(const std::string& path, const std::string& oldPath, FileDigest& digest,
                           NewFileFlush flush = NewFileFlush::Now);

// Makes the files written in folders since they were watched durable together: one flush of each
// folder's file system (syncfs) brings every file written there, content and entry, to the disk,
// as each file's own flush would. A folder is watched before its first file is written, so that a
// write that fails to reach the disk in between fails the flush too (the system reports it from
// Linux 5.8 on).
class FileSystemFlush {
  public:
    FileSystemFlush() = default;
    ~FileSystemFlush();
    FileSystemFlush(const FileSystemFlush&) = delete;
    FileSystemFlush& operator=(const FileSystemFlush&) = delete;

    // Watches folder (ending with '/'); a folder watched already costs nothing.
    int Watch(const std::string& folder);
    // Flushes the file system of every folder watched.
    int Flush();

  private:
    struct Watched {
        std::string Folder;
        int Fd = -1;
    };
    std::vector<Watched> watched_;
};

// Writes the bytes of source over the file at path, in place (the file keeps its identity, so
// every hard link to it sees them), cuts it to their length and flushes it to the disk.
FileError OsWriteInPlace(const std::string& path, const std::string& source);
// Reads a whole small file of the program's own (a journal, a record): a regular file that is
// no symbolic link (anything else under its name is kErrNotAFile), of at most mostBytes (a larger
// one is not read: kErrOverflow). own (when given) tells whether the file belongs to the user
// running the program. And the digest of any file (not through a symbolic link: a link gives an
// error).
FileError OsReadFile(const std::string& path, std::size_t mostBytes, Bytes& content,
                     bool* own = nullptr);
FileError OsDigestFile(const std::string& path, FileDigest& digest);
// The names in a folder, in the order the system lists them ("." and ".." left out).
int OsListFolder(const std::string& folder, std::vector<std::string>& names);
// The same with whether each entry is a symbolic link, from the listing alone.
int OsListFolder(const std::string& folder, std::vector<FolderEntry>& entries);
int OsMakeFolder(const std::string& path);

// What is at a path, its symbolic links followed: anything but a folder (a FIFO or a device
// too); a regular file; a folder.
bool OsLeadsToNonFolder(const std::string& path);
bool OsLeadsToRegularFile(const std::string& path);
bool OsIsFolder(const std::string& path);
// True when there is an entry of that name, a symbolic link to nothing included.
bool OsExists(const std::string& path);
// True when the entry itself is a regular file: a symbolic link is not followed, and is none.
bool OsIsRegularFileNotLink(const std::string& path);
bool OsIsLink(const std::string& path);
// True when there is an entry of that name that is neither a plain file nor a symbolic link (a
// folder, a FIFO, a device, a socket).
bool OsIsNeitherFileNorLink(const std::string& path);
// The length of a file by its path, or -1 when it cannot be read.
std::int64_t OsFileLength(const std::string& path);

// What a path names once its symbolic links are followed (nothing when it is missing).
struct FileFacts {
    bool Exists = false;
    bool IsFolder = false;
    bool IsRegular = false;
    unsigned Mode = 0;  // the permission bits
    unsigned Owner = 0;
    unsigned Group = 0;
    std::uint64_t Links = 0;  // the number of hard links
};

// The file that path names once its symbolic links are followed: path itself when it is no link;
// otherwise the last link's target, its folder given without links (the target itself may be
// missing). A link loop fails; so does a link in a folder that other users may write that
// belongs neither to the user running the program nor to the folder's owner (kErrLinkRefused,
// naming that link): such a link is never followed, whatever the system's own protection of
// links is set to.
FileError OsResolveLinks(const std::string& path, std::string& target);
// The same with what the target is, from the look-up that found it is no link (no second look).
FileError OsResolveLinks(const std::string& path, std::string& target, FileFacts& facts);

// Whether this process may create files in a folder; rename or delete the entry at path (a
// folder it may write to, and in a folder with the sticky bit an entry of its own or in a folder
// of its own); write the file at path; read it.
bool OsMayCreateIn(const std::string& folder);
bool OsMayChange(const std::string& path);
// What this process may do in a folder, from one look at it: make and remove entries there
// (MayCreate), and, where it has the sticky bit, remove only its own entries, or any when it owns
// the folder. OsMayChangeEntry tells it for an entry of owner.
struct FolderRights {
    bool MayCreate = false;
    bool Sticky = false;
    unsigned Owner = 0;
};
FolderRights OsFolderRights(const std::string& folder);
bool OsMayChangeEntry(const FolderRights& rights, unsigned entryOwner);
bool OsMayWrite(const std::string& path);
bool OsMayRead(const std::string& path);
