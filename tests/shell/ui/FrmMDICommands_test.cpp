// The command menus when no team is open: with no team selected, while start-up is still running
// and when the data directory of the settings cannot be used; the team selection, which cannot be
// closed and keeps its teams across every command; and which team a selection opens.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <filesystem>

#include "entry/ui/frmGameMenu.h"
#include "platform/FolderPicker.h"
#include "platform/Forms.h"
#include "services/SystemHelpers.h"
#include "shell/Installation.h"
#include "shell/ui/frmBackup.h"
#include "shell/ui/frmBegScreen.h"
#include "shell/ui/frmDatapath.h"
#include "shell/ui/frmNameYourOwn.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

namespace fs = std::filesystem;

namespace {

//            Dir Bak Res Pas Rcv Rsh Def Kck Ret Std Rec Scr Gam Ros Nam Num Del NYO
const std::vector<bool> kNoTeam = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
const std::vector<bool> kOneTeam = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1};

// The commands that need no team, by their menu keys, and the windows they open.
struct CommandWithoutATeam {
    Qt::Key Menu, Item;
    std::function<ChildForm*()> Window;
};

std::vector<CommandWithoutATeam> CommandsWithoutATeam() {
    return {
        {Qt::Key_F, Qt::Key_D, [] { return static_cast<ChildForm*>(Find<frmDatapath>()); }},
        {Qt::Key_F, Qt::Key_B, [] { return static_cast<ChildForm*>(Find<frmBackup>()); }},
        {Qt::Key_F, Qt::Key_R, [] { return static_cast<ChildForm*>(Find<frmBackup>()); }},
        {Qt::Key_O, Qt::Key_N, [] { return static_cast<ChildForm*>(Find<frmNameYourOwn>()); }},
    };
}

class CommandsWithoutATeamTest : public WindowTest {
  protected:
    std::vector<bool> MenuStates() const {
        std::vector<bool> states;
        for (QAction* a : mdi_->CommandMenus())
            states.push_back(a->isEnabled());
        return states;
    }

