// The data directory window, from the File menu and at start-up.

#include "shell/ui/frmDatapath.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/FolderPicker.h"
#include "platform/HelpViewer.h"
#include "services/Help.h"
#include "shell/Installation.h"
#include "shell/ui/FolderTree.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support/FileKinds.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

namespace fs = std::filesystem;

namespace {

class DatapathWindowTest : public WindowTest {
  protected:
    // Starts the program itself, so a test calls this instead of StartProgram.
    frmDatapath& OpenFromMenu() {
        StartProgram();
        mdi_->mnuDataPath->trigger();
        Settle();
        frmDatapath* f = Find<frmDatapath>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // A folder beside the data folder holding a teams file whose team 5 is named.
    std::string SeasonFolder(const std::string& teamFive) {
        // DataFolder ends in '/', so "../season" climbs out of it and the new folder sits beside
        // the data folder.
        const std::string folder = DataFolder() + "../season";
        fs::create_directories(folder);
        Bytes teams;
        // Writes 100 records of 40 space-padded bytes each, with the name at offset 0, for a
        // 4000-byte file. Team n is record n - 1.
        for (int n = 1; n <= 100; ++n) {
            Bytes r = Filled(40, ' ');
            Patch(r, 0, n == 5 ? teamFive : "Team " + std::to_string(n));
            teams = Concat({teams, r});
        }
        WriteFileBytes(folder + "/QZTEAMS.DAT", teams);
        // canonical resolves the "..", so the returned path has the same form that the tree, the
        // path label and DataPath report.
        return fs::canonical(folder).string();
    }
    QString ListedName(int team) {
        // List rows count from 0 and teams from 1, so team 5 is row 4.
        return Find<frmSelectTeam>()->lstSelectTeam->item(team - 1)->text();
    }
    // Expects the path with its trailing '/', the form DataPath keeps.
    static QString Caption(const std::string& dataPath) {
        return QString::fromStdString("Tallyard for Football v2.1 (Data Directory: " + dataPath +
                                      ")");
    }
};

TEST_F(DatapathWindowTest, OpensOnTheDataDirectory) {
    frmDatapath& f = OpenFromMenu();
    const std::string data = Vars().DataPath;
    EXPECT_EQ(f.windowTitle(), "Data Directory");
    EXPECT_TRUE(Vars().FormLoaded[kFormDatapath]);
    // The chooser and the label report the path without a trailing '/', while DataPath keeps one,
    // so '/' is appended before comparing.
    EXPECT_EQ(f.Dir1->Path().toStdString() + "/", data);
    EXPECT_EQ(f.lblPathDesc->Path().toStdString() + "/", data);
    EXPECT_EQ(f.lblPathLabel->text(), "Path:");
    EXPECT_TRUE(f.cmdCancel->isEnabled());
    // Every command menu is disabled while the window is open.
    for (QAction* menu : mdi_->CommandMenus())
        EXPECT_FALSE(menu->isEnabled());
    QStringList places;
    for (int i = 0; i < f.Dir1->lstPlaces->count(); ++i)
        places << f.Dir1->lstPlaces->item(i)->text();
    // With a data directory set there are three places. At a start-up with no valid directory
    // there are only two.
    EXPECT_EQ(places, (QStringList{"Home", "Data Directory", "Computer"}));
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(DatapathWindowTest, OKWithoutTouchingKeepsTheDirectoryAndShortensTheCaption) {
    frmDatapath& f = OpenFromMenu();
    const std::string data = Vars().DataPath;
    f.cmdOK->click();
    Settle();
    EXPECT_EQ(Find<frmDatapath>(), nullptr);
    EXPECT_FALSE(Vars().FormLoaded[kFormDatapath]);
    EXPECT_EQ(Vars().DataPath, data);
    // After OK the title holds the data path in the Caption form.
    EXPECT_EQ(mdi_->windowTitle(), Caption(data));
    // Closing the window brings back the team selection window, and the teams file is open again.
    EXPECT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_TRUE(mdi_->mnuDataPath->isEnabled());
    EXPECT_TRUE(IsDataFileOpen(kTeamsFile));
}

TEST_F(DatapathWindowTest, AFolderClickedOnceIsTaken) {
    const std::string season = SeasonFolder("Lions");
    frmDatapath& f = OpenFromMenu();
    mdi_->activateWindow();
    // Choosing the season folder's parent makes the season folder a child row in the tree, ready
    // to be clicked.
    f.Dir1->SetPath(QString::fromStdString(season) + "/..");
    Settle();
    QTreeView* tree = f.Dir1->tvwFolders;
    auto* model = static_cast<QFileSystemModel*>(tree->model());
    // The tree loads and sorts the folders in the background, and keeps the chosen folder in
    // view until the user clicks: take the row once the folders are loaded and sorted, and click
    // it at once.
    const QModelIndex parent = model->index(QString::fromStdString(season + "/.."));
    // Counts the parent's subfolders on disk. WaitForSortedFolders waits until the model lists
    // that many and has sorted them, so the index taken below matches the row that is drawn.
    int folders = 0;
    for (const auto& entry : fs::directory_iterator(season + "/.."))
        folders += entry.is_directory() ? 1 : 0;
    ASSERT_TRUE(WaitForSortedFolders(*model, parent, folders));
    const QModelIndex index = model->index(QString::fromStdString(season));
    // scrollTo brings the row into view first, so that its visual rectangle lies inside the
    // viewport when the click lands on its centre.
    tree->scrollTo(index);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
    // One click is enough: the label shows the folder before OK is pressed.
    EXPECT_EQ(f.lblPathDesc->Path().toStdString(), season);
    f.cmdOK->click();
    Settle();
    EXPECT_EQ(Vars().DataPath, season + "/");
    // The name comes from the season folder's own teams file, so the team list was reloaded from
    // the new directory.
    EXPECT_EQ(ListedName(5), "Lions");
    EXPECT_EQ(mdi_->windowTitle(), Caption(season + "/"));
}

TEST_F(DatapathWindowTest, AnEmptyFolderGetsTheDefaultTeams) {
    const std::string empty = DataFolder() + "empty";
    fs::create_directories(empty);
    frmDatapath& f = OpenFromMenu();
    // SetPath returns whether the folder could be chosen, so a failure stops the test here.
    ASSERT_TRUE(f.Dir1->SetPath(QString::fromStdString(empty)));
    f.cmdOK->click();
    Settle();
    EXPECT_EQ(Vars().DataPath, empty + "/");
    // The empty folder gets a new teams file of 4000 bytes, which is 100 records of 40, named Team
    // 1 to Team 100.
    EXPECT_EQ(ReadFileBytes(empty + "/QZTEAMS.DAT").size(), 4000u);
    EXPECT_EQ(ListedName(1), "Team 1");
    EXPECT_EQ(ListedName(100), "Team 100");
}

TEST_F(DatapathWindowTest, FoldersThatCannotBeTheDataDirectoryAreRefused) {
    const std::string d = DataFolder();
    // Pads the path to 145 characters. For example, a 12-character data folder gets 133 x's, and
    // kept with its trailing '/' the data path would be 146 characters, over the 144 allowed.
    const std::string tooLong = d + std::string(145 - d.size(), 'x');  // 146 with its '/'
    const std::string blocked = d + "blocked";
    for (const std::string& folder : {tooLong, blocked})
        fs::create_directories(folder);
    // A directory under the teams file's name means the path exists but is not a file.
    fs::create_directories(blocked + "/QZTEAMS.DAT");  // a folder where the teams file should be
    struct Case {
        std::string folder;
        std::string message;
    } cases[] = {
        {tooLong,
         "Drive/Directory Error: The path of this folder is too long to be kept as the data "
         "directory (at most 144 characters). Select a folder with a shorter path."},
        {blocked, "Drive/Directory Error: Select valid data directory - " + blocked +
                      "/QZTEAMS.DAT is not a file"},
    };
    frmDatapath& f = OpenFromMenu();
    const std::string data = Vars().DataPath;
    // The same window is reused for both cases. Messages are cleared each time so that only this
    // case's message is compared, and after each refusal the window stays open and DataPath is
    // unchanged.
    for (const Case& c : cases) {
        host_.Messages.clear();
        ASSERT_TRUE(f.Dir1->SetPath(QString::fromStdString(c.folder)));
        f.cmdOK->click();
        Settle();
        EXPECT_EQ(MessageLines(host_), std::vector<std::string>{c.message});
        EXPECT_EQ(Find<frmDatapath>(), &f);
        EXPECT_EQ(Vars().DataPath, data);
    }
}

TEST_F(DatapathWindowTest, CancelKeepsTheDirectoryAndStillShortensTheCaption) {
    frmDatapath& f = OpenFromMenu();
    const std::string data = Vars().DataPath;
    // Choosing the root and then Cancel must throw the choice away.
    f.Dir1->SetPath("/");
    f.cmdCancel->click();
    Settle();
    EXPECT_EQ(Find<frmDatapath>(), nullptr);
    EXPECT_EQ(Vars().DataPath, data);
    // TeamsFileError holds ' ', the same value it has after a valid folder is taken at start-up,
    // unlike the 'E' it holds while the start-up window waits.
    EXPECT_EQ(Vars().TeamsFileError, ' ');
    EXPECT_EQ(mdi_->windowTitle(), Caption(data));
    EXPECT_NE(Find<frmSelectTeam>(), nullptr);
}

TEST_F(DatapathWindowTest, ADataDirectoryThatIsGoneOpensOnTheFolderAboveIt) {
    const std::string gone = DataFolder() + "gone/deeper/";
    fs::create_directories(gone);
    StartProgram();
    Find<frmSelectTeam>()->lstSelectTeam->clearSelection();  // no team files to open
    // DataPath is changed after start-up, so the program's files are already open from the real
    // data folder.
    Vars().DataPath = gone;
    // Removing "gone" also removes "deeper", so the window has to fall back to DataFolder, the
    // nearest folder still present.
    fs::remove_all(DataFolder() + "gone");
    mdi_->mnuDataPath->trigger();
    Settle();
    frmDatapath* f = Find<frmDatapath>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Dir1->Path().toStdString() + "/", DataFolder());
    EXPECT_EQ(f->lblPathDesc->Path().toStdString() + "/", DataFolder());
}

TEST_F(DatapathWindowTest, StartUpWithoutATeamsFileWaitsForAValidDirectory) {
    // The settings record names a missing folder, serialized to kSettingsLen bytes, so the
    // start-up finds no teams file and opens the window.
    WriteFileBytes(GetWindowsDir() + "CRQZ.INI",
                   ToBytes(DefaultSettingsRecord(DataFolder() + "gone/"), kSettingsLen));
    // The season folder is made before start-up so that it can be chosen once the window waits.
    const std::string season = SeasonFolder("Bears");
    StartProgram();
    frmDatapath* f = Find<frmDatapath>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{
                  "Drive/Directory Error: Select valid data directory - Path not found - " +
                  DataFolder() + "gone/QZTEAMS.DAT"});
    EXPECT_EQ(host_.Messages[0].Buttons, MsgButtons::OK);
    EXPECT_EQ(host_.Messages[0].Icon, MsgIcon::None);
    // With no usable data directory the window opens on the process's working directory.
    EXPECT_EQ(f->Dir1->Path(), QDir::currentPath());
    EXPECT_EQ(f->lblPathDesc->Path(), QDir::currentPath());
    // Cancel is disabled here, so only a valid folder can end the wait.
    EXPECT_FALSE(f->cmdCancel->isEnabled());
    // No data directory is offered, so only two places remain.
    EXPECT_EQ(f->Dir1->lstPlaces->count(), 2);  // no data directory to offer
    for (QAction* menu : mdi_->CommandMenus())
        EXPECT_FALSE(menu->isEnabled()) << menu->text().toStdString();
    // Exit and every Help entry stay enabled while the commands are disabled.
    EXPECT_TRUE(mdi_->mnuExitProgram->isEnabled());
    for (QAction* item : mdi_->mnuHelp->actions())
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();

