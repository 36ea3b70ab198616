#pragma once
// Result and roster records of several teams held in memory, read by the statistics
// computation as it would read the data files, with builders of small records.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/TeamSelection.h"
#include "statsengine/PlayerRowSort.h"
#include "statsengine/PlayerStatsCompute.h"
#include "store/DataFiles.h"
#include "store/Records.h"
#include "store/Shared.h"

// The files of each team by team number; the open team is the one the files were last reopened
// for (team 1 at the start).
class MemoryStatsSource : public StatsSource {
  public:
    void ReopenTeamFiles(int team) override {
        OpenTeam = team;
        Reopened.push_back(OpenTeam);
    }
    void ForEachRecord(int fileNo, const RecordVisitor& visit) override {
        const bool roster = fileNo == kRosterFile;
        const Bytes& bytes = roster ? Roster[OpenTeam] : Results[OpenTeam];
        const std::size_t length = roster ? kRosterLen : kResultLen;
        for (std::size_t i = 0; i + length <= bytes.size(); i += length) {
            ++RecordsRead;
            const int recordNo = static_cast<int>(i / length) + 1;
            if (!visit(recordNo, std::span<const std::uint8_t>(bytes.data() + i, length))) return;
        }
    }

    template <class R>
    void Add(int team, const R& record) {
        const Bytes image = ToBytes(record, kResultLen);
        Results[team].insert(Results[team].end(), image.begin(), image.end());
    }
    void AddPlayer(int team, int number, const std::string& name) {
        RosterRecord r;
        r.PlayerNo = static_cast<std::int16_t>(number);
        r.PlayerName = name;
        const Bytes image = ToBytes(r, kRosterLen);
        Roster[team].insert(Roster[team].end(), image.begin(), image.end());
    }

    std::map<int, Bytes> Roster;
    std::map<int, Bytes> Results;
    int OpenTeam = 1;
    std::vector<int> Reopened;
    int RecordsRead = 0;
};

// A header with the given game, player and category, active, game type "1", not selected.
template <class R>
R WithHeader(int game, int player, char category) {
    R r;
    r.GameNo = static_cast<std::int16_t>(game);
    r.PlayerNo = static_cast<std::int16_t>(player);
    r.Category = std::string(1, category);
    r.Status = "A";
    r.GameType = "1";
    r.SpecialSelect = "1";
    return r;
}

inline PlayerResultRecord Passing(int game, int player, int att, int cm, int yds, int td,
                                  int interceptions) {
    auto r = WithHeader<PlayerResultRecord>(game, player, 'P');
    r.Attempts = static_cast<std::int16_t>(att);
    r.Completions = static_cast<std::int16_t>(cm);
    r.Yards = static_cast<std::int16_t>(yds);
    r.Touchdowns = static_cast<std::int16_t>(td);
    r.Interceptions = static_cast<std::int16_t>(interceptions);
    return r;
}

struct Play {
    char Kind;
    int Yards;
    int Flags;
};

inline KickReturnRecord Plays(int game, int player, char category, const std::vector<Play>& plays) {
    auto r = WithHeader<KickReturnRecord>(game, player, category);
    std::size_t k = 0;
    for (const Play& p : plays) {
        r.PlayKind[k] = std::string(1, p.Kind);
        r.PlayYards[k] = static_cast<std::int16_t>(p.Yards);
        r.PlayFlags[k] = static_cast<std::int16_t>(p.Flags);
        ++k;
    }
    return r;
}

// A fresh state with one team selected (team 1) and the report options at their defaults.
class StatsTest : public ::testing::Test {
  protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { ResetVars(); }

    // Starts again from the state the test started from: no records, nothing computed, team 1
    // selected and the report options at their defaults.
    void Fresh() {
        source_ = MemoryStatsSource();
        tables_ = PlayerStatsTables();
        ResetVars();
        Shared& v = Vars();
        v.TeamSelected.fill('N');
        SelectTeams({1});
        ResetReportOptions();
        for (int n = 1; n <= kMaxPlayerNo; ++n)
            v.PlayerNames[n] = "Player " + std::to_string(n);
    }

    void SelectTeams(std::initializer_list<int> teams) {
        Shared& v = Vars();
        v.TeamSelected.fill('N');
        for (int t : teams)
            v.TeamSelected[t] = 'Y';
        v.SelectedTeamCount = static_cast<int>(teams.size());
        v.CurrentTeam = *teams.begin();
        v.TeamFileNo = std::to_string(v.CurrentTeam);
        source_.OpenTeam = v.CurrentTeam;
    }

    void Compute(char category) {
        Vars().ReportCategory = category;
        ComputePlayerStats(tables_, source_);
    }

    MemoryStatsSource source_;
    PlayerStatsTables tables_;
};