    // Clicks the Cancel button of a window.
    static void ClickCancel(QWidget* window) {
        ASSERT_NE(window, nullptr);
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == "Cancel") {
                QTest::mouseClick(button, Qt::LeftButton);
                Settle();
                return;
            }
        }
        ADD_FAILURE() << "no Cancel button";
    }

    // A shortcut key pressed in the main window.
    void Shortcut(Qt::Key key) {
        mdi_->activateWindow();
        QTest::keyClick(mdi_.get(), key, Qt::ControlModifier);
        Settle();
    }

    // Where the close box of a child window's title bar is, or would be if it had one.
    static QRect CloseBoxRect(QMdiSubWindow* frame) {
        QStyleOptionTitleBar option;
        option.initFrom(frame);
        option.titleBarFlags =
            frame->windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        option.titleBarState = frame->windowState();
        option.subControls = QStyle::SC_All;
        option.state |= QStyle::State_Active;
        const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame);
        option.rect = QRect(0, 0, frame->width(), height);
        return frame->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                              QStyle::SC_TitleBarCloseButton, frame);
    }

    // Clicks the close box in the title bar of a child window (or the place where it would be).
    static void ClickCloseBox(QMdiSubWindow* frame) {
        const QRect box = CloseBoxRect(frame);
        ASSERT_TRUE(box.isValid());
        // The frame takes the control under the mouse from the last move.
        QTest::mouseMove(frame, frame->rect().center());
        QTest::mouseMove(frame, box.center());
        QTest::mouseClick(frame, Qt::LeftButton, {}, box.center());
    }

    // Selects the given teams with the mouse: a click on the first, Ctrl+click on the others;
    // with no team given, Ctrl+click on the selected ones (which leaves none selected).
    static void ClickTeams(const std::vector<int>& teams) {
        QListWidget* list = Find<frmSelectTeam>()->lstSelectTeam;
        if (teams.empty()) {
            for (QListWidgetItem* item : list->selectedItems())
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  list->visualItemRect(item).center());
            return;
        }
        bool first = true;
        for (int t : teams) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton,
                              first ? Qt::KeyboardModifiers() : Qt::ControlModifier,
                              list->visualItemRect(list->item(t - 1)).center());
            first = false;
        }
    }

    // The teams selected in the team selection (1 .. 100).
    static std::vector<int> SelectedTeams() {
        std::vector<int> teams;
        const std::vector<bool> items = Find<frmSelectTeam>()->SelectedItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]) teams.push_back(static_cast<int>(i) + 1);
        return teams;
    }

    // Every command of the menus, by its keys, with no team open: the ones that need a team do
    // nothing; the others open their windows, whose Cancel returns to the team selection, with
    // the teams it had.
    void EveryCommandIsSafe() {
        const std::vector<int> selected = SelectedTeams();
        const struct {
            Qt::Key Key;
            bool ByMenu;  // false: Ctrl and the key
            Qt::Key Menu;
        } teamCommands[] = {
            {Qt::Key_P, false, {}},       {Qt::Key_C, false, {}},
            {Qt::Key_R, false, {}},       {Qt::Key_D, false, {}},
            {Qt::Key_K, false, {}},       {Qt::Key_T, false, {}},
            {Qt::Key_G, false, {}},       {Qt::Key_E, false, {}},
            {Qt::Key_S, false, {}},       {Qt::Key_U, false, {}},
            {Qt::Key_G, true, Qt::Key_U}, {Qt::Key_R, true, Qt::Key_U},
            {Qt::Key_T, true, Qt::Key_U}, {Qt::Key_C, true, Qt::Key_U},
            {Qt::Key_D, true, Qt::Key_U}, {Qt::Key_P, true, Qt::Key_R},
            {Qt::Key_G, true, Qt::Key_R}, {Qt::Key_E, true, Qt::Key_R},
        };
        for (const auto& c : teamCommands) {
            if (c.ByMenu)
                PressMenu(mdi_.get(), c.Menu, c.Key);
            else
                Shortcut(c.Key);
            EXPECT_EQ(LoadedForms().size(), 1u) << "key " << c.Key;
            EXPECT_NE(Find<frmSelectTeam>(), nullptr) << "key " << c.Key;
            EXPECT_EQ(MenuStates(), kNoTeam);
        }
        EXPECT_FALSE(IsDataFileOpen(kRosterFile));
        EXPECT_FALSE(IsDataFileOpen(kGamesFile));

        // The commands that need no team: each window opens and its Cancel leads back to the
        // team selection, with the teams it had.
        for (const CommandWithoutATeam& c : CommandsWithoutATeam()) {
            PressMenu(mdi_.get(), c.Menu, c.Item);
            ChildForm* window = c.Window();
            ASSERT_NE(window, nullptr) << "menu key " << c.Menu << " item " << c.Item;
            EXPECT_EQ(Find<frmSelectTeam>(), nullptr);
            ClickCancel(window);
            ASSERT_NE(Find<frmSelectTeam>(), nullptr);
            EXPECT_EQ(SelectedTeams(), selected);
            EXPECT_EQ(MenuStates(), kNoTeam);
        }
        EXPECT_TRUE(host_.Messages.empty());
    }
};

TEST_F(CommandsWithoutATeamTest, TheTeamSelectionCannotBeClosed) {
    // Its close box (none is drawn: the title bar there looks like the rest of the bar), Ctrl+W
    // and Ctrl+F4 leave the team selection on show with its teams and their commands.
    StartProgram();
    frmSelectTeam* selection = Find<frmSelectTeam>();
    ASSERT_NE(selection, nullptr);
    QMdiSubWindow* frame = selection->Frame();
    const QRect box = CloseBoxRect(frame);
    const QImage bar = frame->grab().toImage();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ASSERT_EQ(bar.pixel(x, y), bar.pixel(box.left() - 4, y)) << "close box drawn";
    }
    for (int way = 0; way < 3; ++way) {
        ClickTeams({way + 2});
        EXPECT_EQ(MenuStates(), kOneTeam);
        QListWidget* list = selection->lstSelectTeam;
        if (way == 0) ClickCloseBox(frame);
        if (way == 1) QTest::keyClick(list, Qt::Key_W, Qt::ControlModifier);
        if (way == 2) QTest::keyClick(list, Qt::Key_F4, Qt::ControlModifier);
        Settle();
        ASSERT_EQ(Find<frmSelectTeam>(), selection) << "way " << way;
        EXPECT_TRUE(frame->isVisible()) << "way " << way;
        EXPECT_EQ(SelectedTeams(), std::vector<int>{way + 2}) << "way " << way;
        EXPECT_EQ(MenuStates(), kOneTeam) << "way " << way;
    }
    // Its system menu offers no Close either.
    for (QAction* action : frame->systemMenu()->actions())
        EXPECT_FALSE(action->isVisible() && action->isEnabled() && action->text() == "&Close");
}

