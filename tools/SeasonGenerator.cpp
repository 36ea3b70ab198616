/*
 * Builds a made-up season in memory and either measures it or writes it as data files.
 * ForEachSeasonFile produces the teams file, then each team's roster, games and results files, and
 * hands each one to a visitor: FindOverlongFile's visitor stops at the first file over the record
 * limit, WriteSeason's replaces each data file, and GenerateSeason runs the check before the
 * write. Every draw for a team comes from one Dice seeded from the seed and the team number, so
 * the order of draws in MakeTeam, GameBuilder, OpponentScoring and MakeGame decides the bytes a
 * seed gives. While files are visited, the shared DataPath and TeamFileNo point at the season, and
 * both are restored afterwards.
 */
#include "SeasonGenerator.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "store/DataFiles.h"
#include "store/Records.h"
#include "store/Shared.h"

namespace {

// Whole numbers from a fixed generator, so that a seed gives the same season everywhere.
class Dice {
  public:
    // std::mt19937 is fully specified by the standard, so a given seed yields the same sequence
    // with any conforming library.
    explicit Dice(std::uint32_t seed) : rng_(seed) {}
    int Between(int lo, int hi) {
        // Both ends are included, and hi must not be below lo; for example, Between(1, 100) adds 1
        // to a remainder in 0..99.
        return lo + static_cast<int>(rng_() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    // A percent of 0 is never true and 100 is always true.
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    // An index picked with the given weights.
    std::size_t Weighted(const std::vector<int>& weights) {
        // Rolls within the sum of the weights and subtracts each weight in turn until the roll is
        // used up. For example, with {25, 35, 25, 10, 5} and a roll of 70, the remainders are 45,
        // 10 and then -15, so index 2 is returned.
        int total = 0;
        for (int w : weights)
            total += w;
        int roll = Between(1, total);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            roll -= weights[i];
            if (roll <= 0) return i;
        }
        return weights.size() - 1;
    }

  private:
    std::mt19937 rng_;
};

const char* const kFirstNames[] = {
    "Aaron",  "Abel",  "Amos",  "Boyd",  "Brock",  "Caleb",  "Cyrus",  "Dale",   "Dante",  "Eli",
    "Emmett", "Felix", "Gus",   "Hank",  "Ira",    "Jasper", "Jude",   "Kirk",   "Lyle",   "Milo",
    "Nash",   "Otis",  "Percy", "Quinn", "Reed",   "Rufus",  "Silas",  "Tate",   "Ty",     "Vern",
    "Wade",   "Wes",   "Zane",  "Colby", "Dorian", "Grady",  "Hollis", "Lonnie", "Marlon", "Orson",
};
const char* const kSurnames[] = {
    "Abbot",  "Ashby",     "Barlow",  "Bixby",   "Calder",  "Corbin",  "Dunmore",  "Eckert",
    "Farris", "Fenwick",   "Garrity", "Hadley",  "Holcomb", "Ingram",  "Jessup",   "Kimball",
    "Larkin", "Lowry",     "Mercer",  "Nugent",  "Oakes",   "Pardee",  "Quill",    "Radford",
    "Rourke", "Sawyer",    "Stroud",  "Thorne",  "Upton",   "Vance",   "Whitlock", "Yardley",
    "Zeller", "Brandt",    "Coyle",   "Draper",  "Embry",   "Fogarty", "Gentry",   "Hatcher",
    "Keogh",  "Lindqvist", "Mabry",   "Norwood", "Pruitt",  "Redmond", "Sheffer",  "Tolliver",
};
// Places and nicknames of the made-up league; 25 x 23 gives 100 distinct team names.
const char* const kPlaces[] = {
    "Alder Bay", "Briar Hill", "Cobalt",  "Dunmoor",    "Elk Ridge",   "Fairhaven", "Glenrock",
    "Harrow",    "Iron Gap",   "Juniper", "Kestrel",    "Larch Point", "Marrow",    "North Fen",
    "Oakhurst",  "Pine Lake",  "Quarry",  "Redwater",   "Stonebridge", "Tamarack",  "Umber",
    "Vale City", "Westmarch",  "Yarrow",  "Zephyr Bay",
};
const char* const kNicknames[] = {
    "Otters",   "Comets", "Ironclads", "Herons",   "Foxes",   "Millers", "Rangers", "Pilots",
    "Badgers",  "Owls",   "Stags",     "Mariners", "Ravens",  "Bison",   "Gales",   "Lancers",
    "Sentries", "Wolves", "Drovers",   "Falcons",  "Anchors", "Hornets", "Quakes",
};

enum class Pos { QB, RB, WR, TE, OL, DL, LB, DB, K, P };
// The counts add up to 45 players. GameBuilder reads QB[1], RB[2], WR[3], TE[1] and DB[1], so a
// shape with fewer players at those positions would index past the end.
constexpr std::pair<Pos, int> kRosterShape[] = {
    {Pos::QB, 3}, {Pos::RB, 4}, {Pos::WR, 6}, {Pos::TE, 3}, {Pos::OL, 8},
    {Pos::DL, 7}, {Pos::LB, 6}, {Pos::DB, 6}, {Pos::K, 1},  {Pos::P, 1}};

struct Team {
    std::string Name;
    std::string ShortName;
    // Index 0 of each list is treated as the starter. The order is simply the order of the
    // shuffled numbers.
    std::map<Pos, std::vector<int>> Depth;  // player numbers by position, starters first
    std::map<int, std::string> Names;       // by player number
};

// Pairs the place at i mod 25 with a nickname offset by the number of full passes through the
// places. For example, team 1 gives "Alder Bay Otters", and team 26 (i = 25) gives the place at
// index 0 with the nickname at (1 + 25) % 23 = 3, "Herons".
std::string TeamName(int team) {
    const int i = team - 1;
    const int places = static_cast<int>(std::size(kPlaces));
    const int nicknames = static_cast<int>(std::size(kNicknames));
    return std::string(kPlaces[i % places]) + " " + kNicknames[(i / places + i) % nicknames];
}

Team MakeTeam(int team, Dice& dice) {
    Team t;
    t.Name = TeamName(team);
    // The short name is the first 10 characters of the team's place.
    t.ShortName = std::string(kPlaces[(team - 1) % std::size(kPlaces)]).substr(0, 10);
    std::vector<int> numbers(99);
    for (int n = 0; n < 99; ++n)
        numbers[static_cast<std::size_t>(n)] = n + 1;
    // A Fisher–Yates shuffle of 1..99, whose first 45 entries become distinct player numbers,
    // handed out in roster-shape order.
    for (std::size_t i = numbers.size() - 1; i > 0; --i)
        std::swap(numbers[i],
                  numbers[static_cast<std::size_t>(dice.Between(0, static_cast<int>(i)))]);
    std::set<std::string> used;
    std::size_t next = 0;
    for (auto [pos, count] : kRosterShape) {
        for (int k = 0; k < count; ++k) {
            const int number = numbers[next++];
            std::string name;
            // Draws again until the full name is new to this team, so no two players of a team
            // share the untruncated name.
            do {
                name = std::string(kFirstNames[dice.Between(0, std::size(kFirstNames) - 1)]) + " " +
                       kSurnames[dice.Between(0, std::size(kSurnames) - 1)];
            } while (!used.insert(name).second);
            t.Depth[pos].push_back(number);
            // Only the first 17 characters of the name are stored.
            t.Names[number] = name.substr(0, 17);
        }
    }
    return t;
}

// One game's result records of a team, by player number and category.
class GameResults {
  public:
    // Holds the fields shared by every record of this game. HeaderFor copies them and adds the
    // player and category.
    GameResults(int gameNo, char gameType, char special) {
        header_.GameNo = static_cast<std::int16_t>(gameNo);
        header_.Status = "A";
        header_.GameType = std::string(1, gameType);
        header_.SpecialSelect = std::string(1, special);
    }

