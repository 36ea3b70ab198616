/*
 * Moves a player from the number selected in the list to a typed number. Form_Load fills the list
 * with one entry per number 1..kMaxPlayerNo and loads the player information table into Info. Each
 * OK or double-click passes the old number, the new number and that table to ChangePlayerNumber,
 * then refreshes the list. Info is written back by SavePlayerInfo only on Close.
 */
#include "shell/ui/frmPlayerNumber.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/KeyFilters.h"
#include "platform/TextBoxFocus.h"
#include "services/NumberText.h"
#include "shell/PlayerNumberMove.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/Shared.h"

frmPlayerNumber::frmPlayerNumber() : ChildForm(kFormPlayerNumber) {
    auto* outer = new QVBoxLayout(this);
    lstPlayer = new QListWidget(this);
    lstPlayer->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstPlayer->setMinimumSize(260, 320);
    outer->addWidget(lstPlayer);
    auto* numberRow = new QHBoxLayout;
    Label1 = new QLabel("New Number:", this);
    txtNewNumber = new QLineEdit(this);
    // Two characters, with the digits-only filter below, cap the typed number at 99.
    txtNewNumber->setMaxLength(2);
    txtNewNumber->setFixedWidth(50);
    numberRow->addWidget(Label1);
    numberRow->addWidget(txtNewNumber);
    numberRow->addStretch(1);
    outer->addLayout(numberRow);
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton("&OK", this);
    cmdClose = new QPushButton("Close", this);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);

    SetDefaultButton(cmdOK);
    SetCancelButton(cmdClose);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(lstPlayer, &QListWidget::itemDoubleClicked, this, [this] { lstPlayer_DblClick(); });
    SelectTextOnFocus(txtNewNumber);
    AllowDigitsOnly(txtNewNumber);
}

void frmPlayerNumber::Form_Load() {
    CenterForm(*this);
    setWindowTitle("Change Player Number - " + FromAnsi(Vars().CurrentTeamName));
    FillList();
    lstPlayer->setCurrentRow(0);
    Info = LoadPlayerInfo();
}

void frmPlayerNumber::FillList() {
    lstPlayer->clear();
    // Row n - 1 holds number n. cmdOK_Click relies on this when it turns the current row back into
    // a number.
    for (int n = 1; n <= kMaxPlayerNo; ++n)
        lstPlayer->addItem(FromAnsi(PlayerListEntry(n)));
}

void frmPlayerNumber::cmdOK_Click() {
    // Only the leading number of the typed text is used. Whether a zero or out-of-range value is
    // accepted is up to ChangePlayerNumber.
    const int newNo = ToInt16(LeadingNumber(ToAnsi(txtNewNumber->text())));
    const int oldNo = lstPlayer->currentRow() + 1;
    // currentRow() is -1 when no row is current. That gives 0 here, so no change is attempted.
    if (oldNo < 1) return;
    if (!ChangePlayerNumber(oldNo, newNo, Info)) {
        // When the change is refused, the focus returns to the number box for retyping, and the
        // list is left as it was.
        txtNewNumber->setFocus(Qt::OtherFocusReason);
        return;
    }
    FillList();
    // The list is rebuilt from the changed data, and the player's new row becomes current. For
    // example, new number 12 selects row 11.
    lstPlayer->setCurrentRow(newNo - 1);
}

void frmPlayerNumber::lstPlayer_DblClick() {
    cmdOK_Click();
}

void frmPlayerNumber::cmdClose_Click() {
    // Every move made while the window was open is saved here in one step, before returning to
    // team selection.
    SavePlayerInfo(Info);
    SwitchTo<frmSelectTeam>(*this);
}
