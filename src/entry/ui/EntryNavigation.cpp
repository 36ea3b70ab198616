#include "entry/ui/EntryNavigation.h"

#include <QPushButton>

#include "entry/ui/frmGameMenu.h"
#include "entry/ui/frmPScreen.h"
#include "shell/ui/FrmMDI.h"

void ShowGameList() {
    Load<frmGameMenu>().Show();
    if (FrmMDI* mdi = FrmMDI::Instance()) mdi->cmdExit->setEnabled(true);
}

void ShowPlayerResults() {
    Load<frmPScreen>().Show();
}
