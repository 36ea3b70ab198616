// File > Exit Program and its Ctrl+X follow the Exit button: while a game or its player results
// are open both are disabled, so that the entries are not left behind; when those windows close,
// both end the program again.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "entry/EntryFixtures.h"
#include "entry/ui/EntryWindowFixtures.h"
#include "support_gui/RealEvents.h"

using namespace entryfix;

namespace {

class ExitProgramTest : public EntryWindowTest {
  protected:
    // Ctrl+X in the main window: true when it ended the program.
    bool CtrlX() {
        mdi_->activateWindow();
        try {
            QTest::keyClick(mdi_.get(), Qt::Key_X, Qt::ControlModifier);
        } catch (const ProgramEnded& end) {
            EXPECT_EQ(end.Status, 0);
            return true;
        }
        Settle();
        return false;
    }

    // Opens the File menu with Alt+F: whether its Exit Program item can be chosen, and whether
    // choosing it by its access key ended the program.
    std::pair<bool, bool> ExitByMenu() {
        mdi_->activateWindow();
        QTest::keyClick(mdi_.get(), Qt::Key_F, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_EQ(menu, mdi_->mnuFile);
        if (!menu) return {false, false};
        const bool enabled = mdi_->mnuExitProgram->isEnabled();
        bool ended = false;
        try {
            QTest::keyClick(menu, Qt::Key_X);
        } catch (const ProgramEnded&) {
            ended = true;
        }
        while (QWidget* open = QApplication::activePopupWidget())
            QTest::keyClick(open, Qt::Key_Escape);
        Settle();
        return {enabled, ended};
    }

    void ExpectNoWayOut(const char* window) {
        SCOPED_TRACE(window);
        EXPECT_FALSE(mdi_->cmdExit->isEnabled());
        EXPECT_EQ(ExitByMenu(), std::make_pair(false, false));
        EXPECT_FALSE(CtrlX());
    }
};

TEST_F(ExitProgramTest, ExitProgramIsDisabledWhileAGameOrItsResultsAreOpen) {
    OpenGames(1, Game(1, 'A'));
    ASSERT_TRUE(Activate(mdi_.get()));
    EXPECT_TRUE(mdi_->mnuExitProgram->isEnabled());
    // Each window opened from the game list by its button, and left by its Cancel.
    const struct {
        const char* Name;
        QPushButton* frmGameMenu::*Open;
        std::function<ChildForm*()> Window;
        std::function<QPushButton*()> Cancel;
    } windows[] = {
        {"game window", &frmGameMenu::cmdAddGame,
         [] { return static_cast<ChildForm*>(Find<frmGameScreen>()); },
         [this] { return Screen().cmdCancel; }},
        {"player results window", &frmGameMenu::cmdPlayers,
         [] { return static_cast<ChildForm*>(Find<frmPScreen>()); },
         [this] { return Players().cmdCancel; }},
    };
    for (const auto& w : windows) {
        QTest::mouseClick(Menu().*w.Open, Qt::LeftButton);
        Settle();
        ASSERT_NE(w.Window(), nullptr);
        ExpectNoWayOut(w.Name);
        ASSERT_NE(w.Window(), nullptr);
        QTest::mouseClick(w.Cancel(), Qt::LeftButton);
        Settle();
        ASSERT_EQ(w.Window(), nullptr) << w.Name;
        ASSERT_NE(Find<frmGameMenu>(), nullptr);
        EXPECT_TRUE(mdi_->mnuExitProgram->isEnabled()) << w.Name;
    }
    EXPECT_EQ(ExitByMenu(), std::make_pair(true, true));
}

TEST_F(ExitProgramTest, CtrlXEndsTheProgramOnceTheGameIsClosed) {
    OpenGames(1, Game(1, 'A'));
    QTest::mouseClick(Menu().cmdModify, Qt::LeftButton);
    Settle();
    ASSERT_NE(Find<frmGameScreen>(), nullptr);
    EXPECT_FALSE(mdi_->mnuExitProgram->isEnabled());
    QTest::mouseClick(Screen().cmdCancel, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(mdi_->mnuExitProgram->isEnabled());
    EXPECT_TRUE(CtrlX());
}

}  // namespace
