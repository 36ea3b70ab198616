/*
 * Turns each stored record type into its fixed byte layout and back. Each Encode writes every
 * field at a fixed offset of a buffer, and the matching Decode reads the same offsets, so the two
 * must change together. Fields are packed with no alignment, so a two-byte number may start at an
 * odd offset. The newer settings record puts its added fields after the old layout, and both
 * result kinds begin with the same leading bytes that ResultHeader alone covers.
 */
#include "store/Records.h"

// p must point to a buffer that holds the whole layout. A field's width is the gap to the next
// offset: the game type names fill bytes 2 to 71, and PassSortCol takes 312 and 313 with its
// one-byte direction at 314. That puts RecvSortCol at the odd offset 315.
void Encode(const OldSettingsRecord& r, std::uint8_t* p) {
    PutI16(p, 0, r.SaveMark);
    PutTexts(p, 2, r.GameTypeNames);
    PutTexts(p, 72, r.PassUserCols);
    PutTexts(p, 90, r.RecvUserCols);
    PutTexts(p, 108, r.RushUserCols);
    PutI16s(p, 126, r.PassColumns);
    PutI16s(p, 188, r.RecvColumns);
    PutI16s(p, 250, r.RushColumns);
    PutI16(p, 312, r.PassSortCol);
    PutText(p, 314, r.PassSortDir);
    PutI16(p, 315, r.RecvSortCol);
    PutText(p, 317, r.RecvSortDir);
    PutI16(p, 318, r.RushSortCol);
    PutText(p, 320, r.RushSortDir);
    PutText(p, 321, r.Reserved1);
    PutText(p, 329, r.DataPath);
    PutText(p, 474, r.FormatPath);
    PutI16(p, 619, r.TitleFontSize);
    PutI16(p, 621, r.TitleBold);
    PutI16(p, 623, r.ReportFontSize);
    PutI16(p, 625, r.ReportBold);
    PutI16(p, 627, r.Reserved2);
    PutText(p, 629, r.Reserved5);
    PutI16(p, 636, r.LinesPerPage);
    PutText(p, 638, r.Reserved3);
}

// Reads exactly the offsets Encode writes, so an encoded record decodes back field for field.
void Decode(const std::uint8_t* p, OldSettingsRecord& r) {
    r.SaveMark = GetI16(p, 0);
    GetTexts(p, 2, r.GameTypeNames);
    GetTexts(p, 72, r.PassUserCols);
    GetTexts(p, 90, r.RecvUserCols);
    GetTexts(p, 108, r.RushUserCols);
    GetI16s(p, 126, r.PassColumns);
    GetI16s(p, 188, r.RecvColumns);
    GetI16s(p, 250, r.RushColumns);
    r.PassSortCol = GetI16(p, 312);
    GetText(p, 314, r.PassSortDir);
    r.RecvSortCol = GetI16(p, 315);
    GetText(p, 317, r.RecvSortDir);
    r.RushSortCol = GetI16(p, 318);
    GetText(p, 320, r.RushSortDir);
    GetText(p, 321, r.Reserved1);
    GetText(p, 329, r.DataPath);
    GetText(p, 474, r.FormatPath);
    r.TitleFontSize = GetI16(p, 619);
    r.TitleBold = GetI16(p, 621);
    r.ReportFontSize = GetI16(p, 623);
    r.ReportBold = GetI16(p, 625);
    r.Reserved2 = GetI16(p, 627);
    GetText(p, 629, r.Reserved5);
    r.LinesPerPage = GetI16(p, 636);
    GetText(p, 638, r.Reserved3);
}

