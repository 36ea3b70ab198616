#pragma once
// The fixed-length records of the settings file and the data files, and their byte codecs.
// Every field is encoded at its own byte offset, 16-bit integers and 32-bit floats
// little-endian, texts as blank-padded Windows-1252. Arrays are indexed from 0 here
// (entry 1 of a field is element 0).

#include <array>
#include <cstdint>

#include "store/ByteCodec.h"
#include "store/FixedText.h"

constexpr std::size_t kSettingsLen = 1018;
constexpr std::size_t kOldSettingsLen = 669;
constexpr std::size_t kTeamLen = 40;
constexpr std::size_t kOldTeamLen = 25;
constexpr std::size_t kRosterLen = 201;
constexpr std::size_t kOldRosterLen = 16;
constexpr std::size_t kPlayerInfoLen = 500;
constexpr std::size_t kGameLen = 200;
constexpr std::size_t kResultLen = 110;
constexpr std::size_t kReportFormatLen = 167;

// Offsets of the fields that passes over whole files change in place (the game number, status
// and special-select mark of a game record; the header fields of a results record), or read
// alone (the scores and game type of a game, the number and name of a roster record, the fields
// of a results record).
constexpr std::size_t kGameNoAt = 0;
constexpr std::size_t kGameStatusAt = 2;
constexpr std::size_t kGameOppScoresAt = 54;   // five values
constexpr std::size_t kGameTeamScoresAt = 64;  // five values
constexpr std::size_t kGameTypeAt = 132;
constexpr std::size_t kGameSpecialAt = 134;
constexpr std::size_t kResultGameNoAt = 0;
constexpr std::size_t kResultPlayerNoAt = 2;
constexpr std::size_t kResultCategoryAt = 4;
constexpr std::size_t kResultStatusAt = 5;
constexpr std::size_t kResultGameTypeAt = 6;
constexpr std::size_t kResultSpecialAt = 7;
constexpr std::size_t kRosterPlayerNoAt = 0;
constexpr std::size_t kRosterNameAt = 2;
// The fields of a results record of layout A after its header (PlayerResultRecord).
constexpr std::size_t kResultFirstDownsAt = 8;
constexpr std::size_t kResultBigPlaysAt = 10;
constexpr std::size_t kResultFumblesAt = 12;
constexpr std::size_t kResultFumblesLostAt = 14;
constexpr std::size_t kResultLongestAt = 16;
constexpr std::size_t kResultPenaltiesAt = 18;
constexpr std::size_t kResultTouchdownsAt = 20;
constexpr std::size_t kResultYardsAt = 22;
constexpr std::size_t kResultExtraPointsAt = 24;
constexpr std::size_t kResultAttemptsAt = 26;
constexpr std::size_t kResultCompletionsAt = 28;
constexpr std::size_t kResultInterceptionsAt = 30;
constexpr std::size_t kResultSacksAt = 32;
constexpr std::size_t kResultReceptionsAt = 34;
constexpr std::size_t kResultYardsAfterCatchAt = 36;
constexpr std::size_t kResultTargetsAt = 38;
constexpr std::size_t kResultReserved1At = 40;
constexpr std::size_t kResultRushesAt = 42;
constexpr std::size_t kResultYardsLostAt = 44;
constexpr std::size_t kResultUserValuesAt = 46;  // five values
constexpr std::size_t kResultSoloTacklesAt = 56;
constexpr std::size_t kResultAssistsAt = 58;
constexpr std::size_t kResultBlockedPassesAt = 60;
constexpr std::size_t kResultHurriesAt = 62;
constexpr std::size_t kResultDefSacksAt = 64;  // a 32-bit float
constexpr std::size_t kResultReserved2At = 68;
// The fields of a results record of layout B after its header (KickReturnRecord).
constexpr std::size_t kKickUserValuesAt = 8;  // five values
constexpr std::size_t kKickPlayKindsAt = 18;  // 18 one-character kinds
constexpr std::size_t kKickPlayYardsAt = 36;  // 18 values
constexpr std::size_t kKickPlayFlagsAt = 72;  // 18 values

constexpr int kTeamCount = 100;
constexpr int kMaxPlayerNo = 99;
constexpr int kMaxPlays = 18;

using UserColNames = std::array<FixedText<3>, 6>;
using ColumnList = std::array<std::int16_t, 31>;

