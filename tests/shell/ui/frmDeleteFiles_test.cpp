// The window that deletes a team's files.

#include "shell/ui/frmDeleteFiles.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "shell/TeamFiles.h"
#include "shell/ui/frmSelectTeam.h"
#include "statsreport/ui/frmStats.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support_gui/WindowTest.h"

namespace {

class DeleteFilesWindowTest : public WindowTest {
  protected:
    // Selects only the given team, at row team - 1, so the delete command works on that team.
    frmDeleteFiles& Open(int team) {
        QListWidget* list = Find<frmSelectTeam>()->lstSelectTeam;
        list->clearSelection();
        list->item(team - 1)->setSelected(true);
        mdi_->mnuDeleteFiles->trigger();
        Settle();
        frmDeleteFiles* f = Find<frmDeleteFiles>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Team 6 named, with a roster, games, results and player information; team 7 with a roster.
    void WriteTeams() {
        // SaveCurrentTeamNames writes the names of CurrentTeam, so team 6 is chosen first.
        Vars().CurrentTeam = 6;
        SaveCurrentTeamNames("Wildcats", "Cats");
        const std::string d = Vars().DataPath;
        // Team 6 gets four files of 500 bytes each. Team 7's 201-byte roster must survive the
        // deletion untouched.
        for (const char* name : {"QZPN6.DAT", "QZGS6.DAT", "QZPS6.DAT", "QZPI6.DAT"})
            WriteFileBytes(d + name, Filled(500, 6));
        WriteFileBytes(d + "QZPN7.DAT", Filled(201, 7));
        // A report window and back: a fresh team selection with the new name.
        mdi_->mnuRushing->trigger();
        Settle();
        Find<frmStats>()->cmdExit->click();
        Settle();
    }
};

TEST_F(DeleteFilesWindowTest, WarningAndCaption) {
    StartProgram();
    WriteTeams();
    frmDeleteFiles& f = Open(6);
    EXPECT_EQ(f.windowTitle(), "Delete Files - Wildcats");
    EXPECT_TRUE(Vars().FormLoaded[kFormDeleteFiles]);
    EXPECT_EQ(f.Label1->text(),
              "WARNING: The team name, roster, and ALL game and player statistics for the selected "
              "team will be deleted. Be careful using this function - ALL STATISTICS WILL BE "
              "LOST!");
    EXPECT_EQ(f.cmdDelete->text(), "&Delete");
}

TEST_F(DeleteFilesWindowTest, CancelToTheQuestionKeepsEverything) {
    StartProgram();
    WriteTeams();
    frmDeleteFiles& f = Open(6);
    // The queued answer is what the next question receives.
    host_.Will(Answer::Cancel);
    f.cmdDelete->click();
    Settle();
    EXPECT_EQ(MessageLines(host_), std::vector<std::string>{"Delete Files: Are you sure?"});
    EXPECT_EQ(host_.Messages[0].Buttons, MsgButtons::OKCancel);
    EXPECT_EQ(host_.Messages[0].Icon, MsgIcon::None);
    EXPECT_EQ(Find<frmDeleteFiles>(), &f);
    // After Cancel to the question, the window stays open and team 6's files are unchanged.
    EXPECT_EQ(ReadFileBytes(Vars().DataPath + "QZPI6.DAT"), Filled(500, 6));

    f.cmdCancel->click();
    Settle();
    EXPECT_EQ(Find<frmDeleteFiles>(), nullptr);
    EXPECT_EQ(ReadFileBytes(Vars().DataPath + "QZPI6.DAT"), Filled(500, 6));
    EXPECT_EQ(Find<frmSelectTeam>()->lstSelectTeam->item(5)->text(), "Wildcats");
}

TEST_F(DeleteFilesWindowTest, OKDeletesTheTeamsFilesAndName) {
    StartProgram();
    WriteTeams();
    frmDeleteFiles& f = Open(6);
    host_.Will(Answer::OK);
    f.cmdDelete->click();
    Settle();
    const std::string d = Vars().DataPath;
    for (const char* name : {"QZPN6.DAT", "QZGS6.DAT", "QZPS6.DAT", "QZPI6.DAT"})
        EXPECT_FALSE(PathExists(d + name)) << name;
    // Only team 6's files go, and team 7's roster is byte for byte the same.
    EXPECT_EQ(ReadFileBytes(d + "QZPN7.DAT"), Filled(201, 7));
    EXPECT_EQ(Find<frmDeleteFiles>(), nullptr);
    EXPECT_FALSE(Vars().FormLoaded[kFormDeleteFiles]);
    EXPECT_EQ(Find<frmSelectTeam>()->lstSelectTeam->item(5)->text(), "Team 6");
    // The short name is kept 10 characters wide: "Team 6" plus four spaces.
    EXPECT_EQ(Vars().TeamShortNames[6], "Team 6    ");

    // The next command finds the team empty and opens its files again.
    mdi_->mnuUpdateGames->trigger();
    Settle();
    EXPECT_EQ(Vars().PlayerNames[1], "Player 1");
    EXPECT_TRUE(PathExists(d + "QZGS6.DAT"));
    EXPECT_EQ(ReadFileBytes(d + "QZGS6.DAT").size(), 0u);
}

}  // namespace
