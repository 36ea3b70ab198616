#pragma once
// The game test of the team reports and the reading of the games they count.

#include <functional>
#include <string>

#include "store/Records.h"

// Sets answer to 'Y' when the game counts under the report game selection of the shared
// variables (an active game inside FromGame..ToGame, of an allowed game type, and marked for
// special select when only those count), else to 'N'. A game type other than "1".."7" passes
// the type test.
void GamePassesFilter(const GameRecord& game, char& answer);

// What a game came to for the file's own team.
enum class GameOutcome { Won, Lost, Tied };
GameOutcome OutcomeOf(int teamTotal, int oppTotal);

// The game type of a game as 1..7, or 0 when its GameType is none of "1".."7".
int GameTypeIndex(const GameRecord& game);

// The user's name of the game's type (10 characters); blanks for a type that is not 1..7.
std::string GameTypeNameOf(const GameRecord& game);

// Reads the open games file (file 4) from record FromGame on, each record into the shared game
// buffer with its totals in TeamTotal and OppTotal, until a game numbered above ToGame; hands
// every game that GamePassesFilter counts to counted, in file order.
void ForEachCountedGame(const std::function<void(const GameRecord& game)>& counted);

// The same for a pass that needs only the totals of the counted games (the standings): each
// record is read in the fields that the game test and the totals need only, and counted is
// called with TeamTotal and OppTotal set; the shared game buffer ends as ForEachCountedGame
// leaves it.
void ForEachCountedGameTotals(const std::function<void()>& counted);
