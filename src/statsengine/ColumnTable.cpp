/*
 * Holds one constant table of column specs per player category, where entry i is code i + 1, and
 * answers lookups on them: how many codes a category has, the spec of a code, whether a code is
 * one of the last five user-named values, its header and grid width, and the text of a
 * made/attempted cell. Compile-time checks tie every name in ColumnCodes.h to the header at its
 * position. They also require each table's last five entries to be user entries, with an empty
 * header and a zero width. Headers and widths of user-named values are worked out at each call
 * from the shared UserCols names.
 */
#include "statsengine/ColumnTable.h"

#include <array>
#include <span>
#include <string_view>

#include "services/NumberText.h"
#include "services/TextHelpers.h"
#include "statsengine/ColumnCodes.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

using enum ColumnType;
// Short aliases keep each row to five plain fields; with `using enum ColumnType` in force, a bare
// MadeAttempted means the ColumnType, so rows that need the cell kind must spell out
// CellKind::MadeAttempted.
constexpr CellKind Whole = CellKind::Whole;
constexpr CellKind OneDecimal = CellKind::OneDecimal;
constexpr CellKind WholeFloat = CellKind::WholeFloat;

// A user-named value: summed as a 32-bit integer, its header and grid width follow its name.
constexpr ColumnSpec kUser = {"", Int32, 0, 4, Whole};

// Entry i is column code i + 1.
constexpr ColumnSpec kPassing[] = {
    {"G", Int16, 300, 3, Whole},
    {"Att", Int32, 400, 4, Whole},
    {"Cm", Int32, 350, 4, Whole},
    {"Yds", Int32, 400, 5, Whole},
    {"Int", Int32, 400, 4, Whole},
    {"TD", Int32, 350, 3, Whole},
    {"Sk", Float, 350, 3, WholeFloat},
    {"Lg", Int32, 350, 3, Whole},
    {"Big", Int32, 400, 4, Whole},
    {"F", Int32, 300, 3, Whole},
    {"FL", Int32, 350, 3, Whole},
    {"XPt", Int32, 400, 4, Whole},
    {"Pen", Int32, 400, 4, Whole},
    {"FD", Int32, 350, 4, Whole},
    {"Pct", Float, 400, 6, OneDecimal},
    {"Avg", Float, 400, 5, OneDecimal},
    {"Rtg", Float, 400, 6, OneDecimal},
    {"Pts", Int16, 400, 4, Whole},
    kUser,
    kUser,
    kUser,
    kUser,
    kUser,
};

// 17 fixed columns and then five kUser entries, 22 codes in all; the order must follow
// ReceivingCol, which the checks below enforce.
constexpr ColumnSpec kReceiving[] = {
    {"G", Int16, 300, 3, Whole},
    {"Rec", Int32, 400, 4, Whole},
    {"Yds", Int32, 400, 5, Whole},
    {"TD", Int32, 350, 3, Whole},
    {"Lg", Int32, 350, 3, Whole},
    {"Big", Int32, 400, 4, Whole},
    {"YAC", Int32, 450, 4, Whole},
    {"FD", Int32, 350, 4, Whole},
    {"Tgt", Int32, 400, 4, Whole},
    {"XPt", Int32, 400, 4, Whole},
    {"Pen", Int32, 400, 4, Whole},
    {"F", Int32, 300, 3, Whole},
    {"FL", Int32, 350, 3, Whole},
    {"Y@C", Int16, 450, 4, Whole},
    {"Avg", Float, 400, 5, OneDecimal},
    {"Pts", Int16, 400, 4, Whole},
    {"FD%", Float, 400, 6, OneDecimal},
    kUser,
    kUser,
    kUser,
    kUser,
    kUser,
};

// 13 fixed columns plus five user entries, giving the 18 Rushing codes.
constexpr ColumnSpec kRushing[] = {
    {"G", Int16, 300, 3, Whole},
    {"Rsh", Int32, 400, 4, Whole},
    {"Yds", Int32, 400, 5, Whole},
    {"Lg", Int32, 350, 3, Whole},
    {"TD", Int32, 350, 3, Whole},
    {"FD", Int32, 350, 4, Whole},
    {"YdL", Int32, 400, 4, Whole},
    {"XPt", Int32, 400, 4, Whole},
    {"F", Int32, 300, 3, Whole},
    {"FL", Int32, 350, 3, Whole},
    {"Pen", Int32, 400, 4, Whole},
    {"Avg", Float, 400, 5, OneDecimal},
    {"Pts", Int16, 400, 4, Whole},
    kUser,
    kUser,
    kUser,
    kUser,
    kUser,
};

