#include "store/DataFiles.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "store/FileSetChange.h"
#include "store/Host.h"
#include "store/OpenFiles.h"
#include "store/OsFiles.h"
#include "store/Shared.h"

namespace {

template <class Step>
void Retrying(Step step) {
    RunFileStep(step);
}

FileError OpenUnder(int fileNo, const std::string& path, std::size_t recordLength) {
    if (OpenFiles().count(fileNo)) return {kErrFileAlreadyOpen, path};
    // A name that is not absolute (an empty or relative DataPath) would land in the current
    // folder: it counts as a failed open.
    if (path.empty() || path.front() != '/') return {kErrPathNotFound, path};
    int fd = -1;
    if (FileError err = OsOpen(path, fd)) return err;
    OpenFiles()[fileNo] = OpenFile{fd, path, recordLength};
    return {};
}

void OpenRetrying(int fileNo, const std::string& path, std::size_t recordLength) {
    Retrying([&] { return OpenUnder(fileNo, path, recordLength); });
}

// Closes a number. The descriptor is gone whatever the close reports, so the number is
// forgotten first and a failure is reported once; Retry goes on (there is nothing to repeat).
void CloseNumber(int fileNo) {
    auto it = OpenFiles().find(fileNo);
    if (it == OpenFiles().end()) return;
    const OpenFile f = it->second;
    OpenFiles().erase(it);
    if (int err = OsClose(f.Fd, f.Path)) HandleFileError({err, f.Path});
}

const OpenFile* Find(int fileNo) {
    auto it = OpenFiles().find(fileNo);
    return it == OpenFiles().end() ? nullptr : &it->second;
}

// Reads record recordNo of an open file into a record, or an empty record past the end.
template <class R>
void ReadRecord(int fileNo, int recordNo, R& record) {
    Retrying([&]() -> FileError {
        const OpenFile* f = Find(fileNo);
        if (!f) return kErrBadFileName;
        if (recordNo < 1) return {kErrBadRecordNumber, f->Path};
        Bytes image(f->RecordLength, 0);
        std::size_t got = 0;
        const auto offset =
            static_cast<std::int64_t>(recordNo - 1) * static_cast<std::int64_t>(f->RecordLength);
        if (int err = OsReadAt(f->Fd, f->Path, offset, image.data(), image.size(), got)) {
            return {err, f->Path};
        }
        if (got < image.size()) {
            record = R{};
        } else {
            Decode(image.data(), record);
        }
        return 0;
    });
}

template <class R>
void WriteRecord(int fileNo, int recordNo, const R& record) {
    const OpenFile* open = Find(fileNo);
    if (open && recordNo >= 1 && recordNo <= kMaxDataFileRecords &&
        (fileNo == kSettingsFile || fileNo == kTeamsFile)) {
        // The settings and teams files are small: a record is written by replacing the whole
        // file, so that a failed write can never leave half a record.
        Bytes content = ReadWholeDataFile(fileNo);
        PutRecordImage(content, recordNo, ToBytes(record, open->RecordLength));
        ReplaceDataFile(fileNo, content);
        return;
    }
    Retrying([&]() -> FileError {
        const OpenFile* f = Find(fileNo);
        if (!f) return kErrBadFileName;
        if (recordNo < 1 || recordNo > kMaxDataFileRecords) return {kErrBadRecordNumber, f->Path};
        Bytes image(f->RecordLength, 0);
        Encode(record, image.data());
        const auto offset =
            static_cast<std::int64_t>(recordNo - 1) * static_cast<std::int64_t>(f->RecordLength);
        return FileError(OsWriteAt(f->Fd, f->Path, offset, image.data(), image.size()), f->Path);
    });
}

template <class R>
void GetPut(std::string_view mode, int fileNo, int recordNo, R& record) {
    if (mode == "G") {
        ReadRecord(fileNo, recordNo, record);
    } else {
        WriteRecord(fileNo, recordNo, record);
    }
}

void SetGameTotals(const GameRecord& game) {
    Vars().OppTotal = SumScores(game.OppScores);
    Vars().TeamTotal = SumScores(game.TeamScores);
}

// A settings file of the older 669-byte layout is rewritten as a 1018-byte record.
void ConvertOldSettingsFile() {
    const std::string path = DataFileName(kSettingsFile);
    CloseNumber(kSettingsFile);
    OpenRetrying(kSettingsFile, path, kSettingsLen);
    OpenRetrying(kOldSettingsFile, path, kOldSettingsLen);
    auto& old = Vars().OldSettingsBuf;
    ReadRecord(kOldSettingsFile, 1, old);
    WriteRecord(kSettingsFile, 1, ConvertOldSettings(old));
    CloseNumber(kOldSettingsFile);
}

// A roster file whose length is not a whole number of 201-byte records is in the older layout
// of 16-byte records: a player number and a name of up to 14 characters. The first 99 entries
// with a valid player number are kept, in ascending player number (the first of duplicates).
void ConvertOldRosterFile() {
    // Only the first 99 entries count, so only they are read.
    Bytes old(kOldRosterLen * kMaxPlayerNo, 0);
    std::size_t got = 0;
    Retrying([&]() -> FileError {
        const OpenFile* f = Find(kRosterFile);
        if (!f) return kErrBadFileName;
        return FileError(OsReadAt(f->Fd, f->Path, 0, old.data(), old.size(), got), f->Path);
    });
    std::map<int, FixedText<14>> names;
    const std::size_t entries = got / kOldRosterLen;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::uint8_t* p = old.data() + i * kOldRosterLen;
        const int number = GetI16(p, 0);
        if (number < 1 || number > kMaxPlayerNo || names.count(number)) continue;
        FixedText<14> name;
        GetText(p, 2, name);
        names[number] = name;
    }
    Bytes converted;
    for (const auto& [number, name] : names) {
        RosterRecord r;
        r.PlayerNo = static_cast<std::int16_t>(number);
        r.PlayerName = name.Str();
        const Bytes image = ToBytes(r, kRosterLen);
        converted.insert(converted.end(), image.begin(), image.end());
    }
    ReplaceDataFile(kRosterFile, converted);
}

