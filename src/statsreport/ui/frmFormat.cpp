/*
 * Builds and runs the report format dialog. The constructor makes the controls once. Form_Load
 * fills them from a FormatEditor opened on the shared ReportFormatBuf and ReportCategory. The move
 * buttons, double-clicks and Enter shift a column between the editor's NotOnReport and LineCodes
 * lists, then refill both lists from the editor. OK copies the sort choice into the editor and
 * stores it in the buffer; Default stores the category's default format; Cancel only marks the
 * dialog cancelled. Every close passes through done, which stores the typed title once through
 * Form_Unload, after whatever OK or Default stored.
 */
#include "statsreport/ui/frmFormat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/KeyFilters.h"
#include "platform/Layouts.h"
#include "platform/ListBoxes.h"
#include "platform/TextBoxFocus.h"
#include "platform/TextBoxes.h"
#include "store/Shared.h"

namespace {

// Used for both the title box's maximum length and its minimum width.
constexpr int kTitleLength = 20;

// A column list as narrow as its short names: the code after them is out of view.
void SetUpColumnList(QListWidget& list) {
    MakeOneSelectionList(list);
    list.setFont(FixedPitchFont(list.font().pointSizeF()));
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Cut the line at the edge: an ellipsis would take the short name's last letters.
    list.setTextElideMode(Qt::ElideNone);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Four 'M' widths in the fixed-pitch font show about four characters of each line. At 8 pixels
    // a character that is 32 pixels, plus the vertical scroll bar and both frame edges.
    const int text = list.fontMetrics().horizontalAdvance(QString(4, 'M'));
    const int width = text + list.verticalScrollBar()->sizeHint().width() + 2 * list.frameWidth();
    list.setFixedSize(width, 210);
}

void FillList(QListWidget& list, char category, const std::vector<int>& codes, int selected) {
    list.clear();
    for (int code : codes)
        list.addItem(FromAnsi(ColumnLineText(category, code)));
    // The list always has one line more than its codes, so a selected index equal to the code
    // count falls on "end".
    list.addItem("end");
    // Reselects the editor's stored position, so the selection survives the list being cleared and
    // refilled.
    SelectLine(list, selected);
}

}  // namespace

frmFormat::frmFormat(QWidget* parent) : ModalForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    BuildControls();
}

void frmFormat::BuildControls() {
    setWindowTitle("Format");
    auto* layout = new QVBoxLayout(this);
    // Fixes the dialog at the size its layout asks for.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* titleRow = new QHBoxLayout;
    Label1 = new QLabel("Title:", this);
    txtTitle = new QLineEdit(this);
    txtTitle->setMaxLength(kTitleLength);
    // Room for about 24 average characters: the 20 allowed plus 4.
    txtTitle->setMinimumWidth(txtTitle->fontMetrics().averageCharWidth() * (kTitleLength + 4));
    titleRow->addSpacing(16);
    titleRow->addWidget(Label1);
    titleRow->addWidget(txtTitle);
    titleRow->addStretch(1);
    layout->addLayout(titleRow);
    layout->addSpacing(8);

    auto* lists = new QGridLayout;
    l1 = new QLabel("Not On Report", this);
    lstAll = new QListWidget(this);
    SetUpColumnList(*lstAll);
    cmdAdd = new QPushButton("===&>", this);
    cmdDelete = new QPushButton("&<===", this);
    l2 = new QLabel("Report Line ", this);
    lstSelCat = new QListWidget(this);
    SetUpColumnList(*lstSelCat);
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    moves->addWidget(cmdAdd);
    moves->addSpacing(24);
    moves->addWidget(cmdDelete);
    moves->addStretch(1);
    lists->addWidget(l1, 0, 0);
    lists->addWidget(lstAll, 1, 0, Qt::AlignHCenter);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(l2, 0, 2);
    lists->addWidget(lstSelCat, 1, 2, Qt::AlignHCenter);

    auto* right = new QVBoxLayout;
    Frame1 = new QGroupBox("Sort Order", this);
    auto* sort = new QVBoxLayout(Frame1);
    cmbCats = new QComboBox(Frame1);
    optDesc = new QRadioButton("Descending", Frame1);
    optAsc = new QRadioButton("Ascending", Frame1);
    sort->addWidget(cmbCats);
    sort->addWidget(optDesc);
    sort->addWidget(optAsc);
    cmdOK = new QPushButton("&OK", this);
    cmdDefault = new QPushButton("&Default", this);
    cmdCancel = new QPushButton("Cancel", this);
    right->addWidget(Frame1);
    right->addStretch(1);
    for (QPushButton* b : {cmdOK, cmdDefault, cmdCancel}) {
        right->addWidget(b);
        right->addSpacing(8);
    }
    lists->addLayout(right, 1, 3);
    lists->setColumnMinimumWidth(1, 80);
    lists->setHorizontalSpacing(16);
    layout->addLayout(lists);

    QWidget* order[] = {txtTitle, lstAll, cmdAdd, cmdDelete,  lstSelCat, cmbCats,
                        optDesc,  optAsc, cmdOK,  cmdDefault, cmdCancel};
    // Starting at 1 links each control to the one before it, so Tab follows the array's order.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(lstAll, &QListWidget::itemDoubleClicked, this, [this] { lstAll_DblClick(); });
    connect(lstSelCat, &QListWidget::itemDoubleClicked, this, [this] { lstSelCat_DblClick(); });
    // Enter in a column list moves its selected column, as a double-click does.
    OnEnterKey(*lstAll, [this] { lstAll_DblClick(); });
    OnEnterKey(*lstSelCat, [this] { lstSelCat_DblClick(); });
    SelectTextOnFocus(txtTitle);
    AllowAnsiOnly(txtTitle);
}

