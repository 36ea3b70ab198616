/*
 * Builds and runs the game window. Form_Load fills the controls from the shared variables: the
 * game types, the team list and, for a change, the game held in GameBuf. ReadForm and WriteForm
 * move the controls' contents to and from a GameFormValues, which the core functions check and
 * convert. Every edit goes through MarkChanged, which counts only once GameLoading is cleared, and
 * the point boxes also keep OppTotal and TeamTotal up to date. OK runs SaveFromWindow (date check,
 * tidied opponent, overtime, save) and then moves on to the game list or the player results.
 * Import opens frmImportGame and merges the chosen game into the form, and closing_ stops
 * focus-loss checks while the window is being destroyed.
 */
#include "entry/ui/frmGameScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "entry/EntryShared.h"
#include "entry/GameRules.h"
#include "entry/ui/EntryNavigation.h"
#include "entry/ui/frmImportGame.h"
#include "platform/Ansi.h"
#include "platform/KeyFilters.h"
#include "platform/Navigation.h"
#include "platform/TextBoxes.h"
#include "store/Host.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

// Every line edit of the window is made here, so its length limit is in place before any text is
// typed or written into it; QLineEdit cuts text set through setText to that limit as well.
QLineEdit* Box(int maxLength) {
    auto* box = new QLineEdit;
    box->setMaxLength(maxLength);
    return box;
}

// A box of a text that the games file stores.
QLineEdit* TextBox(int maxLength) {
    // The length limit is combined with the ANSI filter, so typed text fits both the room given
    // and the characters that ReadForm converts with ToAnsi.
    QLineEdit* box = Box(maxLength);
    AllowAnsiOnly(box);
    return box;
}

// A quarter's points: at most two digits, so each box holds 0..99 (or nothing), right-aligned
// under its column heading.
QLineEdit* PointBox() {
    QLineEdit* box = Box(2);
    box->setFixedWidth(36);
    box->setAlignment(Qt::AlignRight);
    AllowDigitsOnly(box);
    return box;
}

// Sets a box's text only when it differs, so that an unchanged value is no edit.
void SetText(QLineEdit* box, const std::string& ansi) {
    // The comparison is made on the converted QString, the form the box holds, so an ANSI value
    // that converts to the current text leaves the box untouched.
    const QString text = FromAnsi(ansi);
    if (box->text() != text) box->setText(text);
}

}  // namespace