namespace {

// The leading bytes of every result record: the game number at 0 and the player number at 2, two
// bytes each. Then the category, status and game type take one byte each at 4, 5 and 6, and the
// special selection starts at 7.
template <class R>
void EncodeHeader(const R& r, std::uint8_t* p) {
    PutI16(p, 0, r.GameNo);
    PutI16(p, 2, r.PlayerNo);
    PutText(p, 4, r.Category);
    PutText(p, 5, r.Status);
    PutText(p, 6, r.GameType);
    PutText(p, 7, r.SpecialSelect);
}

template <class R>
void DecodeHeader(const std::uint8_t* p, R& r) {
    r.GameNo = GetI16(p, 0);
    r.PlayerNo = GetI16(p, 2);
    GetText(p, 4, r.Category);
    GetText(p, 5, r.Status);
    GetText(p, 6, r.GameType);
    GetText(p, 7, r.SpecialSelect);
}

// Copies the six header fields by name, so it works for any record type with members of these
// names.
template <class R>
void ApplyHeader(R& r, const ResultHeader& h) {
    r.GameNo = h.GameNo;
    r.PlayerNo = h.PlayerNo;
    r.Category = h.Category;
    r.Status = h.Status;
    r.GameType = h.GameType;
    r.SpecialSelect = h.SpecialSelect;
}

// The reverse of ApplyHeader: a ResultHeader holding only the record's six leading fields.
template <class R>
ResultHeader MakeHeader(const R& r) {
    ResultHeader h;
    h.GameNo = r.GameNo;
    h.PlayerNo = r.PlayerNo;
    h.Category = r.Category;
    h.Status = r.Status;
    h.GameType = r.GameType;
    h.SpecialSelect = r.SpecialSelect;
    return h;
}

}  // namespace

// category picks one of six groups in this order: 0 Pass, 1 Recv, 2 Rush, 3 Def, 4 Kick, 5 Ret. It
// must be 0 to 5. The reference points into this record and lives as long as the record does.
UserColNames& SettingsRecord::UserCols(int category) {
    UserColNames* all[] = {&PassUserCols, &RecvUserCols, &RushUserCols,
                           &DefUserCols,  &KickUserCols, &RetUserCols};
    return *all[category];
}

// Same category order and range as UserCols.
ColumnList& SettingsRecord::Columns(int category) {
    ColumnList* all[] = {&PassColumns, &RecvColumns, &RushColumns,
                         &DefColumns,  &KickColumns, &RetColumns};
    return *all[category];
}

std::int16_t& SettingsRecord::SortCol(int category) {
    std::int16_t* all[] = {&PassSortCol, &RecvSortCol, &RushSortCol,
                           &DefSortCol,  &KickSortCol, &RetSortCol};
    return *all[category];
}

FixedText<1>& SettingsRecord::SortDir(int category) {
    FixedText<1>* all[] = {&PassSortDir, &RecvSortDir, &RushSortDir,
                           &DefSortDir,  &KickSortDir, &RetSortDir};
    return *all[category];
}

// Writes the old layout first through the base part, so a new settings record begins with the same
// bytes as an old one. The added Def, Kick and Ret groups follow from offset 669, each as names,
// columns, sort column and direction, like the first three groups.
void Encode(const SettingsRecord& r, std::uint8_t* p) {
    Encode(static_cast<const OldSettingsRecord&>(r), p);
    PutTexts(p, 669, r.DefUserCols);
    PutTexts(p, 687, r.KickUserCols);
    PutTexts(p, 705, r.RetUserCols);
    PutI16s(p, 723, r.DefColumns);
    PutI16s(p, 785, r.KickColumns);
    PutI16s(p, 847, r.RetColumns);
    PutI16(p, 909, r.DefSortCol);
    PutText(p, 911, r.DefSortDir);
    PutI16(p, 912, r.KickSortCol);
    PutText(p, 914, r.KickSortDir);
    PutI16(p, 915, r.RetSortCol);
    PutText(p, 917, r.RetSortDir);
    PutText(p, 918, r.Reserved4);
}

// Decodes the old part from the same bytes, then mirrors Encode from 669 on.
void Decode(const std::uint8_t* p, SettingsRecord& r) {
    Decode(p, static_cast<OldSettingsRecord&>(r));
    GetTexts(p, 669, r.DefUserCols);
    GetTexts(p, 687, r.KickUserCols);
    GetTexts(p, 705, r.RetUserCols);
    GetI16s(p, 723, r.DefColumns);
    GetI16s(p, 785, r.KickColumns);
    GetI16s(p, 847, r.RetColumns);
    r.DefSortCol = GetI16(p, 909);
    GetText(p, 911, r.DefSortDir);
    r.KickSortCol = GetI16(p, 912);
    GetText(p, 914, r.KickSortDir);
    r.RetSortCol = GetI16(p, 915);
    GetText(p, 917, r.RetSortDir);
    GetText(p, 918, r.Reserved4);
}

