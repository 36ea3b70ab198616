// Every modal window of the program opens laid out and centred over the main window, 800 twips
// higher than the middle (never above its top), as CenterForm places it, and wholly within the
// screen, at least as wide as the window manager's title bar needs for its whole title; it takes
// the keyboard focus, Tab goes round its controls once each, and Esc closes it.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "entry/EntryFixtures.h"
#include "entry/ui/EntryWindowFixtures.h"
#include "entry/ui/frmImportGame.h"
#include "platform/Forms.h"
#include "platform/QtHost.h"
#include "services/ui/frmPrint.h"
#include "shell/ColumnAbbrev.h"
#include "shell/Installation.h"
#include "shell/TeamFixture.h"
#include "shell/ui/frmRoster.h"
#include "statsengine/ui/frmCompute.h"
#include "statsengine/ui/frmIndividual.h"
#include "statsengine/ui/frmMinimum.h"
#include "statsengine/ui/frmSort.h"
#include "statsreport/ReportFormatList.h"
#include "statsreport/ui/frmFormat.h"
#include "statsreport/ui/frmRptSelect.h"
#include "support_gui/RealEvents.h"

using namespace entryfix;

namespace {

// The modal windows of the program. Each line opens one as its caller does: Prepare sets the
// state the caller leaves (the program has started with team 1 selected and opened), Make builds
// the window over the given parent. A new modal window adds its line here.
struct ModalWindow {
    const char* Name;
    std::function<void()> Prepare;
    std::function<std::unique_ptr<ModalForm>(QWidget* parent)> Make;
};

const ModalWindow kModalWindows[] = {
    {"roster", [] { Vars().CurrentPlayer = 1; },
     [](QWidget* parent) { return std::make_unique<frmRoster>(parent); }},
    {"print options", [] { Vars().ReportCategory = 'X'; },
     [](QWidget* parent) { return std::make_unique<frmPrint>(parent); }},
    {"import",
     [] {
         WriteFileBytes(Vars().DataPath + "QZGS2.DAT", Game(1, 'A', "Team 1"));
         EntryVars().OpponentTeam = 2;
     },
     [](QWidget* parent) { return std::make_unique<frmImportGame>(parent); }},
    {"report format list", [] { Vars().ReportCategory = 'P'; },
     [](QWidget* parent) { return std::make_unique<frmRptSelect>(parent); }},
    {"report format editor",
     [] {
         Vars().ReportCategory = 'P';
         NewFormatInBuffer('P', 0);
     },
     [](QWidget* parent) { return std::make_unique<frmFormat>(parent); }},
    {"game selection", [] { Vars().ReportCategory = 'P'; },
     [](QWidget* parent) { return std::make_unique<frmCompute>(parent); }},
    {"sort",
     [] {
         Vars().ReportCategory = 'P';
         BuildColumnAbbrev();
     },
     [](QWidget* parent) { return std::make_unique<frmSort>(parent); }},
    {"minimum games", [] {}, [](QWidget* parent) { return std::make_unique<frmMinimum>(parent); }},
    {"one player", [] { Vars().CurrentPlayer = 1; },
     [](QWidget* parent) { return std::make_unique<frmIndividual>(parent); }},
};

class ModalWindowsTest : public EntryWindowTest {
  protected:
    // Shows every modal window in turn, as its caller does, and runs `check` in it.
    void ForEveryModalWindow(const std::function<void(QDialog&)>& check) {
        for (const ModalWindow& w : kModalWindows) {
            SCOPED_TRACE(w.Name);
            w.Prepare();
            std::unique_ptr<ModalForm> form = w.Make(mdi_.get());
            bool shown = false;
            PushModalScript([&](QDialog& d) {
                shown = true;
                check(d);
            });
            form->ShowModal();
            EXPECT_TRUE(shown);
        }
    }
};

TEST_F(ModalWindowsTest, EveryModalWindowIsLaidOutAndCentredOverTheMainWindow) {
    OpenGames(1, Game(1, 'A'));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mdi_.get()));
    const int twips800 = qRound(800 * mdi_->logicalDpiY() / 1440.0);
    for (const QSize mainSize : {QSize(800, 600), QSize(1024, 720)}) {
        mdi_->resize(mainSize);
        Settle();
        for (const ModalWindow& w : kModalWindows) {
            SCOPED_TRACE(std::string(w.Name) + " in " + std::to_string(mainSize.width()));
            w.Prepare();
            std::unique_ptr<ModalForm> form = w.Make(mdi_.get());
            PushModalScript([&](QDialog& d) {
                const QRect main = mdi_->frameGeometry();
                const QRect shown = d.frameGeometry();
                const int left = (main.width() - shown.width()) / 2;
                const int top = std::max(0, (main.height() - shown.height()) / 2 - twips800);
                // ... moved onto the screen where the main window reaches beyond it.
                const QRect screen = mdi_->screen()->availableGeometry();
                QPoint want = main.topLeft() + QPoint(left, top);
                want.setX(std::max(screen.left(),
                                   std::min(want.x(), screen.right() + 1 - shown.width())));
                want.setY(std::max(screen.top(),
                                   std::min(want.y(), screen.bottom() + 1 - shown.height())));
                EXPECT_EQ(shown.topLeft(), want);
                if (shown.height() <= main.height()) {
                    EXPECT_TRUE(main.contains(shown));
                }
            });
            form->ShowModal();
        }
    }
}

