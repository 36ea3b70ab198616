#pragma once
// The program's shared state: the variables through which the windows hand data to each other,
// the in-memory copy of the settings, and one record buffer per record type. One instance,
// reached through Vars(); ResetVars() gives a fresh one (tests start from it).
//
// Arrays are indexed the way the program numbers things: teams 1..100, players 1..99, game
// types 1..7, form flags 1..16, column codes 1..31; element 0 is unused. Categories are indexed
// 0..5 in the order Passing, Receiving, Rushing, Defense, Kicking, Returns. Texts are ANSI.

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "store/OsFiles.h"
#include "store/Records.h"
#include "store/ReportOptions.h"

constexpr int kCategoryCount = 6;
// The category letters in their fixed order.
constexpr char kCategoryLetters[kCategoryCount + 1] = "PCRDKT";
// The category index of a letter, or -1.
int CategoryIndex(char letter);

// The number of column codes of each category (the last five are the user-named values).
constexpr std::array<int, kCategoryCount> kCategoryCodeCount = {23, 22, 18, 17, 22, 20};

// Window flags of FormLoaded.
enum FormFlag {
    kFormSelectTeam = 1,
    kFormStats = 2,
    kFormScores = 3,
    kFormRecord = 4,
    kFormStandings = 6,
    kFormGameMenu = 7,
    kFormGameScreen = 8,
    kFormPScreen = 9,
    kFormTeamName = 10,
    kFormPlayerNumber = 11,
    kFormDeleteFiles = 12,
    kFormNameYourOwn = 13,
    kFormDatapath = 14,
    kFormBackup = 15,
};

struct PrintOptionValues {
    std::string ReportTitle;
    std::string PrintFileName;  // empty: the printer
    char PrintFileMode = 'R';   // 'A' append, anything else replace
    int PrintCopies = 1;
    int PrintTopN = 0;
};

struct Shared {
    // Record buffers: a read replaces the whole buffer, a write writes it whole.
    SettingsRecord SettingsBuf;
    OldSettingsRecord OldSettingsBuf;
    TeamRecord TeamBuf;
    RosterRecord RosterBuf;
    PlayerInfoRecord PlayerInfoBuf;
    GameRecord GameBuf;
    PlayerResultRecord ResultBuf;
    KickReturnRecord KickReturnBuf;
    ReportFormat ReportFormatBuf;

    // Settings mirror, loaded at start-up and written back at exit.
    std::array<std::string, 8> GameTypeNames;                         // 1..7, 10 characters
    std::array<std::array<std::string, 6>, kCategoryCount> UserCols;  // 1..5, 3 characters
    std::array<std::array<std::int16_t, 32>, kCategoryCount> CategoryColumns{};  // 1..31
    std::array<SortSetting, kCategoryCount> CategorySort{};
    std::string DataPath;    // always ends with '/'
    std::string FormatPath;  // always ends with '/'
    std::int16_t LinesPerPage = 0;
    std::int16_t TitleFontSize = 0;
    std::int16_t TitleBold = 0;
    std::int16_t ReportFontSize = 0;
    std::int16_t ReportBold = 0;

    // Column short names by category and column code 1..31, 3 characters each.
    std::array<std::array<std::string, 32>, kCategoryCount> ColumnAbbrev;

    // Start-up and window state.
    std::array<bool, 17> FormLoaded{};  // 1..16
    char TeamsFileError = ' ';
    // Why the teams file failed to open when TeamsFileError is 'E', naming the file where the
    // entry under its name is what failed.
    FileError TeamsFileFailure;
    bool FirstTeamSelect = false;
    bool NoRecenter = false;
    std::string ProgramDir;  // the program's folder, ending with '/'
    std::string HelpFilePath;
    char BackupMode = 'N';
    // The folders whose journal stayed when they were recovered in this run (a change that waits
    // for a file it cannot reach): each is told once.
    std::set<std::string> FoldersWithJournal;
    // The folders that may hold a journal under another name than "QZCHANGE.JNL" (one that this
    // run put there, or a whole journal that stayed when a folder was recovered): a look for
    // journals there lists the folder.
    std::set<std::string> JournalFolders;

    // Team selection.
    std::array<char, kTeamCount + 1> TeamSelected{};  // 'Y' / 'N'
    int SelectedTeamCount = 0;
    int CurrentTeam = 0;
    std::string TeamFileNo;
    std::string CurrentTeamName;
    std::string ReportTeamTitle;
    std::array<std::string, kTeamCount + 1> TeamNames;       // 25 characters
    std::array<std::string, kTeamCount + 1> TeamShortNames;  // 10 characters
    std::array<std::string, kMaxPlayerNo + 1> PlayerNames;
    std::array<char, kMaxPlayerNo + 1> PlayerSlotFree{};  // 'Y' / 'N'
    int CurrentPlayer = 0;

    // Current game.
    GameRecord CurrentGame;
    char GameEditMode = ' ';  // 'A' add, 'C' change, 'I' insert, 'S' team selection shown
    int OppTotal = 0;         // point totals set by every game read
    int TeamTotal = 0;
    int CurGameNo = 0;
    int CurGameRecNo = 0;
    int MenuGameNo = 0;

    // Report options.
    char ReportCategory = ' ';
    GameSelectionOptions GameSelection;
    std::array<char, 8> GameTypeSelected{};  // 1..7
    char OnePlayerChosen = 'N';
    int MinimumGames = 0;
    char DialogCancelled = 'N';

    // Print options.
    PrintOptionValues PrintOptions;
    char PrintError = 'N';
    int PrintLineCount = 0;
};

Shared& Vars();
void ResetVars();
