#pragma once
// The numbered data files and their record procedures. Callers name a file only by its number;
// each number has a fixed name pattern and record length. Every procedure hands its own file
// errors to HandleFileError, which either lets the failed step run again or ends the program.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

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

// The full path OpenDataFile builds for a file number, and its record length (0 for none).
std::string DataFileName(int which);
std::size_t DataFileRecordLength(int which);

void OpenDataFile(int which);
void CloseDataFile(int fileNo);
void DeleteDataFile(int which);
void CopyDataFile(const std::string& source, const std::string& target);

// Opens a file without the file-error handling; returns 0 or the error code.
int TryOpenDataFile(int which);

bool IsDataFileOpen(int fileNo);
// The length in bytes of an open file, and its number of whole records.
std::int64_t DataFileLength(int fileNo);
int DataFileRecordCount(int fileNo);

// Hands every whole record of an open file, from record firstRecord on, to visit (its record
// number and its bytes), reading the file a block at a time, until visit returns false or the
// records end; a partial record at the end is not handed on. A failed read goes to the
// file-error handling, and Retry reads the block again.
using RecordVisitor = std::function<bool(int recordNo, std::span<const std::uint8_t> record)>;
void ForEachDataRecord(int fileNo, int firstRecord, const RecordVisitor& visit);

// Reads the whole content of an open file, and replaces it in one step (the new content is
// written beside the file and put in its place, so a failure leaves the old content).
Bytes ReadWholeDataFile(int fileNo);
void ReplaceDataFile(int fileNo, const Bytes& content);

// Replaces several open files together: every new content is written beside its file before
// any file is replaced, so a failed write leaves all of them as they were.
struct NewFileContent {
    int FileNo;
    const Bytes* Content;
};
void ReplaceDataFiles(std::initializer_list<NewFileContent> files);

// Record procedures: mode "G" reads (exactly the capital G), anything else writes. A read past
// the last record gives an empty record (numbers 0, texts blank).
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
int SumScores(const std::array<std::int16_t, 5>& scores);

// The folder of the settings file, ending with '/'.
std::string GetWindowsDir();

// Shows the message of a file error; returns only when the user chose Retry.
void HandleFileError(int errNum);

// Closes every open file without the error handling (used when the program ends at once).
void CloseAllFilesQuietly();