// The team name takes bytes 0 to 24, the short name 25 to 34, and the reserved text starts at 35.
void Encode(const TeamRecord& r, std::uint8_t* p) {
    PutText(p, 0, r.TeamName);
    PutText(p, 25, r.ShortName);
    PutText(p, 35, r.Reserved);
}

void Decode(const std::uint8_t* p, TeamRecord& r) {
    GetText(p, 0, r.TeamName);
    GetText(p, 25, r.ShortName);
    GetText(p, 35, r.Reserved);
}

// The number and name sit at the named offsets; only the reserved text has a literal offset, 19.
void Encode(const RosterRecord& r, std::uint8_t* p) {
    PutI16(p, kRosterPlayerNoAt, r.PlayerNo);
    PutText(p, kRosterNameAt, r.PlayerName);
    PutText(p, 19, r.Reserved);
}

void Decode(const std::uint8_t* p, RosterRecord& r) {
    r.PlayerNo = GetI16(p, kRosterPlayerNoAt);
    GetText(p, kRosterNameAt, r.PlayerName);
    GetText(p, 19, r.Reserved);
}

void Encode(const PlayerInfoRecord& r, std::uint8_t* p) {
    PutI16(p, 0, r.PlayerNo);
    PutText(p, 2, r.Phone);
    PutText(p, 22, r.Address1);
    PutText(p, 62, r.Address2);
    PutText(p, 102, r.City);
    PutText(p, 122, r.Reserved1);
    PutText(p, 142, r.State);
    PutText(p, 147, r.Reserved2);
    PutText(p, 167, r.Zip);
    PutText(p, 177, r.Reserved3);
    PutText(p, 197, r.OtherInfo);
    PutText(p, 267, r.Reserved4);
}

void Decode(const std::uint8_t* p, PlayerInfoRecord& r) {
    r.PlayerNo = GetI16(p, 0);
    GetText(p, 2, r.Phone);
    GetText(p, 22, r.Address1);
    GetText(p, 62, r.Address2);
    GetText(p, 102, r.City);
    GetText(p, 122, r.Reserved1);
    GetText(p, 142, r.State);
    GetText(p, 147, r.Reserved2);
    GetText(p, 167, r.Zip);
    GetText(p, 177, r.Reserved3);
    GetText(p, 197, r.OtherInfo);
    GetText(p, 267, r.Reserved4);
}

// Status is the one byte at 2, the date takes six bytes from 3 and the location twenty from 9. The
// score lists, game type and special selection use named offsets, Home is written at 133 and
// Overtime at 135.
void Encode(const GameRecord& r, std::uint8_t* p) {
    PutI16(p, 0, r.GameNo);
    PutText(p, 2, r.Status);
    PutText(p, 3, r.GameDate);
    PutText(p, 9, r.Location);
    PutText(p, 29, r.Opponent);
    PutI16s(p, kGameOppScoresAt, r.OppScores);
    PutI16s(p, kGameTeamScoresAt, r.TeamScores);
    PutText(p, 74, r.Comment);
    PutText(p, kGameTypeAt, r.GameType);
    PutText(p, 133, r.Home);
    PutText(p, kGameSpecialAt, r.SpecialSelect);
    PutI16(p, 135, r.Overtime);
    PutText(p, 137, r.Reserved);
}

void Decode(const std::uint8_t* p, GameRecord& r) {
    r.GameNo = GetI16(p, 0);
    GetText(p, 2, r.Status);
    GetText(p, 3, r.GameDate);
    GetText(p, 9, r.Location);
    GetText(p, 29, r.Opponent);
    GetI16s(p, kGameOppScoresAt, r.OppScores);
    GetI16s(p, kGameTeamScoresAt, r.TeamScores);
    GetText(p, 74, r.Comment);
    GetText(p, kGameTypeAt, r.GameType);
    GetText(p, 133, r.Home);
    GetText(p, kGameSpecialAt, r.SpecialSelect);
    r.Overtime = GetI16(p, 135);
    GetText(p, 137, r.Reserved);
}

