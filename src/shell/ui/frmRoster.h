#pragma once
// The roster window of the current team: the 99 player numbers with their names and player
// information. Changes are made in memory and written when the window is closed; the roster can
// be printed from it. Shown modally, from the main window's Update > Roster command and from the
// player results window.

#include "platform/Forms.h"
#include "shell/RosterData.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

class frmRoster : public ModalForm {
    Q_OBJECT
  public:
    explicit frmRoster(QWidget* parent = nullptr);

    void lstPlayerList_Click();
    void lstPlayerList_GotFocus();
    void txtPlayerName_LostFocus();
    void cmdDelete_Click();
    void cmdClose_Click();
    void cmdClose_LostFocus();
    void cmdPrint_Click();

    // The information table as the window holds it.
    const PlayerInfoTable& RosterInfo() const { return RosterInfo_; }
    int RosterNumber() const { return RosterNumber_; }

    QListWidget* lstPlayerList = nullptr;
    QLineEdit* txtPlayerName = nullptr;
    QLineEdit* txtPhone = nullptr;
    QLineEdit* txtAddress1 = nullptr;
    QLineEdit* txtAddress2 = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtState = nullptr;
    QLineEdit* txtZip = nullptr;
    QPlainTextEdit* txtOther = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    void Form_Load() override;

  private:
    void BuildControls();
    void ConnectBoxes();
    // Selects a list entry and runs the click handler, as the user's choice of it would.
    void SelectListEntry(int index);
    // Selects a list entry without running the click handler.
    void SelectListEntryQuietly(int index);
    void SetListEntry(int index);
    void ClearRosterEntry();
    // Stores the text of an information box into the shown number's entry.
    void StoreInfoBox(QWidget& box);
    // Runs the lost-focus handler of the box that has the focus, so that its value counts.
    void CommitFocusedBox();
    void ShowInfo();

    int RosterNumber_ = 1;
    int RosterIndex = 0;
    int PendingListIndex = 999;
    bool ListRefreshing = false;
    bool Closing = false;
    bool LimitingOther = false;
    PlayerInfoTable RosterInfo_{};
};
