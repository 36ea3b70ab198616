/*
 * Turns a stored ReportFormat into two-list editing state, moves codes between the lists, and
 * writes the result back into the record's Columns, SortCol and SortDir. OpenFormatEditor builds
 * the state that MoveOntoReport and TakeOffReport then change. StoreEditedFormat or
 * StoreDefaultFormat writes Columns[1..31]; index 0 of Columns is never used. Column codes run
 * from 1 to ColumnCodeCount(category), and Vars().ColumnAbbrev is indexed by the code directly. A
 * table of built-in report lines, one per category, supplies both the Default action and the
 * fallback for an empty report line.
 */
#include "statsreport/ReportFormatEditor.h"

#include <algorithm>

#include "services/NumberText.h"
#include "statsengine/ColumnCodes.h"
#include "statsengine/ColumnTable.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

// StoreDefaultFormat finds a category's built-in report line by its Category letter; Codes fill
// Columns from position 1 in the order listed.
struct BuiltInFormat {
    char Category;
    std::vector<int> Codes;
    int SortCol;  // 0: the format keeps its sort
};

// Six categories are listed here; for any other letter StoreDefaultFormat finds no row and changes
// nothing.
const BuiltInFormat kBuiltInFormats[] = {
    {'P',
     {PassingCol::G, PassingCol::Att, PassingCol::Cm, PassingCol::Pct, PassingCol::Yds,
      PassingCol::Avg, PassingCol::Lg, PassingCol::Big, PassingCol::FD, PassingCol::Int,
      PassingCol::Sk, PassingCol::F, PassingCol::FL, PassingCol::Pen, PassingCol::Rtg,
      PassingCol::TD, PassingCol::XPt, PassingCol::Pts},
     PassingCol::Yds},
    {'C',
     {ReceivingCol::G, ReceivingCol::Tgt, ReceivingCol::Rec, ReceivingCol::Yds, ReceivingCol::Avg,
      ReceivingCol::Lg, ReceivingCol::Big, ReceivingCol::YAtC, ReceivingCol::YAC, ReceivingCol::FD,
      ReceivingCol::FDPct, ReceivingCol::F, ReceivingCol::FL, ReceivingCol::Pen, ReceivingCol::TD,
      ReceivingCol::XPt, ReceivingCol::Pts},
     ReceivingCol::Yds},
    {'R',
     {RushingCol::G, RushingCol::Rsh, RushingCol::Yds, RushingCol::YdL, RushingCol::Lg,
      RushingCol::Avg, RushingCol::FD, RushingCol::F, RushingCol::FL, RushingCol::Pen,
      RushingCol::TD, RushingCol::XPt, RushingCol::Pts},
     RushingCol::Yds},
    {'D',
     {DefenseCol::G, DefenseCol::Tkl, DefenseCol::Sol, DefenseCol::Ast, DefenseCol::Int,
      DefenseCol::Blk, DefenseCol::Hur, DefenseCol::F, DefenseCol::FC, DefenseCol::Sk,
      DefenseCol::TD, DefenseCol::Pen},
     DefenseCol::Tkl},
    {'K',
     {KickingCol::G, KickingCol::ExtraPoints, KickingCol::Pnt, KickingCol::PLg, KickingCol::PAv,
      KickingCol::FGAll, KickingCol::FLg},
     0},
    {'T',
     {ReturnsCol::G, ReturnsCol::PRt, ReturnsCol::PAv, ReturnsCol::PFC, ReturnsCol::PF,
      ReturnsCol::PTD, ReturnsCol::PLg, ReturnsCol::PYd, ReturnsCol::KRt, ReturnsCol::KAv,
      ReturnsCol::KFC, ReturnsCol::KF, ReturnsCol::KTD, ReturnsCol::KLg, ReturnsCol::KYd},
     ReturnsCol::G},
};

// Inserts a value before position at of a list (at the end for a position past it).
void InsertAt(std::vector<int>& list, int at, int value) {
    // Precondition: at >= 0, which MoveOntoReport and TakeOffReport check first. Example: for
    // {4,7}, at 1 gives {4,v,7}, and at 5 gives {4,7,v}.
    const auto index = std::min(static_cast<std::size_t>(at), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), value);
}

// Takes the value at position at out of a list; false when the position holds no column (the
// "end" line or no line).
bool TakeAt(std::vector<int>& list, int at, int& value) {
    // The "end" line sits at index size(), so it is rejected here. For example, at 2 in {4,7}
    // returns false and leaves the list unchanged.
    if (at < 0 || static_cast<std::size_t>(at) >= list.size()) return false;
    value = list[static_cast<std::size_t>(at)];
    list.erase(list.begin() + at);
    return true;
}

}  // namespace

bool IsColumnCode(char category, int code) {
    // Codes start at 1, which leaves 0 free as the empty-slot value in Columns.
    return code >= 1 && code <= ColumnCodeCount(category);
}

std::vector<std::string> CategoryColumnNames(char category) {
    std::vector<std::string> names;
    const int index = CategoryIndex(category);
    // For an unknown letter CategoryIndex is negative, and the result is an empty list.
    if (index < 0) return names;
    const auto& abbrev = Vars().ColumnAbbrev[static_cast<std::size_t>(index)];
    for (int code = 1; code <= ColumnCodeCount(category); ++code)
        names.push_back(abbrev[static_cast<std::size_t>(code)]);
    return names;
}

