// The back-up and restore window.

#include "shell/ui/frmBackup.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <filesystem>
#include <functional>
#include <map>

#include "platform/FolderPicker.h"
#include "shell/Installation.h"
#include "shell/TeamFixture.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

namespace fs = std::filesystem;

namespace {

class BackupWindowTest : public WindowTest {
  protected:
    frmBackup& Open(QAction* command) {
        if (!mdi_) StartProgram();
        command->trigger();
        Settle();
        frmBackup* f = Find<frmBackup>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    std::string OtherFolder() {
        const std::string folder = DataFolder() + "../backup";
        fs::create_directories(folder);
        return fs::canonical(folder).string();
    }
    QString ListedName(int team) {
        return Find<frmSelectTeam>()->lstSelectTeam->item(team - 1)->text();
    }
};

TEST_F(BackupWindowTest, TextsOfBothModes) {
    frmBackup& b = Open(StartProgram().mnuBackUp);
    const QString data = QString::fromStdString(Vars().DataPath);
    EXPECT_EQ(Vars().BackupMode, 'Y');
    EXPECT_TRUE(Vars().FormLoaded[kFormBackup]);
    EXPECT_EQ(b.windowTitle(), "Back Up Data Files");
    EXPECT_EQ(b.lblFrom->text(), "Back up data files:");
    EXPECT_EQ(b.lblPathDesc->text(), data + "*.DAT");
    EXPECT_EQ(b.lblTo->text(), "To:");
    EXPECT_EQ(b.lblNote->text(), "Backs up ALL team and player files.");
    EXPECT_EQ(b.Label5->text() + " " + b.Label6->text(), "WARNING: Will replace like named files!");
    EXPECT_EQ(b.Dir1->Path() + "/", data);
    for (QAction* menu : mdi_->CommandMenus())
        EXPECT_FALSE(menu->isEnabled());

    b.cmdCancel->click();
    Settle();
    frmBackup& r = Open(mdi_->mnuRestore);
    EXPECT_EQ(Vars().BackupMode, 'N');
    EXPECT_EQ(r.windowTitle(), "Restore Data Files");
    EXPECT_EQ(r.lblFrom->text(), "Restore data files to:");
    EXPECT_EQ(r.lblPathDesc->text(), data);
    EXPECT_EQ(r.lblTo->text(), "From:");
    EXPECT_EQ(r.lblNote->text(), "Restores team and player files.");
    EXPECT_EQ(r.Dir1->Path() + "/", data);
}

TEST_F(BackupWindowTest, TheDataDirectoryItselfIsRefused) {
    StartProgram();
    const std::string other = OtherFolder();
    fs::create_directory_symlink(Vars().DataPath, other + "/link");
    struct Case {
        QAction* command;
        std::string folder;
        std::string message;
    } cases[] = {
        {mdi_->mnuBackUp, "", "Invalid Directory: Can not back up to working directory"},
        {mdi_->mnuRestore, "", "Invalid Directory: Can not restore from working directory"},
        {mdi_->mnuBackUp, other + "/link",
         "Invalid Directory: Can not back up to working directory"},
        {mdi_->mnuRestore, other + "/link",
         "Invalid Directory: Can not restore from working directory"},
    };
    for (const Case& c : cases) {
        frmBackup& f = Open(c.command);
        if (!c.folder.empty()) {
            ASSERT_TRUE(f.Dir1->SetPath(QString::fromStdString(c.folder)));
        }
        const auto before = fs::last_write_time(Vars().DataPath + "QZTEAMS.DAT");
        host_.Messages.clear();
        f.cmdOK->click();
        Settle();
        EXPECT_EQ(MessageLines(host_), std::vector<std::string>{c.message});
        EXPECT_EQ(Find<frmBackup>(), &f);
        EXPECT_TRUE(IsDataFileOpen(kTeamsFile));  // nothing was closed for a copy
        EXPECT_EQ(fs::last_write_time(Vars().DataPath + "QZTEAMS.DAT"), before);
        f.cmdCancel->click();
        Settle();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(other), fs::directory_iterator()), 1);
}

TEST_F(BackupWindowTest, BackUpThenRestore) {
    StartProgram();
    const std::string data = Vars().DataPath;
    const std::string other = OtherFolder();
    WriteFileBytes(data + "QZTEAMS.DAT", TeamsFileImage(5, "Owls"));
    WriteFileBytes(data + "QZPN5.DAT", Filled(201, 5));
    WriteFileBytes(data + "QZPI5.DAT", {});

    frmBackup& b = Open(mdi_->mnuBackUp);
    ASSERT_TRUE(b.Dir1->SetPath(QString::fromStdString(other)));
    b.cmdOK->click();
    Settle();
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Back Up Complete: 2 files backed up!"});
    EXPECT_EQ(host_.Messages[0].Icon, MsgIcon::None);
    EXPECT_FALSE(host_.Busy);
    EXPECT_GE(host_.BusyChanges, 2);
    EXPECT_EQ(Find<frmBackup>(), nullptr);
    EXPECT_FALSE(Vars().FormLoaded[kFormBackup]);
    EXPECT_EQ(ReadFileBytes(other + "/QZPN5.DAT"), Filled(201, 5));
    EXPECT_FALSE(PathExists(other + "/QZPI5.DAT"));
    EXPECT_EQ(ListedName(5), "Owls");
    EXPECT_TRUE(IsDataFileOpen(kTeamsFile));
    EXPECT_TRUE(mdi_->mnuBackUp->isEnabled());

    // The data changes; the restore brings back the backed-up names.
    WriteFileBytes(data + "QZTEAMS.DAT", TeamsFileImage(5, "Hawks"));
    WriteFileBytes(data + "QZPN5.DAT", Filled(402, 9));
    frmBackup& r = Open(mdi_->mnuRestore);
    ASSERT_TRUE(r.Dir1->SetPath(QString::fromStdString(other)));
    host_.Messages.clear();
    r.cmdOK->click();
    Settle();
    EXPECT_EQ(MessageLines(host_), std::vector<std::string>{"Restore Complete: 2 files restored!"});
    EXPECT_EQ(ReadFileBytes(data + "QZTEAMS.DAT"), TeamsFileImage(5, "Owls"));
    EXPECT_EQ(ReadFileBytes(data + "QZPN5.DAT"), Filled(201, 5));
    EXPECT_EQ(Vars().TeamNames[5], FixedText<25>("Owls").Str());
    EXPECT_EQ(ListedName(5), "Owls");
}

TEST_F(BackupWindowTest, TheOtherFolderIsShownBesideToAndFromAndFollowsTheTree) {
    StartProgram();
    ASSERT_TRUE(Activate(mdi_.get()));
    const std::string home = fs::canonical(QDir::homePath().toStdString()).string();
    WriteFileBytes(home + "/QZTEAMS.DAT", TeamsFileImage(5, "Home Owls"));
    const std::string data = Vars().DataPath;
    for (QAction* command : {mdi_->mnuBackUp, mdi_->mnuRestore}) {
        frmBackup& f = Open(command);
        EXPECT_EQ(f.lblDirDesc->text().toStdString() + "/", data);
        // A click on a place, then the arrow keys in the tree.
        QListWidget* places = f.Dir1->lstPlaces;
        QTest::mouseClick(places->viewport(), Qt::LeftButton, {},
                          places->visualItemRect(places->item(0)).center());
        EXPECT_EQ(f.lblDirDesc->text().toStdString(), home);
        QTreeView* tree = f.Dir1->tvwFolders;
        tree->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tree, Qt::Key_Down);
        EXPECT_NE(f.lblDirDesc->text().toStdString(), home);
        EXPECT_EQ(f.lblDirDesc->text(), f.Dir1->Path());
        QTest::keyClick(tree, Qt::Key_Up);
        EXPECT_EQ(f.lblDirDesc->text().toStdString(), home);
        if (command == mdi_->mnuBackUp) {
            f.cmdCancel->click();
            Settle();
        }
    }
    // OK takes the folder shown: the restore reads the home folder's teams file.
    QTest::mouseClick(Find<frmBackup>()->cmdOK, Qt::LeftButton);
    Settle();
    EXPECT_EQ(MessageLines(host_), std::vector<std::string>{"Restore Complete: 1 files restored!"});
    EXPECT_EQ(ListedName(5), "Home Owls");
}

