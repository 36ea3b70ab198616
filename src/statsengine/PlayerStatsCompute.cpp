#include "statsengine/PlayerStatsCompute.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "statsengine/StatsAccumulation.h"
#include "store/DataFiles.h"
#include "store/PlayerNames.h"
#include "store/TextUtil.h"

namespace {

constexpr int kNameLength = 17;

// The game-type number of a result header: 1..7, or 0 for any other character.
int GameTypeNumber(char type) {
    return type >= '1' && type <= '7' ? type - '0' : 0;
}

// The player name filter as the records are tested against it; none when it is blank.
std::optional<FixedText<kNameLength>> NameFilter(const ReportQuery& q) {
    const FixedText<kNameLength> filter(q.Games.PlayerNameFilter);
    if (filter == FixedText<kNameLength>()) return std::nullopt;
    return filter;
}

// The eight tests of the report's selection, decided once for a computation: a record of the
// report's category is kept when none of them rejects it.
class RecordTest {
  public:
    RecordTest(const ReportQuery& q, std::optional<FixedText<kNameLength>> nameFilter)
        : onePlayer_(q.OnePlayer),
          currentPlayer_(q.Player),
          fromGame_(q.Games.FromGame),
          playerNumber_(q.Games.PlayerNumberFilter),
          nameFilter_(nameFilter),
          specialOnly_(q.Games.SpecialSelectOnly == 'Y') {
        for (int type = 1; type <= 7; ++type) {
            typeRejected_[static_cast<std::size_t>(type)] =
                q.Games.AllGameTypes == 'N' && q.GameTypeSelected[type] == 'N';
        }
    }

    // A record of the category whose player number is 1..99, as an image; nameOf(player) is the
    // name of a player of the team being read.
    template <class NameOf>
    bool Accepts(const std::uint8_t* image, int player, const NameOf& nameOf) const {
        if (onePlayer_ && player != currentPlayer_) return false;
        if (static_cast<char>(image[kResultStatusAt]) != 'A') return false;
        if (GetI16(image, kResultGameNoAt) < fromGame_) return false;
        if (playerNumber_ > 0 && playerNumber_ != player) return false;
        if (nameFilter_ && *nameFilter_ != FixedText<kNameLength>(LowerCaseAnsi(nameOf(player))))
            return false;
        if (typeRejected_[static_cast<std::size_t>(
                GameTypeNumber(static_cast<char>(image[kResultGameTypeAt])))])
            return false;
        return !specialOnly_ || static_cast<char>(image[kResultSpecialAt]) == '2';
    }

  private:
    bool onePlayer_;
    int currentPlayer_;
    int fromGame_;
    int playerNumber_;
    std::optional<FixedText<kNameLength>> nameFilter_;
    std::array<bool, 8> typeRejected_{};  // by game type 1..7; 0 for any other passes
    bool specialOnly_;
};

class Computation {
  public:
    Computation(PlayerStatsTables& tables, StatsSource& source, const ReportQuery& query,
                PlayerNameList& names)
        : t_(tables), source_(source), q_(query), team_(query.CurrentTeam), names_(names) {}

    PlayerStatsRun Run() {
        t_.Reset(q_.Category);
        sums_.emplace(t_);
        test_.emplace(q_, NameFilter(q_));
        onePlayer_ = q_.OnePlayer;
        // The category is decided once: each has its own pass, with its sums added in line.
        switch (t_.Category) {
            case 'P':
                Passes<'P'>();
                break;
            case 'C':
                Passes<'C'>();
                break;
            case 'R':
                Passes<'R'>();
                break;
            case 'D':
                Passes<'D'>();
                break;
            case 'K':
                Passes<'K'>();
                break;
            case 'T':
                Passes<'T'>();
                break;
            default:
                Passes<0>();  // records of another letter take slots but add no sums
                break;
        }
        KeepLastRoster();
        sums_->Finish();
        ComputeDerivedStats(t_);
        done_.FirstTeam = q_.FirstSelectedTeam();
        return done_;
    }

  private:
    template <char Category>
    void Passes() {
        if (onePlayer_) {
            Pass<Category>();
            return;
        }
        for (int team = 1; team <= kTeamCount; ++team) {
            if (q_.TeamSelected[team] != 'Y') continue;
            team_ = team;
            lastGameNo_ = 0;
            t_.SlotOfPlayer.fill(0);
            Pass<Category>();
        }
    }

    // One team's results, in file order, up to the first record past ToGame.
    template <char Category>
    void Pass() {
        if (q_.SelectedTeamCount > 1) OpenTeam();
        const int toGame = q_.Games.ToGame;
        const char category = Category != 0 ? Category : t_.Category;
        // Most records are of other categories, mixed with the category's: a few dozen records
        // at a time, those of the category are listed first, without a branch a record, and then
        // taken while they are still in the nearest cache.
        source_.ForEachBlock(
            kResultsFile, [this, toGame, category](int, std::span<const std::uint8_t> records) {
                constexpr std::size_t kAtOnce = 64;
                std::array<std::uint32_t, kAtOnce> listed;
                const std::uint8_t* const first = records.data();
                const std::size_t count = records.size() / kResultLen;
                for (std::size_t start = 0; start < count; start += kAtOnce) {
                    const std::size_t end = std::min(count, start + kAtOnce);
                    std::size_t found = 0;
                    bool past = false;
                    for (std::size_t r = start; r < end; ++r) {
                        const std::uint8_t* bytes = first + r * kResultLen;
                        if (GetI16(bytes, kResultGameNoAt) > toGame) {
                            past = true;
                            break;
                        }
                        listed[found] = static_cast<std::uint32_t>(r * kResultLen);
                        found += static_cast<char>(bytes[kResultCategoryAt]) == category;
                    }
                    for (std::size_t k = 0; k < found; ++k)
                        Take<Category>(first + listed[k]);
                    if (past) return false;
                }
                return true;
            });
    }

