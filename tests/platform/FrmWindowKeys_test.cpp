// What every window does with the keyboard and the mouse, driven with real key, mouse and wheel
// events on the real windows: the focus when a window opens, Enter on buttons and the default
// button, the window's mnemonics before the menu bar's, one tab stop per table, Tab around each
// window, a question of Yes and No on the real message box, the wheel over combo boxes, and the
// focus after a message box.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include "entry/EntryFixtures.h"
#include "entry/ui/EntryWindowFixtures.h"
#include "entry/ui/frmImportGame.h"
#include "platform/QtDesktop.h"
#include "platform/QtHost.h"
#include "services/Desktop.h"
#include "services/ui/frmPrint.h"
#include "shell/TeamFixture.h"
#include "shell/ui/frmBackup.h"
#include "shell/ui/frmBegScreen.h"
#include "shell/ui/frmDatapath.h"
#include "shell/ui/frmDeleteFiles.h"
#include "shell/ui/frmNameYourOwn.h"
#include "shell/ui/frmPlayerNumber.h"
#include "shell/ui/frmRoster.h"
#include "shell/ui/frmTeamName.h"
#include "support_gui/RealEvents.h"

using namespace entryfix;

namespace {

class WindowKeysTest : public EntryWindowTest {
  protected:
    // The program started with team 1 selected: one game, and players 7 and 9 on its roster.
    void StartWithTeam() {
        StartProgram();
        WriteFileBytes(GamesPath(1), Game(1, 'A'));
        WriteFileBytes(ResultsPath(1), {});
        WriteFileBytes(Vars().DataPath + "QZPN1.DAT",
                       Concat({RosterImage(7, "Sam Lee"), RosterImage(9, "Bo Knows")}));
        QListWidget* teams = Find<frmSelectTeam>()->lstSelectTeam;
        teams->clearSelection();
        teams->item(0)->setSelected(true);
        ASSERT_TRUE(Activate(mdi_.get()));
        FocusOn(teams);
    }

