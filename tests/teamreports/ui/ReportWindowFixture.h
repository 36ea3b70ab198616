#pragma once
// Window tests of the team reports: the program started over the small data folder of the team
// reports, teams selected in the team selection window, and scripted print options.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "services/PrintService.h"
#include "services/ui/frmPrint.h"
#include "shell/ui/frmSelectTeam.h"
#include "statsengine/ui/frmCompute.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"
#include "teamreports/TeamReportFixture.h"

namespace teamreports_test {

class ReportWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartProgram();
        EXPECT_TRUE(Activate(mdi_.get()));
        InstallTeamReportFolder(Vars().DataPath);
    }
    void TearDown() override {
        ResetPrintOutput();
        WindowTest::TearDown();
    }

    // Selects the teams in the team selection window, as the user does.
    void Select(std::initializer_list<int> teams) {
        QListWidget* list = Find<frmSelectTeam>()->lstSelectTeam;
        list->clearSelection();
        for (int t : teams)
            list->item(t - 1)->setSelected(true);
        Settle();
    }

    // Picks a Reports menu entry with its shortcut key.
    void Command(QAction* entry) {
        ASSERT_TRUE(entry->isEnabled()) << entry->text().toStdString();
        QTest::keySequence(mdi_.get(), entry->shortcut());
        Settle();
    }

    // A key pressed in a window, where the focus is. A button pressed by its mnemonic clicks
    // after a short animation, which the wait lets run.
    static void Key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = QApplication::focusWidget();
        if (!target || !window.isAncestorOf(target)) target = &window;
        QTest::keyClick(target, key, modifiers);
        QTest::qWait(150);
        Settle();
    }

    std::string ReportFile() const { return Vars().DataPath + "REPORT.TXT"; }
    std::string ReportText() const {
        const Bytes b = ReadFileBytes(ReportFile());
        return std::string(b.begin(), b.end());
    }

    // Queues the print options: the report file, replaced, with copies and lines per page.
    void WillPrint(int copies, int linesPerPage) {
        PushModalScript([this, copies, linesPerPage](QDialog& d) {
            auto& options = static_cast<frmPrint&>(d);
            options.txtFileName->setText(QString::fromStdString(ReportFile()));
            options.optReplace->setChecked(true);
            options.txtCopies->setText(QString::number(copies));
            options.txtLines->setText(QString::number(linesPerPage));
            QTest::mouseClick(options.cmdOK, Qt::LeftButton);
        });
    }

    // Queues the game selection: a range of game numbers, or Cancel.
    static void WillChooseGames(int from, int to) {
        PushModalScript([from, to](QDialog& d) {
            auto& f = static_cast<frmCompute&>(d);
            f.txtLowGame->setText(QString::number(from));
            f.txtHighGame->setText(QString::number(to));
            QTest::mouseClick(f.cmdCompute, Qt::LeftButton);
        });
    }
    static void WillCancelGames() {
        PushModalScript([](QDialog& d) {
            QTest::mouseClick(static_cast<frmCompute&>(d).cmdCancel, Qt::LeftButton);
        });
    }

    // Realistic names as long as their fields hold (team and opponent 25 characters, location
    // 20, comment 58): team `team` is named `name`, and its games file holds a home and an away
    // game against `opponent`.
    void GiveLongestNames(int team, const char* name, const char* opponent) {
        Vars().TeamNames[team] = FixedText<25>(name).Str();
        const char* comment = "Rain all day, two fumbles lost in the fourth quarter again";
        WriteGames(Vars().DataPath, team,
                   {{1,
                     'A',
                     "091298",
                     "Blue Mountain Stadiu",
                     opponent,
                     {7, 0, 3, 7, 0},
                     {0, 7, 7, 0, 0},
                     comment,
                     '2',
                     '1',
                     '1',
                     false},
                    {2,
                     'A',
                     "091998",
                     "Blue Mountain Stadiu",
                     opponent,
                     {7, 3, 7, 0, 0},
                     {3, 7, 0, 7, 6},
                     comment,
                     '2',
                     '2',
                     '2',
                     true}});
    }

    // The texts of a grid row.
    static std::vector<std::string> Row(const GridTable& table, int row) {
        std::vector<std::string> cells;
        for (int c = 0; c < table.Grid().Cols(); ++c)
            cells.push_back(table.ShownText(row, c).toStdString());
        return cells;
    }
};

}  // namespace teamreports_test
