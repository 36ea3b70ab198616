#pragma once
// Every child window of the program, opened in turn as the user opens it, for the tests that hold
// for all of them: the program started with team 1 and one game.

#include <QAction>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <functional>

#include "entry/EntryFixtures.h"
#include "entry/ui/EntryWindowFixtures.h"
#include "support_gui/RealEvents.h"

class EveryWindowTest : public EntryWindowTest {
  protected:
    // Runs `visit` on each child window while it is the one on show: the game list, the game
    // window, the player results window, the team selection and the window of every command
    // (each left with Esc), Standings last.
    void ForEveryChildWindow(const std::function<void(ChildForm&)>& visit) {
        visit(Menu());
        Menu().cmdModify->click();
        Settle();
        visit(Screen());
        Screen().cmdCancel->click();
        Settle();
        Menu().cmdPlayers->click();
        Settle();
        visit(Players());
        BackToList().cmdClose->click();
        Settle();
        ASSERT_NE(Find<frmSelectTeam>(), nullptr);
        visit(*Find<frmSelectTeam>());

        for (QAction* command : {mdi_->mnuDataPath, mdi_->mnuBackUp, mdi_->mnuRestore,
                                 mdi_->mnuPassing, mdi_->mnuKicking, mdi_->mnuGames,
                                 mdi_->mnuRecord, mdi_->mnuTeamName, mdi_->mnuChangePlayerNumber,
                                 mdi_->mnuDeleteFiles, mdi_->mnuNameYourOwn, mdi_->mnuAbout}) {
            SCOPED_TRACE(command->text().toStdString());
            ASSERT_TRUE(command->isEnabled());
            command->trigger();
            Settle();
            ChildForm* shown = nullptr;
            for (const auto& [type, form] : LoadedForms()) {
                if (form->Frame() == mdi_->Area()->activeSubWindow()) shown = form;
            }
            ASSERT_NE(shown, nullptr);
            visit(*shown);
            Press(Qt::Key_Escape);
            Settle();
        }
        // Standings, of two teams.
        Find<frmSelectTeam>()->lstSelectTeam->item(1)->setSelected(true);
        mdi_->mnuStandings->trigger();
        Settle();
        ASSERT_EQ(LoadedForms().size(), 1u);
        visit(*LoadedForms().begin()->second);
    }
};