    static void DoubleClick(QListWidget* list, int row) {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    // The widget that has the focus, for failure messages.
    static std::string Describe(QWidget* w) {
        if (!w) return "none";
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        std::string chain;
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            chain += std::string(" < ") + p->metaObject()->className();
        return std::string(w->metaObject()->className()) + " " + text.toStdString() + chain;
    }

    // The main window's menu popup that is open, if any.
    static QWidget* OpenPopup() { return QApplication::activePopupWidget(); }
};

// ----- The focus when a window opens -----

TEST_F(WindowKeysTest, AWindowTakesTheFocusHoweverItOpens) {
    StartWithTeam();

    // A shortcut: Ctrl+U opens the game list, whose first control takes the keys.
    Press(Qt::Key_U, Qt::ControlModifier);
    ASSERT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_EQ(Focused(), Menu().cmdAddGame) << Describe(Focused());
    // So Alt+A presses Add Game at once, and the game window starts in its date box.
    Press(Qt::Key_A, Qt::AltModifier);
    ASSERT_NE(Find<frmGameScreen>(), nullptr);
    EXPECT_EQ(Focused(), Screen().txtGameDate);
    // A button (Cancel, by Esc) back to the list.
    Press(Qt::Key_Escape);
    ASSERT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_EQ(Focused(), Menu().cmdAddGame) << Describe(Focused());
    // A button on to the player results: the first Passing box.
    QTest::mouseClick(Menu().cmdPlayers, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Focused(), Players().txtCat[0]);
    QTest::mouseClick(Players().cmdCancel, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Focused(), Menu().cmdAddGame) << Describe(Focused());
    QTest::mouseClick(Menu().cmdClose, Qt::LeftButton);
    QCoreApplication::processEvents();

    // A double-click on a team opens its game list.
    DoubleClick(Find<frmSelectTeam>()->lstSelectTeam, 0);
    ASSERT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_EQ(Focused(), Menu().cmdAddGame) << Describe(Focused());
    Press(Qt::Key_Escape);

    // So does Enter in the team list.
    FocusOn(Find<frmSelectTeam>()->lstSelectTeam);
    Press(Qt::Key_Return);
    ASSERT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_EQ(Focused(), Menu().cmdAddGame) << Describe(Focused());
    Press(Qt::Key_Escape);

    // The menu: each window opens with its first control taking the keys.
    struct Case {
        const char* Name;
        QAction* FrmMDI::*Menu;
        std::function<QWidget*()> First;
    } cases[] = {
        {"Team Name", &FrmMDI::mnuTeamName, [] { return Find<frmTeamName>()->txtTeamName; }},
        {"Change Player Number", &FrmMDI::mnuChangePlayerNumber,
         [] { return Find<frmPlayerNumber>()->lstPlayer; }},
        {"Delete Files", &FrmMDI::mnuDeleteFiles, [] { return Find<frmDeleteFiles>()->cmdDelete; }},
        {"About", &FrmMDI::mnuAbout, [] { return Find<frmBegScreen>()->cmdOK; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        (mdi_.get()->*c.Menu)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(Focused(), c.First());
        Press(Qt::Key_Escape);
    }
}

// ----- Enter -----

TEST_F(WindowKeysTest, EnterPressesTheFocusedButtonElseTheDrawnDefaultButton) {
    StartWithTeam();
    Press(Qt::Key_U, Qt::ControlModifier);

    // The game list: Change is the default and is drawn so; a focused Add Game takes Enter.
    FocusOn(Menu().lstGameMenu);
    EXPECT_TRUE(Menu().cmdModify->isDefault());
    FocusOn(Menu().cmdAddGame);
    Press(Qt::Key_Return);
    ASSERT_NE(Find<frmGameScreen>(), nullptr);
    EXPECT_EQ(Screen().lblGameNumber->text(), "Add Game 2");

    // The game window: OK is drawn as the default; a focused Cancel takes Enter.
    FocusOn(Screen().txtGameLoc);
    EXPECT_TRUE(Screen().cmdOK->isDefault());
    FocusOn(Screen().cmdCancel);
    Press(Qt::Key_Enter);
    ASSERT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_EQ(ReadFileBytes(GamesPath(1)), Game(1, 'A'));

    // Enter in the list runs the default button, Change.
    FocusOn(Menu().lstGameMenu);
    Press(Qt::Key_Return);
    ASSERT_NE(Find<frmGameScreen>(), nullptr);
    EXPECT_EQ(Screen().lblGameNumber->text(), "Change Game 1");
    Press(Qt::Key_Escape);

    // The player results window has no default button: a focused OK or Roster takes Enter.
    QTest::mouseClick(Menu().cmdPlayers, Qt::LeftButton);
    QCoreApplication::processEvents();
    PushModalScript([this](QDialog& d) {
        auto& roster = static_cast<frmRoster&>(d);
        EXPECT_TRUE(Activate(&roster));
        // In the roster window, too: Delete asks, Close closes.
        host_.Will(Answer::No);
        FocusOn(roster.cmdDelete);
        Press(Qt::Key_Return);
        FocusOn(roster.cmdClose);
        Press(Qt::Key_Return);
        EXPECT_FALSE(roster.isVisible());
    });
    FocusOn(Players().cmdRoster);
    Press(Qt::Key_Return);
    EXPECT_EQ(MessageLines(host_),
              (std::vector<std::string>{"Delete Player From Roster: Are you sure you want to "
                                        "delete the player name and information?"}));
    FocusOn(Players().cmdOK);
    EXPECT_EQ(Focused(), Players().cmdOK) << Describe(Focused());
    Press(Qt::Key_Return);
    EXPECT_EQ(Find<frmPScreen>(), nullptr);
    ASSERT_NE(Find<frmGameMenu>(), nullptr);
    Press(Qt::Key_Escape);

    // Delete Files: a focused Delete asks.
    host_.Messages.clear();
    host_.Will(Answer::Cancel);
    mdi_->mnuDeleteFiles->trigger();
    QCoreApplication::processEvents();
    FocusOn(Find<frmDeleteFiles>()->cmdDelete);
    Press(Qt::Key_Return);
    EXPECT_EQ(MessageLines(host_), (std::vector<std::string>{"Delete Files: Are you sure?"}));
    EXPECT_NE(Find<frmDeleteFiles>(), nullptr);
}

// ----- Mnemonics -----

TEST_F(WindowKeysTest, AltAndALetterPressTheWindowsOwnButtonBeforeTheMenuBar) {
    struct Case {
        const char* Name;
        QAction* FrmMDI::*Menu;
        std::function<bool()> Open;
        const char* Message;
    } cases[] = {
        {"Team Name", &FrmMDI::mnuTeamName, [] { return Find<frmTeamName>() != nullptr; }, ""},
        {"Name Your Own", &FrmMDI::mnuNameYourOwn, [] { return Find<frmNameYourOwn>() != nullptr; },
         ""},
        {"Data Directory", &FrmMDI::mnuDataPath, [] { return Find<frmDatapath>() != nullptr; }, ""},
        // OK in the data directory itself is refused with its message: OK was pressed.
        {"Back Up", &FrmMDI::mnuBackUp, [] { return Find<frmBackup>() != nullptr; },
         "Invalid Directory: Can not back up to working directory"},
    };
    StartWithTeam();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        host_.Messages.clear();
        (mdi_.get()->*c.Menu)->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(c.Open());
        Press(Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(OpenPopup(), nullptr) << "the Options menu opened";
        if (OpenPopup()) OpenPopup()->close();
        if (*c.Message) {
            EXPECT_EQ(MessageLines(host_), (std::vector<std::string>{c.Message}));
            Press(Qt::Key_Escape);
        } else {
            EXPECT_TRUE(host_.Messages.empty());
        }
        EXPECT_FALSE(c.Open());
        ASSERT_NE(Find<frmSelectTeam>(), nullptr);
    }
    // With no window of its own in the way, Alt+O still opens the Options menu.
    FocusOn(Find<frmSelectTeam>()->lstSelectTeam);
    Press(Qt::Key_O, Qt::AltModifier);
    ASSERT_NE(OpenPopup(), nullptr);
    OpenPopup()->close();
}

// ----- Tab -----

TEST_F(WindowKeysTest, ATableIsOneTabStopAndArrowKeysMoveInsideIt) {
    StartWithTeam();
    Press(Qt::Key_U, Qt::ControlModifier);
    QTest::mouseClick(Menu().cmdPlayers, Qt::LeftButton);
    QCoreApplication::processEvents();
    frmPScreen& f = Players();
    FocusOn(f.tblPlayerList);
    Press(Qt::Key_Down);
    EXPECT_EQ(f.tblPlayerList->currentRow(), 1);
    EXPECT_EQ(Focused(), f.tblPlayerList);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), f.cmdRoster);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), f.tblPlayerList);
}

