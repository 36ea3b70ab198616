#include "entry/GameRules.h"

#include <span>
#include <vector>

#include "entry/EntryShared.h"
#include "store/ByteCodec.h"
#include "store/DataFiles.h"
#include "store/Host.h"
#include "store/Shared.h"

namespace {

int WholeRecords(const Bytes& content, std::size_t length) {
    return static_cast<int>(content.size() / length);
}

std::uint8_t* RecordAt(Bytes& content, std::size_t length, int recordNo) {
    return content.data() + static_cast<std::size_t>(recordNo - 1) * length;
}
const std::uint8_t* RecordAt(const Bytes& content, std::size_t length, int recordNo) {
    return content.data() + static_cast<std::size_t>(recordNo - 1) * length;
}

// True when record recordNo of the games file is active game gameNo (read without the buffer).
bool IsActiveGameRecord(int recordNo, int gameNo) {
    if (recordNo < 1) return false;
    bool found = false;
    ForEachDataRecord(kGamesFile, recordNo, [&](int, std::span<const std::uint8_t> record) {
        found = GetI16(record.data(), kGameNoAt) == gameNo && record[kGameStatusAt] == 'A';
        return false;
    });
    return found;
}

bool IsActiveGameAt(const Bytes& games, int recordNo, int gameNo) {
    if (recordNo < 1 || recordNo > WholeRecords(games, kGameLen)) return false;
    const std::uint8_t* p = RecordAt(games, kGameLen, recordNo);
    return GetI16(p, kGameNoAt) == gameNo && p[kGameStatusAt] == 'A';
}

void AddToNumber(std::uint8_t* record, std::size_t at, int delta) {
    PutI16(record, at, static_cast<std::int16_t>(GetI16(record, at) + delta));
}

GameRecord BuildGameRecord() {
    const Shared& v = Vars();
    GameRecord g = v.CurrentGame;
    g.GameNo = static_cast<std::int16_t>(v.CurGameNo);
    g.Status = "A";
    g.Reserved = FixedText<63>();
    return g;
}

// Result records of game gameNo or later get one more game number.
Bytes RenumberResultsForInsert(int gameNo) {
    Bytes results = ReadWholeDataFile(kResultsFile);
    const int total = WholeRecords(results, kResultLen);
    EntryVars().ResultRecTotal = total;
    for (int r = 1; r <= total; ++r) {
        std::uint8_t* p = RecordAt(results, kResultLen, r);
        if (GetI16(p, kResultGameNoAt) >= gameNo) AddToNumber(p, kResultGameNoAt, 1);
    }
    return results;
}

GameSaveResult InsertGame() {
    const Shared& v = Vars();
    const Bytes games = ReadWholeDataFile(kGamesFile);
    const int last = WholeRecords(games, kGameLen);
    if (last >= kMaxFileRecords) return GameSaveResult::FileFull;
    if (!IsActiveGameAt(games, v.CurGameRecNo, v.CurGameNo)) {
        return GameSaveResult::GameNotFound;
    }
    // Records before the insertion point stay; the new game takes record CurGameRecNo; every
    // record from there on moves up one with one more game number, deleted ones too.
    const std::size_t front = static_cast<std::size_t>(v.CurGameRecNo - 1) * kGameLen;
    Bytes content(games.begin(), games.begin() + static_cast<std::ptrdiff_t>(front));
    const Bytes added = ToBytes(BuildGameRecord(), kGameLen);
    content.insert(content.end(), added.begin(), added.end());
    const std::size_t moved = static_cast<std::size_t>(last) * kGameLen;
    content.insert(content.end(), games.begin() + static_cast<std::ptrdiff_t>(front),
                   games.begin() + static_cast<std::ptrdiff_t>(moved));
    for (int r = v.CurGameRecNo + 1; r <= last + 1; ++r)
        AddToNumber(RecordAt(content, kGameLen, r), kGameNoAt, 1);
    // Both files are replaced together, so they are never left numbered apart.
    const Bytes results = RenumberResultsForInsert(v.CurGameNo);
    ReplaceDataFiles({{kGamesFile, &content}, {kResultsFile, &results}});
    return GameSaveResult::Saved;
}

}  // namespace

void ReportGameNotFound(const std::string& outcome) {
    std::string text = "Game " + std::to_string(Vars().CurGameNo) +
                       " was not found in the games file " + DataFileName(kGamesFile) + ".";
    if (!outcome.empty()) text += " " + outcome;
    AskAboutFile(text, "Game Not Found");
}

int FindGameRecord(int gameNo) {
    if (gameNo < 1) return 0;
    Shared& v = Vars();
    int found = 0;
    ForEachDataRecord(kGamesFile, gameNo, [&](int recordNo, std::span<const std::uint8_t> record) {
        Decode(record.data(), v.GameBuf);
        v.OppTotal = SumScores(v.GameBuf.OppScores);
        v.TeamTotal = SumScores(v.GameBuf.TeamScores);
        if (v.GameBuf.GameNo == gameNo && v.GameBuf.Status.Code() == 'A') found = recordNo;
        return found == 0;
    });
    return found;
}

