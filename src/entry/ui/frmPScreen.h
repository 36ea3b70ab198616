#pragma once
// The player results window: every player's results of one game of the current team. A table
// lists the players with a picture per category telling whether the player played in it; the
// right side shows one player's entry in one category (27 entry boxes for Passing, Receiving,
// Rushing and Defense; a kick or return list for Kicking and Returns), or the team totals of the
// category. Nothing is written to the results file until OK, or Game Screen with the changes
// kept, saves the game's results.

#include <QPalette>
#include <QPixmap>
#include <array>
#include <vector>

#include "entry/PlayerEntry.h"
#include "platform/Forms.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

class frmPScreen : public ChildForm {
    Q_OBJECT
  public:
    // The pictures of the category cells of the player table: played (ball) or not, plain (NH)
    // or highlighted (HL) for the cell of the entry on show.
    enum class CellPicture { None, BallNH, NoBallNH, BallHL, NoBallHL };

    frmPScreen();
    ~frmPScreen() override;

    // The picture a category cell shows (None for the name column or a cell past the table).
    CellPicture Picture(int row, int column) const;
    // The image drawn for a picture, in the colours of the palette (the program's by default).
    static QPixmap PictureImage(CellPicture picture, const QPalette& palette);
    static QPixmap PictureImage(CellPicture picture);

    // Handlers.
    void tblPlayerList_Click();
    void chkPlayed_Click();
    void txtCat_Change(int index);
    void txtCat_GotFocus(int index);
    void txtCat_LostFocus(int index);
    void txtCat_Enter(int index);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdGameScreen_Click();
    void cmdRoster_Click();
    void cmdTeam_Click();
    void cmdAddKick_Click();
    void cmdAddReturn_Click();
    void cmdDeleteKick_Click();
    void cmdDeleteReturn_Click();
    void optFG_Click();
    void optXpt_Click();
    void optPunt_Click();

    // Header.
    QLabel* lblGameNumber = nullptr;
    QLabel* lblVisitorName = nullptr;
    QLabel* lblVisitorScore = nullptr;
    QLabel* lblHomeName = nullptr;
    QLabel* lblHomeScore = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblGameDate = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblGameLocation = nullptr;

    // Left panel: the player table.
    QFrame* Panel3D1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label15 = nullptr;
    QTableWidget* tblPlayerList = nullptr;
    QLabel* lblPasserCount = nullptr;
    QLabel* lblReceiverCount = nullptr;
    QLabel* lblRusherCount = nullptr;
    QLabel* lblDefenseCount = nullptr;
    QLabel* lblKickingCount = nullptr;
    QLabel* lblReturnCount = nullptr;
    QLabel* picJustBall = nullptr;
    QPushButton* cmdRoster = nullptr;

    // Right panel: the entry of one player.
    QFrame* Panel3D2 = nullptr;
    QLabel* lblStatType = nullptr;
    QLabel* lblPlayerName = nullptr;
    std::array<QLineEdit*, kEntryBoxCount> txtCat{};
    std::array<QLabel*, kEntryBoxCount> lblCat{};
    QLabel* lblSack = nullptr;
    QCheckBox* chkPlayed = nullptr;
    QLabel* lblMsg = nullptr;

    // Kicking frame.
    QFrame* fraKicking = nullptr;
    QRadioButton* optFG = nullptr;
    QRadioButton* optXpt = nullptr;
    QRadioButton* optPunt = nullptr;
    QLineEdit* txtKYards = nullptr;
    QLabel* lblKYards = nullptr;
    QCheckBox* chkKGood = nullptr;
    QCheckBox* chkKBlocked = nullptr;
    QCheckBox* chkKFairCatch = nullptr;
    QCheckBox* chkKInside20 = nullptr;
    QCheckBox* chkKTouchback = nullptr;
    QPushButton* cmdAddKick = nullptr;
    QPushButton* cmdDeleteKick = nullptr;
    QListWidget* lstKicks = nullptr;
    QLabel* lblPuntCnt = nullptr;
    QLabel* lblFGCnt = nullptr;
    QLabel* lblXptCnt = nullptr;

