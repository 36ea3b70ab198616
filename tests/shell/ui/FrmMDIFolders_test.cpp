// The program run with a home and a program folder whose names hold letters outside
// Windows-1252: the settings and data files land under the home folder as it is named, the
// caption shows it, help opens from the program folder and the data directory can be changed to
// such a folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>

#include "platform/FolderPicker.h"
#include "platform/HelpViewer.h"
#include "services/SystemHelpers.h"
#include "shell/Installation.h"
#include "shell/ui/frmDatapath.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

namespace fs = std::filesystem;

namespace {

// "Архив" in UTF-8.
const std::string kArchive = "\xD0\x90\xD1\x80\xD1\x85\xD0\xB8\xD0\xB2";

// Starts each test with a home folder and a program folder whose names hold Cyrillic letters, so
// that every path the program builds passes through those names.
class CyrillicHomeTest : public DesktopWindowTest {
  protected:
    void SetUp() override {
        DesktopWindowTest::SetUp();
        // The home path comes back ready to have names added straight onto it, as ".config/..."
        // and "Tallyard" are added below.
        home_ = UseCyrillicHome(root_.Path());
        // The default settings file must be in place before the program starts, since start-up
        // reads it from the home folder.
        ASSERT_TRUE(InstallDefaultSettingsIfMissing());
        // The program lies in a folder of the home folder, with its help pages.
        program_ = home_ + "Tallyard";
        // The help pages are copied from the source tree, so the program finds its help under a
        // folder of non-Windows-1252 name and not in the tree itself.
        const fs::path help = fs::path(TALLYARD_SOURCE_DIR) / "help";
        fs::create_directories(program_ + "/help");
        fs::copy(help, program_ + "/help", fs::copy_options::recursive);
        // Start-up takes ProgramDir and HelpFilePath from this folder, as the tests below check.
        SetRunningProgramFolder(program_);
    }
    void TearDown() override {
        DesktopWindowTest::TearDown();
        // Cleared after the base teardown so that no later test starts with this folder as the
        // program's own.
        SetRunningProgramFolder("");
    }

    // The data folder carries a trailing separator, the same form Vars().DataPath has, so the two
    // compare as plain strings.
    std::string DataHome() const { return home_ + ".local/share/tallyard/"; }

    TempFolder root_;
    std::string home_;
    std::string program_;
};

TEST_F(CyrillicHomeTest, FilesLandUnderTheHomeFolderAndTheCaptionNamesIt) {
    FrmMDI& mdi = StartProgram();
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_TRUE(fs::is_regular_file(home_ + ".config/tallyard/CRQZ.INI"));
    EXPECT_EQ(Vars().DataPath, DataHome());
    EXPECT_EQ(ReadFileBytes(DataHome() + "QZTEAMS.DAT").size(), 4000u);
    EXPECT_EQ(mdi.windowTitle(), QString::fromStdString("Tallyard for Football 2.1.7 (Data "
                                                        "Directory: " +
                                                        DataHome() + ")"));
    // ProgramDir gains a trailing separator that the folder given at setup lacked.
    EXPECT_EQ(Vars().ProgramDir, program_ + "/");
}

TEST_F(CyrillicHomeTest, HelpOpensFromTheProgramFolder) {
    StartProgram();
    EXPECT_EQ(Vars().HelpFilePath, program_ + "/help/qzhelp.html");
    // Alt+H, then P, picks Passing Statistics by its access key, the path a user would take.
    ASSERT_TRUE(PressMenu(mdi_.get(), Qt::Key_H, Qt::Key_P));  // Help > Passing Statistics
    HelpWindow* help = HelpWindow::Instance();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentPage(), QString::fromStdString(program_ + "/help/passing.html"));
    EXPECT_EQ(help->Browser()->documentTitle(), "Passing Statistics");
}

TEST_F(CyrillicHomeTest, DataDirectoryCanBeAFolderOfCyrillicName) {
    const std::string archive = home_ + kArchive;
    fs::create_directories(archive);
    StartProgram();
    ASSERT_TRUE(PressMenu(mdi_.get(), Qt::Key_F, Qt::Key_D));  // File > Data Directory
    frmDatapath* f = Find<frmDatapath>();
    ASSERT_NE(f, nullptr);
    // The label shows the folder without a trailing separator, so one is added before comparing
    // with DataHome().
    EXPECT_EQ(f->lblPathDesc->Path().toStdString() + "/", DataHome());
    // Choosing the folder in the picker alone updates the label; nothing changes until OK.
    ASSERT_TRUE(f->Dir1->SetPath(QString::fromStdString(archive)));
    EXPECT_EQ(f->lblPathDesc->Path(), QString::fromStdString(archive));
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(Find<frmDatapath>(), nullptr);
    // After OK the data path has its trailing separator added, and the teams file is created in
    // the new folder.
    EXPECT_EQ(Vars().DataPath, archive + "/");
    EXPECT_EQ(ReadFileBytes(archive + "/QZTEAMS.DAT").size(), 4000u);
    EXPECT_EQ(
        mdi_->windowTitle(),
        QString::fromStdString("Tallyard for Football v2.1 (Data Directory: " + archive + "/)"));
    ASSERT_NE(Find<frmSelectTeam>(), nullptr);
    // Exit must end the program by throwing ProgramEnded; reaching the next line means it did not.
    try {
        mdi_->cmdExit->click();
        ADD_FAILURE() << "Exit did not end the program";
    } catch (const ProgramEnded&) {
    }
    // Exit writes the settings file, so the chosen data folder must be stored in it whole.
    const Bytes settings = ReadFileBytes(home_ + ".config/tallyard/CRQZ.INI");
    ASSERT_EQ(settings.size(), kSettingsLen);
    SettingsRecord s;
    Decode(settings.data(), s);
    // Both sides pass through the same fixed-width field, so the Cyrillic path compares exactly as
    // the record holds it.
    EXPECT_EQ(s.DataPath.Str(), FixedText<145>(archive + "/").Str());
}

}  // namespace
