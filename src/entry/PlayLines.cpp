#include "entry/PlayLines.h"

#include "services/NumberText.h"

namespace {

// Outcome bits taken off from the highest value, as the lines are rebuilt from the flags.
struct KickOutcome {
    bool Touchback = false, Inside20 = false, FairCatch = false, Blocked = false, Good = false;
};

KickOutcome SplitKickFlags(int flags) {
    KickOutcome o;
    if (flags > 31) flags -= 32, o.Touchback = true;
    if (flags > 15) flags -= 16, o.Inside20 = true;
    if (flags > 7) flags -= 8, o.FairCatch = true;
    if (flags > 3) flags -= 4, o.Blocked = true;
    o.Good = flags == 2;
    return o;
}

std::string Plain(long value) {
    return std::to_string(value);
}

std::string Counted(int n, const char* one, const char* many) {
    return n == 1 ? std::string("1 ") + one : Plain(n) + " " + many;
}

}  // namespace

std::string KickLineFromPlay(char kind, std::int16_t yards, std::int16_t flags) {
    std::string line = kind == 'F' ? "FG " : kind == 'X' ? "XPt " : kind == 'P' ? "Punt " : "";
    if (kind != 'X') line += Plain(yards) + " ";
    const KickOutcome o = SplitKickFlags(flags);
    if (o.Good) {
        line += "Good ";
    } else if (kind != 'P' && !o.Blocked) {
        line += "Missed ";
    }
    if (o.Blocked) line += "Blk ";
    if (o.FairCatch) line += "FC ";
    if (o.Inside20) line += "In20 ";
    if (o.Touchback) line += "TB ";
    return line;
}

std::string ReturnLineFromPlay(char kind, std::int16_t yards, std::int16_t flags) {
    std::string line = std::string(1, kind) + "R " + Plain(yards) + " ";
    int f = flags;
    bool td = false, fumble = false;
    if (f > 7) f -= 8, td = true;
    if (f > 3) f -= 4, fumble = true;
    if (f == 2) line += "FC ";
    if (fumble) line += "F ";
    if (td) line += "TD ";
    return line;
}

PlayAdd AddKick(int linesListed, const KickInput& in) {
    if (linesListed >= kMaxPlays)
        return {false, "", "Can not add more than 18 kicks!", "18 Kicks Max"};
    if (in.Kind != 'F' && in.Kind != 'X' && in.Kind != 'P') {
        return {false, "", "Must select FG, Xpt or Punt!", "Invalid Kick Type"};
    }
    const double yards = LeadingNumber(in.Yards);
    if (in.Kind == 'F' && yards < 1) {
        return {false, "", "FG yards must be > 0.", "Invalid FG Yards", true};
    }
    if (in.Kind == 'F' && yards > 100) {
        return {false, "", "FG yards can not be > 100.", "Invalid FG Yards", true};
    }
    if (in.Kind == 'P' && yards > 100) {
        return {false, "", "Punt yards can not be > 100.", "Invalid Punt Yards", true};
    }
    if (in.Kind == 'P' && in.Touchback && in.FairCatch) {
        return {false, "", "Can not have Fair Catch with Touchback.", "Punt Conflicts", true};
    }
    if (in.Kind == 'P' && in.Touchback && in.Inside20) {
        return {false, "", "Can not have Inside 20 with Touchback.", "Punt Conflicts", true};
    }
    std::string line = in.Kind == 'F' ? "FG " : in.Kind == 'X' ? "Xpt " : "Punt ";
    if (in.Kind != 'X') line += Plain(ToInt16(yards)) + " ";
    if (in.Kind != 'P') {
        if (in.Good) {
            line += "Good ";
        } else if (!in.Blocked) {
            line += "Missed ";
        }
    }
    if (in.Blocked) line += "Blk ";
    if (in.FairCatch) line += "FC ";
    if (in.Inside20) line += "In20 ";
    if (in.Touchback) line += "TB ";
    return {true, line, "", ""};
}

PlayAdd AddReturn(int linesListed, const ReturnInput& in) {
    if (linesListed >= kMaxPlays) {
        return {false, "", "Can not add more than 18 returns!", "18 Returns Max"};
    }
    if (in.Kind != 'P' && in.Kind != 'K') {
        return {false, "", "Must select Punt or Kick Return!", "Invalid Return Type"};
    }
    const double yards = LeadingNumber(in.Yards);
    if (yards > 120) {
        return {false, "", "Return yards can not be > 120.", "Invalid Return Yards", true};
    }
    std::string line = in.Kind == 'P' ? "PR " : "KR ";
    line += Plain(ToInt16(yards)) + " ";
    if (in.FairCatch) line += "FC ";
    if (in.Fumble) line += "F ";
    if (in.TD) line += "TD ";
    return {true, line, "", ""};
}

DeleteCheck CheckDelete(int linesListed, int selected, bool kicks) {
    if (linesListed == 0) return {kicks ? "No kick to delete!" : "No return to delete!"};
    if (selected < 0)
        return {kicks ? "Must select kick to delete!" : "Must select return to delete!"};
    return {};
}

std::string TeamTotalsView::BoxText(int box) const {
    const int total = box <= 20 ? box + 1 : box == 21 ? 22 : box;
    return SingleText(Totals[total]);
}

TeamTotalsView BuildTeamTotals(const PlayerEntryTable& entries, char category) {
    TeamTotalsView view;
    int fgTried = 0, fgMade = 0, xpTried = 0, xpMade = 0, punts = 0, puntReturns = 0,
        kickReturns = 0;
    const CategoryBoxes* boxes = BoxesOf(category);
    for (int p = 1; p <= kMaxPlayerNo; ++p) {
        const CategoryEntry& e = entries[p].Of(category);
        if (!e.Played) continue;
        ++view.Players;
        if (boxes) {
            for (int k = 0; k <= boxes->LastBox(); ++k) {
                const bool sacks = category == 'D' && k == kSacksBox;
                view.Totals[k + 1] += sacks ? e.DefSacks : static_cast<float>(e.Values[k]);
            }
        }
        for (int slot = 0; slot < kMaxPlays && (category == 'K' || category == 'T'); ++slot) {
            const char kind = e.PlayKind[slot];
            if (kind == ' ') continue;
            if (category == 'K') {
                view.Lines.push_back(KickLineFromPlay(kind, e.PlayYards[slot], e.PlayFlags[slot]));
                const bool made = SplitKickFlags(e.PlayFlags[slot]).Good;
                if (kind == 'P') ++punts;
                if (kind == 'F') ++fgTried, fgMade += made ? 1 : 0;
                if (kind == 'X') ++xpTried, xpMade += made ? 1 : 0;
            } else {
                view.Lines.push_back(
                    ReturnLineFromPlay(kind, e.PlayYards[slot], e.PlayFlags[slot]));
                if (kind == 'P') ++puntReturns;
                if (kind == 'K') ++kickReturns;
            }
        }
        for (int i = 0; i < 5; ++i)
            view.Totals[kFirstUserBox + i] += static_cast<float>(e.UserValues[i]);
    }
    view.FieldGoals = Plain(fgMade) + " for " + Plain(fgTried) + " Field Goals";
    view.ExtraPoints = Plain(xpMade) + " for " + Plain(xpTried) + " Extra Points";
    view.Punts = Counted(punts, "Punt", "Punts");
    view.PuntReturns = Counted(puntReturns, "Punt Return", "Punt Returns");
    view.KickReturns = Counted(kickReturns, "Kick Return", "Kick Returns");
    view.Message = "Players Recorded - " + Plain(view.Players);
    return view;
}
