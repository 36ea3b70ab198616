// The Name Your Own window.

#include "shell/ui/frmNameYourOwn.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "shell/ui/frmSelectTeam.h"
#include "store/DataFiles.h"
#include "store/Shared.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

namespace {

// The fixture opens the window through its menu command and checks the return to the team
// selection that OK, Cancel and Esc all lead to.
class NameYourOwnWindowTest : public WindowTest {
  protected:
    // Settle runs the queued events so that the window the command loads can be found. EXPECT_NE
    // is used rather than ASSERT_NE because the gtest ASSERT macros can only be used in functions
    // that return void.
    frmNameYourOwn& Open() {
        StartProgram();
        mdi_->mnuNameYourOwn->trigger();
        Settle();
        frmNameYourOwn* f = Find<frmNameYourOwn>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // These checks follow each way out of the window. The window object is gone and its FormLoaded
    // flag is cleared. The team selection is back, and the command is enabled again after being
    // disabled while the window was open.
    void ExpectBackAtTheTeamSelection() {
        Settle();
        EXPECT_EQ(Find<frmNameYourOwn>(), nullptr);
        EXPECT_FALSE(Vars().FormLoaded[kFormNameYourOwn]);
        EXPECT_NE(Find<frmSelectTeam>(), nullptr);
        EXPECT_TRUE(mdi_->mnuNameYourOwn->isEnabled());
    }
};

// The boxes count from 1. As the expectations here and the comments in the OK test show, category
// box i holds category (i-1)/5 and value (i-1)%5+1. For example, box 18 gives (17/5, 17%5+1) = (3,
// 3), so it shows "D3", and label 3 is "Defense".
TEST_F(NameYourOwnWindowTest, ShowsTheStoredNames) {
    frmNameYourOwn& f = Open();
    EXPECT_EQ(f.windowTitle(), "Name Your Own");
    EXPECT_TRUE(Vars().FormLoaded[kFormNameYourOwn]);
    for (QAction* menu : mdi_->CommandMenus())
        EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(f.txtGameType[1]->text(), "League");
    EXPECT_EQ(f.txtGameType[7]->text(), "Other");
    EXPECT_EQ(f.txtGameType[1]->maxLength(), 10);
    EXPECT_EQ(f.txtCat[1]->text(), "P1");
    EXPECT_EQ(f.txtCat[18]->text(), "D3");
    EXPECT_EQ(f.txtCat[30]->text(), "T5");
    EXPECT_EQ(f.txtCat[30]->maxLength(), 3);
    EXPECT_EQ(f.Label1->text(),
              "  " + QString(27, '-') + " Name Your Own Categories " + QString(28, '-'));
    EXPECT_EQ(f.CategoryLabels[3]->text(), "Defense");
}

// Stored game type names are padded to the box length of 10, and category names to 3. A blank game
// type falls back to "GameType N". Leading blanks are dropped, so "  Conf" is stored as "Conf"
// plus 6 blanks. A cleared category box gets its default again ("D3 ").
TEST_F(NameYourOwnWindowTest, OKStoresTheNamesAndRenamesTheColumns) {
    frmNameYourOwn& f = Open();
    f.txtGameType[4]->setText("   ");
    f.txtGameType[1]->setText("  Conf");
    f.txtCat[18]->clear();         // Defense value 3
    f.txtCat[21]->setText("Kx");   // Kicking value 1
    f.txtCat[30]->setText("Z z");  // Returns value 5
    f.txtCat[6]->setText(" Yc");   // Receiving value 1
    // The settings file is read before OK so that the comparison after it shows that OK changes
    // only the names in memory and leaves the file as it was.
    const Bytes settingsBefore = ReadFileBytes(GetWindowsDir() + "CRQZ.INI");
    f.cmdOK->click();
    ExpectBackAtTheTeamSelection();

    const Shared& v = Vars();
    EXPECT_EQ(v.GameTypeNames[4], "GameType 4");
    EXPECT_EQ(v.GameTypeNames[1], "Conf      ");
    EXPECT_EQ(v.UserCols[3][3], "D3 ");
    EXPECT_EQ(v.ColumnAbbrev[3][15], "D3 ");
    EXPECT_EQ(v.ColumnAbbrev[4][18], "Kx ");
    EXPECT_EQ(v.ColumnAbbrev[5][20], "Z z");
    EXPECT_EQ(v.ColumnAbbrev[1][18], "Yc ");
    EXPECT_EQ(ReadFileBytes(GetWindowsDir() + "CRQZ.INI"), settingsBefore);

    // Reopened, the window shows the stored names without their padding.
    mdi_->mnuNameYourOwn->trigger();
    Settle();
    EXPECT_EQ(Find<frmNameYourOwn>()->txtGameType[1]->text(), "Conf");
    EXPECT_EQ(Find<frmNameYourOwn>()->txtGameType[4]->text(), "GameType 4");
}

// Pass 0 leaves with Cancel and pass 1 with Esc in a category box. Each pass copies the shared
// state beforehand, so any change the window made would show up in the comparisons.
TEST_F(NameYourOwnWindowTest, CancelAndEscStoreNothing) {
    for (int way = 0; way < 2; ++way) {
        frmNameYourOwn& f = Open();
        const Shared before = Vars();
        for (int i = 1; i <= 7; ++i)
            f.txtGameType[i]->setText("Changed");
        for (int i = 1; i <= 30; ++i)
            f.txtCat[i]->setText("X");
        if (way == 0) {
            f.cmdCancel->click();
        } else {
            QTest::keyClick(f.txtCat[3], Qt::Key_Escape);
        }
        ExpectBackAtTheTeamSelection();
        EXPECT_EQ(Vars().GameTypeNames, before.GameTypeNames) << way;
        EXPECT_EQ(Vars().UserCols, before.UserCols) << way;
        EXPECT_EQ(Vars().ColumnAbbrev, before.ColumnAbbrev) << way;
        // The main window is destroyed, the files are closed and the shared state is reset, so
        // that Open in the next pass starts the program from the beginning.
        mdi_.reset();
        Settle();
        CloseAllFilesQuietly();
        ResetVars();
    }
}

// The main window is activated so that setFocus produces a real focus-in on the box. Focus selects
// "Bowl" but not its two trailing blanks, so typing "Cup" replaces only the selection and gives
// "Cup  ".
TEST_F(NameYourOwnWindowTest, FocusSelectsTheNameWithoutTrailingBlanks) {
    frmNameYourOwn& f = Open();
    mdi_->activateWindow();
    f.txtGameType[2]->setText("Bowl  ");
    f.txtGameType[2]->setFocus();
    Settle();
    EXPECT_EQ(f.txtGameType[2]->selectedText(), "Bowl");
    QTest::keyClicks(f.txtGameType[2], "Cup");
    EXPECT_EQ(f.txtGameType[2]->text(), "Cup  ");
}

// The settings file holds Windows-1252: a letter it lacks does not get into the names, typed or
// pasted, and the names stored are what the boxes show.
TEST_F(NameYourOwnWindowTest, LettersTheSettingsFileCannotHoldStayOutOfTheNames) {
    // Focus selects the name, so Delete clears the box before the typing.
    frmNameYourOwn& f = Open();
    FocusOn(f.txtGameType[2]);
    Press(Qt::Key_Delete);
    // The last letter typed is outside Windows-1252 and is dropped, so the box keeps the text
    // before it, including its blank.
    TypeText(f.txtGameType[2], QString::fromUtf8("S\u00fcper Lig \u0131"));
    EXPECT_EQ(f.txtGameType[2]->text().toStdString(), "S\u00fcper Lig ");
    FocusOn(f.txtCat[16]);
    // The first pasted letter is dropped in the same way, leaving the other two.
    QApplication::clipboard()->setText(QString::fromUtf8("\u015eK\u00d6"));
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtCat[16]->text().toStdString(), "K\u00d6");
    // Return works as OK. Box 16 is Defense value 1, stored padded to 3, and the bytes \xFC and
    // \xD6 are the Windows-1252 forms of the letters shown.
    Press(Qt::Key_Return);
    ExpectBackAtTheTeamSelection();
    EXPECT_EQ(Vars().GameTypeNames[2], "S\xFCper Lig ");
    EXPECT_EQ(Vars().UserCols[3][1], "K\xD6 ");
}

}  // namespace