// The window is laid out top to bottom: heading, date/location/opponent beside the game types, the
// points grid, comment with Import, the two checks, then the buttons. The signal wiring comes
// last, after every control a handler touches exists.
frmGameScreen::frmGameScreen() : ChildForm(kFormGameScreen) {
    auto* outer = new QVBoxLayout(this);
    lblGameNumber = new QLabel;
    lblGameNumber->setAlignment(Qt::AlignCenter);
    lblGameNumber->setAutoFillBackground(true);
    lblGameNumber->setStyleSheet("QLabel { color: white; background-color: #000080; }");
    QFont heading = lblGameNumber->font();
    heading.setBold(true);
    // The heading is 1.3 times the normal size, e.g. a 9 pt font becomes 11.7 pt.
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    lblGameNumber->setFont(heading);
    outer->addWidget(lblGameNumber);

    // Date, location and opponent on the left, the game types on the right.
    auto* top = new QHBoxLayout;
    auto* fields = new QGridLayout;
    lblGameDate = new QLabel("Game Date (MMDDYY):");
    // Six digits in MMDDYY order; the spelled-out form appears in lblDisplayDate once the box is
    // left.
    txtGameDate = Box(6);
    txtGameDate->setFixedWidth(80);
    AllowDigitsOnly(txtGameDate);
    lblDisplayDate = new QLabel;
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(txtGameDate);
    dateRow->addWidget(lblDisplayDate, 1);
    fields->addWidget(lblGameDate, 0, 0);
    fields->addLayout(dateRow, 0, 1);
    lblGameLocation = new QLabel("Game Location:");
    txtGameLoc = TextBox(20);
    fields->addWidget(lblGameLocation, 1, 0);
    fields->addWidget(txtGameLoc, 1, 1);
    lblOpponents = new QLabel("Opponent:");
    cmbOpponents = new QComboBox;
    // Editable, so an opponent outside the team list can be typed. NoInsert keeps a typed name out
    // of the list, and with no completer the typed text is never swapped for a matching team name.
    cmbOpponents->setEditable(true);
    cmbOpponents->setInsertPolicy(QComboBox::NoInsert);
    cmbOpponents->setMaxVisibleItems(12);
    cmbOpponents->setMinimumWidth(240);
    cmbOpponents->setCompleter(nullptr);  // what is typed stays as typed
    AllowAnsiOnly(cmbOpponents);
    fields->addWidget(lblOpponents, 2, 0);
    fields->addWidget(cmbOpponents, 2, 1);
    top->addLayout(fields, 1);
    auto* types = new QVBoxLayout;
    lblGameType = new QLabel("Game Type:");
    lstGameTypes = new QListWidget;
    lstGameTypes->setSelectionMode(QAbstractItemView::SingleSelection);
    lstGameTypes->setFixedSize(130, 120);
    types->addWidget(lblGameType);
    types->addWidget(lstGameTypes);
    top->addLayout(types);
    outer->addLayout(top);

    // Points by quarter: the opponents' row, then the team's row.
    frapointsbyquarter = new QGroupBox("Points by Quarter");
    auto* grid = new QGridLayout(frapointsbyquarter);
    // Column 0 holds the row captions, columns 1..5 the four quarters and overtime, and column 6
    // the totals.
    const char* heads[] = {"1st", "2nd", "3rd", "4th", "OT", "Final"};
    for (int c = 0; c < 6; ++c)
        grid->addWidget(new QLabel(heads[c]), 0, c + 1, Qt::AlignCenter);
    lblopponentspoints = new QLabel("Opponents");
    lblTeamName = new QLabel;
    grid->addWidget(lblopponentspoints, 1, 0);
    grid->addWidget(lblTeamName, 2, 0);
    // The arrays hold the same boxes as the named members, in quarter order 1st..OT, so ReadForm,
    // WriteForm and the totals can walk them by index 0..4.
    oppBoxes_ = {txtOpp1 = PointBox(), txtOpp2 = PointBox(), txtOpp3 = PointBox(),
                 txtOpp4 = PointBox(), txtOppot = PointBox()};
    teamBoxes_ = {txtScore1 = PointBox(), txtScore2 = PointBox(), txtScore3 = PointBox(),
                  txtScore4 = PointBox(), txtScoreOT = PointBox()};
    for (int c = 0; c < 5; ++c) {
        grid->addWidget(oppBoxes_[static_cast<std::size_t>(c)], 1, c + 1);
        grid->addWidget(teamBoxes_[static_cast<std::size_t>(c)], 2, c + 1);
    }
    // Both totals start at "0"; UpdateTotals rewrites them from the boxes.
    lblOppTot = new QLabel("0");
    lblTeamTot = new QLabel("0");
    for (QLabel* total : {lblOppTot, lblTeamTot}) {
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->setMinimumWidth(40);
    }
    grid->addWidget(lblOppTot, 1, 6);
    grid->addWidget(lblTeamTot, 2, 6);
    outer->addWidget(frapointsbyquarter);

    auto* commentRow = new QHBoxLayout;
    Label2 = new QLabel("Comment:");
    txtGameComment = TextBox(58);
    cmdImport = new QPushButton("&Import");
    commentRow->addWidget(Label2);
    commentRow->addWidget(txtGameComment, 1);
    commentRow->addWidget(cmdImport);
    outer->addLayout(commentRow);

    auto* checks = new QHBoxLayout;
    chkHomeTeam = new QCheckBox("Home Team");
    chkSpecialSelect = new QCheckBox("Special Select");
    checks->addWidget(chkHomeTeam);
    checks->addWidget(chkSpecialSelect);
    checks->addStretch(1);
    outer->addLayout(checks);

    auto* bottom = new QHBoxLayout;
    cmdPlayers = new QPushButton("&Player Screen");
    // Form_Load shows this hint only when adding or inserting, because only an existing game can
    // have player results.
    lblAddGame = new QLabel("Must  click OK (add game) before adding player results");
    lblAddGame->hide();
    cmdOK = new QPushButton("&OK");
    cmdCancel = new QPushButton("Cancel");
    bottom->addWidget(cmdPlayers);
    bottom->addWidget(lblAddGame);
    bottom->addStretch(1);
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdCancel);
    outer->addLayout(bottom);

    // Tab runs through the form in entry order: the opponents' row before the team's row, then the
    // comment, the checks and the type list, with OK before the other buttons.
    SetTabOrder({txtGameDate,      txtGameLoc,   cmbOpponents, txtOpp1,        txtOpp2,
                 txtOpp3,          txtOpp4,      txtOppot,     txtScore1,      txtScore2,
                 txtScore3,        txtScore4,    txtScoreOT,   txtGameComment, chkHomeTeam,
                 chkSpecialSelect, lstGameTypes, cmdOK,        cmdPlayers,     cmdImport,
                 cmdCancel});
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);

    // Edits mark the game changed; the point boxes also keep their row's total.
    for (QLineEdit* box : {txtGameDate, txtGameLoc, txtGameComment})
        connect(box, &QLineEdit::textChanged, this, [this] { MarkChanged(); });
    // Both rows use the same handler, and UpdateTotals recomputes both totals from all ten boxes,
    // so the order of edits does not matter. This also runs while Form_Load writes the boxes;
    // there only MarkChanged is held back.
    for (QLineEdit* box : oppBoxes_) {
        connect(box, &QLineEdit::textChanged, this, [this] {
            UpdateTotals();
            MarkChanged();
        });
    }
    for (QLineEdit* box : teamBoxes_) {
        connect(box, &QLineEdit::textChanged, this, [this] {
            UpdateTotals();
            MarkChanged();
        });
    }
    connect(cmbOpponents, &QComboBox::editTextChanged, this, [this] { MarkChanged(); });
    // Only a choice from the list (activated) sets OpponentTeam. Typing a name leaves it as it
    // was, so Import needs a team picked from the list or found from the stored name at load.
    connect(cmbOpponents, &QComboBox::activated, this, [this](int i) { cmbOpponents_Click(i); });
    // Moving the selection in the game type list counts as an edit.
    connect(lstGameTypes, &QListWidget::currentRowChanged, this, [this] { MarkChanged(); });
    connect(lstGameTypes, &QListWidget::itemDoubleClicked, this, [this] { MarkChanged(); });
    connect(chkHomeTeam, &QCheckBox::toggled, this, [this] { MarkChanged(); });
    connect(chkSpecialSelect, &QCheckBox::toggled, this, [this] { MarkChanged(); });

    // Entering a text box selects its text; leaving the date and the opponent checks them.
    for (QLineEdit* box :
         {txtGameDate, txtGameLoc, txtGameComment, txtOpp1, txtOpp2, txtOpp3, txtOpp4, txtOppot,
          txtScore1, txtScore2, txtScore3, txtScore4, txtScoreOT, cmbOpponents->lineEdit()}) {
        // The combo's line edit is included so that entering the opponent also selects its text.
        OnGotFocus(*box, [box] { SelectToLastNonBlank(*box); });
    }
    // The date is checked and spelled out when the box is left, not on each keystroke; closing_
    // stops this once the destructor has begun.
    OnLostFocus(*txtGameDate, [this] {
        if (!closing_) txtGameDate_LostFocus();
    });
    // Focus can leave from the combo itself or from its line edit, so both get the tidy-up
    // handler.
    for (QWidget* opponent :
         {static_cast<QWidget*>(cmbOpponents), static_cast<QWidget*>(cmbOpponents->lineEdit())}) {
        OnLostFocus(*opponent, [this] {
            if (!closing_) cmbOpponents_LostFocus();
        });
    }

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdPlayers, &QPushButton::clicked, this, [this] { cmdPlayers_Click(); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
}

