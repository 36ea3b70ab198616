#include "store/DataFiles.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "store/Host.h"
#include "store/OsFiles.h"
#include "store/Shared.h"

namespace {

struct OpenFile {
    int Fd = -1;
    std::string Path;
    std::size_t RecordLength = 0;
};

std::map<int, OpenFile>& Table() {
    static std::map<int, OpenFile> table;
    return table;
}

// Runs a step until it succeeds; a failure goes to HandleFileError, which returns only for Retry.
template <class Step>
void Retrying(Step step) {
    for (;;) {
        const int err = step();
        if (err == 0) return;
        HandleFileError(err);
    }
}

int OpenUnder(int fileNo, const std::string& path, std::size_t recordLength) {
    if (Table().count(fileNo)) return kErrFileAlreadyOpen;
    int fd = -1;
    if (int err = OsOpen(path, fd)) return err;
    Table()[fileNo] = OpenFile{fd, path, recordLength};
    return 0;
}

void OpenRetrying(int fileNo, const std::string& path, std::size_t recordLength) {
    Retrying([&] { return OpenUnder(fileNo, path, recordLength); });
}

int CloseNumber(int fileNo) {
    auto it = Table().find(fileNo);
    if (it == Table().end()) return 0;
    if (int err = OsClose(it->second.Fd, it->second.Path)) return err;
    Table().erase(it);
    return 0;
}

const OpenFile* Find(int fileNo) {
    auto it = Table().find(fileNo);
    return it == Table().end() ? nullptr : &it->second;
}

// Reads record recordNo of an open file into a record, or an empty record past the end.
template <class R>
void ReadRecord(int fileNo, int recordNo, R& record) {
    Retrying([&]() -> int {
        const OpenFile* f = Find(fileNo);
        if (!f) return kErrBadFileName;
        if (recordNo < 1) return kErrBadRecordNumber;
        Bytes image(f->RecordLength, 0);
        std::size_t got = 0;
        const auto offset = static_cast<std::int64_t>(recordNo - 1) * f->RecordLength;
        if (int err = OsReadAt(f->Fd, f->Path, offset, image.data(), image.size(), got)) {
            return err;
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
    Retrying([&]() -> int {
        const OpenFile* f = Find(fileNo);
        if (!f) return kErrBadFileName;
        if (recordNo < 1) return kErrBadRecordNumber;
        Bytes image(f->RecordLength, 0);
        Encode(record, image.data());
        const auto offset = static_cast<std::int64_t>(recordNo - 1) * f->RecordLength;
        return OsWriteAt(f->Fd, f->Path, offset, image.data(), image.size());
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
    Retrying([] { return CloseNumber(kSettingsFile); });
    OpenRetrying(kSettingsFile, path, kSettingsLen);
    OpenRetrying(kOldSettingsFile, path, kOldSettingsLen);
    auto& old = Vars().OldSettingsBuf;
    ReadRecord(kOldSettingsFile, 1, old);
    WriteRecord(kSettingsFile, 1, ConvertOldSettings(old));
    Retrying([] { return CloseNumber(kOldSettingsFile); });
}

// A roster file whose length is not a whole number of 201-byte records is in the older layout
// of 16-byte records: a player number and a name of up to 14 characters. The first 99 entries
// with a valid player number are kept, in ascending player number (the first of duplicates).
void ConvertOldRosterFile() {
    const Bytes old = ReadWholeDataFile(kRosterFile);
    std::map<int, FixedText<14>> names;
    const std::size_t entries = std::min<std::size_t>(old.size() / kOldRosterLen, kMaxPlayerNo);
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

std::string EnvFolder(const char* name) {
    const char* v = std::getenv(name);
    if (!v || v[0] != '/') return {};
    std::string s = v;
    if (s.back() != '/') s += '/';
    return s;
}

}  // namespace

std::string GetWindowsDir() {
    std::string base = EnvFolder("XDG_CONFIG_HOME");
    if (base.empty()) {
        const std::string home = EnvFolder("HOME");
        base = (home.empty() ? std::string("/tmp/") : home) + ".config/";
    }
    return base + "tallyard/";
}

std::string DataFileName(int which) {
    const Shared& v = Vars();
    switch (which) {
        case kSettingsFile:
            return GetWindowsDir() + "CRQZ.INI";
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

int TryOpenDataFile(int which) {
    const std::size_t length = DataFileRecordLength(which);
    if (length == 0) return 0;
    return OpenUnder(which, DataFileName(which), length);
}

void OpenDataFile(int which) {
    const std::size_t length = DataFileRecordLength(which);
    if (length == 0) return;
    OpenRetrying(which, DataFileName(which), length);
    if (which == kSettingsFile && DataFileLength(kSettingsFile) == kOldSettingsLen) {
        ConvertOldSettingsFile();
    } else if (which == kRosterFile) {
        const std::int64_t bytes = DataFileLength(kRosterFile);
        if (bytes % kRosterLen != 0) ConvertOldRosterFile();
    }
}

void CloseDataFile(int fileNo) {
    if (fileNo == kAllFiles) {
        while (!Table().empty()) {
            const int first = Table().begin()->first;
            Retrying([first] { return CloseNumber(first); });
        }
        return;
    }
    Retrying([fileNo] { return CloseNumber(fileNo); });
}

void CloseAllFilesQuietly() {
    for (auto& [number, f] : Table())
        ::OsClose(f.Fd, f.Path);
    Table().clear();
}

void DeleteDataFile(int which) {
    if (DataFileRecordLength(which) == 0) return;
    const std::string path = DataFileName(which);
    Retrying([&]() -> int {
        for (const auto& [number, f] : Table()) {
            if (f.Path == path) return kErrFileAlreadyOpen;
        }
        return OsDelete(path);
    });
}

void CopyDataFile(const std::string& source, const std::string& target) {
    Retrying([&] { return OsCopy(source, target); });
}

bool IsDataFileOpen(int fileNo) {
    return Find(fileNo) != nullptr;
}

std::int64_t DataFileLength(int fileNo) {
    std::int64_t length = 0;
    Retrying([&]() -> int {
        const OpenFile* f = Find(fileNo);
        if (!f) return kErrBadFileName;
        return OsLength(f->Fd, f->Path, length);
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
    Retrying([&]() -> int {
        const OpenFile* f = Find(fileNo);
        if (!f) return kErrBadFileName;
        std::int64_t length = 0;
        if (int err = OsLength(f->Fd, f->Path, length)) return err;
        content.assign(static_cast<std::size_t>(length), 0);
        std::size_t got = 0;
        if (int err = OsReadAt(f->Fd, f->Path, 0, content.data(), content.size(), got)) {
            return err;
        }
        content.resize(got);
        return 0;
    });
    return content;
}

void ForEachDataRecord(int fileNo, int firstRecord, const RecordVisitor& visit) {
    constexpr std::size_t kBlockBytes = 64 * 1024;
    const OpenFile* f = Find(fileNo);
    if (!f) {
        HandleFileError(kErrBadFileName);
        return;
    }
    if (firstRecord < 1) {
        HandleFileError(kErrBadRecordNumber);
        return;
    }
    const std::size_t length = f->RecordLength;
    const std::size_t perBlock = std::max<std::size_t>(1, kBlockBytes / length);
    Bytes block(perBlock * length);
    for (int first = firstRecord;;) {
        std::size_t got = 0;
        Retrying([&]() -> int {
            const OpenFile* open = Find(fileNo);
            if (!open) return kErrBadFileName;
            const auto offset = static_cast<std::int64_t>(first - 1) * length;
            return OsReadAt(open->Fd, open->Path, offset, block.data(), block.size(), got);
        });
        const std::size_t records = got / length;
        for (std::size_t i = 0; i < records; ++i) {
            const std::span<const std::uint8_t> record(block.data() + i * length, length);
            if (!visit(first + static_cast<int>(i), record)) return;
        }
        if (got < block.size()) return;
        first += static_cast<int>(records);
    }
}

void ReplaceDataFile(int fileNo, const Bytes& content) {
    ReplaceDataFiles({{fileNo, &content}});
}

void ReplaceDataFiles(std::initializer_list<NewFileContent> files) {
    std::vector<OpenFile> was;
    for (const NewFileContent& f : files) {
        const OpenFile* open = Find(f.FileNo);
        if (!open) {
            HandleFileError(kErrBadFileName);
            return;
        }
        was.push_back(*open);
    }
    // Every new content is written before any is put in place; after a failed write the ones
    // already written are dropped, and Retry writes them all again.
    Retrying([&]() -> int {
        std::size_t written = 0;
        for (const NewFileContent& f : files) {
            if (int err = OsWriteNewContent(was[written].Path, *f.Content)) {
                for (std::size_t j = 0; j < written; ++j)
                    OsDiscardNewContent(was[j].Path);
                return err;
            }
            ++written;
        }
        return 0;
    });
    for (const OpenFile& f : was)
        Retrying([&] { return OsPutNewContentInPlace(f.Path); });
    // The open handles still read the old contents: reopen the files under their numbers.
    std::size_t i = 0;
    for (const NewFileContent& f : files) {
        const OpenFile& old = was[i++];
        OsClose(old.Fd, old.Path);
        Table().erase(f.FileNo);
        OpenRetrying(f.FileNo, old.Path, old.RecordLength);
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

int SumScores(const std::array<std::int16_t, 5>& scores) {
    int sum = 0;
    for (std::int16_t s : scores)
        sum += s;
    return sum;
}

void HandleFileError(int errNum) {
    const std::string description = FileErrorDescription(errNum);
    switch (errNum) {
        case kErrDeviceTimeout:
        case kErrDiskNotReady:
            if (Ask(description, "Error", MsgButtons::RetryCancel) == Answer::Retry) return;
            break;
        case kErrPermissionDenied:
            Ask("Disk write-protected", "Disk Error");
            break;
        default:
            Ask("Unrecoverable Error - " + description, "Error");
            break;
    }
    EndProgramNow(1);
}
