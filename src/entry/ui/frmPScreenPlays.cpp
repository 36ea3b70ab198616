// The player results window's kicking and returns frames: their controls, the kind options, adding
// and deleting plays, showing a player's plays as lines; and the team totals view.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "entry/PlayLines.h"
#include "entry/ui/PScreenLayout.h"
#include "entry/ui/frmPScreen.h"
#include "platform/Ansi.h"
#include "platform/OptionGroups.h"
#include "store/Host.h"
#include "store/Shared.h"

using namespace pscreen;

namespace {

// The index of the selected line of a list, -1 for none.
int SelectedLine(const QListWidget* list) {
    // Goes by the selection, not the current row: with the single selection these lists use, at
    // most one item is selected, and the row of the first one is the line index.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

// Removes the selected line; the line now at its place, or else the new last line, is selected.
// False (after the message) when there is no line to delete.
bool DeleteSelectedLine(QListWidget* list, bool kicks) {
    // CheckDelete decides from the line count and the selected index whether the delete may go
    // ahead, with kicks telling it which list is meant; a non-empty message is a refusal.
    const int selected = SelectedLine(list);
    const DeleteCheck check = CheckDelete(list->count(), selected, kicks);
    if (!check.Message.empty()) {
        Ask(check.Message, "Invalid Delete");
        return false;
    }
    delete list->takeItem(selected);
    if (list->count() > 0) list->setCurrentRow(std::min(selected, list->count() - 1));
    return true;
}

}  // namespace

void frmPScreen::BuildKickingFrame() {
    // The kicking and returns frames take the same place in the entry panel. SetupKicking and
    // SetupReturns show one and hide the other, and both start hidden.
    fraKicking = Place(new QFrame, Panel3D2, 240, 840, 3050, 2775);
    fraKicking->setFrameShape(QFrame::Box);
    QWidget* f = fraKicking;
    optFG = Place(new QRadioButton("FG"), f, 120, 275, 735, 255);
    optXpt = Place(new QRadioButton("Xpt"), f, 720, 275, 615, 255);
    optPunt = Place(new QRadioButton("Punt"), f, 120, 520, 1095, 255);
    txtKYards = Place(new QLineEdit("0"), f, 120, 840, 495, 240);
    // Yards take at most three characters; AddKick checks the text when a play is added.
    txtKYards->setMaxLength(3);
    lblKYards = Label(f, "Yards", 705, 840, 630);
    chkKGood = Place(new QCheckBox("Good"), f, 120, 1150, 1095, 255);
    chkKBlocked = Place(new QCheckBox("Blocked"), f, 120, 1390, 1095, 255);
    chkKFairCatch = Place(new QCheckBox("Fair Catch"), f, 120, 1630, 1215, 255);
    chkKInside20 = Place(new QCheckBox("Inside 20"), f, 120, 1870, 1095, 255);
    chkKTouchback = Place(new QCheckBox("Touchback"), f, 120, 2110, 1215, 255);
    cmdAddKick = Place(new QPushButton("Add"), f, 120, 2400, 855, 315);
    cmdDeleteKick = Place(new QPushButton("Delete"), f, 1770, 2350, 855, 300);
    lstKicks = Place(new QListWidget, f, 1440, 310, 1545, 1980);
    lstKicks->setSelectionMode(QAbstractItemView::SingleSelection);
    // The three count labels lie over the lower checks and buttons. They start hidden and appear
    // only in the team view, where HideKickEntry hides the entry controls they cover.
    lblPuntCnt = Label(f, "", 120, 2085, 1215);
    lblFGCnt = Label(f, "", 120, 2305, 2175);
    lblXptCnt = Label(f, "", 120, 2525, 2175);
    for (QLabel* count : {lblPuntCnt, lblFGCnt, lblXptCnt})
        count->hide();
    fraKicking->hide();
}

void frmPScreen::BuildReturnsFrame() {
    // Same rectangle as fraKicking, so only one of the two frames is on show at a time.
    fraReturns = Place(new QFrame, Panel3D2, 240, 840, 3050, 2775);
    fraReturns->setFrameShape(QFrame::Box);
    QWidget* f = fraReturns;
    optPuntReturn = Place(new QRadioButton("Punt Return"), f, 100, 300, 1335, 255);
    optKickReturn = Place(new QRadioButton("Kick Return"), f, 100, 600, 1335, 255);
    txtYards = Place(new QLineEdit("0"), f, 120, 950, 495, 240);
    txtYards->setMaxLength(3);
    lblReturnYards = Label(f, "Yards", 720, 975, 495);
    chkFairCatch = Place(new QCheckBox("Fair Catch"), f, 120, 1300, 1215, 255);
    chkFumble = Place(new QCheckBox("Fumble"), f, 120, 1610, 1095, 255);
    chkTD = Place(new QCheckBox("TD"), f, 120, 1920, 615, 255);
    cmdAddReturn = Place(new QPushButton("Add"), f, 120, 2280, 855, 315);
    cmdDeleteReturn = Place(new QPushButton("Delete"), f, 1770, 2350, 855, 300);
    lstReturns = Place(new QListWidget, f, 1440, 310, 1545, 1980);
    lstReturns->setSelectionMode(QAbstractItemView::SingleSelection);
    // The return counts sit below the list, over the Delete button. They are shown only in the
    // team view, through HideReturnEntry.
    lblPuntReturnCnt = Label(f, "", 1440, 2305, 1575);
    lblKickReturnCnt = Label(f, "", 1440, 2525, 1575);
    for (QLabel* count : {lblPuntReturnCnt, lblKickReturnCnt})
        count->hide();
    fraReturns->hide();
}

void frmPScreen::SetupKicking() {
    // The category is set before anything else. The table's current cell then moves to the name
    // column of the player's row, and that row's name titles the panel.
    CurrentCategory = 'K';
    lblPlayerName->show();
    lblStatType->setText("KICKING");
    SetCurrentCell(CurrentRow, kNameColumn);
    if (const QTableWidgetItem* name = tblPlayerList->item(CurrentRow, kNameColumn))
        lblPlayerName->setText(name->text());
    fraKicking->show();
    fraReturns->hide();
    // All five checks are shown and cleared. Which of them fit a kind is narrowed only when optFG,
    // optXpt or optPunt is clicked.
    for (QCheckBox* check : {chkKGood, chkKBlocked, chkKFairCatch, chkKInside20, chkKTouchback}) {
        check->show();
        check->setChecked(false);
    }
    // When no kind option is checked, cmdAddKick passes kind ' ' to AddKick.
    ClearOptionGroup(optFG);
    txtKYards->setText("0");
    lblSack->hide();
    // The boxes before kFirstUserBox are hidden; ShowUserBoxes shows the boxes from kFirstUserBox
    // on, and the first of them gets the focus.
    for (int i = 0; i < kFirstUserBox; ++i) {
        txtCat[i]->hide();
        lblCat[i]->hide();
    }
    ShowUserBoxes('K');
    ShowKickingEntries();
    txtCat[kFirstUserBox]->setFocus();
}

// Mirrors SetupKicking for category 'T' with the returns frame. Its three checks are only cleared,
// since no return-kind handler hides any of them.
void frmPScreen::SetupReturns() {
    CurrentCategory = 'T';
    lblPlayerName->show();
    lblStatType->setText("RETURNS");
    SetCurrentCell(CurrentRow, kNameColumn);
    if (const QTableWidgetItem* name = tblPlayerList->item(CurrentRow, kNameColumn))
        lblPlayerName->setText(name->text());
    fraKicking->hide();
    fraReturns->show();
    ClearOptionGroup(optPuntReturn);
    for (QCheckBox* check : {chkFairCatch, chkFumble, chkTD})
        check->setChecked(false);
    txtYards->setText("0");
    lblSack->hide();
    for (int i = 0; i < kFirstUserBox; ++i) {
        txtCat[i]->hide();
        lblCat[i]->hide();
    }
    ShowUserBoxes('T');
    ShowReturnEntries();
    txtCat[kFirstUserBox]->setFocus();
}

void frmPScreen::ShowKickingEntries() {
    const int player = Vars().CurrentPlayer;
    const CategoryEntry& entry = PlayerEntries[player].Of('K');
    lstKicks->clear();
    for (int slot = 1; slot <= kMaxPlays; ++slot) {
        if (entry.PlayKind[static_cast<std::size_t>(slot - 1)] != ' ') AddKickToList(player, slot);
    }
    if (lstKicks->count() > 0) lstKicks->setCurrentRow(0);
    // The first five user boxes get the category's stored user values, and the played box follows
    // the stored flag through SetPlayedBox.
    for (int k = 0; k < 5; ++k)
        txtCat[kFirstUserBox + k]->setText(
            QString::number(entry.UserValues[static_cast<std::size_t>(k)]));
    SetPlayedBox(entry.Played);
}

void frmPScreen::ShowReturnEntries() {
    // Same steps as ShowKickingEntries, for the 'T' entry and the returns list.
    const int player = Vars().CurrentPlayer;
    const CategoryEntry& entry = PlayerEntries[player].Of('T');
    lstReturns->clear();
    for (int slot = 1; slot <= kMaxPlays; ++slot) {
        if (entry.PlayKind[static_cast<std::size_t>(slot - 1)] != ' ')
            AddReturnToList(player, slot);
    }
    if (lstReturns->count() > 0) lstReturns->setCurrentRow(0);
    for (int k = 0; k < 5; ++k)
        txtCat[kFirstUserBox + k]->setText(
            QString::number(entry.UserValues[static_cast<std::size_t>(k)]));
    SetPlayedBox(entry.Played);
}

void frmPScreen::AddKickToList(int player, int slot) {
    // A player number outside 1..kMaxPlayerNo or a slot outside 1..kMaxPlays adds nothing. The
    // 1-based slot maps to array index slot - 1.
    if (player < 1 || player > kMaxPlayerNo || slot < 1 || slot > kMaxPlays) return;
    const CategoryEntry& e = PlayerEntries[player].Of('K');
    const auto s = static_cast<std::size_t>(slot - 1);
    lstKicks->addItem(FromAnsi(KickLineFromPlay(e.PlayKind[s], e.PlayYards[s], e.PlayFlags[s])));
}

void frmPScreen::AddReturnToList(int player, int slot) {
    if (player < 1 || player > kMaxPlayerNo || slot < 1 || slot > kMaxPlays) return;
    const CategoryEntry& e = PlayerEntries[player].Of('T');
    const auto s = static_cast<std::size_t>(slot - 1);
    lstReturns->addItem(
        FromAnsi(ReturnLineFromPlay(e.PlayKind[s], e.PlayYards[s], e.PlayFlags[s])));
}

// FG keeps Good and Blocked. The punt-only checks are unchecked as well as hidden, because
// cmdAddKick reads all five checks whether they are shown or not.
void frmPScreen::optFG_Click() {
    chkKGood->show();
    chkKBlocked->show();
    for (QCheckBox* check : {chkKFairCatch, chkKInside20, chkKTouchback}) {
        check->hide();
        check->setChecked(false);
    }
    txtKYards->show();
    lblKYards->show();
}

void frmPScreen::optXpt_Click() {
    // Xpt takes FG's checks. Its yards box is hidden and reset to 0, so AddKick is given "0" yards
    // for it.
    optFG_Click();
    txtKYards->hide();
    lblKYards->hide();
    txtKYards->setText("0");
}

void frmPScreen::optPunt_Click() {
    // Punt hides Good and clears it; Blocked keeps its state, since FG shows it too.
    chkKGood->hide();
    chkKGood->setChecked(false);
    for (QCheckBox* check : {chkKBlocked, chkKFairCatch, chkKInside20, chkKTouchback})
        check->show();
    txtKYards->show();
    lblKYards->show();
}

void frmPScreen::cmdAddKick_Click() {
    KickInput in;
    // The kind comes from whichever option is checked, ' ' when none is. Yards go as raw text, and
    // AddKick, given the current line count, checks the input and builds the line.
    in.Kind = optFG->isChecked()     ? 'F'
              : optXpt->isChecked()  ? 'X'
              : optPunt->isChecked() ? 'P'
                                     : ' ';
    in.Yards = ToAnsi(txtKYards->text());
    in.Good = chkKGood->isChecked();
    in.Blocked = chkKBlocked->isChecked();
    in.FairCatch = chkKFairCatch->isChecked();
    in.Inside20 = chkKInside20->isChecked();
    in.Touchback = chkKTouchback->isChecked();
    const PlayAdd add = AddKick(lstKicks->count(), in);
    // A refused play leaves the list as it was. The focus goes to the yards box only when AddKick
    // flags the yards.
    if (!add.Ok) {
        Ask(add.Message, add.Title);
        if (add.FocusYards) txtKYards->setFocus();
        return;
    }
    lstKicks->addItem(FromAnsi(add.Line));
    lstKicks->setCurrentRow(lstKicks->count() - 1);
    // The play stays in the list, but while the window itself fills its controls or the team view
    // is on show, the add counts as no edit and the inputs keep their values.
    if (ClearingBoxes || SwitchingPlayer || TeamViewShown) return;
    // A user's add marks the entry edited and resets yards and checks for the next play; the kind
    // option stays chosen.
    MarkEntryEdited();
    txtKYards->setText("0");
    for (QCheckBox* check : {chkKGood, chkKBlocked, chkKFairCatch, chkKInside20, chkKTouchback})
        check->setChecked(false);
}

void frmPScreen::cmdAddReturn_Click() {
    ReturnInput in;
    // 'P' is a punt return and 'K' a kick return, with ' ' when neither option is checked; the
    // rest follows cmdAddKick_Click.
    in.Kind = optPuntReturn->isChecked() ? 'P' : optKickReturn->isChecked() ? 'K' : ' ';
    in.Yards = ToAnsi(txtYards->text());
    in.FairCatch = chkFairCatch->isChecked();
    in.Fumble = chkFumble->isChecked();
    in.TD = chkTD->isChecked();
    const PlayAdd add = AddReturn(lstReturns->count(), in);
    if (!add.Ok) {
        Ask(add.Message, add.Title);
        if (add.FocusYards) txtYards->setFocus();
        return;
    }
    lstReturns->addItem(FromAnsi(add.Line));
    lstReturns->setCurrentRow(lstReturns->count() - 1);
    if (ClearingBoxes || SwitchingPlayer || TeamViewShown) return;
    MarkEntryEdited();
    txtYards->setText("0");
    for (QCheckBox* check : {chkFairCatch, chkFumble, chkTD})
        check->setChecked(false);
}

void frmPScreen::cmdDeleteKick_Click() {
    // The entry counts as edited only when a line was really removed, not after a refused delete.
    if (DeleteSelectedLine(lstKicks, true)) MarkEntryEdited();
}

void frmPScreen::cmdDeleteReturn_Click() {
    if (DeleteSelectedLine(lstReturns, false)) MarkEntryEdited();
}

void frmPScreen::HideKickEntry() {
    // Used when the team view opens: the kicking entry controls go, and the three count labels
    // take their place in the frame.
    for (QWidget* w : std::initializer_list<QWidget*>{
             optFG, optXpt, optPunt, txtKYards, lblKYards, chkKGood, chkKBlocked, chkKFairCatch,
             chkKInside20, chkKTouchback, cmdAddKick, cmdDeleteKick}) {
        w->hide();
    }
    for (QLabel* count : {lblFGCnt, lblXptCnt, lblPuntCnt})
        count->show();
}

void frmPScreen::ShowKickEntry() {
    // Undoes HideKickEntry when the player view comes back.
    for (QWidget* w : std::initializer_list<QWidget*>{
             optFG, optXpt, optPunt, txtKYards, lblKYards, chkKGood, chkKBlocked, chkKFairCatch,
             chkKInside20, chkKTouchback, cmdAddKick, cmdDeleteKick}) {
        w->show();
    }
    for (QLabel* count : {lblFGCnt, lblXptCnt, lblPuntCnt})
        count->hide();
}

void frmPScreen::HideReturnEntry() {
    // The returns counterpart of HideKickEntry.
    for (QWidget* w : std::initializer_list<QWidget*>{optPuntReturn, optKickReturn, txtYards,
                                                      lblReturnYards, chkFairCatch, chkFumble,
                                                      chkTD, cmdAddReturn, cmdDeleteReturn}) {
        w->hide();
    }
    for (QLabel* count : {lblPuntReturnCnt, lblKickReturnCnt})
        count->show();
}

void frmPScreen::ShowReturnEntry() {
    for (QWidget* w : std::initializer_list<QWidget*>{optPuntReturn, optKickReturn, txtYards,
                                                      lblReturnYards, chkFairCatch, chkFumble,
                                                      chkTD, cmdAddReturn, cmdDeleteReturn}) {
        w->show();
    }
    for (QLabel* count : {lblPuntReturnCnt, lblKickReturnCnt})
        count->hide();
}

// ----- Team totals view -----

void frmPScreen::cmdTeam_Click() {
    // When PlayerViewShown is false, the click goes back to the player view. Tab stops return, the
    // kicking or returns entry controls come back, and tblPlayerList_Click shows the player's
    // entry again.
    if (!PlayerViewShown) {
        SetBoxesTabStops(true);
        if (CurrentCategory == 'T') ShowReturnEntry();
        if (CurrentCategory == 'K') ShowKickEntry();
        tblPlayerList_Click();
        return;
    }
    // The entry on show is checked and stored first; while it fails, the player view stays as
    // it is.
    if (!StoreChangedEntry(CurrentRow, std::max(tblPlayerList->currentColumn(), 0))) return;
    PlayerViewShown = false;
    // The button now reads Players, and the & makes P its keyboard mnemonic.
    cmdTeam->setText("&Players");
    if (CurrentCategory == 'T') HideReturnEntry();
    if (CurrentCategory == 'K') HideKickEntry();

    // Zeroed first, then replaced by the totals BuildTeamTotals builds from PlayerEntries for the
    // current category.
    TeamTotals.fill(0);
    // TeamViewShown is set before the lists and boxes are rewritten, so the add handlers count
    // nothing here as an edit. Roster and played stay disabled while the totals are on show.
    TeamViewShown = true;
    lblPlayerName->setText("Team Totals");
    cmdRoster->setEnabled(false);
    chkPlayed->setEnabled(false);
    SetBoxesTabStops(false);
    // The totals are not edited: a box that holds the focus passes it on.
    for (QLineEdit* box : txtCat) {
        if (box->hasFocus()) cmdOK->setFocus();
    }
    // The play lines give way to the view's total lines. Other categories have no list, so only
    // the boxes and the message show their totals.
    if (CurrentCategory == 'T') lstReturns->clear();
    if (CurrentCategory == 'K') lstKicks->clear();

    const TeamTotalsView view = BuildTeamTotals(PlayerEntries, CurrentCategory);
    TeamTotals = view.Totals;
    QListWidget* list = CurrentCategory == 'K'   ? lstKicks
                        : CurrentCategory == 'T' ? lstReturns
                                                 : nullptr;
    if (list) {
        for (const std::string& line : view.Lines)
            list->addItem(FromAnsi(line));
    }
    if (CurrentCategory == 'K') {
        lblFGCnt->setText(FromAnsi(view.FieldGoals));
        lblXptCnt->setText(FromAnsi(view.ExtraPoints));
        lblPuntCnt->setText(FromAnsi(view.Punts));
    }
    if (CurrentCategory == 'T') {
        lblPuntReturnCnt->setText(FromAnsi(view.PuntReturns));
        lblKickReturnCnt->setText(FromAnsi(view.KickReturns));
    }
    lblMsg->setText(FromAnsi(view.Message));
    // Every one of the kEntryBoxCount boxes gets its totals text, whichever boxes the category
    // shows.
    for (int k = 0; k < kEntryBoxCount; ++k)
        txtCat[k]->setText(FromAnsi(view.BoxText(k)));
    // Cleared after all the writes, so leaving the totals view starts with no changed entry for
    // StoreChangedEntry to check.
    EntryChanged = false;
}