// The files whose number of records can grow; the settings and teams files have a fixed length
// and are renewed when it is wrong.
bool IsCappedFile(int which) {
    return which != kSettingsFile && which != kTeamsFile && which != kOldSettingsFile;
}

[[noreturn]] void RefuseOverlongFile(const std::string& path) {
    Message box;
    box.Text = "Unrecoverable Error - " + path + " has more than 32,767 records";
    box.Title = "Error";
    box.Utf8Text = true;  // the text holds the path
    host().Ask(box);
    EndProgramNow(1);
}

bool Overlong(int fileNo, std::int64_t length, std::size_t recordLength) {
    const auto record = static_cast<std::int64_t>(recordLength);
    return IsCappedFile(fileNo) && length >= (kMaxDataFileRecords + 1) * record;
}

void RefuseIfOverlong(int fileNo) {
    const OpenFile* f = Find(fileNo);
    if (!f || !IsCappedFile(fileNo)) return;
    const std::string path = f->Path;
    if (Overlong(fileNo, DataFileLength(fileNo), f->RecordLength)) RefuseOverlongFile(path);
}

// The folders whose journal stayed when they were recovered in this run: a file it names could
// not be reached, or a step was left for later.
std::set<std::string>& FoldersWithJournal() {
    return Vars().FoldersWithJournal;
}

