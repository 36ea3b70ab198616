/*
 * Turns MinimumGames into trimmed box text, and stores the box's leading number back, so
 * non-numeric text gives 0.
 */
#include "statsengine/MinimumChoice.h"

#include "services/NumberText.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

std::string MinimumGamesText() {
    return Trim(Str(static_cast<std::int32_t>(Vars().MinimumGames)));
}

void StoreMinimumGames(std::string_view boxText) {
    Vars().MinimumGames = ToInt16(LeadingNumber(boxText));
}
