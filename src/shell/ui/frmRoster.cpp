/*
 * Shows the current team's player list beside boxes for the selected number's name and
 * information. A name goes straight into the shared Vars() arrays when the name box loses focus.
 * The information boxes write into the in-memory RosterInfo_ table when they lose focus. Close
 * commits the box that still has the focus and saves both through SaveRosterAndPlayerInfo.
 * PendingListIndex, ListRefreshing and Closing keep the focus-loss handlers and the list's
 * row-change handler from undoing one another.
 */
#include "shell/ui/frmRoster.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/KeyFilters.h"
#include "platform/OptionDialog.h"
#include "platform/TextBoxFocus.h"
#include "platform/TextBoxes.h"
#include "services/ui/frmPrint.h"
#include "shell/RosterReport.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/Host.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

// This sentinel for PendingListIndex means no row is waiting to be reselected. The header's
// initial value of 999 matches it.
constexpr int kNoPendingIndex = 999;
// This is the length limit of the other-information text, the 70 named in its caption.
constexpr int kOtherInfoLimit = 70;

QLineEdit* Box(QWidget* parent, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(maxLength);
    AllowAnsiOnly(box);
    return box;
}

}  // namespace

frmRoster::frmRoster(QWidget* parent) : ModalForm(parent) {
    // The window is a fixed-size dialog with only a title and a close button. The layout's
    // SetFixedSize constraint below keeps its size equal to what the layout needs.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    BuildControls();
    ConnectBoxes();
}

void frmRoster::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    lstPlayerList = new QListWidget(this);
    lstPlayerList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstPlayerList->setMinimumSize(260, 360);
    top->addWidget(lstPlayerList);

    auto* boxes = new QGridLayout;
    top->addLayout(boxes);
    txtPlayerName = Box(this, 17);
    txtPhone = Box(this, 20);
    txtAddress1 = Box(this, 40);
    txtAddress2 = Box(this, 40);
    txtCity = Box(this, 20);
    txtState = Box(this, 5);
    txtZip = Box(this, 10);
    txtOther = new QPlainTextEdit(this);
    AllowAnsiOnly(txtOther);
    SetMaxLength(txtOther, kOtherInfoLimit);
    txtOther->setTabChangesFocus(true);
    // The box is tall enough for two lines of its font plus a margin. Its text never keeps a line
    // break, because the textChanged handler replaces them.
    txtOther->setFixedHeight(txtOther->fontMetrics().lineSpacing() * 2 + 12);
    const std::pair<const char*, QWidget*> rows[] = {
        {"Player Name:", txtPlayerName},
        {"Phone Number:", txtPhone},
        {"Address Line 1:", txtAddress1},
        {"Address Line 2:", txtAddress2},
        {"City:", txtCity},
        {"State:", txtState},
        {"Zip:", txtZip},
    };
    int row = 0;
    for (const auto& [caption, box] : rows) {
        boxes->addWidget(new QLabel(caption, this), row, 0);
        boxes->addWidget(box, row, 1);
        ++row;
    }
    // The caption and the box span both grid columns under the seven label/box rows. The stretch
    // row after them keeps all rows at the top.
    boxes->addWidget(new QLabel("Other Information (70 characters):", this), row++, 0, 1, 2);
    boxes->addWidget(txtOther, row++, 0, 1, 2);
    boxes->setRowStretch(row, 1);
    txtAddress1->setMinimumWidth(300);

    auto* buttons = new QHBoxLayout;
    cmdPrint = new QPushButton("&Print", this);
    cmdDelete = new QPushButton("&Delete", this);
    cmdClose = new QPushButton("Close", this);
    for (QPushButton* b : {cmdPrint, cmdDelete, cmdClose})
        buttons->addWidget(b);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    SetCancelButton(cmdClose);
}

