/*
 * Moves the game selection dialog's choices between box texts and the shared report options.
 * CurrentGameSelection and AllGamesChoice fill the boxes, CheckGameRange refuses a zero game
 * number, and StoreGameSelection writes the choice back. Game types are 'Y'/'N' at indexes 1..7 of
 * GameTypeSelected, while the dialog's array uses 0..6.
 */
#include "statsengine/GameSelectionDialog.h"

#include <utility>

#include "services/NumberText.h"
#include "services/SystemHelpers.h"
#include "store/FixedText.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

// The number value of a box: its leading number; empty or non-numeric text gives 0.
int BoxValue(const std::string& text) {
    // Takes the leading number and then converts it: "12abc" gives 12, while "000" and "" give 0,
    // which CheckGameRange refuses.
    return ToInt16(LeadingNumber(text));
}

std::string TrimmedStr(int value) {
    return Trim(Str(static_cast<std::int32_t>(value)));
}

}  // namespace

bool ShowsPlayerFilter() {
    const Shared& v = Vars();
    return v.SelectedTeamCount > 1 && CategoryIndex(v.ReportCategory) >= 0;
}

GameSelectionChoice CurrentGameSelection() {
    const Shared& v = Vars();
    GameSelectionChoice c;
    c.LowGame = TrimmedStr(v.GameSelection.FromGame);
    c.HighGame = TrimmedStr(v.GameSelection.ToGame);
    for (std::size_t t = 1; t <= 7; ++t)
        c.GameTypes[t - 1] = v.GameTypeSelected[t] == 'Y';
    c.SpecialSelectOnly = v.GameSelection.SpecialSelectOnly == 'Y';
    c.PlayerNumber = "0";
    if (ShowsPlayerFilter()) {
        c.PlayerNumber = TrimmedStr(v.GameSelection.PlayerNumberFilter);
        c.PlayerName = TrimRight(v.GameSelection.PlayerNameFilter);
    }
    return c;
}

GameSelectionChoice AllGamesChoice() {
    GameSelectionChoice c;
    c.LowGame = "1";
    c.HighGame = "999";
    c.GameTypes.fill(true);
    c.SpecialSelectOnly = false;
    c.PlayerNumber = "0";
    c.PlayerName = " ";
    return c;
}

std::optional<GameRangeProblem> CheckGameRange(const GameSelectionChoice& choice) {
    if (BoxValue(choice.LowGame) == 0) {
        return GameRangeProblem{GameRangeBox::LowGame, "From Game Invalid", "Must be 1 to 999"};
    }
    if (BoxValue(choice.HighGame) == 0) {
        return GameRangeProblem{GameRangeBox::HighGame, "To Game Invalid", "Must be 1 to 999"};
    }
    return std::nullopt;
}

void StoreGameSelection(const GameSelectionChoice& choice) {
    Shared& v = Vars();
    GameSelectionOptions& s = v.GameSelection;
    s.FromGame = BoxValue(choice.LowGame);
    s.ToGame = BoxValue(choice.HighGame);
    // The range is stored low to high whichever box held the larger number, so 50 and 10 store
    // 10..50.
    if (s.FromGame > s.ToGame) std::swap(s.FromGame, s.ToGame);
    s.AllGameTypes = 'Y';
    for (std::size_t t = 1; t <= 7; ++t) {
        v.GameTypeSelected[t] = 'Y';
        if (!choice.GameTypes[t - 1]) {
            v.GameTypeSelected[t] = 'N';
            // AllGameTypes stays 'Y' only when all seven boxes are ticked; a single unticked box
            // turns it to 'N'.
            s.AllGameTypes = 'N';
        }
    }
    s.SpecialSelectOnly = choice.SpecialSelectOnly ? 'Y' : 'N';
    s.PlayerNumberFilter = BoxValue(choice.PlayerNumber);
    // The name filter is trimmed on the left, put in lower case and fitted to 17 characters, the
    // same form the player statistics compare record names in.
    s.PlayerNameFilter = FixedText<17>(LowerAnsi(TrimLeft(choice.PlayerName))).Str();
}