// 12 fixed columns plus five user entries, giving the 17 Defense codes; here Sk is a one-decimal
// float, unlike the whole-number float of Passing.
constexpr ColumnSpec kDefense[] = {
    {"G", Int16, 300, 3, Whole},
    {"Tkl", Int32, 400, 4, Whole},
    {"Sol", Int32, 400, 4, Whole},
    {"Ast", Int32, 400, 4, Whole},
    {"Int", Int32, 400, 4, Whole},
    {"Blk", Int32, 400, 4, Whole},
    {"Hur", Int32, 400, 4, Whole},
    {"F", Int32, 300, 3, Whole},
    {"FC", Int32, 350, 3, Whole},
    {"Sk", Float, 350, 6, OneDecimal},
    {"TD", Int32, 350, 3, Whole},
    {"Pen", Int32, 400, 4, Whole},
    kUser,
    kUser,
    kUser,
    kUser,
    kUser,
};

// Code 2 and codes 11..15 are made/attempted pairs, with the type taken from the using enum and
// the cell kind written in full; their widths are far larger than the other columns'.
constexpr ColumnSpec kKicking[] = {
    {"G", Int16, 300, 3, Whole},
    {"Extra Points", MadeAttempted, 1250, 15, CellKind::MadeAttempted},
    {"XB", Int32, 350, 3, Whole},
    {"Pnt", Int32, 400, 4, Whole},
    {"PB", Int32, 350, 4, Whole},
    {"P20", Int32, 400, 4, Whole},
    {"PFC", Int32, 400, 4, Whole},
    {"PTB", Int32, 400, 4, Whole},
    {"PLg", Int32, 400, 4, Whole},
    {"PAv", Float, 400, 6, OneDecimal},
    {"FG All", MadeAttempted, 1150, 14, CellKind::MadeAttempted},
    {"FG 0 to 20", MadeAttempted, 1150, 14, CellKind::MadeAttempted},
    {"FG 21 to 30", MadeAttempted, 1150, 14, CellKind::MadeAttempted},
    {"FG 31 to 40", MadeAttempted, 1150, 14, CellKind::MadeAttempted},
    {"FG 40+", MadeAttempted, 1150, 14, CellKind::MadeAttempted},
    {"FGB", Int32, 400, 4, Whole},
    {"FLg", Int32, 400, 4, Whole},
    kUser,
    kUser,
    kUser,
    kUser,
    kUser,
};

// The two return maxima, PLg and KLg, are Int16, while the other counts are Int32; 15 fixed
// columns plus five user entries give 20 codes.
constexpr ColumnSpec kReturns[] = {
    {"G", Int16, 300, 3, Whole},
    {"PRt", Int32, 400, 4, Whole},
    {"PAv", Float, 400, 6, OneDecimal},
    {"PFC", Int32, 400, 4, Whole},
    {"PF", Int32, 350, 3, Whole},
    {"PTD", Int32, 400, 4, Whole},
    {"PLg", Int16, 400, 4, Whole},
    {"PYd", Int32, 400, 5, Whole},
    {"KRt", Int32, 400, 4, Whole},
    {"KAv", Float, 400, 6, OneDecimal},
    {"KFC", Int32, 400, 4, Whole},
    {"KF", Int32, 350, 3, Whole},
    {"KTD", Int32, 400, 4, Whole},
    {"KLg", Int16, 400, 4, Whole},
    {"KYd", Int32, 400, 5, Whole},
    kUser,
    kUser,
    kUser,
    kUser,
    kUser,
};

// The columns of a category letter; empty for any other letter.
constexpr std::span<const ColumnSpec> ColumnsOf(char category) {
    // The match is case-sensitive, so 'p' or any other letter gets an empty span, and every lookup
    // built on it then finds no column.
    switch (category) {
        case 'P':
            return kPassing;
        case 'C':
            return kReceiving;
        case 'R':
            return kRushing;
        case 'D':
            return kDefense;
        case 'K':
            return kKicking;
        case 'T':
            return kReturns;
        default:
            return {};
    }
}