// Tells why a change stays in its folder: a file it names cannot be reached, its journal is
// another user's, or a file it made has been changed since. A step of tidying up left for later
// is told nothing.
void TellStanding(const StandingChange& left) {
    Message box;
    box.Utf8Text = true;  // the text holds the path
    switch (left.Why) {
        case StandingWhy::Unreachable:
            box.Text =
                "The last change of the data files could not be completed, because the "
                "file " +
                NameOf(left.File) + " in the folder " + FolderOf(left.File) +
                " cannot be reached. It will be completed when that folder is back.";
            break;
        case StandingWhy::OtherUser:
            box.Text = "Another user's change of the data files in the folder " +
                       FolderOf(left.Journal) + " is unfinished: its journal " + left.Journal +
                       " belongs to that user. The files it names cannot be opened until that "
                       "user's program completes the change.";
            break;
        case StandingWhy::Altered:
            box.Text =
                "The last change of the data files could not be completed, because the "
                "file " +
                NameOf(left.File) + " in the folder " + FolderOf(left.File) +
                " no longer holds what that change wrote. The files of the change are "
                "kept as they are, with its journal " +
                left.Journal + ".";
            break;
        case StandingWhy::Left:
            return;
    }
    host().Ask(box);
}

// Completes a change that an interrupted run left in a folder. A file of the change that is
// open here is opened again, so that it shows the content the change gave it. False when a whole
// journal stays in the folder.
bool RecoverBeforeOpening(const std::string& folder, bool always) {
    if (!always && !HasJournal(folder)) {
        FoldersWithJournal().erase(folder);
        return true;
    }
    std::vector<StandingChange> standing;
    const std::vector<std::string> changed = RecoverFolder(folder, &standing);
    std::vector<std::pair<int, OpenFile>> reopen;
    for (const auto& [number, f] : OpenFiles()) {
        if (std::find(changed.begin(), changed.end(), f.Path) != changed.end()) {
            reopen.emplace_back(number, f);
        }
    }
    for (const auto& [number, f] : reopen) {
        CloseNumber(number);
        OpenRetrying(number, f.Path, f.RecordLength);
    }
    if (standing.empty()) {
        FoldersWithJournal().erase(folder);
        return true;
    }
    if (FoldersWithJournal().insert(folder).second) {
        for (const StandingChange& left : standing)
            TellStanding(left);
    }
    return false;
}

// A file that a change not yet completed or undone names: nothing may open, create or delete it
// until that change is settled. Its step fails as a disk that is not ready (the file that cannot
// be reached lies on one), naming the file, so that Retry looks again.
FileError HeldError(const std::string& path) {
    if (JournalNaming(FolderOf(path), NameOf(path)).empty()) return {};
    return {kErrDiskNotReady, path};
}

// Completes a change left in the folder of a file before the file is opened (always for the
// teams and settings files, which also removes a whole journal never put in place; else only
// when there is a journal).
// Returns kErrDiskNotReady when the file is one that the change still names.
FileError RecoverFolderOf(int which) {
    const std::string path = DataFileName(which);
    if (path.empty() || path.front() != '/') return 0;
    if (RecoverBeforeOpening(FolderOf(path), which == kTeamsFile || which == kSettingsFile)) {
        return 0;
    }
    return HeldError(path);
}

// The block buffer of ForEachDataRecord, kept from one call to the next (a report reads
// hundreds of files in a row); a visit that reads another file meanwhile gets one of its own.
// Blocks larger than this are not kept.
constexpr std::size_t kKeptBlockBytes = std::size_t{1024} * 1024;
std::unique_ptr<std::uint8_t[]> keptBlock;
std::size_t keptBlockSize = 0;
bool keptBlockInUse = false;

class BlockBuffer {
  public:
    explicit BlockBuffer(std::size_t bytes) {
        if (keptBlockInUse || bytes > kKeptBlockBytes) {
            own_ = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
            data_ = own_.get();
            return;
        }
        keptBlockInUse = true;
        if (keptBlockSize < bytes) {
            keptBlock = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
            keptBlockSize = bytes;
        }
        data_ = keptBlock.get();
    }
    ~BlockBuffer() {
        if (!own_) keptBlockInUse = false;
    }
    BlockBuffer(const BlockBuffer&) = delete;
    BlockBuffer& operator=(const BlockBuffer&) = delete;
    std::uint8_t* Data() const { return data_; }

  private:
    std::unique_ptr<std::uint8_t[]> own_;
    std::uint8_t* data_ = nullptr;
};

}  // namespace

