#include "store/FoldersInUse.h"

#include <algorithm>
#include <sstream>

#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/OsFiles.h"

namespace {

constexpr const char* kRecordHeader = "TALLYARD FOLDERS 1";

std::string RecordPath() {
    return GetWindowsDir() + kFoldersInUseName;
}

std::vector<std::string> ReadRecord() {
    std::vector<std::string> folders;
    Bytes bytes;
    if (OsReadFile(RecordPath(), bytes) != 0) return folders;
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    std::string line;
    if (!std::getline(lines, line) || line != kRecordHeader) return folders;
    while (std::getline(lines, line)) {
        if (line.size() > 1 && line.front() == '/' && line.back() == '/') folders.push_back(line);
    }
    return folders;
}

Bytes RecordBytes(const std::vector<std::string>& folders) {
    std::string text = std::string(kRecordHeader) + "\n";
    for (const std::string& folder : folders)
        text += folder + "\n";
    return {text.begin(), text.end()};
}

}  // namespace

void NoteFoldersInUse(const std::vector<std::string>& folders) {
    std::vector<std::string> record = ReadRecord();
    for (const std::string& folder : folders) {
        // A path of several lines cannot be recorded; no change is made in such a folder either
        // (its journal names every file on one line).
        if (folder.find('\n') != std::string::npos) continue;
        if (std::find(record.begin(), record.end(), folder) == record.end()) {
            record.push_back(folder);
        }
    }
    const std::string path = RecordPath();
    const Bytes bytes = RecordBytes(record);
    FileDigest digest;
    RunFileStep([&] { return OsWriteNewContent(path, bytes, digest); });
    RunFileStep([&] { return OsRename(NewContentPath(path), path); });
    // The record is in place: a folder that cannot be flushed stops nothing.
    OsSyncFolder(GetWindowsDir());
}

void ForgetFoldersInUse() {
    const std::string path = RecordPath();
    TryFileStepQuietly([&] {
        const int e = OsDelete(NewContentPath(path));
        return e == kErrFileNotFound ? 0 : e;
    });
    const std::vector<std::string> record = ReadRecord();
    std::vector<std::string> kept;
    for (const std::string& folder : record) {
        if (!OsIsFolder(folder) || HasJournal(folder)) kept.push_back(folder);
    }
    if (kept.size() == record.size() && (!kept.empty() || !OsExists(path))) return;
    if (kept.empty()) {
        TryFileStepQuietly([&] {
            const int e = OsDelete(path);
            return e == kErrFileNotFound ? 0 : e;
        });
    } else {
        const Bytes bytes = RecordBytes(kept);
        FileDigest digest;
        if (TryFileStepQuietly([&] { return OsWriteNewContent(path, bytes, digest); })) {
            TryFileStepQuietly([&] { return OsRename(NewContentPath(path), path); });
        }
    }
    TryFileStepQuietly([] { return OsSyncFolder(GetWindowsDir()); });
}

void RecoverFoldersInUse() {
    for (const std::string& folder : ReadRecord()) {
        if (OsIsFolder(folder)) CompleteInterruptedChangeIn(folder);
    }
    ForgetFoldersInUse();
}
