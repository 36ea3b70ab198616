/*
 * Fills the shared table of three-character column abbreviations that reports show, indexed by
 * column code within each statistics category. Each category's fixed names take codes from 1 in
 * list order, and its five user-named values take the next five codes.
 */
#include "shell/ColumnAbbrev.h"

#include <vector>

#include "store/FixedText.h"
#include "store/Shared.h"

namespace {

// The fixed names of each category's codes from 1; the five user-named values follow them.
const std::vector<const char*> kFixedNames[kCategoryCount] = {
    {"G", "Att", "Cm", "Yds", "Int", "TD", "Sk", "Lg", "Big", "F", "FL", "XPt", "Pen", "FD", "Pct",
     "Avg", "Rtg", "Pts"},
    {"G", "Rec", "Yds", "TD", "Lg", "Big", "YAC", "FD", "Tgt", "XPt", "Pen", "F", "FL", "Y@C",
     "Avg", "Pts", "FD%"},
    {"G", "Rsh", "Yds", "Lg", "TD", "FD", "YdL", "XPt", "F", "FL", "Pen", "Avg", "Pts"},
    {"G", "Tkl", "Sol", "Ast", "Int", "Blk", "Hur", "F", "FC", "Sk", "TD", "Pen"},
    {"G", "XPt", "XB", "Pnt", "PB", "P20", "PFC", "PTB", "PLg", "PAv", "FG", "F20", "F30", "F40",
     "40+", "FGB", "FLg"},
    {"G", "PRt", "PAv", "PFC", "PF", "PTD", "PLg", "PYd", "KRt", "KAv", "KFC", "KF", "KTD", "KLg",
     "KYd"},
};

// Every abbreviation is kept at the fixed width of three characters.
std::string Width3(const std::string& s) {
    return FixedText<3>(s).Str();
}

}  // namespace

void BuildColumnAbbrev() {
    Shared& v = Vars();
    for (int c = 0; c < kCategoryCount; ++c) {
        auto& names = v.ColumnAbbrev[c];
        // Blanks go in first, so code 0 and any code past the last user value read as empty.
        names.fill(Width3(""));
        const auto& fixed = kFixedNames[c];
        int code = 1;
        for (const char* name : fixed)
            names[code++] = Width3(name);
        // Example: Passing has 18 fixed names at codes 1..18, so its user values 1..5 take codes
        // 19..23.
        for (int user = 1; user <= 5; ++user)
            names[code++] = Width3(v.UserCols[c][user]);
    }
}
