#include "statsreport/StatsGrid.h"

#include <algorithm>

#include "services/NumberText.h"
#include "statsengine/ColumnCodes.h"
#include "statsengine/ColumnTable.h"
#include "store/FixedText.h"
#include "store/Shared.h"

namespace {

const std::string kDividerCell(10, '-');

// Width of the label column by the longest player name: 110 twips a character from 11 to 17
// characters, else 1100.
int NameColumnWidth(int nameWidth) {
    return nameWidth >= 11 && nameWidth <= 17 ? 110 * nameWidth : 1100;
}

// Width of a header cell by its text; the made/attempted columns of Kicking and the Receiving
// columns named "YAC" or "Y@C" have widths of their own.
int HeaderCellWidth(char category, std::string_view text) {
    if (category == 'C' && (text == "YAC" || text == "Y@C")) return 450;
    if (category == 'K') {
        if (text == "Extra Points") return 1250;
        for (const char* fieldGoals :
             {"FG All", "FG 0 to 20", "FG 21 to 30", "FG 31 to 40", "FG 40+"}) {
            if (text == fieldGoals) return 1150;
        }
    }
    return ReportGrid::WidthForTextLength(text.size());
}

// A report column of the grid rows with the tables its cells read, found once for all rows.
struct GridColumn {
    CellKind Cell;
    const std::vector<std::int32_t>* Whole;  // Whole cells; the attempted counts
    const std::vector<std::int32_t>* Made;
    const std::vector<float>* Real;
};

std::vector<GridColumn> GridColumns(const StatsReport& report) {
    const char category = Vars().ReportCategory;
    const PlayerStatsTables& t = report.Tables;
    std::vector<GridColumn> columns;
    for (int p = 1; p <= ColumnCodeCount(category); ++p) {
        const int code = report.ReportColumns[static_cast<std::size_t>(p)];
        const ColumnSpec* column = FindColumn(category, code);
        if (column == nullptr) continue;
        columns.push_back(
            {column->Cell,
             column->Cell == CellKind::MadeAttempted ? t.AttemptedTable(code) : t.WholeTable(code),
             t.MadeTable(code), t.RealTable(code)});
    }
    return columns;
}

// The grid cell of a column for a player or game row, appended.
void AppendRowCell(std::string& text, const GridColumn& c, int slot) {
    const auto whole = [&] { return c.Whole ? SlotEntry(*c.Whole, slot) : 0; };
    const auto real = [&] { return c.Real ? SlotEntry(*c.Real, slot) : 0.0f; };
    switch (c.Cell) {
        case CellKind::OneDecimal:
            text += FormatMask(real(), "##0.0");
            return;
        case CellKind::WholeFloat: {
            const std::string number = Str(real());  // without its leading blank
            const std::size_t first = number.find_first_not_of(' ');
            if (first != std::string::npos) text.append(number, first);
            return;
        }
        case CellKind::MadeAttempted:
            text += FormatMadeAttempted(c.Made ? SlotEntry(*c.Made, slot) : 0, whole());
            return;
        case CellKind::Whole:
        default:
            text += IntDigits(whole()).View();
            return;
    }
}

// The label cells of a player or game row.
// A text cut or filled with blanks to a width, appended.
void AppendFitted(std::string& text, std::string_view part, std::size_t width) {
    const std::size_t n = std::min(part.size(), width);
    text.append(part.data(), n);
    text.append(width - n, ' ');
}

// The label cells of a player or game row, appended.
void AppendRowLabel(std::string& text, const PlayerStatsTables& t, int slot) {
    const auto s = static_cast<std::size_t>(slot);
    if (OnePlayerListing()) {
        text += "Game " + Str(SlotEntry(t.SlotGameNo, slot)) + "\t" +
                GameTypeName(SlotEntry(t.SlotGameType, slot));
    } else {
        AppendFitted(text,
                     s < t.SlotPlayerName.size() ? std::string_view(t.SlotPlayerName[s])
                                                 : std::string_view(),
                     17);
    }
    if (SeveralTeams()) {
        text += '\t';
        text += TeamShortName(SlotEntry(t.SlotTeam, slot));
    }
}

// The row text of a position, with the report's columns found beforehand.
void BuildGridRow(StatsReport& report, int position, const std::vector<GridColumn>& columns) {
    const PlayerStatsTables& t = report.Tables;
    const bool divider = position == report.DividerRow && Vars().MinimumGames >= 1;
    int slot = 0;
    std::string text;
    if (divider) {
        // The divider shows no slot: it reads nothing of the row order.
        text = report.GridDividerText;
        if (SeveralTeams()) text += "\t ";
    } else {
        const bool belowDivider = report.DividerRow >= 1 && position > report.DividerRow;
        slot = SlotAt(report, belowDivider ? position - 1 : position);
        if (slot < 1) {
            SetRowLine(report, position, report.EmptyReportText);
            return;
        }
        text.reserve(32 + 8 * columns.size());
        AppendRowLabel(text, t, slot);
    }
    for (const GridColumn& column : columns) {
        text += '\t';
        if (divider) {
            text += kDividerCell;
        } else {
            AppendRowCell(text, column, slot);
        }
    }
    SetRowLine(report, position, std::move(text));
}

}  // namespace

