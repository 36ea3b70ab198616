/*
 * Sums a computation's kept result records by slot and turns the sums into the statistics tables.
 * The caller adds each record with Add for its category, then calls Finish once, then
 * ComputeDerivedStats. Add grows the per-slot rows on demand, and Finish copies them into the
 * tables and builds the totals line, slot 1, from slots 2 through SlotCount. Passing, Receiving,
 * Rushing and Defense records (layout A) are summed field by field into FieldRows and mapped to
 * column codes only in Finish. Kicking and Returns records (layout B) are decoded play by play
 * straight into WholeRows, while float sums skip the rows and go into the tables as each record
 * comes.
 */
#include "statsengine/StatsAccumulation.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "statsengine/ColumnCodes.h"
#include "statsengine/ColumnTable.h"

namespace {

// Sums wrap instead of overflowing, so that no damaged file can make them undefined.
void AddTo(std::int32_t& total, std::int32_t value) {
    // Adding as unsigned makes the sum wrap modulo 2^32, and the conversion back keeps the low 32
    // bits: 2147483647 plus 1 gives -2147483648.
    total = static_cast<std::int32_t>(static_cast<std::uint32_t>(total) +
                                      static_cast<std::uint32_t>(value));
}

// A code's sum and the offset in the record image (layout A) of the field that feeds it.
struct FieldSum {
    int Code;
    std::size_t At;
};

// Each entry pairs a column code with the layout A offset whose sum it takes, and Finish copies
// FieldRows[s][FieldOf(At)] into that code. One offset can feed codes of several categories, as
// kResultYardsAt does for Passing, Receiving and Rushing.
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
};

// Kicking, Returns and any other category get an empty span with LongestCode 0. The empty span
// tells Grow to keep no field rows and Finish to skip the field copy. Defense has field sums but
// no "Lg" code.
LayoutA LayoutOf(char category) {
    switch (category) {
        case 'P':
            return {kPassingSums, PassingCol::Lg};
        case 'C':
            return {kReceivingSums, ReceivingCol::Lg};
        case 'R':
            return {kRushingSums, RushingCol::Lg};
        case 'D':
            return {kDefenseSums, 0};
        default:
            return {};
    }
}

// While the count is still 0 the value takes every new one; afterwards only a greater one.
void TakeLongest(std::int32_t& longest, std::int32_t count, std::int32_t value) {
    // Callers pass the count before it takes the play or record. With count 0 and longest 12, a
    // value of 5 gives 5; with count 3 and longest 12, the result stays 12.
    longest = count == 0 || value > longest ? value : longest;
}

std::int32_t& WholeAt(PlayerStatsTables& t, int code, int slot) {
    return t.WholeValues[static_cast<std::size_t>(code)][static_cast<std::size_t>(slot)];
}
float& RealAt(PlayerStatsTables& t, int code, int slot) {
    return t.FloatValues[static_cast<std::size_t>(code)][static_cast<std::size_t>(slot)];
}

// The lines (bit k for line k) of a record's 18 play kinds that hold one of the kinds given.
template <char... Kinds>
std::uint32_t PlaysOfKinds(const std::uint8_t* kinds) {
    std::uint32_t lines = 0;
    std::size_t k = 0;
#if defined(__SSE2__)
    // Sixteen kinds at once; a record is long enough to read them as one block.
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kinds));
    // Each kind is compared with all sixteen bytes and the matches are ORed together; movemask
    // then yields one bit per byte, so bit k is set when line k holds any of the kinds.
    __m128i match = _mm_setzero_si128();
    ((match = _mm_or_si128(match, _mm_cmpeq_epi8(block, _mm_set1_epi8(Kinds)))), ...);
    lines = static_cast<std::uint32_t>(_mm_movemask_epi8(match));
    k = 16;
#endif
    for (; k < kMaxPlays; ++k) {
        const auto kind = static_cast<char>(kinds[k]);
        lines |= static_cast<std::uint32_t>(((kind == Kinds) | ...)) << k;
    }
    return lines;
}

