/*
 * Lists the player names as 17-character lines, where line i is player i + 1; StorePlayerChoice
 * reverses that mapping and sets the one-player flag.
 */
#include "statsengine/PlayerChoice.h"

#include "store/FixedText.h"
#include "store/Shared.h"

std::vector<std::string> PlayerChoiceLines() {
    std::vector<std::string> lines;
    for (int n = 1; n <= kMaxPlayerNo; ++n)
        lines.push_back(FixedText<17>(Vars().PlayerNames[static_cast<std::size_t>(n)]).Str());
    return lines;
}

int CurrentPlayerLine() {
    const int player = Vars().CurrentPlayer;
    return player >= 1 && player <= kMaxPlayerNo ? player - 1 : 0;
}

void StorePlayerChoice(int line) {
    Shared& v = Vars();
    v.OnePlayerChosen = 'Y';
    v.CurrentPlayer = line + 1;
}
