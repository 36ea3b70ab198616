#include "teamreports/GameScores.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "services/NumberText.h"
#include "services/PrintService.h"
#include "services/ReportGrid.h"
#include "services/ReportPrintout.h"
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

}  // namespace

// A counted game with its points and the opponent's.
struct ScoredGame {
    GameRecord Game;
    int TeamTotal = 0;
    int OppTotal = 0;
};

struct ScoredGames {
    // The printed widths of the figures of the text lines: each as wide as the form has it, but
    // for a figure that does not fit it, which widens it to the figure's length and one blank,
    // and one that fills it and would touch a printed character beside it, which widens it by
    // one (PrintColumnWidth).
    struct FigureWidths {
        // Long form: quarters 1 to 4, overtime and total of either side.
        std::array<int, 6> Long = {3, 3, 3, 3, 3, 3};
        // Short form: the ordinal, the current team's total and the opponent's.
        int Ordinal = 4;
        int TeamTotal = 4;
        int OppTotal = 4;
    };

    bool LongForm = true;
    // Fitted to every game when a text line is first asked for: the grid needs none of them.
    const FigureWidths& Widths() const;
    FixedText<25> TeamName;
    // The user's names of the game types by GameTypeIndex (blanks for 0), as they were when
    // the games were read.
    std::array<FixedText<10>, 8> TypeNames;
    std::vector<ScoredGame> Games;

  private:
    mutable std::optional<FigureWidths> widths_;
};

namespace {

// The texts of one game, in the grid and in the printed lines.
class GameTexts {
  public:
    GameTexts(const ScoredGames& games, std::size_t index)
        : all_(games),
          g_(games.Games[index]),
          seq_(static_cast<int>(index) + 1),
          outcome_(OutcomeOf(g_.TeamTotal, g_.OppTotal)) {
        // The date as FormatShortDate shows it: MM/DD/YY.
        const auto& d = g_.Game.GameDate.bytes;
        date_ = {d[0], d[1], '/', d[2], d[3], '/', d[4], d[5]};
    }

    // Long form: the visitor's row, the home team's row, the location and an empty row. The
    // cells go to out.Cell(column, text), the numbers to out.Number(column, value).
    template <class Cells>
    void LongRow(int part, Cells& out) const {
        if (part == 0) {
            SequenceCell(out, "   ");
            out.Cell(1, Date());
            ScoreCells(out, Visitor());
            out.Cell(10, ResultWord(outcome_, false));
            out.Cell(11, Comment());
        } else if (part == 1) {
            out.Cell(1, TypeName());
            ScoreCells(out, HomeTeam());
        } else if (part == 2) {
            out.Cell(1, View(g_.Game.Location));
        }
    }

    // Long form: the two score lines, location, an empty line, comment and the separator.
    void LongLine(int part, LineText& line) const {
        switch (part) {
            case 0: {
                const Side visitor = Visitor();
                line.Add(IntDigits(seq_).View()).Add(seq_ < 10 ? ".  " : ". ");
                line.Field(Date(), 23, false).Add(visitor.Name).Add(" ");
                AddScorePart(line, visitor);
                line.Add("  ").Add(ResultWord(outcome_, true));
                break;
            }
            case 1: {
                const Side home = HomeTeam();
                line.Add("    ").Field(TypeName(), 23, false).Add(home.Name).Add(" ");
                AddScorePart(line, home);
                break;
            }
            case 2:
                line.Add("    ").Add(View(g_.Game.Location));
                break;
            case 4:
                line.Add("    ").Add(Comment());
                break;
            case 5:
                line.Add(" ");
                break;
            default:
                break;
        }
    }

    template <class Cells>
    void ShortRow(Cells& out) const {
        SequenceCell(out, "    ");
        out.Cell(1, Date());
        out.Cell(2, TypeName());
        out.Cell(3, View(g_.Game.Opponent));
        out.Number(4, g_.TeamTotal);
        out.Cell(5, "-");
        out.Number(6, g_.OppTotal);
        out.Cell(7, ResultWord(outcome_, false));
    }

    // Short form: the game's line and the separator.
    void ShortLine(int part, LineText& line) const {
        if (part == 1) {
            line.Add(" ");
            return;
        }
        const ScoredGames::FigureWidths& widths = all_.Widths();
        line.Number(seq_, Width(widths.Ordinal), true).Add(". ").Add(Date()).Add(" ");
        line.Add(TypeName()).Add("  ").Add(View(g_.Game.Opponent));
        line.Number(g_.TeamTotal, Width(widths.TeamTotal), true).Add("-");
        line.Number(g_.OppTotal, Width(widths.OppTotal), false).Add(ResultWord(outcome_, true));
    }

