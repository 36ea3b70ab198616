/*
 * Reads a team's records either one at a time or block by block, with the default block being a
 * single record. The store source points TeamFileNo at the team before reopening its roster and
 * results files read-only.
 */
#include "statsengine/StatsSource.h"

#include <string>

#include "store/DataFiles.h"
#include "store/Shared.h"

void StatsSource::ForEachBlock(int fileNo, const RecordBlockVisitor& visit) {
    ForEachRecord(fileNo, visit);
}

void StoreStatsSource::ReopenTeamFiles(int team) {
    // TeamFileNo must be set before the files open, since the files opened are the ones it names.
    Vars().TeamFileNo = std::to_string(team);
    CloseDataFile(kRosterFile);
    CloseDataFile(kResultsFile);
    // The data folder is looked at for an interrupted change once, before the first team's files.
    if (!folderChecked_) {
        CompleteInterruptedChange(kResultsFile);
        folderChecked_ = true;
    }
    OpenDataFileToRead(kRosterFile);
    OpenDataFileToRead(kResultsFile);
}

void StoreStatsSource::ForEachRecord(int fileNo, const RecordVisitor& visit) {
    ForEachDataRecord(fileNo, 1, visit);
}

void StoreStatsSource::ForEachBlock(int fileNo, const RecordBlockVisitor& visit) {
    ForEachDataBlock(fileNo, 1, visit);
}
