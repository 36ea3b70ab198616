#pragma once
// What the print options dialog decides: the proposed title, how typed numbers are read, the
// checks made on Print and the font sizes it offers.

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The font sizes offered for title and report lines, in list order.
constexpr std::array<int, 7> kPrintFontSizes = {6, 8, 10, 12, 14, 16, 18};

// The title proposed for a report category (empty for an unknown one).
std::string ProposedReportTitle(char category);

// True for the six player statistics reports, the only ones that print a top-players number.
bool IsPlayerStatsCategory(char category);

// A number typed into a box as a whole number: its leading number rounded (a text that does
// not begin with a number counts as 0).
int BoxNumber(std::string_view text);

// A stored title or report font size outside 6..18 becomes 12 (in the shared settings).
void CorrectPrintFontSizes();

// The box a failed check puts the focus into.
enum class PrintOptionsBox { Copies, Lines, TopX, FileName };

struct PrintOptionsProblem {
    PrintOptionsBox Box;
    std::string Title;
    std::string Message;
};

// The checks of Print, in order; the first failure, or none. The file name is the path's bytes.
std::optional<PrintOptionsProblem> CheckPrintOptions(std::string_view copies,
                                                     std::string_view lines,
                                                     std::string_view topPlayers,
                                                     const std::string& fileName);
