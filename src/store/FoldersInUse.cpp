#include "store/FoldersInUse.h"

#include <algorithm>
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

// Puts a record of folders in place, or removes it when there is none; only over a record of the
// program's (a regular file) or where there is none.
int WriteRecord(std::vector<std::string> folders) {
    const std::string path = RecordPath();
    if (OsExists(path) && !OsIsRegularFile(path)) return FileFault(kErrNotAFile, path);
    if (folders.empty()) {
        const int e = OsDelete(path);
        return e == kErrFileNotFound ? 0 : e;
    }
    std::string text = RecordText(folders);
    while (text.size() > kMostFoldersInUseBytes && folders.size() > 1) {
        folders.erase(folders.begin());
        text = RecordText(folders);
    }
    FileDigest digest;
    if (const int e = OsWriteNewContent(path, Bytes(text.begin(), text.end()), digest)) return e;
    if (const int e = OsRename(NewContentPath(path), path)) {
        OsDelete(NewContentPath(path));
        return e;
    }
    return 0;
}

}  // namespace

std::vector<std::string> FoldersInUse() {
    std::vector<std::string> folders;
    Bytes bytes;
    if (OsReadFile(RecordPath(), kMostFoldersInUseBytes, bytes) != 0) return folders;
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    std::string line;
    if (!std::getline(lines, line) || line != kRecordHeader) return folders;
    while (std::getline(lines, line)) {
        if (line.size() > 1 && line.front() == '/' && line.back() == '/') folders.push_back(line);
    }
    return folders;
}

std::string FoldersInUseBlocker() {
    const std::string path = RecordPath();
    return OsExists(path) && !OsIsRegularFile(path) ? path : std::string();
}

int NoteFolderInUse(const std::string& folder) {
    std::vector<std::string> record = FoldersInUse();
    // A path of several lines cannot be recorded; no change is made in such a folder either (its
    // journal names every file on one line).
    if (folder.find('\n') != std::string::npos ||
        std::find(record.begin(), record.end(), folder) != record.end()) {
        return 0;
    }
    record.push_back(folder);
    if (const int e = WriteRecord(record)) return e;
    // The record is in place: a folder that cannot be flushed stops nothing.
    OsSyncFolder(GetWindowsDir());
    return 0;
}

void ForgetFoldersInUse(const std::function<bool(const std::string& folder)>& stillInUse) {
    const std::string path = RecordPath();
    TryFileStepQuietly([&] {
        const int e = OsDelete(NewContentPath(path));
        return e == kErrFileNotFound ? 0 : e;
    });
    if (!OsIsRegularFile(path)) return;
    const std::vector<std::string> record = FoldersInUse();
    std::vector<std::string> kept;
    std::copy_if(record.begin(), record.end(), std::back_inserter(kept), stillInUse);
    if (!kept.empty() && kept.size() == record.size()) return;
    if (TryFileStepQuietly([&] { return WriteRecord(kept); })) {
        TryFileStepQuietly([] { return OsSyncFolder(GetWindowsDir()); });
    }
}