    // The record of a player in one of the categories P, C, R, D.
    PlayerResultRecord& Line(int player, char category) {
        // Creates the record, with its header, the first time a player is used in a category, so
        // players who never appear in a category have no record for it. The slot is chosen by
        // CategoryIndex.
        auto& slot = players_[player].Lines[static_cast<std::size_t>(CategoryIndex(category))];
        if (!slot) {
            slot.emplace();
            SetHeader(*slot, HeaderFor(player, category));
        }
        return *slot;
    }

    // Adds a kick (K) or a return (T); a list holds at most 18 plays.
    void AddPlay(int player, char category, char kind, int yards, int flags) {
        // The record is created before the cap is checked, so a player over the limit still has a
        // record, but plays beyond kMaxPlays are dropped without notice.
        auto& slot = category == 'K' ? players_[player].Kicks : players_[player].Returns;
        if (!slot) {
            slot.emplace();
            SetHeader(*slot, HeaderFor(player, category));
        }
        // Counts are kept per player and category, so a player's kick plays and return plays are
        // capped separately.
        auto& plays = playCount_[{player, category}];
        if (plays >= kMaxPlays) return;
        const auto k = static_cast<std::size_t>(plays++);
        slot->PlayKind[k] = std::string(1, kind);
        slot->PlayYards[k] = static_cast<std::int16_t>(yards);
        slot->PlayFlags[k] = static_cast<std::int16_t>(flags);
    }

