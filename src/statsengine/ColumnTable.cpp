#include "statsengine/ColumnTable.h"

#include <array>
#include <span>

#include "services/NumberText.h"
#include "services/TextHelpers.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

using enum ColumnType;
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
std::span<const ColumnSpec> ColumnsOf(char category) {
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

// The user's short name of a user-named code, trailing blanks removed.
std::string UserName(char category, int code) {
    const int user = UserValueNumber(category, code);
    return TrimRight(Vars().UserCols[static_cast<std::size_t>(CategoryIndex(category))]
                                    [static_cast<std::size_t>(user)]);
}

}  // namespace

int ColumnCodeCount(char category) {
    return static_cast<int>(ColumnsOf(category).size());
}

const ColumnSpec* FindColumn(char category, int code) {
    const auto columns = ColumnsOf(category);
    if (code < 1 || code > static_cast<int>(columns.size())) return nullptr;
    return &columns[static_cast<std::size_t>(code - 1)];
}

int UserValueNumber(char category, int code) {
    const int first = ColumnCodeCount(category) - 4;
    if (FindColumn(category, code) == nullptr || code < first) return 0;
    return code - first + 1;
}

std::string ColumnHeader(char category, int code) {
    const ColumnSpec* column = FindColumn(category, code);
    if (column == nullptr) return {};
    if (UserValueNumber(category, code) > 0) return UserName(category, code);
    return column->Header;
}

int ColumnGridWidth(char category, int code) {
    const ColumnSpec* column = FindColumn(category, code);
    if (column == nullptr) return 0;
    if (UserValueNumber(category, code) == 0) return column->GridWidth;
    const std::string name = UserName(category, code);
    if (category == 'C' && (name == "YAC" || name == "Y@C")) return 450;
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
    if (attempted >= 1) {
        const auto product = static_cast<std::int64_t>(made) * 100;
        percent = static_cast<float>(static_cast<double>(product) / attempted);
    }
    std::string text = " " + FormatMask(percent, "##0.0") + "%";
    return std::to_string(made) + "/" + std::to_string(attempted) + PadString(text, 7, "L");
}
