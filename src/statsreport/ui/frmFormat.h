#pragma once
// The report format editor: the title, the report line (the columns the report prints, in
// order, moved between "Not On Report" and "Report Line "), the sort column and order of the
// format in ReportFormatBuf. OK stores the edited format there, Default the category's built-in
// one; Cancel sets DialogCancelled to 'Y'. Every close stores the title. The editor writes no
// file.

#include "platform/Forms.h"
#include "statsreport/ReportFormatEditor.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

class frmFormat : public ModalForm {
    Q_OBJECT
  public:
    explicit frmFormat(QWidget* parent = nullptr);

    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdOK_Click();
    void cmdDefault_Click();
    void cmdCancel_Click();
    void lstAll_DblClick();
    void lstSelCat_DblClick();

    QLabel* Label1 = nullptr;
    QLineEdit* txtTitle = nullptr;
    QLabel* l1 = nullptr;
    QListWidget* lstAll = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QLabel* l2 = nullptr;
    QListWidget* lstSelCat = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* cmbCats = nullptr;
    QRadioButton* optDesc = nullptr;
    QRadioButton* optAsc = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdDefault = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void Form_Load() override;
    void done(int result) override;

  private:
    void BuildControls();
    void Form_Unload();
    // Takes the selected lines of both lists into the editor, and shows the editor's lists.
    void ReadSelections();
    void ShowLists();

    FormatEditor editor_;
    bool unloaded_ = false;
};
