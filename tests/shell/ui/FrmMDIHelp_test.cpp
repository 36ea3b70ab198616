// The Help menu: each topic opens its page in the program's help window, the technical-support
// item opens its web page, and the help window follows links between its pages, opens wholly on
// the screen that shows the main window and closes with Esc.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>

#include "platform/HelpViewer.h"
#include "services/Help.h"
#include "services/WebLinks.h"
#include "store/Shared.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

namespace {

class HelpMenuTest : public DesktopWindowTest {
  protected:
    // The help pages of the source tree.
    static std::string HelpFolder() {
        // The trailing "/" lets kHelpFileName be added straight on to give the contents page's
        // path.
        return (std::filesystem::path(TALLYARD_SOURCE_DIR) / "help/").string();
    }
    FrmMDI& StartWithHelp() {
        FrmMDI& mdi = StartProgram();
        // Set after start-up, because start-up fills in HelpFilePath from the program folder; this
        // points help at the pages of the source tree.
        Vars().HelpFilePath = HelpFolder() + kHelpFileName;
        return mdi;
    }
    // Help > Overview by its keys.
    void OverviewByKeys() {
        ASSERT_TRUE(Activate(mdi_.get()));
        QTest::keyClick(mdi_.get(), Qt::Key_H, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_EQ(menu, mdi_->mnuHelp);
        QTest::keyClick(menu, Qt::Key_O);
        Settle();
    }
    // Only the file name is kept, so pages compare the same whatever folder they were loaded from;
    // a help window must already exist.
    static QString PageOnShow() {
        return QFileInfo(HelpWindow::Instance()->CurrentPage()).fileName();
    }
};

TEST_F(HelpMenuTest, EveryHelpTopicOpensItsPageInTheHelpWindow) {
    FrmMDI& mdi = StartWithHelp();
    struct Case {
        QAction* Item;
        const char* Page;
        const char* Title;
    };
    // Each Help topic paired with the file its page must load and the title that page declares.
    const Case cases[] = {
        {mdi.mnuGettingStarted, "overview.html", "Overview"},
        {mdi.mnuPassingStatistics, "passing.html", "Passing Statistics"},
        {mdi.mnuReceivingStatistics, "receiving.html", "Receiving Statistics"},
        {mdi.mnuDefensiveStatistics, "defense.html", "Defensive Statistics"},
        {mdi.mnuKickingStatistics, "kicking.html", "Kicking Statistics"},
        {mdi.mnuReturnStatistics, "returns.html", "Return Statistics"},
    };
    for (const Case& c : cases) {
        c.Item->trigger();
        HelpWindow* help = HelpWindow::Instance();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(PageOnShow(), c.Page);
        EXPECT_EQ(help->Browser()->documentTitle(), c.Title);
        EXPECT_EQ(help->windowTitle(), "Tallyard for Football Help");
    }
    // No topic may pass through the web opener or raise a message: all of them stay inside the
    // help window.
    EXPECT_TRUE(Opened.isEmpty());
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(HelpMenuTest, TechnicalSupportOpensItsWebPage) {
    FrmMDI& mdi = StartWithHelp();
    mdi.mnu_techsupport->trigger();
    EXPECT_EQ(Opened, QStringList{kTechSupportPage});
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(HelpMenuTest, FailedOpenIsReported) {
    FrmMDI& mdi = StartWithHelp();
    // An opener that fails makes the program report that it could not reach the page.
    desktop_.SetUrlOpener([](const QUrl&) { return false; });
    mdi.mnu_techsupport->trigger();
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{": Unable to link to " + std::string(kTechSupportPage) +
                                       " from WebPage. \r\nError code: 31\r\n\r\nYour browser "
                                       "may not be installed correctly."});
}

TEST_F(HelpMenuTest, HelpWindowFollowsLinksAndGoesBack) {
    FrmMDI& mdi = StartWithHelp();
    mdi.mnuGettingStarted->trigger();
    HelpWindow* help = HelpWindow::Instance();
    ASSERT_NE(help, nullptr);
    // The first page opened has no history, so Back starts disabled.
    EXPECT_FALSE(help->cmdBack->isEnabled());

    // The signal stands in for a click on a relative link, which resolves against the folder of
    // the page on show.
    emit help->Browser()->anchorClicked(QUrl("kicking.html"));
    EXPECT_EQ(PageOnShow(), "kicking.html");
    EXPECT_TRUE(help->cmdBack->isEnabled());
    help->cmdBack->click();
    EXPECT_EQ(PageOnShow(), "overview.html");
    // Contents returns to the help file named by HelpFilePath, whatever page is on show.
    help->cmdContents->click();
    EXPECT_EQ(PageOnShow(), "qzhelp.html");

    // A web link leaves the help window through the checked way; other kinds are refused.
    emit help->Browser()->anchorClicked(QUrl("https://www.corvane.example/help"));
    EXPECT_EQ(Opened, QStringList{"https://www.corvane.example/help"});
    // A link of another scheme is refused: the opener still holds one entry, one message is
    // raised, and the page on show stays as it was.
    emit help->Browser()->anchorClicked(QUrl("ftp://ftp.corvane.example/"));
    EXPECT_EQ(Opened.size(), 1);
    EXPECT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(PageOnShow(), "qzhelp.html");
}

TEST_F(HelpMenuTest, MissingPageIsSaidInTheHelpWindow) {
    FrmMDI& mdi = StartProgram();
    // The data folder holds no help pages, so the help window stays empty of any page and shows a
    // notice naming the page it could not find.
    Vars().HelpFilePath = DataFolder() + "help/" + kHelpFileName;
    mdi.mnuPassingStatistics->trigger();
    HelpWindow* help = HelpWindow::Instance();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->CurrentPage().isEmpty());
    EXPECT_TRUE(help->Browser()->toPlainText().contains("This help page could not be found"));
    EXPECT_TRUE(help->Browser()->toPlainText().contains("passing.html"));
}

TEST_F(HelpMenuTest, EscClosesTheHelpWindow) {
    StartWithHelp();
    // Run twice so that a help window already closed by Esc opens again and closes again the same
    // way.
    for (int time = 0; time < 2; ++time) {
        OverviewByKeys();
        HelpWindow* help = HelpWindow::Instance();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(help->isVisible());
        ASSERT_TRUE(Activate(help));
        // Focus on the browser checks that Esc still closes the window when the text view, not the
        // window, has the keyboard.
        FocusOn(help->Browser());
        Press(Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible()) << "time " << time;
    }
}

TEST_F(HelpMenuTest, TheHelpWindowOpensWithinTheScreenOfTheMainWindow) {
    // The main window near the far corner of the last screen: the help window (larger than the
    // room left beside it) opens on that screen, wholly.
    StartWithHelp();
    QScreen* last = QGuiApplication::screens().back();
    const QRect area = last->availableGeometry();
    // A third of the way into the last screen, so the main window lies on it and the room to its
    // right and below is smaller than the help window.
    mdi_->move(area.topLeft() + QPoint(area.width() / 3, area.height() / 3));
    Settle();
    ASSERT_EQ(mdi_->screen(), last);
    OverviewByKeys();
    HelpWindow* help = HelpWindow::Instance();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    const QRect shown = help->frameGeometry();
    EXPECT_TRUE(area.contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " on "
        << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    // Closed, moved by the user beyond the screen and opened again: back on the screen.
    Press(Qt::Key_Escape);
    // Placed at the screen's far corner, so that opening the window again must bring it back
    // wholly within the area.
    help->move(area.bottomRight());
    OverviewByKeys();
    EXPECT_TRUE(area.contains(help->frameGeometry()));
}

}  // namespace
