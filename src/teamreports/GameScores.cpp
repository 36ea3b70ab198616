#include "teamreports/GameScores.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "services/NumberText.h"
#include "services/PrintService.h"
#include "services/ReportGrid.h"
#include "services/ReportPrintout.h"
#include "services/TextHelpers.h"
#include "store/DataFiles.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "store/TextUtil.h"
#include "teamreports/GameFilter.h"

namespace {

constexpr int kScoreLinesStep = 100;
// Body lines start at the left edge of a block this wide, centred on the page.
constexpr std::size_t kScoresBlockWidth = 78;
// A game of the long form starts on a new page when fewer lines than this are left.
constexpr int kLinesOfAGame = 7;

// The result for the current team: "Won" in the grid, "WON" in the printed lines.
std::string ResultWord(GameOutcome outcome, bool printed) {
    switch (outcome) {
        case GameOutcome::Won:
            return printed ? "WON" : "Won";
        case GameOutcome::Lost:
            return "Lost";
        default:
            return "Tie";
    }
}

// One side of a game: its name, points by quarter and overtime, and total.
struct Side {
    std::string_view Name;
    const std::array<std::int16_t, 5>* Scores;
    int Total;
};

// The texts of a game are built by appending to one string each, without temporaries: a season
// of many games is listed when the window opens.

// A number's digits, with a minus sign when it is negative (Str without its leading blank).
class Digits {
  public:
    explicit Digits(int value)
        : size_(static_cast<std::size_t>(std::to_chars(text_, text_ + sizeof text_, value).ptr -
                                         text_)) {}
    std::string_view View() const { return {text_, size_}; }