std::string DataFileName(int which) {
    const Shared& v = Vars();
    switch (which) {
        case kSettingsFile:
            return GetWindowsDir() + kSettingsFileName;
        case kTeamsFile:
            return v.DataPath + "QZTEAMS.DAT";
        case kRosterFile:
            return v.DataPath + "QZPN" + v.TeamFileNo + ".DAT";
        case kGamesFile:
        case kImportGamesFile:
            return v.DataPath + "QZGS" + v.TeamFileNo + ".DAT";
        case kResultsFile:
            return v.DataPath + "QZPS" + v.TeamFileNo + ".DAT";
        case kFormatsFile:
            return v.FormatPath + "QZRPTFMT" + ".DAT";
        case kPlayerInfoFile:
            return v.DataPath + "QZPI" + v.TeamFileNo + ".DAT";
        default:
            return {};
    }
}

std::size_t DataFileRecordLength(int which) {
    switch (which) {
        case kSettingsFile:
            return kSettingsLen;
        case kTeamsFile:
            return kTeamLen;
        case kRosterFile:
            return kRosterLen;
        case kGamesFile:
        case kImportGamesFile:
            return kGameLen;
        case kResultsFile:
            return kResultLen;
        case kFormatsFile:
            return kReportFormatLen;
        case kPlayerInfoFile:
            return kPlayerInfoLen;
        default:
            return 0;
    }
}

FileError TryOpenDataFile(int which) {
    const std::size_t length = DataFileRecordLength(which);
    if (length == 0) return {};
    if (FileError err = RecoverFolderOf(which)) return err;
    if (FileError err = OpenUnder(which, DataFileName(which), length)) return err;
    RefuseIfOverlong(which);
    return {};
}

void OpenDataFile(int which) {
    const std::size_t length = DataFileRecordLength(which);
    if (length == 0) return;
    Retrying([&]() -> FileError {
        if (FileError err = RecoverFolderOf(which)) return err;
        return OpenUnder(which, DataFileName(which), length);
    });
    RefuseIfOverlong(which);
    if (which == kSettingsFile && DataFileLength(kSettingsFile) == kOldSettingsLen) {
        ConvertOldSettingsFile();
    } else if (which == kRosterFile) {
        const std::int64_t bytes = DataFileLength(kRosterFile);
        if (bytes % kRosterLen != 0) ConvertOldRosterFile();
    }
}

void OpenDataFileToRead(int which) {
    const std::size_t length = DataFileRecordLength(which);
    if (length == 0) return;
    if (which == kSettingsFile || which == kTeamsFile || which == kOldSettingsFile) {
        // These are renewed or converted when they are opened.
        OpenDataFile(which);
        return;
    }
    const std::string path = DataFileName(which);
    int fd = -1;
    std::int64_t size = 0;
    for (;;) {
        FileError err;
        if (OpenFiles().count(which)) {
            err = {kErrFileAlreadyOpen, path};
        } else if (path.empty() || path.front() != '/') {
            err = {kErrPathNotFound, path};
        } else if (FoldersWithJournal().count(FolderOf(path)) &&
                   !RecoverBeforeOpening(FolderOf(path), false)) {
            // The pass found a journal that stayed (CompleteInterruptedChange): it is looked at
            // again for each file, and a file it names is not opened.
            err = HeldError(path);
        }
        if (!err) err = OsOpenToRead(path, fd, size);
        if (err == kErrFileNotFound) {
            // A missing file is created, as OpenDataFile does.
            OpenDataFile(which);
            return;
        }
        if (!err) break;
        HandleFileError(err);
    }
    OpenFiles()[which] = OpenFile{fd, path, length, true, size};
    if (Overlong(which, size, length)) RefuseOverlongFile(path);
    if (which == kRosterFile && size % static_cast<std::int64_t>(kRosterLen) != 0) {
        // A roster of the older layout is converted, which writes it.
        CloseNumber(which);
        OpenDataFile(which);
    }
}

void CompleteInterruptedChange(int which) {
    RecoverFolderOf(which);
}

