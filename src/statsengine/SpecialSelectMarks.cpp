#include "statsengine/SpecialSelectMarks.h"

#include <algorithm>

#include "services/NumberText.h"
#include "services/TextHelpers.h"
#include "store/ByteCodec.h"
#include "store/DataFiles.h"
#include "store/Shared.h"

namespace {

// The list line of a game number, or -1 when the list has none for it.
int LineOf(int gameNo, std::size_t lineCount) {
    return gameNo >= 1 && static_cast<std::size_t>(gameNo) <= lineCount ? gameNo - 1 : -1;
}

// Sets the mark byte of every active record of one file image whose game has a line; the
// bytes after the last whole record are left as they are.
void MarkRecords(Bytes& image, std::size_t recordLength, std::size_t statusAt, std::size_t gameNoAt,
                 std::size_t markAt, const std::vector<bool>& marked) {
    const std::size_t records = image.size() / recordLength;
    for (std::size_t r = 0; r < records; ++r) {
        std::uint8_t* p = image.data() + r * recordLength;
        if (p[statusAt] != 'A') continue;
        const int line = LineOf(GetI16(p, gameNoAt), marked.size());
        if (line < 0) continue;
        p[markAt] = marked[static_cast<std::size_t>(line)] ? '2' : '1';
    }
}

}  // namespace

std::string SpecialSelectLine(const GameRecord& game) {
    std::string date = game.GameDate.Str();
    FormatShortDate(date);
    std::string own = Str(static_cast<std::int32_t>(SumScores(game.TeamScores)));
    std::string theirs = Str(static_cast<std::int32_t>(SumScores(game.OppScores)));
    return Str(static_cast<std::int32_t>(game.GameNo)) + "  " + date + "  " + game.Opponent.Str() +
           " " + PadString(own, 2, "L") + " - " + PadString(theirs, 2, "R");
}

int MarkedCount(const std::vector<bool>& marked) {
    return static_cast<int>(std::count(marked.begin(), marked.end(), true));
}

SpecialSelectList LoadSpecialSelectList() {
    SpecialSelectList list;
    if (Vars().SelectedTeamCount != 1) return list;
    Shared& v = Vars();
    GameRecord& game = v.GameBuf;
    std::vector<int> markedGames;
    ForEachDataRecord(kGamesFile, 1, [&](int, std::span<const std::uint8_t> record) {
        // Read as every game read is: into the game buffer, with the game's totals.
        Decode(record.data(), game);
        v.OppTotal = SumScores(game.OppScores);
        v.TeamTotal = SumScores(game.TeamScores);
        if (game.Status.Code() == 'A') {
            list.Lines.push_back(SpecialSelectLine(game));
            if (game.SpecialSelect.Code() == '2') markedGames.push_back(game.GameNo);
        }
        return true;
    });
    list.Marked.assign(list.Lines.size(), false);
    for (int gameNo : markedGames) {
        const int line = LineOf(gameNo, list.Lines.size());
        if (line >= 0) list.Marked[static_cast<std::size_t>(line)] = true;
    }
    return list;
}

std::string GamesSelectedText(int count) {
    std::string text = Str(static_cast<std::int32_t>(count));
    return PadString(text, 3, "L");
}

void SaveSpecialSelectMarks(const std::vector<bool>& marked) {
    if (Vars().SelectedTeamCount > 1) return;
    Bytes games = ReadWholeDataFile(kGamesFile);
    Bytes results = ReadWholeDataFile(kResultsFile);
    MarkRecords(games, kGameLen, kGameStatusAt, kGameNoAt, kGameSpecialAt, marked);
    MarkRecords(results, kResultLen, kResultStatusAt, kResultGameNoAt, kResultSpecialAt, marked);
    // Games and results are replaced together, so their marks never disagree.
    ReplaceDataFiles({{kGamesFile, &games}, {kResultsFile, &results}});
}
