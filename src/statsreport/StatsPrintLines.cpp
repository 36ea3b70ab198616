#include "statsreport/StatsPrintLines.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "services/NumberText.h"
#include "services/ReportPrintout.h"
#include "services/TextHelpers.h"
#include "statsengine/ColumnTable.h"
#include "store/FixedText.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

// The width of the team field of reports on several teams: the short name and one blank.
const std::string kTeamHeader = "Team       ";

// The display mask of a one-decimal field by its width.
const char* OneDecimalMask(int width) {
    return width == 6 ? "###0.0" : "##0.0";
}

// The text of a code's printed field, before it is fitted to the field.
std::string FieldText(const PlayerStatsTables& t, int code, int slot, const ColumnSpec& column) {
    switch (column.Cell) {
        case CellKind::OneDecimal:
            return FormatMask(t.Real(code, slot), OneDecimalMask(column.PrintWidth));
        case CellKind::WholeFloat:
            return Str(t.Real(code, slot));
        case CellKind::MadeAttempted:
            return FormatMadeAttempted(t.Made(code, slot), t.Attempted(code, slot));
        case CellKind::Whole:
        default:
            return Str(t.Whole(code, slot));
    }
}

// A column of the report: its position, its code and its entry in the column table.
struct PrintColumn {
    int Position;
    int Code;
    const ColumnSpec& Spec;
};

// Calls each(column) for every position of the report that prints a column, in order.
template <class Each>
void ForEachPrintColumn(const StatsReport& report, Each each) {
    const char category = Vars().ReportCategory;
    for (int p = 1; p <= ColumnCodeCount(category); ++p) {
        const int code = report.ReportColumns[static_cast<std::size_t>(p)];
        if (const ColumnSpec* column = FindColumn(category, code))
            each(PrintColumn{p, code, *column});
    }
}

// The width of a column's field in the printout.
int PrintWidthOf(const StatsReport& report, const PrintColumn& column) {
    return std::max(column.Spec.PrintWidth,
                    report.PrintWidths[static_cast<std::size_t>(column.Position)]);
}

// A total as the totals lines place it: a whole number staggered over the two lines, or a
// fixed field on the first line.
struct TotalFigure {
    bool Staggered = false;
    std::int32_t Value = 0;  // the whole number of a staggered total
    std::string Text;
};

TotalFigure TotalOf(const PlayerStatsTables& t, const PrintColumn& column) {
    switch (column.Spec.Cell) {
        case CellKind::WholeFloat: {
            // The sacks total is placed as a whole number, halves to the even neighbour.
            const auto value = static_cast<std::int32_t>(RoundHalfEven(t.Real(column.Code, 1)));
            return {true, value, std::to_string(value)};
        }
        case CellKind::Whole: {
            // Totals of columns 3 and 4 wide are staggered; "####0" of a whole number gives its
            // digits.
            const std::int32_t value = t.Whole(column.Code, 1);
            return {column.Spec.PrintWidth <= 4, value, std::to_string(value)};
        }
        case CellKind::OneDecimal:
        case CellKind::MadeAttempted:
        default:
            return {false, 0, FieldText(t, column.Code, 1, column.Spec)};
    }
}

// The width a total needs: its length, two less for a staggered total that is not negative,
// since one too wide for its column takes the two rightmost characters of the column before it
// (on the line where that column is blank). A column it widens is one wider than that, so the
// total, one digit wider than the column, is placed in a field two wider and keeps a blank
// before it.
int TotalWidthNeeded(const TotalFigure& total) {
    const int length = static_cast<int>(total.Text.size());
    return total.Staggered && total.Value >= 0 ? length - 2 : length;
}

// 10 to the power n; it stops growing once it is above every 32-bit integer.
std::int64_t PowerOfTen(int n) {
    std::int64_t power = 1;
    for (int i = 0; i < n && power <= INT32_MAX; ++i)
        power *= 10;
    return power;
}

// Places the totals on two lines, remembering which line took the last field.
class TotalsPlacer {
  public:
    TotalsPlacer(std::string& line1, std::string& line2) : line1_(line1), line2_(line2) {}

