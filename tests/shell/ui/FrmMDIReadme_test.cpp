// The README's first steps name the program's own menus, windows and buttons.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "entry/ui/frmGameMenu.h"
#include "entry/ui/frmGameScreen.h"
#include "shell/ui/frmSelectTeam.h"
#include "support_gui/WindowTest.h"

namespace {

// The lines of the README's "First steps" section.
QStringList FirstSteps() {
    // The README at the top of the source tree, above this file's folder.
    std::filesystem::path top = std::filesystem::path(__FILE__).parent_path();
    while (!std::filesystem::exists(top / "README.md") && top.has_relative_path())
        top = top.parent_path();
    std::ifstream in(top / "README.md");
    std::stringstream text;
    text << in.rdbuf();
    QStringList steps;
    bool inSection = false;
    for (const QString& line : QString::fromStdString(text.str()).split('\n')) {
        if (line.startsWith("## ")) inSection = line.startsWith("## First steps");
        if (inSection && QRegularExpression("^\\d\\. ").match(line).hasMatch()) steps << line;
    }
    return steps;
}

QString Plain(QString caption) {
    return caption.remove('&');
}

class ReadmeTest : public WindowTest {};

TEST_F(ReadmeTest, TheFirstStepsNameTheProgramsMenusAndButtons) {
    const QStringList steps = FirstSteps();
    ASSERT_EQ(steps.size(), 3);
    StartProgram();
    // Every "Menu > Item" is a command of the main window's menus.
    int commands = 0;
    const QRegularExpression command("([A-Z][a-z]+) > ([A-Z][A-Za-z]*(?: [A-Z][A-Za-z]*)*)");
    for (const QString& step : steps) {
        auto found = command.globalMatch(step);
        while (found.hasNext()) {
            const auto match = found.next();
            bool known = false;
            for (QAction* menu : mdi_->menuBar()->actions()) {
                if (Plain(menu->text()) != match.captured(1) || !menu->menu()) continue;
                for (QAction* item : menu->menu()->actions())
                    known = known || Plain(item->text()) == match.captured(2);
            }
            EXPECT_TRUE(known) << match.captured(0).toStdString();
            ++commands;
        }
    }
    EXPECT_GE(commands, 3);
    // The windows and buttons they name.
    EXPECT_TRUE(steps[0].contains(Find<frmSelectTeam>()->windowTitle()));
    mdi_->mnuUpdateGames->trigger();
    Settle();
    frmGameMenu* games = Find<frmGameMenu>();
    ASSERT_NE(games, nullptr);
    EXPECT_TRUE(steps[2].contains(Plain(games->cmdAddGame->text())));
    EXPECT_TRUE(steps[2].contains(Plain(games->cmdPlayers->text())));
    EXPECT_TRUE(steps[2].contains(mdi_->mnuUpdateGames->shortcut().toString()));
}

}  // namespace