  private:
    char text_[12];
    std::size_t size_;
};

std::string_view TrimView(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Field: the text without its surrounding blanks, filled with blanks to the width on the left
// ("L") or the right; nothing at all when it is longer than the width.
void AppendField(std::string& line, std::string_view text, std::size_t width, bool left) {
    text = TrimView(text);
    if (text.size() > width) return;
    if (left) line.append(width - text.size(), ' ');
    line.append(text);
    if (!left) line.append(width - text.size(), ' ');
}

class ScoresBuilder {
  public:
    ScoresBuilder(GameScores& scores, ReportGrid& grid) : s_(scores), grid_(grid) {}

    void Build() {
        s_.ScoreLines.assign(kScoreLinesStep, std::string());
        s_.ScoreLineCapacity = kScoreLinesStep;
        s_.ScoreLineCount = 0;
        LayOutGrid();
        // Room for the rows of every game the file could hold (four each in the long form).
        grid_.ReserveRows(1 + (Long() ? 4 : 1) * DataFileRecordCount(kGamesFile));
        ForEachCountedGame([this](const GameRecord& game) { AddGame(game); });
        --s_.ScoreLineCount;  // the separator after the last game is not printed
    }

  private:
    bool Long() const { return s_.ScoresForm != 'S'; }

    void LayOutGrid() {
        grid_.SetFixedRows(0);
        grid_.SetFixedCols(0);
        if (Long()) {
            grid_.SetCols(12);
            const int widths[] = {600, 2000, 2000, 400, 400, 400, 400, 400, 300, 400};
            for (int col = 0; col < 10; ++col)
                grid_.SetColWidth(col, widths[col]);
            for (int col : {0, 3, 4, 5, 6, 7})
                grid_.SetColAlignment(col, kAlignRight);
            grid_.SetColAlignment(8, kAlignCentre);
            grid_.SetColAlignment(9, kAlignLeft);
        } else {
            grid_.SetCols(8);
            const int widths[] = {600, 1000, 1400, 2400, 550, 100, 550, 1400};
            for (int col = 0; col < 8; ++col)
                grid_.SetColWidth(col, widths[col]);
            for (int col : {0, 4, 5})
                grid_.SetColAlignment(col, kAlignRight);
            for (int col : {3, 6, 7})
                grid_.SetColAlignment(col, kAlignLeft);
        }
        grid_.SetRows(1);
        for (int col = 0; col < grid_.Cols(); ++col)
            grid_.SetCell(0, col, "");
        grid_.SetRow(0);
        grid_.SetCol(0);
    }

    // The next text line; the builders append to it.
    std::string& NewLine() {
        if (s_.ScoreLineCount == s_.ScoreLineCapacity) {
            s_.ScoreLineCapacity = s_.ScoreLineCount + kScoreLinesStep;
            s_.ScoreLines.resize(static_cast<std::size_t>(s_.ScoreLineCapacity));
        }
        ++s_.ScoreLineCount;
        std::string& line = s_.ScoreLines[static_cast<std::size_t>(s_.ScoreLineCount - 1)];
        line.clear();
        return line;
    }
    void NewLine(std::string_view text) { NewLine().assign(text); }

    // The grid gets one more row and the current row moves down to it.
    void NextGridRow() {
        grid_.SetRows(grid_.Rows() + 1);
        grid_.SetRow(grid_.Row() + 1);
    }

    void Cell(int col, std::string_view text) { grid_.SetCell(grid_.Row(), col, text); }

    void AddGame(const GameRecord& game) {
        const Shared& v = Vars();
        ++gameSeq_;
        // The date as FormatShortDate shows it: MM/DD/YY.
        const auto& d = game.GameDate.bytes;
        const char dateText[8] = {d[0], d[1], '/', d[2], d[3], '/', d[4], d[5]};
        const std::string_view date(dateText, sizeof dateText);
        const GameOutcome outcome = OutcomeOf(v.TeamTotal, v.OppTotal);
        if (Long()) {
            AddLongForm(game, date, outcome);
        } else {
            AddShortForm(game, date, outcome);
        }
    }

    void AddLongForm(const GameRecord& game, std::string_view date, GameOutcome outcome) {
        const Shared& v = Vars();
        const FixedText<25> teamName(v.TeamNames[v.CurrentTeam]);
        const Side opponent{
            {game.Opponent.bytes.data(), game.Opponent.bytes.size()}, &game.OppScores, v.OppTotal};
        const Side team{
            {teamName.bytes.data(), teamName.bytes.size()}, &game.TeamScores, v.TeamTotal};
        const bool home = game.Home.Code() == '1';
        const Side& visitor = home ? opponent : team;
        const Side& homeTeam = home ? team : opponent;
        const bool overtime = game.Overtime != 0;
        const std::string typeName = GameTypeNameOf(game);
        const Digits seq(gameSeq_);
        const std::string_view comment(game.Comment.bytes.data(), game.Comment.bytes.size());

        // Grid: the visitor's row, the home team's row, the location and an empty row.
        Cell(0, Str(gameSeq_) + ".   ");
        Cell(1, date);
        ScoreCells(visitor, overtime);
        Cell(10, ResultWord(outcome, false));
        Cell(11, comment);
        const std::size_t trimmed = comment.find_last_not_of(' ');
        const std::size_t length = trimmed == std::string_view::npos ? 0 : trimmed + 1;
        if (length > longestComment_) {
            longestComment_ = length;
            grid_.SetColWidth(11, 120 * static_cast<int>(length));
        }
        NextGridRow();
        Cell(1, typeName);
        ScoreCells(homeTeam, overtime);
        NextGridRow();
        Cell(1, {game.Location.bytes.data(), game.Location.bytes.size()});
        NextGridRow();
        NextGridRow();

        // Text: the two score lines, location, an empty line, comment and the separator.
        std::string& visitorLine = NewLine();
        visitorLine.append(seq.View()).append(gameSeq_ < 10 ? ".  " : ". ");
        AppendField(visitorLine, date, 23, false);
        visitorLine.append(visitor.Name).append(" ");
        AppendScorePart(visitorLine, visitor, overtime);
        visitorLine.append("  ").append(ResultWord(outcome, true));
        std::string& homeLine = NewLine();
        homeLine.append("    ");
        AppendField(homeLine, typeName, 23, false);
        homeLine.append(homeTeam.Name).append(" ");
        AppendScorePart(homeLine, homeTeam, overtime);
        NewLine().append("    ").append(game.Location.bytes.data(), game.Location.bytes.size());
        NewLine("");
        NewLine().append("    ").append(comment);
        NewLine(" ");
    }

    void ScoreCells(const Side& side, bool overtime) {
        Cell(2, side.Name);
        for (int q = 0; q < 4; ++q)
            Cell(3 + q, Digits((*side.Scores)[static_cast<std::size_t>(q)]).View());
        Cell(7, overtime ? Digits((*side.Scores)[4]).View() : std::string_view());
        Cell(8, "-");
        Cell(9, Digits(side.Total).View());
    }

    // Quarters and overtime right-aligned in 3 characters each (blanks for an overtime that
    // was not played), " -" and the total.
    static void AppendScorePart(std::string& line, const Side& side, bool overtime) {
        for (int q = 0; q < 4; ++q)
            AppendField(line, Digits((*side.Scores)[static_cast<std::size_t>(q)]).View(), 3, true);
        if (overtime) {
            AppendField(line, Digits((*side.Scores)[4]).View(), 3, true);
        } else {
            line.append("   ");
        }
        line.append(" -");
        AppendField(line, Digits(side.Total).View(), 3, true);
    }

    void AddShortForm(const GameRecord& game, std::string_view date, GameOutcome outcome) {
        const Shared& v = Vars();
        const std::string typeName = GameTypeNameOf(game);
        const Digits seq(gameSeq_);
        const std::string_view opponent(game.Opponent.bytes.data(), game.Opponent.bytes.size());
        Cell(0, Str(gameSeq_) + ".    ");
        Cell(1, date);
        Cell(2, typeName);
        Cell(3, opponent);
        Cell(4, Digits(v.TeamTotal).View());
        Cell(5, "-");
        Cell(6, Digits(v.OppTotal).View());
        Cell(7, ResultWord(outcome, false));
        NextGridRow();

        std::string& line = NewLine();
        AppendField(line, seq.View(), 4, true);
        line.append(". ").append(date).append(" ").append(typeName).append("  ").append(opponent);
        AppendField(line, Digits(v.TeamTotal).View(), 4, true);
        line.append("-");
        AppendField(line, Digits(v.OppTotal).View(), 4, false);
        line.append(ResultWord(outcome, true));
        NewLine(" ");
    }

    GameScores& s_;
    ReportGrid& grid_;
    int gameSeq_ = 0;
    std::size_t longestComment_ = 0;
};

class ScoresPrintout {
  public:
    explicit ScoresPrintout(const GameScores& scores) : s_(scores) {}

    bool Copy(ReportPrintout& out) {
        Shared& v = Vars();
        if (!Heading(out)) return false;
        for (int p = 1; p <= s_.ScoreLineCount; ++p) {
            if (!PageCheck(out)) return false;
            const std::string& line = s_.ScoreLines[static_cast<std::size_t>(p - 1)];
            if (!out.InBlock(line, kScoresBlockWidth)) return false;
            if (s_.ScoresForm != 'S' && line == " " &&
                v.PrintLineCount > v.LinesPerPage - kLinesOfAGame) {
                v.PrintLineCount = 999;
                if (!PageCheck(out)) return false;
            }
        }
        return out.FormFeed();
    }

  private:
    static bool Heading(ReportPrintout& out) {
        const Shared& v = Vars();
        const std::string team =
            v.CurrentTeam >= 1 && v.CurrentTeam <= kTeamCount ? v.TeamNames[v.CurrentTeam] : "";
        if (!out.Line(" ")) return false;
        SetPrinterFont(1);
        if (!out.Centred(v.PrintOptions.ReportTitle) || !out.Line(" ") || !out.Centred(team))
            return false;
        SetPrinterFont(3);
        return out.Line(" ") && out.Line(" ");
    }

    static bool PageCheck(ReportPrintout& out) {
        Shared& v = Vars();
        if (v.PrintLineCount < v.LinesPerPage) return true;
        v.PrintLineCount = 0;
        return out.FormFeed() && Heading(out);
    }

    const GameScores& s_;
};

}  // namespace

void BuildScores(GameScores& scores, ReportGrid& grid) {
    ScoresBuilder(scores, grid).Build();
}

bool PrintScores(const GameScores& scores) {
    ScoresPrintout printout(scores);
    return ReportPrintout().Run([&](ReportPrintout& out) { return printout.Copy(out); });
}
