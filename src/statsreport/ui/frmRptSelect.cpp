/*
 * Lists the saved report formats of the current category and lets the user add, change, delete or
 * choose one. Each list line carries its record number in Qt::UserRole, so edits, deletes and the
 * choice go to that record rather than to the line's position. Form_Load opens the format list and
 * sets fileOpen_; done, or the destructor, closes it once through Form_Unload. Add and Change pass
 * a format through ReportFormatBuf to frmFormat, and after a true return write it to its record
 * and show its title. OK reads the chosen record into the buffer and passes it on through
 * ChooseBufferedFormat.
 */
#include "statsreport/ui/frmRptSelect.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/ListBoxes.h"
#include "platform/OptionDialog.h"
#include "platform/TextBoxes.h"
#include "statsreport/ReportFormatList.h"
#include "statsreport/ui/frmFormat.h"
#include "store/Host.h"
#include "store/Shared.h"

namespace {

int RecordOf(const QListWidget& list, int line) {
    // Callers pass a line from SelectedLine that has already been checked to be 0 or more.
    return list.item(line)->data(Qt::UserRole).toInt();
}

}  // namespace

frmRptSelect::frmRptSelect(QWidget* parent) : ModalForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle("Select Report Format");
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* left = new QVBoxLayout;
    Label1 = new QLabel("Reports", this);
    Label1->setAlignment(Qt::AlignHCenter);
    lstReports = new QListWidget(this);
    MakeOneSelectionList(*lstReports);
    lstReports->setFixedSize(170, 223);
    left->addWidget(Label1);
    left->addWidget(lstReports);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    Frame1 = new QGroupBox("Format", this);
    auto* frame = new QVBoxLayout(Frame1);
    cmdAdd = new QPushButton("&Add", Frame1);
    cmdChange = new QPushButton("&Change", Frame1);
    cmdDelete = new QPushButton("&Delete", Frame1);
    for (QPushButton* b : {cmdAdd, cmdChange, cmdDelete})
        frame->addWidget(b);
    cmdOK = new QPushButton("&OK", this);
    cmdCancel = new QPushButton("Cancel", this);
    right->addSpacing(16);
    right->addWidget(Frame1);
    right->addStretch(1);
    right->addWidget(cmdOK);
    right->addWidget(cmdCancel);
    layout->addLayout(right);

    setTabOrder(lstReports, cmdAdd);
    setTabOrder(cmdAdd, cmdChange);
    setTabOrder(cmdChange, cmdDelete);
    setTabOrder(cmdDelete, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { cmdChange_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(lstReports, &QListWidget::itemDoubleClicked, this, [this] { lstReports_DblClick(); });
    // Enter in the list chooses its format, as a double-click does.
    OnEnterKey(*lstReports, [this] { lstReports_DblClick(); });
}

frmRptSelect::~frmRptSelect() {
    // Closes the format list when the form is destroyed without done having closed it.
    if (fileOpen_) Form_Unload();
}

void frmRptSelect::Form_Load() {
    const std::vector<FormatLine> lines = OpenFormatList(Vars().ReportCategory);
    // Set right after opening, so done or the destructor closes the list.
    fileOpen_ = true;
    for (const FormatLine& line : lines) {
        auto* item = new QListWidgetItem(FromAnsi(line.Title), lstReports);
        item->setData(Qt::UserRole, line.RecordNo);
    }
    // With no formats, Change and Delete stay off until Add appends one.
    if (lines.empty()) {
        cmdChange->setEnabled(false);
        cmdDelete->setEnabled(false);
    }
    adjustSize();
    CenterForm(*this);
    // Reselects the line saved at the last OK, but only if the list is long enough. A saved 5 with
    // three lines selects nothing.
    SelectLine(*lstReports, lstReports->count() > SavedListIndex() ? SavedListIndex() : -1);
    lstReports->setFocus(Qt::OtherFocusReason);
}

void frmRptSelect::Form_Unload() {
    fileOpen_ = false;
    CloseFormatList();
}

void frmRptSelect::done(int result) {
    if (fileOpen_) Form_Unload();
    ModalForm::done(result);
}

void frmRptSelect::ReadSelectedFormat() {
    const int line = SelectedLine(*lstReports);
    if (line >= 0) ReadFormat(RecordOf(*lstReports, line));
}

void frmRptSelect::InsertLine(int position, int recordNo) {
    // The title comes from the buffer that frmFormat has just filled.
    auto* item = new QListWidgetItem(FromAnsi(Vars().ReportFormatBuf.Title.Str()));
    item->setData(Qt::UserRole, recordNo);
    lstReports->insertItem(position, item);
    SelectLine(*lstReports, position);
}

void frmRptSelect::cmdAdd_Click() {
    // Puts a new format in the buffer before the format dialog opens on it.
    NewFormatInBuffer(Vars().ReportCategory, lstReports->count());
    // When the dialog returns false, nothing is appended and the list is left as it was.
    if (!ShowOptionDialog<frmFormat>(this)) return;
    // The record number returned by AppendBufferedFormat goes on the new last line.
    InsertLine(lstReports->count(), AppendBufferedFormat());
    cmdChange->setEnabled(true);
    cmdDelete->setEnabled(true);
}

void frmRptSelect::cmdChange_Click() {
    const int line = SelectedLine(*lstReports);
    if (line < 0) return;
    // Taken before the dialog, so the edited format is written back to the record the line stood
    // for.
    const int recordNo = RecordOf(*lstReports, line);
    ReadSelectedFormat();
    if (!ShowOptionDialog<frmFormat>(this)) return;
    WriteBufferedFormat(recordNo);
    // The line is replaced at the same position, keeping its record number but showing the edited
    // title.
    delete lstReports->takeItem(line);
    InsertLine(line, recordNo);
}

void frmRptSelect::cmdDelete_Click() {
    // Deleting the only remaining format is refused before the selection is even checked.
    if (lstReports->count() == 1) {
        Ask("Cannot Delete Only Report", "Only Report!", MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    const int line = SelectedLine(*lstReports);
    if (line < 0) return;
    if (Ask("Are you sure?", "Delete Report!", MsgButtons::YesNo, MsgIcon::Question, 2) !=
        Answer::Yes) {
        return;
    }
    // Marks the record deleted; the list line is removed and the selection moves to the first
    // line.
    MarkFormatDeleted(RecordOf(*lstReports, line));
    delete lstReports->takeItem(line);
    SelectLine(*lstReports, 0);
}

void frmRptSelect::cmdOK_Click() {
    Shared& v = Vars();
    // Set before reading, so the caller sees OK even when no line is selected.
    v.DialogCancelled = 'N';
    const int line = SelectedLine(*lstReports);
    if (line >= 0) {
        ReadSelectedFormat();
        ChooseBufferedFormat(v.ReportCategory);
    }
    // Saved even when it is -1, so the next Form_Load starts with no selection.
    SavedListIndex() = line;
    done(QDialog::Accepted);
}

void frmRptSelect::cmdCancel_Click() {
    Vars().DialogCancelled = 'Y';
    done(QDialog::Rejected);
}

void frmRptSelect::lstReports_DblClick() {
    cmdOK_Click();
}
