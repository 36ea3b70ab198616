#include "teamreports/GameFilter.h"

#include <algorithm>
#include <array>

#include "store/DataFiles.h"
#include "store/Shared.h"

void GamePassesFilter(const GameRecord& game, char& answer) {
    const Shared& v = Vars();
    const GameSelectionOptions& s = v.GameSelection;
    answer = 'N';
    if (game.Status.Code() != 'A') return;
    if (game.GameNo < s.FromGame || game.GameNo > s.ToGame) return;
    if (s.AllGameTypes == 'N') {
        const int type = GameTypeIndex(game);
        if (type != 0 && v.GameTypeSelected[static_cast<std::size_t>(type)] == 'N') return;
    }
    if (s.SpecialSelectOnly == 'Y' && game.SpecialSelect.Code() != '2') return;
    answer = 'Y';
}

GameOutcome OutcomeOf(int teamTotal, int oppTotal) {
    if (teamTotal > oppTotal) return GameOutcome::Won;
    if (teamTotal < oppTotal) return GameOutcome::Lost;
    return GameOutcome::Tied;
}

int GameTypeIndex(const GameRecord& game) {
    const char type = game.GameType.Code();
    return type >= '1' && type <= '7' ? type - '0' : 0;
}

std::string GameTypeNameOf(const GameRecord& game) {
    const int type = GameTypeIndex(game);
    if (type == 0) return std::string(10, ' ');
    return FixedText<10>(Vars().GameTypeNames[static_cast<std::size_t>(type)]).Str();
}

void ForEachCountedGame(const std::function<void(const GameRecord& game)>& counted) {
    Shared& v = Vars();
    GameRecord& game = v.GameBuf;
    // A game numbered g lies at record g or later, so no counted game lies before FromGame.
    const int first = std::max(v.GameSelection.FromGame, 1);
    ForEachDataRecord(kGamesFile, first, [&](int, std::span<const std::uint8_t> record) {
        Decode(record.data(), game);
        v.OppTotal = SumScores(game.OppScores);
        v.TeamTotal = SumScores(game.TeamScores);
        if (game.GameNo > v.GameSelection.ToGame) return false;
        char accepted = 'N';
        GamePassesFilter(game, accepted);
        if (accepted == 'Y') counted(game);
        return true;
    });
}

void ForEachCountedGameTotals(const std::function<void()>& counted) {
    Shared& v = Vars();
    GameRecord game;  // the fields the test and the totals read
    std::array<std::uint8_t, kGameLen> last{};
    bool read = false;
    const int first = std::max(v.GameSelection.FromGame, 1);
    ForEachDataRecord(kGamesFile, first, [&](int, std::span<const std::uint8_t> record) {
        const std::uint8_t* p = record.data();
        std::copy(record.begin(), record.end(), last.begin());
        read = true;
        game.GameNo = GetI16(p, kGameNoAt);
        GetText(p, kGameStatusAt, game.Status);
        GetI16s(p, kGameOppScoresAt, game.OppScores);
        GetI16s(p, kGameTeamScoresAt, game.TeamScores);
        GetText(p, kGameTypeAt, game.GameType);
        GetText(p, kGameSpecialAt, game.SpecialSelect);
        v.OppTotal = SumScores(game.OppScores);
        v.TeamTotal = SumScores(game.TeamScores);
        if (game.GameNo > v.GameSelection.ToGame) return false;
        char accepted = 'N';
        GamePassesFilter(game, accepted);
        if (accepted == 'Y') counted();
        return true;
    });
    // Every record read is read into the shared game buffer: it holds the last one.
    if (read) Decode(last.data(), v.GameBuf);
}