    // Returns null when the player has had no play of that kind in this game.
    KickReturnRecord* Plays(int player, char category) {
        auto& slot = category == 'K' ? players_[player].Kicks : players_[player].Returns;
        return slot ? &*slot : nullptr;
    }

    // The records in player-number order, each player's in the order P, C, R, D, K, T.
    void AppendTo(Bytes& out) const {
        // players_ is a std::map, so the records come out in ascending player-number order, and
        // each player's P, C, R and D lines follow their slot order.
        for (const auto& [number, lines] : players_) {
            for (const auto& line : lines.Lines)
                if (line) Append(out, ToBytes(*line, kResultLen));
            if (lines.Kicks) Append(out, ToBytes(*lines.Kicks, kResultLen));
            if (lines.Returns) Append(out, ToBytes(*lines.Returns, kResultLen));
        }
    }

    static void Append(Bytes& out, const Bytes& image) {
        out.insert(out.end(), image.begin(), image.end());
    }

  private:
    // At most six records per player per game: the four line slots, one kick list and one return
    // list.
    struct PlayerLines {
        std::array<std::optional<PlayerResultRecord>, 4> Lines;
        std::optional<KickReturnRecord> Kicks;
        std::optional<KickReturnRecord> Returns;
    };

    ResultHeader HeaderFor(int player, char category) const {
        ResultHeader h = header_;
        h.PlayerNo = static_cast<std::int16_t>(player);
        h.Category = std::string(1, category);
        return h;
    }

    ResultHeader header_;
    std::map<int, PlayerLines> players_;
    std::map<std::pair<int, char>, int> playCount_;
};

// A bool argument adds 0 or 1. The sum is cast back to 16 bits.
void AddTo(std::int16_t& field, int value) {
    field = static_cast<std::int16_t>(field + value);
}

// The longest play of a record: its first play, then any longer one.
void TakeLongest(std::int16_t& longest, int plays, int yards) {
    // Called with the play count as it was before this play. For example, a first catch of -2
    // yards sets longest to -2, and a later 9-yard catch raises it to 9.
    if (plays == 0 || yards > longest) longest = static_cast<std::int16_t>(yards);
}

// Scoring of one side of a game, by quarter (4 is overtime).
struct Scoring {
    // Slots 0 to 3 are quarters and slot 4 is overtime. Only MakeGame's tie-break writes to slot
    // 4.
    std::array<int, 5> Points{};
    void Add(int quarter, int points) { Points[static_cast<std::size_t>(quarter)] += points; }
    int Total() const { return Points[0] + Points[1] + Points[2] + Points[3] + Points[4]; }
};

class GameBuilder {
  public:
    GameBuilder(const Team& team, Dice& dice, GameResults& results)
        : team_(team), dice_(dice), results_(results) {}

    // Kicking must come last, because its extra-point attempts and the touchdown points in
    // scoring_ come from the touchdowns that the earlier steps record. Changing the order of these
    // calls also changes which files a given seed produces.
    Scoring Play() {
        Passing(Starter(Pos::QB), 22, 42);
        if (dice_.Chance(20)) Passing(team_.Depth.at(Pos::QB)[1], 2, 10);
        Rushing();
        Returns();
        Defense();
        Kicking();
        return scoring_;
    }