void frmFormat::Form_Load() {
    const Shared& v = Vars();
    // Sizing before centring makes CenterForm use the final size.
    adjustSize();
    CenterForm(*this);
    // The editor holds the working copy that every button below changes; the buffer is written
    // only by OK, Default and the title store.
    editor_ = OpenFormatEditor(v.ReportFormatBuf, v.ReportCategory);
    for (const std::string& name : CategoryColumnNames(editor_.Category))
        cmbCats->addItem(FromAnsi(name));
    // The combo lines are the category's column names in the order CategoryColumnNames returns
    // them, and SortEntry is used as an index into them.
    cmbCats->setCurrentIndex(editor_.SortEntry);
    (editor_.Descending ? optDesc : optAsc)->setChecked(true);
    ShowLists();
    txtTitle->setText(FromAnsi(editor_.Title));
    txtTitle->setFocus(Qt::OtherFocusReason);
}

void frmFormat::ReadSelections() {
    // Reads both lists' selections before each move, since the editor's move works on AllPos and
    // SelPos.
    editor_.AllPos = SelectedLine(*lstAll);
    editor_.SelPos = SelectedLine(*lstSelCat);
}

void frmFormat::ShowLists() {
    FillList(*lstAll, editor_.Category, editor_.NotOnReport, editor_.AllPos);
    FillList(*lstSelCat, editor_.Category, editor_.LineCodes, editor_.SelPos);
}

void frmFormat::cmdAdd_Click() {
    ReadSelections();
    // The lists are refilled only when the move returns true; otherwise they stay as shown.
    if (MoveOntoReport(editor_)) ShowLists();
}

void frmFormat::cmdDelete_Click() {
    ReadSelections();
    if (TakeOffReport(editor_)) ShowLists();
}

void frmFormat::lstAll_DblClick() {
    cmdAdd_Click();
}

void frmFormat::lstSelCat_DblClick() {
    cmdDelete_Click();
}

void frmFormat::cmdOK_Click() {
    // The sort controls are read only here; Default and Cancel ignore them.
    editor_.SortEntry = cmbCats->currentIndex();
    editor_.Descending = optDesc->isChecked();
    StoreEditedFormat(editor_, Vars().ReportFormatBuf);
    done(QDialog::Accepted);
}

void frmFormat::cmdDefault_Click() {
    StoreDefaultFormat(Vars().ReportCategory, Vars().ReportFormatBuf);
    done(QDialog::Accepted);
}

void frmFormat::cmdCancel_Click() {
    // Nothing in this form sets the flag back to 'N'.
    Vars().DialogCancelled = 'Y';
    done(QDialog::Rejected);
}

void frmFormat::Form_Unload() {
    // Set first, so the guard in done keeps the title from being stored a second time.
    unloaded_ = true;
    // Runs on every close, Cancel included. After Default it writes the typed title over the
    // default format's title.
    StoreFormatTitle(ToAnsi(txtTitle->text()), Vars().ReportFormatBuf);
}

void frmFormat::done(int result) {
    if (!unloaded_) Form_Unload();
    ModalForm::done(result);
}
