// The Help menu: each topic opens its page in the program's help window, the technical-support
// item opens its web page, and the help window follows links between its pages.

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <filesystem>

#include "platform/HelpViewer.h"
#include "services/Help.h"
#include "services/WebLinks.h"
#include "store/Shared.h"
#include "support_gui/WindowTest.h"

namespace {

class HelpMenuTest : public DesktopWindowTest {
  protected:
    // The help pages of the source tree.
    static std::string HelpFolder() {
        return (std::filesystem::path(TALLYARD_SOURCE_DIR) / "help/").string();
    }
    FrmMDI& StartWithHelp() {
        FrmMDI& mdi = StartProgram();
        Vars().HelpFilePath = HelpFolder() + kHelpFileName;
        return mdi;
    }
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
    EXPECT_FALSE(help->cmdBack->isEnabled());

    emit help->Browser()->anchorClicked(QUrl("kicking.html"));
    EXPECT_EQ(PageOnShow(), "kicking.html");
    EXPECT_TRUE(help->cmdBack->isEnabled());
    help->cmdBack->click();
    EXPECT_EQ(PageOnShow(), "overview.html");
    help->cmdContents->click();
    EXPECT_EQ(PageOnShow(), "qzhelp.html");

    // A web link leaves the help window through the checked way; other kinds are refused.
    emit help->Browser()->anchorClicked(QUrl("https://www.corvane.example/help"));
    EXPECT_EQ(Opened, QStringList{"https://www.corvane.example/help"});
    emit help->Browser()->anchorClicked(QUrl("ftp://ftp.corvane.example/"));
    EXPECT_EQ(Opened.size(), 1);
    EXPECT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(PageOnShow(), "qzhelp.html");
}

TEST_F(HelpMenuTest, MissingPageIsSaidInTheHelpWindow) {
    FrmMDI& mdi = StartProgram();
    Vars().HelpFilePath = DataFolder() + "help/" + kHelpFileName;
    mdi.mnuPassingStatistics->trigger();
    HelpWindow* help = HelpWindow::Instance();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->CurrentPage().isEmpty());
    EXPECT_TRUE(help->Browser()->toPlainText().contains("This help page could not be found"));
    EXPECT_TRUE(help->Browser()->toPlainText().contains("passing.html"));
}

}  // namespace
