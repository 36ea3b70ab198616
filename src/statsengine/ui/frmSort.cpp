/*
 * Lists the sort column names of the shared ReportCategory and shows that category's stored column
 * and direction. On OK, StoreSortChoice receives the selected row (or -1) and the state of the
 * Descending button. The category is read from Vars() at load and again at OK, so both refer to
 * the same category as long as it does not change while the dialog is open.
 */
#include "statsengine/ui/frmSort.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/TextBoxes.h"
#include "statsengine/SortChoice.h"
#include "store/Shared.h"

frmSort::frmSort(QWidget* parent) : ModalForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle("Sort");
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    lstCat = new QListWidget(this);
    lstCat->setSelectionMode(QAbstractItemView::SingleSelection);
    lstCat->setFixedSize(60, 223);
    layout->addWidget(lstCat);

    auto* right = new QVBoxLayout;
    optDesc = new QRadioButton("&Descending", this);
    optAsc = new QRadioButton("&Ascending", this);
    cmdOK = new QPushButton("&OK", this);
    cmdCancel = new QPushButton("Cancel", this);
    right->addWidget(optDesc);
    right->addWidget(optAsc);
    right->addStretch(1);
    right->addWidget(cmdOK);
    right->addSpacing(16);
    right->addWidget(cmdCancel);
    layout->addLayout(right);

    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(lstCat, &QListWidget::itemDoubleClicked, this, [this] { lstCat_DblClick(); });
    // Enter in the list confirms its column, as a double-click does.
    OnEnterKey(*lstCat, [this] { lstCat_DblClick(); });
}

void frmSort::Form_Load() {
    // The category is read once so that the names, the stored entry and the direction all come
    // from the same letter.
    const char category = Vars().ReportCategory;
    CenterForm(*this);
    lstCat->clear();
    for (const std::string& name : SortColumnNames(category))
        lstCat->addItem(FromAnsi(name));
    const int entry = SortColumnEntry(category);
    // A negative entry means no stored column. Both the current row and the selection are cleared
    // because cmdOK_Click reads selectedItems(); with nothing selected it stores -1.
    if (entry >= 0) {
        lstCat->setCurrentRow(entry);
    } else {
        lstCat->setCurrentRow(-1);
        lstCat->clearSelection();
    }
    // Both buttons share this form as their parent, so they are auto-exclusive and exactly one of
    // them ends up checked.
    if (SortDescending(category)) {
        optDesc->setChecked(true);
    } else {
        optAsc->setChecked(true);
    }
}

void frmSort::cmdOK_Click() {
    // The choice comes from the selection, not from currentRow(). For example, a current row that
    // is not selected gives an entry of -1.
    const QList<QListWidgetItem*> selected = lstCat->selectedItems();
    const int entry = selected.isEmpty() ? -1 : lstCat->row(selected.front());
    // An unchecked Descending button means ascending, because Form_Load always checks one of the
    // two buttons.
    StoreSortChoice(Vars().ReportCategory, entry, optDesc->isChecked());
    done(QDialog::Accepted);
}

void frmSort::cmdCancel_Click() {
    Vars().DialogCancelled = 'Y';
    done(QDialog::Rejected);
}

// Double-click or Enter confirms through the same path as OK.
void frmSort::lstCat_DblClick() {
    cmdOK_Click();
}
