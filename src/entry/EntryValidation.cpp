/*
 * Checks the numbers typed in the entry boxes. First, every shown box must fit its field; then the
 * category's rules run in list order. The first failure returns its message and the box to focus.
 * Letters other than P, C, R and D get only the range check.
 */
#include "entry/EntryValidation.h"

#include <cmath>
#include <functional>
#include <vector>

#include "services/NumberText.h"

namespace {

// Fails reads all box values as floats; when it holds, Message is returned and FocusBox is the box
// that gets the focus.
struct Rule {
    std::function<bool(const std::array<float, kEntryBoxCount>&)> Fails;
    const char* Message;
    int FocusBox;
};

using V = std::array<float, kEntryBoxCount>;

// Passing: 0 Att, 1 Cm, 2 Yds, 3 TD, 4 Int, 5 Lg, 6 Big, 7 FD, 8 Sk, 9 F, 10 FL.
const std::vector<Rule> kPassingRules = {
    {[](const V& v) { return v[1] + v[4] > v[0]; }, "Cm + Int > Att", 0},
    {[](const V& v) { return v[5] > 100; }, "Lg > 100 Yds", 5},
    {[](const V& v) { return v[1] == 0 && v[5] != 0; }, "Lg not = 0 and Cm = 0", 5},
    {[](const V& v) { return v[1] == 0 && v[2] != 0; }, "Yds not = 0 and Cm = 0", 2},
    {[](const V& v) { return v[6] > v[1]; }, "Big > Cm", 6},
    {[](const V& v) { return v[7] > v[1]; }, "FD > Cm", 7},
    {[](const V& v) { return v[3] > v[1]; }, "TD > Cm", 3},
    {[](const V& v) { return v[10] > v[9]; }, "FL > F", 10},
};

// Rushing: 0 Rsh, 1 Yds, 2 YdL, 3 TD, 4 Lg, 5 FD, 6 F, 7 FL.
const std::vector<Rule> kRushingRules = {
    {[](const V& v) { return v[0] == 0 && v[1] != 0; }, "Yds not = 0 and Rsh = 0", 1},
    {[](const V& v) { return v[0] == 0 && v[2] > 0; }, "YdL > 0 and Rsh = 0", 2},
    {[](const V& v) { return v[3] > v[0]; }, "TD > Rsh", 3},
    {[](const V& v) { return v[4] > 100; }, "Lg > 100 Yds", 4},
    {[](const V& v) { return v[0] == 0 && v[4] > 0; }, "Lg > Rsh", 4},
    {[](const V& v) { return v[4] > v[1] && v[2] == 0; }, "Lg > Yds", 4},
    {[](const V& v) { return v[5] > v[0]; }, "FD > Rsh", 5},
    {[](const V& v) { return v[7] > v[6]; }, "FL > F", 7},
    {[](const V& v) { return v[6] > v[0]; }, "F > Rsh", 6},
};

// Receiving: 0 Rec, 1 Tgt, 2 Yds, 3 YAC, 4 TD, 5 Lg, 6 Big, 7 FD, 8 F, 9 FL.
const std::vector<Rule> kReceivingRules = {
    {[](const V& v) { return v[0] > v[1]; }, "Rec > Tgt", 1},
    {[](const V& v) { return v[4] > v[0]; }, "TD > Rec", 4},
    {[](const V& v) { return v[5] > 100; }, "Lg > 100 Yds", 5},
    {[](const V& v) { return v[0] == 0 && v[5] != 0; }, "Lg not = 0 and Rec = 0", 5},
    {[](const V& v) { return v[6] > v[0]; }, "Big > Rec", 6},
    {[](const V& v) { return v[9] > v[8]; }, "FL > F", 9},
    {[](const V& v) { return v[8] > v[0]; }, "F > Rec", 8},
    {[](const V& v) { return v[0] == 0 && v[2] != 0; }, "Yds not = 0 and Rec = 0", 2},
    {[](const V& v) { return v[0] == 0 && v[3] > 0; }, "YAC > 0 and Rec = 0", 3},
    {[](const V& v) { return v[7] > v[0]; }, "FD > Rec", 7},
};

// Sacks are whole or end in .5, judged on the value written with seven significant digits.
bool HalfSackForm(float sacks) {
    // Text without a point passes. With a point, only a single 5 after it passes: "2.5" passes,
    // while "2.25" and "2.0" fail.
    const std::string text = SingleText(sacks);
    // A tiny fraction is written with an exponent: it is not a half.
    if (text.find('e') != std::string::npos) return std::fabs(sacks) >= 1;
    const auto point = text.find('.');
    return point == std::string::npos || text.substr(point + 1) == "5";
}

// Defense checks only the form of its sacks value.
const std::vector<Rule> kDefenseRules = {
    {[](const V& v) { return !HalfSackForm(v[kSacksBox]); },
     "Sk must be integer or end with .0 or .5", kSacksBox},
};

// Any letter other than P, C, R and D has no rules.
const std::vector<Rule>* RulesOf(char category) {
    switch (category) {
        case 'P':
            return &kPassingRules;
        case 'C':
            return &kReceivingRules;
        case 'R':
            return &kRushingRules;
        case 'D':
            return &kDefenseRules;
        default:
            return nullptr;
    }
}

// A pasted value can be far outside what its field holds; it is refused, never stored wrapped.
EntryCheck RangeCheck(char category, const BoxTexts& boxes) {
    // Boxes are checked in number order and hidden boxes are skipped, so the first shown box out
    // of range is the one reported.
    for (int box = 0; box < kEntryBoxCount; ++box) {
        if (!BoxShown(category, box)) continue;
        const double value = LeadingNumber(boxes[box]);
        // The Defense sacks box holds halves, so instead of the int16 check it must stay finite as
        // a float and within ±32767; a value of 40000 is refused.
        if (category == 'D' && box == kSacksBox) {
            if (!std::isfinite(static_cast<float>(value)) || std::fabs(value) > 32767) {
                return {false, "Sk is too large", box};
            }
        } else if (!FitsInt16(value)) {
            return {false, "Value must be from -32768 to 32767", box};
        }
    }
    // ValidateEntries reads an empty EntryCheck as a pass.
    return {};
}

}  // namespace

EntryCheck ValidateEntries(char category, const BoxTexts& boxes) {
    // The range check comes first, so the rules only compare values from shown boxes that fit
    // their fields.
    if (EntryCheck range = RangeCheck(category, boxes); !range.Ok) return range;
    const std::vector<Rule>* rules = RulesOf(category);
    if (!rules) return {};
    V values{};
    // All 27 boxes are parsed, hidden ones included; each rule reads only its own category's
    // boxes.
    for (int box = 0; box < kEntryBoxCount; ++box) {
        values[box] = static_cast<float>(LeadingNumber(boxes[box]));
    }
    // The first failing rule in list order wins. Passing with Att 6, Cm 5 and Int 2 fails "Cm +
    // Int > Att" and focuses Att, even if a later rule also fails.
    for (const Rule& rule : *rules) {
        if (rule.Fails(values)) return {false, rule.Message, rule.FocusBox};
    }
    return {};
}