// A flag peeled from the top bit down: 1 when f holds it (and f loses it), else 0. Plays come in
// no order a branch could learn, so the flags are counted without branches.
std::int32_t Peel(int& f, int bit) {
    // f > bit - 1 means f >= bit, which marks the flag only once every higher flag is gone, so
    // calls must run from the largest bit down. With f = 36: Peel(f, 32) gives 1 and leaves 4,
    // Peel(f, 16) and Peel(f, 8) give 0, and Peel(f, 4) gives 1 and leaves 0.
    const std::int32_t held = f > bit - 1;
    f -= bit * held;
    return held;
}

// Row entry 0 is no code's: what a play does not count is added there.
constexpr int kNoCode = 0;

// A punt takes its longest before Pnt grows, adds its yards into puntYards (the slot's punt yards
// kept outside the row), and peels flags 32, 16, 8 and 4 into PTB, P20, PFC and PB; lower bits
// count nothing.
void AddKick(StatsAccumulator::Row& whole, StatsAccumulator::Row& made, std::int32_t& puntYards,
             char kind, int yards, int f) {
    if (kind == 'P') {
        TakeLongest(whole[KickingCol::PLg], whole[KickingCol::Pnt], yards);
        AddTo(whole[KickingCol::Pnt], 1);
        AddTo(puntYards, yards);
        AddTo(whole[KickingCol::PTB], Peel(f, 32));
        AddTo(whole[KickingCol::P20], Peel(f, 16));
        AddTo(whole[KickingCol::PFC], Peel(f, 8));
        AddTo(whole[KickingCol::PB], Peel(f, 4));
        return;
    }
    // An extra point or a field goal: attempted, blocked, made; a field goal also by distance.
    const bool fieldGoal = kind == 'F';
    static_assert(KickingCol::FG21To30 == KickingCol::FG0To20 + 1 &&
                  KickingCol::FG31To40 == KickingCol::FG0To20 + 2 &&
                  KickingCol::FG40Plus == KickingCol::FG0To20 + 3);
    // There is one step per threshold passed. 20 yards gives FG0To20, 35 gives FG0To20 + 2 =
    // FG31To40, and 41 gives FG40Plus; the static_assert keeps these four codes consecutive.
    const int distance = KickingCol::FG0To20 + (yards > 20) + (yards > 30) + (yards > 40);
    // An extra point has no band, so both its band adds go into row entry 0, which Finish never
    // copies.
    const int band = fieldGoal ? distance : kNoCode;
    const int attempts = fieldGoal ? KickingCol::FGAll : KickingCol::ExtraPoints;
    AddTo(whole[static_cast<std::size_t>(attempts)], 1);
    AddTo(whole[static_cast<std::size_t>(band)], 1);
    AddTo(whole[fieldGoal ? KickingCol::FGB : KickingCol::XB], Peel(f, 4));
    // A kick counts as made only when exactly 2 is left after the blocked flag is peeled: f = 2
    // and f = 6 count as made, f = 3 does not.
    const std::int32_t good = f == 2;
    AddTo(made[static_cast<std::size_t>(attempts)], good);
    AddTo(made[static_cast<std::size_t>(band)], good);
    std::int32_t& longest = whole[KickingCol::FLg];
    // FLg follows made field goals only and has no count: a made kick longer than the current
    // value replaces it, and the value starts at 0 in a new row.
    longest = fieldGoal && good && yards > longest ? yards : longest;
}

// The codes of one kind of return: longest, count, yards, touchdowns, fumbles, fair catches.
struct ReturnCodes {
    int Longest, Count, Yards, Touchdowns, Fumbles, FairCatches;
};
constexpr ReturnCodes kPuntReturns = {ReturnsCol::PLg, ReturnsCol::PRt, ReturnsCol::PYd,
                                      ReturnsCol::PTD, ReturnsCol::PF,  ReturnsCol::PFC};
