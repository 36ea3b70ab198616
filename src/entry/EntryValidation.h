#pragma once
// The consistency rules of an edited entry: counts that cannot exceed other counts, gains that
// need a play, the 100-yard limit of the longest gain and the form of half sacks.

#include <string>

#include "entry/PlayerEntry.h"

struct EntryCheck {
    bool Ok = true;
    std::string Message;  // shown titled "Error" when the check fails
    int FocusBox = -1;    // the box that gets the focus
};

// Checks the shown boxes of a category. The first rule that fails is reported; Kicking and
// Returns have no rules but for the range of their user-named boxes.
EntryCheck ValidateEntries(char category, const BoxTexts& boxes);