// Writes only the leading header bytes, so the rest of a buffer that holds a full result record is
// left as it was.
void Encode(const ResultHeader& r, std::uint8_t* p) {
    EncodeHeader(r, p);
}
// Reads just the leading bytes that both result kinds start with.
void Decode(const std::uint8_t* p, ResultHeader& r) {
    DecodeHeader(p, r);
}

// Writes the header first, then each count at its named offset. DefSacks is the one value stored
// as a 32-bit float, so it can hold a fraction.
void Encode(const PlayerResultRecord& r, std::uint8_t* p) {
    EncodeHeader(r, p);
    PutI16(p, kResultFirstDownsAt, r.FirstDowns);
    PutI16(p, kResultBigPlaysAt, r.BigPlays);
    PutI16(p, kResultFumblesAt, r.Fumbles);
    PutI16(p, kResultFumblesLostAt, r.FumblesLost);
    PutI16(p, kResultLongestAt, r.Longest);
    PutI16(p, kResultPenaltiesAt, r.Penalties);
    PutI16(p, kResultTouchdownsAt, r.Touchdowns);
    PutI16(p, kResultYardsAt, r.Yards);
    PutI16(p, kResultExtraPointsAt, r.ExtraPoints);
    PutI16(p, kResultAttemptsAt, r.Attempts);
    PutI16(p, kResultCompletionsAt, r.Completions);
    PutI16(p, kResultInterceptionsAt, r.Interceptions);
    PutI16(p, kResultSacksAt, r.Sacks);
    PutI16(p, kResultReceptionsAt, r.Receptions);
    PutI16(p, kResultYardsAfterCatchAt, r.YardsAfterCatch);
    PutI16(p, kResultTargetsAt, r.Targets);
    PutI16(p, kResultReserved1At, r.Reserved1);
    PutI16(p, kResultRushesAt, r.Rushes);
    PutI16(p, kResultYardsLostAt, r.YardsLost);
    PutI16s(p, kResultUserValuesAt, r.UserValues);
    PutI16(p, kResultSoloTacklesAt, r.SoloTackles);
    PutI16(p, kResultAssistsAt, r.Assists);
    PutI16(p, kResultBlockedPassesAt, r.BlockedPasses);
    PutI16(p, kResultHurriesAt, r.Hurries);
    PutF32(p, kResultDefSacksAt, r.DefSacks);
    PutText(p, kResultReserved2At, r.Reserved2);
}

// Mirrors Encode field for field and reads DefSacks back with GetF32.
void Decode(const std::uint8_t* p, PlayerResultRecord& r) {
    DecodeHeader(p, r);
    r.FirstDowns = GetI16(p, kResultFirstDownsAt);
    r.BigPlays = GetI16(p, kResultBigPlaysAt);
    r.Fumbles = GetI16(p, kResultFumblesAt);
    r.FumblesLost = GetI16(p, kResultFumblesLostAt);
    r.Longest = GetI16(p, kResultLongestAt);
    r.Penalties = GetI16(p, kResultPenaltiesAt);
    r.Touchdowns = GetI16(p, kResultTouchdownsAt);
    r.Yards = GetI16(p, kResultYardsAt);
    r.ExtraPoints = GetI16(p, kResultExtraPointsAt);
    r.Attempts = GetI16(p, kResultAttemptsAt);
    r.Completions = GetI16(p, kResultCompletionsAt);
    r.Interceptions = GetI16(p, kResultInterceptionsAt);
    r.Sacks = GetI16(p, kResultSacksAt);
    r.Receptions = GetI16(p, kResultReceptionsAt);
    r.YardsAfterCatch = GetI16(p, kResultYardsAfterCatchAt);
    r.Targets = GetI16(p, kResultTargetsAt);
    r.Reserved1 = GetI16(p, kResultReserved1At);
    r.Rushes = GetI16(p, kResultRushesAt);
    r.YardsLost = GetI16(p, kResultYardsLostAt);
    GetI16s(p, kResultUserValuesAt, r.UserValues);
    r.SoloTackles = GetI16(p, kResultSoloTacklesAt);
    r.Assists = GetI16(p, kResultAssistsAt);
    r.BlockedPasses = GetI16(p, kResultBlockedPassesAt);
    r.Hurries = GetI16(p, kResultHurriesAt);
    r.DefSacks = GetF32(p, kResultDefSacksAt);
    GetText(p, kResultReserved2At, r.Reserved2);
}