    // A record of the report's category: tested, and added when it is kept.
    template <char Category>
    void Take(const std::uint8_t* bytes) {
        // A damaged record whose player number indexes nothing is passed over.
        const int player = GetI16(bytes, kResultPlayerNoAt);
        if (player < 1 || player > kMaxPlayerNo) return;
        if (!test_->Accepts(bytes, player, [this](int p) { return NameOf(p); })) return;
        const int slot = ChooseSlot(player, GetI16(bytes, kResultGameNoAt), bytes);
        if constexpr (Category != 0) sums_->Add<Category>(slot, bytes);
    }

    // Opens the roster and results files of the team and reads the names of its roster.
    void OpenTeam() {
        source_.ReopenTeamFiles(team_);
        done_.LastTeamRead = team_;
        rosterRead_ = true;
        known_.fill(false);
        // Only the player number and name of a roster record are needed.
        source_.ForEachBlock(kRosterFile, [&](int, std::span<const std::uint8_t> records) {
            for (std::size_t at = 0; at + kRosterLen <= records.size(); at += kRosterLen) {
                const std::uint8_t* image = records.data() + at;
                const int player = GetI16(image, kRosterPlayerNoAt);
                if (player < 1 || player > kMaxPlayerNo) continue;
                const auto p = static_cast<std::size_t>(player);
                std::memcpy(rosterNames_[p].data(), image + kRosterNameAt, kRosterName);
                known_[p] = true;
            }
            return true;
        });
    }

    // The name of a player of the team being read: its roster name (all 17 characters), or the
    // placeholder of a number without one; the names given when no team's roster was read.
    std::string_view NameOf(int player) const {
        const auto p = static_cast<std::size_t>(player);
        if (!rosterRead_) return names_[p];
        if (known_[p]) return {rosterNames_[p].data(), kRosterName};
        return Placeholders()[p];
    }

    static const std::array<std::string, kMaxPlayerNo + 1>& Placeholders() {
        static const auto placeholders = [] {
            std::array<std::string, kMaxPlayerNo + 1> names;
            for (int n = 1; n <= kMaxPlayerNo; ++n)
                names[static_cast<std::size_t>(n)] = PlaceholderName(n);
            return names;
        }();
        return placeholders;
    }

    // The names of the last team whose roster was read are left in the names given.
    void KeepLastRoster() {
        if (!rosterRead_) return;
        for (int n = 1; n <= kMaxPlayerNo; ++n)
            names_[n] = NameOf(n);
    }

    int ChooseSlot(int player, int gameNo, const std::uint8_t* bytes) {
        int& playerSlot = t_.SlotOfPlayer[static_cast<std::size_t>(player)];
        if (playerSlot == 0 || onePlayer_) playerSlot = NewSlot(player, gameNo, bytes);
        // The records of one game stand together, so a change of game number is a new game.
        if (gameNo != lastGameNo_) {
            lastGameNo_ = gameNo;
            ++t_.SlotGames[1];
        }
        ++t_.SlotGames[static_cast<std::size_t>(playerSlot)];
        return playerSlot;
    }

    // A slot for the player's rows of the current team (for each record in the one-player
    // listing), with its name, team, and in the one-player listing its game.
    [[gnu::noinline]] int NewSlot(int player, int gameNo, const std::uint8_t* bytes) {
        const int slot = t_.AddSlot();
        const auto s = static_cast<std::size_t>(slot);
        // The name as a 17-character field, right-trimmed, then blank-padded to 17 again.
        const std::string_view name = TrimRightView(NameOf(player).substr(0, kNameLength));
        t_.NameWidth = std::max(t_.NameWidth, static_cast<int>(name.size()));
        std::string& slotName = t_.SlotPlayerName[s];
        slotName.assign(name);
        slotName.resize(kNameLength, ' ');
        t_.SlotTeam[s] = team_;
        if (onePlayer_) {
            t_.SlotGameType[s] = GameTypeNumber(static_cast<char>(bytes[kResultGameTypeAt]));
            t_.SlotGameNo[s] = gameNo;
        }
        return slot;
    }

    PlayerStatsTables& t_;
    StatsSource& source_;
    const ReportQuery& q_;
    int team_;               // the team being read
    PlayerNameList& names_;  // the names of its players, as given and as left
    // The roster names of the team being read, when the computation reads them itself.
    static constexpr std::size_t kRosterName = decltype(RosterRecord::PlayerName)::Width;
    bool rosterRead_ = false;
    std::array<std::array<char, kRosterName>, kMaxPlayerNo + 1> rosterNames_;
    std::array<bool, kMaxPlayerNo + 1> known_{};
    PlayerStatsRun done_;
    int lastGameNo_ = 0;
    std::optional<RecordTest> test_;
    bool onePlayer_ = false;
    std::optional<StatsAccumulator> sums_;
};

}  // namespace

PlayerStatsRun ComputePlayerStats(PlayerStatsTables& tables, StatsSource& source,
                                  const ReportQuery& query, PlayerNameList& names) {
    return Computation(tables, source, query, names).Run();
}
