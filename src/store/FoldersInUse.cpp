#include "store/FoldersInUse.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "store/FileErrors.h"
#include "store/OsFiles.h"

namespace {

constexpr const char* kRecordHeader = "TALLYARD FOLDERS 1";

std::string RecordPath() {
    return GetWindowsDir() + kFoldersInUseName;
}

std::string RecordText(const std::vector<std::string>& folders) {
    std::string text = std::string(kRecordHeader) + "\n";
    for (const std::string& folder : folders)
        text += folder + "\n";
    return text;
}

using Folders = std::vector<std::string>;

// Reads the file at path: record holds its folders when it is a record of the program's (a
// regular file of at most kMostFoldersInUseBytes whose first line is the record's header), and
// nothing when there is no file or anything else under the name. Returns a read that failed.
FileError ReadRecord(const std::string& path, std::optional<Folders>& record) {
    record.reset();
    Bytes bytes;
    FileError e = OsReadFile(path, kMostFoldersInUseBytes, bytes);
    if (e == kErrFileNotFound || e == kErrNotAFile || e == kErrOverflow) return {};
    if (e) return e;
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    std::string line;
    if (!std::getline(lines, line) || line != kRecordHeader || lines.eof()) return {};
    record.emplace();
    while (std::getline(lines, line)) {
        if (line.size() > 1 && line.front() == '/' && line.back() == '/') record->push_back(line);
    }
    return {};
}

// The record's path, or the path beside it where a new record is written, when a file there is no
// record of the program's (or cannot be read to tell): it is never replaced or removed (so no
// folder can be noted). Or empty.
std::string Blocker() {
    const std::string path = RecordPath();
    for (const std::string& at : {path, NewContentPath(path)}) {
        std::optional<Folders> record;
        if (OsExists(at) && (ReadRecord(at, record) || !record)) return at;
    }
    return {};
}

// Puts a record of folders in place, or removes it when there is none; only over a record of the
// program's or where there is none. The new record is written whole beside its place and renamed
// there; a record beside it is one that was never put in place, and goes first.
FileError WriteRecord(Folders folders) {
    const std::string path = RecordPath();
    const std::string temp = NewContentPath(path);
    for (const std::string& at : {path, temp}) {
        std::optional<Folders> record;
        if (FileError e = ReadRecord(at, record)) return e;
        if (OsExists(at) && !record) {
            return {OsLeadsToRegularFile(at) ? kErrNameTaken : kErrNotAFile, at};
        }
    }
    if (OsExists(temp)) {
        if (const int e = OsDelete(temp)) return e;
    }
    if (folders.empty()) {
        const int e = OsDelete(path);
        return e == kErrFileNotFound ? 0 : e;
    }
    std::string text = RecordText(folders);
    while (text.size() > kMostFoldersInUseBytes && folders.size() > 1) {
        folders.erase(folders.begin());
        text = RecordText(folders);
    }
    if (FileError e = OsWriteNewContentWhole(path, Bytes(text.begin(), text.end()))) return e;
    if (const int e = OsRename(temp, path)) {
        OsDelete(temp);
        return e;
    }
    return {};
}

}  // namespace

std::vector<std::string> FoldersInUse() {
    std::optional<Folders> record;
    ReadRecord(RecordPath(), record);
    return record.value_or(Folders{});
}

std::string FoldersInUseBlocker() {
    return Blocker();
}

FileError NoteFolderInUse(const std::string& folder) {
    std::optional<Folders> read;
    if (FileError e = ReadRecord(RecordPath(), read)) return e;
    Folders record = read.value_or(Folders{});
    // A path of several lines cannot be recorded; no change is made in such a folder either (its
    // journal names every file on one line).
    if (folder.find('\n') != std::string::npos ||
        std::find(record.begin(), record.end(), folder) != record.end()) {
        return {};
    }
    record.push_back(folder);
    if (FileError e = WriteRecord(record)) return e;
    // The record is in place: a folder that cannot be flushed stops nothing.
    OsSyncFolder(GetWindowsDir());
    return {};
}

void ForgetFoldersInUse(const std::function<bool(const std::string& folder)>& stillInUse) {
    const std::string path = RecordPath();
    // A record beside its place was never put in place.
    const std::string temp = NewContentPath(path);
    std::optional<Folders> unplaced;
    if (OsExists(temp) && TryFileStepQuietly([&] { return ReadRecord(temp, unplaced); }) &&
        unplaced) {
        TryFileStepQuietly([&] {
            const int e = OsDelete(temp);
            return e == kErrFileNotFound ? 0 : e;
        });
    }
    std::optional<Folders> record;
    if (!TryFileStepQuietly([&] { return ReadRecord(path, record); }) || !record) return;
    Folders kept;
    std::copy_if(record->begin(), record->end(), std::back_inserter(kept), stillInUse);
    if (!kept.empty() && kept.size() == record->size()) return;
    if (TryFileStepQuietly([&] { return WriteRecord(kept); })) {
        TryFileStepQuietly([] { return OsSyncFolder(GetWindowsDir()); });
    }
}
