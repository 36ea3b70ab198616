/*
 * Holds the decisions of the print options dialog: a title for each one-letter report category,
 * the number read from each box, font sizes corrected in the shared settings, and the checks made
 * on Print. CheckPrintOptions reads every number box through BoxNumber, so "3 copies" counts as 3
 * and blank text as 0. The file-name check comes last.
 */
#include "services/PrintOptions.h"

#include "services/NumberText.h"
#include "services/PrintFile.h"
#include "store/Shared.h"

std::string ProposedReportTitle(char category) {
    switch (category) {
        case 'P':
            return "Passing Statistics";
        case 'C':
            return "Receiving Statistics";
        case 'R':
            return "Rushing Statistics";
        case 'D':
            return "Defensive Statistics";
        case 'K':
            return "Kicking Statistics";
        case 'T':
            return "Return Statistics";
        case 'E':
            return "Team Record";
        case 'G':
            return "Game Scores";
        case 'S':
            return "Team Standings";
        case 'X':
            return "Roster";
        default:
            return {};
    }
}

bool IsPlayerStatsCategory(char category) {
    // These are the letters P, C, R, D, K and T, which ProposedReportTitle names as player
    // statistics reports.
    return category != '\0' && std::string_view("PCRDKT").find(category) != std::string_view::npos;
}

int BoxNumber(std::string_view text) {
    // ToInt16 rounds half to even and holds the value to 16 bits: "2.5" gives 2, and "99999" gives
    // 32767, which the copies check then rejects as over 50.
    return ToInt16(LeadingNumber(text));
}

void CorrectPrintFontSizes() {
    Shared& v = Vars();
    for (std::int16_t* size : {&v.TitleFontSize, &v.ReportFontSize}) {
        // Every size from 6 to 18 is kept, including odd ones such as 7 that the list does not
        // offer; 0 or 20 becomes 12.
        if (*size < 6 || *size > 18) *size = 12;
    }
}

std::optional<PrintOptionsProblem> CheckPrintOptions(std::string_view copies,
                                                     std::string_view lines,
                                                     std::string_view topPlayers,
                                                     const std::string& fileName) {
    const int copyCount = BoxNumber(copies);
    // "1.4" rounds to 1 and passes, while "0.5" rounds half to even to 0 and fails.
    if (copyCount < 1)
        return PrintOptionsProblem{PrintOptionsBox::Copies, "Copies Invalid",
                                   "Must be greater than 1"};
    if (copyCount > 50)
        return PrintOptionsProblem{PrintOptionsBox::Copies, "Copies Invalid", "50 copies maximum"};
    if (BoxNumber(lines) < 21)
        return PrintOptionsProblem{PrintOptionsBox::Lines, "Lines per Page Invalid",
                                   "Must be greater than 20"};
    // Only a count that rounds to 0 fails here, which includes an empty box or text such as "all".
    if (BoxNumber(topPlayers) == 0)
        return PrintOptionsProblem{PrintOptionsBox::TopX, "Top Players Invalid",
                                   "Must be 1 to 999"};
    // A blank file name passes, because IsProgramFile returns false for text that is blank once
    // trimmed.
    if (IsProgramFile(fileName))
        return PrintOptionsProblem{PrintOptionsBox::FileName, "File Name Invalid",
                                   kOwnDataFileMessage};
    return std::nullopt;
}