// The older 669-byte settings layout, which is also the first part of the settings record.
struct OldSettingsRecord {
    std::int16_t SaveMark = 0;
    std::array<FixedText<10>, 7> GameTypeNames;
    UserColNames PassUserCols, RecvUserCols, RushUserCols;
    ColumnList PassColumns{}, RecvColumns{}, RushColumns{};
    std::int16_t PassSortCol = 0;
    FixedText<1> PassSortDir;
    std::int16_t RecvSortCol = 0;
    FixedText<1> RecvSortDir;
    std::int16_t RushSortCol = 0;
    FixedText<1> RushSortDir;
    FixedText<8> Reserved1;
    FixedText<145> DataPath;
    FixedText<145> FormatPath;
    std::int16_t TitleFontSize = 0;
    std::int16_t TitleBold = 0;
    std::int16_t ReportFontSize = 0;
    std::int16_t ReportBold = 0;
    std::int16_t Reserved2 = 0;
    FixedText<7> Reserved5;
    std::int16_t LinesPerPage = 0;
    FixedText<31> Reserved3;

    bool operator==(const OldSettingsRecord&) const = default;
};

// The settings record (CRQZ.INI): the older layout followed by the fields of Defense, Kicking
// and Returns.
struct SettingsRecord : OldSettingsRecord {
    UserColNames DefUserCols, KickUserCols, RetUserCols;
    ColumnList DefColumns{}, KickColumns{}, RetColumns{};
    std::int16_t DefSortCol = 0;
    FixedText<1> DefSortDir;
    std::int16_t KickSortCol = 0;
    FixedText<1> KickSortDir;
    std::int16_t RetSortCol = 0;
    FixedText<1> RetSortDir;
    FixedText<100> Reserved4;

    // The per-category fields by category index 0..5 (Passing .. Returns).
    UserColNames& UserCols(int category);
    ColumnList& Columns(int category);
    std::int16_t& SortCol(int category);
    FixedText<1>& SortDir(int category);

    bool operator==(const SettingsRecord&) const = default;
};

struct TeamRecord {
    FixedText<25> TeamName;
    FixedText<10> ShortName;
    FixedText<5> Reserved;

    bool operator==(const TeamRecord&) const = default;
};

struct RosterRecord {
    std::int16_t PlayerNo = 0;
    FixedText<17> PlayerName;
    FixedText<182> Reserved;

    bool operator==(const RosterRecord&) const = default;
};

struct PlayerInfoRecord {
    std::int16_t PlayerNo = 0;
    FixedText<20> Phone;
    FixedText<40> Address1;
    FixedText<40> Address2;
    FixedText<20> City;
    FixedText<20> Reserved1;
    FixedText<5> State;
    FixedText<20> Reserved2;
    FixedText<10> Zip;
    FixedText<20> Reserved3;
    FixedText<70> OtherInfo;
    FixedText<233> Reserved4;

    bool operator==(const PlayerInfoRecord&) const = default;
};

struct GameRecord {
    std::int16_t GameNo = 0;
    FixedText<1> Status;
    FixedText<6> GameDate;
    FixedText<20> Location;
    FixedText<25> Opponent;
    std::array<std::int16_t, 5> OppScores{};
    std::array<std::int16_t, 5> TeamScores{};
    FixedText<58> Comment;
    FixedText<1> GameType;
    FixedText<1> Home;
    FixedText<1> SpecialSelect;
    std::int16_t Overtime = 0;
    FixedText<63> Reserved;

    bool operator==(const GameRecord&) const = default;
};

// The first 8 bytes of every record of a results file, in both layouts.
struct ResultHeader {
    std::int16_t GameNo = 0;
    std::int16_t PlayerNo = 0;
    FixedText<1> Category;
    FixedText<1> Status;
    FixedText<1> GameType;
    FixedText<1> SpecialSelect;

    bool operator==(const ResultHeader&) const = default;
};