frmGameScreen::~frmGameScreen() {
    // The boxes go with the window: losing the focus now is no edit to check.
    closing_ = true;
    // Clearing the focus here fires the focus-loss handlers while closing_ is set, so they return
    // without touching controls. A focused widget outside this window is left alone.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
        focused->clearFocus();
    }
}

// Order matters: GameLoading is raised before any control is filled, so the textChanged and
// toggled signals those fills cause do not set GameChanged. It is cleared at the end, and also
// before the not-found exit.
void frmGameScreen::Form_Load() {
    Shared& v = Vars();
    EntryShared& e = EntryVars();
    Navigate().EnableExit(false);
    GameLoading = true;
    setWindowTitle("Game Screen - " + FromAnsi(v.CurrentTeamName));
    CenterForm(*this);
    GameChanged = false;
    // No opponent yet: Import refuses until one is picked, or, for a change, found from the stored
    // name below.
    e.OpponentTeam = 0;

    lstGameTypes->clear();
    // Types 1 through 7 fill rows 0..6, so row 0 is type 1; ReadForm hands on the row index.
    for (int t = 1; t <= 7; ++t)
        lstGameTypes->addItem(FromAnsi(TrimRight(v.GameTypeNames[static_cast<std::size_t>(t)])));
    cmbOpponents->clear();
    // Each team name is padded with blanks to 25 characters so the entries line up. The row of
    // team n is n-1, which cmbOpponents_Click relies on.
    for (int team = 1; team <= kTeamCount; ++team) {
        std::string name = v.TeamNames[static_cast<std::size_t>(team)];
        name.resize(25, ' ');
        cmbOpponents->addItem(FromAnsi(name));
    }
    // No item is selected and the edit text is empty, so an added game starts with no opponent; a
    // changed game gets its name from WriteForm below.
    cmbOpponents->setCurrentIndex(-1);
    cmbOpponents->setEditText(QString());

    lblGameNumber->setText(FromAnsi(GameHeading(v.GameEditMode, v.CurGameNo)));
    lblTeamName->setText(FromAnsi(v.CurrentTeamName));
    // The first type is the default for a new game; WriteForm moves the selection for a change.
    lstGameTypes->setCurrentRow(0);
    // Only a change is on a game that already exists, so only then can player results be opened
    // from here. Otherwise the label tells the user to save with OK first.
    const bool changing = v.GameEditMode == 'C';
    lblAddGame->setVisible(!changing);
    cmdPlayers->setVisible(changing);

    // Change and insert both need the existing game: the one being edited, or the one the new game
    // goes in front of. A record number of 0 is taken as not found.
    if (v.GameEditMode == 'C' || v.GameEditMode == 'I') {
        v.CurGameRecNo = FindGameRecord(v.CurGameNo);
        if (v.CurGameRecNo == 0) {
            GameLoading = false;
            GameNotFound();
            return;
        }
    }
    if (changing) {
        const GameRecord& game = v.GameBuf;
        WriteForm(FormFromGame(game));
        // The loaded date is spelled out at once, just as leaving the box would.
        txtGameDate_LostFocus();
        // The opponent team is looked up from the stored name with trailing blanks trimmed, so
        // Import works on a changed game without picking the opponent again.
        e.OpponentTeam = FindOpponentTeam(TrimRight(game.Opponent.Str()));
    }
    // Sets OppTotal, TeamTotal and their labels from the boxes as they now stand, including an
    // added game whose boxes were never written.
    UpdateTotals();
    GameLoading = false;
}

