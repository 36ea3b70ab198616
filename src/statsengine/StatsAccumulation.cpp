#include "statsengine/StatsAccumulation.h"

#include <span>

#include "statsengine/ColumnCodes.h"
#include "statsengine/ColumnTable.h"

namespace {

// Sums wrap instead of overflowing, so that no damaged file can make them undefined.
void AddTo(std::int32_t& total, std::int32_t value) {
    total = static_cast<std::int32_t>(static_cast<std::uint32_t>(total) +
                                      static_cast<std::uint32_t>(value));
}

// A code's sum and the offset in the record image (layout A) of the field that feeds it.
struct FieldSum {
    int Code;
    std::size_t At;
};

constexpr FieldSum kPassingSums[] = {
    {PassingCol::Att, kResultAttemptsAt},    {PassingCol::Cm, kResultCompletionsAt},
    {PassingCol::Yds, kResultYardsAt},       {PassingCol::Int, kResultInterceptionsAt},
    {PassingCol::TD, kResultTouchdownsAt},   {PassingCol::Big, kResultBigPlaysAt},
    {PassingCol::F, kResultFumblesAt},       {PassingCol::FL, kResultFumblesLostAt},
    {PassingCol::XPt, kResultExtraPointsAt}, {PassingCol::Pen, kResultPenaltiesAt},
    {PassingCol::FD, kResultFirstDownsAt},
};
constexpr FieldSum kReceivingSums[] = {
    {ReceivingCol::Rec, kResultReceptionsAt},      {ReceivingCol::Yds, kResultYardsAt},
    {ReceivingCol::TD, kResultTouchdownsAt},       {ReceivingCol::Big, kResultBigPlaysAt},
    {ReceivingCol::YAC, kResultYardsAfterCatchAt}, {ReceivingCol::FD, kResultFirstDownsAt},
    {ReceivingCol::Tgt, kResultTargetsAt},         {ReceivingCol::XPt, kResultExtraPointsAt},
    {ReceivingCol::Pen, kResultPenaltiesAt},       {ReceivingCol::F, kResultFumblesAt},
    {ReceivingCol::FL, kResultFumblesLostAt},
};
constexpr FieldSum kRushingSums[] = {
    {RushingCol::Rsh, kResultRushesAt},    {RushingCol::Yds, kResultYardsAt},
    {RushingCol::TD, kResultTouchdownsAt}, {RushingCol::FD, kResultFirstDownsAt},
    {RushingCol::YdL, kResultYardsLostAt}, {RushingCol::XPt, kResultExtraPointsAt},
    {RushingCol::F, kResultFumblesAt},     {RushingCol::FL, kResultFumblesLostAt},
    {RushingCol::Pen, kResultPenaltiesAt},
};
constexpr FieldSum kDefenseSums[] = {
    {DefenseCol::Sol, kResultSoloTacklesAt},   {DefenseCol::Ast, kResultAssistsAt},
    {DefenseCol::Int, kResultInterceptionsAt}, {DefenseCol::Blk, kResultBlockedPassesAt},
    {DefenseCol::Hur, kResultHurriesAt},       {DefenseCol::F, kResultFumblesAt},
    {DefenseCol::FC, kResultFumblesLostAt},    {DefenseCol::TD, kResultTouchdownsAt},
    {DefenseCol::Pen, kResultPenaltiesAt},
};

struct LayoutA {
    std::span<const FieldSum> Sums;
    int LongestCode;  // the "Lg" code, 0 for none
    int CountCode;    // the count that decides the "Lg" first-value rule
};

LayoutA LayoutOf(char category) {
    switch (category) {
        case 'P':
            return {kPassingSums, PassingCol::Lg, PassingCol::Att};
        case 'C':
            return {kReceivingSums, ReceivingCol::Lg, ReceivingCol::Rec};
        case 'R':
            return {kRushingSums, RushingCol::Lg, RushingCol::Rsh};
        case 'D':
            return {kDefenseSums, 0, 0};
        default:
            return {};
    }
}

// While the count is still 0 the value takes every new one; afterwards only a greater one.
void TakeLongest(std::int32_t& longest, std::int32_t count, std::int32_t value) {
    if (count == 0 || value > longest) longest = value;
}

std::int32_t& WholeAt(PlayerStatsTables& t, int code, int slot) {
    return t.WholeValues[static_cast<std::size_t>(code)][static_cast<std::size_t>(slot)];
}
std::int32_t& MadeAt(PlayerStatsTables& t, int code, int slot) {
    return t.MadeValues[static_cast<std::size_t>(code)][static_cast<std::size_t>(slot)];
}
float& RealAt(PlayerStatsTables& t, int code, int slot) {
    return t.FloatValues[static_cast<std::size_t>(code)][static_cast<std::size_t>(slot)];
}

void AddUserValues(PlayerStatsTables& t, int slot, const std::array<std::int16_t, 5>& values) {
    const int first = ColumnCodeCount(t.Category) - 4;  // User1 of the category
    for (int k = 0; k < 5; ++k)
        AddTo(WholeAt(t, first + k, slot), values[static_cast<std::size_t>(k)]);
}

void AddKick(PlayerStatsTables& t, int s, char kind, int yards, int f) {
    if (kind == 'X') {
        AddTo(WholeAt(t, KickingCol::ExtraPoints, s), 1);
        if (f > 3) {
            f -= 4;
            AddTo(WholeAt(t, KickingCol::XB, s), 1);
        }
        if (f == 2) AddTo(MadeAt(t, KickingCol::ExtraPoints, s), 1);
    } else if (kind == 'P') {
        TakeLongest(WholeAt(t, KickingCol::PLg, s), WholeAt(t, KickingCol::Pnt, s), yards);
        AddTo(WholeAt(t, KickingCol::Pnt, s), 1);
        AddTo(t.SlotPuntYards[static_cast<std::size_t>(s)], yards);
        // The flags are peeled from the top bit down.
        if (f > 31) {
            f -= 32;
            AddTo(WholeAt(t, KickingCol::PTB, s), 1);
        }
        if (f > 15) {
            f -= 16;
            AddTo(WholeAt(t, KickingCol::P20, s), 1);
        }
        if (f > 7) {
            f -= 8;
            AddTo(WholeAt(t, KickingCol::PFC, s), 1);
        }
        if (f > 3) AddTo(WholeAt(t, KickingCol::PB, s), 1);
    } else if (kind == 'F') {
        const int band = yards > 40   ? KickingCol::FG40Plus
                         : yards > 30 ? KickingCol::FG31To40
                         : yards > 20 ? KickingCol::FG21To30
                                      : KickingCol::FG0To20;
        AddTo(WholeAt(t, KickingCol::FGAll, s), 1);
        AddTo(WholeAt(t, band, s), 1);
        if (f > 3) {
            f -= 4;
            AddTo(WholeAt(t, KickingCol::FGB, s), 1);
        }
        if (f == 2) {
            AddTo(MadeAt(t, KickingCol::FGAll, s), 1);
            if (yards > WholeAt(t, KickingCol::FLg, s)) WholeAt(t, KickingCol::FLg, s) = yards;
            AddTo(MadeAt(t, band, s), 1);
        }
    }
}

// The codes of one kind of return: longest, count, yards, touchdowns, fumbles, fair catches.
struct ReturnCodes {
    int Longest, Count, Yards, Touchdowns, Fumbles, FairCatches;
};
constexpr ReturnCodes kPuntReturns = {ReturnsCol::PLg, ReturnsCol::PRt, ReturnsCol::PYd,
                                      ReturnsCol::PTD, ReturnsCol::PF,  ReturnsCol::PFC};
constexpr ReturnCodes kKickReturns = {ReturnsCol::KLg, ReturnsCol::KRt, ReturnsCol::KYd,
                                      ReturnsCol::KTD, ReturnsCol::KF,  ReturnsCol::KFC};

void AddReturn(PlayerStatsTables& t, int s, const ReturnCodes& c, int yards, int f) {
    TakeLongest(WholeAt(t, c.Longest, s), WholeAt(t, c.Count, s), yards);
    AddTo(WholeAt(t, c.Count, s), 1);
    AddTo(WholeAt(t, c.Yards, s), yards);
    if (f > 7) {
        f -= 8;
        AddTo(WholeAt(t, c.Touchdowns, s), 1);
    }
    if (f > 3) {
        f -= 4;
        AddTo(WholeAt(t, c.Fumbles, s), 1);
    }
    if (f == 2) AddTo(WholeAt(t, c.FairCatches, s), 1);
}

// A quotient of two sums in double precision, stored as a float; 0 unless the divisor is above 0.
void Quotient(float& result, double dividend, std::int32_t divisor) {
    if (divisor > 0) result = static_cast<float>(dividend / static_cast<double>(divisor));
}

// Touchdowns x 6 + extra points x 2, in 32 bits.
std::int32_t Points(std::int32_t touchdowns, std::int32_t extraPoints) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(touchdowns) * 6 +
                                     static_cast<std::int64_t>(extraPoints) * 2);
}

