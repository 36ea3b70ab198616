#include "statsreport/StatsGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "services/NumberText.h"
#include "statsengine/ColumnCodes.h"
#include "statsengine/ColumnTable.h"
#include "store/FixedText.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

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

// A report column of the grid rows with the values its cells read, by slot.
struct GridColumn {
    CellKind Cell;
    std::vector<std::int32_t> Whole;  // Whole cells; the attempted counts
    std::vector<std::int32_t> Made;
    std::vector<float> Real;
};

constexpr std::size_t kNameWidth = 17;

// What the player (or game) rows of the grid show, taken from the report and the settings when
// the grid is shown. A row's texts are made when the row is first shown (a report of a hundred
// teams has thousands of rows, of which a window shows a few dozen); a later change of the
// report shows only through a new grid.
struct GridRows {
    bool OnePlayer = false;
    bool SeveralTeams = false;
    int DividerRow = 0;  // the divider's position, 0 for none
    int SplitRow = 0;    // the rows below it show the position before theirs
    int LastPosition = 0;
    std::string DividerText;
    std::string EmptyText;
    std::vector<int> Order;  // the slot at each position
    std::vector<GridColumn> Columns;
    std::string Names;  // kNameWidth characters a slot
    std::vector<int> Teams;
    std::vector<int> GameNos;
    std::vector<int> GameTypes;
    std::array<std::string, kTeamCount + 1> TeamShortNames;
    std::array<std::string, 8> GameTypeNames;
};

template <class T>
std::vector<T> Copied(const std::vector<T>* table) {
    return table ? *table : std::vector<T>();
}

GridRows TakeGridRows(const StatsReport& report) {
    const char category = Vars().ReportCategory;
    const PlayerStatsTables& t = report.Tables;
    GridRows rows;
    rows.OnePlayer = OnePlayerListing();
    rows.SeveralTeams = SeveralTeams();
    if (report.DividerRow >= 1 && Vars().MinimumGames >= 1) rows.DividerRow = report.DividerRow;
    rows.SplitRow = report.DividerRow;
    rows.LastPosition = t.SlotCount + (rows.DividerRow >= 1 ? 1 : 0);
    rows.DividerText = report.GridDividerText;
    rows.EmptyText = report.EmptyReportText;
    rows.Order = t.RowOrder;
    for (int p = 1; p <= ColumnCodeCount(category); ++p) {
        const int code = report.ReportColumns[static_cast<std::size_t>(p)];
        const ColumnSpec* column = FindColumn(category, code);
        if (column == nullptr) continue;
        rows.Columns.push_back(
            {column->Cell,
             Copied(column->Cell == CellKind::MadeAttempted ? t.AttemptedTable(code)
                                                            : t.WholeTable(code)),
             Copied(t.MadeTable(code)), Copied(t.RealTable(code))});
    }
    if (rows.OnePlayer) {
        rows.GameNos = t.SlotGameNo;
        rows.GameTypes = t.SlotGameType;
        for (int type = 0; type <= 7; ++type)
            rows.GameTypeNames[static_cast<std::size_t>(type)] = GameTypeName(type);
    } else {
        // Each name cut or filled with blanks to its column's 17 characters.
        rows.Names.assign(t.SlotPlayerName.size() * kNameWidth, ' ');
        for (std::size_t s = 0; s < t.SlotPlayerName.size(); ++s) {
            const std::string& name = t.SlotPlayerName[s];
            name.copy(rows.Names.data() + s * kNameWidth, std::min(name.size(), kNameWidth));
        }
    }
    if (rows.SeveralTeams) {
        rows.Teams = t.SlotTeam;
        for (int team = 0; team <= kTeamCount; ++team)
            rows.TeamShortNames[static_cast<std::size_t>(team)] = TeamShortName(team);
    }
    return rows;
}

// The grid cell of a column for a player or game row, appended.
void AppendRowCell(std::string& text, const GridColumn& c, int slot) {
    switch (c.Cell) {
        case CellKind::OneDecimal:
            text += FormatMask(SlotEntry(c.Real, slot), "##0.0");
            return;
        case CellKind::WholeFloat:
            text += TrimLeft(Str(SlotEntry(c.Real, slot)));
            return;
        case CellKind::MadeAttempted:
            text += FormatMadeAttempted(SlotEntry(c.Made, slot), SlotEntry(c.Whole, slot));
            return;
        case CellKind::Whole:
        default:
            text += IntDigits(SlotEntry(c.Whole, slot)).View();
            return;
    }
}