StatsButtons ButtonsAfterDisplay(bool onePlayer, bool hasRows, bool severalTeams) {
    StatsButtons b;
    if (onePlayer) {
        b.Team = true;
        b.Player = true;
        b.Print = hasRows;
        b.Format = hasRows;
    } else if (hasRows) {
        b.Print = true;
        b.Sort = true;
        b.Minimum = true;
        b.Format = true;
        b.Player = !severalTeams;
    }
    return b;
}

StatsButtons ShowStatsGrid(StatsReport& report, ReportGrid& grid) {
    const bool onePlayer = OnePlayerListing();
    const bool several = SeveralTeams();
    grid = ReportGrid();
    if (several) {
        grid.SetCols(std::max(report.ReportColumnCount + 2, 3));
        grid.SetFixedCols(2);
    } else {
        grid.SetCols(std::max(report.ReportColumnCount + 1, 2));
        grid.SetFixedCols(1);
    }
    // The header and the totals; the rows follow them (the grid's placeholder third row, which
    // the rows would push down and which is removed afterwards, is left out).
    grid.SetRows(2);

    // With a divider the rows take one position more.
    const bool divider = report.DividerRow >= 1 && Vars().MinimumGames >= 1;
    const int last = report.Tables.SlotCount + (divider ? 1 : 0);
    const std::vector<GridColumn> columns = GridColumns(report);
    for (int p = 2; p <= last; ++p)
        BuildGridRow(report, p, columns);

    grid.SetRow(0);
    BuildGridHeader(report, grid);
    grid.SetRow(1);
    FillGridTotalsRow(report, grid);

    const bool hasRows = SlotAt(report, 2) >= 1;
    grid.ReserveRows(last + 1);
    if (hasRows) {
        for (int p = 2; p <= last; ++p)
            grid.AddItem(RowLine(report, p));
    } else {
        report.EmptyReportText = onePlayer ? "No Games" : "No Players";
        grid.AddItem(report.EmptyReportText);
    }
    grid.SetRowHeight(0, 250);
    grid.SetRowHeight(1, 250);
    return ButtonsAfterDisplay(onePlayer, hasRows, several);
}

void BuildGridHeader(const StatsReport& report, ReportGrid& grid) {
    const Shared& v = Vars();
    const char category = v.ReportCategory;
    const bool several = SeveralTeams();
    grid.SetCol(0);
    grid.SetColWidth(0, NameColumnWidth(report.Tables.NameWidth));
    if (OnePlayerListing()) {
        grid.SetCols(grid.Cols() + 1);
        const int player = v.CurrentPlayer;
        grid.SetText(player >= 1 && player <= kMaxPlayerNo
                         ? FixedText<17>(v.PlayerNames[static_cast<std::size_t>(player)]).Str()
                         : FixedText<17>().Str());
        grid.SetCol(1);
        grid.SetText("Game Type");
    } else {
        grid.SetText(PlayerCountText(report));
    }
    if (several) {
        grid.SetCol(grid.Col() + 1);
        grid.SetText("Team");
        grid.SetColWidth(1, 1000);
    }
    // Every position sizes and aligns the column written last, also a position without a code.
    // In Passing the label columns keep their alignment.
    const int firstValueCol = several ? 2 : 1;
    for (int p = 1; p <= ColumnCodeCount(category); ++p) {
        const int code = report.ReportColumns[static_cast<std::size_t>(p)];
        if (FindColumn(category, code) != nullptr) {
            grid.SetCol(grid.Col() + 1);
            grid.SetText(ColumnHeader(category, code));
        }
        const int col = grid.Col();
        grid.SetColWidth(col, HeaderCellWidth(category, grid.Text()));
        if (category != 'P' || col >= firstValueCol) {
            grid.SetColAlignment(col, kAlignRight);
            grid.SetFixedAlignment(col, kAlignRight);
        }
    }
}

void BuildGridRow(StatsReport& report, int position) {
    BuildGridRow(report, position, GridColumns(report));
}

void FillGridTotalsRow(const StatsReport& report, ReportGrid& grid) {
    const char category = Vars().ReportCategory;
    const bool onePlayer = OnePlayerListing();
    const PlayerStatsTables& t = report.Tables;
    grid.SetCol(0);
    grid.SetText("Totals:");
    if (SeveralTeams()) {
        grid.SetCol(1);
    } else if (onePlayer) {
        grid.SetCol(1);
        grid.SetText(" ");
        grid.SetColWidth(1, 1000);
    }
    for (int p = 1; p <= ColumnCodeCount(category); ++p) {
        const int code = report.ReportColumns[static_cast<std::size_t>(p)];
        const ColumnSpec* column = FindColumn(category, code);
        if (column == nullptr) continue;
        grid.SetCol(grid.Col() + 1);
        switch (column->Cell) {
            case CellKind::OneDecimal:
                grid.SetGridCell(FormatMask(t.Real(code, 1), "##0.0"));
                break;
            case CellKind::WholeFloat:
                // A number handed to the grid shows as its plain decimal text ("0.5").
                grid.SetGridCell(SingleText(t.Real(code, 1)));
                break;
            case CellKind::MadeAttempted:
                // These cells never widen their column.
                grid.SetText(FormatMadeAttempted(t.Made(code, 1), t.Attempted(code, 1)));
                break;
            case CellKind::Whole:
                grid.SetGridCell(std::to_string(t.Whole(code, 1)));
                break;
        }
        if (code == kGamesCol && onePlayer) grid.SetColWidth(1, category == 'P' ? 1120 : 1000);
    }
}