float RatingComponent(double value) {
    float component = static_cast<float>(value);
    if (component < 0.0f) component = 0.0f;
    if (component > 2.375f) component = 2.375f;
    return component;
}

void DerivePassing(PlayerStatsTables& t, int s) {
    const std::int32_t att = WholeAt(t, PassingCol::Att, s);
    const double cm = WholeAt(t, PassingCol::Cm, s);
    const double yds = WholeAt(t, PassingCol::Yds, s);
    const double interceptions = WholeAt(t, PassingCol::Int, s);
    const double td = WholeAt(t, PassingCol::TD, s);
    WholeAt(t, PassingCol::Pts, s) =
        Points(WholeAt(t, PassingCol::TD, s), WholeAt(t, PassingCol::XPt, s));
    if (att <= 0) return;
    const double a = att;
    RealAt(t, PassingCol::Pct, s) = static_cast<float>(cm / a * 100.0);
    Quotient(RealAt(t, PassingCol::Avg, s), yds, WholeAt(t, PassingCol::Cm, s));
    // Each component is rounded to a float and held to 0..2.375 before the sum.
    const float ca = RatingComponent((cm / a - 0.3) / 0.2);
    const float cb = RatingComponent((yds / a - 3.0) / 4.0);
    const float cc = RatingComponent((td / a) / 0.05);
    const float cd = RatingComponent((0.095 - interceptions / a) / 0.04);
    const double sum = static_cast<double>(ca) + static_cast<double>(cb) + static_cast<double>(cc) +
                       static_cast<double>(cd);
    RealAt(t, PassingCol::Rtg, s) =
        static_cast<float>(sum * static_cast<double>(100.0f) / static_cast<double>(6.0f));
}

