/*
 * Prints the roster: PrintRoster hands RosterPrintout::Copy to RunSharedPrintout, with a
 * half-second wait as its second callback. Copy prints the headings, then for each number on the
 * roster the lines RosterPlayerLines builds and a blank line, then a closing blank line and a form
 * feed. BodyLine checks the line count against LinesPerPage, and on a full page starts a new one
 * with the headings again. Every output step returns false once the printout has stopped, and each
 * caller then returns false at once.
 */
#include "shell/RosterReport.h"

#include "services/PrintService.h"
#include "services/ReportPrintout.h"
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
    bool Copy(ReportPrintout& out) {
        if (!Headings(out)) return false;
        const Shared& v = Vars();
        for (int n = 1; n <= kMaxPlayerNo; ++n) {
            // A slot marked 'Y' is a free number with no player, so it prints nothing; any other
            // mark prints.
            if (v.PlayerSlotFree[n] == 'Y') continue;
            for (const std::string& line : RosterPlayerLines(n, info_[n])) {
                if (!BodyLine(out, line)) return false;
            }
            // The blank line after each player goes straight to out.Line, not through BodyLine, so
            // it never starts a new page itself.
            if (!out.Line("")) return false;
        }
        return out.Line("") && out.FormFeed();
    }

  private:
    static bool Headings(ReportPrintout& out) {
        const Shared& v = Vars();
        const std::string team =
            v.CurrentTeam >= 1 && v.CurrentTeam <= kTeamCount ? v.TeamNames[v.CurrentTeam] : "";
        if (!out.Line("")) return false;
        out.Font(1);
        if (!out.Centred(out.Job().ReportTitle) || !out.Line("") || !out.Centred(team) ||
            !out.Line(""))
            return false;
        out.Font(2);
        return true;
    }

    // A body line, after a page break when the page is full.
    static bool BodyLine(ReportPrintout& out, const std::string& text) {
        if (out.LineCount() >= out.Job().LinesPerPage) {
            if (!out.FormFeed()) return false;
            // The count is reset before the headings are printed again on the new page.
            out.SetLineCount(0);
            if (!Headings(out)) return false;
        }
        return out.InBlock(TrimRight(text), kBodyWidth);
    }

    // A reference: the table must outlive the printout, which PrintRoster ensures by keeping both
    // for the whole run.
    const PlayerInfoTable& info_;
};

}  // namespace

std::string RosterCityLine(const PlayerInfoEntry& info) {
    const std::string city = Trim(info.City.Str());
    const std::string state = Trim(info.State.Str());
    const std::string zip = Trim(info.Zip.Str());
    if (city.empty() && state.empty()) return {};
    // City "", state "IA", zip "" gives "IA ", which TrimRight cuts to "IA".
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
        // Fields that are blank after trimming are dropped, so a player with no information prints
        // only the name line.
        if (!text.empty()) lines.push_back(text);
    }
    return lines;
}

void PrintRoster(const PlayerInfoTable& info) {
    RosterPrintout printout(info);
    RunSharedPrintout([&](ReportPrintout& out) { return printout.Copy(out); },
                      [] { WaitSeconds(0.5f); });
}
