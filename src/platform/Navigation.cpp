/*
 * Holds one navigation for the whole program, a do-nothing one until the main window installs its
 * own, so calls made before that, or after null is installed, do nothing.
 */
#include "platform/Navigation.h"

#include "platform/Forms.h"

namespace {

class NoNavigation : public Navigation {
  public:
    void ShowTeamSelection() override {}
    void ShowRoster(QWidget*) override {}
    void EnableExit(bool) override {}
};

NoNavigation none;
Navigation* installed = &none;

}  // namespace

void InstallNavigation(Navigation* navigation) {
    installed = navigation ? navigation : &none;
}

Navigation& Navigate() {
    return *installed;
}

void ReturnToTeamSelection(ChildForm& form) {
    form.Unload();
    Navigate().ShowTeamSelection();
}
