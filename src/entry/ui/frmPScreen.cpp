/*
 * Builds and runs the player results window of one game. On the left is a table of players, with
 * one picture column per category and a name column. On the right are the entry boxes of the
 * chosen player and category, with kick and return frames for the columns that use them. Form_Load
 * reads the game, loads every player's entries into PlayerEntries and fills the table. A click on
 * a cell first stores the entry on show if it was edited and passes validation, then moves the
 * highlight and shows the new entry. SwitchingPlayer, ClearingBoxes, SettingPlayedBox and closing_
 * keep the window's own writes to its controls from counting as edits.
 */
#include "entry/ui/frmPScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "entry/EntryShared.h"
#include "entry/EntryValidation.h"
#include "entry/GameRules.h"
#include "entry/PlayerResults.h"
#include "entry/ui/EntryNavigation.h"
#include "entry/ui/PScreenLayout.h"
#include "entry/ui/frmGameScreen.h"
#include "platform/Ansi.h"
#include "platform/KeyFilters.h"
#include "platform/Navigation.h"
#include "platform/TextBoxes.h"
#include "platform/TextWidth.h"
#include "store/Host.h"
#include "store/Shared.h"

using namespace pscreen;

namespace {

QFrame* Panel(QWidget* parent, int left, int top, int width, int height) {
    auto* panel = Place(new QFrame, parent, left, top, width, height);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    return panel;
}

// The texts of all list rows in order, converted to ANSI, as StoreEntry takes them.
std::vector<std::string> Lines(const QListWidget* list) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i)
        lines.push_back(ToAnsi(list->item(i)->text()));
    return lines;
}

}  // namespace

frmPScreen::frmPScreen() : ChildForm(kFormPScreen) {
    setWindowTitle("Player Statistics");
    BuildHeader();
    BuildPlayerPanel();
    BuildEntryPanel();
    BuildButtons();

    // The entry boxes are the first tab stops, in index order; the frames and buttons follow.
    std::vector<QWidget*> order(txtCat.begin(), txtCat.end());
    order.insert(order.end(), {optFG, optXpt, optPunt, txtKYards, chkKGood, chkKBlocked});
    order.insert(order.end(), {chkKFairCatch, chkKInside20, chkKTouchback, cmdAddKick, lstKicks});
    order.insert(order.end(), {cmdDeleteKick, optPuntReturn, optKickReturn, txtYards});
    order.insert(order.end(), {chkFairCatch, chkFumble, chkTD, cmdAddReturn, lstReturns});
    order.insert(order.end(), {cmdDeleteReturn, chkPlayed, cmdOK, cmdCancel, cmdGameScreen});
    order.insert(order.end(), {cmdTeam, tblPlayerList, cmdRoster});
    SetTabOrder(order);
    SetCancelButton(cmdCancel);
    ConnectHandlers();
}

frmPScreen::~frmPScreen() {
    // The controls go with the window: focus changes now are no edits.
    closing_ = true;
    // Clearing the focus fires the focus handlers while closing_ is set, so they leave the message
    // label alone.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
        focused->clearFocus();
    }
}

// The labels get rough places here; FitHeader then replaces them with places sized to the team
// names shown.
void frmPScreen::BuildHeader() {
    QFont bold = font();
    bold.setBold(true);
    lblGameNumber = Label(this, "Game 1", 240, 30, 975);
    lblVisitorName = Label(this, "Visitor Team Name", 1200, 30, 2775);
    lblVisitorScore = Label(this, "Score", 3960, 30, 525);
    lblHomeName = Label(this, "Home Team Name", 1200, 270, 2775);
    lblHomeScore = Label(this, "Score", 3960, 270, 525);
    Label5 = Label(this, "Date:", 4920, 30, 900);
    lblGameDate = Label(this, "Xxx 99, 1999", 5880, 30, 2400);
    Label6 = Label(this, "Location:", 4920, 270, 900);
    lblGameLocation = Label(this, "(game location)", 5880, 270, 2400);
    for (QLabel* l : {lblGameNumber, lblVisitorName, lblVisitorScore, lblHomeName, lblHomeScore})
        l->setFont(bold);
    FitHeader();
}