TEST_F(CommandsWithoutATeamTest, EveryCommandIsSafeWithNoTeamSelected) {
    StartProgram();
    ClickTeams({});
    Settle();
    ASSERT_TRUE(SelectedTeams().empty());
    EveryCommandIsSafe();
    // The way out still saves the settings.
    Vars().GameTypeNames[2] = "Kept";
    try {
        Shortcut(Qt::Key_X);
        ADD_FAILURE() << "Exit Program did not end the program";
    } catch (const ProgramEnded& end) {
        EXPECT_EQ(end.Status, 0);
    }
    const Bytes saved = ReadFileBytes(GetWindowsDir() + "CRQZ.INI");
    ASSERT_EQ(saved.size(), kSettingsLen);
    SettingsRecord s;
    Decode(saved.data(), s);
    EXPECT_EQ(s.GameTypeNames[1], "Kept");
}

TEST_F(CommandsWithoutATeamTest, AfterACommandTheSelectionKeepsItsTeam) {
    // A command ran for team 4; the team selection shown again cannot be closed: the next
    // command that needs no team finds team 4 chosen, and the team commands stay with it.
    StartProgram();
    ClickTeams({4});
    PressMenu(mdi_.get(), Qt::Key_F, Qt::Key_B);
    ClickCancel(Find<frmBackup>());
    ClickCloseBox(Find<frmSelectTeam>()->Frame());
    Settle();
    ASSERT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_EQ(MenuStates(), kOneTeam);
    PressMenu(mdi_.get(), Qt::Key_O, Qt::Key_N);
    ClickCancel(Find<frmNameYourOwn>());
    ASSERT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_EQ(SelectedTeams(), std::vector<int>{4});
    EXPECT_EQ(MenuStates(), kOneTeam);
    Shortcut(Qt::Key_U);
    ASSERT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_EQ(Vars().TeamFileNo, "4");
}

TEST_F(CommandsWithoutATeamTest, TheSelectedTeamsStaySelectedAcrossEveryCommand) {
    // Each command by its keys, left by Esc (or OK where said): the team selection comes back
    // with the teams that were selected when the command started.
    StartProgram();
    const struct {
        const char* Name;
        Qt::Key Menu;  // Qt::Key_unknown: Ctrl and the key
        Qt::Key Key;
        std::vector<int> Teams;
        bool Modal = false;
    } commands[] = {
        {"Data Directory", Qt::Key_F, Qt::Key_D, {2, 4}},
        {"Back Up Files", Qt::Key_F, Qt::Key_B, {2, 4}},
        {"Restore Files", Qt::Key_F, Qt::Key_R, {7}},
        {"Passing", Qt::Key_unknown, Qt::Key_P, {2, 4}},
        {"Receiving", Qt::Key_unknown, Qt::Key_C, {3}},
        {"Rushing", Qt::Key_unknown, Qt::Key_R, {2, 4}},
        {"Defense", Qt::Key_unknown, Qt::Key_D, {2, 4}},
        {"Kicking", Qt::Key_unknown, Qt::Key_K, {2, 4}},
        {"Returns", Qt::Key_unknown, Qt::Key_T, {2, 4}},
        {"Game Scores", Qt::Key_unknown, Qt::Key_G, {3}},
        {"Record", Qt::Key_unknown, Qt::Key_E, {3}},
        {"Standings", Qt::Key_unknown, Qt::Key_S, {2, 4, 9}},
        {"Games", Qt::Key_unknown, Qt::Key_U, {2, 4}},
        {"Roster", Qt::Key_U, Qt::Key_R, {2, 4}, true},
        {"Team Name", Qt::Key_U, Qt::Key_T, {2, 4}},
        {"Change Player Number", Qt::Key_U, Qt::Key_C, {2, 4}},
        {"Delete Files", Qt::Key_U, Qt::Key_D, {2, 4}},
        {"Name Your Own", Qt::Key_O, Qt::Key_N, {2, 4}},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.Name);
        ClickTeams(c.Teams);
        ASSERT_EQ(SelectedTeams(), c.Teams);
        if (c.Modal) PushModalScript([](QDialog&) { Press(Qt::Key_Escape); });
        if (c.Menu == Qt::Key_unknown)
            Shortcut(c.Key);
        else
            PressMenu(mdi_.get(), c.Menu, c.Key);
        if (!c.Modal) {
            ASSERT_EQ(Find<frmSelectTeam>(), nullptr) << "the command did not run";
            Press(Qt::Key_Escape);
            Settle();
        }
        ASSERT_NE(Find<frmSelectTeam>(), nullptr);
        EXPECT_EQ(SelectedTeams(), c.Teams);
        EXPECT_EQ(Find<frmSelectTeam>()->lstSelectTeam->currentRow(), c.Teams.front() - 1);
    }
    // Data Directory taken with OK, and the About window, keep them too.
    PressMenu(mdi_.get(), Qt::Key_F, Qt::Key_D);
    QTest::mouseClick(Find<frmDatapath>()->cmdOK, Qt::LeftButton);
    Settle();
    ASSERT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_EQ(SelectedTeams(), std::vector<int>({2, 4}));
    PressMenu(mdi_.get(), Qt::Key_H, Qt::Key_A);
    ASSERT_NE(Find<frmBegScreen>(), nullptr);
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(Find<frmBegScreen>(), nullptr);
    ASSERT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_EQ(SelectedTeams(), std::vector<int>({2, 4}));
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(CommandsWithoutATeamTest, AMovedDataDirectoryLeavesTheCommandsThatRepairIt) {
    // A team is selected; the data directory is moved away behind the program's back.
    StartProgram();
    QListWidget* list = Find<frmSelectTeam>()->lstSelectTeam;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(MenuStates(), kOneTeam);
    const std::string data = Vars().DataPath;
    const std::string moved = data.substr(0, data.size() - 1) + "-moved";
    fs::rename(data, moved);
    host_.Messages.clear();

    // The commands that need no team open their windows without the team's files; Cancel leads
    // back to the team selection, with the team still selected.
    for (const CommandWithoutATeam& c : CommandsWithoutATeam()) {
        PressMenu(mdi_.get(), c.Menu, c.Item);
        ChildForm* window = c.Window();
        ASSERT_NE(window, nullptr) << "menu key " << c.Menu << " item " << c.Item;
        ClickCancel(window);
        ASSERT_NE(Find<frmSelectTeam>(), nullptr);
        EXPECT_TRUE(Find<frmSelectTeam>()->lstSelectTeam->item(0)->isSelected());
    }
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_FALSE(IsDataFileOpen(kRosterFile));
    EXPECT_FALSE(fs::exists(data));

    // Data Directory takes the folder where it now lies, and the team's commands work again.
    PressMenu(mdi_.get(), Qt::Key_F, Qt::Key_D);
    frmDatapath* f = Find<frmDatapath>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->Dir1->SetPath(QString::fromStdString(moved)));
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(Vars().DataPath, moved + "/");
    ASSERT_NE(Find<frmSelectTeam>(), nullptr);
    list = Find<frmSelectTeam>()->lstSelectTeam;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    Shortcut(Qt::Key_U);
    EXPECT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_TRUE(IsDataFileOpen(kGamesFile));
    EXPECT_FALSE(fs::exists(data));
}

