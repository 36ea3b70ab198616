// Every window of the program shows the program's own icon, the football: the main window, the
// title bars of its child windows (the team selection's too, which has no system menu), the modal
// windows, the message boxes and the help window.

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

#include "platform/HelpViewer.h"
#include "platform/ProgramIcon.h"
#include "platform/QtHost.h"
#include "shell/ui/EveryWindow.h"
#include "shell/ui/frmRoster.h"
#include "support_gui/RealEvents.h"

using namespace entryfix;

namespace {

bool IsProgramIcon(const QIcon& icon) {
    return !icon.isNull() && icon.pixmap(32).toImage() == ProgramIcon().pixmap(32).toImage();
}

// The title bar of a child window draws the football where the system menu sits: every opaque
// pixel of the icon is on the bar as it is in the icon.
void ExpectIconInTitleBar(QMdiSubWindow* frame) {
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(IsProgramIcon(frame->windowIcon()));
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    option.titleBarFlags = frame->windowFlags() | Qt::WindowSystemMenuHint;
    option.subControls = QStyle::SC_All;
    const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame);
    option.rect = QRect(0, 0, frame->width(), height);
    const QRect place = frame->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                       QStyle::SC_TitleBarSysMenu, frame);
    ASSERT_TRUE(place.isValid());
    const QImage bar = frame->grab().toImage();
    const QImage icon = ProgramIcon().pixmap(place.size()).toImage();
    const QPoint at = place.topLeft() + QPoint((place.width() - icon.width()) / 2,
                                               (place.height() - icon.height()) / 2);
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QColor want = icon.pixelColor(x, y);
            if (want.alpha() != 255) continue;
            ++opaque;
            const QColor seen = bar.pixelColor(at + QPoint(x, y));
            ASSERT_LE(std::abs(seen.red() - want.red()) + std::abs(seen.green() - want.green()) +
                          std::abs(seen.blue() - want.blue()),
                      6)
                << frame->windowTitle().toStdString() << " at " << x << "," << y;
        }
    }
    EXPECT_GT(opaque, 20);
}

class ProgramIconTest : public EveryWindowTest {};

TEST_F(ProgramIconTest, EveryWindowShowsTheFootball) {
    OpenGames(1, Game(1, 'A'));
    EXPECT_TRUE(IsProgramIcon(mdi_->windowIcon()));
    ForEveryChildWindow([](ChildForm& form) { ExpectIconInTitleBar(form.Frame()); });

    // A modal window, a message box and the help window.
    bool modal = false;
    PushModalScript([&](QDialog& d) {
        modal = true;
        EXPECT_TRUE(IsProgramIcon(d.windowIcon()));
    });
    frmRoster(mdi_.get()).ShowModal();
    EXPECT_TRUE(modal);
    QtHost host;
    bool box = false;
    WhenModalOpens([&](QWidget* w) {
        box = true;
        EXPECT_TRUE(IsProgramIcon(w->windowIcon()));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    host.Ask({"1 files backed up!", "Back Up Complete"});
    EXPECT_TRUE(box);
    HelpWindow::ShowPage("overview.html");
    ASSERT_NE(HelpWindow::Instance(), nullptr);
    EXPECT_TRUE(IsProgramIcon(HelpWindow::Instance()->windowIcon()));
}

// The football is drawn whole at any size a window or the window system asks for, and sharp on
// a screen of twice the pixel density.
TEST(ProgramIconSizes, EverySizeAskedForShowsTheWholeFootball) {
    const QIcon icon = ProgramIcon();
    EXPECT_FALSE(icon.availableSizes().isEmpty());  // what the window system is handed
    for (const int side : {16, 18, 22, 32, 48, 128, 256}) {
        const QImage image = icon.pixmap(side).toImage();
        ASSERT_EQ(image.size(), QSize(side, side));
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << side;
        EXPECT_EQ(image.pixelColor(side / 2, side / 2).alpha(), 255) << side;
    }
    const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(sharp.size(), QSize(32, 32));
    EXPECT_EQ(sharp.toImage().convertToFormat(QImage::Format_ARGB32),
              icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
