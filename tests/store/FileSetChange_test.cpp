// Changes of several files made all or nothing, and the recovery of a change that an
// interrupted run left behind.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>

#include "shell/Startup.h"
#include "store/DataFiles.h"
#include "store/FileSetChange.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace {

namespace fs = std::filesystem;

class FileSetChangeTest : public StoreTest {
  protected:
    std::string At(const std::string& name) const { return DataFolder() + name; }

    // Every file of the data folder by name.
    std::map<std::string, Bytes> Folder() const {
        std::map<std::string, Bytes> files;
        for (const auto& entry : fs::directory_iterator(DataFolder()))
            files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
        return files;
    }

    void Put(const std::string& name, const Bytes& bytes) { WriteFileBytes(At(name), bytes); }
};

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::uint64_t Checksum(const Bytes& bytes) {
    FileDigest d;
    d.Add(bytes.data(), bytes.size());
    return d.Checksum;
}

// A journal as Commit writes it: a header line, one line per file ("R length checksum name" to
// replace, "D name" to delete), and an END line with the checksum of everything before it.
Bytes Journal(const std::vector<std::pair<std::string, const Bytes*>>& entries) {
    std::string text = "TALLYARD CHANGE 1\n";
    for (const auto& [name, content] : entries) {
        if (content) {
            text += "R " + std::to_string(content->size()) + " " + Hex(Checksum(*content)) + " " +
                    name + "\n";
        } else {
            text += "D " + name + "\n";
        }
    }
    text += "END " + Hex(Checksum(TextBytes(text))) + "\n";
    return TextBytes(text);
}

const Bytes kOldGames = Filled(400, 'g');
const Bytes kNewGames = Filled(600, 'G');
const Bytes kOldResults = Filled(220, 'r');
const Bytes kNewResults = Filled(330, 'R');
const Bytes kRoster = Filled(201, 'n');

TEST_F(FileSetChangeTest, CommitReplacesAndDeletesEveryFileAndLeavesNothingBeside) {
    Put("QZGS1.DAT", kOldGames);
    Put("QZPS1.DAT", kOldResults);
    Put("QZPN1.DAT", kRoster);
    FileSetChange change(DataFolder());
    change.Replace("QZGS1.DAT", kNewGames);
    change.Replace("QZPS1.DAT", kNewResults);
    change.Delete("QZPN1.DAT");
    change.Delete("QZPI1.DAT");  // missing: no error
    // Nothing is in place before the commit.
    EXPECT_EQ(ReadFileBytes(At("QZGS1.DAT")), kOldGames);
    EXPECT_EQ(ReadFileBytes(At("QZGS1.DAT.tmp-new")), kNewGames);
    change.Commit();
    const std::map<std::string, Bytes> expected = {{"QZGS1.DAT", kNewGames},
                                                   {"QZPS1.DAT", kNewResults}};
    EXPECT_EQ(Folder(), expected);
    EXPECT_TRUE(host_.Messages.empty());
}

// The files of a folder, added to a base.
std::map<std::string, Bytes> With(std::map<std::string, Bytes> base,
                                  const std::map<std::string, Bytes>& more) {
    for (const auto& [name, bytes] : more)
        base[name] = bytes;
    return base;
}