// The fixed header of a code in the table; empty for a user-named value and for no column.
constexpr std::string_view HeaderOf(char category, int code) {
    const auto columns = ColumnsOf(category);
    // Codes are 1-based, so code 1 reads entry 0; with Passing's 23 entries, codes 0 and 24 both
    // fall outside and give an empty view.
    if (code < 1 || code > static_cast<int>(columns.size())) return {};
    // A kUser entry's header is the empty literal, so user codes also come back empty here.
    return columns[static_cast<std::size_t>(code - 1)].Header;
}

// True when User1..User5 of a category are its last five codes, in order, and user-named.
constexpr bool UserCodesLast(char category, int user1, int user2, int user3, int user4, int user5) {
    const int count = static_cast<int>(ColumnsOf(category).size());
    // The five codes are passed in as plain ints so that one function can serve each category's
    // own enum.
    const int users[] = {user1, user2, user3, user4, user5};
    for (int k = 0; k < 5; ++k) {
        const int code = users[k];
        // The k-th user code must be count − 4 + k: Passing has 23 codes, so User1..User5 must be
        // 19..23.
        if (code != count - 4 + k) return false;
        const ColumnSpec& column = ColumnsOf(category)[static_cast<std::size_t>(code - 1)];
        // A user entry is recognised the way kUser is built, by its empty header and its zero grid
        // width.
        if (!std::string_view(column.Header).empty() || column.GridWidth != 0) return false;
    }
    return true;
}

// Every named code is the column of its header.
static_assert(HeaderOf('P', PassingCol::G) == "G");
static_assert(HeaderOf('P', PassingCol::Att) == "Att");
static_assert(HeaderOf('P', PassingCol::Cm) == "Cm");
static_assert(HeaderOf('P', PassingCol::Yds) == "Yds");
static_assert(HeaderOf('P', PassingCol::Int) == "Int");
static_assert(HeaderOf('P', PassingCol::TD) == "TD");
static_assert(HeaderOf('P', PassingCol::Sk) == "Sk");
static_assert(HeaderOf('P', PassingCol::Lg) == "Lg");
static_assert(HeaderOf('P', PassingCol::Big) == "Big");
static_assert(HeaderOf('P', PassingCol::F) == "F");
static_assert(HeaderOf('P', PassingCol::FL) == "FL");
static_assert(HeaderOf('P', PassingCol::XPt) == "XPt");
static_assert(HeaderOf('P', PassingCol::Pen) == "Pen");
static_assert(HeaderOf('P', PassingCol::FD) == "FD");
static_assert(HeaderOf('P', PassingCol::Pct) == "Pct");
static_assert(HeaderOf('P', PassingCol::Avg) == "Avg");
static_assert(HeaderOf('P', PassingCol::Rtg) == "Rtg");
static_assert(HeaderOf('P', PassingCol::Pts) == "Pts");
// Reordering or inserting a table row without the matching enum change stops the build at one of
// these checks, instead of reading the wrong slot at run time.
static_assert(UserCodesLast('P', PassingCol::User1, PassingCol::User2, PassingCol::User3,
                            PassingCol::User4, PassingCol::User5));

static_assert(HeaderOf('C', ReceivingCol::G) == "G");
static_assert(HeaderOf('C', ReceivingCol::Rec) == "Rec");
static_assert(HeaderOf('C', ReceivingCol::Yds) == "Yds");
static_assert(HeaderOf('C', ReceivingCol::TD) == "TD");
static_assert(HeaderOf('C', ReceivingCol::Lg) == "Lg");
static_assert(HeaderOf('C', ReceivingCol::Big) == "Big");
static_assert(HeaderOf('C', ReceivingCol::YAC) == "YAC");
static_assert(HeaderOf('C', ReceivingCol::FD) == "FD");
static_assert(HeaderOf('C', ReceivingCol::Tgt) == "Tgt");
static_assert(HeaderOf('C', ReceivingCol::XPt) == "XPt");
static_assert(HeaderOf('C', ReceivingCol::Pen) == "Pen");
static_assert(HeaderOf('C', ReceivingCol::F) == "F");
static_assert(HeaderOf('C', ReceivingCol::FL) == "FL");
// Where a header is not a valid identifier, the enum name differs from it, but the check still
// compares against the printed header.
static_assert(HeaderOf('C', ReceivingCol::YAtC) == "Y@C");
static_assert(HeaderOf('C', ReceivingCol::Avg) == "Avg");
static_assert(HeaderOf('C', ReceivingCol::Pts) == "Pts");
static_assert(HeaderOf('C', ReceivingCol::FDPct) == "FD%");
static_assert(UserCodesLast('C', ReceivingCol::User1, ReceivingCol::User2, ReceivingCol::User3,
                            ReceivingCol::User4, ReceivingCol::User5));

