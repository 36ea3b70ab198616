/*
 * Renumbers a player across the current team's results, roster and player information.
 * ChangePlayerNumber checks the new number, reads the whole results file and refuses a number that
 * already has active results. It then rewrites the result headers in memory, moves the roster slot
 * in the shared mirror and the caller's info entry, and replaces all three files in one
 * ReplaceDataFiles call. The shared roster and the caller's table are changed before the files are
 * written.
 */
#include "shell/PlayerNumberMove.h"

#include "store/DataFiles.h"
#include "store/Host.h"
#include "store/Shared.h"

namespace {

template <class Visit>
void ForEachHeader(const Bytes& results, Visit visit) {
    // A trailing part shorter than kResultLen is not visited.
    const std::size_t count = results.size() / kResultLen;
    for (std::size_t i = 0; i < count; ++i) {
        ResultHeader h;
        Decode(results.data() + i * kResultLen, h);
        // A visit that returns false ends the walk early.
        if (!visit(i, h)) return;
    }
}

bool Refuse(const char* message) {
    Ask(message, "New Player Number Invalid");
    return false;
}

}  // namespace

bool HasActiveResults(const Bytes& results, int playerNo) {
    bool found = false;
    ForEachHeader(results, [&](std::size_t, const ResultHeader& h) {
        // found is reset for each record, but the walk stops at the first match, so it ends true
        // only when one exists.
        found = h.PlayerNo == playerNo && h.Status.Code() == 'A';
        return !found;
    });
    return found;
}

Bytes MoveResultRecords(const Bytes& results, int oldNo, int newNo) {
    // Working on a copy keeps every byte outside the changed headers as it was.
    Bytes moved = results;
    ForEachHeader(results, [&](std::size_t i, ResultHeader h) {
        if (h.PlayerNo == oldNo) {
            h.PlayerNo = static_cast<std::int16_t>(newNo);
            Encode(h, moved.data() + i * kResultLen);
        }
        return true;
    });
    return moved;
}

void MoveRosterEntry(int oldNo, int newNo) {
    Shared& v = Vars();
    // A free old slot still moves: the new number is marked free too, so no roster name is left
    // under the new number.
    if (v.PlayerSlotFree[oldNo] != 'Y') {
        v.PlayerSlotFree[newNo] = 'N';
        v.PlayerNames[newNo] = v.PlayerNames[oldNo];
        v.PlayerSlotFree[oldNo] = 'Y';
        v.PlayerNames[oldNo] = PlaceholderName(oldNo);
    } else {
        v.PlayerSlotFree[newNo] = 'Y';
        v.PlayerNames[newNo] = PlaceholderName(newNo);
    }
}

void MovePlayerInfo(PlayerInfoTable& info, int oldNo, int newNo) {
    info[newNo] = info[oldNo];
    info[oldNo] = PlayerInfoEntry{};
}

bool ChangePlayerNumber(int oldNo, int newNo, PlayerInfoTable& info) {
    // An old number out of range returns false without a message.
    if (oldNo < 1 || oldNo > kMaxPlayerNo) return false;
    if (newNo < 1 || newNo > kMaxPlayerNo) return Refuse("Must be 1 to 99!");
    if (newNo == oldNo) return Refuse("Same as old player number!");
    // The results file is opened only when it is closed, and it is left open afterwards.
    if (!IsDataFileOpen(kResultsFile)) OpenDataFile(kResultsFile);
    const Bytes results = ReadWholeDataFile(kResultsFile);
    if (HasActiveResults(results, newNo)) return Refuse("Games already recorded for new number!");

    host().SetBusyPointer(true);
    const Bytes moved = MoveResultRecords(results, oldNo, newNo);
    MoveRosterEntry(oldNo, newNo);
    MovePlayerInfo(info, oldNo, newNo);
    // The results, the roster and the player information move together: the three files are
    // replaced only when all three new contents are written.
    const Bytes roster = RosterFileContent();
    const Bytes playerInfo = PlayerInfoFileContent(info);
    if (!IsDataFileOpen(kRosterFile)) OpenDataFile(kRosterFile);
    // The player information file is opened just for the replace and closed again right after it.
    OpenDataFile(kPlayerInfoFile);
    ReplaceDataFiles(
        {{kResultsFile, &moved}, {kRosterFile, &roster}, {kPlayerInfoFile, &playerInfo}});
    CloseDataFile(kPlayerInfoFile);
    host().SetBusyPointer(false);
    return true;
}
