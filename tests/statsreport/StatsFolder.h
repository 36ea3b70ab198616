/*
 * Builds a small season's roster and result files from typed record builders and sets the shared
 * report settings that the printed-report tests read. Each builder fills a record's header and
 * figures. AddTo encodes the record at the fixed result length, and Joined concatenates a team's
 * records into one file image. InstallStatsFolder writes each team's QZPN roster and QZPS result
 * file, then sets the game types, team names, user column names, and the columns and sort of all
 * six categories. FileText and Golden read files back as text, so a printout can be compared with
 * a stored expected one.
 */
#pragma once
// A small data folder of player results in all six categories, written as the program writes
// its files, for the printed reports:
//
// Team 1 Eagles, games 1 (League), 2 (Non-League), 3 (League); roster #4 Al Adams, #7 Bo Brown,
// #12 Cy Carter, #22 Dee Dunn (#30 has results but no roster entry).
// Team 2 Hawks, games 1 (League), 2 (Playoff); roster #4 Ed Evans, #9 Flo Fisher-Grant.
// Team 3 Owls: twelve passers "Quarter 01".."Quarter 12", one game each, whose totals are 12
// games, 12345 attempts, 8000 completions, 10234 yards, 15 interceptions, 120 touchdowns.
//
// The report columns and sort of each category, the user-named columns, the game types and the
// team names are set in the shared variables.

#include <filesystem>
#include <string>
#include <vector>

#include "services/PrintService.h"
#include "shell/TeamSelection.h"
#include "statsengine/ColumnCodes.h"
#include "statsengine/StatsFixtures.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "support/PrintTest.h"