// After the header come the user values and three parallel lists, each at its named offset: the
// play kinds as texts, and their yards and flags as two-byte numbers. The reserved text is at 108.
void Encode(const KickReturnRecord& r, std::uint8_t* p) {
    EncodeHeader(r, p);
    PutI16s(p, kKickUserValuesAt, r.UserValues);
    PutTexts(p, kKickPlayKindsAt, r.PlayKind);
    PutI16s(p, kKickPlayYardsAt, r.PlayYards);
    PutI16s(p, kKickPlayFlagsAt, r.PlayFlags);
    PutText(p, 108, r.Reserved);
}

void Decode(const std::uint8_t* p, KickReturnRecord& r) {
    DecodeHeader(p, r);
    GetI16s(p, kKickUserValuesAt, r.UserValues);
    GetTexts(p, kKickPlayKindsAt, r.PlayKind);
    GetI16s(p, kKickPlayYardsAt, r.PlayYards);
    GetI16s(p, kKickPlayFlagsAt, r.PlayFlags);
    GetText(p, 108, r.Reserved);
}

// Category and status take one byte each and the title twenty bytes from 2. The sort column takes
// two bytes at 22, its direction one byte at 24, and the column list starts at 25.
void Encode(const ReportFormat& r, std::uint8_t* p) {
    PutText(p, 0, r.Category);
    PutText(p, 1, r.Status);
    PutText(p, 2, r.Title);
    PutI16(p, 22, r.SortCol);
    PutText(p, 24, r.SortDir);
    PutI16s(p, 25, r.Columns);
}

void Decode(const std::uint8_t* p, ReportFormat& r) {
    GetText(p, 0, r.Category);
    GetText(p, 1, r.Status);
    GetText(p, 2, r.Title);
    r.SortCol = GetI16(p, 22);
    GetText(p, 24, r.SortDir);
    GetI16s(p, 25, r.Columns);
}

// Both result kinds give and take their header through the same templates, so a header taken from
// one kind can be set on the other.
ResultHeader HeaderOf(const PlayerResultRecord& r) {
    return MakeHeader(r);
}
ResultHeader HeaderOf(const KickReturnRecord& r) {
    return MakeHeader(r);
}
void SetHeader(PlayerResultRecord& r, const ResultHeader& h) {
    ApplyHeader(r, h);
}
void SetHeader(KickReturnRecord& r, const ResultHeader& h) {
    ApplyHeader(r, h);
}

// Assigning through the base reference copies exactly the old fields. The added groups then get
// fixed defaults, and any field not set here keeps what a new SettingsRecord starts with.
SettingsRecord ConvertOldSettings(const OldSettingsRecord& old) {
    SettingsRecord s;
    static_cast<OldSettingsRecord&>(s) = old;
    s.Reserved1 = "";
    s.Reserved3 = "";
    // Reserved4 starts blank.
    for (int i = 0; i < 6; ++i) {
        // Builds the digit '1' + i: i = 0 gives "1", so the names run D1 to D6, K1 to K6 and T1 to
        // T6.
        const std::string digit(1, static_cast<char>('1' + i));
        s.DefUserCols[i] = "D" + digit;
        s.KickUserCols[i] = "K" + digit;
        s.RetUserCols[i] = "T" + digit;
    }
    // Def gets columns 1 to 12 in order, and Ret below gets columns 1 to 15. Later entries keep
    // their initial values.
    for (int i = 0; i < 12; ++i)
        s.DefColumns[i] = static_cast<std::int16_t>(i + 1);
    // Only the first seven Kick entries are set, to these column numbers.
    const std::int16_t kick[] = {1, 2, 4, 9, 10, 11, 17};
    for (std::size_t i = 0; i < std::size(kick); ++i)
        s.KickColumns[i] = kick[i];
    for (int i = 0; i < 15; ++i)
        s.RetColumns[i] = static_cast<std::int16_t>(i + 1);
    // Each added group sorts with direction "D": on column 2 for Def, and on column 1 for Kick and
    // Ret.
    s.DefSortCol = 2;
    s.DefSortDir = "D";
    s.KickSortCol = 1;
    s.KickSortDir = "D";
    s.RetSortCol = 1;
    s.RetSortDir = "D";
    return s;
}
