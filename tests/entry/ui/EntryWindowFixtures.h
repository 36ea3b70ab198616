#pragma once
// The program started with one team chosen whose games and results files hold given bytes, for
// the window tests of the game windows.

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "entry/EntryShared.h"
#include "entry/ui/frmGameMenu.h"
#include "entry/ui/frmGameScreen.h"
#include "entry/ui/frmPScreen.h"
#include "platform/LineList.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/Shared.h"
#include "support_gui/WindowTest.h"

class EntryWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ResetEntryVars();
    }

    std::string GamesPath(int team) const {
        return Vars().DataPath + "QZGS" + std::to_string(team) + ".DAT";
    }
    std::string ResultsPath(int team) const {
        return Vars().DataPath + "QZPS" + std::to_string(team) + ".DAT";
    }

    // Starts the program, gives team `team` its files and runs Update > Games for it.
    frmGameMenu& OpenGames(int team, const Bytes& games, const Bytes& results = {}) {
        StartProgram();
        WriteFileBytes(GamesPath(team), games);
        WriteFileBytes(ResultsPath(team), results);
        QListWidget* list = Find<frmSelectTeam>()->lstSelectTeam;
        list->clearSelection();
        list->item(team - 1)->setSelected(true);
        mdi_->mnuUpdateGames->trigger();
        Settle();
        frmGameMenu* menu = Find<frmGameMenu>();
        if (!menu) throw std::runtime_error("the game list did not open");
        return *menu;
    }

    // Types into a box as the user would, replacing what it holds.
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    frmGameScreen& Screen() {
        frmGameScreen* f = Find<frmGameScreen>();
        if (!f) throw std::runtime_error("the game window is not open");
        return *f;
    }
    frmGameMenu& Menu() {
        frmGameMenu* f = Find<frmGameMenu>();
        if (!f) throw std::runtime_error("the game list is not open");
        return *f;
    }
    frmPScreen& Players() {
        frmPScreen* f = Find<frmPScreen>();
        if (!f) throw std::runtime_error("the player results window is not open");
        return *f;
    }
    // Leaves the player results window, unchanged, with Cancel: back to the game list.
    frmGameMenu& BackToList() {
        Players().cmdCancel->click();
        Settle();
        return Menu();
    }
};