constexpr ReturnCodes kKickReturns = {ReturnsCol::KLg, ReturnsCol::KRt, ReturnsCol::KYd,
                                      ReturnsCol::KTD, ReturnsCol::KF,  ReturnsCol::KFC};

// Works like a punt: the longest is taken before the count grows, then count and yards are added.
// Flag 8 counts a touchdown, flag 4 a fumble, and a remainder of exactly 2 a fair catch.
void AddReturn(StatsAccumulator::Row& whole, const ReturnCodes& c, int yards, int f) {
    TakeLongest(whole[static_cast<std::size_t>(c.Longest)],
                whole[static_cast<std::size_t>(c.Count)], yards);
    AddTo(whole[static_cast<std::size_t>(c.Count)], 1);
    AddTo(whole[static_cast<std::size_t>(c.Yards)], yards);
    AddTo(whole[static_cast<std::size_t>(c.Touchdowns)], Peel(f, 8));
    AddTo(whole[static_cast<std::size_t>(c.Fumbles)], Peel(f, 4));
    AddTo(whole[static_cast<std::size_t>(c.FairCatches)], f == 2);
}

// A quotient of two sums in double precision, stored as a float; 0 unless the divisor is above 0.
void Quotient(float& result, double dividend, std::int32_t divisor) {
    // A divisor of 0 or below leaves result as the table held it; 150 yards over 12 gives 12.5.
    if (divisor > 0) result = static_cast<float>(dividend / static_cast<double>(divisor));
}

// Touchdowns x 6 + extra points x 2, in 32 bits.
std::int32_t Points(std::int32_t touchdowns, std::int32_t extraPoints) {
    // Both products are taken in 64 bits, so only the final conversion can wrap: 3 touchdowns and
    // 2 extra points give 22.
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
    // Points are set even without attempts. Pct, Avg and Rtg are left untouched when attempts are
    // 0 or below.
    if (att <= 0) return;
    const double a = att;
    RealAt(t, PassingCol::Pct, s) = static_cast<float>(cm / a * 100.0);
    // The average is yards per completion, and it stays untouched when there are no completions.
    Quotient(RealAt(t, PassingCol::Avg, s), yds, WholeAt(t, PassingCol::Cm, s));
    // Each component is rounded to a float and held to 0..2.375 before the sum.
    const float ca = RatingComponent((cm / a - 0.3) / 0.2);
    const float cb = RatingComponent((yds / a - 3.0) / 4.0);
    const float cc = RatingComponent((td / a) / 0.05);
    const float cd = RatingComponent((0.095 - interceptions / a) / 0.04);
    const double sum = static_cast<double>(ca) + static_cast<double>(cb) + static_cast<double>(cc) +
                       static_cast<double>(cd);
    // For example, 20 attempts, 12 completions, 150 yards, 1 touchdown and 1 interception give
    // components 1.5, 1.125, 1.0 and 1.125, a sum of 4.75, and a rating of about 79.17.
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
            // Without receptions nothing is derived for the slot, its points included.
            if (rec <= 0) break;
            // Yds minus YAC is computed in 64 bits, then converted to 32.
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
            // With no rushes there is neither an average nor points for the slot.
            if (WholeAt(t, RushingCol::Rsh, s) <= 0) break;
            Quotient(RealAt(t, RushingCol::Avg, s), WholeAt(t, RushingCol::Yds, s),
                     WholeAt(t, RushingCol::Rsh, s));
            WholeAt(t, RushingCol::Pts, s) =
                Points(WholeAt(t, RushingCol::TD, s), WholeAt(t, RushingCol::XPt, s));
            break;
        case 'D':
            // Tkl is set for every slot passed in, as Sol + Ast summed in 64 bits.
            WholeAt(t, DefenseCol::Tkl, s) = static_cast<std::int32_t>(
                static_cast<std::int64_t>(WholeAt(t, DefenseCol::Sol, s)) +
                WholeAt(t, DefenseCol::Ast, s));
            break;
        case 'K':
            // Divides the slot's punt yards, which are kept apart from the code rows, by Pnt.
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

// Layout A: the "Lg" value (decided before the count it depends on takes the record), then every
// whole field of the record from the first downs to the last defense field added into the slot's
// field sums at once (a loop the compiler turns into a few vector additions).
template <int LongestCode, std::size_t CountAt>
void AddLayoutA(StatsAccumulator::Row& row, StatsAccumulator::FieldRow& fields,
                const std::uint8_t* image, std::int32_t& totalLongest, std::int32_t& totalCount) {
    // Reads the kFields 16-bit fields, which stop just before the defense sacks float. On a
    // little-endian host the bytes are copied at once; otherwise GetI16 reads each field.
    std::array<std::int16_t, StatsAccumulator::kFields> values;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(values.data(), image + StatsAccumulator::kFirstFieldAt, sizeof values);
    } else {
        for (std::size_t k = 0; k < values.size(); ++k)
            values[k] = GetI16(image, StatsAccumulator::kFirstFieldAt + 2 * k);
    }
    if constexpr (LongestCode > 0) {
        // fields[count] still holds the slot's count before this record. A slot whose first record
        // has 0 attempts and Longest 15 takes 15; a second record with 3 attempts and Longest 10
        // then takes 10, since the count is still 0.
        constexpr std::size_t count = StatsAccumulator::FieldOf(CountAt);
        const std::int32_t value = values[StatsAccumulator::FieldOf(kResultLongestAt)];
        TakeLongest(row[LongestCode], fields[count], value);
        // The totals line applies the same rule with its own running count across all slots, in
        // arrival order, so Finish cannot rebuild it from the slot rows.
        TakeLongest(totalLongest, totalCount, value);
        AddTo(totalCount, values[count]);
    }
    // Every field is summed with wrapping, Longest included, but no FieldSum maps the Longest sum
    // to a code.
    for (std::size_t k = 0; k < values.size(); ++k) {
        fields[k] = static_cast<std::int32_t>(static_cast<std::uint32_t>(fields[k]) +
                                              static_cast<std::uint32_t>(values[k]));
    }
}

