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
#include <utility>
#include <vector>

#include "platform/FolderPicker.h"
#include "platform/OncePerFrame.h"
#include "shell/Backup.h"
#include "shell/Installation.h"
#include "shell/TeamFixture.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "store/SystemCalls.h"
#include "support/FaultyCalls.h"
#include "support/Journals.h"
#include "support/OrdinaryUser.h"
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
    EXPECT_EQ(b.lblPathDesc->Path(), data + "*.DAT");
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
    EXPECT_EQ(r.lblPathDesc->Path(), data);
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

// Notes the path that a path label shows each time it is painted, and when.
class PaintedPaths : public QObject {
  public:
    struct Paint {
        QString Path;
        qint64 At;
    };
    PaintedPaths(PathLabel* label, OncePerFrame::Clock clock)
        : label_(label), clock_(std::move(clock)) {
        label->installEventFilter(this);
    }
    std::vector<Paint> Paints;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::Paint)
            Paints.push_back({label_->Path(), clock_()});
        return false;
    }

  private:
    PathLabel* label_;
    OncePerFrame::Clock clock_;
};

// Calls through which time passes on a clock of the test's own as files are copied, however fast
// or slow the machine is: each file opened takes one step. Nothing is flushed for real.
class OpensTakeTime : public FaultyCalls {
  public:
    explicit OpensTakeTime(qint64 step) : step_(step) {}
    qint64 Now() const { return now_; }
    int Open(const std::string& path, int flags, mode_t mode) override {
        now_ += step_;
        return FaultyCalls::Open(path, flags, mode);
    }

  private:
    qint64 step_;
    qint64 now_ = 0;
};

// Frames counted by another clock for the life of a scope.
class FramesCountedBy {
  public:
    explicit FramesCountedBy(OncePerFrame::Clock clock) {
        OncePerFrame::SetClock(std::move(clock));
    }
    ~FramesCountedBy() { OncePerFrame::SetClock({}); }
    FramesCountedBy(const FramesCountedBy&) = delete;
    FramesCountedBy& operator=(const FramesCountedBy&) = delete;
};

// A back-up of many files shows each file as it is copied, but the label is painted at most once
// per frame of the screen, not once per file: with each file's copy taking a fraction of a frame,
// two paints of a file lie at least a frame apart.
TEST_F(BackupWindowTest, TheFileBeingBackedUpIsPaintedAtMostOncePerFrame) {
    StartProgram();
    const std::string data = Vars().DataPath;
    const std::string other = OtherFolder();
    constexpr int kTeams = 60;
    WriteFileBytes(data + "QZTEAMS.DAT", TeamsFileImage(5, "Owls"));
    for (int team = 1; team <= kTeams; ++team) {
        for (const char* kind : {"QZPN", "QZGS", "QZPS"})
            WriteFileBytes(data + kind + std::to_string(team) + ".DAT", Filled(201, 1));
    }
    frmBackup& b = Open(mdi_->mnuBackUp);
    ASSERT_TRUE(b.Dir1->SetPath(QString::fromStdString(other)));
    Settle();
    const qint64 frame = OncePerFrame::FrameNanoseconds(*b.lblPathDesc);
    OpensTakeTime calls(frame / 8);
    const auto now = [&calls] { return calls.Now(); };
    FramesCountedBy frames(now);
    PaintedPaths painted(b.lblPathDesc, now);
    {
        InstalledCalls installed(calls);
        QTest::mouseClick(b.cmdOK, Qt::LeftButton);
    }
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Back Up Complete: 181 files backed up!"});
    std::vector<PaintedPaths::Paint> files;
    for (const PaintedPaths::Paint& paint : painted.Paints) {
        if (paint.Path != QString::fromStdString(data + "*.DAT")) files.push_back(paint);
    }
    ASSERT_GT(files.size(), 1u);
    for (const PaintedPaths::Paint& paint : files)
        EXPECT_TRUE(paint.Path.startsWith(QString::fromStdString(data + "QZ")))
            << paint.Path.toStdString();
    std::size_t withinAFrame = 0;
    for (std::size_t i = 1; i < files.size(); ++i)
        withinAFrame += files[i].At - files[i - 1].At < frame;
    EXPECT_EQ(withinAFrame, 0u) << files.size() << " paints in " << calls.Now() / frame
                                << " frames";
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
         "The file " + other_ +
             "QZPN5.DAT can not be read. Nothing was restored. Select another folder."},
        {"restore into a read-only data directory", false, data_, perms(0555),
         "The program can not write to the data directory " + data_ + ". Nothing was restored."},
        {"back up a data file that cannot be read", true, data_ + "QZPN5.DAT", perms(0200),
         "The data file " + data_ + "QZPN5.DAT can not be read. Nothing was backed up."},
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

