/*
 * Converts between the Name Your Own window's box texts and the fixed-width game type and user
 * column names in the shared settings mirror. Reading drops trailing blanks for display; storing
 * trims each text, fills a default for an empty box, fits it to its width, then rebuilds
 * ColumnAbbrev.
 */
#include "shell/NameYourOwn.h"

#include "shell/ColumnAbbrev.h"
#include "store/FixedText.h"
#include "store/TextUtil.h"

std::string GameTypeNameFromText(const std::string& typed, int gameType) {
    std::string name = Trim(typed);
    if (name.empty()) name = "GameType " + std::to_string(gameType);
    // FixedText<10> fits the name to ten characters.
    return FixedText<10>(name).Str();
}

std::string UserColFromText(const std::string& typed, int category, int value) {
    std::string name = Trim(typed);
    // Example: an empty box for value 2 of a category gives that category's letter followed by
    // "2".
    if (name.empty()) name = std::string{kCategoryLetters[category]} + std::to_string(value);
    return FixedText<3>(name).Str();
}

NameYourOwnTexts CurrentNameYourOwn() {
    const Shared& v = Vars();
    NameYourOwnTexts texts;
    // Element 0 of each array is left empty, matching the 1-based settings arrays.
    for (int t = 1; t <= 7; ++t)
        texts.GameTypes[t] = TrimRight(v.GameTypeNames[t]);
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int k = 1; k <= 5; ++k)
            texts.UserCols[c][k] = TrimRight(v.UserCols[c][k]);
    }
    return texts;
}

void StoreNameYourOwn(const NameYourOwnTexts& typed) {
    Shared& v = Vars();
    // Each default uses its own number, so an emptied box for type 3 is stored as "GameType 3".
    for (int t = 1; t <= 7; ++t)
        v.GameTypeNames[t] = GameTypeNameFromText(typed.GameTypes[t], t);
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int k = 1; k <= 5; ++k)
            v.UserCols[c][k] = UserColFromText(typed.UserCols[c][k], c, k);
    }
    // The user-named values are the last five column codes of each category.
    BuildColumnAbbrev();
}