  private:
    template <std::size_t N>
    static std::string_view View(const FixedText<N>& text) {
        return {text.bytes.data(), text.bytes.size()};
    }
    std::string_view Date() const { return {date_.data(), date_.size()}; }
    std::string_view Comment() const { return View(g_.Game.Comment); }
    std::string_view TypeName() const {
        return View(all_.TypeNames[static_cast<std::size_t>(GameTypeIndex(g_.Game))]);
    }
    bool Overtime() const { return g_.Game.Overtime != 0; }
    bool Home() const { return g_.Game.Home.Code() == '1'; }
    Side Opponent() const { return {View(g_.Game.Opponent), &g_.Game.OppScores, g_.OppTotal}; }
    Side Team() const { return {View(all_.TeamName), &g_.Game.TeamScores, g_.TeamTotal}; }
    Side Visitor() const { return Home() ? Opponent() : Team(); }
    Side HomeTeam() const { return Home() ? Team() : Opponent(); }

    // The sequence number's cell: Str of the number and the blanks after its point.
    template <class Cells>
    void SequenceCell(Cells& out, std::string_view blanks) const {
        out.Cell(0, LineText().Add(" ").Add(IntDigits(seq_).View()).Add(".").Add(blanks).View());
    }

    template <class Cells>
    void ScoreCells(Cells& out, const Side& side) const {
        out.Cell(2, side.Name);
        for (int q = 0; q < 4; ++q)
            out.Number(3 + q, (*side.Scores)[static_cast<std::size_t>(q)]);
        if (Overtime()) {
            out.Number(7, (*side.Scores)[4]);
        } else {
            out.Cell(7, std::string_view());
        }
        out.Cell(8, "-");
        out.Number(9, side.Total);
    }

    // Quarters and overtime right-aligned in their fields (blanks for an overtime that was not
    // played), " -" and the total.
    void AddScorePart(LineText& line, const Side& side) const {
        const auto& widths = all_.Widths().Long;
        for (std::size_t q = 0; q < 4; ++q)
            line.Number((*side.Scores)[q], Width(widths[q]), true);
        if (Overtime()) {
            line.Number((*side.Scores)[4], Width(widths[4]), true);
        } else {
            line.Blanks(Width(widths[4]));
        }
        line.Add(" -").Number(side.Total, Width(widths[5]), true);
    }

    static std::size_t Width(int width) { return static_cast<std::size_t>(width); }

    const ScoredGames& all_;
    const ScoredGame& g_;
    int seq_;
    GameOutcome outcome_;
    std::array<char, 8> date_{};
};

// The cells of a game's rows written into the grid.
struct GridCells {
    ReportGrid::RowWriter& Out;
    void Cell(int col, std::string_view text) { Out.Cell(col, text); }
    void Number(int col, int value) { Out.Cell(col, IntDigits(value).View()); }
};

// The cells of every game's rows, by column, as texts at least as wide as each cell: the texts
// themselves, and of the numbers of a column the least and the most (the longest of each sign,
// every digit as wide as the others).
class WidestCells {
  public:
    explicit WidestCells(const ReportGrid::TextSink& text) : text_(text) {}

    void Cell(int col, std::string_view text) { text_(col, text); }
    void Number(int col, int value) {
        const auto c = static_cast<std::size_t>(col);
        if (c >= least_.size()) {
            least_.resize(c + 1, std::numeric_limits<int>::max());
            most_.resize(c + 1, std::numeric_limits<int>::min());
        }
        least_[c] = std::min(least_[c], value);
        most_[c] = std::max(most_[c], value);
    }
    // The numbers' texts, once every game has been through.
    void Numbers() {
        for (std::size_t c = 0; c < least_.size(); ++c) {
            if (least_[c] > most_[c]) continue;
            for (int value : {least_[c], most_[c]})
                text_(static_cast<int>(c), IntDigits(value).View());
        }
    }

  private:
    const ReportGrid::TextSink& text_;
    std::vector<int> least_;
    std::vector<int> most_;
};

// The widths of the figures of the text lines, fitted to the figures of every game.
ScoredGames::FigureWidths FitFigureWidths(const std::vector<ScoredGame>& games) {
    const ScoredGames::FigureWidths table;
    std::vector<PrintColumnWidth> score;
    for (const int width : table.Long)
        score.emplace_back(width);
    PrintColumnWidth ordinal(table.Ordinal);
    PrintColumnWidth teamTotal(table.TeamTotal);
    PrintColumnWidth oppTotal(table.OppTotal);
    const auto length = [](int value) { return static_cast<int>(IntDigits(value).Size()); };
    for (std::size_t i = 0; i < games.size(); ++i) {
        const ScoredGame& g = games[i];
        for (const auto* side : {&g.Game.TeamScores, &g.Game.OppScores}) {
            // The first quarter follows a blank; every later one, and the overtime, the
            // quarter before it.
            for (std::size_t q = 0; q < 4; ++q)
                score[q].Add(length((*side)[q]), q > 0);
            if (g.Game.Overtime != 0) score[4].Add(length((*side)[4]), true);
        }
        // The totals follow " -".
        score[5].Add(length(g.TeamTotal), false);
        score[5].Add(length(g.OppTotal), false);
        ordinal.Add(length(static_cast<int>(i) + 1), false);
        const std::string_view opponent(g.Game.Opponent.bytes.data(), g.Game.Opponent.bytes.size());
        teamTotal.Add(length(g.TeamTotal), EndsInText(opponent));
        // The opponent's total is left-aligned, and the result follows it at once.
        oppTotal.Add(length(g.OppTotal), true);
    }
    ScoredGames::FigureWidths widths;
    for (std::size_t c = 0; c < score.size(); ++c)
        widths.Long[c] = score[c].Width();
    widths.Ordinal = ordinal.Width();
    widths.TeamTotal = teamTotal.Width();
    widths.OppTotal = oppTotal.Width();
    return widths;
}

}  // namespace

