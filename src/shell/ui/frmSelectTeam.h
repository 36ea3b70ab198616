#pragma once
// The team selection window: the 100 team slots, from which the user selects the teams the next
// command works on. The number selected decides which command menus are enabled.

#include "platform/Forms.h"

class QLabel;
class QListWidget;

class frmSelectTeam : public ChildForm {
    Q_OBJECT
  public:
    frmSelectTeam();

    // Item i of the list is team i + 1.
    std::vector<bool> SelectedItems() const;

    void lstSelectTeam_Click();
    void lstSelectTeam_DblClick();

    QListWidget* lstSelectTeam = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblNumberOfTeams = nullptr;
    QLabel* Panel3D3 = nullptr;

  protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void EnableMenusForTeamCount(int count);
    void SetCommandMenus(int count);
    int CountSelectedTeams() const;

    bool FillingList = false;
};
