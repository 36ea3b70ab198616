#pragma once
// The entry boxes of the player results window for the categories entered as counts and yards
// (Passing, Receiving, Rushing, Defense): which box holds which value, its caption, its status
// line text, the record field it is saved in, and the keys it takes besides digits.

#include <cstdint>
#include <vector>

#include "store/Records.h"

constexpr int kEntryBoxCount = 27;  // txtCat 0..26
constexpr int kFirstUserBox = 22;   // boxes 22..26 hold the five user-named values
constexpr int kSacksBox = 7;        // the Defense sacks box (halves allowed)

struct EntryBox {
    const char* Caption;                      // label caption ("Att")
    const char* Description;                  // status line text while the box has the focus
    std::int16_t PlayerResultRecord::*Field;  // null for the Defense sacks (DefSacks)
    char ExtraKey;                            // '-' or '.' allowed besides the digits; 0 for none
};

struct CategoryBoxes {
    char Letter;
    const char* Heading;          // "PASSING"
    std::vector<EntryBox> Boxes;  // boxes 0..LastBox()
    bool SackHint;                // "(use .5 for half sack)" shown
    int LastBox() const { return static_cast<int>(Boxes.size()) - 1; }
};

// The boxes of category P, C, R or D; null for any other letter.
const CategoryBoxes* BoxesOf(char category);

// The status line text of a box of a category ("User Defined Field" for the user-named boxes
// and for every box of Kicking and Returns).
const char* BoxDescription(char category, int box);

// True when the box is one the category shows (0..LastBox and 22..26; K and T only 22..26).
bool BoxShown(char category, int box);

// The key a box lets through besides the digits and the editing keys (0 for none).
char BoxExtraKey(char category, int box);

// The box the focus moves to when Enter is pressed in a box.
int NextBoxOnEnter(char category, int box);
