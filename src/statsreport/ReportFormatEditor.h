#pragma once
// The report format editor: one format's title, report line (the columns the report prints, in
// print order), sort column and sort order. Two lists stand side by side, the category's columns
// not on the report in "Not On Report" and the report line in "Report Line "; each ends with an
// "end" line that stands for no column and cannot be moved. A move takes the selected column of
// one list and inserts it before the selected line of the other (at the end when "end" is
// selected there).
//
// The editor edits a ReportFormat record in memory and owns only its Title, SortCol, SortDir and
// Columns 1..31; the other bytes stay as they were.

#include <cstddef>
#include <string>
#include <vector>

#include "store/Records.h"

// The report line holds at most this many columns (Columns 1..31).
constexpr std::size_t kReportLinePositions = 31;

// True when the code is one of the category's column codes 1..N.
bool IsColumnCode(char category, int code);

// The short names of the category's codes 1..N in code order (entry i is code i + 1), as the
// sort list shows them; empty for a letter that is no player category.
std::vector<std::string> CategoryColumnNames(char category);

// The text of a column's line in the two lists: its short name (3 characters), eight blanks and
// the code as Str writes it ("Yds         4").
std::string ColumnLineText(char category, int code);

struct FormatEditor {
    char Category = ' ';
    // The codes of the two lists in list order, without their "end" lines.
    std::vector<int> NotOnReport;
    std::vector<int> LineCodes;
    // The selected line of each list (from 0; the "end" line is at the list's size; -1 none).
    int AllPos = 0;
    int SelPos = 0;
    // The chosen entry of the sort list (code - 1), -1 for none.
    int SortEntry = -1;
    bool Descending = true;
    // The title without its trailing blanks.
    std::string Title;
};

// Opens a format for editing: the report line takes the format's codes among Columns 1..N in
// their order (zeros skipped; a code that is not the category's, or repeats an earlier one, is
// dropped), "Not On Report" every other code in code order; the first line of each list is
// selected; the sort entry is SortCol's (none when SortCol names no code of the category), and
// the order descending when SortDir is "D".
FormatEditor OpenFormatEditor(const ReportFormat& format, char category);

// Moves the selected column of "Not On Report" onto the report before the selected report line.
// Afterwards the report line that was selected stays selected, and in "Not On Report" the line
// after the moved one. Returns false, changing nothing, when "end" (or no line) is selected in
// "Not On Report" or no line is selected in the report.
bool MoveOntoReport(FormatEditor& editor);

// Takes the selected column off the report and inserts it into "Not On Report" before its
// selected line; afterwards the line after the removed one is selected in the report and the
// moved line in "Not On Report". Returns false, changing nothing, when "end" (or no line) is
// selected in the report or no line is selected in "Not On Report".
bool TakeOffReport(FormatEditor& editor);

// OK: the report line becomes Columns 1..31 (0 after the last) with the chosen sort column
// (entry + 1, 0 for none) and order. An empty report line stores the category's built-in format
// instead, as Default does.
void StoreEditedFormat(const FormatEditor& editor, ReportFormat& format);

// Default: Columns 1..31 become the category's built-in report line, with its sort column and
// descending order; Kicking keeps the format's sort. A letter that is no player category
// changes nothing.
void StoreDefaultFormat(char category, ReportFormat& format);

// At every close of the editor: the typed title without leading and trailing blanks, "Unnamed
// Report" when nothing is left, becomes the Title (cut to 20 characters).
void StoreFormatTitle(const std::string& typed, ReportFormat& format);