void DeriveSlot(PlayerStatsTables& t, int s) {
    switch (t.Category) {
        case 'P':
            DerivePassing(t, s);
            break;
        case 'C': {
            const std::int32_t rec = WholeAt(t, ReceivingCol::Rec, s);
            if (rec <= 0) break;
            WholeAt(t, ReceivingCol::YAtC, s) = static_cast<std::int32_t>(
                static_cast<std::int64_t>(WholeAt(t, ReceivingCol::Yds, s)) -
                WholeAt(t, ReceivingCol::YAC, s));
            Quotient(RealAt(t, ReceivingCol::Avg, s), WholeAt(t, ReceivingCol::Yds, s), rec);
            Quotient(RealAt(t, ReceivingCol::FDPct, s), WholeAt(t, ReceivingCol::FD, s), rec);
            WholeAt(t, ReceivingCol::Pts, s) =
                Points(WholeAt(t, ReceivingCol::TD, s), WholeAt(t, ReceivingCol::XPt, s));
            break;
        }
        case 'R':
            if (WholeAt(t, RushingCol::Rsh, s) <= 0) break;
            Quotient(RealAt(t, RushingCol::Avg, s), WholeAt(t, RushingCol::Yds, s),
                     WholeAt(t, RushingCol::Rsh, s));
            WholeAt(t, RushingCol::Pts, s) =
                Points(WholeAt(t, RushingCol::TD, s), WholeAt(t, RushingCol::XPt, s));
            break;
        case 'D':
            WholeAt(t, DefenseCol::Tkl, s) = static_cast<std::int32_t>(
                static_cast<std::int64_t>(WholeAt(t, DefenseCol::Sol, s)) +
                WholeAt(t, DefenseCol::Ast, s));
            break;
        case 'K':
            Quotient(RealAt(t, KickingCol::PAv, s), t.SlotPuntYards[static_cast<std::size_t>(s)],
                     WholeAt(t, KickingCol::Pnt, s));
            break;
        case 'T':
            Quotient(RealAt(t, ReturnsCol::PAv, s), WholeAt(t, ReturnsCol::PYd, s),
                     WholeAt(t, ReturnsCol::PRt, s));
            Quotient(RealAt(t, ReturnsCol::KAv, s), WholeAt(t, ReturnsCol::KYd, s),
                     WholeAt(t, ReturnsCol::KRt, s));
            break;
        default:
            break;
    }
}

}  // namespace

