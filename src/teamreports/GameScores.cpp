#include "teamreports/GameScores.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "services/NumberText.h"
#include "services/PrintService.h"
#include "services/ReportGrid.h"
#include "services/ReportPrintout.h"
#include "services/TextHelpers.h"
#include "statsengine/SharedReportQuery.h"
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
std::string_view ResultWord(GameOutcome outcome, bool printed) {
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

std::string_view TrimView(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A text line composed in place and then stored at once, so that a line costs one allocation
// at most. Its parts are fields of fixed widths: no line comes near the room it has.
class LineText {
  public:
    LineText& Add(std::string_view text) {
        const std::size_t n = std::min(text.size(), sizeof text_ - size_);
        if (n > 0) std::memcpy(text_ + size_, text.data(), n);
        size_ += n;
        return *this;
    }
    LineText& Blanks(std::size_t count) {
        const std::size_t n = std::min(count, sizeof text_ - size_);
        std::memset(text_ + size_, ' ', n);
        size_ += n;
        return *this;
    }
    // Field: the text without its surrounding blanks, filled with blanks to the width on the
    // left ("L") or the right; nothing at all when it is longer than the width.
    LineText& Field(std::string_view text, std::size_t width, bool left) {
        text = TrimView(text);
        if (text.size() > width) return *this;
        if (left) Blanks(width - text.size());
        Add(text);
        if (!left) Blanks(width - text.size());
        return *this;
    }
    // Field of a number's digits (Str without its leading blank), which have no blanks to trim.
    LineText& Number(int value, std::size_t width, bool left) {
        const IntDigits digits(value);
        const std::string_view text = digits.View();
        if (text.size() > width) return *this;
        if (left) Blanks(width - text.size());
        Add(text);
        if (!left) Blanks(width - text.size());
        return *this;
    }
    std::string_view View() const { return {text_, size_}; }

  private:
    char text_[256];
    std::size_t size_ = 0;
};

class ScoresBuilder {
  public:
    ScoresBuilder(GameScores& scores, ReportGrid& grid, const ReportQuery& query)
        : s_(scores), grid_(grid), q_(query) {}

    void Build() {
        // Room for the lines and rows of every game the file could hold (six lines and four rows
        // each in the long form), so that nothing moves as they are added.
        const auto games = static_cast<std::size_t>(DataFileRecordCount(kGamesFile));
        s_.ScoreLines.reserve(kScoreLinesStep + (Long() ? 6 : 2) * games);
        s_.ScoreLines.assign(kScoreLinesStep, std::string());
        s_.ScoreLineCapacity = kScoreLinesStep;
        s_.ScoreLineCount = 0;
        LayOutGrid();
        grid_.ReserveRows(1 + (Long() ? 4 : 1) * static_cast<int>(games));
        KeepGameTotals(ForEachCountedGame(
            q_, Vars().GameBuf, [this](const GameRecord& game, int teamTotal, int oppTotal) {
                AddGame(game, teamTotal, oppTotal);
            }));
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

    // Stores the next text line.
    void NewLine(std::string_view text) {
        if (s_.ScoreLineCount == s_.ScoreLineCapacity) {
            s_.ScoreLineCapacity = s_.ScoreLineCount + kScoreLinesStep;
            s_.ScoreLines.resize(static_cast<std::size_t>(s_.ScoreLineCapacity));
        }
        ++s_.ScoreLineCount;
        s_.ScoreLines[static_cast<std::size_t>(s_.ScoreLineCount - 1)].assign(text);
    }

    // The sequence number's cell: Str of the number and the blanks after its point.
    void SequenceCell(std::string_view blanks) {
        Cell(0, LineText().Add(" ").Add(IntDigits(gameSeq_).View()).Add(".").Add(blanks).View());
    }

    // The user's name of the game's type, 10 characters (blanks for a type that is not 1..7).
    std::string_view TypeName(const GameRecord& game) {
        const int type = GameTypeIndex(game);
        if (!typeNames_[static_cast<std::size_t>(type)]) {
            typeNames_[static_cast<std::size_t>(type)].emplace(GameTypeNameOf(game));
        }
        const auto& name = *typeNames_[static_cast<std::size_t>(type)];
        return {name.bytes.data(), name.bytes.size()};
    }

    // The grid gets one more row and the current row moves down to it.
    void NextGridRow() {
        grid_.SetRows(grid_.Rows() + 1);
        grid_.SetRow(grid_.Row() + 1);
    }

    void Cell(int col, std::string_view text) { grid_.SetCell(grid_.Row(), col, text); }

    void AddGame(const GameRecord& game, int teamTotal, int oppTotal) {
        teamTotal_ = teamTotal;
        oppTotal_ = oppTotal;
        ++gameSeq_;
        // The date as FormatShortDate shows it: MM/DD/YY.
        const auto& d = game.GameDate.bytes;
        const char dateText[8] = {d[0], d[1], '/', d[2], d[3], '/', d[4], d[5]};
        const std::string_view date(dateText, sizeof dateText);
        const GameOutcome outcome = OutcomeOf(teamTotal, oppTotal);
        if (Long()) {
            AddLongForm(game, date, outcome);
        } else {
            AddShortForm(game, date, outcome);
        }
    }

    void AddLongForm(const GameRecord& game, std::string_view date, GameOutcome outcome) {
        const FixedText<25> teamName(Vars().TeamNames[q_.CurrentTeam]);
        const Side opponent{
            {game.Opponent.bytes.data(), game.Opponent.bytes.size()}, &game.OppScores, oppTotal_};
        const Side team{
            {teamName.bytes.data(), teamName.bytes.size()}, &game.TeamScores, teamTotal_};
        const bool home = game.Home.Code() == '1';
        const Side& visitor = home ? opponent : team;
        const Side& homeTeam = home ? team : opponent;
        const bool overtime = game.Overtime != 0;
        const std::string_view typeName = TypeName(game);
        const IntDigits seq(gameSeq_);
        const std::string_view comment(game.Comment.bytes.data(), game.Comment.bytes.size());
        const std::string_view location(game.Location.bytes.data(), game.Location.bytes.size());

        // Grid: the visitor's row, the home team's row, the location and an empty row.
        SequenceCell("   ");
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
        Cell(1, location);
        NextGridRow();
        NextGridRow();

        // Text: the two score lines, location, an empty line, comment and the separator.
        LineText visitorLine;
        visitorLine.Add(seq.View()).Add(gameSeq_ < 10 ? ".  " : ". ");
        visitorLine.Field(date, 23, false).Add(visitor.Name).Add(" ");
        AddScorePart(visitorLine, visitor, overtime);
        NewLine(visitorLine.Add("  ").Add(ResultWord(outcome, true)).View());
        LineText homeLine;
        homeLine.Add("    ").Field(typeName, 23, false).Add(homeTeam.Name).Add(" ");
        AddScorePart(homeLine, homeTeam, overtime);
        NewLine(homeLine.View());
        NewLine(LineText().Add("    ").Add(location).View());
        NewLine("");
        NewLine(LineText().Add("    ").Add(comment).View());
        NewLine(" ");
    }

    void ScoreCells(const Side& side, bool overtime) {
        Cell(2, side.Name);
        for (int q = 0; q < 4; ++q)
            Cell(3 + q, IntDigits((*side.Scores)[static_cast<std::size_t>(q)]).View());
        Cell(7, overtime ? IntDigits((*side.Scores)[4]).View() : std::string_view());
        Cell(8, "-");
        Cell(9, IntDigits(side.Total).View());
    }

    // Quarters and overtime right-aligned in 3 characters each (blanks for an overtime that
    // was not played), " -" and the total.
    static void AddScorePart(LineText& line, const Side& side, bool overtime) {
        for (int q = 0; q < 4; ++q)
            line.Number((*side.Scores)[static_cast<std::size_t>(q)], 3, true);
        if (overtime) {
            line.Number((*side.Scores)[4], 3, true);
        } else {
            line.Blanks(3);
        }
        line.Add(" -").Number(side.Total, 3, true);
    }

    void AddShortForm(const GameRecord& game, std::string_view date, GameOutcome outcome) {
        const std::string_view typeName = TypeName(game);
        const IntDigits seq(gameSeq_);
        const std::string_view opponent(game.Opponent.bytes.data(), game.Opponent.bytes.size());
        SequenceCell("    ");
        Cell(1, date);
        Cell(2, typeName);
        Cell(3, opponent);
        Cell(4, IntDigits(teamTotal_).View());
        Cell(5, "-");
        Cell(6, IntDigits(oppTotal_).View());
        Cell(7, ResultWord(outcome, false));
        NextGridRow();

        LineText line;
        line.Field(seq.View(), 4, true).Add(". ").Add(date).Add(" ").Add(typeName).Add("  ");
        line.Add(opponent).Number(teamTotal_, 4, true).Add("-");
        line.Number(oppTotal_, 4, false).Add(ResultWord(outcome, true));
        NewLine(line.View());
        NewLine(" ");
    }

    GameScores& s_;
    ReportGrid& grid_;
    const ReportQuery& q_;
    int gameSeq_ = 0;
    int teamTotal_ = 0;  // the points of the game being added, and the opponent's
    int oppTotal_ = 0;
    std::size_t longestComment_ = 0;
    // The type names by GameTypeIndex, each found when a game of the type first comes.
    std::array<std::optional<FixedText<10>>, 8> typeNames_;
};

class ScoresPrintout {
  public:
    explicit ScoresPrintout(const GameScores& scores) : s_(scores) {}

    bool Copy(ReportPrintout& out) {
        if (!Heading(out)) return false;
        for (int p = 1; p <= s_.ScoreLineCount; ++p) {
            if (!PageCheck(out)) return false;
            const std::string& line = s_.ScoreLines[static_cast<std::size_t>(p - 1)];
            if (!out.InBlock(line, kScoresBlockWidth)) return false;
            if (s_.ScoresForm != 'S' && line == " " &&
                out.LineCount() > out.Job().LinesPerPage - kLinesOfAGame) {
                out.SetLineCount(999);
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
        out.Font(1);
        if (!out.Centred(out.Job().ReportTitle) || !out.Line(" ") || !out.Centred(team))
            return false;
        out.Font(3);
        return out.Line(" ") && out.Line(" ");
    }

    static bool PageCheck(ReportPrintout& out) {
        if (out.LineCount() < out.Job().LinesPerPage) return true;
        out.SetLineCount(0);
        return out.FormFeed() && Heading(out);
    }

    const GameScores& s_;
};

}  // namespace

void BuildScores(GameScores& scores, ReportGrid& grid, const ReportQuery& query) {
    ScoresBuilder(scores, grid, query).Build();
}

void BuildScores(GameScores& scores, ReportGrid& grid) {
    BuildScores(scores, grid, SharedReportQuery());
}

bool PrintScores(const GameScores& scores) {
    ScoresPrintout printout(scores);
    return RunSharedPrintout([&](ReportPrintout& out) { return printout.Copy(out); });
}
