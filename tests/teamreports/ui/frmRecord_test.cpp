// The record window: opened from Reports > Record, its grid and layouts, Compute, Print to a
// text file, and Close and Esc back to the team selection.

#include <gtest/gtest.h>

#include "platform/GridTable.h"
#include "teamreports/ui/ReportWindowFixture.h"
#include "teamreports/ui/frmRecord.h"
#include "teamreports/ui/frmScores.h"

namespace teamreports_test {
namespace {

class FrmRecordTest : public TeamReportWindowTest {
  protected:
    frmRecord& Open(int team) {
        Select({team});
        Command(mdi_->mnuRecord);
        frmRecord* f = Find<frmRecord>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    int Px(int twips) const { return TwipsToScreenPixels(twips, *mdi_); }
};

TEST_F(FrmRecordTest, OnlyOneSelectedTeamOffersTheRecord) {
    Select({3});
    EXPECT_TRUE(mdi_->mnuRecord->isEnabled());
    EXPECT_TRUE(mdi_->mnuGames->isEnabled());
    EXPECT_FALSE(mdi_->mnuStandings->isEnabled());
    Select({1, 3});
    EXPECT_FALSE(mdi_->mnuRecord->isEnabled());
    EXPECT_FALSE(mdi_->mnuGames->isEnabled());
    EXPECT_TRUE(mdi_->mnuStandings->isEnabled());
}

TEST_F(FrmRecordTest, ShowsTheRecordWithTheTieColumnLast) {
    frmRecord& f = Open(3);
    EXPECT_EQ(f.windowTitle(), "Record - Owls");
    EXPECT_EQ(Vars().ReportCategory, 'E');
    EXPECT_TRUE(Vars().FormLoaded[kFormRecord]);
    EXPECT_EQ(Find<frmSelectTeam>(), nullptr);
    EXPECT_EQ(Row(*f.tblRecord, 0),
              (std::vector<std::string>{"Game Type", "Won", "Lost", "Pct", "PF", "PA", "Tie"}));
    EXPECT_EQ(Row(*f.tblRecord, 1),
              (std::vector<std::string>{"League    ", "2", "0", ".833", "55", "40", "1"}));
    EXPECT_EQ(Row(*f.tblRecord, 4),
              (std::vector<std::string>{"Totals", "2", "1", ".625", "65", "57", "1"}));
    // The layout with ties.
    EXPECT_EQ(f.tblRecord->x(), Px(650));
    EXPECT_EQ(f.cmdClose->x(), Px(5550));
    EXPECT_TRUE(f.cmdPrint->isVisible());
    EXPECT_TRUE(f.cmdCompute->isVisible());
}

TEST_F(FrmRecordTest, TabVisitsTheGridThenTheButtons) {
    frmRecord& f = Open(3);
    EXPECT_EQ(QApplication::focusWidget(), f.tblRecord);  // the first in the tab order
    std::vector<QWidget*> visited;
    for (int i = 0; i < 4; ++i) {
        visited.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (std::vector<QWidget*>{f.tblRecord, f.cmdPrint, f.cmdCompute, f.cmdClose}));
    EXPECT_EQ(QApplication::focusWidget(), f.tblRecord);
}

TEST_F(FrmRecordTest, ComputeChoosesTheGamesAndCancelKeepsThem) {
    frmRecord& f = Open(3);
    WillChooseGames(1, 2);
    Press(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(Row(*f.tblRecord, 0).size(), 6u);  // no tie among games 1 and 2
    EXPECT_EQ(Row(*f.tblRecord, 3),
              (std::vector<std::string>{"Totals", "2", "0", "1.000", "41", "26"}));
    EXPECT_EQ(f.tblRecord->x(), Px(1000));
    EXPECT_EQ(f.cmdCompute->x(), Px(2520));
    WillCancelGames();
    QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Row(*f.tblRecord, 3)[0], "Totals");
    // A choice that matches no game leaves the header and hides Print; Compute stays.
    WillChooseGames(7, 9);
    QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Row(*f.tblRecord, 1), std::vector<std::string>(6, ""));
    EXPECT_FALSE(f.cmdPrint->isVisible());
    EXPECT_TRUE(f.cmdCompute->isVisible());
    EXPECT_FALSE(host_.Busy);
}

TEST_F(FrmRecordTest, ATeamWithoutGamesHidesPrintAndCompute) {
    frmRecord& f = Open(4);
    EXPECT_EQ(Row(*f.tblRecord, 1), std::vector<std::string>(6, ""));
    EXPECT_FALSE(f.cmdPrint->isVisible());
    EXPECT_FALSE(f.cmdCompute->isVisible());
    EXPECT_TRUE(f.cmdClose->isVisible());
}

TEST_F(FrmRecordTest, PrintsToATextFile) {
    frmRecord& f = Open(3);
    WillPrint(1, 50);
    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ReportText(), Golden("record-owls.txt"));
    EXPECT_FALSE(host_.Busy);
    // Cancel in the print options prints nothing.
    WriteFileBytes(ReportFile(), TextBytes("earlier\r\n"));
    PushModalScript([](QDialog& d) { static_cast<frmPrint&>(d).cmdCancel->click(); });
    QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
    Settle();
    EXPECT_EQ(ReportText(), "earlier\r\n");
}

TEST_F(FrmRecordTest, EscAndCloseReturnToTheTeamSelection) {
    for (bool esc : {true, false}) {
        frmRecord& f = Open(3);
        if (esc) {
            f.tblRecord->setFocus();
            QTest::keyClick(f.tblRecord, Qt::Key_Escape);
        } else {
            QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        }
        Settle();
        EXPECT_EQ(Find<frmRecord>(), nullptr) << esc;
        EXPECT_FALSE(Vars().FormLoaded[kFormRecord]) << esc;
        ASSERT_NE(Find<frmSelectTeam>(), nullptr) << esc;
        EXPECT_TRUE(mdi_->mnuRecord->isEnabled()) << esc;
    }
}

TEST_F(FrmRecordTest, AnotherReportReplacesIt) {
    Open(3);
    Command(mdi_->mnuGames);
    EXPECT_EQ(Find<frmRecord>(), nullptr);
    EXPECT_FALSE(Vars().FormLoaded[kFormRecord]);
    EXPECT_NE(Find<frmScores>(), nullptr);
}

}  // namespace
}  // namespace teamreports_test