// The label cells of a player or game row, appended.
void AppendRowLabel(std::string& text, const GridRows& rows, int slot) {
    if (rows.OnePlayer) {
        const int type = SlotEntry(rows.GameTypes, slot);
        text += "Game ";
        text += Str(SlotEntry(rows.GameNos, slot));
        text += '\t';
        text += type >= 1 && type <= 7 ? rows.GameTypeNames[static_cast<std::size_t>(type)]
                                       : rows.GameTypeNames[0];
    } else {
        const auto at = static_cast<std::size_t>(slot) * kNameWidth;
        if (slot >= 0 && at < rows.Names.size()) {
            text.append(rows.Names, at, kNameWidth);
        } else {
            text.append(kNameWidth, ' ');
        }
    }
    if (rows.SeveralTeams) {
        const int team = SlotEntry(rows.Teams, slot);
        text += '\t';
        text += team >= 1 && team <= kTeamCount
                    ? rows.TeamShortNames[static_cast<std::size_t>(team)]
                    : rows.TeamShortNames[0];
    }
}

// The slot the row at a position shows (below 1 for none); the divider shows none and reads
// nothing of the row order.
int ShownSlot(const GridRows& rows, int position) {
    if (position == rows.DividerRow) return 0;
    const bool belowDivider = rows.SplitRow >= 1 && position > rows.SplitRow;
    const int at = belowDivider ? position - 1 : position;
    return at >= 1 ? SlotEntry(rows.Order, at) : 0;
}

// The tab-separated text of the row at a position.
std::string RowText(const GridRows& rows, int position) {
    const bool divider = position == rows.DividerRow;
    int slot = 0;
    std::string text;
    if (divider) {
        text = rows.DividerText;
        if (rows.SeveralTeams) text += "\t ";
    } else {
        slot = ShownSlot(rows, position);
        if (slot < 1) return rows.EmptyText;
        text.reserve(32 + 8 * rows.Columns.size());
        AppendRowLabel(text, rows, slot);
    }
    for (const GridColumn& column : rows.Columns) {
        text += '\t';
        if (divider) {
            text += kDividerCell;
        } else {
            AppendRowCell(text, column, slot);
        }
    }
    return text;
}

// Texts of a value column at least as wide as each of its cells in the rows of the slots: the
// longest number of each sign (every digit as wide as the others), every float written without
// a mask, every made/attempted pair.
void WidestValueTexts(const GridColumn& c, const std::vector<int>& slots,
                      const std::function<void(std::string_view)>& text) {
    switch (c.Cell) {
        case CellKind::Whole: {
            const auto [least, most] = std::minmax_element(
                slots.begin(), slots.end(),
                [&c](int a, int b) { return SlotEntry(c.Whole, a) < SlotEntry(c.Whole, b); });
            text(IntDigits(SlotEntry(c.Whole, *least)).View());
            text(IntDigits(SlotEntry(c.Whole, *most)).View());
            return;
        }
        case CellKind::OneDecimal: {
            // NaN and the infinities show as words of their own.
            std::vector<float> values;
            std::vector<float> finite;
            for (int slot : slots) {
                const float value = SlotEntry(c.Real, slot);
                (std::isfinite(value) ? finite : values).push_back(value);
            }
            if (!finite.empty()) {
                const auto [least, most] = std::minmax_element(finite.begin(), finite.end());
                values.insert(values.end(), {*least, *most});
            }
            for (float value : values)
                text(FormatMask(value, "##0.0"));
            return;
        }
        case CellKind::WholeFloat: {
            std::vector<float> values;
            values.reserve(slots.size());
            for (int slot : slots)
                values.push_back(SlotEntry(c.Real, slot));
            const auto finite = std::partition(values.begin(), values.end(),
                                               [](float v) { return !std::isfinite(v); });
            std::sort(finite, values.end());
            values.erase(std::unique(finite, values.end()), values.end());
            for (float value : values)
                text(TrimLeft(Str(value)));
            return;
        }
        case CellKind::MadeAttempted: {
            std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
            pairs.reserve(slots.size());
            for (int slot : slots)
                pairs.emplace_back(SlotEntry(c.Made, slot), SlotEntry(c.Whole, slot));
            std::sort(pairs.begin(), pairs.end());
            pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
            for (const auto& [made, attempted] : pairs)
                text(FormatMadeAttempted(made, attempted));
            return;
        }
    }
}

