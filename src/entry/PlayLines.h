#pragma once
// The kick and return lists: the text of a play's line, the checks made when a play is added,
// and the team totals of a category.

#include <array>
#include <string>
#include <vector>

#include "entry/PlayerEntry.h"

// The line of a stored kick ("FG 42 Good ", "XPt Missed ", "Punt 41 FC In20 ").
std::string KickLineFromPlay(char kind, std::int16_t yards, std::int16_t flags);
// The line of a stored return ("PR 12 FC ", "KR -4 F ").
std::string ReturnLineFromPlay(char kind, std::int16_t yards, std::int16_t flags);

// What the kicking frame holds when Add is pressed.
struct KickInput {
    char Kind = ' ';  // 'F' field goal, 'X' extra point, 'P' punt, ' ' none selected
    std::string Yards;
    bool Good = false;
    bool Blocked = false;
    bool FairCatch = false;
    bool Inside20 = false;
    bool Touchback = false;
};

// What the returns frame holds when Add is pressed.
struct ReturnInput {
    char Kind = ' ';  // 'P' punt return, 'K' kick return, ' ' none selected
    std::string Yards;
    bool FairCatch = false;
    bool Fumble = false;
    bool TD = false;
};

// The outcome of Add: the line to append, or the refusal to show (OK button only).
struct PlayAdd {
    bool Ok = false;
    std::string Line;
    std::string Message;
    std::string Title;
    bool FocusYards = false;
};

PlayAdd AddKick(int linesListed, const KickInput& input);
PlayAdd AddReturn(int linesListed, const ReturnInput& input);

// Refusals of Delete on an empty list or with no line selected; empty when the line can go.
struct DeleteCheck {
    std::string Message;  // titled "Invalid Delete"
};
DeleteCheck CheckDelete(int linesListed, int selected, bool kicks);

// The team totals view of a category: the sums of every value over the players marked played,
// the plays of Kicking and Returns as lines, and the count labels.
struct TeamTotalsView {
    std::array<float, 28> Totals{};  // 1..27: total k + 1 belongs to box k; 22..26 to 22..26
    int Players = 0;
    std::vector<std::string> Lines;
    std::string FieldGoals;   // "1 for 2 Field Goals"
    std::string ExtraPoints;  // "3 for 3 Extra Points"
    std::string Punts;        // "1 Punt" / "4 Punts"
    std::string PuntReturns;  // "1 Punt Return" / "0 Punt Returns"
    std::string KickReturns;  // "1 Kick Return" / "2 Kick Returns"
    std::string Message;      // "Players Recorded - 11"

    // The text box k shows (box 21 shows total 22).
    std::string BoxText(int box) const;
};

TeamTotalsView BuildTeamTotals(const PlayerEntryTable& entries, char category);
