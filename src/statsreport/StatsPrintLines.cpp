#include "statsreport/StatsPrintLines.h"

#include <algorithm>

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

// Places the totals on two lines, remembering which line took the last field.
class TotalsPlacer {
  public:
    TotalsPlacer(std::string& line1, std::string& line2) : line1_(line1), line2_(line2) {}

    // A field of its own width on the first line, blanks under it on the second.
    void Fixed(const std::string& text, int width) {
        line1_ += Field(text, width, "L");
        line2_ += Blanks(width);
        last_ = 1;
    }

    // A whole total of width w (wide width w + 2) with the thresholds t1 and t2: a total from t1
    // on goes on the line where the field before it is blank, and from t2 on it also takes the
    // two rightmost characters of that field.
    void Staggered(std::int32_t value, int w, std::int32_t t1, std::int32_t t2) {
        const std::string text = Str(value);
        if (value < t1) {
            Fixed(text, w);
        } else if (value < t2) {
            Place(text, w, w);
        } else {
            Place(text, w + 2, w);
        }
    }

  private:
    static std::string Blanks(int width) {
        return std::string(static_cast<std::size_t>(width), ' ');
    }

    static void DropTwo(std::string& line) {
        line.resize(line.size() - std::min<std::size_t>(2, line.size()));
    }

    // On the other line than the last field's: width characters (from two characters back
    // when it is wider than the column's w), blanks of w on the line not taken.
    void Place(const std::string& text, int width, int w) {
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

}  // namespace

int PrintLabelWidth(const StatsReport& report) {
    const int nameWidth = report.Tables.NameWidth;
    if (OnePlayerListing()) return nameWidth < 14 ? 14 : nameWidth + 1;
    const int width = nameWidth < 12 ? 13 : nameWidth + 1;
    const int label = static_cast<int>(PlayerCountText(report).size());
    return label > width ? label + 1 : width;
}

void BuildPrintHeader(StatsReport& report) {
    const char category = Vars().ReportCategory;
    const int width = PrintLabelWidth(report);
    std::string line;
    if (OnePlayerListing()) {
        // Every slot of the listing holds the listed player's name.
        line = Field(TrimRight(SlotEntry(report.Tables.SlotPlayerName, 2)), width, "R");
    } else {
        line = Field(PlayerCountText(report), width, "R");
    }
    if (SeveralTeams()) line += kTeamHeader;
    for (int p = 1; p <= ColumnCodeCount(category); ++p) {
        const int code = report.ReportColumns[static_cast<std::size_t>(p)];
        const ColumnSpec* column = FindColumn(category, code);
        if (column == nullptr) continue;
        line += Field(ColumnHeader(category, code), column->PrintWidth, "L");
    }
    report.ReportWidth = static_cast<int>(line.size());
    report.PrintHeaderLine = line;
}

void BuildPrintLine(StatsReport& report, int position) {
    const char category = Vars().ReportCategory;
    PlayerStatsTables& t = report.Tables;
    const int slot = SlotAt(report, position);
    if (slot <= 0) {
        SetRowLine(report, position, report.EmptyReportText);
        return;
    }
    const int width = PrintLabelWidth(report);
    std::string text;
    if (OnePlayerListing()) {
        const std::string game = Field(Str(SlotEntry(t.SlotGameNo, slot)), 3, "R") + " " +
                                 GameTypeName(SlotEntry(t.SlotGameType, slot));
        text = Field(game, width, "R");
    } else {
        // The name is kept as the field had it: without leading blanks.
        std::string name = SlotEntry(t.SlotPlayerName, slot);
        text = PadString(name, width, "R");
        if (static_cast<std::size_t>(slot) < t.SlotPlayerName.size())
            t.SlotPlayerName[static_cast<std::size_t>(slot)] = FixedText<17>(name).Str();
    }
    if (SeveralTeams()) text += TeamShortName(SlotEntry(t.SlotTeam, slot)) + " ";
    for (int p = 1; p <= ColumnCodeCount(category); ++p) {
        const int code = report.ReportColumns[static_cast<std::size_t>(p)];
        const ColumnSpec* column = FindColumn(category, code);
        if (column == nullptr) continue;
        text += Field(FieldText(t, code, slot, *column), column->PrintWidth, "L");
    }
    SetRowLine(report, position, std::move(text));
}

void BuildPrintTotalsLine(StatsReport& report) {
    const char category = Vars().ReportCategory;
    const PlayerStatsTables& t = report.Tables;
    const int width = PrintLabelWidth(report);
    report.TotalsLine1 = Field("Totals", width, "R");
    report.TotalsLine2 = std::string(static_cast<std::size_t>(width), ' ');
    if (SeveralTeams()) {
        report.TotalsLine1 += std::string(kTeamHeader.size(), ' ');
        report.TotalsLine2 += std::string(kTeamHeader.size(), ' ');
    }
    TotalsPlacer place(report.TotalsLine1, report.TotalsLine2);
    for (int p = 1; p <= ColumnCodeCount(category); ++p) {
        const int code = report.ReportColumns[static_cast<std::size_t>(p)];
        const ColumnSpec* column = FindColumn(category, code);
        if (column == nullptr) continue;
        const int w = column->PrintWidth;
        switch (column->Cell) {
            case CellKind::OneDecimal:
            case CellKind::MadeAttempted:
                place.Fixed(FieldText(t, code, 1, *column), w);
                break;
            case CellKind::WholeFloat:
                // The sacks total is placed as a whole number, halves to the even neighbour.
                place.Staggered(static_cast<std::int32_t>(RoundHalfEven(t.Real(code, 1))), 3, 100,
                                1000);
                break;
            case CellKind::Whole: {
                const std::int32_t value = t.Whole(code, 1);
                if (w == 3) {
                    place.Staggered(value, 3, 100, 1000);
                } else if (w == 4) {
                    place.Staggered(value, 4, 1000, 10000);
                } else {
                    // "####0" of a whole number: its digits.
                    place.Fixed(std::to_string(value), w);
                }
                break;
            }
        }
    }
}