// Texts at least as wide as each cell of the player (or game) rows, by grid column, for a view
// that fits its columns to them before the rows are written.
void WidestRowTexts(const GridRows& rows, const ReportGrid::TextSink& text) {
    std::vector<int> slots;
    bool divider = false;
    for (int position = 2; position <= rows.LastPosition; ++position) {
        const int slot = ShownSlot(rows, position);
        if (position == rows.DividerRow) {
            divider = true;
        } else if (slot < 1) {
            text(0, rows.EmptyText);
        } else {
            slots.push_back(slot);
        }
    }
    int col = 0;
    if (divider) text(col, rows.DividerText);
    if (slots.empty()) return;
    if (rows.OnePlayer) {
        const auto [least, most] =
            std::minmax_element(slots.begin(), slots.end(), [&rows](int a, int b) {
                return SlotEntry(rows.GameNos, a) < SlotEntry(rows.GameNos, b);
            });
        for (int slot : {*least, *most})
            text(col, "Game " + Str(SlotEntry(rows.GameNos, slot)));
        // The names of the game types shown.
        ++col;
        std::array<bool, 8> shown{};
        for (int slot : slots) {
            const int type = SlotEntry(rows.GameTypes, slot);
            shown[static_cast<std::size_t>(type >= 1 && type <= 7 ? type : 0)] = true;
        }
        for (std::size_t type = 0; type < shown.size(); ++type)
            if (shown[type]) text(col, rows.GameTypeNames[type]);
    } else {
        for (int slot : slots) {
            const auto at = static_cast<std::size_t>(slot) * kNameWidth;
            if (at < rows.Names.size())
                text(col, std::string_view(rows.Names).substr(at, kNameWidth));
        }
    }
    if (rows.SeveralTeams) {
        ++col;
        std::array<bool, kTeamCount + 1> shown{};
        for (int slot : slots) {
            const int team = SlotEntry(rows.Teams, slot);
            shown[static_cast<std::size_t>(team >= 1 && team <= kTeamCount ? team : 0)] = true;
        }
        for (std::size_t team = 0; team < shown.size(); ++team)
            if (shown[team]) text(col, rows.TeamShortNames[team]);
        if (divider) text(col, " ");
    }
    for (const GridColumn& column : rows.Columns) {
        ++col;
        if (divider) text(col, kDividerCell);
        WidestValueTexts(column, slots, [&](std::string_view value) { text(col, value); });
    }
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

    grid.SetRow(0);
    BuildGridHeader(report, grid);
    grid.SetRow(1);
    FillGridTotalsRow(report, grid);

    const bool hasRows = SlotAt(report, 2) >= 1;
    if (hasRows) {
        // Positions 2..last are grid rows 2..last, written when first shown.
        grid.SetRows(last + 1);
        auto rows = std::make_shared<const GridRows>(TakeGridRows(report));
        grid.SetRowSource(
            2, last - 1,
            [rows](int position, ReportGrid::RowWriter& out) {
                const std::string text = RowText(*rows, position);
                std::size_t start = 0;
                for (int col = 0;; ++col) {
                    const std::size_t tab = text.find('\t', start);
                    out.Cell(col, std::string_view(text).substr(start, tab - start));
                    if (tab == std::string::npos) break;
                    start = tab + 1;
                }
            },
            [rows](const ReportGrid::TextSink& text) { WidestRowTexts(*rows, text); });
    } else {
        report.EmptyReportText = onePlayer ? "No Games" : "No Players";
        grid.AddItem(report.EmptyReportText);
    }
    grid.SetRowHeight(0, 250);
    grid.SetRowHeight(1, 250);
    // The totals stay in view under the header while the rows scroll.
    grid.SetHeadingRows(2);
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
    SetRowLine(report, position, RowText(TakeGridRows(report), position));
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