void CreateDataFile(int which, const Bytes& content, const FileKeep* keep) {
    if (DataFileRecordLength(which) == 0) return;
    const std::string path = DataFileName(which);
    Retrying([&]() -> FileError {
        if (FileError err = RecoverFolderOf(which)) return err;
        if (path.empty() || path.front() != '/') return {kErrPathNotFound, path};
        if (OsExists(path)) return {};
        return Named(OsMakeWholeFile(path, content, keep), path);
    });
}

void CloseDataFile(int fileNo) {
    if (fileNo == kAllFiles) {
        while (!OpenFiles().empty())
            CloseNumber(OpenFiles().begin()->first);
        return;
    }
    CloseNumber(fileNo);
}

void DeleteDataFile(int which) {
    if (DataFileRecordLength(which) == 0) return;
    const std::string path = DataFileName(which);
    Retrying([&]() -> FileError {
        for (const auto& [number, f] : OpenFiles()) {
            if (f.Path == path) return {kErrFileAlreadyOpen, path};
        }
        if (HasJournal(FolderOf(path))) {
            if (FileError err = HeldError(path)) return err;
        }
        // Anything under the name but a file or a link is never deleted.
        if (OsIsNeitherFileNorLink(path)) return {kErrNotAFile, path};
        return FileError(OsDelete(path), path);
    });
}

bool CompleteInterruptedChangeIn(const std::string& folder) {
    return RecoverBeforeOpening(folder, true);
}

ChangeFolder FolderKindOf(const std::string& folder) {
    return folder == Vars().DataPath || folder == GetWindowsDir() ? ChangeFolder::Own
                                                                  : ChangeFolder::Other;
}

bool DataFileWaits(int which) {
    const std::string path = DataFileName(which);
    return !path.empty() && path.front() == '/' && HasJournal(FolderOf(path)) && HeldError(path);
}

void CopyDataFile(const std::string& source, const std::string& target) {
    Retrying([&] { return Named(OsCopy(source, target), target); });
}

bool IsDataFileOpen(int fileNo) {
    return Find(fileNo) != nullptr;
}

std::int64_t DataFileLength(int fileNo) {
    std::int64_t length = 0;
    Retrying([&]() -> FileError {
        const OpenFile* f = Find(fileNo);
        if (!f) return kErrBadFileName;
        return FileError(OsLength(f->Fd, f->Path, length), f->Path);
    });
    return length;
}

int DataFileRecordCount(int fileNo) {
    const OpenFile* f = Find(fileNo);
    const std::int64_t length = DataFileLength(fileNo);
    if (!f || f->RecordLength == 0) return 0;
    return static_cast<int>(length / static_cast<std::int64_t>(f->RecordLength));
}

Bytes ReadWholeDataFile(int fileNo) {
    Bytes content;
    Retrying([&]() -> FileError {
        const OpenFile* f = Find(fileNo);
        if (!f) return kErrBadFileName;
        std::int64_t length = 0;
        if (int err = OsLength(f->Fd, f->Path, length)) return {err, f->Path};
        const auto record = static_cast<std::int64_t>(std::max<std::size_t>(f->RecordLength, 1));
        if (IsCappedFile(fileNo) && length >= (kMaxDataFileRecords + 1) * record) {
            RefuseOverlongFile(f->Path);
        }
        content.assign(static_cast<std::size_t>(length), 0);
        std::size_t got = 0;
        if (int err = OsReadAt(f->Fd, f->Path, 0, content.data(), content.size(), got)) {
            return {err, f->Path};
        }
        content.resize(got);
        return 0;
    });
    return content;
}