static_assert(HeaderOf('R', RushingCol::G) == "G");
static_assert(HeaderOf('R', RushingCol::Rsh) == "Rsh");
static_assert(HeaderOf('R', RushingCol::Yds) == "Yds");
static_assert(HeaderOf('R', RushingCol::Lg) == "Lg");
static_assert(HeaderOf('R', RushingCol::TD) == "TD");
static_assert(HeaderOf('R', RushingCol::FD) == "FD");
static_assert(HeaderOf('R', RushingCol::YdL) == "YdL");
static_assert(HeaderOf('R', RushingCol::XPt) == "XPt");
static_assert(HeaderOf('R', RushingCol::F) == "F");
static_assert(HeaderOf('R', RushingCol::FL) == "FL");
static_assert(HeaderOf('R', RushingCol::Pen) == "Pen");
static_assert(HeaderOf('R', RushingCol::Avg) == "Avg");
static_assert(HeaderOf('R', RushingCol::Pts) == "Pts");
static_assert(UserCodesLast('R', RushingCol::User1, RushingCol::User2, RushingCol::User3,
                            RushingCol::User4, RushingCol::User5));

static_assert(HeaderOf('D', DefenseCol::G) == "G");
static_assert(HeaderOf('D', DefenseCol::Tkl) == "Tkl");
static_assert(HeaderOf('D', DefenseCol::Sol) == "Sol");
static_assert(HeaderOf('D', DefenseCol::Ast) == "Ast");
static_assert(HeaderOf('D', DefenseCol::Int) == "Int");
static_assert(HeaderOf('D', DefenseCol::Blk) == "Blk");
static_assert(HeaderOf('D', DefenseCol::Hur) == "Hur");
static_assert(HeaderOf('D', DefenseCol::F) == "F");
static_assert(HeaderOf('D', DefenseCol::FC) == "FC");
static_assert(HeaderOf('D', DefenseCol::Sk) == "Sk");
static_assert(HeaderOf('D', DefenseCol::TD) == "TD");
static_assert(HeaderOf('D', DefenseCol::Pen) == "Pen");
static_assert(UserCodesLast('D', DefenseCol::User1, DefenseCol::User2, DefenseCol::User3,
                            DefenseCol::User4, DefenseCol::User5));

static_assert(HeaderOf('K', KickingCol::G) == "G");
static_assert(HeaderOf('K', KickingCol::ExtraPoints) == "Extra Points");
static_assert(HeaderOf('K', KickingCol::XB) == "XB");
static_assert(HeaderOf('K', KickingCol::Pnt) == "Pnt");
static_assert(HeaderOf('K', KickingCol::PB) == "PB");
static_assert(HeaderOf('K', KickingCol::P20) == "P20");
static_assert(HeaderOf('K', KickingCol::PFC) == "PFC");
static_assert(HeaderOf('K', KickingCol::PTB) == "PTB");
static_assert(HeaderOf('K', KickingCol::PLg) == "PLg");
static_assert(HeaderOf('K', KickingCol::PAv) == "PAv");
static_assert(HeaderOf('K', KickingCol::FGAll) == "FG All");
static_assert(HeaderOf('K', KickingCol::FG0To20) == "FG 0 to 20");
static_assert(HeaderOf('K', KickingCol::FG21To30) == "FG 21 to 30");
static_assert(HeaderOf('K', KickingCol::FG31To40) == "FG 31 to 40");
static_assert(HeaderOf('K', KickingCol::FG40Plus) == "FG 40+");
static_assert(HeaderOf('K', KickingCol::FGB) == "FGB");
static_assert(HeaderOf('K', KickingCol::FLg) == "FLg");
static_assert(UserCodesLast('K', KickingCol::User1, KickingCol::User2, KickingCol::User3,
                            KickingCol::User4, KickingCol::User5));

