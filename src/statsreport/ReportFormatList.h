#pragma once
// The saved report formats of the player statistics categories, kept in the report-format file
// (file number 6, QZRPTFMT.DAT, 167-byte records of every category mixed, in the order they
// were added). A format is live while its Status is blank and deleted when it is "*"; deleted
// records keep their place and are never reused. Formats are read and written whole through the
// shared buffer ReportFormatBuf.

#include <string>
#include <vector>

#include "store/Records.h"
#include "store/Shared.h"

// One line of the format list: the format's title as stored (20 characters) and its record
// number in the file.
struct FormatLine {
    std::string Title;
    int RecordNo = 0;
};

// Opens the report-format file (an empty one is made when there is none) and lists the live
// formats of the category in file order. Records are read up to the last whole one.
std::vector<FormatLine> OpenFormatList(char category);
void CloseFormatList();

// Fills ReportFormatBuf as a new live format of the category: the title "Report" and
// lineCount + 1 as Str writes it ("Report 3"), the category's default sort, no columns.
void NewFormatInBuffer(char category, int lineCount);

// The sort a new format of the category starts with: column 1 descending, but Receiving
// column 1 ascending and Defense column 2 descending.
SortSetting NewFormatSort(char category);

// Appends ReportFormatBuf as the record after the file's last whole record; returns its number.
int AppendBufferedFormat();

// Reads a record into ReportFormatBuf, and writes ReportFormatBuf to a record.
void ReadFormat(int recordNo);
void WriteBufferedFormat(int recordNo);

// Reads a record, marks it deleted ("*") and writes it back; its other bytes stay as they were.
void MarkFormatDeleted(int recordNo);

// Makes the format in ReportFormatBuf the category's report: its Columns 1..31 become the
// category's CategoryColumns and its sort the category's CategorySort. A code that is not one of
// the category's, or repeats an earlier code, is taken as 0, so it never reaches the report.
// A letter that is no player category changes nothing.
void ChooseBufferedFormat(char category);

// The list position chosen at the last OK of the format list (-1 for none), kept for every
// category alike from one opening to the next; 0 when the program starts.
int& SavedListIndex();