void frmGameScreen::GameNotFound() {
    // Only a damaged games file lacks a game that the list offered: nothing can be saved.
    ReportGameNotFound();
    Unload();
    // The window unloads and the game list takes its place.
    ShowGameList();
}

// Reads every control into plain ANSI strings and flags, leaving checks and conversion to the
// core. A type list with no current row (-1) reads as index 0, the first type.
GameFormValues frmGameScreen::ReadForm() const {
    GameFormValues f;
    f.Date = ToAnsi(txtGameDate->text());
    f.Location = ToAnsi(txtGameLoc->text());
    f.Opponent = ToAnsi(cmbOpponents->currentText());
    for (std::size_t i = 0; i < 5; ++i) {
        f.OppPoints[i] = ToAnsi(oppBoxes_[i]->text());
        f.TeamPoints[i] = ToAnsi(teamBoxes_[i]->text());
    }
    f.Comment = ToAnsi(txtGameComment->text());
    f.GameTypeIndex = lstGameTypes->currentRow() < 0 ? 0 : lstGameTypes->currentRow();
    f.Home = chkHomeTeam->isChecked();
    f.Special = chkSpecialSelect->isChecked();
    return f;
}

// Each control is set only when its value differs, through SetText and the comparisons here.
// Writing back values already shown therefore fires no change signal and does not mark the game
// changed; setChecked with an unchanged state emits no toggled.
void frmGameScreen::WriteForm(const GameFormValues& f) {
    SetText(txtGameDate, f.Date);
    SetText(txtGameLoc, f.Location);
    if (cmbOpponents->currentText() != FromAnsi(f.Opponent)) {
        cmbOpponents->setEditText(FromAnsi(f.Opponent));
    }
    for (std::size_t i = 0; i < 5; ++i) {
        SetText(oppBoxes_[i], f.OppPoints[i]);
        SetText(teamBoxes_[i], f.TeamPoints[i]);
    }
    SetText(txtGameComment, f.Comment);
    if (lstGameTypes->currentRow() != f.GameTypeIndex) lstGameTypes->setCurrentRow(f.GameTypeIndex);
    chkHomeTeam->setChecked(f.Home);
    chkSpecialSelect->setChecked(f.Special);
}