// Results of Passing, Receiving, Rushing and Defense.
struct PlayerResultRecord {
    std::int16_t GameNo = 0;
    std::int16_t PlayerNo = 0;
    FixedText<1> Category;
    FixedText<1> Status;
    FixedText<1> GameType;
    FixedText<1> SpecialSelect;
    std::int16_t FirstDowns = 0;
    std::int16_t BigPlays = 0;
    std::int16_t Fumbles = 0;
    std::int16_t FumblesLost = 0;
    std::int16_t Longest = 0;
    std::int16_t Penalties = 0;
    std::int16_t Touchdowns = 0;
    std::int16_t Yards = 0;
    std::int16_t ExtraPoints = 0;
    std::int16_t Attempts = 0;
    std::int16_t Completions = 0;
    std::int16_t Interceptions = 0;
    std::int16_t Sacks = 0;
    std::int16_t Receptions = 0;
    std::int16_t YardsAfterCatch = 0;
    std::int16_t Targets = 0;
    std::int16_t Reserved1 = 0;
    std::int16_t Rushes = 0;
    std::int16_t YardsLost = 0;
    std::array<std::int16_t, 5> UserValues{};
    std::int16_t SoloTackles = 0;
    std::int16_t Assists = 0;
    std::int16_t BlockedPasses = 0;
    std::int16_t Hurries = 0;
    float DefSacks = 0;
    FixedText<42> Reserved2;

    bool operator==(const PlayerResultRecord&) const = default;
};

// Results of Kicking and Returns: the five user values and up to 18 plays.
struct KickReturnRecord {
    std::int16_t GameNo = 0;
    std::int16_t PlayerNo = 0;
    FixedText<1> Category;
    FixedText<1> Status;
    FixedText<1> GameType;
    FixedText<1> SpecialSelect;
    std::array<std::int16_t, 5> UserValues{};
    std::array<FixedText<1>, kMaxPlays> PlayKind;
    std::array<std::int16_t, kMaxPlays> PlayYards{};
    std::array<std::int16_t, kMaxPlays> PlayFlags{};
    FixedText<2> Reserved;

    bool operator==(const KickReturnRecord&) const = default;
};

struct ReportFormat {
    FixedText<1> Category;
    FixedText<1> Status;
    FixedText<20> Title;
    std::int16_t SortCol = 0;
    FixedText<1> SortDir;
    std::array<std::int16_t, 71> Columns{};

    bool operator==(const ReportFormat&) const = default;
};

// Kick outcome bits and return outcome bits.
enum KickFlags : std::int16_t {
    kKickGood = 2,
    kKickBlocked = 4,
    kKickFairCatch = 8,
    kKickInside20 = 16,
    kKickTouchback = 32
};
enum ReturnFlags : std::int16_t { kReturnFairCatch = 2, kReturnFumble = 4, kReturnTD = 8 };

// Codecs: Encode writes the whole record image; Decode reads one. The image must be the
// record's length.
void Encode(const SettingsRecord& r, std::uint8_t* out);
void Decode(const std::uint8_t* in, SettingsRecord& r);
void Encode(const OldSettingsRecord& r, std::uint8_t* out);
void Decode(const std::uint8_t* in, OldSettingsRecord& r);
void Encode(const TeamRecord& r, std::uint8_t* out);
void Decode(const std::uint8_t* in, TeamRecord& r);
void Encode(const RosterRecord& r, std::uint8_t* out);
void Decode(const std::uint8_t* in, RosterRecord& r);
void Encode(const PlayerInfoRecord& r, std::uint8_t* out);
void Decode(const std::uint8_t* in, PlayerInfoRecord& r);
void Encode(const GameRecord& r, std::uint8_t* out);
void Decode(const std::uint8_t* in, GameRecord& r);
void Encode(const ResultHeader& r, std::uint8_t* out);
void Decode(const std::uint8_t* in, ResultHeader& r);
void Encode(const PlayerResultRecord& r, std::uint8_t* out);
void Decode(const std::uint8_t* in, PlayerResultRecord& r);
void Encode(const KickReturnRecord& r, std::uint8_t* out);
void Decode(const std::uint8_t* in, KickReturnRecord& r);
void Encode(const ReportFormat& r, std::uint8_t* out);
void Decode(const std::uint8_t* in, ReportFormat& r);

// The record image as a byte vector, for tests and whole-file rewrites.
template <class R>
Bytes ToBytes(const R& r, std::size_t len) {
    Bytes b(len, 0);
    Encode(r, b.data());
    return b;
}

// Builds a settings record from the older layout, with the defaults of the newer fields.
SettingsRecord ConvertOldSettings(const OldSettingsRecord& old);

// The header fields of a results record (both layouts share them).
ResultHeader HeaderOf(const PlayerResultRecord& r);
ResultHeader HeaderOf(const KickReturnRecord& r);
void SetHeader(PlayerResultRecord& r, const ResultHeader& h);
void SetHeader(KickReturnRecord& r, const ResultHeader& h);