// Worked example: say namesLeft is 80 pixels, the scores start at 264 and the wider name needs
// 200. Then shift = max(0, 80 + 200 - 264) = 16, and the scores, captions and facts all move 16
// pixels right.
void frmPScreen::FitHeader() {
    const auto px = [this](int twips) { return Px(twips, *this); };
    // A place from its left and top edges up to (not into) its right and bottom ones, so that
    // neighbours touch without overlapping.
    const auto place = [](QWidget* w, int left, int top, int right, int bottom) {
        // A QRect built from two points includes both corners, hence the -1 on the right and
        // bottom edges.
        w->setGeometry(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    };
    // The two lines of the header.
    const int top[] = {px(30), px(270), px(480)};
    // The sides' names take the room up to the scores, or as much as the wider name needs: what
    // lies right of them moves over by what they need beyond their room, and the window widens
    // by as much.
    const int namesLeft = px(1200);
    const int needed =
        std::max(lblVisitorName->sizeHint().width(), lblHomeName->sizeHint().width());
    const int shift = std::max(0, namesLeft + needed - px(3960));
    // The game number sits left of the names and never moves.
    place(lblGameNumber, px(240), top[0], namesLeft, top[1]);
    const std::pair<QLabel*, QLabel*> sides[] = {{lblVisitorName, lblVisitorScore},
                                                 {lblHomeName, lblHomeScore}};
    const std::pair<QLabel*, QLabel*> facts[] = {{Label5, lblGameDate}, {Label6, lblGameLocation}};
    for (int line = 0; line < 2; ++line) {
        const auto [name, score] = sides[line];
        const auto [caption, fact] = facts[line];
        place(name, namesLeft, top[line], px(3960) + shift, top[line + 1]);
        place(score, px(3960) + shift, top[line], px(4485) + shift, top[line + 1]);
        place(caption, px(4920) + shift, top[line], px(5820) + shift, top[line + 1]);
        place(fact, px(5880) + shift, top[line], px(8280) + shift, top[line + 1]);
    }
    // The shift is kept so that FitWidth can weigh it against the table's.
    headerShift_ = shift;
    FitWidth();
}

// The window grows by the larger of the two shifts, since each pushes content right: a header
// shift of 16 and a table shift of 30 widen it by 30.
void frmPScreen::FitWidth() {
    setFixedSize(Px(9240, *this) + std::max(headerShift_, tableShift_), Px(5440, *this));
}

// The picture columns keep a fixed width; the name column widens to the widest name, and
// everything right of it moves over by the same amount.
void frmPScreen::FitPlayerTable() {
    const auto px = [this](int twips) { return Px(twips, *this); };
    for (int c = 0; c < kNameColumn; ++c)
        tblPlayerList->setColumnWidth(c, px(350));
    // A cell's text lies the style's margin and a pixel inside its column, which ends in the
    // grid line.
    QTableWidget& table = *tblPlayerList;
    const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table);
    int widest = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (const QTableWidgetItem* name = table.item(row, kNameColumn)) {
            // Trailing blanks are dropped, so only the visible part of a name is measured.
            QString text = name->text();
            while (text.endsWith(' '))
                text.chop(1);
            widest = std::max(widest, table.fontMetrics().horizontalAdvance(text));
        }
    }
    // Example: a widest name of 140 pixels, a margin of 1 and a shown grid need 140 + 2 * 2 + 1 =
    // 145 pixels. If the base column is 133, the shift is 12.
    const int needed = widest + 2 * (margin + 1) + (table.showGrid() ? 1 : 0);
    const int shift = std::max(0, needed - px(2000));
    table.setColumnWidth(kNameColumn, px(2000) + shift);
    // When the shift has not changed, nothing else needs to move. Otherwise every control moves
    // from its base place plus the new shift, not by the difference, so refilling the table never
    // adds shifts up.
    if (shift == tableShift_) return;
    tableShift_ = shift;
    table.resize(Px(4335, *Panel3D1) + shift, table.height());
    Panel3D1->resize(px(4575) + shift, Panel3D1->height());
    Panel3D2->move(px(4560) + shift, Panel3D2->y());
    cmdOK->move(px(6720) + shift, cmdOK->y());
    cmdCancel->move(px(7920) + shift, cmdCancel->y());
    FitWidth();
    // The frame around the window, when there is one, follows the new size.
    if (Frame()) Frame()->adjustSize();
}