const ScoredGames::FigureWidths& ScoredGames::Widths() const {
    if (!widths_) widths_ = FitFigureWidths(Games);
    return *widths_;
}

namespace {

// Grid rows and text lines per game in each form.
constexpr int kLongRows = 4;
constexpr int kLongLines = 6;
constexpr int kShortLines = 2;

class ScoresBuilder {
  public:
    ScoresBuilder(GameScores& scores, ReportGrid& grid, const ReportQuery& query)
        : s_(scores), grid_(grid), q_(query) {}

    // The games are read and kept; the grid's rows and the text lines are made from them when
    // they are shown or printed.
    void Build() {
        auto games = std::make_shared<ScoredGames>();
        games->LongForm = Long();
        games->TeamName = FixedText<25>(Vars().TeamNames[q_.CurrentTeam]);
        games->Games.reserve(static_cast<std::size_t>(DataFileRecordCount(kGamesFile)));
        std::array<bool, 8> typeNamed{};
        std::size_t longestComment = 0;
        KeepGameTotals(ForEachCountedGame(
            q_, Vars().GameBuf, [&](const GameRecord& game, int teamTotal, int oppTotal) {
                games->Games.push_back({game, teamTotal, oppTotal});
                const auto type = static_cast<std::size_t>(GameTypeIndex(game));
                if (!typeNamed[type]) {
                    typeNamed[type] = true;
                    games->TypeNames[type] = FixedText<10>(GameTypeNameOf(game));
                }
                const std::string_view comment(game.Comment.bytes.data(),
                                               game.Comment.bytes.size());
                longestComment = std::max(longestComment, TrimRightView(comment).size());
            }));
        const int count = static_cast<int>(games->Games.size());
        const int lines = count * (Long() ? kLongLines : kShortLines);
        s_.ScoreLineCount = lines - 1;  // the separator after the last game is not printed
        s_.ScoreLineCapacity =
            kScoreLinesStep * std::max(1, (lines + kScoreLinesStep - 1) / kScoreLinesStep);
        s_.Games = games;

        LayOutGrid();
        // Each game's rows, and one empty row more; the current row is that last one.
        const int rows = count * (Long() ? kLongRows : 1);
        grid_.SetRows(rows + 1);
        grid_.SetRow(rows);
        if (Long() && longestComment > 0)
            grid_.SetColWidth(11, 120 * static_cast<int>(longestComment));
        const bool longForm = Long();
        grid_.SetRowSource(
            0, rows,
            [games, longForm](int row, ReportGrid::RowWriter& out) {
                GridCells cells{out};
                if (longForm) {
                    GameTexts(*games, static_cast<std::size_t>(row / kLongRows))
                        .LongRow(row % kLongRows, cells);
                } else {
                    GameTexts(*games, static_cast<std::size_t>(row)).ShortRow(cells);
                }
            },
            [games, longForm](const ReportGrid::TextSink& text) {
                WidestCells cells(text);
                for (std::size_t i = 0; i < games->Games.size(); ++i) {
                    const GameTexts game(*games, i);
                    if (longForm) {
                        for (int part = 0; part < kLongRows; ++part)
                            game.LongRow(part, cells);
                    } else {
                        game.ShortRow(cells);
                    }
                }
                cells.Numbers();
            });
    }

  private:
    bool Long() const { return s_.ScoresForm != 'S'; }

    void LayOutGrid() {
        grid_.SetRowSource(0, 0, nullptr);  // the rows of an earlier build are not written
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

    GameScores& s_;
    ReportGrid& grid_;
    const ReportQuery& q_;
};

class ScoresPrintout {
  public:
    explicit ScoresPrintout(const GameScores& scores) : s_(scores) {}

    bool Copy(ReportPrintout& out) {
        if (!Heading(out)) return false;
        for (int p = 1; p <= s_.ScoreLineCount; ++p) {
            if (!PageCheck(out)) return false;
            const std::string line = ScoreLine(s_, p - 1);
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

std::string ScoreLine(const GameScores& scores, int n) {
    const ScoredGames* games = scores.Games.get();
    if (!games || n < 0) return {};
    const int perGame = games->LongForm ? kLongLines : kShortLines;
    const auto game = static_cast<std::size_t>(n / perGame);
    if (game >= games->Games.size()) return {};
    const GameTexts texts(*games, game);
    LineText line;
    if (games->LongForm) {
        texts.LongLine(n % perGame, line);
    } else {
        texts.ShortLine(n % perGame, line);
    }
    return std::string(line.View());
}

int GridRowsPerGame(char form) {
    return form != 'S' ? kLongRows : 1;
}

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
