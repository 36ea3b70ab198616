#pragma once
// Name Your Own: the names of the seven game types and of the five user-named values of each
// statistics category.

#include <array>

#include "platform/Forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmNameYourOwn : public ChildForm {
    Q_OBJECT
  public:
    frmNameYourOwn();

    void cmdOK_Click();
    void cmdCancel_Click();

    // Indexes 1..7 and 1..30 (element 0 unused): boxes 1-5 Passing, 6-10 Receiving, 11-15
    // Rushing, 16-20 Defense, 21-25 Kicking, 26-30 Returns; within a category box k is value k.
    std::array<QLineEdit*, 8> txtGameType{};
    std::array<QLineEdit*, 31> txtCat{};
    QLabel* lblGameTypes = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 6> CategoryLabels{};  // Label2 .. Label7
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void Form_Load() override;
};
