// The About window: its texts, its two links, OK and its place among the main window's windows.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

#include "services/WebLinks.h"
#include "shell/ui/frmBegScreen.h"
#include "store/Shared.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

namespace {

class frmBegScreenTest : public DesktopWindowTest {
  protected:
    // Opens the window through the main window's About action and settles pending events so the
    // child window exists before Find looks for it. EXPECT_NE is used instead of ASSERT_NE because
    // gtest's ASSERT macros only work in functions that return void.
    frmBegScreen& OpenAbout(FrmMDI& mdi) {
        mdi.mnuAbout->trigger();
        Settle();
        frmBegScreen* about = Find<frmBegScreen>();
        EXPECT_NE(about, nullptr);
        return *about;
    }
};

TEST_F(frmBegScreenTest, ShowsTheBuildTheCopyrightYearAndTheLinks) {
    FrmMDI& mdi = StartProgram();
    frmBegScreen& about = OpenAbout(mdi);
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.LabelBuild->text(), "Build: 2.1.7");
    EXPECT_EQ(about.LabelCopyright->text(),
              QString("Copyright \u00A9 %1 Corvane Software").arg(QDate::currentDate().year()));
    EXPECT_EQ(about.Label1->text(), kMakerWebSite);
    EXPECT_EQ(about.Label7->text(), kMakerMailAddress);
    EXPECT_EQ(about.Label3->text(), "");
    EXPECT_EQ(about.cmdOK->text(), "OK");
    EXPECT_EQ(about.windowTitle(), "");
    EXPECT_EQ(about.size(), QSize(566, 410));
    EXPECT_EQ(about.Label1->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(frmBegScreenTest, IsCentredInTheMainWindow) {
    FrmMDI& mdi = StartProgram();
    frmBegScreen& about = OpenAbout(mdi);
    QWidget* frame = about.Frame();
    ASSERT_NE(frame, nullptr);
    // Only the horizontal centre is checked: x must be half the width left over. For example, a
    // main window 1000 wide and a frame 580 wide give x = 210.
    EXPECT_EQ(frame->x(), (mdi.frameGeometry().width() - frame->frameGeometry().width()) / 2);
}

TEST_F(frmBegScreenTest, LinksOpenTheWebSiteAndANewMail) {
    FrmMDI& mdi = StartProgram();
    frmBegScreen& about = OpenAbout(mdi);
    // Each of the two clicks below must cost exactly one processed event.
    const int eventsBefore = host_.EventsProcessed;
    ClickAt(about.Label1, QPoint(4, 4));
    ClickAt(about.Label7, QPoint(4, 4));
    // Opened records each requested address in order. The mail label's address gets a "mailto:"
    // prefix so that a new mail opens instead of a page.
    EXPECT_EQ(Opened, (QStringList{kMakerWebSite, QString("mailto:") + kMakerMailAddress}));
    EXPECT_EQ(host_.EventsProcessed, eventsBefore + 2);
    EXPECT_EQ(about.Label1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(about.Label7->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(frmBegScreenTest, StaysOpenThroughCommandsAndOKEndsNoRecenter) {
    FrmMDI& mdi = StartProgram();
    OpenAbout(mdi);
    // Closing the open forms leaves the About window in place, and NoRecenter stays set for as
    // long as it is open.
    mdi.UnloadOpenForms();
    frmBegScreen* about = Find<frmBegScreen>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(Vars().NoRecenter);

    about->cmdOK->click();
    Settle();
    EXPECT_EQ(Find<frmBegScreen>(), nullptr);
    EXPECT_FALSE(Vars().NoRecenter);

    // Opening and closing it again changes nothing more.
    OpenAbout(mdi).cmdOK->click();
    Settle();
    EXPECT_EQ(Find<frmBegScreen>(), nullptr);
    EXPECT_FALSE(Vars().NoRecenter);
}

// The picture is drawn without starting the program, at the same size the window is checked to
// have.
TEST_F(frmBegScreenTest, PictureIsDrawnAtTheWindowsSize) {
    const QImage picture = AboutPicture().toImage();
    EXPECT_EQ(picture.size(), QSize(566, 410));
    // The title area and the text panel differ.
    EXPECT_NE(picture.pixel(10, 10), picture.pixel(10, 400));
}

}  // namespace