// A kept record goes into its slot and into the totals line (slot 1): each value into both at
// once. The steps of each slot keep their order, so every sum, "Lg" and float total comes out as
// if the record had been added into one slot and then into the other.

void AddResultRecord(PlayerStatsTables& t, int slot, const std::uint8_t* image) {
    const auto s = static_cast<std::size_t>(slot);
    const auto both = [&](int code, std::int32_t value) {
        std::int32_t* table = t.WholeValues[static_cast<std::size_t>(code)].data();
        AddTo(table[s], value);
        AddTo(table[1], value);
    };
    const int firstUser = ColumnCodeCount(t.Category) - 4;  // User1 of the category
    for (int k = 0; k < 5; ++k)
        both(firstUser + k, GetI16(image, kResultUserValuesAt + 2 * static_cast<std::size_t>(k)));
    const LayoutA layout = LayoutOf(t.Category);
    // The "Lg" value is decided before the count it depends on takes this record.
    if (layout.LongestCode > 0) {
        std::int32_t* longest = t.WholeValues[static_cast<std::size_t>(layout.LongestCode)].data();
        const std::int32_t* count =
            t.WholeValues[static_cast<std::size_t>(layout.CountCode)].data();
        const std::int32_t value = GetI16(image, kResultLongestAt);
        TakeLongest(longest[s], count[s], value);
        TakeLongest(longest[1], count[1], value);
    }
    for (const FieldSum& sum : layout.Sums)
        both(sum.Code, GetI16(image, sum.At));
    const auto real = [&](int code, float value) {
        float* table = t.FloatValues[static_cast<std::size_t>(code)].data();
        table[s] += value;
        table[1] += value;
    };
    if (t.Category == 'P') real(PassingCol::Sk, static_cast<float>(GetI16(image, kResultSacksAt)));
    if (t.Category == 'D') real(DefenseCol::Sk, GetF32(image, kResultDefSacksAt));
}

void AddKickReturnRecord(PlayerStatsTables& t, int slot, const KickReturnRecord& record) {
    for (int into : {slot, 1})
        AddUserValues(t, into, record.UserValues);
    const bool kicking = t.Category == 'K';
    if (!kicking && t.Category != 'T') return;
    for (std::size_t k = 0; k < record.PlayKind.size(); ++k) {
        // A play of a kind the category does not count (an empty line above all) adds nothing.
        const char kind = record.PlayKind[k].Code();
        const ReturnCodes* returned = nullptr;
        if (kicking) {
            if (kind != 'X' && kind != 'P' && kind != 'F') continue;
        } else {
            returned = kind == 'P' ? &kPuntReturns : kind == 'K' ? &kKickReturns : nullptr;
            if (!returned) continue;
        }
        const int yards = record.PlayYards[k];
        const int flags = record.PlayFlags[k];
        for (int into : {slot, 1}) {
            if (returned) {
                AddReturn(t, into, *returned, yards, flags);
            } else {
                AddKick(t, into, kind, yards, flags);
            }
        }
    }
}

void ComputeDerivedStats(PlayerStatsTables& t) {
    for (int s = t.SlotCount; s >= 1; --s) {
        if (t.SlotGames[static_cast<std::size_t>(s)] == 0) continue;
        t.RowOrder[static_cast<std::size_t>(s)] = s;
        DeriveSlot(t, s);
    }
}
