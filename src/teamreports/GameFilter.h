#pragma once
// The game test of the team reports and the reading of the games they count.

#include <functional>
#include <string>

#include "statsengine/ReportQuery.h"
#include "store/Records.h"

// True when the game counts under the query's game selection: an active game inside
// FromGame..ToGame, of an allowed game type, and marked for special select when only those count.
// A game type other than "1".."7" passes the type test.
bool GamePassesFilter(const GameRecord& game, const ReportQuery& query);
// The same under the report game selection of the shared variables: answer becomes 'Y' or 'N'.
void GamePassesFilter(const GameRecord& game, char& answer);

// What a game came to for the file's own team.
enum class GameOutcome { Won, Lost, Tied };
inline GameOutcome OutcomeOf(int teamTotal, int oppTotal) {
    if (teamTotal > oppTotal) return GameOutcome::Won;
    if (teamTotal < oppTotal) return GameOutcome::Lost;
    return GameOutcome::Tied;
}

// The game type of a game as 1..7, or 0 when its GameType is none of "1".."7".
int GameTypeIndex(const GameRecord& game);

// The user's name of the game's type (10 characters); blanks for a type that is not 1..7.
std::string GameTypeNameOf(const GameRecord& game);

// A game counted, with its points and the opponent's.
using CountedGame = std::function<void(const GameRecord& game, int teamTotal, int oppTotal)>;

// The points of the last game record read and the opponent's; Read is false when none was.
struct LastGameTotals {
    bool Read = false;
    int TeamTotal = 0;
    int OppTotal = 0;
};

// Reads the open games file (file 4) from record FromGame on, each record into game, until a
// game numbered above ToGame; hands every game that GamePassesFilter counts under the query to
// counted, in file order.
LastGameTotals ForEachCountedGame(const ReportQuery& query, GameRecord& game,
                                  const CountedGame& counted);

// The same for a pass that needs only the totals of the counted games (the standings): each
// record is read in the fields that the game test and the totals need only, and game ends as
// the other leaves it (the last record read, whole).
LastGameTotals ForEachCountedGameTotals(
    const ReportQuery& query, GameRecord& game,
    const std::function<void(int teamTotal, int oppTotal)>& counted);

// The same two passes with the report game selection of the shared variables, each record read
// into the shared game buffer with its totals in TeamTotal and OppTotal.
void ForEachCountedGame(const std::function<void(const GameRecord& game)>& counted);
void ForEachCountedGameTotals(const std::function<void()>& counted);

// Keeps the totals of the last game read in the shared variables (TeamTotal, OppTotal).
void KeepGameTotals(const LastGameTotals& last);
