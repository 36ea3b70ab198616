/*
 * A modal dialog that chooses the games a computation uses: a game range, game types, an optional
 * player, and the special-select marks of the current team's games. Form_Load fills the controls
 * from the current selection and the team's marked game list. List changes set SpecialListChanged,
 * and IgnoreListClicks keeps selection changes made by code from counting as the user's. OK checks
 * the range, writes the marks only if they changed, stores the selection and closes; Cancel only
 * flags the cancel.
 */
#include "statsengine/ui/frmCompute.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/KeyFilters.h"
#include "platform/Layouts.h"
#include "platform/TextBoxFocus.h"
#include "statsengine/GameSelectionDialog.h"
#include "statsengine/SpecialSelectMarks.h"
#include "store/Host.h"
#include "store/Shared.h"

namespace {

// The number boxes keep their room while hidden, so the dialog does not change its size.
void KeepRoomWhenHidden(QWidget* w) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

// Space marks or unmarks the current line of the game list and does nothing else (the list
// would also jump to the next line beginning with the typed blank, and every line does).
class SpaceTogglesLine : public QObject {
  public:
    // The filter is parented to the list, so it is deleted with it.
    explicit SpaceTogglesLine(QListWidget* list) : QObject(list), list_(list) {
        list->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only an unmodified Space is taken and consumed, so the list's type-ahead never sees the
        // blank; every other key passes through.
        if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier) return false;
        const QModelIndex current = list_->currentIndex();
        if (current.isValid()) {
            // Toggling fires itemSelectionChanged, so lstSpecialSelect_Click updates the count as
            // it does for a mouse click.
            list_->selectionModel()->select(current, QItemSelectionModel::Toggle);
        }
        return true;
    }

  private:
    QListWidget* list_;
};

}  // namespace

frmCompute::frmCompute(QWidget* parent) : ModalForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    BuildControls();
}

