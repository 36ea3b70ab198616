// The main window: start-up, menus and the ways out of the program.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "shell/Installation.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/DataFiles.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "support_gui/WindowTest.h"

namespace {

// Needs no members of its own: start-up, Find and the settings helpers all come from WindowTest.
class FrmMDITest : public WindowTest {};

// Each action is rendered as a menu shows it, separators as "-" and a shortcut after a tab, e.g.
// "E&xit Program\tCtrl+X"; access-key ampersands stay in.
QStringList Captions(QMenu* menu) {
    QStringList list;
    for (QAction* a : menu->actions()) {
        list << (a->isSeparator()
                     ? "-"
                     : a->text() +
                           (a->shortcut().isEmpty() ? "" : "\t" + a->shortcut().toString()));
    }
    return list;
}

TEST_F(FrmMDITest, StartUpShowsTheCaptionAndTheTeamSelection) {
    FrmMDI& mdi = StartProgram();
    EXPECT_EQ(mdi.windowTitle().toStdString(),
              "Tallyard for Football 2.1.7 (Data Directory: " + Vars().DataPath + ")");
    EXPECT_TRUE(Vars().NoRecenter);
    EXPECT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_EQ(mdi.cmdExit->text(), "Exit Tallyard");
    EXPECT_FALSE(host_.Busy);
}

TEST_F(FrmMDITest, BadDataDirectoryLeavesOnlyExitAndHelp) {
    SettingsRecord s = DefaultSettingsRecord(DataFolder() + "gone/");
    // Settings that name a data folder that does not exist, so that start-up fails to find the
    // teams file.
    WriteFileBytes(GetWindowsDir() + "CRQZ.INI", ToBytes(s, kSettingsLen));
    FrmMDI& mdi = StartProgram();
    EXPECT_EQ(Vars().TeamsFileError, 'E');
    EXPECT_EQ(mdi.windowTitle(), "Tallyard for Football v2.1");
    EXPECT_EQ(Find<frmSelectTeam>(), nullptr);
    // Each command menu is disabled, leaving only the three actions below usable.
    for (QAction* menu : mdi.CommandMenus())
        EXPECT_FALSE(menu->isEnabled()) << menu->text().toStdString();
    for (QAction* on : {mdi.mnuExitProgram, mdi.mnuAbout, mdi.mnuGettingStarted}) {
        EXPECT_TRUE(on->isEnabled());
    }
}

TEST_F(FrmMDITest, MenuCaptionsAccessKeysAndShortcuts) {
    FrmMDI& mdi = StartProgram();
    EXPECT_EQ(Captions(mdi.mnuFile), (QStringList{"&Data Directory", "-", "&Back Up Files",
                                                  "&Restore Files", "-", "E&xit Program\tCtrl+X"}));
    EXPECT_EQ(Captions(mdi.mnuReport),
              (QStringList{"&Passing\tCtrl+P", "&Receiving\tCtrl+C", "Ru&shing\tCtrl+R",
                           "&Defense\tCtrl+D", "&Kicking\tCtrl+K", "Re&turns\tCtrl+T", "-",
                           "&Game Scores\tCtrl+G", "R&ecord\tCtrl+E", "-", "&Standings\tCtrl+S"}));
    EXPECT_EQ(Captions(mdi.mnuUpdate), (QStringList{"&Games\tCtrl+U", "&Roster", "&Team Name", "-",
                                                    "&Change Player Number", "&Delete Files"}));
    EXPECT_EQ(Captions(mdi.mnuOptions), (QStringList{"&Name Your Own"}));
    EXPECT_EQ(Captions(mdi.mnuHelp),
              (QStringList{"&Overview", "-", "&Passing Statistics", "Re&ceiving Statistics",
                           "&Defensive Statistics", "&Kicking Statistics", "Re&turn Statistics",
                           "-", "&Corvane Technical Support Website", "-", "&About"}));
    // Exactly five menus on the bar, the five whose items are checked above.
    EXPECT_EQ(mdi.menuBar()->actions().size(), 5);
}

TEST_F(FrmMDITest, EveryWayOutSavesTheSettingsAndSweepsEmptyFiles) {
    const std::string settings = GetWindowsDir() + "CRQZ.INI";
    // Three ways out in turn: File > Exit Program, the Exit button and closing the main window;
    // each must end the program with status 0.
    for (int way = 0; way < 3; ++way) {
        FrmMDI& mdi = StartProgram();
        // An empty data file that every way out must remove.
        WriteFileBytes(Vars().DataPath + "QZPN1.DAT", {});
        Vars().GameTypeNames[1] = "Way " + std::to_string(way);
        try {
            if (way == 0) mdi.mnuExitProgram->trigger();
            if (way == 1) mdi.cmdExit->click();
            if (way == 2) mdi.close();
            ADD_FAILURE() << "way " << way << " did not end the program";
        } catch (const ProgramEnded& end) {
            EXPECT_EQ(end.Status, 0);
        }
        const Bytes saved = ReadFileBytes(settings);
        ASSERT_EQ(saved.size(), kSettingsLen);
        SettingsRecord s;
        Decode(saved.data(), s);
        EXPECT_EQ(s.SaveMark, 100);
        // The name set at index 1 of the shared names is expected back in the saved record's first
        // slot.
        EXPECT_EQ(s.GameTypeNames[0], "Way " + std::to_string(way));
        EXPECT_FALSE(PathExists(Vars().DataPath + "QZPN1.DAT"));
        // The window, open files and shared values are reset so that the next way starts as a
        // fresh program.
        mdi_.reset();
        CloseAllFilesQuietly();
        ResetVars();
    }
}

TEST_F(FrmMDITest, ExitIsRefusedWhileTheExitButtonIsDisabled) {
    FrmMDI& mdi = StartProgram();
    mdi.cmdExit->setEnabled(false);  // as while a game is being entered
    mdi.mnuExitProgram->trigger();
    mdi.close();
    // A refused exit leaves the window open and the settings file byte for byte as it was
    // installed, so nothing is saved.
    EXPECT_TRUE(mdi.isVisible());
    EXPECT_EQ(ReadFileBytes(GetWindowsDir() + "CRQZ.INI"),
              ToBytes(DefaultSettingsRecord(DefaultDataFolder()), kSettingsLen));
}

}  // namespace

