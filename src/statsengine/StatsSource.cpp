#include "statsengine/StatsSource.h"

#include "store/DataFiles.h"

void StoreStatsSource::ReopenTeamFiles() {
    CloseDataFile(kRosterFile);
    CloseDataFile(kResultsFile);
    OpenDataFile(kRosterFile);
    OpenDataFile(kResultsFile);
}

void StoreStatsSource::ForEachRecord(int fileNo, const StatsRecordVisitor& visit) {
    const int records = DataFileRecordCount(fileNo);
    Bytes image(DataFileRecordLength(fileNo), 0);
    for (int recordNo = 1; recordNo <= records; ++recordNo) {
        if (fileNo == kRosterFile) {
            RosterRecord roster;
            GetPutRoster("G", recordNo, roster);
            Encode(roster, image.data());
        } else {
            PlayerResultRecord result;
            GetPutResult("G", recordNo, result);
            Encode(result, image.data());
        }
        if (!visit(recordNo, image)) return;
    }
}
