#pragma once
// The numbered data files and their record procedures. Callers name a file only by its number;
// each number has a fixed name pattern and record length. Every procedure hands its own file
// errors to HandleFileError, which either lets the failed step run again or ends the program.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "store/FileErrors.h"
#include "store/FileSetChange.h"
#include "store/OpenFiles.h"
#include "store/ProgramFiles.h"
#include "store/Records.h"

enum DataFileNo {
    kSettingsFile = 1,
    kTeamsFile = 2,
    kRosterFile = 3,
    kGamesFile = 4,
    kResultsFile = 5,
    kFormatsFile = 6,  // also the print file
    kImportGamesFile = 8,
    kPlayerInfoFile = 9,
    kOldSettingsFile = 10,
    kAllFiles = 99,
};

// Record numbers are 16-bit: a data file holds at most this many records. A longer file is
// refused when it is opened, with a message naming it (the program then ends, as for any other
// file error), and no record is written beyond it.
constexpr int kMaxDataFileRecords = 32767;

// The full path OpenDataFile builds for a file number, and its record length (0 for none).
std::string DataFileName(int which);
std::size_t DataFileRecordLength(int which);

// Opens a file under its number, creating a missing one. A name that is not absolute (an empty
// or relative DataPath or FormatPath) fails as "Path not found".
// Opening a file of the data folder (or of the report-format folder) first completes or discards
// a change of several files that an interrupted run left there (store/FileSetChange.h); opening
// the teams or the settings file also removes a whole journal that was never put in place. A
// change that waits for a file it cannot reach is told once, in a message naming that file and
// its folder; while it waits, a file it names is not opened (nor created or deleted): the open
// fails as "Disk not ready", and Retry looks at the change again.
void OpenDataFile(int which);
// Opens a file that is only to be read (the reports' passes over the files of many teams), with
// one open and one size check, and without looking for an interrupted change in its folder: a
// pass looks once, with CompleteInterruptedChange, before it opens its first file. What
// OpenDataFile does when opening (a missing file created, a file of too many records refused,
// a roster of the older layout converted) happens here too. Nothing can be written through the
// file's number until it is opened again with OpenDataFile; its length is the one it had when
// it was opened.
void OpenDataFileToRead(int which);
// Completes or discards a change of several files that an interrupted run left in the folder
// of a file, as OpenDataFile does before it opens one.
void CompleteInterruptedChange(int which);
// The same for a folder, removing a whole journal that was never put in place too (as opening the
// teams file does). False while the folder's journal stays.
bool CompleteInterruptedChangeIn(const std::string& folder);
// The data folder and the settings folder are the program's own; any other folder is not.
ChangeFolder FolderKindOf(const std::string& folder);
// True when a change that waits for a file it cannot reach holds the file of a number: the file
// is there, only not to be opened now.
bool DataFileWaits(int which);
// Makes the missing file of a number holding content, whole: an interruption leaves no file or
// the whole one (it is written without a name and named once whole). A change left in its folder
// is completed first, as OpenDataFile does, and a file that a waiting change holds is not made
// (Disk not ready, and Retry looks again). Anything under its name (a link to no file included)
// is left as it is. With keep, the new file gets that mode, owner and group.
void CreateDataFile(int which, const Bytes& content, const FileKeep* keep = nullptr);
// A failed close is reported once: the file is closed either way, and Retry goes on.
void CloseDataFile(int fileNo);
void DeleteDataFile(int which);
void CopyDataFile(const std::string& source, const std::string& target);

// Opens a file without the file-error handling; returns the failure, if any.
FileError TryOpenDataFile(int which);

bool IsDataFileOpen(int fileNo);
// The length in bytes of an open file, and its number of whole records.
std::int64_t DataFileLength(int fileNo);
int DataFileRecordCount(int fileNo);

