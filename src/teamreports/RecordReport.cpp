/*
 * Counts the current team's wins, losses, ties and points per game type over the counted games,
 * then shows the figures in a grid or turns them into text lines for printing. ComputeRecord fills
 * a RecordFigures that ShowRecordGrid and BuildRecordLines each read on their own, and PrintRecord
 * prints only the lines BuildRecordLines made. The grid columns, PrintedFields and FieldTexts must
 * keep one column order.
 */
#include "teamreports/RecordReport.h"

#include "services/NumberText.h"
#include "services/PrintService.h"
#include "services/ReportGrid.h"
#include "services/ReportPrintout.h"
#include "statsengine/SharedReportQuery.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "teamreports/GameFilter.h"

namespace {

// Header row, up to seven type rows, an empty row and the totals: with all seven types shown, the
// totals land on row 9, the last.
constexpr int kRecordRows = 10;
// Columns 0..5 are the name and the five figures WriteRecordRow writes; the tie column, when
// added, is index 6.
constexpr int kTieCol = 6;

std::string PctText(float pct) {
    return FormatMask(static_cast<double>(pct), "###.000");
}

// The grid row of one game type or of the totals.
void WriteRecordRow(const RecordFigures& f, int i, const std::string& name, int row,
                    ReportGrid& grid) {
    grid.SetCell(row, 0, name);
    grid.SetCell(row, 1, std::to_string(f.Won[i]));
    grid.SetCell(row, 2, std::to_string(f.Lost[i]));
    grid.SetCell(row, 3, PctText(f.Pct[i]));
    grid.SetCell(row, 4, std::to_string(f.PointsFor[i]));
    grid.SetCell(row, 5, std::to_string(f.PointsAgainst[i]));
}

// The fields of the table, the Ties field only with ties.
std::vector<PrintedColumn> PrintedFields(bool ties) {
    std::vector<PrintedColumn> fields = {{"Won", 6}, {"Lost", 8}};
    if (ties) fields.push_back({"Ties", 8});
    for (const PrintedColumn& f : {PrintedColumn{"Pct", 8}, {"PF", 8}, {"PA", 8}})
        fields.push_back(f);
    return fields;
}

// The texts of the fields of a game type or the totals, in the order of PrintedFields.
std::vector<std::string> FieldTexts(const RecordFigures& f, int i, bool ties) {
    std::vector<std::string> texts = {Str(f.Won[i]), Str(f.Lost[i])};
    if (ties) texts.push_back(Str(f.Ties[i]));
    for (std::string text : {PctText(f.Pct[i]), Str(f.PointsFor[i]), Str(f.PointsAgainst[i])})
        texts.push_back(std::move(text));
    return texts;
}

}  // namespace

RecordFigures ComputeRecord(const ReportQuery& query) {
    RecordFigures f;
    Shared& v = Vars();
    // Called once per counted game with the current team's and the opponent's totals; a game of
    // type 0 adds its outcome and points to the totals only.
    const auto count = [&](const GameRecord& game, int teamTotal, int oppTotal) {
        const int type = GameTypeIndex(game);
        auto add = [&](std::array<int, 9>& counts) {
            if (type != 0) ++counts[type];
            ++counts[kRecordTotals];
        };
        switch (OutcomeOf(teamTotal, oppTotal)) {
            case GameOutcome::Won:
                add(f.Won);
                break;
            case GameOutcome::Lost:
                add(f.Lost);
                break;
            case GameOutcome::Tied:
                add(f.Ties);
                break;
        }
        for (int i : {type, kRecordTotals}) {
            if (i == 0) continue;
            f.PointsFor[i] += teamTotal;
            f.PointsAgainst[i] += oppTotal;
        }
    };
    KeepGameTotals(ForEachCountedGame(query, v.GameBuf, count));
    // GamesCounted is overwritten on each pass, so it ends as Games(8), the totals. Ties count
    // half: 5 won, 3 lost and 2 tied give (1 + 5) / 10 = 0.600; with no games Pct stays 0 and
    // nothing is divided by zero.
    for (int i = 1; i <= kRecordTotals; ++i) {
        f.GamesCounted = f.Games(i);
        if (f.GamesCounted > 0)
            f.Pct[i] = static_cast<float>((f.Ties[i] * 0.5 + f.Won[i]) / f.GamesCounted);
    }
    return f;
}

RecordFigures ComputeRecord() {
    return ComputeRecord(SharedReportQuery());
}

