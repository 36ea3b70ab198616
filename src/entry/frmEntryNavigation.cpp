/*
 * Opens the game list, re-enabling the main window's Exit button, or the player results window.
 */
#include "entry/frmEntryNavigation.h"

#include <QPushButton>

#include "entry/frmGameMenu.h"
#include "entry/frmPScreen.h"
#include "shell/FrmMDI.h"

void ShowGameList() {
    Load<frmGameMenu>().Show();
    if (FrmMDI* mdi = FrmMDI::Instance()) mdi->cmdExit->setEnabled(true);
}

void ShowPlayerResults() {
    Load<frmPScreen>().Show();
}
