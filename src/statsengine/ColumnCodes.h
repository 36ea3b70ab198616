#pragma once
// The column codes of the six player statistics categories by name, one namespace per category.
// Each name is its column's header where the header is a name (the rest are spelled out beside
// them); User1..User5 are the user-named values 1..5. The codes convert to the int codes the
// column table, the statistics tables and the stored report formats use; ColumnTable.cpp checks
// every name against its header in the table at compile time.

// Code 1, games played ("G"), in every category.
inline constexpr int kGamesCol = 1;

namespace PassingCol {
enum Code : int {
    G = kGamesCol,
    Att,
    Cm,
    Yds,
    Int,
    TD,
    Sk,
    Lg,
    Big,
    F,
    FL,
    XPt,
    Pen,
    FD,
    Pct,
    Avg,
    Rtg,
    Pts,
    User1,
    User2,
    User3,
    User4,
    User5,
};
}  // namespace PassingCol

namespace ReceivingCol {
enum Code : int {
    G = kGamesCol,
    Rec,
    Yds,
    TD,
    Lg,
    Big,
    YAC,  // yards after the catch
    FD,
    Tgt,
    XPt,
    Pen,
    F,
    FL,
    YAtC,  // "Y@C": yards at the catch
    Avg,
    Pts,
    FDPct,  // "FD%"
    User1,
    User2,
    User3,
    User4,
    User5,
};
}  // namespace ReceivingCol

namespace RushingCol {
enum Code : int {
    G = kGamesCol,
    Rsh,
    Yds,
    Lg,
    TD,
    FD,
    YdL,
    XPt,
    F,
    FL,
    Pen,
    Avg,
    Pts,
    User1,
    User2,
    User3,
    User4,
    User5,
};
}  // namespace RushingCol

namespace DefenseCol {
enum Code : int {
    G = kGamesCol,
    Tkl,
    Sol,
    Ast,
    Int,
    Blk,
    Hur,
    F,
    FC,
    Sk,
    TD,
    Pen,
    User1,
    User2,
    User3,
    User4,
    User5,
};
}  // namespace DefenseCol

namespace KickingCol {
enum Code : int {
    G = kGamesCol,
    ExtraPoints,  // "Extra Points"
    XB,
    Pnt,
    PB,
    P20,
    PFC,
    PTB,
    PLg,
    PAv,
    FGAll,     // "FG All"
    FG0To20,   // "FG 0 to 20"
    FG21To30,  // "FG 21 to 30"
    FG31To40,  // "FG 31 to 40"
    FG40Plus,  // "FG 40+"
    FGB,
    FLg,
    User1,
    User2,
    User3,
    User4,
    User5,
};
}  // namespace KickingCol

namespace ReturnsCol {
enum Code : int {
    G = kGamesCol,
    PRt,
    PAv,
    PFC,
    PF,
    PTD,
    PLg,
    PYd,
    KRt,
    KAv,
    KFC,
    KF,
    KTD,
    KLg,
    KYd,
    User1,
    User2,
    User3,
    User4,
    User5,
};
}  // namespace ReturnsCol