  private:
    int Starter(Pos pos) const { return team_.Depth.at(pos)[0]; }
    // Picks a uniformly random player at the position, starters included.
    int Any(Pos pos) {
        const auto& d = team_.Depth.at(pos);
        return d[static_cast<std::size_t>(dice_.Between(0, static_cast<int>(d.size()) - 1))];
    }

    // Draws beyond hi, up to longHi, with chance longChance; otherwise 15% fall in the upper half,
    // from the midpoint to hi, and the rest run from lo to the midpoint plus 2. For passes (-2,
    // 14), the midpoint is 6, so a catch is either 6..14 or -2..8.
    int PlayYards(int lo, int hi, int longChance, int longHi) {
        if (dice_.Chance(longChance)) return dice_.Between(hi + 1, longHi);
        if (dice_.Chance(15)) return dice_.Between((lo + hi) / 2, hi);
        return dice_.Between(lo, (lo + hi) / 2 + 2);
    }

    // Touchdowns are placed only in quarters 0 to 3, never in overtime.
    void Touchdown() { touchdowns_.push_back(dice_.Between(0, 3)); }

    void Passing(int passer, int minAttempts, int maxAttempts) {
        auto& p = results_.Line(passer, 'P');
        const int att = dice_.Between(minAttempts, maxAttempts);
        // Completions come from the percentage by integer arithmetic; for example, 30 attempts at
        // 61 give 30 * 61 / 100 = 18.
        const int cm = att * dice_.Between(50, 72) / 100;
        const auto& wr = team_.Depth.at(Pos::WR);
        const auto& te = team_.Depth.at(Pos::TE);
        const auto& rb = team_.Depth.at(Pos::RB);
        // Targets and weights are parallel lists, so the top receiver draws 25 of 100.
        const std::vector<int> targets = {wr[0], wr[1], wr[2], te[0], rb[0], wr[3], te[1], rb[1]};
        const std::vector<int> weights = {25, 20, 12, 15, 10, 5, 5, 8};
        std::vector<int> catchers;
        for (int c = 0; c < cm; ++c) {
            const int receiver = targets[dice_.Weighted(weights)];
            const int yards = PlayYards(-2, 14, 5, 75);
            auto& r = results_.Line(receiver, 'C');
            TakeLongest(r.Longest, r.Receptions, yards);
            AddTo(r.Receptions, 1);
            AddTo(r.Targets, 1);
            AddTo(r.Yards, yards);
            AddTo(r.YardsAfterCatch, dice_.Between(0, std::max(0, yards) / 2));
            const bool big = yards >= 20;
            const bool firstDown = yards >= 10 || dice_.Chance(20);
            AddTo(r.BigPlays, big);
            AddTo(r.FirstDowns, firstDown);
            TakeLongest(p.Longest, p.Completions, yards);
            AddTo(p.Completions, 1);
            AddTo(p.Yards, yards);
            AddTo(p.BigPlays, big);
            AddTo(p.FirstDowns, firstDown);
            catchers.push_back(receiver);
        }
        // Each incompletion adds a target to a receiver but no reception, so targets equal
        // attempts across the team.
        for (int miss = 0; miss < att - cm; ++miss)
            AddTo(results_.Line(targets[dice_.Weighted(weights)], 'C').Targets, 1);
        // Capped at the number of completions, so with no catches there are no touchdowns and the
        // empty catchers list is never indexed.
        const int td = std::min(cm, static_cast<int>(dice_.Weighted({25, 35, 25, 10, 5})));
        for (int k = 0; k < td; ++k) {
            AddTo(results_.Line(catchers[static_cast<std::size_t>(dice_.Between(0, cm - 1))], 'C')
                      .Touchdowns,
                  1);
            Touchdown();
        }
        AddTo(p.Attempts, att);
        AddTo(p.Touchdowns, td);
        // There can be no more interceptions than incompletions.
        AddTo(p.Interceptions,
              std::min(att - cm, static_cast<int>(dice_.Weighted({35, 40, 18, 7}))));
        AddTo(p.Sacks, static_cast<int>(dice_.Weighted({20, 30, 25, 15, 10})));
        if (dice_.Chance(10)) {
            AddTo(p.Fumbles, 1);
            AddTo(p.FumblesLost, dice_.Chance(50));
        }
        AddTo(p.Penalties, dice_.Chance(5));
    }