    // Neither Escape in the tree nor closing the frame ends the wait: the window survives, and no
    // team selection window appears.
    QTest::keyClick(f->Dir1->tvwFolders, Qt::Key_Escape);
    f->Frame()->close();
    Settle();
    EXPECT_EQ(Find<frmDatapath>(), f);
    EXPECT_EQ(Find<frmSelectTeam>(), nullptr);

    f->Dir1->SetPath(QString::fromStdString(season));
    f->cmdOK->click();
    Settle();
    // Taking a valid folder adds no message to the one from start-up.
    EXPECT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(Find<frmDatapath>(), nullptr);
    EXPECT_EQ(Vars().TeamsFileError, ' ');
    EXPECT_EQ(Vars().DataPath, season + "/");
    EXPECT_EQ(mdi_->windowTitle(), Caption(season + "/"));
    ASSERT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_EQ(ListedName(5), "Bears");
    // After the load the first team is selected, and the commands are enabled again.
    EXPECT_TRUE(Find<frmSelectTeam>()->lstSelectTeam->item(0)->isSelected());
    EXPECT_TRUE(mdi_->mnuUpdateGames->isEnabled());
    EXPECT_TRUE(mdi_->mnuDataPath->isEnabled());
}

// A folder of the user's with a file under the journal's name and files named like the program's
// temporary files: taking it as the data directory, from the File menu or from the window of the
// start, changes none of them and makes only the teams file.
class TakingAUsersFolderTest : public DatapathWindowTest {
  protected:
    void SetUp() override {
        DatapathWindowTest::SetUp();
        // weakly_canonical is used because the folder does not exist yet, and
        // std::filesystem::canonical throws for a missing path.
        folder_ = fs::weakly_canonical(DataFolder() + "../users").string();
        fs::create_directories(folder_);
        for (const auto& [name, text] : kFiles)
            WriteFileBytes(folder_ + "/" + name, TextBytes(text));
    }
    void TearDown() override {
        // Restores the working directory that FromTheWindowOfTheStart changed, so that later tests
        // start where they expect.
        if (!startFolder_.isEmpty()) QDir::setCurrent(startFolder_);
        DatapathWindowTest::TearDown();
    }
    // Takes the folder with a real click on OK in the window.
    void Take(frmDatapath& f) {
        ASSERT_TRUE(f.Dir1->SetPath(QString::fromStdString(folder_)));
        // Click sends real mouse events to OK, unlike QPushButton::click.
        Click(f.cmdOK);
        Settle();
        ASSERT_EQ(Find<frmDatapath>(), nullptr);
    }
    // The folder holds the user's files as they were, and a new teams file of Team 1 .. Team 100.
    void ExpectOnlyTheTeamsFileMade() {
        // Reads every file in the folder, keyed by name, to compare them with what SetUp wrote.
        std::map<std::string, Bytes> files;
        for (const auto& entry : fs::directory_iterator(folder_))
            files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
        std::map<std::string, Bytes> expected;
        for (const auto& [name, text] : kFiles)
            expected[name] = TextBytes(text);
        // Exactly one file is new, and it must be the teams file.
        ASSERT_EQ(files.size(), expected.size() + 1);
        ASSERT_EQ(files.count("QZTEAMS.DAT"), 1u);
        EXPECT_EQ(files["QZTEAMS.DAT"].size(), 4000u);
        files.erase("QZTEAMS.DAT");
        EXPECT_EQ(files, expected);
        EXPECT_EQ(Vars().DataPath, folder_ + "/");
        EXPECT_EQ(ListedName(1), "Team 1");
        EXPECT_EQ(ListedName(100), "Team 100");
    }
    // These are the journal's name, two names like the program's temporary files and one plain
    // file.
    const std::map<std::string, std::string> kFiles = {
        {"QZCHANGE.JNL", "meeting notes"},
        {"QZGS1.DAT.tmp-new", "games of the user's"},
        {"CRQZ.INI.tmp-old", "settings of the user's"},
        {"notes.txt", "notes of the user's"},
    };
    std::string folder_;
    QString startFolder_;
};

TEST_F(TakingAUsersFolderTest, FromTheFileMenu) {
    Take(OpenFromMenu());
    ExpectOnlyTheTeamsFileMade();
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(TakingAUsersFolderTest, FromTheWindowOfTheStart) {
    // The data folder is missing: the window opens on the program's working folder.
    WriteFileBytes(GetWindowsDir() + "CRQZ.INI",
                   ToBytes(DefaultSettingsRecord(DataFolder() + "gone/"), kSettingsLen));
    // Saved so that TearDown can restore the working directory.
    startFolder_ = QDir::currentPath();
    // The start-up window opens on the working directory, so setting it to the user's folder makes
    // that folder the one shown at the start.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder_)));
    StartProgram();
    frmDatapath* f = Find<frmDatapath>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Dir1->Path().toStdString(), folder_);
    Take(*f);
    ExpectOnlyTheTeamsFileMade();
    // Only the start-up message appears: taking the folder adds none.
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{
                  "Drive/Directory Error: Select valid data directory - Path not found - " +
                  DataFolder() + "gone/QZTEAMS.DAT"});
}