// The "Lg" values of Kicking and Returns, whose counts grow by one a play: the totals line's is
// the greatest of the slots that counted a play (of all slots for a code without a count).
struct LongestOfSlots {
    int Code, CountCode;
};
constexpr LongestOfSlots kKickingLongest[] = {{KickingCol::PLg, KickingCol::Pnt},
                                              {KickingCol::FLg, 0}};
constexpr LongestOfSlots kReturnsLongest[] = {{ReturnsCol::PLg, ReturnsCol::PRt},
                                              {ReturnsCol::KLg, ReturnsCol::KRt}};

}  // namespace

StatsAccumulator::StatsAccumulator(PlayerStatsTables& tables)
    : t_(tables), firstUser_(ColumnCodeCount(tables.Category) - 4) {}  // User1 of the category

void StatsAccumulator::Grow(int slot) {
    const auto size = static_cast<std::size_t>(slot) + 1;
    // Growing to at least double avoids a resize for each new slot: with 4 rows, slot 5 grows to
    // 8; with none, slot 3 grows to 4. New rows come zeroed.
    const std::size_t rows = std::max(size, 2 * WholeRows.size());
    WholeRows.resize(rows);
    // Field rows are kept only for layout A, and made counts and punt yards only for Kicking; Add
    // and Finish touch each only for those categories.
    if (LayoutOf(t_.Category).Sums.size() > 0) FieldRows.resize(rows);
    if (t_.Category == 'K') {
        MadeRows.resize(rows);
        SlotPuntYards.resize(rows);
    }
}