void frmPScreen::BuildPlayerPanel() {
    Panel3D1 = Panel(this, 0, 480, 4575, 4395);
    Label8 = Label(Panel3D1, "Click Table to Select", 2280, 240, 2100);
    // The column headings: PASS, REC, RUSH, DEF, KICK and RET, one letter per label.
    const char* headings[] = {"PASS", "REC", "RUSH", "DEF", "KICK", "RET"};
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    // Heading c is written downward at left 120 + 360c, one letter per 150 units. The K of KICK (c
    // = 4, i = 0) therefore sits at left 1560, top 120, the same left as lblKickingCount below.
    for (int c = 0; c < 6; ++c) {
        const std::string letters = headings[c];
        for (std::size_t i = 0; i < letters.size(); ++i) {
            QLabel* letter = Label(Panel3D1, QString(QChar(letters[i])), 120 + 360 * c,
                                   120 + 150 * static_cast<int>(i), 350, 180);
            letter->setFont(small);
        }
    }
    Label15 = Label(Panel3D1, "Player", 2760, 720, 1000, 220);

    // Seven columns: the picture columns before kNameColumn and the name column. Cells are never
    // edited, only clicked.
    tblPlayerList = Place(new QTableWidget(0, 7), Panel3D1, 120, 960, 4335, 2895);
    tblPlayerList->horizontalHeader()->hide();
    tblPlayerList->verticalHeader()->hide();
    tblPlayerList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPlayerList->setSelectionMode(QAbstractItemView::SingleSelection);
    tblPlayerList->setSelectionBehavior(QAbstractItemView::SelectItems);
    tblPlayerList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The icon size is taken from a drawn picture (18 by 14), so the pictures show unscaled.
    tblPlayerList->setIconSize(PictureImage(CellPicture::BallNH).size());
    tblPlayerList->setWordWrap(false);

    lblPasserCount = Label(Panel3D1, "99", 120, 3960, 350);
    lblReceiverCount = Label(Panel3D1, "99", 480, 3960, 350);
    lblRusherCount = Label(Panel3D1, "99", 840, 3960, 350);
    lblDefenseCount = Label(Panel3D1, "99", 1200, 3960, 350);
    lblKickingCount = Label(Panel3D1, "99", 1560, 3960, 350);
    lblReturnCount = Label(Panel3D1, "99", 1920, 3960, 350);
    picJustBall = Label(Panel3D1, "", 2040, 3720, 240, 210);
    picJustBall->setPixmap(PictureImage(CellPicture::BallNH));
    // A decoration at the table's foot: the table lies over it, however it scrolls. Its place
    // reaches below the table and under the table's frame, which does not cover every pixel of
    // a screen of high resolution: the place ends where the table's rows end, inside the frame.
    picJustBall->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QRect ball = picJustBall->geometry();
    const int rowsEnd = tblPlayerList->geometry().bottom() - tblPlayerList->frameWidth();
    ball.setBottom(std::min(ball.bottom(), rowsEnd));
    picJustBall->setGeometry(ball);
    // The ball is stacked under the table, so the table covers it wherever the two overlap.
    picJustBall->stackUnder(tblPlayerList);
    cmdRoster = Place(new QPushButton("&Roster"), Panel3D1, 3360, 3880, 735, 375);
}