TEST_F(WindowKeysTest, TabVisitsEveryControlOnceInTheWindowsOrderAndComesBackAround) {
    StartWithTeam();
    Press(Qt::Key_U, Qt::ControlModifier);
    FocusOn(Menu().cmdAddGame);
    const frmGameMenu& list = Menu();
    EXPECT_EQ(TabCycle(), (std::vector<QWidget*>{list.cmdModify, list.cmdInsert, list.cmdDelete,
                                                 list.cmdPlayers, list.cmdClose, list.lstGameMenu,
                                                 list.cmdAddGame}));

    FocusOn(Menu().lstGameMenu);
    Press(Qt::Key_Return);  // Change
    const frmGameScreen& s = Screen();
    EXPECT_EQ(Focused(), s.txtGameDate);
    EXPECT_EQ(TabCycle(), (std::vector<QWidget*>{
                              s.txtGameLoc,     s.cmbOpponents, s.txtOpp1,          s.txtOpp2,
                              s.txtOpp3,        s.txtOpp4,      s.txtOppot,         s.txtScore1,
                              s.txtScore2,      s.txtScore3,    s.txtScore4,        s.txtScoreOT,
                              s.txtGameComment, s.chkHomeTeam,  s.chkSpecialSelect, s.lstGameTypes,
                              s.cmdOK,          s.cmdPlayers,   s.cmdImport,        s.cmdCancel,
                              s.txtGameDate}));

    // The player results window: every box of the category on show, then the buttons, the
    // table as one stop, and Roster.
    QTest::mouseClick(Screen().cmdPlayers, Qt::LeftButton);
    QCoreApplication::processEvents();
    const frmPScreen& p = Players();
    std::vector<QWidget*> expected;
    for (int i = 1; i < kEntryBoxCount; ++i)
        if (p.txtCat[i]->isVisible()) expected.push_back(p.txtCat[i]);
    expected.insert(expected.end(), {p.chkPlayed, p.cmdOK, p.cmdCancel, p.cmdGameScreen, p.cmdTeam,
                                     p.tblPlayerList, p.cmdRoster, p.txtCat[0]});
    EXPECT_EQ(Focused(), p.txtCat[0]);
    EXPECT_EQ(TabCycle(), expected);

    // Kicking and Returns, chosen in the table with the keys: their frames are one ring too.
    for (const int column : {4, 5}) {
        SCOPED_TRACE(column);
        FocusOn(p.tblPlayerList);
        Press(Qt::Key_Home);
        for (int i = 0; i < column; ++i)
            Press(Qt::Key_Right);
        Press(Qt::Key_Return);
        EXPECT_TRUE(column == 4 ? p.lstKicks->isVisible() : p.lstReturns->isVisible());
        ExpectTabRing(Find<frmPScreen>());
    }
}

