// The folder chooser of the Data Directory, Back Up and Restore windows, used with the keyboard
// and the mouse.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>
#include <filesystem>

#include "platform/FolderPicker.h"
#include "shell/TeamFixture.h"
#include "shell/ui/FolderTree.h"
#include "shell/ui/frmBackup.h"
#include "shell/ui/frmDatapath.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/Shared.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

namespace fs = std::filesystem;

namespace {

enum class Chooser { DataDirectory, BackUp, Restore };

class FolderChoiceTest : public WindowTest, public ::testing::WithParamInterface<Chooser> {
  protected:
    struct Opened {
        ChildForm* Form;
        FolderPicker* Picker;
        QLabel* ShownPath;  // the label that shows the chosen folder
    };

    void SetUp() override {
        WindowTest::SetUp();
        StartProgram();
        EXPECT_TRUE(Activate(mdi_.get()));
    }

    Opened Open(Chooser chooser) {
        switch (chooser) {
            case Chooser::DataDirectory: {
                mdi_->mnuDataPath->trigger();
                Settle();
                frmDatapath* f = Find<frmDatapath>();
                return {f, f->Dir1, f->lblPathDesc};
            }
            case Chooser::BackUp:
            case Chooser::Restore: {
                (chooser == Chooser::BackUp ? mdi_->mnuBackUp : mdi_->mnuRestore)->trigger();
                Settle();
                frmBackup* f = Find<frmBackup>();
                return {f, f->Dir1, f->lblDirDesc};
            }
        }
        return {};
    }

    // The home folder and the data folder as the tree names them (no trailing '/').
    static std::string Home() { return fs::canonical(QDir::homePath().toStdString()).string(); }
    static std::string Data() { return fs::canonical(Vars().DataPath).string(); }

    static bool ChosenIsInView(const FolderPicker& picker) {
        const QTreeView* tree = picker.tvwFolders;
        const QRect rect = tree->visualRect(tree->currentIndex());
        return rect.isValid() && tree->viewport()->rect().contains(rect);
    }
};

TEST_P(FolderChoiceTest, ArrowKeysInThePlacesMoveTheTreeAndEnterStaysInTheLists) {
    WriteFileBytes(Home() + "/QZTEAMS.DAT", TeamsFileImage(5, "Home Owls"));
    const Opened w = Open(GetParam());
    ASSERT_NE(w.Form, nullptr);
    const std::string dataPath = Vars().DataPath;
    const Bytes teams = ReadFileBytes(dataPath + "QZTEAMS.DAT");
    QListWidget* places = w.Picker->lstPlaces;
    places->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_EQ(w.Picker->Path().toStdString(), Data());  // taking the focus chooses nothing

    // Places: Home, Data Directory, Computer.
    const struct {
        Qt::Key key;
        std::string folder;
    } steps[] = {{Qt::Key_Down, Data()}, {Qt::Key_Down, "/"}, {Qt::Key_Up, Data()},
                 {Qt::Key_Up, Home()},   {Qt::Key_End, "/"},  {Qt::Key_Home, Home()}};
    for (const auto& step : steps) {
        QTest::keyClick(places, step.key);
        EXPECT_EQ(w.Picker->Path().toStdString(), step.folder) << step.key;
        EXPECT_EQ(w.ShownPath->text().toStdString(), step.folder) << step.key;
    }

    // Enter in the places list or in the tree acts there, never on OK.
    const QPointer<ChildForm> form = w.Form;
    QTest::keyClick(places, Qt::Key_Return);
    Settle();
    ASSERT_FALSE(form.isNull()) << "Enter pressed OK";
    QTest::keyClick(places, Qt::Key_Enter, Qt::KeypadModifier);
    Settle();
    ASSERT_FALSE(form.isNull()) << "Enter pressed OK";
    EXPECT_EQ(w.Picker->Path().toStdString(), Home());
    QTreeView* tree = w.Picker->tvwFolders;
    tree->setFocus(Qt::TabFocusReason);
    tree->collapse(tree->currentIndex());
    QTest::keyClick(tree, Qt::Key_Return);
    Settle();
    ASSERT_FALSE(form.isNull()) << "Enter pressed OK";
    EXPECT_TRUE(tree->isExpanded(tree->currentIndex()));  // Enter opens the folder
    EXPECT_TRUE(host_.Messages.empty());
    EXPECT_EQ(Find<frmSelectTeam>(), nullptr);
    EXPECT_EQ(Vars().DataPath, dataPath);
    EXPECT_EQ(ReadFileBytes(dataPath + "QZTEAMS.DAT"), teams);
}

TEST_P(FolderChoiceTest, TheChosenFolderIsScrolledIntoViewOnceTheTreeHasLoaded) {
    // Enough folders beside the data folder that it lies far below the top of the tree.
    const fs::path parent = fs::path(Data()).parent_path();
    for (int i = 0; i < 80; ++i)
        fs::create_directory(parent / ("a" + std::to_string(100 + i)));
    const auto folders =
        static_cast<int>(std::distance(fs::directory_iterator(parent), fs::directory_iterator()));
    const Opened w = Open(GetParam());
    ASSERT_NE(w.Form, nullptr);
    QTreeView* tree = w.Picker->tvwFolders;
    auto* model = static_cast<QFileSystemModel*>(tree->model());
    const QModelIndex folder = model->index(QString::fromStdString(parent.string()));
    ASSERT_TRUE(WaitForSortedFolders(*model, folder, folders));
    EXPECT_EQ(w.Picker->Path().toStdString(), Data());
    // The tree scrolls to the chosen folder once the sorted rows are laid out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ChosenIsInView(*w.Picker); }));

    // Once the user scrolls, the tree stays where the user put it.
    // (How far down the data folder lies depends on how many folders its parents hold.)
    for (int notch = 0; notch < 2000 && tree->verticalScrollBar()->value() > 0; ++notch) {
        const QPointF at = tree->viewport()->rect().center();
        QWheelEvent wheel(at, tree->viewport()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(tree->viewport(), &wheel);
    }
    Settle();  // a scroll back to the chosen folder, were one queued, runs here
    EXPECT_EQ(tree->verticalScrollBar()->value(), 0);
    EXPECT_EQ(w.Picker->Path().toStdString(), Data());

    // The computer's root has no row of its own: choosing it shows the tree from the top.
    w.Picker->SetPath(QString::fromStdString(Data()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->verticalScrollBar()->value() > 0; }));
    QListWidget* places = w.Picker->lstPlaces;
    QTest::mouseClick(places->viewport(), Qt::LeftButton, {},
                      places->visualItemRect(places->item(places->count() - 1)).center());
    EXPECT_EQ(w.Picker->Path(), "/");
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree->verticalScrollBar()->value() == 0; }));
}

INSTANTIATE_TEST_SUITE_P(EveryChooser, FolderChoiceTest,
                         ::testing::Values(Chooser::DataDirectory, Chooser::BackUp,
                                           Chooser::Restore),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Chooser::DataDirectory:
                                     return "DataDirectory";
                                 case Chooser::BackUp:
                                     return "BackUp";
                                 case Chooser::Restore:
                                     return "Restore";
                             }
                             return "";
                         });

}  // namespace
