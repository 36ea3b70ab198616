// Every window opens within the screen's available area, however small the screen is for the
// program's windows (the suite runs once more with everything drawn twice as large): the main
// window is made smaller to fit, and a child window larger than the main window's area starts at
// its top left corner, with scroll bars that reach the rest of it. On a screen that has room for
// them, the main window holds every child window whole, close box and all, with no scroll bar. A
// child window is wide enough for its title bar to show its whole title.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

#include "platform/Twips.h"
#include "shell/Installation.h"
#include "shell/TeamFixture.h"
#include "shell/ui/EveryWindow.h"

using namespace entryfix;

namespace {

class ScreenFitTest : public EveryWindowTest {
  protected:
    QRect Available() const { return mdi_->screen()->availableGeometry(); }

    // The child window is placed in the area's top left part, and what lies beyond the area
    // is reached by its scroll bars.
    void ExpectReachable(ChildForm* form) {
        ASSERT_NE(form, nullptr);
        SCOPED_TRACE(form->windowTitle().toStdString());
        QMdiSubWindow* frame = form->Frame();
        QMdiArea* area = mdi_->Area();
        const QRect view = area->viewport()->rect();
        EXPECT_GE(frame->x(), 0);
        EXPECT_GE(frame->y(), 0);
        const int beyondRight = frame->geometry().right() - view.right();
        const int beyondBottom = frame->geometry().bottom() - view.bottom();
        if (beyondRight > 0) {
            ASSERT_TRUE(area->horizontalScrollBar()->isVisible());
            area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        }
        if (beyondBottom > 0) {
            ASSERT_TRUE(area->verticalScrollBar()->isVisible());
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        }
        EXPECT_LE(frame->geometry().right(), area->viewport()->rect().right());
        EXPECT_LE(frame->geometry().bottom(), area->viewport()->rect().bottom());
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
    }

    // The child window lies wholly in view: its frame, close box and all, within the main
    // window's area, which shows no scroll bar, and within the screen.
    void ExpectWhollyInView(ChildForm& form) {
        QMdiSubWindow* frame = form.Frame();
        ASSERT_NE(frame, nullptr);
        SCOPED_TRACE(frame->windowTitle().toStdString());
        QMdiArea* area = mdi_->Area();
        const QRect view = area->viewport()->rect();
        EXPECT_TRUE(view.contains(frame->geometry()))
            << frame->x() << "," << frame->y() << " " << frame->width() << "x" << frame->height()
            << " in " << view.width() << "x" << view.height();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        EXPECT_TRUE(Available().contains(QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size())));
        if (frame->windowFlags() & Qt::WindowCloseButtonHint) {
            QStyleOptionTitleBar bar;
            bar.initFrom(frame);
            bar.titleBarFlags = frame->windowFlags();
            bar.subControls = QStyle::SC_All;
            bar.rect = QRect(0, 0, frame->width(),
                             frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame));
            const QRect box = frame->style()->subControlRect(QStyle::CC_TitleBar, &bar,
                                                             QStyle::SC_TitleBarCloseButton, frame);
            ASSERT_FALSE(box.isEmpty());
            const QRect shown(frame->mapToGlobal(box.topLeft()), box.size());
            EXPECT_TRUE(Available().contains(shown))
                << "close box at " << shown.x() << "," << shown.y();
            const QRect inArea(frame->mapTo(area->viewport(), box.topLeft()), box.size());
            EXPECT_TRUE(view.contains(inArea));
        }
    }

    // The frame's title bar, as its style lays it out (with the icon, which frames without a
    // close box show too), leaves the title room for the whole title in the bold font that the
    // style draws it with, a few pixels in from either side; and the title makes the frame no
    // wider than the screen (its window may, which the main window's area scrolls to).
    void ExpectWholeTitle(ChildForm& form) {
        QMdiSubWindow* frame = form.Frame();
        ASSERT_NE(frame, nullptr);
        const QString title = frame->windowTitle();
        SCOPED_TRACE(title.toStdString());
        const QStyle* style = frame->style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
        QStyleOptionTitleBar bar;
        bar.initFrom(frame);
        bar.text = title;
        bar.titleBarFlags = frame->windowFlags() | Qt::WindowSystemMenuHint;
        bar.subControls = QStyle::SC_All;
        bar.rect = QRect(0, 0, frame->width() - 2 * border,
                         style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame));
        const QRect label =
            style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, frame);
        QFont bold = QApplication::font("QMdiSubWindowTitleBar");
        bold.setBold(true);
        EXPECT_GE(label.width(), QFontMetrics(bold).horizontalAdvance(title) + 2 * 7)
            << "frame " << frame->width();
        EXPECT_LE(frame->width(), std::max(Available().width(), form.width() + 2 * border));
    }
};

TEST_F(ScreenFitTest, TheMainWindowOpensWithinTheScreen) {
    StartProgram();
    ASSERT_TRUE(Activate(mdi_.get()));
    const QRect screen = Available();
    EXPECT_TRUE(screen.contains(mdi_->frameGeometry()))
        << mdi_->frameGeometry().width() << "x" << mdi_->frameGeometry().height() << " on "
        << screen.width() << "x" << screen.height();
    const QRect exit(mdi_->cmdExit->mapToGlobal(QPoint(0, 0)), mdi_->cmdExit->size());
    EXPECT_TRUE(screen.contains(exit));
    // On a screen that holds it, it has the size it was made for: 15360 by 10800 twips, 1024 by
    // 720 pixels at 96 dots per inch.
    const QSize made(TwipsToPixels(15360, *mdi_), TwipsToPixels(10800, *mdi_));
    if (mdi_->logicalDpiX() == 96) {
        EXPECT_EQ(made, QSize(1024, 720));
    }
    if (screen.width() >= made.width() + 40 && screen.height() >= made.height() + 80) {
        EXPECT_EQ(mdi_->size(), made);
    }
}

TEST_F(ScreenFitTest, EveryChildWindowOpensWithinTheScreen) {
    OpenGames(1, Game(1, 'A'));
    // The main window no larger than the screen, as it opens (or as the user makes it).
    const QMargins frame(mdi_->geometry().left() - mdi_->frameGeometry().left(),
                         mdi_->geometry().top() - mdi_->frameGeometry().top(),
                         mdi_->frameGeometry().right() - mdi_->geometry().right(),
                         mdi_->frameGeometry().bottom() - mdi_->geometry().bottom());
    mdi_->resize(mdi_->size().boundedTo(Available().size().shrunkBy(frame)));
    Settle();
    ForEveryChildWindow([this](ChildForm& form) { ExpectReachable(&form); });
}

// On a screen as large as the windows need (the test's own screen, and once more a screen of
// 1280x1024 pixels at 144 dots per inch), the main window holds every child window whole.
TEST_F(ScreenFitTest, EveryChildWindowOpensWhollyInView) {
    // Players of short names: the player results window as narrow as it comes.
    WriteFileBytes(DefaultDataFolder() + "QZPN1.DAT", RosterImage(1, "Al"));
    OpenGames(1, Game(1, 'A'));
    ForEveryChildWindow([this](ChildForm& form) { ExpectWhollyInView(form); });
}

TEST_F(ScreenFitTest, EveryChildWindowShowsItsWholeTitleWithinTheScreen) {
    // Titles with a team's name as long as it may be.
    WriteFileBytes(DefaultDataFolder() + "QZTEAMS.DAT", LongTeamNamesImage());
    OpenGames(1, Game(1, 'A'));
    ForEveryChildWindow([this](ChildForm& form) { ExpectWholeTitle(form); });
}

}  // namespace