void frmRoster::ConnectBoxes() {
    connect(lstPlayerList, &QListWidget::currentRowChanged, this,
            [this] { lstPlayerList_Click(); });
    // Focus entering the list, or leaving Close, cancels any pending reselection recorded by
    // txtPlayerName_LostFocus.
    OnGotFocus(*lstPlayerList, [this] { lstPlayerList_GotFocus(); });
    OnLostFocus(*cmdClose, [this] { cmdClose_LostFocus(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    SelectTextOnFocus(txtPlayerName);
    // Enter moves the focus to the phone box, which in turn runs the name box's lost-focus handler
    // and so stores the name.
    OnEnterKey(*txtPlayerName, [this] { txtPhone->setFocus(Qt::TabFocusReason); });
    OnLostFocus(*txtPlayerName, [this] { txtPlayerName_LostFocus(); });

    // Each information box: Enter moves on to the next one, leaving it stores its text.
    const std::pair<QWidget*, QWidget*> chain[] = {
        {txtPhone, txtAddress1}, {txtAddress1, txtAddress2}, {txtAddress2, txtCity},
        {txtCity, txtState},     {txtState, txtZip},         {txtZip, txtOther},
        {txtOther, cmdClose},
    };
    for (const auto& [box, next] : chain) {
        QWidget* b = box;
        QWidget* n = next;
        // Entering an information box also clears any pending reselection, so a later row change
        // counts as the user's own choice.
        OnGotFocus(*b, [this, b] {
            SelectToLastNonBlank(*b);
            PendingListIndex = kNoPendingIndex;
        });
        OnEnterKey(*b, [n] { n->setFocus(Qt::TabFocusReason); });
        OnLostFocus(*b, [this, b] { StoreInfoBox(*b); });
    }

    // The other information is one text, shown on two lines.
    connect(txtOther, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText below emits textChanged again. The flag makes that nested run return at
        // once.
        if (LimitingOther) return;
        const QString text = txtOther->toPlainText();
        QString fitted = text;
        // Typed or pasted line breaks become spaces, so the entry stays one text. For example,
        // "a\nb" becomes "a b". Text without breaks returns unchanged here.
        fitted.replace('\n', ' ');
        if (fitted == text) return;
        LimitingOther = true;
        const int position = txtOther->textCursor().position();
        txtOther->setPlainText(fitted);
        QTextCursor cursor = txtOther->textCursor();
        // The cursor is put back where it was, bounded by the new text's length.
        cursor.setPosition(std::min(position, static_cast<int>(fitted.size())));
        txtOther->setTextCursor(cursor);
        LimitingOther = false;
    });
}

void frmRoster::Form_Load() {
    const Shared& v = Vars();
    CenterForm(*this);
    setWindowTitle("Roster - " + FromAnsi(v.CurrentTeamName));
    ListRefreshing = false;
    {
        // Signals are blocked while the list is refilled, so clear() and addItem() do not run
        // lstPlayerList_Click on a half-filled list.
        const QSignalBlocker quiet(lstPlayerList);
        lstPlayerList->clear();
        for (int n = 1; n <= kMaxPlayerNo; ++n)
            lstPlayerList->addItem(FromAnsi(PlayerListEntry(n)));
    }
    PendingListIndex = kNoPendingIndex;
    RosterInfo_ = LoadPlayerInfo();
    // The table is loaded before number 1 is shown, because ShowInfo reads RosterInfo_.
    SelectListEntry(0);
}

void frmRoster::SelectListEntryQuietly(int index) {
    const QSignalBlocker quiet(lstPlayerList);
    lstPlayerList->setCurrentRow(index);
}

void frmRoster::SelectListEntry(int index) {
    SelectListEntryQuietly(index);
    // The click handler is called directly because the row was changed with the list's signals
    // blocked.
    lstPlayerList_Click();
}

void frmRoster::SetListEntry(int index) {
    // item() gives null for an index outside the list, and nothing changes then. Row index shows
    // number index + 1.
    if (QListWidgetItem* item = lstPlayerList->item(index))
        item->setText(FromAnsi(PlayerListEntry(index + 1)));
}

void frmRoster::lstPlayerList_Click() {
    if (ListRefreshing || Closing) return;
    // A pending index takes precedence over the row now current. txtPlayerName_LostFocus sets it
    // to the row that was current when the name box lost focus. It is cleared first, so the nested
    // SelectListEntry call shows that row normally.
    if (PendingListIndex != kNoPendingIndex) {
        const int pending = PendingListIndex;
        PendingListIndex = kNoPendingIndex;
        SelectListEntry(pending);
        return;
    }
    const int row = lstPlayerList->currentRow();
    // currentRow() is -1 when the list has no current row, and the boxes are then left as they
    // are.
    if (row < 0) return;
    RosterNumber_ = row + 1;
    const Shared& v = Vars();
    // A free slot ('Y') shows an empty name box, not the name stored for it.
    txtPlayerName->setText(v.PlayerSlotFree[RosterNumber_] != 'Y'
                               ? FromAnsi(TrimRight(v.PlayerNames[RosterNumber_]))
                               : QString());
    ShowInfo();
}

void frmRoster::ShowInfo() {
    // RosterNumber_ indexes the table directly as a player number, and every field is trimmed for
    // display.
    const PlayerInfoEntry& e = RosterInfo_[RosterNumber_];
    txtPhone->setText(FromAnsi(Trim(e.Phone.Str())));
    txtAddress1->setText(FromAnsi(Trim(e.Address1.Str())));
    txtAddress2->setText(FromAnsi(Trim(e.Address2.Str())));
    txtCity->setText(FromAnsi(Trim(e.City.Str())));
    txtState->setText(FromAnsi(Trim(e.State.Str())));
    txtZip->setText(FromAnsi(Trim(e.Zip.Str())));
    // Signals are blocked so that text set here does not run the line-break handler.
    const QSignalBlocker quiet(txtOther);
    txtOther->setPlainText(FromAnsi(Trim(e.OtherInfo.Str())));
}

void frmRoster::lstPlayerList_GotFocus() {
    PendingListIndex = kNoPendingIndex;
}

void frmRoster::cmdClose_LostFocus() {
    PendingListIndex = kNoPendingIndex;
}

void frmRoster::StoreInfoBox(QWidget& box) {
    // Once Close has begun, focus losses during the closing must not write into a table that has
    // already been saved.
    if (Closing) return;
    const std::string text = ToAnsi(BoxText(box));
    PlayerInfoEntry& e = RosterInfo_[RosterNumber_];
    // The box's address is compared with each field's box. A box that matches none of them changes
    // nothing.
    if (&box == txtPhone) e.Phone = text;
    if (&box == txtAddress1) e.Address1 = text;
    if (&box == txtAddress2) e.Address2 = text;
    if (&box == txtCity) e.City = text;
    if (&box == txtState) e.State = text;
    if (&box == txtZip) e.Zip = text;
    if (&box == txtOther) e.OtherInfo = text;
}

void frmRoster::txtPlayerName_LostFocus() {
    if (Closing) return;
    Shared& v = Vars();
    const int n = RosterNumber_;
    // The number and its row are recorded before anything changes. ClearRosterEntry reads
    // RosterIndex.
    RosterIndex = n - 1;
    PendingListIndex = lstPlayerList->currentRow();
    const std::string newName = Trim(ToAnsi(txtPlayerName->text()));
    const std::string oldName = Trim(v.PlayerNames[n]);
    const bool onRoster = v.PlayerSlotFree[n] != 'Y';
    // There are four cases. An empty name on a free slot, or the same name on a used slot, changes
    // nothing. An emptied name frees the slot. Any other name is stored, cut to 17 characters, the
    // box's limit.
    if (newName.empty() && !onRoster) {
        PendingListIndex = kNoPendingIndex;
        return;
    }
    if (!newName.empty() && onRoster && newName == oldName) {
        PendingListIndex = kNoPendingIndex;
        return;
    }
    if (newName.empty()) {
        ClearRosterEntry();
        ListRefreshing = true;
        // The freed number's row stays current without showing its entry again, so the information
        // boxes keep their text.
        SelectListEntryQuietly(RosterIndex);
        ListRefreshing = false;
        return;
    }
    // 'N' marks the slot as used. The entry text is rebuilt, and then the row is selected with the
    // click handler run, which follows the row recorded in PendingListIndex.
    v.PlayerSlotFree[n] = 'N';
    v.PlayerNames[n] = newName.substr(0, 17);
    SetListEntry(RosterIndex);
    SelectListEntry(RosterIndex);
}

void frmRoster::ClearRosterEntry() {
    Shared& v = Vars();
    // RosterNumber_ is recomputed from RosterIndex, which every caller sets first. A freed slot's
    // name becomes PlaceholderName's text.
    RosterNumber_ = RosterIndex + 1;
    v.PlayerSlotFree[RosterNumber_] = 'Y';
    v.PlayerNames[RosterNumber_] = PlaceholderName(RosterNumber_, true);
    SetListEntry(RosterIndex);
}

void frmRoster::cmdDelete_Click() {
    RosterIndex = RosterNumber_ - 1;
    if (Ask("Are you sure you want to delete the player name and information?",
            "Delete Player From Roster", MsgButtons::YesNo, MsgIcon::Question, 2) != Answer::Yes)
        return;
    // Unlike emptying the name box, Delete also clears every box and resets the number's
    // information entry to its default.
    ClearRosterEntry();
    for (QLineEdit* box :
         {txtPlayerName, txtPhone, txtAddress1, txtAddress2, txtCity, txtState, txtZip})
        box->clear();
    {
        const QSignalBlocker quiet(txtOther);
        txtOther->clear();
    }
    RosterInfo_[RosterNumber_] = PlayerInfoEntry{};
    ListRefreshing = true;
    // The cleared row stays current without running the click handler, which would refill the
    // boxes just emptied.
    SelectListEntryQuietly(RosterIndex);
    ListRefreshing = false;
}

void frmRoster::CommitFocusedBox() {
    // focusWidget() is the box whose lost-focus handler has not yet run. Print and Close call it
    // because they may not move the focus.
    QWidget* focused = focusWidget();
    if (!focused) return;
    if (focused == txtPlayerName) {
        txtPlayerName_LostFocus();
        return;
    }
    for (QWidget* box : {static_cast<QWidget*>(txtPhone), static_cast<QWidget*>(txtAddress1),
                         static_cast<QWidget*>(txtAddress2), static_cast<QWidget*>(txtCity),
                         static_cast<QWidget*>(txtState), static_cast<QWidget*>(txtZip),
                         static_cast<QWidget*>(txtOther)}) {
        if (focused == box) StoreInfoBox(*box);
    }
}

void frmRoster::cmdPrint_Click() {
    CommitFocusedBox();
    Vars().ReportCategory = 'X';
    // ReportCategory is set before the print options dialog. When the dialog returns false,
    // nothing is printed.
    if (!ShowOptionDialog<frmPrint>(this)) return;
    // The roster is printed from the in-memory table, so edits not yet saved appear in it.
    PrintRoster(RosterInfo_);
}

void frmRoster::cmdClose_Click() {
    if (Closing) return;
    // Esc closes without moving the focus: the box being edited keeps its value.
    CommitFocusedBox();
    SaveRosterAndPlayerInfo(RosterInfo_);
    // Closing is set after the save and before done(), so any focus losses while the dialog closes
    // return early.
    Closing = true;
    done(QDialog::Accepted);
    // 'S' is the mode set by frmSelectTeam::Form_Load. In that mode the team selection window is
    // shown again after this dialog closes.
    if (Vars().GameEditMode == 'S') Load<frmSelectTeam>().Show();
}
