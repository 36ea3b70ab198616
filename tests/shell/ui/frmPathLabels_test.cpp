// The path labels of Data Directory, Back Up and Restore with a long data folder (a long home
// folder): each shows the path whole where it fits, else its beginning and its end with the
// middle left out, always within the room the window gives it, and the whole path as tool tip.

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "platform/FolderPicker.h"
#include "shell/Installation.h"
#include "shell/ui/frmBackup.h"
#include "shell/ui/frmDatapath.h"
#include "store/DataFiles.h"
#include "store/Records.h"
#include "store/Shared.h"
#include "support_gui/WindowTest.h"

namespace fs = std::filesystem;

namespace {

class PathLabelTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A data folder under a long home folder, as long as the settings file holds (145
        // bytes with the separator).
        std::string home = DataFolder() + "home/";
        const std::string share = ".local/share/tallyard/";
        home += std::string(145 - home.size() - share.size() - 1, 'h') + "/";
        data_ = home + share;
        ASSERT_EQ(data_.size(), 145u);
        fs::create_directories(data_);
        WriteFileBytes(GetWindowsDir() + "CRQZ.INI",
                       ToBytes(DefaultSettingsRecord(data_), kSettingsLen));
        StartProgram();
    }

    // The label shows what fits in the room it has: the path's first folder and its last one,
    // and the whole path when it fits.
    static void ExpectShownWhole(const QLabel* label, const QString& path) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->toolTip().toStdString(), path.toStdString());
        const QString shown = label->text();
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(shown), label->contentsRect().width())
            << shown.toStdString();
        // The label lies wholly inside its window.
        const QWidget* window = label->parentWidget();
        while (!qobject_cast<const ChildForm*>(window))
            window = window->parentWidget();
        const QRect inWindow(label->mapTo(window, QPoint(0, 0)), label->size());
        EXPECT_TRUE(window->rect().contains(inWindow));
        if (metrics.horizontalAdvance(path) <= label->contentsRect().width()) {
            EXPECT_EQ(shown, path);
            return;
        }
        const QStringList parts = path.split('/', Qt::SkipEmptyParts);
        EXPECT_TRUE(shown.startsWith("/" + parts.front().left(3))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(parts.back().right(3) + (path.endsWith('/') ? "/" : "")) ||
                    shown.endsWith(path.right(5)))
            << shown.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    }

    std::string data_;
};

TEST_F(PathLabelTest, DataDirectoryShowsTheWholePathOrItsEnds) {
    mdi_->mnuDataPath->trigger();
    Settle();
    frmDatapath* f = Find<frmDatapath>();
    ASSERT_NE(f, nullptr);
    const QString path = QString::fromStdString(data_).chopped(1);
    ExpectShownWhole(f->lblPathDesc, path);
    // A short path shows whole.
    ASSERT_TRUE(f->Dir1->SetPath(QString::fromStdString(DataFolder()).chopped(1)));
    Settle();
    EXPECT_EQ(f->lblPathDesc->text(), f->Dir1->Path());
    ExpectShownWhole(f->lblPathDesc, f->Dir1->Path());
}

TEST_F(PathLabelTest, BackUpAndRestoreShowTheWholePathsOrTheirEnds) {
    for (QAction* command : {mdi_->mnuBackUp, mdi_->mnuRestore}) {
        SCOPED_TRACE(command->text().toStdString());
        command->trigger();
        Settle();
        frmBackup* f = Find<frmBackup>();
        ASSERT_NE(f, nullptr);
        const QString data = QString::fromStdString(data_);
        ExpectShownWhole(f->lblPathDesc, command == mdi_->mnuBackUp ? data + "*.DAT" : data);
        ExpectShownWhole(f->lblDirDesc, data.chopped(1));
        f->cmdCancel->click();
        Settle();
    }
}

}  // namespace