    void Rush(int rusher, int minRushes, int maxRushes) {
        const int rushes = dice_.Between(minRushes, maxRushes);
        // A rusher who draws zero carries gets no R record for the game. This can happen only to
        // the quarterback's 0..5 draw.
        if (rushes == 0) return;
        auto& r = results_.Line(rusher, 'R');
        for (int k = 0; k < rushes; ++k) {
            const int yards = PlayYards(-3, 9, 3, 65);
            TakeLongest(r.Longest, r.Rushes, yards);
            AddTo(r.Rushes, 1);
            AddTo(r.Yards, yards);
            if (yards < 0) AddTo(r.YardsLost, -yards);
            AddTo(r.FirstDowns, yards >= 5 && dice_.Chance(50));
        }
        // Rushing touchdowns are capped at the number of carries.
        const int td = std::min(rushes, static_cast<int>(dice_.Weighted({60, 30, 10})));
        AddTo(r.Touchdowns, td);
        for (int k = 0; k < td; ++k)
            Touchdown();
        if (dice_.Chance(8)) {
            AddTo(r.Fumbles, 1);
            AddTo(r.FumblesLost, dice_.Chance(50));
        }
        AddTo(r.ExtraPoints, dice_.Chance(2));
        AddTo(r.Penalties, dice_.Chance(4));
    }

    void Rushing() {
        const auto& rb = team_.Depth.at(Pos::RB);
        Rush(rb[0], 12, 24);
        Rush(rb[1], 3, 10);
        Rush(Starter(Pos::QB), 0, 5);
        if (dice_.Chance(30)) Rush(rb[2], 1, 5);
    }

    void Returns() {
        const int puntReturner = Starter(Pos::DB);
        for (int k = dice_.Between(2, 6); k > 0; --k) {
            if (dice_.Chance(30)) {
                // A fair catch is recorded as a 0-yard punt return carrying only the fair-catch
                // flag.
                results_.AddPlay(puntReturner, 'T', 'P', 0, kReturnFairCatch);
                continue;
            }
            int flags = 0;
            int yards = dice_.Between(-2, 18);
            if (dice_.Chance(3)) {
                yards = dice_.Between(40, 85);
                if (dice_.Chance(50)) flags |= kReturnTD;
            }
            if (dice_.Chance(3)) flags |= kReturnFumble;
            if (flags & kReturnTD) Touchdown();
            results_.AddPlay(puntReturner, 'T', 'P', yards, flags);
        }
        // Kickoffs go to the second DB or the third RB, chosen at even odds each time.
        const int kickReturners[] = {team_.Depth.at(Pos::DB)[1], team_.Depth.at(Pos::RB)[2]};
        for (int k = dice_.Between(1, 5); k > 0; --k) {
            const int returner = kickReturners[dice_.Between(0, 1)];
            int flags = dice_.Chance(2) ? kReturnFumble : 0;
            int yards = dice_.Between(12, 38);
            if (dice_.Chance(2)) {
                yards = dice_.Between(90, 100);
                flags = kReturnTD;
                Touchdown();
            }
            results_.AddPlay(returner, 'T', 'K', yards, flags);
        }
    }

