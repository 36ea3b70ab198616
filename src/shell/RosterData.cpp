/*
 * Loads, builds and saves the current team's roster and player information. Player information
 * lives in a table indexed 1..kMaxPlayerNo that is filled from the player information file, and
 * the roster lives in the shared PlayerSlotFree and PlayerNames arrays. Both file contents are
 * built in player-number order, one fixed-length record for each number that has something to
 * keep. SaveRosterAndPlayerInfo replaces the two files together.
 */
#include "shell/RosterData.h"

#include <span>

#include "services/TextHelpers.h"
#include "store/DataFiles.h"
#include "store/Shared.h"

namespace {

template <std::size_t N>
bool Blank(const FixedText<N>& text) {
    // An empty text also counts as blank.
    return text.Str().find_first_not_of(' ') == std::string::npos;
}

void Append(Bytes& content, const Bytes& record) {
    content.insert(content.end(), record.begin(), record.end());
}

}  // namespace

// An entry whose fields are all blank counts as no information and gets no record in the file.
bool PlayerInfoEntry::HasText() const {
    return !(Blank(Phone) && Blank(Address1) && Blank(Address2) && Blank(City) && Blank(State) &&
             Blank(Zip) && Blank(OtherInfo));
}

PlayerInfoTable LoadPlayerInfo() {
    PlayerInfoTable info{};
    OpenDataFile(kPlayerInfoFile);
    // Records are decoded into the shared PlayerInfoBuf, so after loading it holds the last record
    // read.
    PlayerInfoRecord& r = Vars().PlayerInfoBuf;
    ForEachDataRecord(kPlayerInfoFile, 1, [&](int, std::span<const std::uint8_t> record) {
        Decode(record.data(), r);
        // A record with a number outside 1..kMaxPlayerNo is skipped, and returning true keeps the
        // walk going; a later record with the same number overwrites an earlier one.
        if (r.PlayerNo < 1 || r.PlayerNo > kMaxPlayerNo) return true;
        PlayerInfoEntry& e = info[r.PlayerNo];
        e.Phone = r.Phone.Str();
        e.Address1 = r.Address1.Str();
        e.Address2 = r.Address2.Str();
        e.City = r.City.Str();
        e.State = r.State.Str();
        e.Zip = r.Zip.Str();
        e.OtherInfo = r.OtherInfo.Str();
        return true;
    });
    CloseDataFile(kPlayerInfoFile);
    return info;
}

Bytes PlayerInfoFileContent(const PlayerInfoTable& info) {
    Bytes content;
    for (int n = 1; n <= kMaxPlayerNo; ++n) {
        const PlayerInfoEntry& e = info[n];
        // A player whose fields have all been cleared loses their record at the next save.
        if (!e.HasText()) continue;
        PlayerInfoRecord r;
        r.PlayerNo = static_cast<std::int16_t>(n);
        r.Phone = e.Phone.Str();
        r.Address1 = e.Address1.Str();
        r.Address2 = e.Address2.Str();
        r.City = e.City.Str();
        r.State = e.State.Str();
        r.Zip = e.Zip.Str();
        r.OtherInfo = e.OtherInfo.Str();  // cut to the 70 characters of the record
        Append(content, ToBytes(r, kPlayerInfoLen));
    }
    return content;
}

void SavePlayerInfo(const PlayerInfoTable& info) {
    const Bytes content = PlayerInfoFileContent(info);
    OpenDataFile(kPlayerInfoFile);
    ReplaceDataFile(kPlayerInfoFile, content);
    CloseDataFile(kPlayerInfoFile);
}

Bytes RosterFileContent() {
    const Shared& v = Vars();
    Bytes content;
    for (int n = 1; n <= kMaxPlayerNo; ++n) {
        // A free slot ('Y') writes nothing, so the file holds only numbers on the roster.
        if (v.PlayerSlotFree[n] == 'Y') continue;
        RosterRecord r;
        r.PlayerNo = static_cast<std::int16_t>(n);
        r.PlayerName = v.PlayerNames[n];
        Append(content, ToBytes(r, kRosterLen));
    }
    return content;
}

void SaveRosterAndPlayerInfo(const PlayerInfoTable& info) {
    const Bytes roster = RosterFileContent();
    const Bytes playerInfo = PlayerInfoFileContent(info);
    // The roster file is left open when it already was; the player information file is closed
    // after the replace.
    if (!IsDataFileOpen(kRosterFile)) OpenDataFile(kRosterFile);
    OpenDataFile(kPlayerInfoFile);
    ReplaceDataFiles({{kRosterFile, &roster}, {kPlayerInfoFile, &playerInfo}});
    CloseDataFile(kPlayerInfoFile);
}

std::string PlayerListEntry(int number) {
    std::string digits = std::to_string(number);
    // Numbers below 10 get one extra leading blank before their padded digits.
    std::string text = (number < 10 ? " " : "") + PadString(digits, 2, "L");
    // A free slot shows underscores in place of a name; a taken slot shows its name fitted to 17
    // characters.
    if (Vars().PlayerSlotFree[number] == 'Y') return text + " ____________________";
    return text + " " + FixedText<17>(Vars().PlayerNames[number]).Str();
}