template <char Category>
void StatsAccumulator::Add(int slot, const std::uint8_t* image) {
    Reach(slot);
    const auto s = static_cast<std::size_t>(slot);
    Row& row = WholeRows[s];
    // Float sums go straight into the code's table, into both slot s and slot 1, so that table
    // must already hold both entries.
    const auto real = [&](int code, float value) {
        float* table = t_.FloatValues[static_cast<std::size_t>(code)].data();
        table[s] += value;
        table[1] += value;
    };
    if constexpr (Category == 'P') {
        AddLayoutA<PassingCol::Lg, kResultAttemptsAt>(row, FieldRows[s], image, totalLongest_,
                                                      totalCount_);
        real(PassingCol::Sk, static_cast<float>(GetI16(image, kResultSacksAt)));
    } else if constexpr (Category == 'C') {
        AddLayoutA<ReceivingCol::Lg, kResultReceptionsAt>(row, FieldRows[s], image, totalLongest_,
                                                          totalCount_);
    } else if constexpr (Category == 'R') {
        AddLayoutA<RushingCol::Lg, kResultRushesAt>(row, FieldRows[s], image, totalLongest_,
                                                    totalCount_);
    } else if constexpr (Category == 'D') {
        AddLayoutA<0, 0>(row, FieldRows[s], image, totalLongest_, totalCount_);
        real(DefenseCol::Sk, GetF32(image, kResultDefSacksAt));
    } else {
        static_assert(Category == 'K' || Category == 'T');
        constexpr bool kicking = Category == 'K';
        // The five user values are added into the five codes starting at firstUser_.
        for (std::size_t k = 0; k < 5; ++k)
            AddTo(row[static_cast<std::size_t>(firstUser_) + k],
                  GetI16(image, kKickUserValuesAt + 2 * k));
        // Most lines of a record are empty: the plays the category counts are found first,
        // without a branch per line, and only they are added.
        const std::uint8_t* kinds = image + kKickPlayKindsAt;
        std::uint32_t counted = 0;
        if constexpr (kicking) {
            counted = PlaysOfKinds<'X', 'P', 'F'>(kinds);
        } else {
            counted = PlaysOfKinds<'P', 'K'>(kinds);
        }
        // counted &= counted - 1 clears the lowest set bit and countr_zero gives its line, so only
        // counted lines are visited, lowest first.
        for (; counted != 0; counted &= counted - 1) {
            const auto k = static_cast<std::size_t>(std::countr_zero(counted));
            const auto kind = static_cast<char>(kinds[k]);
            const int yards = GetI16(image, kKickPlayYardsAt + 2 * k);
            const int flags = GetI16(image, kKickPlayFlagsAt + 2 * k);
            if constexpr (kicking) {
                AddKick(row, MadeRows[s], SlotPuntYards[s], kind, yards, flags);
            } else {
                // Returns count only kinds 'P' and 'K', so any line that is not 'P' is a kick
                // return.
                AddReturn(row, kind == 'P' ? kPuntReturns : kKickReturns, yards, flags);
            }
        }
    }
}

// Add is defined only in this file, so these six categories are the only ones callers can link
// against.
template void StatsAccumulator::Add<'P'>(int, const std::uint8_t*);
template void StatsAccumulator::Add<'C'>(int, const std::uint8_t*);
template void StatsAccumulator::Add<'R'>(int, const std::uint8_t*);
template void StatsAccumulator::Add<'D'>(int, const std::uint8_t*);
template void StatsAccumulator::Add<'K'>(int, const std::uint8_t*);
template void StatsAccumulator::Add<'T'>(int, const std::uint8_t*);