GameSaveResult SaveGame() {
    Shared& v = Vars();
    GameSaveResult result = GameSaveResult::BadMode;
    switch (v.GameEditMode) {
        case 'A': {
            const int count = DataFileRecordCount(kGamesFile);
            if (count >= kMaxFileRecords) return GameSaveResult::FileFull;
            GameRecord g = BuildGameRecord();
            GetPutGame("P", count + 1, g);
            result = GameSaveResult::Saved;
            break;
        }
        case 'C': {
            if (!IsActiveGameRecord(v.CurGameRecNo, v.CurGameNo)) {
                return GameSaveResult::GameNotFound;
            }
            GameRecord g = BuildGameRecord();
            GetPutGame("P", v.CurGameRecNo, g);
            result = GameSaveResult::Saved;
            break;
        }
        case 'I':
            result = InsertGame();
            break;
        default:
            break;
    }
    if (result == GameSaveResult::Saved) IndexGameStats();
    return result;
}

bool DeleteGame() {
    const Shared& v = Vars();
    const int gameNo = v.CurGameNo;
    const int recordNo = v.CurGameRecNo;
    Bytes games = ReadWholeDataFile(kGamesFile);
    if (!IsActiveGameAt(games, recordNo, gameNo)) return false;
    const int count = WholeRecords(games, kGameLen);
    const std::int16_t prev =
        recordNo == 1 ? std::int16_t{0} : GetI16(RecordAt(games, kGameLen, recordNo - 1), 0);
    std::uint8_t* deleted = RecordAt(games, kGameLen, recordNo);
    PutI16(deleted, kGameNoAt, prev);
    deleted[kGameStatusAt] = 'D';
    for (int r = recordNo + 1; r <= count; ++r)
        AddToNumber(RecordAt(games, kGameLen, r), kGameNoAt, -1);

    Bytes results = ReadWholeDataFile(kResultsFile);
    const int total = WholeRecords(results, kResultLen);
    for (int r = 1; r <= total; ++r) {
        std::uint8_t* p = RecordAt(results, kResultLen, r);
        const int number = GetI16(p, kResultGameNoAt);
        if (number == gameNo) {
            p[kResultStatusAt] = 'D';
        } else if (number > gameNo) {
            AddToNumber(p, kResultGameNoAt, -1);
        }
    }
    // Both files are replaced together, so they are never left numbered apart.
    ReplaceDataFiles({{kGamesFile, &games}, {kResultsFile, &results}});
    return true;
}

void IndexGameStats() {
    const Shared& v = Vars();
    EntryShared& e = EntryVars();
    for (auto& perPlayer : e.GameResultIndex)
        perPlayer.fill(0);
    e.PlayedCount.fill(0);
    e.GameResultsNext = 0;

    e.ResultRecTotal = DataFileRecordCount(kResultsFile);
    if (e.ResultRecTotal == 0) {
        e.GameResultsNext = 1;
        return;
    }
    const int gameNo = v.CurGameNo;
    const auto gameType = static_cast<std::uint8_t>(v.CurrentGame.GameType.Code());
    const auto special = static_cast<std::uint8_t>(v.CurrentGame.SpecialSelect.Code());
    std::vector<int> remark;  // records whose copies of the game's marks are out of date
    ForEachDataRecord(kResultsFile, 1, [&](int r, std::span<const std::uint8_t> p) {
        if (r > e.ResultRecTotal) return false;
        const int number = GetI16(p.data(), kResultGameNoAt);
        if (number == gameNo && p[kResultStatusAt] == 'A') {
            const int category = CategoryIndex(static_cast<char>(p[kResultCategoryAt]));
            const int player = GetI16(p.data(), kResultPlayerNoAt);
            if (category >= 0 && player >= 1 && player <= kMaxPlayerNo) {
                e.GameResultIndex[static_cast<std::size_t>(category)]
                                 [static_cast<std::size_t>(player)] = r;
                ++e.PlayedCount[static_cast<std::size_t>(category)];
            }
            if (p[kResultGameTypeAt] != gameType || p[kResultSpecialAt] != special) {
                remark.push_back(r);
            }
        } else if (number > gameNo) {
            e.GameResultsNext = r;
            return false;
        }
        return true;
    });
    if (e.GameResultsNext == 0) e.GameResultsNext = e.ResultRecTotal + 1;
    if (remark.empty()) return;
    Bytes results = ReadWholeDataFile(kResultsFile);
    for (int r : remark) {
        std::uint8_t* p = RecordAt(results, kResultLen, r);
        p[kResultGameTypeAt] = gameType;
        p[kResultSpecialAt] = special;
    }
    ReplaceDataFile(kResultsFile, results);
}