    void Defense() {
        struct Group {
            Pos Position;
            int SoloHi, AssistHi;
        };
        const Group groups[] = {{Pos::DL, 4, 3}, {Pos::LB, 8, 5}, {Pos::DB, 6, 3}};
        for (const Group& g : groups) {
            for (int player : team_.Depth.at(g.Position)) {
                // A player who sits out gets no D record for the game.
                if (dice_.Chance(15)) continue;  // did not play
                auto& d = results_.Line(player, 'D');
                AddTo(d.SoloTackles, dice_.Between(0, g.SoloHi));
                AddTo(d.Assists, dice_.Between(0, g.AssistHi));
                // Integer halving makes this 1 only when the draw is 2, so a player gets at most
                // one hurry per game.
                if (g.Position != Pos::DB) AddTo(d.Hurries, dice_.Between(0, 2) / 2);
                if (g.Position != Pos::DL) AddTo(d.BlockedPasses, dice_.Between(0, 3) / 2);
                if (g.Position != Pos::DB && dice_.Chance(20)) AddTo(d.UserValues[0], 1);
                AddTo(d.Penalties, dice_.Chance(5));
            }
        }
        const auto pass = [&](Pos pos) { return Any(pos); };
        for (int k = static_cast<int>(dice_.Weighted({40, 35, 18, 7})); k > 0; --k) {
            auto& d = results_.Line(dice_.Chance(70) ? pass(Pos::DB) : pass(Pos::LB), 'D');
            AddTo(d.Interceptions, 1);
            if (dice_.Chance(4)) {
                AddTo(d.Touchdowns, 1);
                Touchdown();
            }
        }
        for (int k = static_cast<int>(dice_.Weighted({25, 30, 25, 12, 8})); k > 0; --k) {
            if (dice_.Chance(25)) {
                // A shared sack gives half a sack to one DL and half to one LB.
                results_.Line(pass(Pos::DL), 'D').DefSacks += 0.5f;
                results_.Line(pass(Pos::LB), 'D').DefSacks += 0.5f;
            } else {
                results_.Line(dice_.Chance(70) ? pass(Pos::DL) : pass(Pos::LB), 'D').DefSacks += 1;
            }
        }
        if (dice_.Chance(30)) AddTo(results_.Line(pass(Pos::DL), 'D').Fumbles, 1);
        if (dice_.Chance(30)) AddTo(results_.Line(pass(Pos::LB), 'D').FumblesLost, 1);
    }

    void Kicking() {
        const int kicker = Starter(Pos::K);
        // Each touchdown brings one extra-point try. It scores 7 when the kick is good, and 6 when
        // it is blocked or missed (flags 0).
        for (int quarter : touchdowns_) {
            int flags = 0;
            if (dice_.Chance(2)) {
                flags = kKickBlocked;
            } else if (dice_.Chance(95)) {
                flags = kKickGood;
            }
            results_.AddPlay(kicker, 'K', 'X', 0, flags);
            scoring_.Add(quarter, 6 + (flags == kKickGood));
        }
        for (int k = static_cast<int>(dice_.Weighted({15, 30, 30, 15, 10})); k > 0; --k) {
            const int yards = dice_.Between(18, 56);
            // Success falls with distance: 95% up to 30 yards, 85% up to 40, 68% up to 50 and 45%
            // beyond. A missed field goal is also marked blocked 15% of the time.
            const int chance = yards <= 30 ? 95 : yards <= 40 ? 85 : yards <= 50 ? 68 : 45;
            int flags = dice_.Chance(chance) ? kKickGood : 0;
            if (flags == 0 && dice_.Chance(15)) flags = kKickBlocked;
            results_.AddPlay(kicker, 'K', 'F', yards, flags);
            if (flags == kKickGood) scoring_.Add(dice_.Between(0, 3), 3);
        }
        const int punter = Starter(Pos::P);
        for (int k = dice_.Between(2, 7); k > 0; --k) {
            if (dice_.Chance(2)) {
                results_.AddPlay(punter, 'K', 'P', dice_.Between(0, 8), kKickBlocked);
                continue;
            }
            const int yards = dice_.Between(32, 58);
            int flags = 0;
            if (dice_.Chance(10)) {
                flags |= kKickTouchback;
            } else if (dice_.Chance(32)) {
                flags |= kKickInside20;
            }
            // A touchback is never also a fair catch.
            if (!(flags & kKickTouchback) && dice_.Chance(25)) flags |= kKickFairCatch;
            results_.AddPlay(punter, 'K', 'P', yards, flags);
        }
        if (dice_.Chance(10)) {
            // The onside mark is set only when the kicker already has a kick record in this game.
            if (auto* kicks = results_.Plays(kicker, 'K')) kicks->UserValues[0] = 1;  // onside
        }
    }

