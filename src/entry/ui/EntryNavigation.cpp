/*
 * Opens the game list, re-enabling Exit through Navigate(), or the player results window.
 */
#include "entry/ui/EntryNavigation.h"

#include "entry/ui/frmGameMenu.h"
#include "entry/ui/frmPScreen.h"
#include "platform/Navigation.h"

void ShowGameList() {
    Load<frmGameMenu>().Show();
    Navigate().EnableExit(true);
}

void ShowPlayerResults() {
    Load<frmPScreen>().Show();
}