namespace {

// A plain child window of a chosen size.
class SizedForm : public ChildForm {
  public:
    SizedForm() { setFixedSize(300, 200); }
};

TEST_F(FrmMDITest, CenterFormPlacesAWindowHigherThanTheMiddleButNeverAboveTheTop) {
    FrmMDI& mdi = StartProgram();
    mdi.resize(1000, 800);
    Settle();
    SizedForm& form = Load<SizedForm>();
    form.Show();
    QWidget* frame = form.parentWidget();
    CenterForm(form);
    // 800 twips in pixels at the main window's vertical dots per inch: at 96 dpi, 800 × 96 / 1440
    // = 53.33, rounded to 53.
    const int twips800 = qRound(800 * mdi.logicalDpiY() / 1440.0);
    // Centred across the main window's frame: a 1000-wide frame and a 310-wide child frame give x
    // = (1000 − 310) / 2 = 345.
    EXPECT_EQ(frame->x(), (mdi.frameGeometry().width() - frame->width()) / 2);
    EXPECT_EQ(frame->y(), (mdi.frameGeometry().height() - frame->height()) / 2 - twips800);

    form.setFixedSize(300, 900);  // taller than the main window
    frame->adjustSize();
    CenterForm(form);
    // A child taller than the main window would get a negative y once raised by 800 twips, so it
    // is held at the top.
    EXPECT_EQ(frame->y(), 0);
}

TEST_F(FrmMDITest, ResizingRecentresTheActiveWindowOnlyAfterTheAboutWindowsOK) {
    FrmMDI& mdi = StartProgram();
    SizedForm& form = Load<SizedForm>();
    form.Show();
    QWidget* frame = form.parentWidget();
    frame->move(5, 5);
    mdi.resize(900, 700);
    Settle();
    EXPECT_EQ(frame->pos(), QPoint(5, 5));  // NoRecenter holds until About's OK

    // Cleared here by hand to stand in for the About window's OK, after which a resize centres the
    // active child again.
    Vars().NoRecenter = false;
    mdi.resize(1000, 760);
    Settle();
    EXPECT_NE(frame->pos(), QPoint(5, 5));
    EXPECT_EQ(frame->x(), (mdi.frameGeometry().width() - frame->width()) / 2);
}

}  // namespace