void frmGameScreen::MarkChanged() {
    if (!GameLoading) GameChanged = true;
}

// The totals go into the shared OppTotal and TeamTotal as well as the labels. Other code reads
// these shared values, for example frmPScreen's Form_Load for its header.
void frmGameScreen::UpdateTotals() {
    Shared& v = Vars();
    const GameFormValues f = ReadForm();
    v.OppTotal = PointTotal(f.OppPoints);
    v.TeamTotal = PointTotal(f.TeamPoints);
    lblOppTot->setText(QString::number(v.OppTotal));
    lblTeamTot->setText(QString::number(v.TeamTotal));
}

// The box's digits go through RunDateCheck, and the text it returns is shown beside the box.
void frmGameScreen::txtGameDate_LostFocus() {
    lblDisplayDate->setText(FromAnsi(RunDateCheck(ToAnsi(txtGameDate->text()))));
}

// The row index is one below the team number, e.g. index 4 gives team 5. An index outside
// 0..kTeamCount-1 (such as -1) leaves OpponentTeam as it was.
void frmGameScreen::cmbOpponents_Click(int index) {
    if (index >= 0 && index < kTeamCount) EntryVars().OpponentTeam = index + 1;
}

// The text is rewritten only when tidying changes it, so an opponent that is already tidy raises
// no edit.
void frmGameScreen::cmbOpponents_LostFocus() {
    const QString tidy = FromAnsi(TidyOpponent(ToAnsi(cmbOpponents->currentText())));
    if (cmbOpponents->currentText() != tidy) cmbOpponents->setEditText(tidy);
}

// The steps run in order: date check first (a bad date stops everything, with focus on the box),
// then the opponent is tidied so ReadForm sees the tidied text, then totals and overtime, then the
// game is built and saved.
bool frmGameScreen::SaveFromWindow() {
    Shared& v = Vars();
    EntryShared& e = EntryVars();
    v.CurrentPlayer = 1;
    // The flag is reset before the check, so a value left by an earlier check cannot stop this
    // save; only the check run by txtGameDate_LostFocus can raise it again.
    e.GameDateError = 'N';
    txtGameDate_LostFocus();
    if (e.GameDateError == 'Y') {
        // The spelled-out text is cleared so nothing readable stands beside a date that failed.
        lblDisplayDate->clear();
        const GameFormProblem problem = DateProblem();
        Ask(problem.Text, problem.Title);
        txtGameDate->setFocus();
        return false;
    }
    cmbOpponents_LostFocus();
    const GameFormValues form = ReadForm();
    // The overtime question looks at this window's own boxes, whatever was read since.
    v.OppTotal = PointTotal(form.OppPoints);
    v.TeamTotal = PointTotal(form.TeamPoints);
    bool overtime = false;
    // DecideOvertime settles the clear cases; only when it cannot does the user get asked, and any
    // answer but Yes counts as no overtime.
    switch (DecideOvertime(form)) {
        case OvertimeDecision::Overtime:
            overtime = true;
            break;
        case OvertimeDecision::NotOvertime:
            break;
        case OvertimeDecision::Ask:
            overtime = Ask("Was this an overtime game?", "Overtime Game?", MsgButtons::YesNo) ==
                       Answer::Yes;
            break;
    }
    // GameFromForm also receives the date text that CurrentGame held before this save.
    v.CurrentGame = GameFromForm(form, v.CurrentGame.GameDate.Str(), overtime);
    // The game number comes from CurGameNo, not from the form, narrowed to the record's 16-bit
    // field.
    v.CurrentGame.GameNo = static_cast<std::int16_t>(v.CurGameNo);
    // Each failure shows its own message and falls through to return false, so the caller stays on
    // this window with the entries intact.
    const GameSaveResult saved = SaveGame();
    switch (saved) {
        case GameSaveResult::Saved:
            return true;
        case GameSaveResult::GameNotFound:
            ReportGameNotFound("Nothing was saved.");
            break;
        case GameSaveResult::FileFull:
            AskAboutFile("The games file " + DataFileName(kGamesFile) +
                             " cannot hold more games. Nothing was saved.",
                         "Games File Full");
            break;
        case GameSaveResult::BadMode:
            Ask("The game could not be saved.", "Game Not Saved");
            break;
    }
    return false;
}