    // A total in its column, w wide.
    void Place(const TotalFigure& total, int w) {
        if (total.Staggered) {
            Staggered(total.Value, total.Text, w);
        } else {
            Fixed(total.Text, w);
        }
    }

    // True when the total, in a column w wide, would stand on the first line right after a
    // printed character: it is placed there as a field of its own (a fixed total, or a
    // staggered one below 10^(w - 1)) and the first line ends in a printed character.
    bool FollowsText(const TotalFigure& total, int w) const {
        const bool own = !total.Staggered || total.Value < PowerOfTen(w - 1);
        return own && EndsInText(line1_);
    }

  private:
    static std::string Blanks(int width) {
        return std::string(static_cast<std::size_t>(width), ' ');
    }

    static void DropTwo(std::string& line) {
        line.resize(line.size() - std::min<std::size_t>(2, line.size()));
    }

    // A field of its own width on the first line, blanks under it on the second.
    void Fixed(const std::string& text, int width) {
        line1_ += Field(text, width, "L");
        line2_ += Blanks(width);
        last_ = 1;
    }

    // A whole total in a column w wide: from t1 = 10^(w - 1) on, where its digits fill the
    // column, it goes on the line where the field before it is blank, and from t2 = 10^w on it
    // also takes the two rightmost characters of that field (100 and 1000 in a column 3 wide,
    // 1000 and 10000 in one 4 wide).
    void Staggered(std::int32_t value, const std::string& text, int w) {
        const std::int64_t t1 = PowerOfTen(w - 1);
        if (value < t1) {
            Fixed(text, w);
        } else if (value < 10 * t1) {
            OtherLine(text, w, w);
        } else {
            OtherLine(text, w + 2, w);
        }
    }

    // On the other line than the last field's: width characters (from two characters back
    // when it is wider than the column's w), blanks of w on the line not taken.
    void OtherLine(const std::string& text, int width, int w) {
        std::string& taken = last_ == 2 ? line1_ : line2_;
        std::string& blank = last_ == 2 ? line2_ : line1_;
        if (width > w) DropTwo(taken);
        taken += Field(text, width, "L");
        blank += Blanks(w);
        last_ = last_ == 2 ? 1 : 2;
    }

    std::string& line1_;
    std::string& line2_;
    int last_ = 1;
};

// The leading fields of a printed line: the game of the one-player listing or the player's name
// (left-justified in the label width), and the team's short name and a blank when several teams
// are chosen.
std::string LeadingFields(const StatsReport& report, int slot) {
    const PlayerStatsTables& t = report.Tables;
    const int width = PrintLabelWidth(report);
    std::string text;
    if (OnePlayerListing()) {
        const std::string game = Field(Str(SlotEntry(t.SlotGameNo, slot)), 3, "R") + " " +
                                 GameTypeName(SlotEntry(t.SlotGameType, slot));
        text = Field(game, width, "R");
    } else {
        text = Field(SlotEntry(t.SlotPlayerName, slot), width, "R");
    }
    if (SeveralTeams()) text += TeamShortName(SlotEntry(t.SlotTeam, slot)) + " ";
    return text;
}

// The leading fields of the two totals lines: "Totals" and blanks, left-justified in the label
// width, and blanks under the team's short name when several teams are chosen.
void StartTotalsLines(const StatsReport& report, std::string& line1, std::string& line2) {
    const int width = PrintLabelWidth(report);
    line1 = Field("Totals", width, "R");
    line2 = std::string(static_cast<std::size_t>(width), ' ');
    if (SeveralTeams()) {
        line1 += std::string(kTeamHeader.size(), ' ');
        line2 += std::string(kTeamHeader.size(), ' ');
    }
}

