#pragma once
// The game window's rules without the window: the date check and the long date, the values of
// the point boxes, the checks made before a game is saved, the overtime rule, and the copying
// between a game record and the window's values (also for an imported game, whose two sides'
// points change places).

#include <array>
#include <string>
#include <string_view>

#include "store/Records.h"

// The contents of the game window's controls, as ANSI texts.
struct GameFormValues {
    std::string Date;                       // txtGameDate
    std::string Location;                   // txtGameLoc
    std::string Opponent;                   // cmbOpponents
    std::array<std::string, 5> OppPoints;   // txtOpp1..txtOpp4, txtOppot
    std::array<std::string, 5> TeamPoints;  // txtScore1..txtScore4, txtScoreOT
    std::string Comment;                    // txtGameComment
    int GameTypeIndex = 0;                  // lstGameTypes: entry i is type i + 1
    bool Home = false;                      // chkHomeTeam
    bool Special = false;                   // chkSpecialSelect

    bool operator==(const GameFormValues&) const = default;
};

// The long form of an MMDDYY date ("Jan  5,  2007"), or "ERROR" when it is not a date: six
// digits, month 1..12, day 1..31 except February past 29 and the 31st of April, June,
// September and November. Years below 30 are 20YY, the others 19YY.
std::string FormatLongDate(std::string_view mmddyy);

// The date check of the date box: the text blank-padded or cut to 6 characters becomes
// CurrentGame.GameDate (an empty box: "000000", no date). A date with fewer than six digits, a
// character that is not a digit, or no real day is invalid: GameDateError becomes 'Y' (it is
// never set back here). A valid date is stored in GameDateText. Returns the text for the long
// date label (empty for no date and for an invalid date).
std::string RunDateCheck(std::string_view boxText);

// The value of a box: its leading number as a whole number, 0 for none.
int BoxValue(std::string_view text);

// The five values of a row of point boxes.
std::array<int, 5> PointValues(const std::array<std::string, 5>& boxes);
int PointTotal(const std::array<std::string, 5>& boxes);

// What OK says of an invalid date: the message and its title (the date box gets the focus).
struct GameFormProblem {
    std::string Text;
    std::string Title;
};
GameFormProblem DateProblem();

// Overtime: any overtime points make an overtime game; no overtime points and equal totals
// (of the window's own boxes) leave the question to the user; otherwise no overtime.
enum class OvertimeDecision { Overtime, NotOvertime, Ask };
OvertimeDecision DecideOvertime(const GameFormValues& form);

// The game record that OK saves (CurrentGame): the texts padded or cut to their widths, the
// points, type, home and special-select marks and the overtime flag (-1 true, 0 false). Game
// number, status and reserved bytes are set by SaveGame.
GameRecord GameFromForm(const GameFormValues& form, std::string_view gameDate, bool overtime);

// The window's values for a stored game (changing a game).
GameFormValues FormFromGame(const GameRecord& game);

// Takes a game of the opponent team's file into the window: date, location, the two sides'
// points swapped, home when the source team played away, the same game type (kept when the
// stored type is not "1".."7") and, when importComment, the comment. Opponent, special select
// and the rest stay.
void ImportIntoForm(const GameRecord& source, bool importComment, GameFormValues& form);

// The team (1..100) whose name, without trailing blanks, is the opponent text exactly; the last
// one when several are; 0 when none is (and for an empty text).
int FindOpponentTeam(std::string_view opponent);

// The opponent text as it is put back when its box is left: trimmed, cut to 25 characters.
std::string TidyOpponent(std::string_view text);

// The heading of the game window: "Add Game 5", "Change Game 2", "Insert Game 3".
std::string GameHeading(char mode, int gameNo);
