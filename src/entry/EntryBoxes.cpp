/*
 * Holds the box tables of Passing, Receiving, Rushing and Defense and answers, by category letter
 * and box number, what a box shows, which extra key it takes and where Enter moves from it. A box
 * number is the box's position in its category's vector, so boxes 0..LastBox are the category's
 * own, 22..26 are the user-named boxes, and the numbers in between stay hidden. A letter without a
 * table falls back to the user-named boxes alone.
 */
#include "entry/EntryBoxes.h"

#include "store/Shared.h"

namespace {

using R = PlayerResultRecord;

// Box number is position here: Att is box 0 and XPt is box 12, so LastBox is 12. Yds and Lg accept
// '-', so a negative value can be typed.
const CategoryBoxes kPassing{'P',
                             "PASSING",
                             {
                                 {"Att", "Attempts ", &R::Attempts, 0},
                                 {"Cm", "Completions", &R::Completions, 0},
                                 {"Yds", "Total Passing Yards", &R::Yards, '-'},
                                 {"TD", "Passing Touchdowns", &R::Touchdowns, 0},
                                 {"Int", "Interceptions", &R::Interceptions, 0},
                                 {"Lg", "Longest Pass", &R::Longest, '-'},
                                 {"Big", "Big Pass Plays (your decision)", &R::BigPlays, 0},
                                 {"FD", "Passing First Downs", &R::FirstDowns, 0},
                                 {"Sk", "Sacks", &R::Sacks, 0},
                                 {"F", "Fumbles", &R::Fumbles, 0},
                                 {"FL", "Fumbles Lost", &R::FumblesLost, 0},
                                 {"Pen", "Penalties", &R::Penalties, 0},
                                 {"XPt", "Passing Extra Points", &R::ExtraPoints, 0},
                             },
                             false};

// Twelve boxes, 0..11. The same record fields as Passing (Yards, Longest, Touchdowns) hold the
// receiving values.
const CategoryBoxes kReceiving{'C',
                               "RECEIVING",
                               {
                                   {"Rec", "Receptions", &R::Receptions, 0},
                                   {"Tgt", "Target (number of times thrown to)", &R::Targets, 0},
                                   {"Yds", "Total Receiving Yards", &R::Yards, '-'},
                                   {"YAC", "Yards Gained After Catch", &R::YardsAfterCatch, 0},
                                   {"TD", "Receiving Touchdowns", &R::Touchdowns, 0},
                                   {"Lg", "Longest Reception", &R::Longest, '-'},
                                   {"Big", "Big Receptions (your decision)", &R::BigPlays, 0},
                                   {"FD", "Receiving First Downs", &R::FirstDowns, 0},
                                   {"F", "Fumbles", &R::Fumbles, 0},
                                   {"FL", "Fumbles Lost", &R::FumblesLost, 0},
                                   {"Pen", "Penalties", &R::Penalties, 0},
                                   {"XPt", "Receiving Extra Points", &R::ExtraPoints, 0},
                               },
                               false};

// Ten boxes, 0..9, so Enter in XPt (box 9) moves to box 22.
const CategoryBoxes kRushing{'R',
                             "RUSHING",
                             {
                                 {"Rsh", "Rushes", &R::Rushes, 0},
                                 {"Yds", "Total Rushing Yards", &R::Yards, '-'},
                                 {"YdL", "Rushing Yards Lost", &R::YardsLost, 0},
                                 {"TD", "Rushing Touchdowns", &R::Touchdowns, 0},
                                 {"Lg", "Longest Run", &R::Longest, '-'},
                                 {"FD", "Rushing First Downs", &R::FirstDowns, 0},
                                 {"F", "Fumbles", &R::Fumbles, 0},
                                 {"FL", "Fumbles Lost", &R::FumblesLost, 0},
                                 {"Pen", "Penalties", &R::Penalties, 0},
                                 {"XPt", "Rushing Extra Points", &R::ExtraPoints, 0},
                             },
                             false};

// Fumbles caused are kept in the field the other categories use for fumbles lost.
const CategoryBoxes kDefense{'D',
                             "DEFENSE",
                             {
                                 {"Sol", "Solo Tackles", &R::SoloTackles, 0},
                                 {"Ast", "Tackle Assists", &R::Assists, 0},
                                 {"Int", "Interceptions", &R::Interceptions, 0},
                                 {"Blk", "Blocked Passes", &R::BlockedPasses, 0},
                                 {"Hur", "Hurried Passes", &R::Hurries, 0},
                                 {"F", "Fumbles Recovered", &R::Fumbles, 0},
                                 {"FC", "Fumbles Caused", &R::FumblesLost, 0},
                                 {"Sk", "Sacks", nullptr, '.'},
                                 {"TD", "Defensive Touchdowns", &R::Touchdowns, 0},
                                 {"Pen", "Penalties", &R::Penalties, 0},
                             },
                             true};

}  // namespace

// Any letter other than these four gets null, and the functions below treat that as a category
// with no boxes of its own.
const CategoryBoxes* BoxesOf(char category) {
    switch (category) {
        case 'P':
            return &kPassing;
        case 'C':
            return &kReceiving;
        case 'R':
            return &kRushing;
        case 'D':
            return &kDefense;
        default:
            return nullptr;
    }
}

// The box must lie within the category's own range. The user-named boxes 22..26 lie past every
// LastBox (at most 12 here), so they also get the default: ('D', 7) gives "Sacks", while ('P', 22)
// gives "User Defined Field".
const char* BoxDescription(char category, int box) {
    const CategoryBoxes* boxes = BoxesOf(category);
    if (boxes && box >= 0 && box <= boxes->LastBox()) return boxes->Boxes[box].Description;
    return "User Defined Field";
}

// User-named boxes are shown for any letter CategoryIndex knows, even one without a table; a
// category's own boxes are shown only up to LastBox. For Rushing, box 10 is hidden and box 22 is
// shown.
bool BoxShown(char category, int box) {
    if (box >= kFirstUserBox && box < kEntryBoxCount) return CategoryIndex(category) >= 0;
    const CategoryBoxes* boxes = BoxesOf(category);
    return boxes && box >= 0 && box <= boxes->LastBox();
}

// Only the Yds and Lg boxes ('-') and the Defense sacks box 7 ('.') take an extra key; a box
// outside the range gives 0.
char BoxExtraKey(char category, int box) {
    const CategoryBoxes* boxes = BoxesOf(category);
    if (boxes && box >= 0 && box <= boxes->LastBox()) return boxes->Boxes[box].ExtraKey;
    return 0;
}

// After a category's last own box, Enter skips the hidden boxes and goes to 22. After 26 it wraps
// to 0, or, for a letter without boxes, back to 22. Passing: 12 goes to 22 and 26 goes to 0.
// Kicking: 26 goes to 22 and 23 goes to 24.
int NextBoxOnEnter(char category, int box) {
    const CategoryBoxes* boxes = BoxesOf(category);
    const int next = box + 1;
    if (boxes && next == boxes->LastBox() + 1) return kFirstUserBox;
    if (next == kEntryBoxCount) return boxes ? 0 : kFirstUserBox;
    return next;
}
