#pragma once
// Window tests of the report windows: the program started and active over a data folder that the
// test installs, teams selected in the team selection window, a Reports entry picked by its
// shortcut, and the dialogs the report asks for scripted as a user fills them.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/GridTable.h"
#include "services/PrintService.h"
#include "services/ui/frmPrint.h"
#include "shell/ui/frmSelectTeam.h"
#include "statsengine/ui/frmCompute.h"
#include "store/Shared.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

class ReportWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartProgram();
        EXPECT_TRUE(Activate(mdi_.get()));
        InstallData(Vars().DataPath);
    }
    void TearDown() override {
        ResetPrintOutput();
        WindowTest::TearDown();
    }

    // Writes the teams and their files into the data folder.
    virtual void InstallData(const std::string& folder) = 0;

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

    // The texts of a grid row.
    static std::vector<std::string> Row(const GridTable& table, int row) {
        std::vector<std::string> cells;
        for (int c = 0; c < table.Grid().Cols(); ++c)
            cells.push_back(table.ShownText(row, c).toStdString());
        return cells;
    }
};