void frmPScreen::BuildEntryPanel() {
    Panel3D2 = Panel(this, 4560, 500, 4575, 4400);
    lblStatType = Label(Panel3D2, "Type Of Statistics", 120, 120, 4245, 225);
    lblStatType->setAlignment(Qt::AlignCenter);
    QFont bold = lblStatType->font();
    bold.setBold(true);
    lblStatType->setFont(bold);
    lblPlayerName = Label(Panel3D2, "Player Name", 240, 600, 2412, 252);
    // Room for any name of the roster (17 characters), ending above the kick and return frames.
    lblPlayerName->resize(std::max(lblPlayerName->width(), WidestTextWidth(*lblPlayerName, 17)),
                          Px(840, *Panel3D2) - lblPlayerName->y());

    // Four columns of seven rows: boxes 0..6, 7..13, 14..20, and 21 above 22..26.
    const int lefts[] = {600, 1650, 2700, 3750};
    // Worked places: box 10 has column 1, row 3 (left 1650, top 2160). Box 21 has column 3, row 0.
    // Box 22 gets row 2, so row 1 of the fourth column stays empty, and box 26 ends in row 6 (top
    // 3240).
    for (int i = 0; i < kEntryBoxCount; ++i) {
        int column = 0;
        int row = 0;
        if (i < 21) {
            column = i / 7;
            row = i % 7;
        } else if (i == 21) {
            column = 3;
        } else {
            column = 3;
            row = i - 20;
        }
        const int left = lefts[column];
        const int top = 1080 + 360 * row;
        // The caption is 450 wide and starts 480 left of its box, so its right edge stops 30 short
        // of the box.
        lblCat[i] = Label(Panel3D2, "", left - 480, top, 450, 240);
        lblCat[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Every box starts at "0" and takes at most 4 typed characters.
        txtCat[i] = Place(new QLineEdit("0"), Panel3D2, left, top, 500, 240);
        LimitTypedLength(txtCat[i], 4);
    }
    lblSack = Label(Panel3D2, "(use .5 for half sack)", 2280, 1080, 1935);

    BuildKickingFrame();
    BuildReturnsFrame();

    chkPlayed = Place(new QCheckBox("Played in Game"), Panel3D2, 360, 3720, 1575, 255);
    lblMsg = Label(Panel3D2, "", 120, 4040, 4335);
}

void frmPScreen::BuildButtons() {
    cmdGameScreen = Place(new QPushButton("&Game Screen"), this, 240, 4960, 1275, 375);
    cmdTeam = Place(new QPushButton("&Team Totals"), this, 3925, 4960, 1335, 375);
    cmdOK = Place(new QPushButton("&OK"), this, 6720, 4960, 972, 375);
    cmdCancel = Place(new QPushButton("Cancel"), this, 7920, 4960, 972, 375);
}

void frmPScreen::ConnectHandlers() {
    connect(tblPlayerList, &QTableWidget::cellClicked, this, [this] { tblPlayerList_Click(); });
    // Enter on the table acts like a click on its current cell.
    OnEnterKey(*tblPlayerList, [this] { tblPlayerList_Click(); });
    OnGotFocus(*tblPlayerList, [this] {
        if (!closing_) lblMsg->setText("Player Table - Click on Table to Select");
    });
    connect(chkPlayed, &QCheckBox::toggled, this, [this] { chkPlayed_Click(); });
    OnGotFocus(*chkPlayed, [this] {
        if (!closing_) lblMsg->setText("Played In Game");
    });

    for (int i = 0; i < kEntryBoxCount; ++i) {
        QLineEdit* box = txtCat[i];
        connect(box, &QLineEdit::textChanged, this, [this, i] { txtCat_Change(i); });
        OnGotFocus(*box, [this, i] { txtCat_GotFocus(i); });
        OnLostFocus(*box, [this, i] { txtCat_LostFocus(i); });
        OnEnterKey(*box, [this, i] { txtCat_Enter(i); });
        // Besides digits, a box accepts the one extra key BoxExtraKey gives for the category shown
        // and the box's index. The category is read at the time of typing, so the same box takes
        // different keys as the category changes.
        AllowDigitsAnd(box,
                       [this, i](char typed) { return BoxExtraKey(CurrentCategory, i) == typed; });
    }
    for (QLineEdit* yards : {txtKYards, txtYards}) {
        // The yard boxes also accept a minus sign, for negative yards.
        AllowDigitsAnd(yards, [](char typed) { return typed == '-'; });
        OnGotFocus(*yards, [yards] { SelectToLastNonBlank(*yards); });
    }

    // toggled fires both for the button turned off and the one turned on; only the one turned on
    // runs its handler.
    connect(optFG, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optFG_Click();
    });
    connect(optXpt, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optXpt_Click();
    });
    connect(optPunt, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optPunt_Click();
    });
    connect(cmdAddKick, &QPushButton::clicked, this, [this] { cmdAddKick_Click(); });
    connect(cmdDeleteKick, &QPushButton::clicked, this, [this] { cmdDeleteKick_Click(); });
    connect(cmdAddReturn, &QPushButton::clicked, this, [this] { cmdAddReturn_Click(); });
    connect(cmdDeleteReturn, &QPushButton::clicked, this, [this] { cmdDeleteReturn_Click(); });

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdGameScreen, &QPushButton::clicked, this, [this] { cmdGameScreen_Click(); });
    connect(cmdRoster, &QPushButton::clicked, this, [this] { cmdRoster_Click(); });
    connect(cmdTeam, &QPushButton::clicked, this, [this] { cmdTeam_Click(); });
    const std::pair<QPushButton*, const char*> statuses[] = {
        {cmdOK, "Save All Player Results Entered"},
        {cmdCancel, "Cancel All Player Results Entered"},
        {cmdGameScreen, "Go To Game Screen"},
        {cmdRoster, "Update Roster"},
        {cmdTeam, " "},
    };
    for (const auto& [button, text] : statuses) {
        OnGotFocus(*button, [this, text = QString(text)] {
            if (!closing_) lblMsg->setText(text);
        });
    }
}

// ----- Pictures of the player table -----

QPixmap frmPScreen::PictureImage(CellPicture picture, const QPalette& palette) {
    if (picture == CellPicture::None) return {};
    QPixmap image(18, 14);
    // The colours of the palette: a plain picture shows the cell's own background.
    const bool highlighted = picture == CellPicture::BallHL || picture == CellPicture::NoBallHL;
    image.fill(highlighted ? palette.color(QPalette::Highlight) : QColor(Qt::transparent));
    if (picture == CellPicture::BallNH || picture == CellPicture::BallHL) {
        // The ball is a brown ellipse with a white lace line and three stitches across it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(60, 30, 10), 1));
        painter.setBrush(QColor(150, 75, 20));
        painter.drawEllipse(QRectF(2.5, 3.5, 13, 7));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(QPointF(6.5, 7), QPointF(11.5, 7));
        for (double x : {7.5, 9.0, 10.5})
            painter.drawLine(QPointF(x, 6), QPointF(x, 8));
    }
    return image;
}

QPixmap frmPScreen::PictureImage(CellPicture picture) {
    // Used where no table palette applies, such as sizing the icons and the loose ball picture.
    return PictureImage(picture, QApplication::palette());
}

// The picture kind is kept as an int in the item's UserRole, apart from the image, so the
// highlight can be swapped by kind. The name column and missing items read as None.
frmPScreen::CellPicture frmPScreen::Picture(int row, int column) const {
    if (column < 0 || column >= kNameColumn) return CellPicture::None;
    const QTableWidgetItem* item = tblPlayerList->item(row, column);
    if (!item) return CellPicture::None;
    return static_cast<CellPicture>(item->data(Qt::UserRole).toInt());
}

