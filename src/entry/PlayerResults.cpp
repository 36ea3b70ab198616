/*
 * Connects the player results window to the results file for game CurGameNo. LoadGameResults fills
 * the per-player table from the active records found through GameResultIndex, and StoreEntry puts
 * the boxes or lines on show back into one block. WriteGameResults hands the whole table to
 * BuildSavedResults and replaces the file. PlayerTableNumbers picks the table rows, and
 * BuildGameHeader formats the window's header.
 */
#include "entry/PlayerResults.h"

#include "entry/EntryShared.h"
#include "entry/GameForm.h"
#include "store/DataFiles.h"
#include "store/Shared.h"

namespace {

bool AllBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// The number with a leading blank (a minus sign for a negative one), filled to 4 characters.
std::string ScoreText(int points) {
    // A non-negative number gets a leading blank where a negative one has its minus sign; e.g. 7
    // gives " 7  ", 14 gives " 14 ", -3 gives "-3  ", and a four-digit score is not cut.
    std::string text = points < 0 ? std::to_string(points) : " " + std::to_string(points);
    if (text.size() < 4) text.resize(4, ' ');
    return text;
}

}  // namespace

void LoadGameResults(PlayerEntryTable& entries) {
    Shared& v = Vars();
    const ResultIndexTable& index = EntryVars().GameResultIndex;
    for (int n = 1; n <= kMaxPlayerNo; ++n) {
        for (int c = 0; c < kCategoryCount; ++c) {
            const char category = kCategoryLetters[c];
            CategoryEntry& block = entries[n].Categories[c];
            const int r = index[c][n];
            if (r <= 0) {
                block = CategoryEntry{};
                continue;
            }
            // Kicking and Returns use the kick-return record layout. Each read lands in a shared
            // buffer of Vars() that the next read overwrites, so the block is filled from it right
            // away.
            if (category == 'K' || category == 'T') {
                GetPutKickReturn("G", r, v.KickReturnBuf);
                LoadEntryFromRecord(block, v.KickReturnBuf);
            } else {
                GetPutResult("G", r, v.ResultBuf);
                LoadEntryFromRecord(block, category, v.ResultBuf);
            }
        }
    }
}

std::vector<int> PlayerTableNumbers(const PlayerEntryTable& entries) {
    const Shared& v = Vars();
    std::vector<int> numbers;
    for (int n = 1; n <= kMaxPlayerNo; ++n) {
        // E.g. roster numbers 7 and 12, plus number 30 played but off the roster, give 7, 12, 30.
        if (v.PlayerSlotFree[n] != 'Y' || entries[n].PlayedAny()) numbers.push_back(n);
    }
    if (numbers.empty()) numbers.push_back(1);
    return numbers;
}

void StoreEntry(PlayerEntry& entry, char category, const BoxTexts& boxes,
                const std::vector<std::string>& kickLines,
                const std::vector<std::string>& returnLines) {
    switch (category) {
        case 'P':
        case 'C':
        case 'R':
        case 'D':
            StoreBoxes(entry.Of(category), category, boxes);
            break;
        case 'K':
            StoreKickLines(entry.Of('K'), kickLines, boxes);
            break;
        case 'T':
            StoreReturnLines(entry.Of('T'), returnLines, boxes);
            break;
        default:
            break;
    }
}

ResultsWrite WriteGameResults(const PlayerEntryTable& entries) {
    const Shared& v = Vars();
    const EntryShared& e = EntryVars();
    GameResultsSave game;
    game.GameNo = v.CurGameNo;
    game.GameType = v.CurrentGame.GameType.Code();
    game.SpecialSelect = v.CurrentGame.SpecialSelect.Code();
    game.ResultsNext = e.GameResultsNext;
    const Bytes file = ReadWholeDataFile(kResultsFile);
    // The whole file is read and rebuilt in memory, so on FileFull the file on disk is left
    // untouched.
    const std::optional<Bytes> saved = BuildSavedResults(file, entries, e.GameResultIndex, game);
    if (!saved) return ResultsWrite::FileFull;
    ReplaceDataFile(kResultsFile, *saved);
    return ResultsWrite::Saved;
}

GameHeader BuildGameHeader(const GameRecord& game, int gameNo, int oppTotal, int teamTotal,
                           const std::string& teamName) {
    std::string visitor = game.Opponent.Str();
    std::string home = teamName;
    int visitorPoints = oppTotal;
    int homePoints = teamTotal;
    // Any Home code other than '1' counts as away, and names and scores are swapped together.
    if (game.Home.Code() != '1') {
        std::swap(visitor, home);
        std::swap(visitorPoints, homePoints);
    }
    // Only one name is replaced: a blank visitor is filled, and the home line is checked only when
    // the visitor has a name.
    if (AllBlank(visitor)) {
        visitor = "Opponents";
    } else if (AllBlank(home)) {
        home = "Opponents";
    }
    GameHeader h;
    h.GameNumber = "Game " + std::to_string(gameNo);
    h.VisitorName = FixedText<25>(visitor).Str();
    h.VisitorScore = ScoreText(visitorPoints);
    h.HomeName = FixedText<25>(home).Str();
    h.HomeScore = ScoreText(homePoints);
    const std::string date = game.GameDate.Str();
    // A date of "000000" means none and shows as blank.
    h.GameDate = FixedText<14>(date == "000000" ? std::string() : FormatLongDate(date)).Str();
    h.Location = game.Location.Str();
    return h;
}