// With SaveGameOnly 'Y' the window stays open after the save. Otherwise a change returns to the
// game list, while an add or insert goes straight to the player results of the new game.
void frmGameScreen::cmdOK_Click() {
    if (!SaveFromWindow()) return;
    if (EntryVars().SaveGameOnly == 'Y') return;
    const char mode = Vars().GameEditMode;
    Unload();
    if (mode == 'C') {
        ShowGameList();
    } else {
        ShowPlayerResults();
    }
}

// An unchanged game closes without a question. For a changed one, any answer but Yes keeps the
// window open with focus on the date.
void frmGameScreen::cmdCancel_Click() {
    if (GameChanged && Ask("Do you really want to cancel?", "Game Information Changed!",
                           MsgButtons::YesNo, MsgIcon::Question, 2) != Answer::Yes) {
        txtGameDate->setFocus();
        return;
    }
    Unload();
    ShowGameList();
}

// The button shows only for a change. Answering No leaves the edits unsaved and goes on; Yes saves
// with SaveGameOnly raised, so SaveFromWindow's caller decides what happens next, and a failed
// save keeps the window. SaveGameOnly is put back to 'N' either way.
void frmGameScreen::cmdPlayers_Click() {
    if (GameChanged && Ask("Save game information?", "Game Information Changed!",
                           MsgButtons::YesNo) == Answer::Yes) {
        EntryShared& e = EntryVars();
        e.SaveGameOnly = 'Y';
        const bool saved = SaveFromWindow();
        e.SaveGameOnly = 'N';
        if (!saved) return;
    }
    Unload();
    ShowPlayerResults();
}

void frmGameScreen::cmdImport_Click() {
    const Shared& v = Vars();
    EntryShared& e = EntryVars();
    // Two checks come before the dialog: the opponent may not be the team being updated, and it
    // must be a team number 1..kTeamCount.
    if (e.OpponentTeam == v.CurrentTeam) {
        Ask("Opponent can not be update team", "Incorrect Opponent");
        txtGameDate->setFocus();
        return;
    }
    if (e.OpponentTeam < 1 || e.OpponentTeam > kTeamCount) {
        Ask("Select opponent first", "No Opponent Selected");
        txtGameDate->setFocus();
        return;
    }
    {
        // The dialog lives in this block, so it is destroyed before this window uses the shared
        // state it left.
        frmImportGame dialog(this);
        dialog.ShowModal();
    }
    // The dialog's reads left their own totals behind: the window's boxes count.
    UpdateTotals();
    // Nothing more happens unless the dialog ended with OK.
    if (e.ImportAccepted != 'Y') return;
    // The game left in GameBuf is merged into the current values, the comment only when its check
    // was ticked. WriteForm then shows them, and its signals mark the game changed and recompute
    // the totals.
    GameFormValues form = ReadForm();
    ImportIntoForm(v.GameBuf, e.ImportComment == 'Y', form);
    WriteForm(form);
    // The date may have changed, so it is spelled out again.
    txtGameDate_LostFocus();
}
