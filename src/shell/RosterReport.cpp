#include "shell/RosterReport.h"

#include "services/PrintService.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

// The body starts where a line of this many characters would be centred.
constexpr std::size_t kBodyWidth = 70;

class RosterPrintout {
  public:
    explicit RosterPrintout(const PlayerInfoTable& info) : info_(info) {}

    // One copy: headings, every player, a blank line and the form-feed line. False when the
    // printout stopped.
    bool Copy() {
        if (!Headings()) return false;
        const Shared& v = Vars();
        for (int n = 1; n <= kMaxPlayerNo; ++n) {
            if (v.PlayerSlotFree[n] == 'Y') continue;
            for (const std::string& line : RosterPlayerLines(n, info_[n])) {
                if (!BodyLine(line)) return false;
            }
            if (!Line("")) return false;
        }
        return Line("") && Line(kFormFeedLine);
    }

  private:
    // Prints one line; false (with the arrow pointer shown) when an output error was cancelled.
    bool Line(const std::string& text) {
        Shared& v = Vars();
        ++v.PrintLineCount;
        PrintLine(TrimRight(text), "P");
        if (v.PrintError == 'Y') {
            ShowArrowPointer();
            return false;
        }
        return true;
    }

    bool Centred(const std::string& text) {
        const std::string line = TrimRight(text);
        CenterPrintText(line);
        return Line(line);
    }

    bool Headings() {
        const Shared& v = Vars();
        const std::string team =
            v.CurrentTeam >= 1 && v.CurrentTeam <= kTeamCount ? v.TeamNames[v.CurrentTeam] : "";
        if (!Line("")) return false;
        SetPrinterFont(1);
        if (!Centred(v.PrintOptions.ReportTitle) || !Line("") || !Centred(team) || !Line(""))
            return false;
        SetPrinterFont(2);
        return true;
    }

    // A body line, after a page break when the page is full.
    bool BodyLine(const std::string& text) {
        Shared& v = Vars();
        if (v.PrintLineCount >= v.LinesPerPage) {
            if (!Line(kFormFeedLine)) return false;
            v.PrintLineCount = 0;
            if (!Headings()) return false;
        }
        CenterPrintText(std::string(kBodyWidth, 'X'));
        return Line(text);
    }

    const PlayerInfoTable& info_;
};

}  // namespace

std::string RosterCityLine(const PlayerInfoEntry& info) {
    const std::string city = Trim(info.City.Str());
    const std::string state = Trim(info.State.Str());
    const std::string zip = Trim(info.Zip.Str());
    if (city.empty() && state.empty()) return {};
    if (city.empty()) return TrimRight(state + " " + zip);
    if (state.empty()) return TrimRight(city + " " + zip);
    return TrimRight(city + ", " + state + " " + zip);
}

std::vector<std::string> RosterPlayerLines(int number, const PlayerInfoEntry& info) {
    std::vector<std::string> lines;
    lines.push_back(std::to_string(number) + " - " + Vars().PlayerNames[number]);
    for (const std::string& text :
         {Trim(info.Phone.Str()), Trim(info.Address1.Str()), Trim(info.Address2.Str()),
          RosterCityLine(info), Trim(info.OtherInfo.Str())}) {
        if (!text.empty()) lines.push_back(text);
    }
    return lines;
}

void PrintRoster(const PlayerInfoTable& info) {
    Shared& v = Vars();
    ShowHourglassPointer();
    v.PrintLineCount = 0;
    PrintLine("", "O");
    if (v.PrintError == 'Y') {
        ShowArrowPointer();
        return;
    }
    WaitSeconds(0.5f);
    RosterPrintout printout(info);
    for (;;) {
        if (!printout.Copy()) return;
        --v.PrintOptions.PrintCopies;
        if (v.PrintOptions.PrintCopies <= 0) break;
        v.PrintLineCount = 0;
    }
    PrintLine("", "C");
    ShowArrowPointer();
}