// Every message about a program file that cannot be read, written or used names the file: the
// settings file ends the start with its message, a teams file that is no file opens the data
// directory window with its message.
TEST_F(DatapathWindowTest, MessagesAboutAFileNameTheFile) {
    const std::string ini = GetWindowsDir() + "CRQZ.INI";
    const std::string teams = DataFolder() + "QZTEAMS.DAT";
    const std::string missing = DataFolder() + "elsewhere/gone";
    // Makes a link to a path that does not exist, so the name is present but opening it fails with
    // "Path not found".
    const auto dangling = [&](const std::string& path) { fs::create_symlink(missing, path); };
    struct Row {
        std::string Case;
        std::string Path;
        std::function<void(const std::string&)> Make;
        std::string Message;
    };
    std::vector<Row> rows = {
        {"a link to a missing file as the settings file", ini, dangling,
         "Error: Unrecoverable Error - Path not found - " + ini},
        {"a link to a missing file as the teams file", teams, dangling,
         "Drive/Directory Error: Select valid data directory - Path not found - " + teams},
    };
    // Each kind puts something that is not a regular file at the path. It yields two rows, one for
    // the settings file and one for the teams file.
    for (const NoFileKind& kind : NoFileKinds()) {
        rows.push_back({kind.Name + " as the settings file", ini, kind.Make,
                        "Error: Unrecoverable Error - " + ini + " is not a file"});
        rows.push_back(
            {kind.Name + " as the teams file", teams, kind.Make,
             "Drive/Directory Error: Select valid data directory - " + teams + " is not a file"});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Case);
        // Each row starts from nothing: the program is closed, files are closed, variables are
        // reset, the data folder is rebuilt and a fresh settings file is written. Only then is the
        // row's path replaced.
        CloseProgram();
        CloseAllFilesQuietly();
        ResetVars();
        host_.Messages.clear();
        fs::remove_all(DataFolder());
        fs::create_directories(DataFolder());
        fs::remove(ini);
        WriteFileBytes(ini, ToBytes(DefaultSettingsRecord(DataFolder()), kSettingsLen));
        // Removes whatever is at the path so that Make can create there. For the settings rows
        // this deletes the settings file just written.
        fs::remove(row.Path);
        row.Make(row.Path);
        // Settings-file rows end the program with ProgramEnded status 1. Teams-file rows open the
        // data directory window instead. Either way, exactly one message is expected.
        try {
            StartProgram();
            EXPECT_NE(Find<frmDatapath>(), nullptr);
        } catch (const ProgramEnded& end) {
            EXPECT_EQ(end.Status, 1);
        }
        EXPECT_EQ(MessageLines(host_), std::vector<std::string>{row.Message});
    }
}

