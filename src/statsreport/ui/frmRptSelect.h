#pragma once
// The report format list of the statistics window: the saved formats of the report's category,
// with Add and Change (through the format editor) and Delete, which write the format file at
// once. OK makes the selected format the category's report columns and sort; Cancel sets
// DialogCancelled to 'Y'. The format file is open while the list is.

#include "platform/Forms.h"

class QGroupBox;
class QLabel;
class QListWidget;

class frmRptSelect : public ModalForm {
    Q_OBJECT
  public:
    explicit frmRptSelect(QWidget* parent = nullptr);
    ~frmRptSelect() override;

    void cmdAdd_Click();
    void cmdChange_Click();
    void cmdDelete_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void lstReports_DblClick();

    QLabel* Label1 = nullptr;
    QListWidget* lstReports = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    void Form_Load() override;
    void done(int result) override;

  private:
    void Form_Unload();
    // Reads the format of the selected line into ReportFormatBuf; nothing without a selection.
    void ReadSelectedFormat();
    void InsertLine(int position, int recordNo);

    bool fileOpen_ = false;
};
