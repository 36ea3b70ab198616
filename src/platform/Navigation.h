#pragma once
// The ways from any window to what the main window holds: back to the team selection, the
// roster window, and the Exit button of the main window's toolbar. The main window installs
// them when it is created; until then they do nothing.

class ChildForm;
class QWidget;

class Navigation {
  public:
    virtual ~Navigation() = default;
    // Shows the team selection window, loading it when it is not loaded.
    virtual void ShowTeamSelection() = 0;
    // Shows the roster window modally over parent.
    virtual void ShowRoster(QWidget* parent) = 0;
    // Enables or disables the main window's Exit button.
    virtual void EnableExit(bool enabled) = 0;
};

// Installs the main window's navigation (null: none).
void InstallNavigation(Navigation* navigation);
// The installed navigation.
Navigation& Navigate();

// Unloads the window, then shows the team selection: the way back of every command window.
void ReturnToTeamSelection(ChildForm& form);