TEST_F(ModalWindowsTest, EveryModalWindowTakesTheKeysTabGoesRoundItAndEscClosesIt) {
    OpenGames(1, Game(1, 'A'));
    ForEveryModalWindow([](QDialog& d) {
        ASSERT_TRUE(Activate(&d));
        ASSERT_NE(Focused(), nullptr);
        EXPECT_TRUE(d.isAncestorOf(Focused()));
        ExpectTabRing(&d);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible()) << "Esc did not close it";
    });
}

TEST_F(ModalWindowsTest, EveryModalWindowOpensWithinTheScreen) {
    OpenGames(1, Game(1, 'A'));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mdi_.get()));
    const QRect screen = mdi_->screen()->availableGeometry();
    for (const ModalWindow& w : kModalWindows) {
        SCOPED_TRACE(w.Name);
        w.Prepare();
        std::unique_ptr<ModalForm> form = w.Make(mdi_.get());
        PushModalScript([&](QDialog& d) {
            const QRect shown = d.frameGeometry();
            EXPECT_TRUE(screen.contains(shown))
                << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height()
                << " on " << screen.width() << "x" << screen.height();
        });
        form->ShowModal();
    }
}

TEST_F(ModalWindowsTest, EveryModalWindowShowsItsWholeTitleWithinTheScreen) {
    // Titles with a team's name as long as it may be.
    WriteFileBytes(DefaultDataFolder() + "QZTEAMS.DAT", LongTeamNamesImage());
    OpenGames(1, Game(1, 'A'));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mdi_.get()));
    const QRect screen = mdi_->screen()->availableGeometry();
    // The window manager draws the title bold, beside an icon and three buttons that are each
    // about as wide as the bar is high, within margins.
    QFont bold = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    bold.setBold(true);
    const QFontMetrics title(bold);
    const int bar = title.height() + 2 * 4;
    for (const ModalWindow& w : kModalWindows) {
        SCOPED_TRACE(w.Name);
        w.Prepare();
        std::unique_ptr<ModalForm> form = w.Make(mdi_.get());
        PushModalScript([&](QDialog& d) {
            SCOPED_TRACE(d.windowTitle().toStdString());
            const int frame = d.frameGeometry().width() - d.width();
            const int wanted = title.horizontalAdvance(d.windowTitle()) + 4 * bar + 2 * 8;
            EXPECT_GE(d.width(), std::min(wanted, screen.width() - frame));
            EXPECT_LE(d.frameGeometry().width(), screen.width());
        });
        form->ShowModal();
    }
}

// No modal window, message box or child window of a fixed size asks the window manager for a
// minimise or a maximise button: the modal windows and the message boxes are dialogs whose
// flags name neither button, and the frames of the child windows neither.
TEST_F(ModalWindowsTest, NoModalOrFixedSizeWindowAsksForAMinimiseOrAMaximiseButton) {
    OpenGames(1, Game(1, 'A'));
    const auto expectNoMinMax = [](const QWidget& w) {
        const Qt::WindowFlags flags = w.windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << std::hex << flags;
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << std::hex << flags;
    };
    ForEveryModalWindow([&](QDialog& d) {
        EXPECT_EQ(d.windowType(), Qt::Dialog);
        expectNoMinMax(d);
    });
    {
        SCOPED_TRACE("message box");
        QtHost host;
        bool shown = false;
        WhenModalOpens([&](QWidget* box) {
            shown = true;
            EXPECT_EQ(box->windowType(), Qt::Dialog);
            expectNoMinMax(*box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        host.Ask({"Go on?", "Question", MsgButtons::OKCancel});
        EXPECT_TRUE(shown);
    }
    // The child windows of a fixed size: the player results window and the record.
    Menu().cmdPlayers->click();
    Settle();
    ASSERT_NE(Players().Frame(), nullptr);
    EXPECT_EQ(Players().minimumSize(), Players().maximumSize());
    expectNoMinMax(*Players().Frame());
}

}  // namespace