static_assert(HeaderOf('T', ReturnsCol::G) == "G");
static_assert(HeaderOf('T', ReturnsCol::PRt) == "PRt");
static_assert(HeaderOf('T', ReturnsCol::PAv) == "PAv");
static_assert(HeaderOf('T', ReturnsCol::PFC) == "PFC");
static_assert(HeaderOf('T', ReturnsCol::PF) == "PF");
static_assert(HeaderOf('T', ReturnsCol::PTD) == "PTD");
static_assert(HeaderOf('T', ReturnsCol::PLg) == "PLg");
static_assert(HeaderOf('T', ReturnsCol::PYd) == "PYd");
static_assert(HeaderOf('T', ReturnsCol::KRt) == "KRt");
static_assert(HeaderOf('T', ReturnsCol::KAv) == "KAv");
static_assert(HeaderOf('T', ReturnsCol::KFC) == "KFC");
static_assert(HeaderOf('T', ReturnsCol::KF) == "KF");
static_assert(HeaderOf('T', ReturnsCol::KTD) == "KTD");
static_assert(HeaderOf('T', ReturnsCol::KLg) == "KLg");
static_assert(HeaderOf('T', ReturnsCol::KYd) == "KYd");
static_assert(UserCodesLast('T', ReturnsCol::User1, ReturnsCol::User2, ReturnsCol::User3,
                            ReturnsCol::User4, ReturnsCol::User5));

// The user's short name of a user-named code, trailing blanks removed.
std::string UserName(char category, int code) {
    // Both callers reach this only after UserValueNumber has returned 1..5, and that number
    // indexes the category's row of UserCols, which CategoryIndex chooses from the letter.
    const int user = UserValueNumber(category, code);
    return TrimRight(Vars().UserCols[static_cast<std::size_t>(CategoryIndex(category))]
                                    [static_cast<std::size_t>(user)]);
}

}  // namespace

int ColumnCodeCount(char category) {
    // The size of the span ColumnsOf chooses; UserValueNumber derives the first user code from it.
    return static_cast<int>(ColumnsOf(category).size());
}

const ColumnSpec* FindColumn(char category, int code) {
    const auto columns = ColumnsOf(category);
    // The same 1-based bounds as HeaderOf, but a miss gives nullptr, so callers can tell no column
    // apart from an empty header.
    if (code < 1 || code > static_cast<int>(columns.size())) return nullptr;
    return &columns[static_cast<std::size_t>(code - 1)];
}

int UserValueNumber(char category, int code) {
    // The user codes are the last five, so the first is count − 4: Rushing has 18 codes, so code
    // 14 gives 1 and code 18 gives 5.
    const int first = ColumnCodeCount(category) - 4;
    // An unknown letter makes first −4, but FindColumn has already failed by then, so any code of
    // no category gives 0.
    if (FindColumn(category, code) == nullptr || code < first) return 0;
    return code - first + 1;
}

std::string ColumnHeader(char category, int code) {
    const ColumnSpec* column = FindColumn(category, code);
    if (column == nullptr) return {};
    // A user-named code takes its header from the shared names at each call, and a blank name
    // gives an empty header.
    if (UserValueNumber(category, code) > 0) return UserName(category, code);
    return column->Header;
}

int ColumnGridWidth(char category, int code) {
    const ColumnSpec* column = FindColumn(category, code);
    if (column == nullptr) return 0;
    // Fixed columns keep their table width; only user-named values are sized from their names.
    if (UserValueNumber(category, code) == 0) return column->GridWidth;
    const std::string name = UserName(category, code);
    // A Receiving user value named "YAC" or "Y@C" gets the 450 of those fixed columns instead of
    // the 400 a three-character name would get.
    if (category == 'C' && (name == "YAC" || name == "Y@C")) return 450;
    // The width follows the trimmed name's length: "Rt" gives 350 and "Yds" gives 400, while an
    // empty name and any name of four or more characters both get 550.
    switch (name.size()) {
        case 1:
            return 300;
        case 2:
            return 350;
        case 3:
            return 400;
        default:
            return 550;
    }
}

std::string FormatMadeAttempted(std::int32_t made, std::int32_t attempted) {
    float percent = 0;
    // An attempted count below 1, whether 0 or negative, skips the division and leaves percent at
    // 0.
    if (attempted >= 1) {
        // The product is formed in 64 bits so that made × 100 cannot overflow: 30,000,000 × 100 =
        // 3,000,000,000 is beyond int32.
        const auto product = static_cast<std::int64_t>(made) * 100;
        percent = static_cast<float>(static_cast<double>(product) / attempted);
    }
    // The mask keeps one integer digit and one decimal: 2 of 3 gives 66.666…, which becomes "
    // 66.7%" and is then padded to 7 characters as "  66.7%".
    std::string text = " " + FormatMask(percent, "##0.0") + "%";
    return std::to_string(made) + "/" + std::to_string(attempted) + PadString(text, 7, "L");
}