    // Returns frame.
    QFrame* fraReturns = nullptr;
    QRadioButton* optPuntReturn = nullptr;
    QRadioButton* optKickReturn = nullptr;
    QLineEdit* txtYards = nullptr;
    QLabel* lblReturnYards = nullptr;
    QCheckBox* chkFairCatch = nullptr;
    QCheckBox* chkFumble = nullptr;
    QCheckBox* chkTD = nullptr;
    QPushButton* cmdAddReturn = nullptr;
    QPushButton* cmdDeleteReturn = nullptr;
    QListWidget* lstReturns = nullptr;
    QLabel* lblPuntReturnCnt = nullptr;
    QLabel* lblKickReturnCnt = nullptr;

    // Buttons.
    QPushButton* cmdGameScreen = nullptr;
    QPushButton* cmdTeam = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The results of every player number in the game.
    PlayerEntryTable PlayerEntries;
    // Entry k: the player number of row k - 1 of the table; 0 past the last row.
    std::array<int, kMaxPlayerNo + 1> RowToPlayer{};
    int PlayerTableRows = 0;
    // The category on show ('P' 'C' 'R' 'D' 'K' 'T') and the cell of the entry on show.
    char CurrentCategory = 'P';
    int CurrentRow = 0;
    int CurrentColumn = 0;
    int HighlightRow = 0;
    int HighlightColumn = 0;
    // The entry on show was edited since it was shown or stored; some result of the game was.
    bool EntryChanged = false;
    bool ResultsChanged = false;
    // 'Y' when the entry on show is marked played (mirrors chkPlayed).
    char PlayedState = 'N';
    // Guards: the window itself is writing its controls, so their handlers do nothing.
    bool SettingPlayedBox = false;
    bool ClearingBoxes = false;
    bool SwitchingPlayer = false;
    bool TeamViewShown = false;
    bool PlayerViewShown = false;
    std::array<float, 28> TeamTotals{};  // 1..27

  protected:
    void Form_Load() override;

  private:
    void BuildHeader();
    // Places the header's labels, the sides' names as wide as they need.
    void FitHeader();
    // The player table's name column as wide as its widest name needs: the table and its panel
    // grow by what the column gains over its own width, and the entry panel, OK and Cancel move
    // over by as much.
    void FitPlayerTable();
    // The window as wide as the header and the panels need.
    void FitWidth();
    void BuildPlayerPanel();
    void BuildEntryPanel();
    void BuildKickingFrame();
    void BuildReturnsFrame();
    void BuildButtons();
    void ConnectHandlers();

    void GameNotFound();
    void FillPlayerTable();
    void ShowCategoryCounts();
    void SetPicture(int row, int column, CellPicture picture);
    void SetCurrentCell(int row, int column);

    BoxTexts ReadBoxes() const;
    // The entry checks of the entry on show; false after the message, the focus on the box.
    bool ValidateEntries();
    void StoreEntries();
    // Checks and stores the entry on show when it was changed. On a refusal the table's current
    // cell goes back to (row, column) and false is returned: the entry stays on show, changed.
    bool StoreChangedEntry(int row, int column);
    // Saves the game's results; false (nothing written) when the entry on show fails its
    // checks or the results file cannot take the new records.
    bool SaveGameResults();
    // An edit of the entry on show: marks it changed and played, and its cell.
    void MarkEntryEdited();
    void SetPlayedBox(bool played);
    void FocusFirstBox();

    void SetupCategory(char category);
    void SetupKicking();
    void SetupReturns();
    void ShowUserBoxes(char category);
    void ShowKickingEntries();
    void ShowReturnEntries();
    void AddKickToList(int player, int slot);
    void AddReturnToList(int player, int slot);
    void HideKickEntry();
    void ShowKickEntry();
    void HideReturnEntry();
    void ShowReturnEntry();
    void SetBoxesTabStops(bool tabStops);

    bool closing_ = false;
    // How far the header's right part, and the panels' right part, lie right of their places.
    int headerShift_ = 0;
    int tableShift_ = 0;
};
