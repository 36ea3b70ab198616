#include "entry/GameForm.h"

#include "entry/EntryShared.h"
#include "services/NumberText.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

bool AllDigits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

int TwoDigits(std::string_view text, std::size_t at) {
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

std::string Digits(std::int16_t value) {
    return std::to_string(value);
}

}  // namespace

std::string FormatLongDate(std::string_view mmddyy) {
    if (mmddyy.size() != 6 || !AllDigits(mmddyy)) return "ERROR";
    const int month = TwoDigits(mmddyy, 0);
    const int day = TwoDigits(mmddyy, 2);
    const int year = TwoDigits(mmddyy, 4);
    if (month < 1 || month > 12 || day < 1 || day > 31) return "ERROR";
    if (month == 2 && day > 29) return "ERROR";
    if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11)) return "ERROR";
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int century = year < 30 ? 20 : 19;
    return std::string(kMonths[month - 1]) + "  " + std::to_string(day) + ",  " +
           std::to_string(century) + std::string(mmddyy.substr(4, 2));
}

std::string RunDateCheck(std::string_view boxText) {
    std::string date(boxText.substr(0, std::min<std::size_t>(boxText.size(), 6)));
    date.resize(6, ' ');
    if (date == "      ") date = "000000";
    Vars().CurrentGame.GameDate = date;
    EntryShared& e = EntryVars();
    if (AllDigits(date)) {
        if (date == "000000") return {};
        std::string longForm = FormatLongDate(date);
        if (longForm != "ERROR") {
            e.GameDateText = longForm;
            e.GameDateText.resize(14, ' ');
            return longForm;
        }
    }
    e.GameDateError = 'Y';
    return {};
}

int BoxValue(std::string_view text) {
    return ToInt16(LeadingNumber(text));
}

std::array<int, 5> PointValues(const std::array<std::string, 5>& boxes) {
    std::array<int, 5> values{};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        values[i] = BoxValue(boxes[i]);
    return values;
}

int PointTotal(const std::array<std::string, 5>& boxes) {
    int total = 0;
    for (int v : PointValues(boxes))
        total += v;
    return total;
}

GameFormProblem DateProblem() {
    return {"Enter game date (MMDDYY)", "Game Date Invalid"};
}

OvertimeDecision DecideOvertime(const GameFormValues& form) {
    if (BoxValue(form.OppPoints[4]) != 0 || BoxValue(form.TeamPoints[4]) != 0) {
        return OvertimeDecision::Overtime;
    }
    if (PointTotal(form.OppPoints) == PointTotal(form.TeamPoints)) return OvertimeDecision::Ask;
    return OvertimeDecision::NotOvertime;
}

GameRecord GameFromForm(const GameFormValues& form, std::string_view gameDate, bool overtime) {
    GameRecord g;
    g.GameDate = gameDate;
    g.Location = form.Location;
    g.Opponent = form.Opponent;
    for (std::size_t i = 0; i < 5; ++i) {
        g.OppScores[i] = static_cast<std::int16_t>(BoxValue(form.OppPoints[i]));
        g.TeamScores[i] = static_cast<std::int16_t>(BoxValue(form.TeamPoints[i]));
    }
    g.Comment = form.Comment;
    const int type = form.GameTypeIndex >= 0 && form.GameTypeIndex < 7 ? form.GameTypeIndex : 0;
    g.GameType = std::string(1, static_cast<char>('1' + type));
    g.Home = form.Home ? "1" : "2";
    g.SpecialSelect = form.Special ? "2" : "1";
    g.Overtime = overtime ? std::int16_t{-1} : std::int16_t{0};
    return g;
}

namespace {

// The list entry of a stored game type, or -1 when the type is not "1".."7".
int GameTypeEntry(const GameRecord& game) {
    const char type = game.GameType.Code();
    return type >= '1' && type <= '7' ? type - '1' : -1;
}

}  // namespace

GameFormValues FormFromGame(const GameRecord& game) {
    GameFormValues f;
    f.Date = game.GameDate.Str();
    f.Location = TrimRight(game.Location.Str());
    f.Opponent = TrimRight(game.Opponent.Str());
    for (std::size_t i = 0; i < 5; ++i) {
        f.OppPoints[i] = Digits(game.OppScores[i]);
        f.TeamPoints[i] = Digits(game.TeamScores[i]);
    }
    f.Comment = TrimRight(game.Comment.Str());
    f.Home = game.Home.Code() == '1';
    f.Special = game.SpecialSelect.Code() == '2';
    const int entry = GameTypeEntry(game);
    f.GameTypeIndex = entry < 0 ? 0 : entry;
    return f;
}

void ImportIntoForm(const GameRecord& source, bool importComment, GameFormValues& form) {
    form.Date = source.GameDate.Str();
    form.Location = TrimRight(source.Location.Str());
    for (std::size_t i = 0; i < 5; ++i) {
        form.OppPoints[i] = Digits(source.TeamScores[i]);
        form.TeamPoints[i] = Digits(source.OppScores[i]);
    }
    form.Home = source.Home.Code() == '2';
    const int entry = GameTypeEntry(source);
    if (entry >= 0) form.GameTypeIndex = entry;
    if (importComment) form.Comment = TrimRight(source.Comment.Str());
}

int FindOpponentTeam(std::string_view opponent) {
    if (opponent.empty()) return 0;
    const Shared& v = Vars();
    int found = 0;
    for (int team = 1; team <= kTeamCount; ++team) {
        if (TrimRight(v.TeamNames[static_cast<std::size_t>(team)]) == opponent) found = team;
    }
    return found;
}

std::string TidyOpponent(std::string_view text) {
    std::string tidy = Trim(text);
    if (tidy.size() > 25) tidy.resize(25);
    return tidy;
}

std::string GameHeading(char mode, int gameNo) {
    const char* verb = mode == 'C' ? "Change" : mode == 'I' ? "Insert" : "Add";
    return std::string(verb) + " Game " + std::to_string(gameNo);
}
