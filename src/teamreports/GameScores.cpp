#include "teamreports/GameScores.h"

#include <array>
#include <cstdint>

#include "services/NumberText.h"
#include "services/PrintService.h"
#include "services/ReportGrid.h"
#include "services/ReportPrintout.h"
#include "services/TextHelpers.h"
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
    std::string Name;
    const std::array<std::int16_t, 5>* Scores;
    int Total;
};

class ScoresBuilder {
  public:
    ScoresBuilder(GameScores& scores, ReportGrid& grid) : s_(scores), grid_(grid) {}

    void Build() {
        s_.ScoreLines.assign(kScoreLinesStep, std::string());
        s_.ScoreLineCapacity = kScoreLinesStep;
        s_.ScoreLineCount = 0;
        LayOutGrid();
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

    void NewLine(const std::string& text) {
        if (s_.ScoreLineCount == s_.ScoreLineCapacity) {
            s_.ScoreLineCapacity = s_.ScoreLineCount + kScoreLinesStep;
            s_.ScoreLines.resize(static_cast<std::size_t>(s_.ScoreLineCapacity));
        }
        ++s_.ScoreLineCount;
        s_.ScoreLines[static_cast<std::size_t>(s_.ScoreLineCount - 1)] = text;
    }

    // The grid gets one more row and the current row moves down to it.
    void NextGridRow() {
        grid_.SetRows(grid_.Rows() + 1);
        grid_.SetRow(grid_.Row() + 1);
    }

    void Cell(int col, const std::string& text) { grid_.SetCell(grid_.Row(), col, text); }

    void AddGame(const GameRecord& game) {
        const Shared& v = Vars();
        ++gameSeq_;
        std::string date = game.GameDate.Str();
        FormatShortDate(date);
        const GameOutcome outcome = OutcomeOf(v.TeamTotal, v.OppTotal);
        if (Long()) {
            AddLongForm(game, date, outcome);
        } else {
            AddShortForm(game, date, outcome);
        }
    }

    void AddLongForm(const GameRecord& game, const std::string& date, GameOutcome outcome) {
        const Shared& v = Vars();
        const Side opponent{game.Opponent.Str(), &game.OppScores, v.OppTotal};
        const Side team{FixedText<25>(v.TeamNames[v.CurrentTeam]).Str(), &game.TeamScores,
                        v.TeamTotal};
        const bool home = game.Home.Code() == '1';
        const Side& visitor = home ? opponent : team;
        const Side& homeTeam = home ? team : opponent;
        const bool overtime = game.Overtime != 0;
        const std::string typeName = GameTypeNameOf(game);

        // Grid: the visitor's row, the home team's row, the location and an empty row.
        Cell(0, Str(gameSeq_) + ".   ");
        Cell(1, date);
        ScoreCells(visitor, overtime);
        Cell(10, ResultWord(outcome, false));
        Cell(11, game.Comment.Str());
        const std::size_t comment = TrimRight(game.Comment.Str()).size();
        if (comment > longestComment_) {
            longestComment_ = comment;
            grid_.SetColWidth(11, 120 * static_cast<int>(comment));
        }
        NextGridRow();
        Cell(1, typeName);
        ScoreCells(homeTeam, overtime);
        NextGridRow();
        Cell(1, game.Location.Str());
        NextGridRow();
        NextGridRow();

        // Text: the two score lines, location, an empty line, comment and the separator.
        const std::string ordinal = Trim(Str(gameSeq_)) + (gameSeq_ < 10 ? ".  " : ". ");
        NewLine(ordinal + Field(date, 23, "R") + visitor.Name + " " + ScorePart(visitor, overtime) +
                "  " + ResultWord(outcome, true));
        NewLine("    " + Field(Trim(typeName), 23, "R") + homeTeam.Name + " " +
                ScorePart(homeTeam, overtime));
        NewLine("    " + game.Location.Str());
        NewLine("");
        NewLine("    " + game.Comment.Str());
        NewLine(" ");
    }

    void ScoreCells(const Side& side, bool overtime) {
        Cell(2, side.Name);
        for (int q = 0; q < 4; ++q)
            Cell(3 + q, std::to_string((*side.Scores)[static_cast<std::size_t>(q)]));
        Cell(7, overtime ? std::to_string((*side.Scores)[4]) : "");
        Cell(8, "-");
        Cell(9, std::to_string(side.Total));
    }

    // Quarters and overtime right-aligned in 3 characters each (blanks for an overtime that
    // was not played), " -" and the total.
    static std::string ScorePart(const Side& side, bool overtime) {
        std::string part;
        for (int q = 0; q < 4; ++q)
            part += Field(Str((*side.Scores)[static_cast<std::size_t>(q)]), 3, "L");
        part += overtime ? Field(Str((*side.Scores)[4]), 3, "L") : "   ";
        return part + " -" + Field(Str(side.Total), 3, "L");
    }

    void AddShortForm(const GameRecord& game, const std::string& date, GameOutcome outcome) {
        const Shared& v = Vars();
        const std::string typeName = GameTypeNameOf(game);
        Cell(0, Str(gameSeq_) + ".    ");
        Cell(1, date);
        Cell(2, typeName);
        Cell(3, game.Opponent.Str());
        Cell(4, std::to_string(v.TeamTotal));
        Cell(5, "-");
        Cell(6, std::to_string(v.OppTotal));
        Cell(7, ResultWord(outcome, false));
        NextGridRow();

        NewLine(Field(Str(gameSeq_), 4, "L") + ". " + date + " " + typeName + "  " +
                game.Opponent.Str() + Field(Str(v.TeamTotal), 4, "L") + "-" +
                Field(Str(v.OppTotal), 4, "R") + ResultWord(outcome, true));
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