// A program folder that asks for the one-time move, so that start-up processes pending events;
// the user clicks and types into the main window meanwhile.
class StartUpTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        const std::string standard = root_.Path() + "opt/Corvane Software/Tallyard for Football";
        fs::create_directories(standard + "/help");
        fs::create_directories(root_.Path() + "var/opt");
        WriteFileBytes(standard + "/movefile.txt", TextBytes("move"));
        WriteFileBytes(standard + "/readme.txt", TextBytes("readme"));
        SetSpecialFolderRoots(root_.Path() + "opt", root_.Path() + "var/opt");
        SetRunningProgramFolder(standard);
        // Data files made by a command before the data directory is known would land in the
        // current folder.
        previous_ = fs::current_path();
        fs::create_directories(root_.Path() + "current");
        fs::current_path(root_.Path() + "current");
        settings_ = ReadFileBytes(GetWindowsDir() + "CRQZ.INI");
        Vars().DataPath.clear();
        Vars().FormatPath.clear();
    }
    void TearDown() override {
        host_.OnProcessEvents = nullptr;
        fs::current_path(previous_);
        SetRunningProgramFolder("");
        SetSpecialFolderRoots("", "");
        WindowTest::TearDown();
    }

    TempFolder root_;
    fs::path previous_;
    Bytes settings_;
};