// A shared folder (open to all, with the sticky bit) in which the root user left files: an
// ordinary user cannot replace them, nor complete or undo the root user's change. The window
// refuses before it closes or copies anything, naming the file. A file of the root user's under
// the name of a new file of the program's stops nothing, and stays as it is.
TEST_F(BackupFolderFaultTest, AnotherUsersFilesInASharedFolderAreRefusedNamingTheFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to own files that the test user cannot change";
    const auto own = [](const std::string& path) {
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0) << path;
    };
    fs::permissions(other_, fs::perms(01777));
    // The ordinary user notes the folder in the settings folder while the back-up runs.
    fs::permissions(home_ + ".config/tallyard", fs::perms::all);
    own(other_ + "QZPN5.DAT");
    const std::string again = " Select another folder.";
    ExpectRefused(mdi_->mnuBackUp, "The program can not replace the file " + other_ +
                                       "QZTEAMS.DAT. Nothing was backed up." + again);

    own(other_ + "QZTEAMS.DAT");
    const Bytes leftOver = TeamsFileImage(5, "Left Over");
    WriteFileBytes(other_ + "QZTEAMS.DAT.tmp-new", leftOver);
    {
        AsOrdinaryUser nobody;
        EXPECT_EQ(BackupFolderProblem(other_, 'Y'), "");
        EXPECT_EQ(CopyBackupFiles('Y', other_), 2);
    }
    EXPECT_EQ(ReadFileBytes(other_ + "QZTEAMS.DAT"), TeamsFileImage(5, "Data Owls"));
    EXPECT_EQ(ReadFileBytes(other_ + "QZTEAMS.DAT.tmp-new"), leftOver);
    WriteFileBytes(other_ + "QZTEAMS.DAT", TeamsFileImage(5, "Other Owls"));
    fs::remove(other_ + "QZTEAMS.DAT.tmp-new");
    OpenDataFile(kTeamsFile);

    // The root user's whole journal: its change cannot be completed or undone.
    WriteFileBytes(other_ + "QZCHANGE.JNL", JournalImage({"D N QZPN5.DAT", "D N QZPN6.DAT"}));
    const std::string change = "The folder " + other_ +
                               " holds a change that the program can not complete or undo: it "
                               "can not change the file " +
                               other_ + "QZCHANGE.JNL. ";
    ExpectRefused(mdi_->mnuBackUp, change + "Nothing was backed up." + again);
    ExpectRefused(mdi_->mnuRestore, change + "Nothing was restored." + again);
    fs::remove(other_ + "QZCHANGE.JNL");

    // A restore into a shared data directory that holds the root user's teams file.
    fs::permissions(data_, fs::perms(01777));
    own(data_ + "QZPN5.DAT");
    ExpectRefused(mdi_->mnuRestore, "The program can not replace the data file " + data_ +
                                        "QZTEAMS.DAT. Nothing was restored.");
}