RecordImages ReadDataRecords(int fileNo, const RecordBlockVisitor& visit) {
    // Read a part at a time, so that each part is still in the cache when its records are visited.
    constexpr std::size_t kPartBytes = std::size_t{256} * 1024;
    RecordImages images;
    const OpenFile* f = Find(fileNo);
    if (!f || f->RecordLength == 0) {
        HandleFileError(kErrBadFileName);
        return images;
    }
    const std::size_t length = f->RecordLength;
    const auto records = static_cast<std::size_t>(std::clamp<std::int64_t>(
        DataFileLength(fileNo) / static_cast<std::int64_t>(length), 0, kMaxDataFileRecords));
    images.length_ = length;
    images.data_ =
        std::make_unique_for_overwrite<std::uint8_t[]>(std::max<std::size_t>(records * length, 1));
    const std::size_t perPart = std::max<std::size_t>(1, kPartBytes / length);
    for (std::size_t first = 0; first < records;) {
        const std::size_t want = std::min(perPart, records - first) * length;
        std::uint8_t* part = images.data_.get() + first * length;
        std::size_t got = 0;
        Retrying([&]() -> FileError {
            const OpenFile* open = Find(fileNo);
            if (!open) return kErrBadFileName;
            return FileError(OsReadAt(open->Fd, open->Path,
                                      static_cast<std::int64_t>(first * length), part, want, got),
                             open->Path);
        });
        const std::size_t whole = got / length;
        if (visit && whole > 0) visit(static_cast<int>(first + 1), {part, whole * length});
        first += whole;
        images.count_ = static_cast<int>(first);
        if (got < want) break;
    }
    return images;
}

void ForEachDataBlock(int fileNo, int firstRecord, const RecordBlockVisitor& visit) {
    constexpr std::size_t kBlockBytes = std::size_t{64} * 1024;
    // A file opened to read only is read in one block (up to this many bytes).
    constexpr std::size_t kReadOnlyBlockBytes = std::size_t{4} * 1024 * 1024;
    const OpenFile* f = Find(fileNo);
    if (!f) {
        HandleFileError(kErrBadFileName);
        return;
    }
    if (firstRecord < 1) {
        HandleFileError({kErrBadRecordNumber, f->Path});
        return;
    }
    const std::size_t length = f->RecordLength;
    const bool readOnly = f->ReadOnly;
    // The records from firstRecord to the last whole one (of the length found when a read-only
    // file was opened), at most kMaxDataFileRecords.
    const std::int64_t fileLength = readOnly ? f->Length : DataFileLength(fileNo);
    const std::int64_t last =
        std::min<std::int64_t>(fileLength / static_cast<std::int64_t>(length), kMaxDataFileRecords);
    if (last < firstRecord) return;
    const auto left = static_cast<std::size_t>(last - firstRecord + 1);
    const std::size_t perBlock = std::clamp<std::size_t>(
        left, 1, std::max<std::size_t>(1, (readOnly ? kReadOnlyBlockBytes : kBlockBytes) / length));
    const BlockBuffer block(perBlock * length);
    for (int first = firstRecord; first <= last;) {
        const std::size_t want =
            std::min<std::size_t>(perBlock, static_cast<std::size_t>(last - first + 1)) * length;
        std::size_t got = 0;
        Retrying([&]() -> FileError {
            const OpenFile* open = Find(fileNo);
            if (!open) return kErrBadFileName;
            const auto offset =
                static_cast<std::int64_t>(first - 1) * static_cast<std::int64_t>(length);
            return FileError(OsReadAt(open->Fd, open->Path, offset, block.Data(), want, got),
                             open->Path);
        });
        const std::size_t records = got / length;
        if (records > 0 && !visit(first, {block.Data(), records * length})) return;
        if (got < want) return;
        first += static_cast<int>(records);
    }
}

void ForEachDataRecord(int fileNo, int firstRecord, const RecordVisitor& visit) {
    const OpenFile* f = Find(fileNo);
    const std::size_t length = f ? f->RecordLength : 1;
    ForEachDataBlock(fileNo, firstRecord,
                     [&](int firstRecordNo, std::span<const std::uint8_t> records) {
                         const std::size_t n = records.size() / length;
                         for (std::size_t i = 0; i < n; ++i) {
                             if (!visit(firstRecordNo + static_cast<int>(i),
                                        records.subspan(i * length, length)))
                                 return false;
                         }
                         return true;
                     });
}

