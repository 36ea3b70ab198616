// The minimum games dialog: the stored minimum selected in its box, digits only, OK by Enter,
// and Cancel by button, Esc and close box.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "statsengine/ui/DialogTest.h"
#include "statsengine/ui/frmMinimum.h"

namespace {

class FrmMinimumTest : public DialogTest {};

TEST_F(FrmMinimumTest, OpensWithTheMinimumSelected) {
    // The box opens focused, showing the stored 0 with its text selected.
    Vars().MinimumGames = 0;
    Show<frmMinimum>([](frmMinimum& f) {
        EXPECT_EQ(f.windowTitle(), "Minimum");
        EXPECT_EQ(f.lblMin->text(), "Minimum Games Played ");
        EXPECT_EQ(f.cmdOK->text(), "&OK");
        EXPECT_EQ(f.cmdCancel->text(), "Cancel");
        EXPECT_TRUE(f.cmdOK->isDefault());
        EXPECT_EQ(f.txtMin->maxLength(), 3);
        EXPECT_EQ(QApplication::focusWidget(), f.txtMin);
        EXPECT_EQ(f.txtMin->text(), "0");
        EXPECT_EQ(f.txtMin->selectedText(), "0");
        f.cmdCancel->click();
    });
}

TEST_F(FrmMinimumTest, TypedDigitsReplaceTheMinimum) {
    struct Case {
        QString Typed;
        QString Shown;
        int Stored;
    };
    // "007" is kept as typed and stored as 7; from "1a2-" only the digits go in, giving 12;
    // "12345" stops at the three-character limit, giving 123.
    for (const Case& c :
         {Case{"007", "007", 7}, Case{"1a2-", "12", 12}, Case{"12345", "123", 123}}) {
        // Reset to 4 each round. The typing replaces it because the text opens selected.
        Vars().MinimumGames = 4;
        const int result = Show<frmMinimum>([&](frmMinimum& f) {
            Type(c.Typed);
            EXPECT_EQ(f.txtMin->text(), c.Shown);
            Press(Qt::Key_Return);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(Vars().MinimumGames, c.Stored) << c.Typed.toStdString();
        EXPECT_EQ(Vars().DialogCancelled, 'N');
    }
}

TEST_F(FrmMinimumTest, EmptiedBoxStoresNoSplit) {
    Vars().MinimumGames = 9;
    Show<frmMinimum>([](frmMinimum& f) {
        EXPECT_EQ(f.txtMin->text(), "9");
        // One Backspace removes the selected "9", and the empty box is stored as 0.
        Press(Qt::Key_Backspace);
        EXPECT_TRUE(f.txtMin->text().isEmpty());
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(Vars().MinimumGames, 0);
}

TEST_F(FrmMinimumTest, CancelEscAndCloseBoxChangeNothing) {
    for (CancelWay way : kCancelWays) {
        Vars().DialogCancelled = 'N';
        Vars().MinimumGames = 3;
        const int result = Show<frmMinimum>([&](frmMinimum& f) {
            // The typed 25 is dropped by every cancel way, so MinimumGames keeps 3.
            Type("25");
            CancelBy(way, f, f.cmdCancel);
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(Vars().DialogCancelled, 'Y');
        EXPECT_EQ(Vars().MinimumGames, 3);
    }
}

}  // namespace
