#pragma once
// The operating-system file operations under the data store. Paths are the file system's own
// bytes (UTF-8 on Linux), passed to the system as they are. Every operation returns 0 or the
// program's error code (see FileErrorCode), so that callers can hand a failure to the file-error
// handling.
//
// Tests can make any step fail with a chosen errno through SetFileFaultHook.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/ByteCodec.h"

enum class FileStep { Open, Close, Length, Read, Write, Delete, Copy, Replace, List, MakeDir };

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
};

int FileErrorFromErrno(int err);
// A fixed English description of an error code.
std::string FileErrorDescription(int code);

// Returns the errno to inject for a step on a path, or 0 to let the step run.
using FileFaultHook = std::function<int(FileStep step, const std::string& path)>;
void SetFileFaultHook(FileFaultHook hook);

int OsOpen(const std::string& path, int& fd);  // read and write; a missing file is created
int OsClose(int fd, const std::string& path);
int OsLength(int fd, const std::string& path, std::int64_t& length);
// Reads up to n bytes at offset; got is how many were there.
int OsReadAt(int fd, const std::string& path, std::int64_t offset, std::uint8_t* buf, std::size_t n,
             std::size_t& got);
int OsWriteAt(int fd, const std::string& path, std::int64_t offset, const std::uint8_t* buf,
              std::size_t n);
int OsDelete(const std::string& path);
int OsCopy(const std::string& source, const std::string& target);
// Replaces the file's whole content in one step: the new content is written beside the file and
// renamed over it, so an interruption leaves either the old or the new content.
int OsReplaceContent(const std::string& path, const Bytes& content);
// The two halves of OsReplaceContent, for replacing several files together: write every new
// content beside its file first, then put each in place (a rename). A failed write leaves
// nothing beside the file.
int OsWriteNewContent(const std::string& path, const Bytes& content);
int OsPutNewContentInPlace(const std::string& path);
void OsDiscardNewContent(const std::string& path);
// The names in a folder, in the order the system lists them ("." and ".." left out).
int OsListFolder(const std::string& folder, std::vector<std::string>& names);
int OsMakeFolder(const std::string& path);

bool OsIsFile(const std::string& path);
bool OsIsFolder(const std::string& path);
// The length of a file by its path, or -1 when it cannot be read.
std::int64_t OsFileLength(const std::string& path);