std::string ColumnLineText(char category, int code) {
    const int index = CategoryIndex(category);
    // Three blanks take the place of the name for an unknown code, so the line stays as wide as
    // one with a three-character name.
    std::string name = "   ";
    if (index >= 0 && IsColumnCode(category, code)) {
        name = Vars().ColumnAbbrev[static_cast<std::size_t>(index)][static_cast<std::size_t>(code)];
    }
    return name + std::string(8, ' ') + Str(code);
}

FormatEditor OpenFormatEditor(const ReportFormat& format, char category) {
    FormatEditor e;
    e.Category = category;
    const int count = ColumnCodeCount(category);
    // Only positions 1..N are read, where N is the category's code count. For a category of 13
    // codes, a code stored in Columns[14] is ignored and ends up in NotOnReport.
    for (int i = 1; i <= count; ++i) {
        const int code = format.Columns[static_cast<std::size_t>(i)];
        if (!IsColumnCode(category, code)) continue;
        // Dropping repeats, together with the fill loop below, puts each code 1..N in exactly one
        // of the two lists.
        if (std::find(e.LineCodes.begin(), e.LineCodes.end(), code) != e.LineCodes.end()) continue;
        e.LineCodes.push_back(code);
    }
    for (int code = 1; code <= count; ++code) {
        if (std::find(e.LineCodes.begin(), e.LineCodes.end(), code) == e.LineCodes.end()) {
            e.NotOnReport.push_back(code);
        }
    }
    // SortCol holds the code itself. For example, SortCol 4 gives entry 3, and SortCol 0 gives -1.
    e.SortEntry = IsColumnCode(category, format.SortCol) ? format.SortCol - 1 : -1;
    // Any SortDir other than 'D' opens as ascending.
    e.Descending = format.SortDir.Code() == 'D';
    e.Title = TrimRight(format.Title.Str());
    // When a list is empty, position 0 is its "end" line.
    e.AllPos = 0;
    e.SelPos = 0;
    return e;
}

bool MoveOntoReport(FormatEditor& e) {
    // A SelPos equal to LineCodes.size() means the "end" line is selected, and the code is
    // appended.
    if (e.SelPos < 0) return false;
    int code = 0;
    if (!TakeAt(e.NotOnReport, e.AllPos, code)) return false;
    InsertAt(e.LineCodes, e.SelPos, code);
    // Example: LineCodes {2,5} with SelPos 1 becomes {2,x,5} and SelPos = min(1,2)+1 = 2, still on
    // 5. With SelPos 2 ("end") it becomes {2,5,x} and SelPos = 3, "end" again. AllPos does not
    // change, so it now points at the code that followed the moved one.
    e.SelPos = std::min(e.SelPos, static_cast<int>(e.LineCodes.size()) - 1) + 1;
    return true;
}

bool TakeOffReport(FormatEditor& e) {
    if (e.AllPos < 0) return false;
    int code = 0;
    if (!TakeAt(e.LineCodes, e.SelPos, code)) return false;
    InsertAt(e.NotOnReport, e.AllPos, code);
    // Example: NotOnReport {3,8} with AllPos 1 becomes {3,x,8}, and AllPos = min(1,2) = 1, on x.
    // With AllPos 2 ("end") it becomes {3,8,x} and AllPos = 2, on x. SelPos does not change, so it
    // now points at the line that followed the removed one.
    e.AllPos = std::min(e.AllPos, static_cast<int>(e.NotOnReport.size()) - 1);
    return true;
}

// The title is not written here; StoreFormatTitle stores it separately.
void StoreEditedFormat(const FormatEditor& e, ReportFormat& format) {
    // In this fallback the editor's chosen sort entry and direction are discarded. For a letter
    // with no built-in row, the format stays unchanged.
    if (e.LineCodes.empty()) {
        StoreDefaultFormat(e.Category, format);
        return;
    }
    // Positions after the last code get 0, and only the first 31 codes are written.
    for (std::size_t p = 1; p <= kReportLinePositions; ++p) {
        format.Columns[p] =
            static_cast<std::int16_t>(p <= e.LineCodes.size() ? e.LineCodes[p - 1] : 0);
    }
    format.SortDir = e.Descending ? "D" : "A";
    // A SortEntry of -1 is stored as SortCol 0.
    format.SortCol = static_cast<std::int16_t>(e.SortEntry + 1);
}

void StoreDefaultFormat(char category, ReportFormat& format) {
    for (const BuiltInFormat& b : kBuiltInFormats) {
        if (b.Category != category) continue;
        for (std::size_t p = 1; p <= kReportLinePositions; ++p) {
            format.Columns[p] = static_cast<std::int16_t>(p <= b.Codes.size() ? b.Codes[p - 1] : 0);
        }
        // Kicking's 0 leaves both SortCol and SortDir as they were.
        if (b.SortCol > 0) {
            format.SortCol = static_cast<std::int16_t>(b.SortCol);
            format.SortDir = "D";
        }
        return;
    }
}

void StoreFormatTitle(const std::string& typed, ReportFormat& format) {
    // For example, "  Weekly  " is stored as "Weekly", and a title of only blanks is stored as
    // "Unnamed Report".
    const std::string title = Trim(typed);
    format.Title = title.empty() ? std::string("Unnamed Report") : title;
}