TEST_F(StartUpTest, NoCommandRunsBeforeStartUpHasFinished) {
    mdi_ = std::make_unique<FrmMDI>();
    mdi_->show();
    int calls = 0;
    host_.OnProcessEvents = [&] {
        if (++calls != 1) return;
        // While the first entry moves: the Exit button, the main window's close box, Exit
        // Program, Data Directory and Name Your Own by their keys, and Help.
        QTest::mouseClick(mdi_->cmdExit, Qt::LeftButton);
        mdi_->close();
        mdi_->activateWindow();
        QTest::keyClick(mdi_.get(), Qt::Key_X, Qt::ControlModifier);
        for (auto keys : {std::pair{Qt::Key_F, Qt::Key_D}, std::pair{Qt::Key_O, Qt::Key_N},
                          std::pair{Qt::Key_F, Qt::Key_B}, std::pair{Qt::Key_H, Qt::Key_A}}) {
            QTest::keyClick(mdi_.get(), keys.first, Qt::AltModifier);
            if (QWidget* popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, keys.second);
            while (QWidget* open = QApplication::activePopupWidget())
                QTest::keyClick(open, Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
    };
    mdi_->MDIForm_Load();
    Settle();
    EXPECT_GT(calls, 1);
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(ReadFileBytes(GetWindowsDir() + "CRQZ.INI"), settings_);
    EXPECT_TRUE(fs::is_empty(root_.Path() + "current"));
    EXPECT_EQ(Find<frmDatapath>(), nullptr);
    EXPECT_EQ(Find<frmNameYourOwn>(), nullptr);
    EXPECT_EQ(Find<frmBackup>(), nullptr);
    EXPECT_EQ(Find<frmBegScreen>(), nullptr);
    EXPECT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_TRUE(
        fs::exists(root_.Path() + "var/opt/Corvane Software/Tallyard for Football/readme.txt"));
    // Once start-up has finished, the commands work.
    mdi_->activateWindow();
    QTest::keyClick(mdi_.get(), Qt::Key_O, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
    Settle();
    EXPECT_NE(Find<frmNameYourOwn>(), nullptr);
}

// The data directory of the settings cannot be used at start-up.
class BadDataDirectoryTest : public CommandsWithoutATeamTest {
  protected:
    void SetUp() override {
        CommandsWithoutATeamTest::SetUp();
        WriteFileBytes(GetWindowsDir() + "CRQZ.INI",
                       ToBytes(DefaultSettingsRecord(DataFolder() + "gone/"), kSettingsLen));
    }
};

TEST_F(BadDataDirectoryTest, OnlyTheDataDirectoryWindowLeadsOnToTheTeams) {
    StartProgram();
    frmDatapath* f = Find<frmDatapath>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(MenuStates(), std::vector<bool>(18, false));
    EXPECT_TRUE(mdi_->mnuExitProgram->isEnabled());
    EXPECT_EQ(Find<frmSelectTeam>(), nullptr);
    host_.Messages.clear();

    // A valid folder and OK bring the teams and their commands.
    EXPECT_FALSE(f->cmdCancel->isEnabled());
    ASSERT_TRUE(f->Dir1->SetPath(QString::fromStdString(DataFolder())));
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
    Settle();
    ASSERT_NE(Find<frmSelectTeam>(), nullptr);
    EXPECT_EQ(Vars().TeamsFileError, ' ');
    EXPECT_EQ(MenuStates(), kOneTeam);
    Shortcut(Qt::Key_U);
    EXPECT_NE(Find<frmGameMenu>(), nullptr);
    EXPECT_TRUE(IsDataFileOpen(kGamesFile));
}

// Teams whose names are blank.
class BlankTeamNameTest : public CommandsWithoutATeamTest {
  protected:
    void SetUp() override {
        CommandsWithoutATeamTest::SetUp();
        Bytes teams;
        for (int n = 1; n <= 100; ++n) {
            Bytes r = Filled(40, ' ');
            if (n != 2 && n != 3)
                Patch(r, 0, n == 5 ? std::string("Lions") : "Team " + std::to_string(n));
            teams = Concat({teams, r});
        }
        WriteFileBytes(DefaultDataFolder() + "QZTEAMS.DAT", teams);
    }
};

TEST_F(BlankTeamNameTest, TheFirstSelectedTeamWithANameIsOpened) {
    StartProgram();
    ClickTeams({2, 5, 7});
    Shortcut(Qt::Key_U);
    frmGameMenu* games = Find<frmGameMenu>();
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games->windowTitle(), "Game Menu - Lions");
    EXPECT_EQ(Vars().CurrentTeam, 5);
    EXPECT_EQ(Vars().TeamFileNo, "5");
    EXPECT_EQ(Vars().ReportTeamTitle, "Multiple Teams");
    EXPECT_TRUE(fs::exists(DefaultDataFolder() + "QZGS5.DAT"));
    EXPECT_FALSE(fs::exists(DefaultDataFolder() + "QZGS2.DAT"));
}

}  // namespace