namespace statsfolder {

// Adds a one-character game type to the common header; by the names InstallStatsFolder sets, '1'
// is League, '2' Non-League and '3' Playoff.
template <class R>
R Header(int game, char type, int player, char category) {
    R r = WithHeader<R>(game, player, category);
    r.GameType = std::string(1, type);
    return r;
}

// Read in field order by Pass. {1, '1', 4, 20, 12, 150, 1, 1, 2, 25, 1} is game 1 of type '1',
// player 4, 20 attempts, 12 completions, 150 yards, 1 touchdown, 1 interception, 2 sacks, longest
// 25 and user value 1.
struct PassLine {
    int Game;
    char Type;
    int Player;
    int Att, Cm, Yds, TD, Int, Sacks, Longest, User1;
};

// Every figure is narrowed to 16 bits, so each must fit a signed 16-bit field. User value 1 goes
// to UserValues[0].
inline PlayerResultRecord Pass(const PassLine& p) {
    auto r = Header<PlayerResultRecord>(p.Game, p.Type, p.Player, 'P');
    r.Attempts = static_cast<std::int16_t>(p.Att);
    r.Completions = static_cast<std::int16_t>(p.Cm);
    r.Yards = static_cast<std::int16_t>(p.Yds);
    r.Touchdowns = static_cast<std::int16_t>(p.TD);
    r.Interceptions = static_cast<std::int16_t>(p.Int);
    r.Sacks = static_cast<std::int16_t>(p.Sacks);
    r.Longest = static_cast<std::int16_t>(p.Longest);
    r.UserValues[0] = static_cast<std::int16_t>(p.User1);
    return r;
}

// A receiving result; yards and longest may be negative, as for #22 in game 1.
inline PlayerResultRecord Receive(int game, char type, int player, int rec, int yds, int td,
                                  int longest, int yac, int firstDowns, int extraPoints) {
    auto r = Header<PlayerResultRecord>(game, type, player, 'C');
    r.Receptions = static_cast<std::int16_t>(rec);
    r.Yards = static_cast<std::int16_t>(yds);
    r.Touchdowns = static_cast<std::int16_t>(td);
    r.Longest = static_cast<std::int16_t>(longest);
    r.YardsAfterCatch = static_cast<std::int16_t>(yac);
    r.FirstDowns = static_cast<std::int16_t>(firstDowns);
    r.ExtraPoints = static_cast<std::int16_t>(extraPoints);
    return r;
}

inline PlayerResultRecord Rush(int game, char type, int player, int rushes, int yds, int td,
                               int longest, int extraPoints) {
    auto r = Header<PlayerResultRecord>(game, type, player, 'R');
    r.Rushes = static_cast<std::int16_t>(rushes);
    r.Yards = static_cast<std::int16_t>(yds);
    r.Touchdowns = static_cast<std::int16_t>(td);
    r.Longest = static_cast<std::int16_t>(longest);
    r.ExtraPoints = static_cast<std::int16_t>(extraPoints);
    return r;
}

// Defensive sacks are a float, so half sacks such as 1.5 can be stored; the other figures are
// 16-bit.
inline PlayerResultRecord Defend(int game, char type, int player, int solo, int assists,
                                 int interceptions, float sacks, int user1) {
    auto r = Header<PlayerResultRecord>(game, type, player, 'D');
    r.SoloTackles = static_cast<std::int16_t>(solo);
    r.Assists = static_cast<std::int16_t>(assists);
    r.Interceptions = static_cast<std::int16_t>(interceptions);
    r.DefSacks = sacks;
    r.UserValues[0] = static_cast<std::int16_t>(user1);
    return r;
}

// A kicking ('K') or returns ('T') record made from plays, each a kind letter and two numbers
// handed to Plays, with the game type set afterwards.
inline KickReturnRecord Kicks(int game, char type, int player, char category,
                              std::initializer_list<Play> plays) {
    KickReturnRecord r = Plays(game, player, category, plays);
    r.GameType = std::string(1, type);
    return r;
}

using Records = std::vector<Bytes>;

// Every record is encoded to kResultLen bytes whatever its type, so player and kick records sit
// side by side in one results file.
template <class R>
void AddTo(Records& file, const R& record) {
    file.push_back(ToBytes(record, kResultLen));
}

// Concatenates the records in order, so the file's nth record is the nth one added.
inline Bytes Joined(const Records& records) {
    Bytes all;
    for (const Bytes& b : records)
        all.insert(all.end(), b.begin(), b.end());
    return all;
}

// Encodes one roster record of kRosterLen bytes per player, in the order given.
inline Bytes Roster(std::initializer_list<std::pair<int, const char*>> players) {
    Bytes all;
    for (const auto& [number, name] : players) {
        RosterRecord r;
        r.PlayerNo = static_cast<std::int16_t>(number);
        r.PlayerName = name;
        const Bytes b = ToBytes(r, kRosterLen);
        all.insert(all.end(), b.begin(), b.end());
    }
    return all;
}

// The results of team 1, grouped by game.
inline Records EaglesResults() {
    Records f;
    // Game 1, League.
    AddTo(f, Pass({1, '1', 4, 20, 12, 150, 1, 1, 2, 25, 1}));
    AddTo(f, Receive(1, '1', 12, 4, 60, 1, 25, 20, 3, 0));
    // Negative yards and a negative longest: a 3-yard loss on #22's only catch.
    AddTo(f, Receive(1, '1', 22, 1, -3, 0, -3, 0, 0, 0));
    AddTo(f, Rush(1, '1', 7, 10, 45, 1, 12, 0));
    AddTo(f, Rush(1, '1', 30, 3, 9, 0, 5, 0));
    AddTo(f, Defend(1, '1', 22, 5, 2, 1, 1.5f, 0));
    AddTo(f, Kicks(1, '1', 12, 'K',
                   {{'X', 0, 2},
                    {'X', 0, 2},
                    {'X', 0, 4},
                    {'F', 35, 2},
                    {'F', 45, 0},
                    {'P', 40, 16},
                    {'P', 35, 0}}));
    AddTo(f, Kicks(1, '1', 7, 'T', {{'P', 10, 0}, {'P', 5, 2}, {'K', 20, 0}}));
    // Game 2, Non-League.
    AddTo(f, Pass({2, '2', 4, 15, 10, 120, 2, 0, 1, 30, 0}));
    AddTo(f, Pass({2, '2', 7, 3, 1, 8, 0, 1, 0, 8, 0}));
    AddTo(f, Receive(2, '2', 12, 2, 15, 0, 10, 5, 1, 0));
    AddTo(f, Rush(2, '2', 7, 12, 60, 0, 20, 0));
    AddTo(f, Defend(2, '2', 22, 3, 3, 0, 0.5f, 2));
    AddTo(f, Kicks(2, '2', 12, 'K', {{'X', 0, 2}, {'F', 22, 2}, {'P', 50, 32}}));
    AddTo(f, Kicks(2, '2', 7, 'T', {{'P', 15, 8}, {'K', 25, 0}, {'K', 18, 0}}));
    // Game 3, League.
    AddTo(f, Pass({3, '1', 4, 10, 4, 40, 0, 2, 0, 15, 0}));
    // A touchdown and an extra point with no receptions or yards.
    AddTo(f, Receive(3, '1', 22, 0, 0, 1, 0, 0, 0, 1));
    AddTo(f, Rush(3, '1', 7, 8, 30, 1, 9, 0));
    AddTo(f, Defend(3, '1', 12, 4, 1, 0, 0.0f, 0));
    // #22 kicks in game 3 and #4 returns, so a category holds different players in different
    // games.
    AddTo(f, Kicks(3, '1', 22, 'K', {{'P', 30, 0}}));
    AddTo(f, Kicks(3, '1', 4, 'T', {{'K', 30, 0}}));
    return f;
}

// The results of team 2, grouped by game.
inline Records HawksResults() {
    Records f;
    // Game 1, League.
    AddTo(f, Pass({1, '1', 9, 25, 15, 200, 2, 1, 3, 40, 2}));
    AddTo(f, Receive(1, '1', 4, 5, 70, 0, 30, 30, 4, 0));
    AddTo(f, Rush(1, '1', 9, 5, 20, 0, 8, 0));
    AddTo(f, Defend(1, '1', 4, 6, 0, 0, 2.0f, 1));
    AddTo(f, Kicks(1, '1', 9, 'K', {{'X', 0, 2}, {'X', 0, 2}, {'F', 41, 2}, {'P', 45, 0}}));
    AddTo(f, Kicks(1, '1', 4, 'T', {{'P', 8, 0}, {'K', 22, 0}}));
    // Game 2, Playoff.
    AddTo(f, Pass({2, '3', 9, 30, 20, 260, 3, 2, 1, 35, 0}));
    // A passer with attempts but no completions, yards or longest, and one interception.
    AddTo(f, Pass({2, '3', 4, 2, 0, 0, 0, 1, 0, 0, 0}));
    AddTo(f, Receive(2, '3', 4, 3, 45, 1, 20, 10, 2, 1));
    AddTo(f, Rush(2, '3', 9, 2, 3, 0, 2, 0));
    AddTo(f, Rush(2, '3', 4, 15, 110, 2, 35, 1));
    AddTo(f, Defend(2, '3', 9, 1, 1, 0, 0.0f, 0));
    AddTo(f, Kicks(2, '3', 9, 'K', {{'X', 0, 0}, {'F', 30, 4}}));
    // A punt return of -2 yards.
    AddTo(f, Kicks(2, '3', 4, 'T', {{'P', -2, 0}}));
    return f;
}

// Twelve passers of team 3, passer i in game i.
inline Records OwlsResults() {
    Records f;
    for (int i = 1; i <= 11; ++i)
        AddTo(f, Pass({i, '1', i, 1000, 650, 800 + 10 * i, 10, 1, 0, 0, 0}));
    // Passers 1 to 11 add up to 11000 attempts, 7150 completions, 9460 yards, 11 interceptions and
    // 110 touchdowns. This line brings the totals to the 12345, 8000, 10234, 15 and 120 stated
    // above.
    AddTo(f, Pass({12, '1', 12, 1345, 850, 774, 10, 4, 0, 0, 0}));
    return f;
}

// Clears all 32 entries, then writes the codes from position 1; position 0 is not part of the
// list.
inline void SetList(std::array<std::int16_t, 32>& list, std::initializer_list<int> codes) {
    list.fill(0);
    int p = 1;
    for (int code : codes)
        list[static_cast<std::size_t>(p++)] = static_cast<std::int16_t>(code);
}

// Writes the three teams' files and sets the shared variables of the reports.
inline void InstallStatsFolder(const std::string& dataFolder) {
    // QZPN<n>.DAT holds team n's roster and QZPS<n>.DAT its results.
    WriteFileBytes(dataFolder + "QZPN1.DAT",
                   Roster({{4, "Al Adams"}, {7, "Bo Brown"}, {12, "Cy Carter"}, {22, "Dee Dunn"}}));
    WriteFileBytes(dataFolder + "QZPS1.DAT", Joined(EaglesResults()));
    WriteFileBytes(dataFolder + "QZPN2.DAT", Roster({{4, "Ed Evans"}, {9, "Flo Fisher-Grant"}}));
    WriteFileBytes(dataFolder + "QZPS2.DAT", Joined(HawksResults()));
    Bytes owlsRoster;
    for (int i = 1; i <= 12; ++i) {
        RosterRecord r;
        r.PlayerNo = static_cast<std::int16_t>(i);
        // Numbers below 10 get a leading zero, giving "Quarter 01" to "Quarter 12".
        r.PlayerName = (i < 10 ? "Quarter 0" : "Quarter ") + std::to_string(i);
        const Bytes b = ToBytes(r, kRosterLen);
        owlsRoster.insert(owlsRoster.end(), b.begin(), b.end());
    }
    WriteFileBytes(dataFolder + "QZPN3.DAT", owlsRoster);
    WriteFileBytes(dataFolder + "QZPS3.DAT", Joined(OwlsResults()));

    Shared& v = Vars();
    const char* types[] = {"League", "Non-League", "Playoff", "Scrimmage",
                           "Type 5", "Type 6",     "Type 7"};
    // Game type names are indexed from 1, and entry 0 is not set. Each name goes through
    // FixedText<10>, the width of "Non-League".
    for (int t = 1; t <= 7; ++t)
        v.GameTypeNames[static_cast<std::size_t>(t)] = FixedText<10>(types[t - 1]).Str();
    const char* teams[] = {"Eagles", "Hawks", "Owls"};
    // Every team number up to kTeamCount gets a name, "Team n" after the three built here, in both
    // the 25- and the 10-character forms.
    for (int n = 1; n <= kTeamCount; ++n) {
        const std::string name = n <= 3 ? teams[n - 1] : "Team " + std::to_string(n);
        v.TeamNames[static_cast<std::size_t>(n)] = FixedText<25>(name).Str();
        v.TeamShortNames[static_cast<std::size_t>(n)] = FixedText<10>(name).Str();
    }
    // All user column names start as three blanks; then two are named: position 1 of Passing
    // (index 0) and of Defense (index 3).
    for (auto& names : v.UserCols)
        for (auto& name : names)
            name = "   ";
    v.UserCols[0][1] = "Bon";
    v.UserCols[3][1] = "QBH";
    // User value 1 is "Bon" in Passing and "QBH" in Defense.
    SetList(v.CategoryColumns[0],
            {PassingCol::G, PassingCol::Att, PassingCol::Cm, PassingCol::Pct, PassingCol::Yds,
             PassingCol::Avg, PassingCol::TD, PassingCol::Int, PassingCol::Rtg, PassingCol::Sk,
             PassingCol::User1});
    // Receiving, Rushing, Defense, Kicking and Returns follow at indices 1 to 5.
    SetList(v.CategoryColumns[1], {ReceivingCol::G, ReceivingCol::Rec, ReceivingCol::Yds,
                                   ReceivingCol::Avg, ReceivingCol::Lg, ReceivingCol::TD,
                                   ReceivingCol::YAtC, ReceivingCol::FDPct, ReceivingCol::Pts});
    SetList(v.CategoryColumns[2], {RushingCol::G, RushingCol::Rsh, RushingCol::Yds, RushingCol::Avg,
                                   RushingCol::TD, RushingCol::Lg, RushingCol::Pts});
    SetList(v.CategoryColumns[3], {DefenseCol::G, DefenseCol::Tkl, DefenseCol::Sol, DefenseCol::Ast,
                                   DefenseCol::Int, DefenseCol::Sk, DefenseCol::User1});
    SetList(v.CategoryColumns[4], {KickingCol::G, KickingCol::ExtraPoints, KickingCol::FGAll,
                                   KickingCol::Pnt, KickingCol::PAv, KickingCol::FLg});
    SetList(v.CategoryColumns[5], {ReturnsCol::G, ReturnsCol::PRt, ReturnsCol::PAv, ReturnsCol::PLg,
                                   ReturnsCol::KRt, ReturnsCol::KAv, ReturnsCol::KLg});
    // Sorts follow category index and are all descending: yards for the first three categories,
    // tackles for Defense, all field goals for Kicking and punt returns for Returns.
    v.CategorySort = {SortSetting{PassingCol::Yds, 'D'},   SortSetting{ReceivingCol::Yds, 'D'},
                      SortSetting{RushingCol::Yds, 'D'},   SortSetting{DefenseCol::Tkl, 'D'},
                      SortSetting{KickingCol::FGAll, 'D'}, SortSetting{ReturnsCol::PRt, 'D'}};
}

// The whole text of a file, as bytes.
inline std::string FileText(const std::string& path) {
    // Copies the bytes one for one into the string, leaving line endings unchanged.
    const Bytes b = ReadFileBytes(path);
    return std::string(b.begin(), b.end());
}

// An expected printout of the golden/ folder beside this file.
inline std::string Golden(const std::string& name) {
    // __FILE__ gives this header's path as compiled, so golden files are found beside the source
    // rather than in the working folder.
    return FileText((std::filesystem::path(__FILE__).parent_path() / "golden" / name).string());
}

}  // namespace statsfolder