void frmCompute::BuildControls() {
    setWindowTitle("Compute");
    auto* layout = new QVBoxLayout(this);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* top = new QHBoxLayout;
    fraGameRange = new QGroupBox("Game Range:", this);
    auto* range = new QHBoxLayout(fraGameRange);
    lblFromGame = new QLabel("From Game ", fraGameRange);
    txtLowGame = new QLineEdit(fraGameRange);
    lblToGame = new QLabel("To", fraGameRange);
    txtHighGame = new QLineEdit(fraGameRange);
    for (QLineEdit* box : {txtLowGame, txtHighGame}) {
        box->setMaxLength(3);
        box->setFixedWidth(40);
    }
    range->addWidget(lblFromGame);
    range->addWidget(txtLowGame);
    range->addSpacing(8);
    range->addWidget(lblToGame);
    range->addWidget(txtHighGame);
    range->addStretch(1);
    top->addWidget(fraGameRange, 0, Qt::AlignTop);

    fraGameTypes = new QGroupBox("Game Types:", this);
    auto* types = new QGridLayout(fraGameTypes);
    // Box 5 goes to row 0, column 1 and box 6 to row 1, column 1, which leaves row 4 of that
    // column for the Clear button.
    for (int i = 0; i < 7; ++i) {
        chkGameType[static_cast<std::size_t>(i)] = new QCheckBox(fraGameTypes);
        // Types 1-5 in the first column, 6-7 in the second.
        types->addWidget(chkGameType[static_cast<std::size_t>(i)], i < 5 ? i : i - 5,
                         i < 5 ? 0 : 1);
    }
    cmdClearGT = new QPushButton("Clear", fraGameTypes);
    types->addWidget(cmdClearGT, 4, 1, Qt::AlignRight);
    top->addWidget(fraGameTypes);
    layout->addLayout(top);

    frmSpecialSelect = new QGroupBox(this);
    auto* special = new QVBoxLayout(frmSpecialSelect);
    auto* specialRow = new QHBoxLayout;
    chkSpecialSelect = new QCheckBox("Use ONLY Selected Games (Special Select)", frmSpecialSelect);
    lblGamesSelected = new QLabel(frmSpecialSelect);
    lblGamesSelected->setFont(FixedPitchFont(9.75));
    lblGamesSelected->setMinimumWidth(30);
    lblGamesSelectedCaption = new QLabel("Games Selected", frmSpecialSelect);
    specialRow->addWidget(chkSpecialSelect);
    specialRow->addStretch(1);
    specialRow->addWidget(lblGamesSelected);
    specialRow->addWidget(lblGamesSelectedCaption);
    special->addLayout(specialRow);
    // The header uses the list's fixed-pitch font so its titles line up with the fixed-width
    // fields of each line.
    lblListHeader = new QLabel("Game   Date      Opponents               Score", frmSpecialSelect);
    lblListHeader->setFont(FixedPitchFont(9.75));
    special->addWidget(lblListHeader);
    lstSpecialSelect = new QListWidget(frmSpecialSelect);
    // Each click toggles one line without clearing the others, and the selection is the set of
    // marks.
    lstSpecialSelect->setSelectionMode(QAbstractItemView::MultiSelection);
    lstSpecialSelect->setFont(FixedPitchFont(9.75));
    lstSpecialSelect->setMinimumSize(453, 80);
    special->addWidget(lstSpecialSelect);
    cmdClearGameList = new QPushButton("Clear", frmSpecialSelect);
    special->addWidget(cmdClearGameList, 0, Qt::AlignRight);
    layout->addWidget(frmSpecialSelect);

    auto* bottom = new QGridLayout;
    lblPlayer = new QLabel("Player Number or Name:", this);
    txtPlayerNumber = new QLineEdit(this);
    txtPlayerNumber->setMaxLength(2);
    txtPlayerNumber->setFixedWidth(32);
    txtPlayerName = new QLineEdit(this);
    txtPlayerName->setMaxLength(17);
    txtPlayerName->setFixedWidth(140);
    // Keeping their room lets Form_Load show or hide the player boxes without resizing the dialog.
    for (QWidget* w : {static_cast<QWidget*>(lblPlayer), static_cast<QWidget*>(txtPlayerNumber),
                       static_cast<QWidget*>(txtPlayerName)}) {
        KeepRoomWhenHidden(w);
    }
    auto* playerBoxes = new QHBoxLayout;
    playerBoxes->addWidget(txtPlayerNumber);
    playerBoxes->addWidget(txtPlayerName);
    bottom->addWidget(lblPlayer, 0, 0);
    bottom->addLayout(playerBoxes, 1, 0, Qt::AlignLeft);
    cmdAll = new QPushButton("&All", this);
    cmdCompute = new QPushButton("&OK", this);
    cmdCancel = new QPushButton("Cancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdAll);
    buttons->addWidget(cmdCompute);
    buttons->addWidget(cmdCancel);
    bottom->addLayout(buttons, 0, 1, 2, 1, Qt::AlignBottom);
    bottom->setColumnStretch(1, 1);
    layout->addLayout(bottom);

    // The boxes stay hidden until Form_Load decides with ShowsPlayerFilter.
    lblPlayer->hide();
    txtPlayerNumber->hide();
    txtPlayerName->hide();

    SetDefaultButton(cmdCompute);
    SetCancelButton(cmdCancel);
    for (QLineEdit* box : {txtLowGame, txtHighGame, txtPlayerNumber, txtPlayerName})
        SelectTextOnFocus(box);
    // The player name is left free; the range and number boxes take digits only.
    for (QLineEdit* box : {txtLowGame, txtHighGame, txtPlayerNumber})
        AllowDigitsOnly(box);
    connect(cmdCompute, &QPushButton::clicked, this, [this] { cmdCompute_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdAll, &QPushButton::clicked, this, [this] { cmdAll_Click(); });
    connect(cmdClearGT, &QPushButton::clicked, this, [this] { cmdClearGT_Click(); });
    connect(cmdClearGameList, &QPushButton::clicked, this, [this] { cmdClearGameList_Click(); });
    // This signal also fires for selection changes made by code, which is why the handler checks
    // IgnoreListClicks.
    connect(lstSpecialSelect, &QListWidget::itemSelectionChanged, this,
            [this] { lstSpecialSelect_Click(); });
    new SpaceTogglesLine(lstSpecialSelect);
}

void frmCompute::Form_Load() {
    const Shared& v = Vars();
    CenterForm(*this);
    IgnoreListClicks = false;
    for (std::size_t i = 0; i < chkGameType.size(); ++i)
        chkGameType[i]->setText(FromAnsi(v.GameTypeNames[i + 1]));
    const bool playerFilter = ShowsPlayerFilter();
    lblPlayer->setVisible(playerFilter);
    txtPlayerNumber->setVisible(playerFilter);
    txtPlayerName->setVisible(playerFilter);
    ShowChoice(CurrentGameSelection());
    LoadSpecialSelectList();
    chkSpecialSelect->setChecked(v.GameSelection.SpecialSelectOnly == 'Y');
    // Loading the list does not count as a change, so OK with untouched marks writes nothing.
    SpecialListChanged = false;
}

void frmCompute::LoadSpecialSelectList() {
    // The :: prefix calls the free function rather than this member.
    const SpecialSelectList list = ::LoadSpecialSelectList();
    // Marking the loaded items through setSelected would otherwise run lstSpecialSelect_Click,
    // setting SpecialListChanged and the special-select box.
    IgnoreListClicks = true;
    lstSpecialSelect->clear();
    // When zero or several teams are selected, the list stays empty, the count is blank and Clear
    // is disabled.
    if (Vars().SelectedTeamCount != 1) {
        lblGamesSelected->clear();
        cmdClearGameList->setEnabled(false);
        IgnoreListClicks = false;
        return;
    }
    for (std::size_t i = 0; i < list.Lines.size(); ++i) {
        auto* item = new QListWidgetItem(FromAnsi(list.Lines[i]), lstSpecialSelect);
        item->setSelected(list.Marked[i]);
    }
    if (lstSpecialSelect->count() > 0) {
        // Makes row 0 current for Space without marking or unmarking it.
        lstSpecialSelect->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    lblGamesSelected->setText(FromAnsi(GamesSelectedText(MarkedCount(list.Marked))));
    IgnoreListClicks = false;
}

void frmCompute::ShowChoice(const GameSelectionChoice& choice) {
    txtLowGame->setText(FromAnsi(choice.LowGame));
    txtHighGame->setText(FromAnsi(choice.HighGame));
    for (std::size_t i = 0; i < chkGameType.size(); ++i)
        chkGameType[i]->setChecked(choice.GameTypes[i]);
    chkSpecialSelect->setChecked(choice.SpecialSelectOnly);
    txtPlayerNumber->setText(FromAnsi(choice.PlayerNumber));
    txtPlayerName->setText(FromAnsi(choice.PlayerName));
}

GameSelectionChoice frmCompute::ShownChoice() const {
    GameSelectionChoice c;
    c.LowGame = ToAnsi(txtLowGame->text());
    c.HighGame = ToAnsi(txtHighGame->text());
    for (std::size_t i = 0; i < chkGameType.size(); ++i)
        c.GameTypes[i] = chkGameType[i]->isChecked();
    c.SpecialSelectOnly = chkSpecialSelect->isChecked();
    c.PlayerNumber = ToAnsi(txtPlayerNumber->text());
    c.PlayerName = ToAnsi(txtPlayerName->text());
    return c;
}

// Mark i belongs to game i + 1, the order SaveSpecialSelectMarks expects.
std::vector<bool> frmCompute::ListMarks() const {
    std::vector<bool> marks;
    marks.reserve(static_cast<std::size_t>(lstSpecialSelect->count()));
    for (int i = 0; i < lstSpecialSelect->count(); ++i)
        marks.push_back(lstSpecialSelect->item(i)->isSelected());
    return marks;
}

void frmCompute::lstSpecialSelect_Click() {
    if (IgnoreListClicks) return;
    SpecialListChanged = true;
    const int count = MarkedCount(ListMarks());
    // Marking any line checks special select, and unmarking the last one unchecks it; with 0 marks
    // the label reads "  0".
    chkSpecialSelect->setChecked(count >= 1);
    lblGamesSelected->setText(FromAnsi(GamesSelectedText(count)));
}

void frmCompute::cmdClearGameList_Click() {
    chkSpecialSelect->setChecked(false);
    SpecialListChanged = true;
    // The guard keeps clearSelection from running the click handler, so the box and label are set
    // here directly; the changed flag makes OK write every game unmarked.
    IgnoreListClicks = true;
    lblGamesSelected->setText(FromAnsi(GamesSelectedText(0)));
    lstSpecialSelect->clearSelection();
    IgnoreListClicks = false;
}

void frmCompute::cmdClearGT_Click() {
    for (QCheckBox* box : chkGameType)
        box->setChecked(false);
}

void frmCompute::cmdAll_Click() {
    // Resets the range, types, special-select box and player boxes, but not the list marks.
    ShowChoice(AllGamesChoice());
}

void frmCompute::cmdCompute_Click() {
    const GameSelectionChoice choice = ShownChoice();
    // On a range problem the message is shown, focus goes to the faulty box and the dialog stays
    // open with nothing saved.
    if (const auto problem = CheckGameRange(choice)) {
        Ask(problem->Message, problem->Title);
        QLineEdit* box = problem->Box == GameRangeBox::LowGame ? txtLowGame : txtHighGame;
        box->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The marks are written before the selection is stored.
    if (SpecialListChanged) SaveSpecialSelectMarks(ListMarks());
    StoreGameSelection(choice);
    done(QDialog::Accepted);
}

void frmCompute::cmdCancel_Click() {
    // The 'Y' flag tells the caller the dialog was cancelled; nothing is saved.
    Vars().DialogCancelled = 'Y';
    done(QDialog::Rejected);
}