void StatsAccumulator::Finish() {
    const auto slots = static_cast<std::size_t>(t_.SlotCount);
    // Reaching SlotCount creates rows for slots that took no record, so the loops below read
    // zeroed rows for them.
    Reach(t_.SlotCount);
    // Layout A: each code of the category takes its field's sums, the user codes the user values.
    const LayoutA layout = LayoutOf(t_.Category);
    if (!layout.Sums.empty()) {
        // Slots start at 2: slot 1 is the totals line and slot 0 is unused.
        for (std::size_t s = 2; s <= slots; ++s) {
            for (const FieldSum& sum : layout.Sums)
                WholeRows[s][static_cast<std::size_t>(sum.Code)] = FieldRows[s][FieldOf(sum.At)];
            for (std::size_t k = 0; k < 5; ++k) {
                WholeRows[s][static_cast<std::size_t>(firstUser_) + k] =
                    FieldRows[s][FieldOf(kResultUserValuesAt + 2 * k)];
            }
        }
    }
    Row wholeTotals{};
    Row madeTotals{};
    std::int32_t puntYards = 0;
    // Each table of the category takes its column of the rows.
    for (std::size_t code = 2; code < wholeTotals.size(); ++code) {
        std::vector<std::int32_t>& table = t_.WholeValues[code];
        if (table.empty()) continue;
        for (std::size_t s = 2; s <= slots; ++s) {
            table[s] = WholeRows[s][code];
            AddTo(wholeTotals[code], table[s]);
        }
    }
    // Only Kicking has made rows; for other categories MadeRows is empty and the loop does not
    // run.
    for (std::size_t code = 2; code < madeTotals.size() && !MadeRows.empty(); ++code) {
        std::vector<std::int32_t>& table = t_.MadeValues[code];
        if (table.empty()) continue;
        for (std::size_t s = 2; s <= slots; ++s) {
            table[s] = MadeRows[s][code];
            AddTo(madeTotals[code], table[s]);
        }
    }
    if (!SlotPuntYards.empty() && !t_.SlotPuntYards.empty()) {
        for (std::size_t s = 2; s <= slots; ++s) {
            t_.SlotPuntYards[s] = SlotPuntYards[s];
            AddTo(puntYards, SlotPuntYards[s]);
        }
        t_.SlotPuntYards[1] = puntYards;
    }
    // This replaces the summed "Lg" total with the longest that AddLayoutA followed record by
    // record.
    if (layout.LongestCode > 0)
        wholeTotals[static_cast<std::size_t>(layout.LongestCode)] = totalLongest_;
    const std::span<const LongestOfSlots> longest = t_.Category == 'K' ? kKickingLongest
                                                    : t_.Category == 'T'
                                                        ? kReturnsLongest
                                                        : std::span<const LongestOfSlots>();
    for (const LongestOfSlots& l : longest) {
        std::int32_t greatest = 0;
        bool counted = false;
        // A slot that counted no play of that kind is skipped, so its zero "Lg" cannot decide the
        // greatest; if no slot counted any, the total is 0.
        for (std::size_t s = 2; s <= slots; ++s) {
            if (l.CountCode > 0 && WholeRows[s][static_cast<std::size_t>(l.CountCode)] == 0)
                continue;
            const std::int32_t value = WholeRows[s][static_cast<std::size_t>(l.Code)];
            if (!counted || value > greatest) greatest = value;
            counted = true;
        }
        wholeTotals[static_cast<std::size_t>(l.Code)] = greatest;
    }
    // Totals go into slot 1 only of the tables the category has.
    for (std::size_t code = 2; code < wholeTotals.size(); ++code) {
        if (!t_.WholeValues[code].empty()) t_.WholeValues[code][1] = wholeTotals[code];
        if (!t_.MadeValues[code].empty()) t_.MadeValues[code][1] = madeTotals[code];
    }
}

void ComputeDerivedStats(PlayerStatsTables& t) {
    // Slots run from SlotCount down, so slot 1 is derived last. A slot with no games is skipped
    // and its RowOrder entry is left as it was.
    for (int s = t.SlotCount; s >= 1; --s) {
        if (t.SlotGames[static_cast<std::size_t>(s)] == 0) continue;
        t.RowOrder[static_cast<std::size_t>(s)] = s;
        DeriveSlot(t, s);
    }
}