// Both the kind and its image are set, the image drawn in the table's own palette.
void frmPScreen::SetPicture(int row, int column, CellPicture picture) {
    QTableWidgetItem* item = tblPlayerList->item(row, column);
    if (!item || column < 0 || column >= kNameColumn) return;
    item->setData(Qt::UserRole, static_cast<int>(picture));
    item->setData(Qt::DecorationRole, PictureImage(picture, tblPlayerList->palette()));
}

void frmPScreen::SetCurrentCell(int row, int column) {
    // Rows out of range are ignored, so an empty table takes no current cell.
    if (row < 0 || row >= tblPlayerList->rowCount()) return;
    tblPlayerList->setCurrentCell(row, column);
}

// ----- Loading -----

void frmPScreen::Form_Load() {
    Shared& v = Vars();
    EntryShared& e = EntryVars();
    host().SetBusyPointer(true);
    Navigate().EnableExit(false);
    HighlightRow = 0;
    HighlightColumn = 0;

    if (FindGameRecord(v.CurGameNo) == 0) {
        GameNotFound();
        return;
    }
    // The game and both totals are copied out of the shared state here and used for the header
    // below; the totals are read as they were left in the shared state.
    const GameRecord game = v.GameBuf;
    const int oppTotal = v.OppTotal;
    const int teamTotal = v.TeamTotal;
    v.CurrentGame.GameType = game.GameType;
    v.CurrentGame.SpecialSelect = game.SpecialSelect;
    IndexGameStats();

    setWindowTitle("Player Screen - " + FromAnsi(v.CurrentTeamName));
    // Every box starts hidden; each category shows its own when chosen.
    for (int i = 0; i < kEntryBoxCount; ++i) {
        txtCat[i]->hide();
        lblCat[i]->hide();
    }
    ShowCategoryCounts();

    // A team number outside 1..kTeamCount gives an empty name instead of an out-of-range read.
    const std::string teamName =
        v.CurrentTeam >= 1 && v.CurrentTeam <= kTeamCount ? v.TeamNames[v.CurrentTeam] : "";
    const GameHeader header = BuildGameHeader(game, v.CurGameNo, oppTotal, teamTotal, teamName);
    lblVisitorName->setText(FromAnsi(header.VisitorName));
    lblVisitorScore->setText(FromAnsi(header.VisitorScore));
    lblHomeName->setText(FromAnsi(header.HomeName));
    lblHomeScore->setText(FromAnsi(header.HomeScore));
    e.GameDateText = header.GameDate;
    lblGameDate->setText(FromAnsi(header.GameDate));
    lblGameNumber->setText(FromAnsi(header.GameNumber));
    lblGameLocation->setText(FromAnsi(header.Location));
    // The header is fitted only after the real names are set, because the shift depends on their
    // width.
    FitHeader();

    // The entries are loaded and the table filled before the first cell is chosen. EntryChanged is
    // false at that point, so the click stores nothing.
    LoadGameResults(PlayerEntries);
    FillPlayerTable();
    if (Frame()) Frame()->adjustSize();
    CenterForm(*this);
    CurrentCategory = 'P';
    EntryChanged = false;
    ResultsChanged = false;
    SetCurrentCell(0, 0);
    tblPlayerList_Click();
    host().SetBusyPointer(false);
}

void frmPScreen::GameNotFound() {
    // Only a damaged games file lacks a game that the list offered: there is nothing to show.
    host().SetBusyPointer(false);
    ReportGameNotFound();
    Unload();
    ShowGameList();
}

// RowToPlayer is 1-based: table row k maps to RowToPlayer[k + 1]. For example, with numbers {3,
// 8}, row 0 gives player 3 and row 1 player 8. Each picture cell starts plain, showing the ball
// when that category is marked played.
void frmPScreen::FillPlayerTable() {
    const Shared& v = Vars();
    tblPlayerList->clearContents();
    tblPlayerList->setRowCount(0);
    PlayerTableRows = 0;
    RowToPlayer.fill(0);
    const std::vector<int> numbers = PlayerTableNumbers(PlayerEntries);
    tblPlayerList->setRowCount(static_cast<int>(numbers.size()));
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const int n = numbers[k];
        const int row = static_cast<int>(k);
        RowToPlayer[k + 1] = n;
        for (int c = 0; c < kNameColumn; ++c) {
            tblPlayerList->setItem(row, c, new QTableWidgetItem);
            SetPicture(row, c,
                       PlayerEntries[n].Categories[c].Played ? CellPicture::BallNH
                                                             : CellPicture::NoBallNH);
        }
        tblPlayerList->setItem(
            row, kNameColumn,
            new QTableWidgetItem(FromAnsi(FixedText<17>(v.PlayerNames[n]).Str())));
        tblPlayerList->setRowHeight(row, Px(235, *this));
        ++PlayerTableRows;
    }
    FitPlayerTable();
}