// Fits the printed width of every column to the figures printed: those of the rows at
// positions 2 to last and the totals, each beside the field before it on the line where it is
// printed (PrintColumnWidth). The columns are fitted from the first on, so that the field
// before a column already has its printed width.
void FitPrintWidths(StatsReport& report, int last) {
    const PlayerStatsTables& t = report.Tables;
    report.PrintWidths.fill(0);
    // The slot of every row printed, and whether its line so far ends in a printed character.
    struct PrintedRow {
        int Slot;
        bool EndsInText;
    };
    std::vector<PrintedRow> rows;
    for (int row = 2; row <= last; ++row) {
        const int slot = SlotAt(report, row);
        if (slot > 0) rows.push_back({slot, EndsInText(LeadingFields(report, slot))});
    }
    // The totals lines as far as their fields are placed.
    std::string line1;
    std::string line2;
    StartTotalsLines(report, line1, line2);
    TotalsPlacer totals(line1, line2);
    ForEachPrintColumn(report, [&](const PrintColumn& column) {
        PrintColumnWidth width(column.Spec.PrintWidth);
        for (PrintedRow& row : rows) {
            // A figure is right-justified: one that is printed ends its field.
            const int length = FieldLength(FieldText(t, column.Code, row.Slot, column.Spec));
            width.Add(length, row.EndsInText);
            row.EndsInText = length > 0;
        }
        const TotalFigure total = TotalOf(t, column);
        width.Add(TotalWidthNeeded(total), totals.FollowsText(total, column.Spec.PrintWidth));
        const int fitted = width.Width();
        report.PrintWidths[static_cast<std::size_t>(column.Position)] = fitted;
        totals.Place(total, fitted);
    });
}

}  // namespace

int PrintLabelWidth(const StatsReport& report) {
    const int nameWidth = report.Tables.NameWidth;
    if (OnePlayerListing()) return nameWidth < 14 ? 14 : nameWidth + 1;
    const int width = nameWidth < 12 ? 13 : nameWidth + 1;
    const int label = static_cast<int>(PlayerCountText(report).size());
    return label > width ? label + 1 : width;
}

void BuildPrintHeader(StatsReport& report, int listed) {
    const char category = Vars().ReportCategory;
    FitPrintWidths(report, 1 + std::min(listed, ReportRowCount(report)));
    const int width = PrintLabelWidth(report);
    std::string line;
    if (OnePlayerListing()) {
        // Every slot of the listing holds the listed player's name.
        line = Field(TrimRight(SlotEntry(report.Tables.SlotPlayerName, 2)), width, "R");
    } else {
        line = Field(PlayerCountText(report), width, "R");
    }
    if (SeveralTeams()) line += kTeamHeader;
    ForEachPrintColumn(report, [&](const PrintColumn& column) {
        line += Field(ColumnHeader(category, column.Code), PrintWidthOf(report, column), "L");
    });
    report.ReportWidth = static_cast<int>(line.size());
    report.PrintHeaderLine = line;
}

void BuildPrintLine(StatsReport& report, int position) {
    PlayerStatsTables& t = report.Tables;
    const int slot = SlotAt(report, position);
    if (slot <= 0) {
        SetRowLine(report, position, report.EmptyReportText);
        return;
    }
    std::string text = LeadingFields(report, slot);
    // The name is kept as the field had it: without leading blanks.
    if (!OnePlayerListing() && static_cast<std::size_t>(slot) < t.SlotPlayerName.size()) {
        t.SlotPlayerName[static_cast<std::size_t>(slot)] =
            FixedText<17>(Trim(SlotEntry(t.SlotPlayerName, slot))).Str();
    }
    ForEachPrintColumn(report, [&](const PrintColumn& column) {
        text +=
            Field(FieldText(t, column.Code, slot, column.Spec), PrintWidthOf(report, column), "L");
    });
    SetRowLine(report, position, std::move(text));
}

void BuildPrintTotalsLine(StatsReport& report) {
    const PlayerStatsTables& t = report.Tables;
    StartTotalsLines(report, report.TotalsLine1, report.TotalsLine2);
    TotalsPlacer place(report.TotalsLine1, report.TotalsLine2);
    ForEachPrintColumn(report, [&](const PrintColumn& column) {
        place.Place(TotalOf(t, column), PrintWidthOf(report, column));
    });
}
