#pragma once
// The print options dialog shown before every printout: title, copies, page length, top players,
// fonts, and printer or text file. Print leaves the choices in the shared print options; Cancel
// sets DialogCancelled to 'Y'.

#include "platform/Forms.h"
#include "services/PrintOptions.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class frmPrint : public ModalForm {
    Q_OBJECT
  public:
    explicit frmPrint(QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdFind_Click();
    void cmdSetup_Click();

    QLabel* lblReportTitle = nullptr;
    QLineEdit* txtTitle = nullptr;
    QLabel* lblTopX = nullptr;
    QLineEdit* txtTopX = nullptr;
    QLabel* lblTopX2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtCopies = nullptr;
    QLabel* lblLines = nullptr;
    QLineEdit* txtLines = nullptr;
    QPushButton* cmdSetup = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdFind = nullptr;
    QRadioButton* optAppend = nullptr;
    QRadioButton* optReplace = nullptr;
    QLabel* lblReplace = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cmbTitleFont = nullptr;
    QCheckBox* chkTitleBold = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cmbReportFont = nullptr;
    QCheckBox* chkReportBold = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void Form_Load() override;

  private:
    void BuildControls();
    QWidget* BoxOf(PrintOptionsBox which) const;
};
