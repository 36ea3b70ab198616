#include "entry/GameList.h"

#include "services/TextHelpers.h"
#include "store/DataFiles.h"
#include "store/Shared.h"

namespace {

std::string Fit(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string GameTypeName(const GameRecord& game) {
    const char type = game.GameType.Code();
    if (type < '1' || type > '7') return std::string(10, ' ');
    return Fit(Vars().GameTypeNames[static_cast<std::size_t>(type - '0')], 10);
}

}  // namespace

std::string FormatGameLine(const GameRecord& game) {
    const int teamTotal = SumScores(game.TeamScores);
    const int oppTotal = SumScores(game.OppScores);
    std::string number = std::to_string(game.GameNo);
    if (number.size() > 3) number.resize(3);
    std::string date = game.GameDate.Str();
    FormatShortDate(date);
    std::string own = std::to_string(teamTotal);
    std::string theirs = std::to_string(oppTotal);
    std::string line = Fit(number, 3) + " " + date + "  " + GameTypeName(game) + "  " +
                       game.Opponent.Str() + PadString(own, 4, "L") + "-" +
                       PadString(theirs, 4, "R");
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
