#include "statsengine/PlayerStatsCompute.h"

#include <algorithm>
#include <array>
#include <string>

#include "statsengine/StatsAccumulation.h"
#include "store/DataFiles.h"
#include "store/PlayerNames.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

constexpr int kNameLength = 17;

// The game-type number of a result header: 1..7, or 0 for any other character.
int GameTypeNumber(char type) {
    return type >= '1' && type <= '7' ? type - '0' : 0;
}

// The eight tests of the report's selection, in order; the first that holds rejects.
bool RecordAccepted(const ResultHeader& h, const Shared& v, char category) {
    const GameSelectionOptions& sel = v.GameSelection;
    const int player = h.PlayerNo;
    if (v.OnePlayerChosen == 'Y' && player != v.CurrentPlayer) return false;
    if (h.Category.Code() != category) return false;
    if (h.Status.Code() != 'A') return false;
    if (h.GameNo < sel.FromGame) return false;
    if (sel.PlayerNumberFilter > 0 && sel.PlayerNumberFilter != player) return false;
    const FixedText<kNameLength> nameFilter(sel.PlayerNameFilter);
    if (nameFilter != FixedText<kNameLength>() &&
        nameFilter != FixedText<kNameLength>(LowerCaseAnsi(v.PlayerNames[player])))
        return false;
    const int type = GameTypeNumber(h.GameType.Code());
    if (sel.AllGameTypes == 'N' && type > 0 && v.GameTypeSelected[type] == 'N') return false;
    if (sel.SpecialSelectOnly == 'Y' && h.SpecialSelect.Code() != '2') return false;
    return true;
}

class Computation {
  public:
    Computation(PlayerStatsTables& tables, StatsSource& source)
        : t_(tables), source_(source), v_(Vars()) {}

    void Run() {
        t_.Reset(v_.ReportCategory);
        if (v_.OnePlayerChosen == 'Y') {
            Pass();
        } else {
            for (int team = 1; team <= kTeamCount; ++team) {
                if (v_.TeamSelected[team] != 'Y') continue;
                v_.CurrentTeam = team;
                lastGameNo_ = 0;
                t_.SlotOfPlayer.fill(0);
                Pass();
            }
        }
        ComputeDerivedStats(t_);
        const auto* first = std::find(v_.TeamSelected.begin() + 1, v_.TeamSelected.end(), 'Y');
        if (first != v_.TeamSelected.end())
            v_.CurrentTeam = static_cast<int>(first - v_.TeamSelected.begin());
    }

  private:
    // One team's results, in file order, up to the first record past ToGame.
    void Pass() {
        if (v_.SelectedTeamCount > 1) OpenTeam();
        const bool kickLayout = t_.Category == 'K' || t_.Category == 'T';
        source_.ForEachRecord(kResultsFile, [&](int, std::span<const std::uint8_t> image) {
            const std::uint8_t* bytes = image.data();
            if (GetI16(bytes, kResultGameNoAt) > v_.GameSelection.ToGame) return false;
            // Most records are of other categories: they are passed over before decoding.
            if (static_cast<char>(bytes[kResultCategoryAt]) != t_.Category) return true;
            Decode(bytes, header_);
            // A damaged record whose player number indexes nothing is passed over.
            if (header_.PlayerNo < 1 || header_.PlayerNo > kMaxPlayerNo) return true;
            if (!RecordAccepted(header_, v_, t_.Category)) return true;
            const int slot = ChooseSlot(header_);
            if (kickLayout) {
                Decode(image.data(), kickReturn_);
                AddKickReturnRecord(t_, slot, kickReturn_);
                AddKickReturnRecord(t_, 1, kickReturn_);
            } else {
                Decode(image.data(), result_);
                AddResultRecord(t_, slot, result_);
                AddResultRecord(t_, 1, result_);
            }
            return true;
        });
    }

    // Opens the roster and results files of CurrentTeam and loads its roster names.
    void OpenTeam() {
        v_.TeamFileNo = std::to_string(v_.CurrentTeam);
        source_.ReopenTeamFiles();
        static const auto placeholders = [] {
            std::array<std::string, kMaxPlayerNo + 1> names;
            for (int n = 1; n <= kMaxPlayerNo; ++n)
                names[static_cast<std::size_t>(n)] = PlaceholderName(n);
            return names;
        }();
        for (int n = kMaxPlayerNo; n >= 1; --n)
            v_.PlayerNames[n] = placeholders[static_cast<std::size_t>(n)];
        source_.ForEachRecord(kRosterFile, [&](int, std::span<const std::uint8_t> image) {
            Decode(image.data(), roster_);
            if (roster_.PlayerNo >= 1 && roster_.PlayerNo <= kMaxPlayerNo) {
                const auto& name = roster_.PlayerName.bytes;
                v_.PlayerNames[roster_.PlayerNo].assign(name.begin(), name.end());
            }
            return true;
        });
    }

    int ChooseSlot(const ResultHeader& h) {
        const bool onePlayer = v_.OnePlayerChosen == 'Y';
        int& playerSlot = t_.SlotOfPlayer[static_cast<std::size_t>(h.PlayerNo)];
        if (playerSlot == 0 || onePlayer) {
            playerSlot = t_.AddSlot();
            const std::string name =
                TrimRight(FixedText<kNameLength>(v_.PlayerNames[h.PlayerNo]).Str());
            t_.NameWidth = std::max(t_.NameWidth, static_cast<int>(name.size()));
            t_.SlotPlayerName[static_cast<std::size_t>(playerSlot)] =
                FixedText<kNameLength>(name).Str();
        }
        const auto s = static_cast<std::size_t>(playerSlot);
        // The records of one game stand together, so a change of game number is a new game.
        if (h.GameNo != lastGameNo_) {
            lastGameNo_ = h.GameNo;
            ++t_.SlotGames[1];
        }
        t_.SlotTeam[s] = v_.CurrentTeam;
        ++t_.SlotGames[s];
        if (onePlayer) {
            t_.SlotGameType[s] = GameTypeNumber(h.GameType.Code());
            t_.SlotGameNo[s] = h.GameNo;
        }
        return playerSlot;
    }

    PlayerStatsTables& t_;
    StatsSource& source_;
    Shared& v_;
    int lastGameNo_ = 0;
    ResultHeader header_;
    RosterRecord roster_;
    PlayerResultRecord result_;
    KickReturnRecord kickReturn_;
};

}  // namespace

void ComputePlayerStats(PlayerStatsTables& tables, StatsSource& source) {
    Computation(tables, source).Run();
}

void ComputePlayerStats(PlayerStatsTables& tables) {
    StoreStatsSource source;
    ComputePlayerStats(tables, source);
}