void frmPScreen::ShowCategoryCounts() {
    const auto& counts = EntryVars().PlayedCount;
    QLabel* labels[] = {lblPasserCount,  lblReceiverCount, lblRusherCount,
                        lblDefenseCount, lblKickingCount,  lblReturnCount};
    // The six labels follow the category order of the table's picture columns.
    for (int c = 0; c < kCategoryCount; ++c)
        labels[c]->setText(QString::number(counts[c]));
}

// ----- Choosing a player and category -----

void frmPScreen::tblPlayerList_Click() {
    Shared& v = Vars();
    TeamViewShown = false;
    lblMsg->clear();
    // The edited entry of the previously highlighted cell is stored first. If it fails validation,
    // the table returns to that cell and nothing else changes.
    if (!StoreChangedEntry(HighlightRow, HighlightColumn)) return;
    CurrentColumn = tblPlayerList->currentColumn();
    CurrentRow = std::max(tblPlayerList->currentRow(), 0);
    // A click on the name column keeps the column of the category on show; a category without an
    // index falls back to column 0.
    if (CurrentColumn < 0 || CurrentColumn >= kNameColumn)
        CurrentColumn = std::max(CategoryIndex(CurrentCategory), 0);

    // The highlight moves to the chosen cell.
    const CellPicture old = Picture(HighlightRow, HighlightColumn);
    if (old == CellPicture::BallHL) SetPicture(HighlightRow, HighlightColumn, CellPicture::BallNH);
    if (old == CellPicture::NoBallHL)
        SetPicture(HighlightRow, HighlightColumn, CellPicture::NoBallNH);
    HighlightRow = CurrentRow;
    HighlightColumn = CurrentColumn;
    SetCurrentCell(CurrentRow, CurrentColumn);
    const CellPicture now = Picture(CurrentRow, CurrentColumn);
    if (now == CellPicture::BallNH) SetPicture(CurrentRow, CurrentColumn, CellPicture::BallHL);
    if (now == CellPicture::NoBallNH) SetPicture(CurrentRow, CurrentColumn, CellPicture::NoBallHL);

    // An empty table gives player 0, which StoreEntries ignores.
    v.CurrentPlayer = PlayerTableRows > 0 ? RowToPlayer[CurrentRow + 1] : 0;

    // SwitchingPlayer keeps the boxes being filled for the new entry from counting as edits.
    SwitchingPlayer = true;
    switch (CurrentColumn) {
        case 4:
            SetupKicking();
            break;
        case 5:
            SetupReturns();
            break;
        default:
            SetupCategory(kCategoryLetters[CurrentColumn]);
            break;
    }
    SwitchingPlayer = false;

    EntryChanged = false;
    cmdRoster->setEnabled(true);
    chkPlayed->setEnabled(true);
    // Coming back from the team view: the boxes rejoin the tab order and the kick and return
    // controls return.
    if (!PlayerViewShown) {
        PlayerViewShown = true;
        cmdTeam->setText("&Team Totals");
        SetBoxesTabStops(true);
        // Both frames get their entry controls back: the team view may have hidden those of
        // the other frame than the one on show now.
        ShowReturnEntry();
        ShowKickEntry();
    }
    Show();
    if (txtCat[0]->isVisibleTo(this)) txtCat[0]->setFocus();
}

// SettingPlayedBox makes chkPlayed_Click ignore this programmatic change, and PlayedState follows
// the box.
void frmPScreen::SetPlayedBox(bool played) {
    SettingPlayedBox = true;
    chkPlayed->setChecked(played);
    PlayedState = played ? 'Y' : 'N';
    SettingPlayedBox = false;
}

// The last five boxes, from kFirstUserBox on, are shown for every category, captioned from
// UserCols entries 1..5 of that category and cut to three characters.
void frmPScreen::ShowUserBoxes(char category) {
    const auto& names = Vars().UserCols[static_cast<std::size_t>(CategoryIndex(category))];
    for (int k = 0; k < 5; ++k) {
        const int box = kFirstUserBox + k;
        txtCat[box]->show();
        lblCat[box]->show();
        lblCat[box]->setText(FromAnsi(FixedText<3>(names[static_cast<std::size_t>(k) + 1]).Str()));
    }
}

