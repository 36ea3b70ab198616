/*
 * Lists, creates, reads, writes and marks deleted the report-format records, and copies a chosen
 * format into the category's live column and sort settings. OpenFormatList opens the data file and
 * CloseFormatList closes it; reads and writes between the two go through GetPutReportFormat with
 * "G" or "P". All record traffic uses the one shared ReportFormatBuf. A ReadFormat therefore
 * replaces whatever the buffer held, for example a new format from NewFormatInBuffer that has not
 * yet been written.
 */
#include "statsreport/ReportFormatList.h"

#include <algorithm>

#include "services/NumberText.h"
#include "statsengine/ColumnCodes.h"
#include "statsreport/ReportFormatEditor.h"
#include "store/DataFiles.h"
#include "store/Shared.h"

std::vector<FormatLine> OpenFormatList(char category) {
    OpenDataFile(kFormatsFile);
    std::vector<FormatLine> lines;
    // Deleted ('*') records and other categories' formats are skipped. Each kept line carries its
    // own file record number, so later reads and writes use the file's numbering.
    ForEachDataRecord(kFormatsFile, 1, [&](int recordNo, std::span<const std::uint8_t> image) {
        ReportFormat format;
        Decode(image.data(), format);
        if (format.Status.Code() != '*' && format.Category.Code() == category) {
            // The title is kept as stored, without trimming.
            lines.push_back({format.Title.Str(), recordNo});
        }
        return true;
    });
    return lines;
}

void CloseFormatList() {
    CloseDataFile(kFormatsFile);
}

SortSetting NewFormatSort(char category) {
    // Only Receiving and Defense differ from the games-column, descending default.
    switch (category) {
        case 'C':
            return {ReceivingCol::G, 'A'};
        case 'D':
            return {DefenseCol::Tkl, 'D'};
        default:
            return {kGamesCol, 'D'};
    }
}

void NewFormatInBuffer(char category, int lineCount) {
    ReportFormat& f = Vars().ReportFormatBuf;
    // The whole buffer is reset so that no bytes of the previously read format carry over. All
    // Columns start at 0, so the new format's report line is empty.
    f = ReportFormat{};
    f.Category = std::string(1, category);
    f.Status = " ";
    // For example, with two formats listed the title is "Report" followed by Str(3).
    f.Title = "Report" + Str(lineCount + 1);
    const SortSetting sort = NewFormatSort(category);
    f.SortCol = sort.Col;
    f.SortDir = std::string(1, sort.Dir);
}

int AppendBufferedFormat() {
    // Deleted records still count. For example, a file of 5 records gets the new format as record
    // 6.
    const int recordNo = DataFileRecordCount(kFormatsFile) + 1;
    WriteBufferedFormat(recordNo);
    return recordNo;
}

void ReadFormat(int recordNo) {
    GetPutReportFormat("G", recordNo, Vars().ReportFormatBuf);
}

void WriteBufferedFormat(int recordNo) {
    GetPutReportFormat("P", recordNo, Vars().ReportFormatBuf);
}

void MarkFormatDeleted(int recordNo) {
    // The record is read first so that only its Status changes when it is written back.
    ReadFormat(recordNo);
    Vars().ReportFormatBuf.Status = "*";
    WriteBufferedFormat(recordNo);
}

void ChooseBufferedFormat(char category) {
    const int index = CategoryIndex(category);
    if (index < 0) return;
    Shared& v = Vars();
    const ReportFormat& f = v.ReportFormatBuf;
    auto& columns = v.CategoryColumns[static_cast<std::size_t>(index)];
    std::vector<int> seen;
    // All 31 positions are checked. For example, for Columns {4,4,0,99,…}, where 99 is not a code
    // of the category, the result is {4,0,0,0,…}.
    for (std::size_t p = 1; p <= kReportLinePositions; ++p) {
        const int code = f.Columns[p];
        const bool usable =
            IsColumnCode(category, code) && std::find(seen.begin(), seen.end(), code) == seen.end();
        if (usable) seen.push_back(code);
        columns[p] = static_cast<std::int16_t>(usable ? code : 0);
    }
    // The sort is copied as stored, without checking SortCol against the category's codes.
    v.CategorySort[static_cast<std::size_t>(index)] = SortSetting{f.SortCol, f.SortDir.Code()};
}

int& SavedListIndex() {
    // A function-local static gives one value for the whole program run, starting at 0.
    static int index = 0;
    return index;
}