TEST_F(BackupWindowTest, CancelCopiesNothing) {
    StartProgram();
    const std::string other = OtherFolder();
    frmBackup& f = Open(mdi_->mnuBackUp);
    ASSERT_TRUE(f.Dir1->SetPath(QString::fromStdString(other)));
    f.cmdCancel->click();
    Settle();
    EXPECT_EQ(Find<frmBackup>(), nullptr);
    EXPECT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_TRUE(fs::is_empty(other));
    EXPECT_TRUE(host_.Messages.empty());
}

// Permissions bind every user but root: run as root, the test lets the program act as the user
// "nobody" while OK runs.
class AsOrdinaryUser {
  public:
    AsOrdinaryUser() {
        if (::geteuid() != 0) return;
        switched_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
        EXPECT_TRUE(switched_);
    }
    ~AsOrdinaryUser() {
        if (!switched_) return;
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
    }

  private:
    bool switched_ = false;
};

// Back-ups and restores between folders of Cyrillic names (a home folder "Дмитрий" holds the
// settings, the data directory and the other folder), open to every user but where a case locks.
class BackupFolderFaultTest : public BackupWindowTest {
  protected:
    void SetUp() override {
        BackupWindowTest::SetUp();
        fs::permissions(root_.Path(), fs::perms::all);
        home_ = UseCyrillicHome(root_.Path());
        ASSERT_TRUE(InstallDefaultSettingsIfMissing());
        StartProgram();
        data_ = Vars().DataPath;
        ASSERT_EQ(data_, home_ + ".local/share/tallyard/");
        other_ = home_ + "\xD0\xA0\xD0\xB5\xD0\xB7\xD0\xB5\xD1\x80\xD0\xB2/";  // "Резерв"
        fs::create_directories(other_);
        WriteFileBytes(data_ + "QZTEAMS.DAT", TeamsFileImage(5, "Data Owls"));
        WriteFileBytes(data_ + "QZPN5.DAT", Filled(201, 5));
        WriteFileBytes(other_ + "QZTEAMS.DAT", TeamsFileImage(5, "Other Owls"));
        WriteFileBytes(other_ + "QZPN5.DAT", Filled(201, 6));
    }

