/*
 * Declares a child form with two line edits, for a team's long and short names, and OK, Default
 * and Cancel buttons, each with a click handler.
 */
#pragma once
// Team Name: the current team's long and short name.

#include "platform/Forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmTeamName : public ChildForm {
    Q_OBJECT
  public:
    frmTeamName();

    void cmdOK_Click();
    void cmdDefault_Click();
    void cmdCancel_Click();

    QLabel* Label1 = nullptr;
    QLineEdit* txtTeamName = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* TxtShortTeamName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdDefault = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void Form_Load() override;
};
