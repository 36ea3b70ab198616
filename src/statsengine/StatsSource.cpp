#include "statsengine/StatsSource.h"

#include "store/DataFiles.h"

void StoreStatsSource::ReopenTeamFiles() {
    CloseDataFile(kRosterFile);
    CloseDataFile(kResultsFile);
    OpenDataFile(kRosterFile);
    OpenDataFile(kResultsFile);
}

void StoreStatsSource::ForEachRecord(int fileNo, const RecordVisitor& visit) {
    ForEachDataRecord(fileNo, 1, visit);
}
