#pragma once
// Where the statistics computation reads a team's roster and results: the data files through
// the store (StoreStatsSource), or records that a test holds in memory.

#include "store/DataFiles.h"

class StatsSource {
  public:
    virtual ~StatsSource() = default;
    // Closes the roster (3) and results (5) files and opens them again under the same numbers,
    // for the given team.
    virtual void ReopenTeamFiles(int team) = 0;
    // Hands every whole record of an open file (kRosterFile or kResultsFile) in file order,
    // until visit returns false or the records end. A partial record at the end is not read.
    virtual void ForEachRecord(int fileNo, const RecordVisitor& visit) = 0;
    // The same a block of records at a time (the records one after another); by default each
    // record is a block of its own.
    virtual void ForEachBlock(int fileNo, const RecordBlockVisitor& visit);
};

// The open data files of the store (a team's files are those TeamFileNo names, which
// ReopenTeamFiles sets); file errors go to the store's file-error handling. The
// files it opens again are opened to read only, each read in one block (one source serves one
// computation: it looks for an interrupted change in the data folder before the first).
class StoreStatsSource : public StatsSource {
  public:
    void ReopenTeamFiles(int team) override;
    void ForEachRecord(int fileNo, const RecordVisitor& visit) override;
    void ForEachBlock(int fileNo, const RecordBlockVisitor& visit) override;

  private:
    bool folderChecked_ = false;
};