// Fails one step of a copy: the nth rename with an errno, or the first write of the journal
// with a full disk.
class FailingStep : public SystemCalls {
  public:
    FailingStep(int rename, int err) : rename_(rename), err_(err) {}
    int Rename(const std::string& from, const std::string& to) override {
        if (++renames_ == rename_) {
            errno = err_;
            return -1;
        }
        return SystemCalls::Rename(from, to);
    }
    int Open(const std::string& path, int flags, mode_t mode) override {
        const int fd = SystemCalls::Open(path, flags, mode);
        if (rename_ == 0 && path.find("QZCHANGE.JNL") != std::string::npos) journal_ = fd;
        return fd;
    }
    // A journal is written as a file without a name until it is whole.
    int OpenUnnamed(const std::string& folder, mode_t mode) override {
        const int fd = SystemCalls::OpenUnnamed(folder, mode);
        if (rename_ == 0) journal_ = fd;
        return fd;
    }
    ssize_t PWrite(int fd, const void* buf, std::size_t n, off_t offset) override {
        if (fd == journal_) {
            journal_ = -1;
            errno = ENOSPC;
            return -1;
        }
        return SystemCalls::PWrite(fd, buf, n, offset);
    }

  private:
    int rename_;
    int err_;
    int renames_ = 0;
    int journal_ = -1;
};

// The program ends part-way through a copy of ten files over ten older ones: the folder that was
// being written holds its old files again (and nothing beside them) when the program ends, and
// even at the message that ends it where that message offers no Retry.
TEST_F(BackupFolderFaultTest, AStepThatFailsPartWayLeavesTheFolderAsItWas) {
    // Each message names the file whose step failed, or the folder where nothing could be written.
    const struct Case {
        const char* What;
        bool BackUp;
        int Rename;  // 0: the first file written whole fails with a full disk
        std::string Message;
    } cases[] = {
        {"back-up, the 7th rename fails, Cancel", true, 7,
         "Error: Disk not ready - " + other_ + "QZGS2.DAT"},
        {"back-up, the 12th rename fails, Cancel", true, 12,
         "Error: Disk not ready - " + other_ + "QZPN5.DAT"},
        {"back-up onto a full disk", true, 0,
         "Error: Unrecoverable Error - Disk full - " + home_ + ".config/tallyard/"},
        {"restore, the 7th rename fails, Cancel", false, 7,
         "Error: Disk not ready - " + data_ + "QZGS2.DAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        WriteFileBytes(data_ + "QZTEAMS.DAT", TeamsFileImage(5, "Data Owls"));
        WriteFileBytes(other_ + "QZTEAMS.DAT", TeamsFileImage(5, "Other Owls"));
        for (int team = 1; team <= 3; ++team) {
            for (const char* kind : {"QZPN", "QZGS", "QZPS"}) {
                const std::string name = kind + std::to_string(team) + ".DAT";
                WriteFileBytes(data_ + name, Filled(200 * team, 'd'));
                WriteFileBytes(other_ + name, Filled(100 * team, 'o'));
            }
        }
        fs::remove(other_ + "QZPN5.DAT");
        frmBackup& f = Open(c.BackUp ? mdi_->mnuBackUp : mdi_->mnuRestore);
        ASSERT_TRUE(f.Dir1->SetPath(QString::fromStdString(other_)));
        const auto data = Contents(data_);
        const auto other = Contents(other_);
        const auto& written = c.BackUp ? other : data;
        const std::string& target = c.BackUp ? other_ : data_;
        host_.Messages.clear();
        if (c.Rename != 0) host_.Will(Answer::Cancel);
        bool asked = false;
        host_.OnAsk = [&](const Message& m) {
            if (m.Buttons != MsgButtons::OK) return;
            asked = true;
            EXPECT_EQ(Contents(target), written) << "at the message";
        };
        FailingStep failing(c.Rename, EIO);
        SetSystemCalls(&failing);
        EXPECT_THROW(QTest::mouseClick(f.cmdOK, Qt::LeftButton), ProgramEnded);
        SetSystemCalls(nullptr);
        host_.OnAsk = nullptr;
        EXPECT_EQ(MessageLines(host_), std::vector<std::string>{c.Message});
        EXPECT_EQ(asked, c.Rename == 0);
        EXPECT_EQ(Contents(data_), data);
        EXPECT_EQ(Contents(other_), other);

        // The program starts again.
        CloseProgram();
        CloseAllFilesQuietly();
        ResetVars();
        StartProgram();
    }
}

}  // namespace
