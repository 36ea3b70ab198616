#include "store/FoldersInUse.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "store/FileErrors.h"
#include "store/OsFiles.h"
#include "store/WorkingFiles.h"

namespace {

constexpr const char* kRecordHeader = "TALLYARD FOLDERS 1";

using Folders = std::vector<std::string>;

std::string RecordText(const Folders& folders) {
    std::string text = std::string(kRecordHeader) + "\n";
    for (const std::string& folder : folders)
        text += folder + "\n";
    return text;
}

// Reads the file at path: record holds its folders when it is a record of the program's (a
// regular file, no link, of the user running the program, of at most kMostFoldersInUseBytes,
// whose first line is the record's header), and nothing when there is no file or anything else
// under the name. Returns a read that failed.
FileError ReadRecord(const std::string& path, std::optional<Folders>& record) {
    record.reset();
    Bytes bytes;
    bool own = false;
    FileError e = OsReadFile(path, kMostFoldersInUseBytes, bytes, &own);
    if (e == kErrFileNotFound || e == kErrNotAFile || e == kErrOverflow) return {};
    if (e) return e;
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    std::string line;
    if (!own || !std::getline(lines, line) || line != kRecordHeader || lines.eof()) return {};
    record.emplace();
    while (std::getline(lines, line)) {
        if (line.size() > 1 && line.front() == '/' && line.back() == '/') record->push_back(line);
    }
    return {};
}

// The records of the program's in the settings folder, under any of the record's names, and the
// new records beside their places that were never put there.
struct Record {
    std::string Path;
    Folders Noted;
};
struct Records {
    std::vector<Record> Placed;
    std::vector<std::string> Unplaced;
};

FileError FindRecords(Records& found) {
    found = {};
    const std::string folder = GetWindowsDir();
    std::vector<FolderEntry> entries;
    if (OsListFolder(folder, entries) != 0) return {};
    for (const FolderEntry& entry : entries) {
        std::string place;
        const bool placed = IsRecordName(entry.Name);
        if (entry.IsLink ||
            !(placed || (IsNameBesidePlace(entry.Name, place) && IsRecordName(place)))) {
            continue;
        }
        std::optional<Folders> record;
        if (FileError e = ReadRecord(folder + entry.Name, record)) return e;
        if (!record) continue;
        if (placed) {
            found.Placed.push_back({folder + entry.Name, std::move(*record)});
        } else {
            found.Unplaced.push_back(folder + entry.Name);
        }
    }
    return {};
}

// Puts a record of folders in place of the record at path (the program's own), or removes it
// when there is none; with path empty, makes a new record under a free name. The new record is
// written whole beside its place, under a free name, and renamed there, or made under its free
// name once whole.
FileError WriteRecord(const std::string& path, Folders folders) {
    if (folders.empty()) {
        const int e = path.empty() ? 0 : OsDelete(path);
        return e == kErrFileNotFound ? 0 : e;
    }
    std::string text = RecordText(folders);
    while (text.size() > kMostFoldersInUseBytes && folders.size() > 1) {
        folders.erase(folders.begin());
        text = RecordText(folders);
    }
    const Bytes bytes(text.begin(), text.end());
    const std::string place = path.empty()
                                  ? FreeWorkingPath(GetWindowsDir(), kRecordStem, kJournalTail)
                                  : FreePathBeside(path, kNewTail);
    if (place.empty()) return {kErrNameTaken, GetWindowsDir() + std::string(kRecordStem)};
    if (FileError e = OsMakeWholeFile(place, bytes)) return e;
    if (path.empty()) return {};
    if (const int e = OsRename(place, path)) {
        OsDelete(place);
        return e;
    }
    return {};
}

}  // namespace

std::vector<std::string> FoldersInUse() {
    Records found;
    FindRecords(found);
    Folders all;
    for (const Record& record : found.Placed) {
        for (const std::string& folder : record.Noted) {
            if (std::find(all.begin(), all.end(), folder) == all.end()) all.push_back(folder);
        }
    }
    return all;
}

std::string FoldersInUseBlocker() {
    const std::string folder = GetWindowsDir();
    return OsMayCreateIn(folder) ? std::string() : folder;
}

FileError NoteFolderInUse(const std::string& folder) {
    // A path of several lines cannot be recorded; no change is made in such a folder either (its
    // journal names every file on one line).
    if (folder.find('\n') != std::string::npos) return {};
    Records found;
    if (FileError e = FindRecords(found)) return e;
    for (const Record& record : found.Placed) {
        if (std::find(record.Noted.begin(), record.Noted.end(), folder) != record.Noted.end()) {
            return {};
        }
    }
    Folders noted = found.Placed.empty() ? Folders{} : found.Placed.front().Noted;
    noted.push_back(folder);
    const std::string path = found.Placed.empty() ? std::string() : found.Placed.front().Path;
    if (FileError e = WriteRecord(path, noted)) return e;
    // The record is in place: a folder that cannot be flushed stops nothing.
    OsSyncFolder(GetWindowsDir());
    return {};
}

void ForgetFoldersInUse(const std::function<bool(const std::string& folder)>& stillInUse) {
    Records found;
    if (!TryFileStepQuietly([&] { return FindRecords(found); })) return;
    // A record beside its place was never put in place.
    for (const std::string& unplaced : found.Unplaced) {
        TryFileStepQuietly([&] {
            const int e = OsDelete(unplaced);
            return e == kErrFileNotFound ? 0 : e;
        });
    }
    bool written = false;
    for (const Record& record : found.Placed) {
        Folders kept;
        std::copy_if(record.Noted.begin(), record.Noted.end(), std::back_inserter(kept),
                     stillInUse);
        if (!kept.empty() && kept.size() == record.Noted.size()) continue;
        written = TryFileStepQuietly([&] { return WriteRecord(record.Path, kept); }) || written;
    }
    if (written) TryFileStepQuietly([] { return OsSyncFolder(GetWindowsDir()); });
}
