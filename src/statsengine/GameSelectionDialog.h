#pragma once
// The choices of the game selection dialog: what its boxes show when it opens, what All puts
// in them, the check of the game range and what OK stores in the shared report options.

#include <array>
#include <optional>
#include <string>

// The dialog's boxes. Texts are ANSI.
struct GameSelectionChoice {
    std::string LowGame;              // "From Game"
    std::string HighGame;             // "To"
    std::array<bool, 7> GameTypes{};  // box i-1 ticked for game type i
    bool SpecialSelectOnly = false;   // "Use ONLY Selected Games (Special Select)"
    std::string PlayerNumber;
    std::string PlayerName;
};

// True when the dialog shows the player filter: several teams and a player report.
bool ShowsPlayerFilter();

// The boxes as the dialog opens them from the shared report options. The player boxes hold the
// stored filter only when the filter is shown, else "0" and nothing.
GameSelectionChoice CurrentGameSelection();

// The boxes after All: every game, every type, no special select and no player filter.
GameSelectionChoice AllGamesChoice();

// A refused game range: the box to put the focus into, and the message box.
enum class GameRangeBox { LowGame, HighGame };
struct GameRangeProblem {
    GameRangeBox Box;
    std::string Title;
    std::string Message;
};

// The check of OK: a game box whose number value is 0 (empty, "000") is refused.
std::optional<GameRangeProblem> CheckGameRange(const GameSelectionChoice& choice);

// OK with a valid range: stores the range with the lower number first, the game types,
// special select and the player filter (lower case, leading blanks removed, 17 characters).
void StoreGameSelection(const GameSelectionChoice& choice);