// Hands every whole record of an open file, from record firstRecord on, to visit (its record
// number and its bytes), reading the file a block at a time (a file opened to read only in one
// block), until visit returns false or the records end; the records are those of the file's
// length when the call starts (for a file opened to read only, when it was opened), and a
// partial record at the end is not handed on. A failed read goes to the file-error handling,
// and Retry reads the block again.
using RecordVisitor = std::function<bool(int recordNo, std::span<const std::uint8_t> record)>;
void ForEachDataRecord(int fileNo, int firstRecord, const RecordVisitor& visit);
// The same a block at a time: visit gets the number of the block's first record and the block's
// whole records one after another, for passes that look at each record only briefly.
using RecordBlockVisitor =
    std::function<bool(int firstRecordNo, std::span<const std::uint8_t> records)>;
void ForEachDataBlock(int fileNo, int firstRecord, const RecordBlockVisitor& visit);

// The whole records of an open file in memory, read in one pass from the first record (at most
// kMaxDataFileRecords; a partial record at the end is left out). The memory is not cleared
// before the file is read into it. Each part's whole records are handed to visit (when given)
// as soon as the part is read, while they are still in the processor's cache; every record is
// read, whatever visit returns. A failed read goes to the file-error handling, and Retry reads that
// part again.
class RecordImages {
  public:
    int Count() const { return count_; }
    // Record recordNo (from 1); the record must be one of Count().
    std::span<const std::uint8_t> Record(int recordNo) const {
        return {data_.get() + static_cast<std::size_t>(recordNo - 1) * length_, length_};
    }

  private:
    friend RecordImages ReadDataRecords(int fileNo, const RecordBlockVisitor& visit);
    std::unique_ptr<std::uint8_t[]> data_;
    int count_ = 0;
    std::size_t length_ = 0;
};
RecordImages ReadDataRecords(int fileNo, const RecordBlockVisitor& visit = {});

// Reads the whole content of an open file (at most kMaxDataFileRecords records and a partial
// record), and replaces it in one step (the new content is written beside the file and put in
// its place, so a failure leaves the old content).
Bytes ReadWholeDataFile(int fileNo);
void ReplaceDataFile(int fileNo, const Bytes& content);

// Replaces several open files of one folder together, all or nothing: the new contents are
// written beside the files, the change is recorded in a journal, and only then are the files
// replaced; a change interrupted at any point leaves either every old or every new content
// (store/FileSetChange.h). The files stay open under their numbers with the new contents.
struct NewFileContent {
    int FileNo;
    const Bytes* Content;
};
void ReplaceDataFiles(std::initializer_list<NewFileContent> files);
// The same, deleting the closed files deleted (as DeleteDataFile names them) in the same change.
void ChangeDataFiles(std::initializer_list<NewFileContent> files,
                     std::initializer_list<int> deleted);

// Puts a record image into a file's content at a record number (the content grows when needed).
void PutRecordImage(Bytes& content, int recordNo, const Bytes& image);
// A rewritten content keeps the bytes that the old content holds beyond it, as writing the new
// records one by one over the old file would (bytes after the last whole record stay).
void KeepBytesBeyond(Bytes& content, const Bytes& old);

// Record procedures: mode "G" reads (exactly the capital G), anything else writes. A read past
// the last record gives an empty record (numbers 0, texts blank). A write to the settings or the
// teams file replaces the whole (small) file in one step, so it never leaves half a record.
void GetPutSettings(std::string_view mode, SettingsRecord& record);
void GetPutTeam(std::string_view mode, int recordNo, TeamRecord& record);
void GetPutRoster(std::string_view mode, int recordNo, RosterRecord& record);
void GetPutGame(std::string_view mode, int recordNo, GameRecord& record);
void GetPutResult(std::string_view mode, int recordNo, PlayerResultRecord& record);
void GetPutKickReturn(std::string_view mode, int recordNo, KickReturnRecord& record);
void GetPutReportFormat(std::string_view mode, int recordNo, ReportFormat& record);
void GetPutPlayerInfo(std::string_view mode, int recordNo, PlayerInfoRecord& record);
void GetImportGame(int recordNo, GameRecord& record);

// The sums of a game's five opponent and own scores.
inline int SumScores(const std::array<std::int16_t, 5>& scores) {
    int sum = 0;
    for (std::int16_t s : scores)
        sum += s;
    return sum;
}
