/*
 * Times two edits of team 1 in the Editing folder. Its games and results files are read once at
 * the start, and each side's preparation writes them back, so every timed run starts from the
 * generated team. The insert side prepares game 1 in insert mode and times SaveGame. The save side
 * loads the results of game 8, changes one passing value and times WriteGameResults. Each figure
 * passes the same side as both A and B, and only A's median is printed.
 */
#include "EditFigures.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "entry/EntryShared.h"
#include "entry/GameRules.h"
#include "entry/PlayerResults.h"
#include "shell/TeamSelection.h"
#include "store/DataFiles.h"
#include "store/Shared.h"

namespace {

// A short read ends the program, so the bytes returned are exactly the file's size.
Bytes ReadWhole(const std::string& path) {
    Bytes bytes(std::filesystem::file_size(path));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f || std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::exit(1);
    std::fclose(f);
    return bytes;
}

void WriteWhole(const std::string& path, const Bytes& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::exit(1);
    std::fclose(f);
}

// Team 1 of the editing folder as it was generated, chosen in the team selection.
class EditedTeam {
  public:
    explicit EditedTeam(const std::string& folder)
        : folder_(folder),
          games_(ReadWhole(folder + "QZGS1.DAT")),
          results_(ReadWhole(folder + "QZPS1.DAT")) {}

    void Restore() const {
        // Every data file is closed before the two files are overwritten; the team selection is
        // then taken again with item 0 alone, team 1, marked, and the entry state is reset.
        CloseDataFile(kAllFiles);
        WriteWhole(folder_ + "QZGS1.DAT", games_);
        WriteWhole(folder_ + "QZPS1.DAT", results_);
        Shared& v = Vars();
        v.DataPath = folder_;
        std::vector<bool> items(kTeamCount, false);
        items[0] = true;
        TakeTeamSelection(items);
        ResetEntryVars();
    }

    // Game gameNo as the current game, its result records indexed.
    static void ChooseGame(int gameNo) {
        Shared& v = Vars();
        v.CurGameNo = gameNo;
        // CurrentGame is copied from GameBuf after the record lookup for gameNo.
        v.CurGameRecNo = FindGameRecord(gameNo);
        v.CurrentGame = v.GameBuf;
    }

  private:
    std::string folder_;
    Bytes games_;
    Bytes results_;
};

}  // namespace

void RunEditFigures(FigureReport& report, const BenchData& data, int pairs) {
    // The sides capture team by reference, so it must live until the last TimePairs below has
    // returned.
    const EditedTeam team(data.Editing);

    const Side insert{[] {
                          if (SaveGame() != GameSaveResult::Saved) {
                              std::fprintf(stderr, "benchmark: the insert failed\n");
                              std::exit(1);
                          }
                      },
                      [&team] {
                          team.Restore();
                          EditedTeam::ChooseGame(1);
                          // Insert mode is set last, after Restore has reset the entry state.
                          Vars().GameEditMode = 'I';
                      }};
    if (FigureWanted("insert-game-1-of-64"))
        report.Time("insert-game-1-of-64", TimePairs(insert, insert, pairs).A);

    PlayerEntryTable entries;
    const Side save{[&entries] { WriteGameResults(entries); },
                    [&team, &entries] {
                        team.Restore();
                        EditedTeam::ChooseGame(8);
                        IndexGameStats();
                        LoadGameResults(entries);
                        // One changed value, as after a user's correction.
                        for (int n = 1; n <= kMaxPlayerNo; ++n) {
                            CategoryEntry& passing = entries[static_cast<std::size_t>(n)].Of('P');
                            if (!passing.Played) continue;
                            ++passing.UserValues[0];
                            break;
                        }
                    }};
    if (FigureWanted("save-results-of-game-8"))
        report.Time("save-results-of-game-8", TimePairs(save, save, pairs).A);
    // Closes whatever files the last timed save left open.
    CloseDataFile(kAllFiles);
}