    const Team& team_;
    Dice& dice_;
    GameResults& results_;
    std::vector<int> touchdowns_;  // the quarter of each touchdown
    Scoring scoring_;
};

// The opponent's points are drawn on their own and are not tied to any of the team's defensive
// records. Touchdowns score 7 with 92% odds and otherwise 6.
Scoring OpponentScoring(Dice& dice) {
    Scoring s;
    for (int k = static_cast<int>(dice.Weighted({8, 20, 28, 24, 14, 6})); k > 0; --k)
        s.Add(dice.Between(0, 3), dice.Chance(92) ? 7 : 6);
    for (int k = static_cast<int>(dice.Weighted({25, 35, 25, 15})); k > 0; --k)
        s.Add(dice.Between(0, 3), 3);
    return s;
}

// The game date of a week of the season as MMDDYY, weeks from the first Friday of September.
std::string GameDate(int week) {
    // February is always 28 days. Days past a month's length carry into the next month, and after
    // month 12 the two-digit year advances, wrapping from 99 to 00.
    static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 9, day = 6 + 7 * week, year = 24;
    while (day > kMonthDays[month - 1]) {
        day -= kMonthDays[month - 1];
        if (++month > 12) {
            month = 1;
            year = (year + 1) % 100;
        }
    }
    char text[40];
    std::snprintf(text, sizeof text, "%02d%02d%02d", month, day, year);
    return text;
}

char GameType(int game, int games, Dice& dice) {
    // Each test draws from dice only when the test before it fails. Removing or reordering a test
    // therefore shifts every later draw for the seed.
    if (game == 1 && dice.Chance(30)) return '4';                        // preseason
    if (games >= 10 && game > games - 2 && dice.Chance(50)) return '2';  // playoffs
    if (dice.Chance(5)) return static_cast<char>('5' + dice.Between(0, 2));
    return '1';
}

GameRecord MakeGame(int game, int team, const SeasonOptions& options, const Scoring& own,
                    Scoring opp, char type, char special, Dice& dice) {
    GameRecord g;
    g.GameNo = static_cast<std::int16_t>(game);
    g.Status = "A";
    g.GameDate = GameDate(game - 1);
    // The opponent is drawn from the other team numbers by skipping the team's own number. For
    // example, with 3 teams, team 2 draws 1 or 2, and a 2 becomes 3. With a single team, the
    // opponent is team 2.
    int opponent = dice.Between(1, std::max(1, options.Teams - 1));
    if (opponent >= team) ++opponent;
    const bool home = game % 2 == 1;
    g.Opponent = TeamName(opponent);
    g.Location = std::string(kPlaces[((home ? team : opponent) - 1) % std::size(kPlaces)]) +
                 (home ? " Bowl" : " Field");
    g.Home = home ? "1" : "2";
    g.GameType = std::string(1, type);
    g.SpecialSelect = std::string(1, special);
    Scoring ownScores = own;
    // A tie is broken by 3 points in the overtime slot for one side, chosen at even odds, and
    // Overtime is set to -1. This guarantees that the two totals differ.
    if (ownScores.Total() == opp.Total()) {
        (dice.Chance(50) ? ownScores : opp).Add(4, 3);
        g.Overtime = -1;
    }
    for (std::size_t q = 0; q < 5; ++q) {
        g.TeamScores[q] = static_cast<std::int16_t>(ownScores.Points[q]);
        g.OppScores[q] = static_cast<std::int16_t>(opp.Points[q]);
    }
    if (dice.Chance(10)) g.Comment = dice.Chance(50) ? "Rain all game" : "Homecoming";
    return g;
}

// The teams file: the made teams by their names, the others as a new teams file names them.
Bytes TeamsFile(const SeasonOptions& options) {
    Bytes teams;
    // Always writes kTeamCount records, whatever the number of made teams, naming the unmade ones
    // "Team N".
    for (int team = 1; team <= kTeamCount; ++team) {
        TeamRecord r;
        const bool made = team <= options.Teams;
        r.TeamName = made ? TeamName(team) : "Team " + std::to_string(team);
        r.ShortName = made ? std::string(kPlaces[(team - 1) % std::size(kPlaces)]).substr(0, 10)
                           : "Team " + std::to_string(team);
        GameResults::Append(teams, ToBytes(r, kTeamLen));
    }
    return teams;
}

// The files of a team, as they are written.
struct TeamFiles {
    Bytes Roster;
    Bytes Games;
    Bytes Results;
};

TeamFiles MakeTeamFiles(int team, const SeasonOptions& options) {
    // The team number is added to the multiplied seed, so each team of one seed starts its own
    // sequence. A team's draws are independent of the other teams' draws.
    Dice dice(options.Seed * 2654435761u + static_cast<std::uint32_t>(team));
    const Team t = MakeTeam(team, dice);
    TeamFiles files;
    // Names is a std::map, so roster records are written in ascending player number.
    for (const auto& [number, name] : t.Names) {
        RosterRecord r;
        r.PlayerNo = static_cast<std::int16_t>(number);
        r.PlayerName = name;
        GameResults::Append(files.Roster, ToBytes(r, kRosterLen));
    }
    // Draws for each game follow this order: game type, special, the team's plays, the opponent's
    // scoring, then MakeGame's own draws.
    for (int game = 1; game <= options.Games; ++game) {
        const char type = GameType(game, options.Games, dice);
        const char special = dice.Chance(15) ? '2' : '1';
        GameResults lines(game, type, special);
        const Scoring own = GameBuilder(t, dice, lines).Play();
        const Scoring opp = OpponentScoring(dice);
        GameResults::Append(
            files.Games,
            ToBytes(MakeGame(game, team, options, own, opp, type, special, dice), kGameLen));
        lines.AppendTo(files.Results);
    }
    return files;
}

// Hands each file of the season to visit, with its team (0 for the teams file) and its number,
// until visit returns false: the teams file, then the roster, games and results of each team.
// While they are handed on, DataPath is the folder and TeamFileNo the team's number (both are put
// back after).
void ForEachSeasonFile(
    const std::string& folder, const SeasonOptions& options,
    const std::function<bool(int team, int fileNo, const Bytes& content)>& visit) {
    // The shared DataPath and TeamFileNo are saved here and restored only after the loop ends,
    // including when a visit stops it early.
    Shared& v = Vars();
    const std::string oldDataPath = v.DataPath;
    const std::string oldTeamFileNo = v.TeamFileNo;
    v.DataPath = folder;
    bool more = visit(0, kTeamsFile, TeamsFile(options));
    // Once a visit returns false, no further team is built. The && chain also skips that team's
    // remaining files.
    for (int team = 1; more && team <= options.Teams; ++team) {
        v.TeamFileNo = std::to_string(team);
        const TeamFiles files = MakeTeamFiles(team, options);
        more = visit(team, kRosterFile, files.Roster) && visit(team, kGamesFile, files.Games) &&
               visit(team, kResultsFile, files.Results);
    }
    v.DataPath = oldDataPath;
    v.TeamFileNo = oldTeamFileNo;
}

}  // namespace

std::optional<OverlongSeasonFile> FindOverlongFile(const SeasonOptions& options) {
    std::optional<OverlongSeasonFile> found;
    ForEachSeasonFile({}, options, [&found](int team, int fileNo, const Bytes& content) {
        // The record count is the byte size divided by the file's record length. The visit stops
        // at the first file over kMaxDataFileRecords and reports its name, team and count.
        const std::size_t records = content.size() / DataFileRecordLength(fileNo);
        if (records <= static_cast<std::size_t>(kMaxDataFileRecords)) return true;
        found = OverlongSeasonFile{DataFileName(fileNo), team, records};
        return false;
    });
    return found;
}

void WriteSeason(const std::string& folder, const SeasonOptions& options) {
    // Each file is opened, replaced whole and closed before the next is built, so a file is
    // written only as its turn comes.
    ForEachSeasonFile(folder, options, [](int, int fileNo, const Bytes& content) {
        OpenDataFile(fileNo);
        ReplaceDataFile(fileNo, content);
        CloseDataFile(fileNo);
        return true;
    });
}

std::optional<OverlongSeasonFile> GenerateSeason(const std::string& folder,
                                                 const SeasonOptions& options) {
    // The whole season is built once to check it and again to write it. The same options give the
    // same bytes both times, so nothing is written when any file would be too long.
    if (auto overlong = FindOverlongFile(options)) return overlong;
    WriteSeason(folder, options);
    return std::nullopt;
}