TEST_F(WindowKeysTest, TabGoesRoundEveryWindowVisitingEachControlOnce) {
    StartWithTeam();
    ExpectTabRing(Find<frmSelectTeam>());
    struct Case {
        const char* Name;
        QAction* FrmMDI::*Menu;
        std::function<QWidget*()> Window;
    } cases[] = {
        {"Team Name", &FrmMDI::mnuTeamName, [] { return Find<frmTeamName>(); }},
        {"Name Your Own", &FrmMDI::mnuNameYourOwn, [] { return Find<frmNameYourOwn>(); }},
        {"Change Player Number", &FrmMDI::mnuChangePlayerNumber,
         [] { return Find<frmPlayerNumber>(); }},
        {"Delete Files", &FrmMDI::mnuDeleteFiles, [] { return Find<frmDeleteFiles>(); }},
        {"About", &FrmMDI::mnuAbout, [] { return Find<frmBegScreen>(); }},
        {"Data Directory", &FrmMDI::mnuDataPath, [] { return Find<frmDatapath>(); }},
        {"Back Up", &FrmMDI::mnuBackUp, [] { return Find<frmBackup>(); }},
        {"Restore", &FrmMDI::mnuRestore, [] { return Find<frmBackup>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        (mdi_.get()->*c.Menu)->trigger();
        QCoreApplication::processEvents();
        QWidget* window = c.Window();
        ASSERT_NE(window, nullptr);
        ExpectTabRing(window);
        Press(Qt::Key_Escape);
        EXPECT_EQ(c.Window(), nullptr) << "Esc did not close it";
    }

    // The roster window and, from its Print button, the print options.
    bool optionsSeen = false;
    PushModalScript([&](QDialog& d) {
        auto& roster = static_cast<frmRoster&>(d);
        EXPECT_TRUE(Activate(&roster));
        EXPECT_EQ(Focused(), roster.lstPlayerList);
        ExpectTabRing(&roster);
        PushModalScript([&](QDialog& options) {
            EXPECT_TRUE(Activate(&options));
            EXPECT_EQ(Focused(), static_cast<frmPrint&>(options).txtTitle);
            ExpectTabRing(&options);
            optionsSeen = true;
            Press(Qt::Key_Escape);
            EXPECT_FALSE(options.isVisible());
        });
        // A dialog's button pressed by its mnemonic shows itself pressed for a moment first.
        Press(Qt::Key_P, Qt::AltModifier);
        EXPECT_TRUE(optionsSeen);
        // Back in the roster window (made active again by the window system), on its list.
        EXPECT_TRUE(Activate(&roster));
        EXPECT_EQ(Focused(), roster.lstPlayerList);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(roster.isVisible());
    });
    mdi_->mnuRoster->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(optionsSeen);
    EXPECT_EQ(PendingModalScripts(), 0);
}

// ----- A question of Yes and No on the real message box -----

TEST_F(WindowKeysTest, EscAndTheCloseBoxLeaveSavePlayerStatisticsWaitingForAnAnswer) {
    QtHost realHost;
    StartWithTeam();
    Press(Qt::Key_U, Qt::ControlModifier);
    QTest::mouseClick(Menu().cmdPlayers, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Focused(), Players().txtCat[0]);
    QTest::keyClicks(Focused(), "5");
    ASSERT_TRUE(ReadFileBytes(ResultsPath(1)).empty());

    SetHost(&realHost);
    QString asked;
    bool waited = false;
    WhenModalOpens([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        asked = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
        const bool afterEsc = box->isVisible();
        box->windowHandle()->close();
        QCoreApplication::processEvents();
        waited = afterEsc && box->isVisible();
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    Press(Qt::Key_G, Qt::AltModifier);  // Game Screen
    SetHost(&host_);
    Settle();
    EXPECT_EQ(asked, "Save player statistics?");
    EXPECT_TRUE(waited);
    // Yes saved the results and went on to the game window.
    EXPECT_FALSE(ReadFileBytes(ResultsPath(1)).empty());
    ASSERT_NE(Find<frmGameScreen>(), nullptr);
    EXPECT_EQ(Focused(), Screen().txtGameDate);
}

// ----- Digits-only boxes and the clipboard -----

TEST_F(WindowKeysTest, PastingIntoAPlayerResultOrANewNumberTakesDigitsOnly) {
    StartWithTeam();
    const auto paste = [](const QString& text) {
        QApplication::clipboard()->setText(text);
        QLineEdit* box = qobject_cast<QLineEdit*>(Focused());
        box->selectAll();
        Press(Qt::Key_V, Qt::ControlModifier);
        return box->text();
    };
    // The player results: the first Passing box.
    Press(Qt::Key_U, Qt::ControlModifier);
    QTest::mouseClick(Menu().cmdPlayers, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Focused(), Players().txtCat[0]);
    for (const char* refused : {"-3", "1.5", "7x"})
        EXPECT_EQ(paste(refused), "0") << refused;
    EXPECT_EQ(paste("12"), "12");
    host_.Will(Answer::Yes);  // do you really want to cancel?
    QTest::mouseClick(Players().cmdCancel, Qt::LeftButton);
    QCoreApplication::processEvents();
    Press(Qt::Key_Escape);
    ASSERT_EQ(Find<frmGameMenu>(), nullptr);

    // Change Player Number: the new number.
    mdi_->mnuChangePlayerNumber->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(Find<frmPlayerNumber>(), nullptr);
    FocusOn(Find<frmPlayerNumber>()->txtNewNumber);
    for (const char* refused : {"-3", "1.5", "7x"})
        EXPECT_EQ(paste(refused), "") << refused;
    EXPECT_EQ(paste("25"), "25");
}

// ----- The wheel over a combo box -----

TEST_F(WindowKeysTest, TheWheelOverAComboBoxWithoutTheFocusChangesNothing) {
    StartWithTeam();
    Press(Qt::Key_U, Qt::ControlModifier);
    Press(Qt::Key_A, Qt::AltModifier);  // Add Game
    frmGameScreen& f = Screen();
    FocusOn(f.cmbOpponents);
    QTest::keyClicks(QApplication::focusWidget(), "Hawks");
    FocusOn(f.txtGameLoc);
    WheelOver(f.cmbOpponents, -1);
    WheelOver(f.cmbOpponents, 1);
    EXPECT_EQ(f.cmbOpponents->currentText(), "Hawks");
    EXPECT_EQ(EntryVars().OpponentTeam, 0);
    EXPECT_EQ(Focused(), f.txtGameLoc);

    // A pick from the open list chooses the team.
    FocusOn(f.cmbOpponents);
    Press(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(f.cmbOpponents->view()->isVisible());
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_FALSE(f.cmbOpponents->view()->isVisible());
    const int picked = f.cmbOpponents->currentIndex();
    EXPECT_GE(picked, 0);
    EXPECT_EQ(EntryVars().OpponentTeam, picked + 1);
    EXPECT_EQ(f.cmbOpponents->currentText(), f.cmbOpponents->itemText(picked));
}

// ----- After a message box -----

TEST_F(WindowKeysTest, AfterAMessageTheFocusIsBackInTheWindowThatShowedIt) {
    QtHost realHost;
    QtDesktop desktop;
    desktop.SetUrlOpener([](const QUrl&) { return false; });
    SetDesktop(&desktop);
    StartWithTeam();
    mdi_->mnuAbout->trigger();
    QCoreApplication::processEvents();
    frmBegScreen* about = Find<frmBegScreen>();
    ASSERT_NE(about, nullptr);

    // The link fails: its message is answered with Enter.
    SetHost(&realHost);
    QString shown;
    WhenModalOpens([&](QWidget* box) {
        shown = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(about->Label1, Qt::LeftButton, {}, QPoint(4, 4));
    SetHost(&host_);
    SetDesktop(nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, "Tallyard for Football");
    EXPECT_TRUE(about->isAncestorOf(QApplication::focusWidget()));

    // Esc closes the About window again.
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(Find<frmBegScreen>(), nullptr);
}

}  // namespace
