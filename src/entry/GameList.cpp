#include "entry/GameList.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "store/DataFiles.h"
#include "store/Shared.h"

namespace {

// A line is built in one string, without temporaries: a full games file lists 32,767 of them.

// text cut or filled with blanks to width.
void AppendFitted(std::string& line, std::string_view text, std::size_t width) {
    const std::size_t n = std::min(text.size(), width);
    line.append(text.data(), n);
    line.append(width - n, ' ');
}

// A total in a column of four, right-aligned or left-aligned; one too wide for the column
// leaves no text at all, as PadString does.
void AppendTotal(std::string& line, int total, bool rightAligned) {
    char digits[12];
    const std::size_t n =
        static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, total).ptr - digits);
    if (n > 4) return;
    if (rightAligned) line.append(4 - n, ' ');
    line.append(digits, n);
    if (!rightAligned) line.append(4 - n, ' ');
}

void AppendGameTypeName(std::string& line, const GameRecord& game) {
    const char type = game.GameType.Code();
    if (type < '1' || type > '7') {
        line.append(10, ' ');
        return;
    }
    AppendFitted(line, Vars().GameTypeNames[static_cast<std::size_t>(type - '0')], 10);
}

}  // namespace

std::string FormatGameLine(const GameRecord& game) {
    const int teamTotal = SumScores(game.TeamScores);
    const int oppTotal = SumScores(game.OppScores);
    std::string line;
    line.reserve(64);
    char number[8];
    const std::size_t digits = static_cast<std::size_t>(
        std::to_chars(number, number + sizeof number, game.GameNo).ptr - number);
    AppendFitted(line, std::string_view(number, digits), 3);
    line += ' ';
    // The six characters MMDDYY as FormatShortDate shows them: MM/DD/YY.
    const auto& date = game.GameDate.bytes;
    line.append(date.data(), 2).append(1, '/').append(date.data() + 2, 2).append(1, '/');
    line.append(date.data() + 4, 2);
    line += "  ";
    AppendGameTypeName(line, game);
    line += "  ";
    line.append(game.Opponent.bytes.data(), game.Opponent.bytes.size());
    AppendTotal(line, teamTotal, true);
    line += '-';
    AppendTotal(line, oppTotal, false);
    if (teamTotal > oppTotal) {
        line += "Won";
    } else if (teamTotal < oppTotal) {
        line += "lost";
    } else {
        line += "tie ";
    }
    return line;
}

std::vector<GameLine> ReadGameLines(int fileNo) {
    std::vector<GameLine> lines;
    Shared& v = Vars();
    GameRecord& game = v.GameBuf;
    ForEachDataRecord(fileNo, 1, [&](int recordNo, std::span<const std::uint8_t> record) {
        // Room for every line at once, rather than growing the list step by step.
        if (lines.capacity() == 0)
            lines.reserve(static_cast<std::size_t>(DataFileRecordCount(fileNo)));
        Decode(record.data(), game);
        v.OppTotal = SumScores(game.OppScores);
        v.TeamTotal = SumScores(game.TeamScores);
        if (game.Status.Code() == 'A') lines.push_back({FormatGameLine(game), recordNo});
        return true;
    });
    return lines;
}

int GameListSelection(int menuGameNo, int lineCount) {
    if (lineCount <= 0) return -1;
    if (menuGameNo <= 0 || menuGameNo + 1 > lineCount) return lineCount - 1;
    return menuGameNo - 1;
}
