#include "entry/GameList.h"

#include <algorithm>
#include <string_view>

#include "services/NumberText.h"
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
    const IntDigits digits(total);
    const std::size_t n = digits.Size();
    if (n > 4) return;
    if (rightAligned) line.append(4 - n, ' ');
    line.append(digits.View());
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
    AppendFitted(line, IntDigits(game.GameNo).View(), 3);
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

void GameLineList::Read(int fileNo) {
    recordNos_.clear();
    records_ = ReadDataRecords(fileNo, [&](int firstRecordNo, std::span<const std::uint8_t> part) {
        int recordNo = firstRecordNo;
        for (std::size_t at = 0; at + kGameLen <= part.size(); at += kGameLen, ++recordNo) {
            if (static_cast<char>(part[at + kGameStatusAt]) == 'A') recordNos_.push_back(recordNo);
        }
        return true;
    });
    // The shared game buffer ends as reading every record into it would leave it.
    if (records_.Count() > 0) {
        Shared& v = Vars();
        Decode(records_.Record(records_.Count()).data(), v.GameBuf);
        v.OppTotal = SumScores(v.GameBuf.OppScores);
        v.TeamTotal = SumScores(v.GameBuf.TeamScores);
    }
}

std::string GameLineList::Line(int row) const {
    if (row < 0 || row >= Count()) return {};
    GameRecord game;
    Decode(records_.Record(recordNos_[static_cast<std::size_t>(row)]).data(), game);
    return FormatGameLine(game);
}

int GameLineList::RecordNo(int row) const {
    return row < 0 || row >= Count() ? 0 : recordNos_[static_cast<std::size_t>(row)];
}

std::vector<GameLine> ReadGameLines(int fileNo) {
    GameLineList list;
    list.Read(fileNo);
    std::vector<GameLine> lines;
    lines.reserve(static_cast<std::size_t>(list.Count()));
    for (int row = 0; row < list.Count(); ++row)
        lines.push_back({list.Line(row), list.RecordNo(row)});
    return lines;
}

int GameListSelection(int menuGameNo, int lineCount) {
    if (lineCount <= 0) return -1;
    if (menuGameNo <= 0 || menuGameNo + 1 > lineCount) return lineCount - 1;
    return menuGameNo - 1;
}