// While the data directory window of the start-up waits for a valid folder, no command of the
// main window runs but Exit and Help: not by its shortcut, not by the access keys of its menu and
// not by a click on its menu entry.
class StartUpDataDirectoryTest : public DesktopWindowTest {};

TEST_F(StartUpDataDirectoryTest, OnlyExitAndHelpRunWhileTheWindowWaits) {
    WriteFileBytes(GetWindowsDir() + "CRQZ.INI",
                   ToBytes(DefaultSettingsRecord(DataFolder() + "gone/"), kSettingsLen));
    StartProgram();
    // Points Help at the help folder in the source tree, so that Help can open a real page.
    Vars().HelpFilePath = (fs::path(TALLYARD_SOURCE_DIR) / "help" / kHelpFileName).string();
    frmDatapath* f = Find<frmDatapath>();
    ASSERT_NE(f, nullptr);
    // The main window must be active for shortcuts and access keys to reach its menus.
    ASSERT_TRUE(Activate(mdi_.get()));
    ASSERT_EQ(host_.Messages.size(), 1u);  // "Select valid data directory"
    // After each attempt it checks that the same window still waits. It is the only form loaded,
    // there is no new message, TeamsFileError is still 'E' and no popup menu is left open.
    const auto expectStillWaiting = [&](const std::string& what) {
        Settle();
        EXPECT_EQ(Find<frmDatapath>(), f) << what;
        EXPECT_EQ(LoadedForms().size(), 1u) << what;
        EXPECT_EQ(host_.Messages.size(), 1u) << what;
        EXPECT_EQ(Vars().TeamsFileError, 'E') << what;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << what;
    };

    for (Qt::Key key : {Qt::Key_P, Qt::Key_C, Qt::Key_R, Qt::Key_D, Qt::Key_K, Qt::Key_T, Qt::Key_G,
                        Qt::Key_E, Qt::Key_S, Qt::Key_U}) {
        // Focus goes back to the tree before each shortcut, since the previous attempt may have
        // moved it.
        f->Dir1->tvwFolders->setFocus(Qt::TabFocusReason);
        Press(key, Qt::ControlModifier);
        expectStillWaiting("Ctrl+" + QKeySequence(key).toString().toStdString());
    }

    const struct {
        Qt::Key Menu;
        std::vector<Qt::Key> Items;
    } accessKeys[] = {
        {Qt::Key_F, {Qt::Key_D, Qt::Key_B, Qt::Key_R}},
        {Qt::Key_R,
         {Qt::Key_P, Qt::Key_R, Qt::Key_D, Qt::Key_K, Qt::Key_T, Qt::Key_G, Qt::Key_E, Qt::Key_S}},
        {Qt::Key_U, {Qt::Key_G, Qt::Key_R, Qt::Key_T, Qt::Key_C, Qt::Key_D}},
        {Qt::Key_O, {Qt::Key_N}},
    };
    for (const auto& menu : accessKeys) {
        for (Qt::Key item : menu.Items) {
            const std::string keys = "Alt+" + QKeySequence(menu.Menu).toString().toStdString() +
                                     " " + QKeySequence(item).toString().toStdString();
            // Alt plus the menu's letter, then the item's letter, for every item of the File,
            // Report, Update and Options menus listed above.
            EXPECT_TRUE(PressMenu(mdi_.get(), menu.Menu, item)) << keys;
            expectStillWaiting(keys);
        }
    }

    QMenuBar* bar = mdi_->menuBar();
    // For each command it finds which of the four menus holds it. It opens that menu with a click
    // on the bar and waits for its popup, then clicks the entry.
    for (QAction* item : mdi_->CommandMenus()) {
        const std::string entry = item->text().toStdString();
        QMenu* menu = nullptr;
        for (QMenu* m : {mdi_->mnuFile, mdi_->mnuReport, mdi_->mnuUpdate, mdi_->mnuOptions}) {
            if (m->actions().contains(item)) menu = m;
        }
        ASSERT_NE(menu, nullptr) << entry;
        ClickAt(bar, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == menu; }))
            << entry;
        ClickAt(menu, menu->actionGeometry(item).center());
        // Escape closes one popup at a time, so it is repeated until none is open.
        while (QWidget* open = QApplication::activePopupWidget())
            QTest::keyClick(open, Qt::Key_Escape);
        ASSERT_TRUE(Activate(mdi_.get()));
        expectStillWaiting("a click on " + entry);
    }

    // Help opens its page beside the window.
    EXPECT_TRUE(PressMenu(mdi_.get(), Qt::Key_H, Qt::Key_O));
    ASSERT_NE(HelpWindow::Instance(), nullptr);
    EXPECT_TRUE(HelpWindow::Instance()->isVisible());
    EXPECT_EQ(QFileInfo(HelpWindow::Instance()->CurrentPage()).fileName(), "overview.html");
    HelpWindow::Instance()->close();
    expectStillWaiting("Help");

    // Exit ends the program.
    ASSERT_TRUE(Activate(mdi_.get()));
    // Ctrl+X ends the program through ProgramEnded with status 0. The unreadable settings file
    // above ends it with status 1.
    bool ended = false;
    try {
        Press(Qt::Key_X, Qt::ControlModifier);
    } catch (const ProgramEnded& end) {
        ended = true;
        EXPECT_EQ(end.Status, 0);
    }
    EXPECT_TRUE(ended);
}

}  // namespace
