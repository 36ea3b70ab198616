/*
 * Decides whether a game record counts for a team report and walks the games file from FromGame
 * on. Each counted game goes to a callback with its summed team and opponent scores, until a game
 * numbered above ToGame. ForEachCountedGame decodes whole records; ForEachCountedGameTotals reads
 * only the tested fields from file blocks and decodes the last record once at the end. Both return
 * the totals of the last record read, which KeepGameTotals copies into the shared variables. The
 * overloads without a query use SharedReportQuery and the shared game buffer.
 */
#include "teamreports/GameFilter.h"

#include <algorithm>
#include <array>

#include "statsengine/SharedReportQuery.h"
#include "store/DataFiles.h"
#include "store/Shared.h"

bool GamePassesFilter(const GameRecord& game, const ReportQuery& query) {
    const GameSelectionOptions& s = query.Games;
    // Only status code 'A' counts, and the game-number range is inclusive at both ends.
    if (game.Status.Code() != 'A') return false;
    if (game.GameNo < s.FromGame || game.GameNo > s.ToGame) return false;
    if (s.AllGameTypes == 'N') {
        const int type = GameTypeIndex(game);
        // Type 0, meaning no code "1".."7", skips the type test; GameTypeSelected is indexed by
        // 1..7.
        if (type != 0 && query.GameTypeSelected[static_cast<std::size_t>(type)] == 'N')
            return false;
    }
    // Only when SpecialSelectOnly is 'Y' must the special-select code be '2'; any other flag value
    // lets every game through.
    return s.SpecialSelectOnly != 'Y' || game.SpecialSelect.Code() == '2';
}

void GamePassesFilter(const GameRecord& game, char& answer) {
    answer = GamePassesFilter(game, SharedReportQuery()) ? 'Y' : 'N';
}

int GameTypeIndex(const GameRecord& game) {
    const char type = game.GameType.Code();
    // Code '3' gives 3; any other code, a blank included, gives 0.
    return type >= '1' && type <= '7' ? type - '0' : 0;
}

std::string GameTypeNameOf(const GameRecord& game) {
    const int type = GameTypeIndex(game);
    // Ten blanks match the width of the FixedText<10> names.
    if (type == 0) return std::string(10, ' ');
    return FixedText<10>(Vars().GameTypeNames[static_cast<std::size_t>(type)]).Str();
}

LastGameTotals ForEachCountedGame(const ReportQuery& query, GameRecord& game,
                                  const CountedGame& counted) {
    LastGameTotals last;
    // A game numbered g lies at record g or later, so no counted game lies before FromGame.
    const int first = std::max(query.Games.FromGame, 1);
    ForEachDataRecord(kGamesFile, first, [&](int, std::span<const std::uint8_t> record) {
        Decode(record.data(), game);
        // Totals are taken before the range check, so when the walk stops past ToGame the returned
        // totals belong to that uncounted game.
        last = {true, SumScores(game.TeamScores), SumScores(game.OppScores)};
        // Returning false ends the walk at the first game beyond ToGame.
        if (game.GameNo > query.Games.ToGame) return false;
        if (GamePassesFilter(game, query)) counted(game, last.TeamTotal, last.OppTotal);
        return true;
    });
    return last;
}

namespace {

// One record of the totals pass: the fields the game test and the totals need read into game,
// its totals into last; a game that counts handed to counted. False past ToGame.
bool TakeGameTotals(const std::uint8_t* p, const ReportQuery& query, GameRecord& game,
                    LastGameTotals& last,
                    const std::function<void(int teamTotal, int oppTotal)>& counted) {
    game.GameNo = GetI16(p, kGameNoAt);
    GetText(p, kGameStatusAt, game.Status);
    GetI16s(p, kGameOppScoresAt, game.OppScores);
    GetI16s(p, kGameTeamScoresAt, game.TeamScores);
    GetText(p, kGameTypeAt, game.GameType);
    GetText(p, kGameSpecialAt, game.SpecialSelect);
    last = {true, SumScores(game.TeamScores), SumScores(game.OppScores)};
    if (game.GameNo > query.Games.ToGame) return false;
    if (GamePassesFilter(game, query)) counted(last.TeamTotal, last.OppTotal);
    return true;
}

}  // namespace

LastGameTotals ForEachCountedGameTotals(
    const ReportQuery& query, GameRecord& lastRead,
    const std::function<void(int teamTotal, int oppTotal)>& counted) {
    LastGameTotals last;
    GameRecord game;  // the fields the test and the totals read
    std::array<std::uint8_t, kGameLen> lastBytes{};
    const int first = std::max(query.Games.FromGame, 1);
    ForEachDataBlock(kGamesFile, first, [&](int, std::span<const std::uint8_t> records) {
        const std::uint8_t* p = nullptr;
        bool more = true;
        // Stops inside a block at the first game past ToGame; a trailing piece shorter than
        // kGameLen is never read.
        for (std::size_t at = 0; more && at + kGameLen <= records.size(); at += kGameLen) {
            p = records.data() + at;
            more = TakeGameTotals(p, query, game, last, counted);
        }
        // The last record read is kept whole before another block takes the buffer's place.
        if (p != nullptr) std::copy(p, p + kGameLen, lastBytes.begin());
        return more;
    });
    // Decoding only after the walk leaves lastRead a full record, while game held only the tested
    // fields.
    if (last.Read) Decode(lastBytes.data(), lastRead);
    return last;
}

void KeepGameTotals(const LastGameTotals& last) {
    // When no record was read, the shared totals keep their earlier values.
    if (!last.Read) return;
    Shared& v = Vars();
    v.TeamTotal = last.TeamTotal;
    v.OppTotal = last.OppTotal;
}

void ForEachCountedGame(const std::function<void(const GameRecord& game)>& counted) {
    Shared& v = Vars();
    KeepGameTotals(ForEachCountedGame(SharedReportQuery(), v.GameBuf,
                                      [&](const GameRecord& game, int teamTotal, int oppTotal) {
                                          // The shared totals are set before each call so that
                                          // counted can read them through Vars().
                                          v.TeamTotal = teamTotal;
                                          v.OppTotal = oppTotal;
                                          counted(game);
                                      }));
}

void ForEachCountedGameTotals(const std::function<void()>& counted) {
    Shared& v = Vars();
    KeepGameTotals(
        ForEachCountedGameTotals(SharedReportQuery(), v.GameBuf, [&](int teamTotal, int oppTotal) {
            v.TeamTotal = teamTotal;
            v.OppTotal = oppTotal;
            counted();
        }));
}