bool ShowRecordGrid(const RecordFigures& f, ReportGrid& grid) {
    grid.SetCols(kTieCol);
    grid.SetRows(kRecordRows);
    grid.SetFixedRows(1);
    // Every cell is blanked, so no text of an earlier fill stays in a row this one leaves unused;
    // SetCols(6) above drops a tie column left from before.
    for (int row = 0; row < kRecordRows; ++row) {
        for (int col = 0; col < kTieCol; ++col)
            grid.SetCell(row, col, "");
    }
    const char* headers[] = {"Game Type", "Won", "Lost", "Pct", "PF", "PA"};
    for (int col = 0; col < kTieCol; ++col) {
        grid.SetColWidth(col, col == 0 ? 1600 : 700);
        grid.SetFixedAlignment(col, kAlignCentre);
        grid.SetColAlignment(col, col == 0 ? kAlignLeft : kAlignRight);
        grid.SetCell(0, col, headers[col]);
    }
    bool anyTies = false;
    // The tie column is added at the first shown row with a tie; the totals row can add it for
    // ties of type-0 games that no type row shows.
    auto tieCell = [&](int i, int row) {
        if (f.Ties[i] <= 0) return;
        if (!anyTies) {
            anyTies = true;
            grid.SetCols(kTieCol + 1);
            grid.SetColWidth(kTieCol, 700);
            grid.SetFixedAlignment(kTieCol, kAlignCentre);
            grid.SetColAlignment(kTieCol, kAlignRight);
            grid.SetCell(0, kTieCol, "Tie");
        }
        grid.SetCell(row, kTieCol, std::to_string(f.Ties[i]));
    };
    int row = 1;
    const Shared& v = Vars();
    for (int t = 1; t <= 7; ++t) {
        if (f.Games(t) == 0) continue;
        WriteRecordRow(f, t, v.GameTypeNames[static_cast<std::size_t>(t)], row, grid);
        tieCell(t, row);
        ++row;
    }
    // One row is skipped to leave a blank row before the totals; with no game the totals row is
    // not written at all.
    if (f.GamesCounted >= 1) {
        ++row;
        WriteRecordRow(f, kRecordTotals, "Totals", row, grid);
        tieCell(kRecordTotals, row);
    }
    return anyTies;
}

RecordLines BuildRecordLines(const RecordFigures& f) {
    // The totals hold every tie, also one of a game whose type shows no line.
    const bool ties = f.Ties[kRecordTotals] > 0;
    const Shared& v = Vars();
    // The name and the texts of every line: the game types with games, then the totals.
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> texts;
    for (int t = 1; t <= 7; ++t) {
        if (f.Games(t) > 0) {
            names.push_back(FixedText<10>(v.GameTypeNames[static_cast<std::size_t>(t)]).Str());
            texts.push_back(FieldTexts(f, t, ties));
        }
    }
    // Unlike the grid, the totals line is always built, even with no games, so printed.Lines is
    // not empty when back() is taken below.
    names.push_back(FixedText<10>("Totals").Str());
    texts.push_back(FieldTexts(f, kRecordTotals, ties));
    PrintedTable printed = BuildPrintedTable("Game Type", 10, PrintedFields(ties), names, texts);
    RecordLines lines;
    lines.Header = std::move(printed.Header);
    lines.Dashes = std::string(lines.Header.size(), '-');
    lines.Totals = std::move(printed.Lines.back());
    printed.Lines.pop_back();
    lines.Types = std::move(printed.Lines);
    return lines;
}

bool PrintRecord(const RecordLines& lines) {
    const Shared& v = Vars();
    // The team's name only when CurrentTeam is a valid team number, else an empty heading line.
    const std::string team =
        v.CurrentTeam >= 1 && v.CurrentTeam <= kTeamCount ? v.TeamNames[v.CurrentTeam] : "";
    // Each Centred call returns false on an output error; the chain stops at the first one and the
    // copy ends with false.
    return RunSharedPrintout([&](ReportPrintout& out) {
        out.Font(1);
        if (!out.Centred("") || !out.Centred(out.Job().ReportTitle) || !out.Centred("") ||
            !out.Centred(team))
            return false;
        out.Font(3);
        if (!out.Centred("") || !out.Centred(lines.Header) || !out.Centred(lines.Dashes))
            return false;
        for (const std::string& line : lines.Types) {
            if (!out.Centred(line)) return false;
        }
        return out.Centred(lines.Dashes) && out.Centred(lines.Totals) && out.Centred("") &&
               out.Centred("") && out.Centred(kFormFeedLine);
    });
}
