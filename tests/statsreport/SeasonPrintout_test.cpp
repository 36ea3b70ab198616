// The printed statistics of a season of a hundred teams, written as the season generator writes
// it but for one kick return made long enough to fill fields of a player's line, with every team
// selected: no figure of a printed line touches the figure before it.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "SeasonGenerator.h"
#include "services/PrintOptions.h"
#include "shell/Startup.h"
#include "shell/TeamSelection.h"
#include "statsengine/ColumnCodes.h"
#include "statsengine/StatsSource.h"
#include "statsreport/StatsCommands.h"
#include "statsreport/StatsPrintout.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "support/FaultyCalls.h"
#include "support/PrintTest.h"

namespace {

class SeasonPrintoutTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        {
            // Calls that fail nothing and flush nothing: the season is only read afterwards.
            FaultyCalls unflushed;
            InstalledCalls installed(unflushed);
            ASSERT_FALSE(GenerateSeason(DataFolder(), {100, 4, 1}));
        }
        LoadTeamList();
        Shared& v = Vars();
        v.PrintOptions.PrintFileName = DataFolder() + "REPORT.TXT";
        v.PrintOptions.PrintFileMode = 'R';
        v.PrintOptions.PrintCopies = 1;
        v.PrintOptions.PrintTopN = 999;
        v.LinesPerPage = 1000;  // one page
    }

    // The lines of a category's report of every team, printed to the text file, with the
    // columns codes 1 to `columns` in order.
    std::vector<std::string> Printed(char category, int columns) {
        Shared& v = Vars();
        auto& list = v.CategoryColumns[static_cast<std::size_t>(CategoryIndex(category))];
        list.fill(0);
        for (int code = 1; code <= columns; ++code)
            list[static_cast<std::size_t>(code)] = static_cast<std::int16_t>(code);
        TakeTeamSelection(std::vector<bool>(kTeamCount, true));
        ResetReportOptions();
        v.ReportCategory = category;
        v.PrintOptions.ReportTitle = ProposedReportTitle(category);
        StatsReport report;
        StoreStatsSource source;
        RedoReport(report, StatsCommand::Load, source);
        EXPECT_TRUE(PrintStatsReport(report));
        const Bytes bytes = ReadFileBytes(v.PrintOptions.PrintFileName);
        const std::string text(bytes.begin(), bytes.end());
        std::vector<std::string> lines;
        for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
};

// Makes the first kick return in a team's results go the given yards.
void SetFirstKickReturn(const std::string& folder, int team, int yards) {
    const std::string path = folder + "QZPS" + std::to_string(team) + ".DAT";
    Bytes bytes = ReadFileBytes(path);
    for (std::size_t at = 0; at + kResultLen <= bytes.size(); at += kResultLen) {
        KickReturnRecord r;
        Decode(bytes.data() + at, r);
        if (r.Category.Str() != "T") continue;
        for (std::size_t k = 0; k < static_cast<std::size_t>(kMaxPlays); ++k) {
            if (r.PlayKind[k].Str() != "K") continue;
            r.PlayYards[k] = static_cast<std::int16_t>(yards);
            Encode(r, bytes.data() + at);
            WriteFileBytes(path, bytes);
            return;
        }
    }
    FAIL() << "no kick return in " << path;
}

// Where the titles after the leading fields end in a header line: the last character of each
// field.
std::vector<std::size_t> FieldEnds(const std::string& header, std::size_t from) {
    std::vector<std::size_t> ends;
    for (std::size_t at = header.find_first_not_of(' ', from); at != std::string::npos;
         at = header.find_first_not_of(' ', at)) {
        at = header.find(' ', at);
        ends.push_back((at == std::string::npos ? header.size() : at) - 1);
    }
    return ends;
}

TEST_F(SeasonPrintoutTest, ReturnsOfAHundredTeamsKeepEveryFigureApart) {
    // One kick return of the first team's first kick returner goes 9000 yards: his average and
    // his longest return fill their columns beside the figures before them on his line.
    SetFirstKickReturn(DataFolder(), 1, 9000);
    const std::vector<std::string> lines = Printed('T', ReturnsCol::KYd);
    ASSERT_GE(lines.size(), 8u);
    const std::string& header = lines[3];
    ASSERT_EQ(header.substr(0, 30), "300 Player(s)    Team         ");
    // The yards of the punt and of the kick returns are widened by one: on the first totals line
    // their five-digit totals follow the longest returns. The kick returns' average is widened by
    // his line alone (the average of the totals is short), their longest by his line and the
    // totals.
    EXPECT_EQ(header.substr(30),
              "G PRt   PAv PFC PF PTD PLg   PYd KRt    KAv KFC KF KTD  KLg   KYd");
    EXPECT_EQ(lines[5],
              "Lyle Nugent      Alder Bay    4   0   0.0   0  0   0   0     0   7 1309.6   0  0   "
              "1 9000  9167");
    // The printout ends in the totals lines and a form feed.
    const std::size_t totals = lines.size() - 3;
    EXPECT_EQ(lines[totals],
              "Totals                         1653   6.4 497 39  18  82 10550       "
              "33.4   0 23  19 9000 40105");
    EXPECT_EQ(lines[totals + 1],
              "                            400                               "
              "1202");
    // In every player's line, each field holds its figure apart from the one before it.
    const std::vector<std::size_t> ends = FieldEnds(header, 30);
    for (std::size_t n = 5; n < totals - 1; ++n) {
        const std::string& line = lines[n];
        for (std::size_t e = 0; e + 1 < ends.size(); ++e) {
            EXPECT_TRUE(line[ends[e]] == ' ' || line[ends[e] + 1] == ' ') << line;
        }
    }
}

}  // namespace
