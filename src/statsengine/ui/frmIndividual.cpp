/*
 * Fills a single-selection list with the lines from PlayerChoiceLines and makes
 * CurrentPlayerLine's row current. OK, a double-click or Enter all hand the current row to
 * StorePlayerChoice and close the dialog as accepted. Cancel only sets the shared DialogCancelled
 * flag and closes it as rejected.
 */
#include "statsengine/ui/frmIndividual.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/TextBoxes.h"
#include "statsengine/PlayerChoice.h"
#include "store/Shared.h"

frmIndividual::frmIndividual(QWidget* parent) : ModalForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle("Select Player");
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(100, 16, 24, 16);

    lstPlayers = new QListWidget(this);
    // Single selection keeps the current row as the one player that cmdOK_Click passes on.
    lstPlayers->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPlayers->setFixedSize(165, 262);
    layout->addWidget(lstPlayers);
    layout->addSpacing(22);

    auto* buttons = new QVBoxLayout;
    cmdOK = new QPushButton("&OK", this);
    cmdCancel = new QPushButton("Cancel", this);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addSpacing(20);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(lstPlayers, &QListWidget::itemDoubleClicked, this, [this] { lstPlayers_DblClick(); });
    // Enter in the list chooses its player, as a double-click does.
    OnEnterKey(*lstPlayers, [this] { lstPlayers_DblClick(); });
}

void frmIndividual::Form_Load() {
    CenterForm(*this);
    // Clearing first keeps a repeated load from listing every player twice.
    lstPlayers->clear();
    for (const std::string& name : PlayerChoiceLines())
        lstPlayers->addItem(FromAnsi(name));
    lstPlayers->setCurrentRow(CurrentPlayerLine());
}

void frmIndividual::cmdOK_Click() {
    // currentRow() is -1 when no row is current, and that -1 is passed on unchanged.
    StorePlayerChoice(lstPlayers->currentRow());
    done(QDialog::Accepted);
}

void frmIndividual::cmdCancel_Click() {
    Vars().DialogCancelled = 'Y';
    done(QDialog::Rejected);
}

// A double-click takes the same path as OK, so both store the choice in the same way.
void frmIndividual::lstPlayers_DblClick() {
    cmdOK_Click();
}
