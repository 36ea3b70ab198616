// The report format editor: the two column lists with their "end" lines, moves by button,
// double-click and Enter, the sort list and order, OK, Default, Cancel and the title rule.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "shell/ColumnAbbrev.h"
#include "statsreport/ui/FormatWindowTest.h"
#include "statsreport/ui/frmFormat.h"

using namespace formatfix;

namespace {

class FrmFormatTest : public FormatWindowTest {
  protected:
    void SetUp() override {
        FormatWindowTest::SetUp();
        Vars().UserCols[4] = {"", "Hm1", "Hm2", "Hm3", "Hm4", "Hm5"};
        BuildColumnAbbrev();
        Vars().ReportCategory = 'K';
    }

    // Puts a record image in the editor's buffer, as the format list does.
    static void Edit(const Bytes& image) { Decode(image.data(), Vars().ReportFormatBuf); }
    static Bytes Buffer() { return ToBytes(Vars().ReportFormatBuf, kFormatLen); }

    // The code of each column line: the number from the line's fourth character on.
    static std::vector<int> CodesOf(const QListWidget& list) {
        std::vector<int> codes;
        for (int i = 0; i + 1 < list.count(); ++i)
            codes.push_back(list.item(i)->text().mid(3).trimmed().toInt());
        return codes;
    }
};

TEST_F(FrmFormatTest, ANewFormatOpensWithEveryColumnOffTheReport) {
    Edit(Format('K', ' ', "Report 1", 1, 'D', {}));
    Show<frmFormat>([](frmFormat& f) {
        EXPECT_EQ(f.windowTitle(), "Format");
        EXPECT_EQ(f.Label1->text(), "Title:");
        EXPECT_EQ(f.l1->text(), "Not On Report");
        EXPECT_EQ(f.l2->text(), "Report Line ");
        EXPECT_EQ(f.Frame1->title(), "Sort Order");
        EXPECT_EQ(f.cmdAdd->text(), "===&>");
        EXPECT_EQ(f.cmdDelete->text(), "&<===");
        EXPECT_EQ(f.optDesc->text(), "Descending");
        EXPECT_EQ(f.optAsc->text(), "Ascending");
        EXPECT_EQ(f.cmdOK->text(), "&OK");
        EXPECT_EQ(f.cmdDefault->text(), "&Default");
        EXPECT_EQ(f.cmdCancel->text(), "Cancel");
        EXPECT_TRUE(f.cmdOK->isDefault());
        EXPECT_EQ(f.txtTitle->maxLength(), 20);
        EXPECT_EQ(f.txtTitle->text(), "Report 1");
        EXPECT_TRUE(f.txtTitle->hasFocus());
        EXPECT_EQ(f.txtTitle->selectedText(), "Report 1");
        ASSERT_EQ(f.lstAll->count(), 23);
        EXPECT_EQ(f.lstAll->item(0)->text(), "G           1");
        EXPECT_EQ(f.lstAll->item(1)->text(), "XPt         2");
        EXPECT_EQ(f.lstAll->item(14)->text(), "40+         15");
        EXPECT_EQ(f.lstAll->item(21)->text(), "Hm5         22");
        EXPECT_EQ(f.lstAll->item(22)->text(), "end");
        EXPECT_EQ(Lines(*f.lstSelCat), QStringList{"end"});
        EXPECT_EQ(Selected(*f.lstAll), 0);
        EXPECT_EQ(Selected(*f.lstSelCat), 0);
        EXPECT_EQ(f.cmbCats->count(), 22);
        EXPECT_EQ(f.cmbCats->itemText(2), "XB ");
        EXPECT_EQ(f.cmbCats->currentIndex(), 0);
        EXPECT_TRUE(f.optDesc->isChecked());
        // The short name is in view, the code behind the blanks is not.
        const QListWidget& list = *f.lstAll;
        EXPECT_LT(list.viewport()->width(),
                  list.fontMetrics().horizontalAdvance(list.item(0)->text().trimmed()));
        EXPECT_GE(list.viewport()->width(), list.fontMetrics().horizontalAdvance("40+"));
        // The rest of the line is cut off at the list's edge, not shortened with an ellipsis
        // that would hide the short name's last letters.
        EXPECT_EQ(f.lstAll->textElideMode(), Qt::ElideNone);
        EXPECT_EQ(f.lstSelCat->textElideMode(), Qt::ElideNone);
        // OK without moving anything stores the built-in line; Kicking keeps its sort.
        Press(Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Buffer(), Format('K', ' ', "Report 1", 1, 'D', {1, 2, 4, 9, 10, 11, 17}));
    EXPECT_EQ(Vars().DialogCancelled, 'N');
}

// The format file holds Windows-1252: a letter it lacks does not get into the title, typed or
// pasted, and the record holds what the box shows.
TEST_F(FrmFormatTest, LettersTheFormatFileCannotHoldStayOutOfTheTitle) {
    Edit(Format('K', ' ', "Report 1", 1, 'D', {}));
    Show<frmFormat>([](frmFormat& f) {
        TypeText(f.txtTitle, QString::fromUtf8("Kad\u0131k\u00f6y "));
        QApplication::clipboard()->setText(QString::fromUtf8("\u015eutlar \u05e9"));
        Press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f.txtTitle->text().toStdString(), "Kadk\u00f6y utlar ");
        Press(Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Buffer(), Format('K', ' ', "Kadk\xF6y utlar", 1, 'D', {1, 2, 4, 9, 10, 11, 17}));
}

TEST_F(FrmFormatTest, ColumnsMoveBeforeTheSelectedLineOfTheOtherList) {
    Edit(WithForeignEntries(Format('K', '*', "Kicks", 11, 'A', {11, 2})));
    Show<frmFormat>([](frmFormat& f) {
        EXPECT_EQ(CodesOf(*f.lstSelCat), (std::vector<int>{11, 2}));
        EXPECT_EQ(Selected(*f.lstSelCat), 0);
        // "end" selected in the report: a double-clicked column goes at the end.
        ClickLine(f.lstSelCat, 2);
        DoubleClickLine(f.lstAll, 2);  // Pnt, code 4
        EXPECT_EQ(CodesOf(*f.lstSelCat), (std::vector<int>{11, 2, 4}));
        EXPECT_EQ(Selected(*f.lstSelCat), 3);
        EXPECT_EQ(f.lstAll->item(Selected(*f.lstAll))->text(), "PB          5");
        // The first report line selected: the column goes in front of it.
        ClickLine(f.lstSelCat, 0);
        Click(f.cmdAdd);
        EXPECT_EQ(CodesOf(*f.lstSelCat), (std::vector<int>{5, 11, 2, 4}));
        EXPECT_EQ(Selected(*f.lstSelCat), 1);
        // Off the report by the keyboard: XPt goes back before the selected line of the other
        // list, out of code order.
        ClickLine(f.lstAll, 0);
        ClickLine(f.lstSelCat, 2);
        Press(Qt::Key_Return);
        EXPECT_EQ(CodesOf(*f.lstSelCat), (std::vector<int>{5, 11, 4}));
        EXPECT_EQ(f.lstAll->item(0)->text(), "XPt         2");
        EXPECT_EQ(f.lstAll->item(1)->text(), "G           1");
        EXPECT_EQ(Selected(*f.lstAll), 0);
        EXPECT_EQ(Selected(*f.lstSelCat), 2);
        // The "end" lines move nothing, by double-click or button.
        DoubleClickLine(f.lstSelCat, 3);
        DoubleClickLine(f.lstAll, f.lstAll->count() - 1);
        Click(f.cmdAdd);
        Click(f.cmdDelete);
        EXPECT_EQ(CodesOf(*f.lstSelCat), (std::vector<int>{5, 11, 4}));
        EXPECT_EQ(f.lstAll->count(), 20);
        // Sort on a column that is not on the report, ascending by a click.
        f.cmbCats->setFocus();
        Press(Qt::Key_Down);
        Click(f.optDesc);
        Click(f.cmdOK);
    });
    EXPECT_EQ(Buffer(), WithForeignEntries(Format('K', '*', "Kicks", 12, 'D', {5, 11, 4})));
}

TEST_F(FrmFormatTest, TheKeyboardAloneArrangesTheReport) {
    Edit(Format('K', ' ', "Keys", 1, 'D', {}));
    Show<frmFormat>([](frmFormat& f) {
        const std::vector<QWidget*> order = {f.lstAll,    f.cmdAdd,  f.cmdDelete, f.lstSelCat,
                                             f.cmbCats,   f.optDesc, f.cmdOK,     f.cmdDefault,
                                             f.cmdCancel, f.txtTitle};
        for (QWidget* next : order) {
            Press(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
        }
        // Title, then the list of columns off the report: Enter moves the selected one.
        Press(Qt::Key_Tab);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        Press(Qt::Key_Return);
        EXPECT_EQ(CodesOf(*f.lstSelCat), (std::vector<int>{3, 4}));
        // Enter on a focused button presses it; Enter on "end" of the report moves nothing.
        Press(Qt::Key_Tab);
        Press(Qt::Key_Return);
        EXPECT_EQ(CodesOf(*f.lstSelCat), (std::vector<int>{3, 4, 5}));
        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f.lstSelCat);
        Press(Qt::Key_Return);
        EXPECT_EQ(CodesOf(*f.lstSelCat), (std::vector<int>{3, 4, 5}));
        Press(Qt::Key_Home);
        Press(Qt::Key_Return);
        EXPECT_EQ(CodesOf(*f.lstSelCat), (std::vector<int>{4, 5}));
        // The sort list takes the arrow keys; Esc would cancel, Enter confirms.
        Press(Qt::Key_Tab);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        EXPECT_EQ(f.cmbCats->currentIndex(), 2);
        Press(Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Buffer(), Format('K', ' ', "Keys", 3, 'D', {4, 5}));
}

TEST_F(FrmFormatTest, DefaultDiscardsTheArrangementOnScreen) {
    Vars().ReportCategory = 'D';
    Edit(Format('D', ' ', "Defense", 5, 'A', {5, 4}));
    Show<frmFormat>([](frmFormat& f) {
        DoubleClickLine(f.lstSelCat, 0);
        DoubleClickLine(f.lstAll, 0);
        Click(f.cmdDefault);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Buffer(),
              Format('D', ' ', "Defense", 2, 'D', {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(Vars().DialogCancelled, 'N');
}

TEST_F(FrmFormatTest, DamagedCodesAreDroppedFromTheLists) {
    Vars().ReportCategory = 'T';
    // Returns has codes 1..20: 21, 300 and the second 4 are dropped; the sort names no code.
    Edit(Format('T', ' ', "Damaged", 99, 'D', {4, 21, 300, 4, 2}));
    Show<frmFormat>([](frmFormat& f) {
        EXPECT_EQ(CodesOf(*f.lstSelCat), (std::vector<int>{4, 2}));
        EXPECT_EQ(f.lstAll->count(), 19);
        EXPECT_EQ(f.cmbCats->currentIndex(), -1);
        Click(f.cmdOK);
    });
    EXPECT_EQ(Buffer(), Format('T', ' ', "Damaged", 0, 'D', {4, 2}));
}

TEST_F(FrmFormatTest, TheTitleIsStoredAtEveryCloseAndNamedWhenBlank) {
    Edit(Format('K', ' ', "Old title", 1, 'D', {1}));
    Show<frmFormat>([](frmFormat& f) {
        Press(Qt::Key_Delete);
        Type("   ");
        Click(f.cmdOK);
    });
    EXPECT_EQ(Vars().ReportFormatBuf.Title.Str(), "Unnamed Report      ");
    Show<frmFormat>([](frmFormat& f) {
        EXPECT_EQ(f.txtTitle->text(), "Unnamed Report");
        Type("A title of many more than twenty");
        EXPECT_EQ(f.txtTitle->text(), "A title of many more");
        Press(Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    // Cancel stores the title too; the list does not write a cancelled buffer.
    EXPECT_EQ(Vars().DialogCancelled, 'Y');
    EXPECT_EQ(Buffer(), Format('K', ' ', "A title of many more", 1, 'D', {1}));
}

}  // namespace