    // Every file of a folder with its bytes.
    static std::map<std::string, Bytes> Contents(const std::string& folder) {
        std::map<std::string, Bytes> all;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            all[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
        return all;
    }

    // Chooses the folder, clicks OK as an ordinary user and expects the refusal with nothing
    // closed or copied and the window still open.
    void ExpectRefused(QAction* command, const std::string& message) {
        frmBackup& f = Open(command);
        ASSERT_TRUE(f.Dir1->SetPath(QString::fromStdString(other_)));
        const auto data = Contents(data_);
        const auto other = Contents(other_);
        host_.Messages.clear();
        {
            AsOrdinaryUser nobody;
            QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        }
        Settle();
        EXPECT_EQ(MessageLines(host_), std::vector<std::string>{"Invalid Directory: " + message});
        EXPECT_EQ(Find<frmBackup>(), &f);
        EXPECT_TRUE(IsDataFileOpen(kTeamsFile));
        EXPECT_EQ(Contents(data_), data);
        EXPECT_EQ(Contents(other_), other);
        QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
        Settle();
    }

    TempFolder root_;
    std::string home_;
    std::string data_;
    std::string other_;
};

TEST_F(BackupFolderFaultTest, FoldersThatCannotBeReadOrWrittenAreRefusedBeforeCopying) {
    using fs::perms;
    const std::string cannotWrite = "The program can not write to the folder " + other_ +
                                    ". Nothing was backed up. Select another folder.";
    const std::string cannotRead = "The data files in the folder " + other_ +
                                   " can not be read. Nothing was restored. Select another folder.";
    const struct Case {
        const char* what;
        bool backUp;
        std::string locked;
        perms mode;
        std::string message;
    } cases[] = {
        {"back up to a read-only folder", true, other_, perms(0555), cannotWrite},
        {"restore from a folder that cannot be listed", false, other_, perms(0311), cannotRead},
        {"restore a file that cannot be read", false, other_ + "QZPN5.DAT", perms(0200),
         cannotRead},
        {"restore into a read-only data directory", false, data_, perms(0555),
         "The program can not write to the data directory " + data_ + ". Nothing was restored."},
        {"back up a data file that cannot be read", true, data_ + "QZPN5.DAT", perms(0200),
         "The data files in the data directory " + data_ +
             " can not be read. Nothing was backed up."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const perms before = fs::status(c.locked).permissions();
        fs::permissions(c.locked, c.mode);
        ExpectRefused(c.backUp ? mdi_->mnuBackUp : mdi_->mnuRestore, c.message);
        fs::permissions(c.locked, before);
    }

    // Nothing was lost: the program goes on, and a back-up to a folder it can write works.
    frmBackup& f = Open(mdi_->mnuBackUp);
    ASSERT_TRUE(f.Dir1->SetPath(QString::fromStdString(other_)));
    host_.Messages.clear();
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    Settle();
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Back Up Complete: 2 files backed up!"});
    EXPECT_EQ(ReadFileBytes(other_ + "QZTEAMS.DAT"), TeamsFileImage(5, "Data Owls"));
}

TEST_F(BackupFolderFaultTest, ADataDirectoryThatIsGoneIsRefused) {
    // No team selected: the menu commands open a selected team's files before the window opens.
    Find<frmSelectTeam>()->lstSelectTeam->clearSelection();
    fs::remove_all(data_);
    for (const auto& [command, nothing] : {std::pair{mdi_->mnuBackUp, "Nothing was backed up."},
                                           std::pair{mdi_->mnuRestore, "Nothing was restored."}}) {
        frmBackup& f = Open(command);
        ASSERT_TRUE(f.Dir1->SetPath(QString::fromStdString(other_)));
        host_.Messages.clear();
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        Settle();
        EXPECT_EQ(MessageLines(host_),
                  std::vector<std::string>{"Invalid Directory: The data directory " + data_ +
                                           " no longer exists. " + nothing});
        EXPECT_EQ(Find<frmBackup>(), &f);
        EXPECT_FALSE(PathExists(data_));
        QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
        Settle();
    }
    EXPECT_EQ(ReadFileBytes(other_ + "QZTEAMS.DAT"), TeamsFileImage(5, "Other Owls"));
}

}  // namespace