// An unknown category changes nothing. Boxes 0..LastBox are shown with the category's captions,
// the rest below kFirstUserBox are hidden, and the user boxes are always shown. Values go only
// into boxes BoxShown accepts.
void frmPScreen::SetupCategory(char category) {
    const CategoryBoxes* boxes = BoxesOf(category);
    if (!boxes) return;
    CurrentCategory = category;
    lblPlayerName->show();
    lblStatType->setText(boxes->Heading);
    // The current cell moves to the name column of the current row, and the player's name is read
    // from there.
    SetCurrentCell(CurrentRow, kNameColumn);
    if (const QTableWidgetItem* name = tblPlayerList->item(CurrentRow, kNameColumn))
        lblPlayerName->setText(name->text());
    fraKicking->hide();
    fraReturns->hide();
    lblSack->setVisible(boxes->SackHint);
    const int last = boxes->LastBox();
    for (int i = 0; i <= last; ++i) {
        txtCat[i]->show();
        lblCat[i]->show();
        lblCat[i]->setText(boxes->Boxes[static_cast<std::size_t>(i)].Caption);
    }
    for (int i = last + 1; i < kFirstUserBox; ++i) {
        txtCat[i]->hide();
        lblCat[i]->hide();
    }
    ShowUserBoxes(category);

    // The entry's values.
    const CategoryEntry& entry = PlayerEntries[Vars().CurrentPlayer].Of(category);
    const BoxTexts texts = ShowBoxes(entry, category);
    for (int i = 0; i < kEntryBoxCount; ++i) {
        if (BoxShown(category, i)) txtCat[i]->setText(FromAnsi(texts[static_cast<std::size_t>(i)]));
    }
    SetPlayedBox(entry.Played);
}

// ----- Editing the entry on show -----

void frmPScreen::MarkEntryEdited() {
    EntryChanged = true;
    ResultsChanged = true;
    SetCurrentCell(CurrentRow, CurrentColumn);
    if (Picture(CurrentRow, CurrentColumn) != CellPicture::BallHL)
        SetPicture(CurrentRow, CurrentColumn, CellPicture::BallHL);
    if (!chkPlayed->isChecked()) {
        PlayedState = 'Y';
        SettingPlayedBox = true;
        chkPlayed->setChecked(true);
        SettingPlayedBox = false;
        PlayerEntries[Vars().CurrentPlayer].Of(CurrentCategory).Played = true;
        ++EntryVars().PlayedCount[static_cast<std::size_t>(CategoryIndex(CurrentCategory))];
        ShowCategoryCounts();
    }
}

// PlayedState tracks the box. Ticking it marks the entry played and counts it. Unticking clears
// the mark, lowers the count, sets every box to "0" and, for kicks ('K') or returns ('T'), empties
// their list.
void frmPScreen::chkPlayed_Click() {
    if (SettingPlayedBox || closing_) return;
    EntryChanged = true;
    ResultsChanged = true;
    const auto category = static_cast<std::size_t>(CategoryIndex(CurrentCategory));
    CategoryEntry& entry = PlayerEntries[Vars().CurrentPlayer].Of(CurrentCategory);
    int& count = EntryVars().PlayedCount[category];
    if (PlayedState == 'N') {
        PlayedState = 'Y';
        entry.Played = true;
        ++count;
        SetCurrentCell(CurrentRow, CurrentColumn);
        SetPicture(CurrentRow, CurrentColumn, CellPicture::BallHL);
        ShowCategoryCounts();
        return;
    }
    PlayedState = 'N';
    entry.Played = false;
    --count;
    ShowCategoryCounts();
    // ClearingBoxes keeps these writes from marking the entry played again through txtCat_Change.
    ClearingBoxes = true;
    for (QLineEdit* box : txtCat)
        box->setText("0");
    ClearingBoxes = false;
    if (CurrentCategory == 'T') lstReturns->clear();
    if (CurrentCategory == 'K') lstKicks->clear();
    SetCurrentCell(CurrentRow, CurrentColumn);
    SetPicture(CurrentRow, CurrentColumn, CellPicture::NoBallHL);
    if (txtCat[0]->isVisibleTo(this)) txtCat[0]->setFocus();
}

void frmPScreen::txtCat_Change(int) {
    // Only the user's typing counts: box writes by the window itself, the team view and teardown
    // are ignored.
    if (ClearingBoxes || SwitchingPlayer || TeamViewShown || closing_) return;
    MarkEntryEdited();
}

void frmPScreen::txtCat_GotFocus(int index) {
    if (closing_) return;
    // The focus is passed on after the current event, because moving it inside the focus handler
    // would be overridden. The QPointer skips the move when OK is gone by then.
    if (TeamViewShown) {
        // The totals are not edited: the focus passes on.
        QPointer<QPushButton> ok(cmdOK);
        QTimer::singleShot(0, cmdOK, [ok] {
            if (ok) ok->setFocus();
        });
        return;
    }
    SelectToLastNonBlank(*txtCat[index]);
    lblMsg->setText(BoxDescription(CurrentCategory, index));
}

void frmPScreen::txtCat_LostFocus(int) {
    if (closing_ || TeamViewShown) return;
    lblMsg->clear();
}

void frmPScreen::txtCat_Enter(int index) {
    // NextBoxOnEnter picks the next box for the category shown.
    txtCat[NextBoxOnEnter(CurrentCategory, index)]->setFocus();
}

