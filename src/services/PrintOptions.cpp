#include "services/PrintOptions.h"

#include <cctype>
#include <cmath>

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
    return category != '\0' && std::string_view("PCRDKT").find(category) != std::string_view::npos;
}

int LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0;
    bool digits = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            value += (text[i] - '0') * scale;
            scale /= 10;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    value = std::nearbyint(negative ? -value : value);
    if (value > 32767)
        return 32767;
    if (value < -32768)
        return -32768;
    return static_cast<int>(value);
}

void CorrectPrintFontSizes() {
    Shared& v = Vars();
    for (std::int16_t* size : {&v.TitleFontSize, &v.ReportFontSize}) {
        if (*size < 6 || *size > 18)
            *size = 12;
    }
}

std::optional<PrintOptionsProblem> CheckPrintOptions(std::string_view copies,
                                                     std::string_view lines,
                                                     std::string_view topPlayers,
                                                     const std::string& fileName) {
    const int copyCount = LeadingNumber(copies);
    if (copyCount < 1)
        return PrintOptionsProblem{PrintOptionsBox::Copies, "Copies Invalid",
                                   "Must be greater than 1"};
    if (copyCount > 50)
        return PrintOptionsProblem{PrintOptionsBox::Copies, "Copies Invalid", "50 copies maximum"};
    if (LeadingNumber(lines) < 21)
        return PrintOptionsProblem{PrintOptionsBox::Lines, "Lines per Page Invalid",
                                   "Must be greater than 20"};
    if (LeadingNumber(topPlayers) == 0)
        return PrintOptionsProblem{PrintOptionsBox::TopX, "Top Players Invalid",
                                   "Must be 1 to 999"};
    if (IsProgramFile(fileName))
        return PrintOptionsProblem{PrintOptionsBox::FileName, "File Name Invalid",
                                   kOwnDataFileMessage};
    return std::nullopt;
}