void ReplaceDataFile(int fileNo, const Bytes& content) {
    ReplaceDataFiles({{fileNo, &content}});
}

void ReplaceDataFiles(std::initializer_list<NewFileContent> files) {
    ChangeDataFiles(files, {});
}

void ChangeDataFiles(std::initializer_list<NewFileContent> files,
                     std::initializer_list<int> deleted) {
    std::vector<std::pair<int, OpenFile>> replaced;
    for (const NewFileContent& f : files) {
        const OpenFile* open = Find(f.FileNo);
        if (!open) {
            HandleFileError(kErrBadFileName);
            return;
        }
        replaced.emplace_back(f.FileNo, *open);
    }
    std::vector<std::string> removed;
    for (int which : deleted) {
        removed.push_back(DataFileName(which));
        for (const auto& [number, f] : OpenFiles()) {
            if (f.Path == removed.back()) {
                HandleFileError({kErrFileAlreadyOpen, f.Path});
                return;
            }
        }
    }
    // Every file of a change lies in one folder, where its journal is kept.
    std::vector<std::string> paths = removed;
    for (const auto& [number, f] : replaced)
        paths.push_back(f.Path);
    if (paths.empty()) return;
    const std::string folder = FolderOf(paths.front());
    for (const std::string& path : paths) {
        if (FolderOf(path) != folder) {
            HandleFileError(kErrBadFileName);
            return;
        }
    }
    FileSetChange change(folder, FolderKindOf(folder));
    std::vector<FileSetChange::NamedContent> contents;
    std::size_t i = 0;
    for (const NewFileContent& f : files)
        contents.push_back({replaced[i++].second.Path.substr(folder.size()), f.Content});
    change.Replace(contents);
    for (const std::string& path : removed)
        change.Delete(path.substr(folder.size()));
    change.Commit();
    // The open descriptors still read the old contents: open the files again under their numbers.
    for (const auto& [number, f] : replaced) {
        CloseNumber(number);
        OpenRetrying(number, f.Path, f.RecordLength);
    }
}

void PutRecordImage(Bytes& content, int recordNo, const Bytes& image) {
    const std::size_t at = static_cast<std::size_t>(recordNo - 1) * image.size();
    if (content.size() < at + image.size()) content.resize(at + image.size(), 0);
    std::copy(image.begin(), image.end(), content.begin() + static_cast<std::ptrdiff_t>(at));
}

void KeepBytesBeyond(Bytes& content, const Bytes& old) {
    if (old.size() > content.size()) {
        content.insert(content.end(), old.begin() + static_cast<std::ptrdiff_t>(content.size()),
                       old.end());
    }
}

void GetPutSettings(std::string_view mode, SettingsRecord& record) {
    GetPut(mode, kSettingsFile, 1, record);
}
void GetPutTeam(std::string_view mode, int recordNo, TeamRecord& record) {
    GetPut(mode, kTeamsFile, recordNo, record);
}
void GetPutRoster(std::string_view mode, int recordNo, RosterRecord& record) {
    GetPut(mode, kRosterFile, recordNo, record);
}
void GetPutGame(std::string_view mode, int recordNo, GameRecord& record) {
    GetPut(mode, kGamesFile, recordNo, record);
    if (mode == "G") SetGameTotals(record);
}
void GetPutResult(std::string_view mode, int recordNo, PlayerResultRecord& record) {
    GetPut(mode, kResultsFile, recordNo, record);
}
void GetPutKickReturn(std::string_view mode, int recordNo, KickReturnRecord& record) {
    GetPut(mode, kResultsFile, recordNo, record);
}
void GetPutReportFormat(std::string_view mode, int recordNo, ReportFormat& record) {
    GetPut(mode, kFormatsFile, recordNo, record);
}
void GetPutPlayerInfo(std::string_view mode, int recordNo, PlayerInfoRecord& record) {
    GetPut(mode, kPlayerInfoFile, recordNo, record);
}
void GetImportGame(int recordNo, GameRecord& record) {
    ReadRecord(kImportGamesFile, recordNo, record);
    SetGameTotals(record);
}
