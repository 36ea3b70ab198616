#include "services/ReportPrintout.h"

#include "services/PrintService.h"
#include "services/TextHelpers.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

bool ReportPrintout::Run(const std::function<bool(ReportPrintout&)>& copy,
                         const std::function<void()>& afterOpen) {
    Shared& v = Vars();
    ShowHourglassPointer();
    v.PrintLineCount = 0;
    PrintLine("", "O");
    if (v.PrintError == 'Y') {
        ShowArrowPointer();
        return false;
    }
    if (afterOpen) afterOpen();
    for (;;) {
        if (!copy(*this)) return false;
        --v.PrintOptions.PrintCopies;
        if (v.PrintOptions.PrintCopies <= 0) break;
        v.PrintLineCount = 0;
    }
    PrintLine("", "C");
    ShowArrowPointer();
    return true;
}

bool ReportPrintout::Line(const std::string& text) {
    Shared& v = Vars();
    ++v.PrintLineCount;
    PrintLine(text, "P");
    if (v.PrintError == 'Y') {
        ShowArrowPointer();
        return false;
    }
    return true;
}

bool ReportPrintout::Centred(const std::string& text) {
    const std::string line = TrimRight(text);
    CenterPrintText(line);
    return Line(line);
}

bool ReportPrintout::InBlock(const std::string& text, std::size_t blockWidth) {
    CenterPrintText(std::string(blockWidth, 'X'));
    return Line(text);
}

bool ReportPrintout::FormFeed() {
    return Line(kFormFeedLine);
}

std::string Field(std::string text, int width, const char* side) {
    return PadString(text, width, side);
}