// When box 0 is hidden, the first user box gets the focus instead.
void frmPScreen::FocusFirstBox() {
    if (txtCat[0]->isVisibleTo(this)) {
        txtCat[0]->setFocus();
    } else if (txtCat[kFirstUserBox]->isVisibleTo(this)) {
        txtCat[kFirstUserBox]->setFocus();
    }
}

// ClickFocus keeps the boxes out of the Tab order while they can still be clicked.
void frmPScreen::SetBoxesTabStops(bool tabStops) {
    for (QLineEdit* box : txtCat)
        box->setFocusPolicy(tabStops ? Qt::StrongFocus : Qt::ClickFocus);
}

// ----- Checking, storing and saving -----

BoxTexts frmPScreen::ReadBoxes() const {
    BoxTexts texts;
    for (int i = 0; i < kEntryBoxCount; ++i)
        texts[static_cast<std::size_t>(i)] = ToAnsi(txtCat[i]->text());
    return texts;
}

// The core check decides; here its message is shown and its box focused. A FocusBox outside
// 0..kEntryBoxCount-1 moves no focus.
bool frmPScreen::ValidateEntries() {
    const EntryCheck check = ::ValidateEntries(CurrentCategory, ReadBoxes());
    if (check.Ok) return true;
    Ask(check.Message, "Error");
    if (check.FocusBox >= 0 && check.FocusBox < kEntryBoxCount) txtCat[check.FocusBox]->setFocus();
    return false;
}

void frmPScreen::StoreEntries() {
    const int player = Vars().CurrentPlayer;
    // Player numbers outside 1..kMaxPlayerNo, such as the 0 of an empty table, store nothing.
    if (player < 1 || player > kMaxPlayerNo) return;
    StoreEntry(PlayerEntries[player], CurrentCategory, ReadBoxes(), Lines(lstKicks),
               Lines(lstReturns));
}

// An unedited entry passes as stored. An invalid one sends the table back to the given cell and
// returns false, so the caller goes no further.
bool frmPScreen::StoreChangedEntry(int row, int column) {
    if (!EntryChanged) return true;
    if (!ValidateEntries()) {
        SetCurrentCell(row, column);
        return false;
    }
    StoreEntries();
    EntryChanged = false;
    return true;
}

// The open entry is stored first, then every player's entries are written together. A full results
// file writes nothing and keeps the window.
bool frmPScreen::SaveGameResults() {
    if (!StoreChangedEntry(CurrentRow, std::max(tblPlayerList->currentColumn(), 0))) return false;
    if (WriteGameResults(PlayerEntries) == ResultsWrite::FileFull) {
        AskAboutFile("The results file " + DataFileName(kResultsFile) +
                         " cannot hold more records. Nothing was saved.",
                     "Results File Full");
        return false;
    }
    return true;
}

// ----- Buttons -----

void frmPScreen::cmdOK_Click() {
    if (!StoreChangedEntry(CurrentRow, std::max(tblPlayerList->currentColumn(), 0))) return;
    // When nothing changed since loading, nothing is written.
    if (ResultsChanged && !SaveGameResults()) return;
    Unload();
    ShowGameList();
}

void frmPScreen::cmdCancel_Click() {
    // Any answer but Yes keeps the window open with focus on the first visible box.
    if (ResultsChanged && Ask("Do you really want to cancel?", "Player Statistics Changed!",
                              MsgButtons::YesNo, MsgIcon::Question, 2) != Answer::Yes) {
        FocusFirstBox();
        return;
    }
    Unload();
    ShowGameList();
}

// No leaves the changes unsaved and opens the game screen on this game in change mode. Otherwise,
// including when nothing changed, the open entry is stored and the results written first, and any
// failure keeps this window.
void frmPScreen::cmdGameScreen_Click() {
    Shared& v = Vars();
    if (ResultsChanged && Ask("Save player statistics?", "Player Statistics Changed!",
                              MsgButtons::YesNo) == Answer::No) {
        v.GameEditMode = 'C';
        SwitchTo<frmGameScreen>(*this);
        return;
    }
    if (!StoreChangedEntry(CurrentRow, std::max(tblPlayerList->currentColumn(), 0))) return;
    if (!SaveGameResults()) return;
    v.GameEditMode = 'C';
    SwitchTo<frmGameScreen>(*this);
}

// The open entry is stored before the roster opens. The roster may change the players, so the
// table is refilled and the choice starts again at the first cell in the passing category.
void frmPScreen::cmdRoster_Click() {
    if (!StoreChangedEntry(HighlightRow, HighlightColumn)) return;
    Navigate().ShowRoster(this);
    FillPlayerTable();
    EntryChanged = false;
    CurrentCategory = 'P';
    HighlightRow = 0;
    HighlightColumn = 0;
    SetCurrentCell(0, 0);
    tblPlayerList_Click();
}