TEST_F(FileSetChangeTest, RecoveryCompletesOrDiscardsWhatAnInterruptedChangeLeft) {
    const std::map<std::string, Bytes> oldFiles = {
        {"QZGS1.DAT", kOldGames}, {"QZPS1.DAT", kOldResults}, {"QZPN1.DAT", kRoster}};
    const std::map<std::string, Bytes> newFiles = {{"QZGS1.DAT", kNewGames},
                                                   {"QZPS1.DAT", kNewResults}};
    const Bytes journal =
        Journal({{"QZGS1.DAT", &kNewGames}, {"QZPS1.DAT", &kNewResults}, {"QZPN1.DAT", nullptr}});
    Bytes damaged = journal;
    damaged[25] ^= 1;
    const std::map<std::string, Bytes> bothNew = {{"QZGS1.DAT.tmp-new", kNewGames},
                                                  {"QZPS1.DAT.tmp-new", kNewResults}};
    struct Row {
        std::string Case;
        std::map<std::string, Bytes> Present;
        std::map<std::string, Bytes> Expected;
    };
    const Row rows[] = {
        {"journal and every new file complete: carried out",
         With(oldFiles, With(bothNew, {{"QZCHANGE.JNL", journal}})), newFiles},
        {"the games file already in place: the rest follows",
         With(oldFiles, {{"QZGS1.DAT", kNewGames},
                         {"QZPS1.DAT.tmp-new", kNewResults},
                         {"QZCHANGE.JNL", journal}}),
         newFiles},
        {"every file in place, the journal not yet removed",
         With(newFiles, {{"QZCHANGE.JNL", journal}}), newFiles},
        {"a new file incomplete: dropped, the old files kept",
         With(oldFiles, {{"QZGS1.DAT.tmp-new", kNewGames},
                         {"QZPS1.DAT.tmp-new", Filled(300, 'R')},
                         {"QZCHANGE.JNL", journal}}),
         oldFiles},
        {"a damaged journal: dropped", With(oldFiles, With(bothNew, {{"QZCHANGE.JNL", damaged}})),
         oldFiles},
        {"a journal cut short: dropped",
         With(oldFiles,
              With(bothNew, {{"QZCHANGE.JNL", Bytes(journal.begin(), journal.end() - 3)}})),
         oldFiles},
        {"no journal: new files and copies are left-overs",
         With(oldFiles, {{"QZGS1.DAT.tmp-new", kNewGames},
                         {"QZPS1.DAT.tmp-copy", kNewResults},
                         {"QZCHANGE.JNL.tmp-new", journal}}),
         oldFiles},
    };
    for (const Row& row : rows) {
        fs::remove_all(DataFolder());
        fs::create_directories(DataFolder());
        for (const auto& [name, bytes] : row.Present)
            Put(name, bytes);
        RecoverFolder(DataFolder());
        EXPECT_EQ(Folder(), row.Expected) << row.Case;
    }
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(FileSetChangeTest, LeftOversOfOtherNamesAreNotTouched) {
    Put("notes.tmp-new", kRoster);
    Put("QZGS1.DAT", kOldGames);
    RecoverFolder(DataFolder());
    EXPECT_EQ(Folder().size(), 2u);
}

TEST_F(FileSetChangeTest, OpeningATeamFileFirstCompletesAChangeAndReopensTheOpenFiles) {
    // The teams file is open from start-up; an earlier run was interrupted while it replaced the
    // teams file and deleted a team's games file together.
    Put("QZTEAMS.DAT", Filled(4000, 'o'));
    Put("QZGS3.DAT", kOldGames);
    OpenDataFile(kTeamsFile);
    const Bytes teams = Filled(4000, 'N');
    Put("QZTEAMS.DAT.tmp-new", teams);
    Put("QZCHANGE.JNL", Journal({{"QZTEAMS.DAT", &teams}, {"QZGS3.DAT", nullptr}}));
    Vars().TeamFileNo = "3";
    OpenDataFile(kGamesFile);
    EXPECT_EQ(DataFileLength(kGamesFile), 0);  // deleted by the change, then created empty
    TeamRecord r;
    GetPutTeam("G", 1, r);
    EXPECT_EQ(r.TeamName, std::string(25, 'N'));
    EXPECT_FALSE(PathExists(At("QZCHANGE.JNL")));
}

TEST_F(FileSetChangeTest, StartUpRemovesLeftOversOfTheDataAndSettingsFolders) {
    Put("QZPS2.DAT.tmp-new", kNewResults);
    WriteFileBytes(SettingsFolder() + "CRQZ.INI.tmp-new", Filled(1018, 's'));
    OpenDataFile(kSettingsFile);
    ASSERT_EQ(TryOpenDataFile(kTeamsFile), 0);
    EXPECT_FALSE(PathExists(At("QZPS2.DAT.tmp-new")));
    EXPECT_FALSE(PathExists(SettingsFolder() + "CRQZ.INI.tmp-new"));
}

TEST_F(FileSetChangeTest, TheExitSweepTakesNoLeftOverOrJournalForADataFile) {
    Put("QZPS2.DAT", {});
    Put("QZPS2.DAT.tmp-new", {});
    Put("QZCHANGE.JNL", {});
    DeleteEmptyDataFiles(DataFolder());
    EXPECT_FALSE(PathExists(At("QZPS2.DAT")));
    EXPECT_TRUE(PathExists(At("QZPS2.DAT.tmp-new")));
    EXPECT_TRUE(PathExists(At("QZCHANGE.JNL")));
}

}  // namespace
