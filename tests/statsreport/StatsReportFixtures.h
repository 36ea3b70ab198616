#pragma once
// Statistics reports built by hand: tables of a category whose slots and values a test sets
// directly, the report's columns, and the shared variables the grid and the printout read.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "statsengine/ColumnCodes.h"
#include "statsreport/StatsReport.h"
#include "store/FixedText.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace statsreport_test {

inline std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// A value of a whole code (code 1: games played).
inline void SetWhole(StatsReport& r, int code, int slot, std::int32_t value) {
    auto& t = r.Tables;
    if (code == kGamesCol) {
        t.SlotGames[static_cast<std::size_t>(slot)] = value;
    } else {
        t.WholeValues[static_cast<std::size_t>(code)][static_cast<std::size_t>(slot)] = value;
    }
}

inline void SetReal(StatsReport& r, int code, int slot, float value) {
    r.Tables.FloatValues[static_cast<std::size_t>(code)][static_cast<std::size_t>(slot)] = value;
}

inline void SetMadeAttempted(StatsReport& r, int code, int slot, std::int32_t made,
                             std::int32_t attempted) {
    auto& t = r.Tables;
    t.MadeValues[static_cast<std::size_t>(code)][static_cast<std::size_t>(slot)] = made;
    t.WholeValues[static_cast<std::size_t>(code)][static_cast<std::size_t>(slot)] = attempted;
}

// The report's column list, positions 1.. in order.
inline void SetColumns(StatsReport& r, std::initializer_list<int> codes) {
    r.ReportColumns.fill(0);
    r.ReportColumnCount = 0;
    int p = 1;
    for (int code : codes) {
        r.ReportColumns[static_cast<std::size_t>(p++)] = code;
        if (code > 0) ++r.ReportColumnCount;
    }
}

// Empty tables of a category for one team, the report options at their defaults.
class StatsReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetVars();
        Shared& v = Vars();
        v.SelectedTeamCount = 1;
        v.CurrentTeam = 1;
        v.OnePlayerChosen = 'N';
        const char* types[] = {"League", "Non-League", "Playoff", "Scrimmage",
                               "Type 5", "Type 6",     "Type 7"};
        for (int t = 1; t <= 7; ++t)
            v.GameTypeNames[static_cast<std::size_t>(t)] = FixedText<10>(types[t - 1]).Str();
        for (int n = 1; n <= kTeamCount; ++n) {
            v.TeamNames[static_cast<std::size_t>(n)] =
                FixedText<25>("Team " + std::to_string(n)).Str();
            v.TeamShortNames[static_cast<std::size_t>(n)] =
                FixedText<10>("T" + std::to_string(n)).Str();
        }
        Category('P');
    }
    void TearDown() override { ResetVars(); }

    void Category(char category) {
        Vars().ReportCategory = category;
        report_ = StatsReport();
        report_.Tables.Reset(category);
    }

    // A player row of a team with its games played; the rows stand in the order added.
    int AddPlayer(const std::string& name, int games, int team = 1) {
        auto& t = report_.Tables;
        const int slot = t.AddSlot();
        const auto s = static_cast<std::size_t>(slot);
        t.SlotPlayerName[s] = FixedText<17>(name).Str();
        t.NameWidth = std::max(t.NameWidth, static_cast<int>(TrimRight(name).size()));
        t.SlotGames[s] = games;
        t.SlotTeam[s] = team;
        t.RowOrder[s] = slot;
        t.SortedRowOrder[s] = slot;
        return slot;
    }

    // A game row of the one-player listing.
    int AddGame(const std::string& name, int gameNo, int gameType) {
        const int slot = AddPlayer(name, 1);
        report_.Tables.SlotGameNo[static_cast<std::size_t>(slot)] = gameNo;
        report_.Tables.SlotGameType[static_cast<std::size_t>(slot)] = gameType;
        return slot;
    }

    StatsReport report_;
};

}  // namespace statsreport_test
