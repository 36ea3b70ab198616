// The grid view: what it shows of the grid model, sizes in pixels by the screen's resolution,
// the keyboard (one tab stop, arrows inside), and the heading rows and fixed columns that stay in
// view while the rest scrolls.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <set>
#include <string>

#include "platform/GridTable.h"
#include "support_gui/Colours.h"
#include "support_gui/RealEvents.h"

namespace {

TEST(GridTable, ShowsTheCellsWidthsHeightsAndAlignmentsOfItsGrid) {
    GridTable table;
    ReportGrid& g = table.Grid();
    g.SetCols(3);
    g.SetRows(1);
    g.SetCell(0, 0, "Team");
    g.SetCell(0, 1, "Won");
    g.AddItem("Caf\xE9 Tigers\t10");
    g.SetColWidth(0, 2250);
    g.SetColWidth(1, 700);
    g.SetRowHeight(0, 300);
    g.SetFixedAlignment(1, kAlignCentre);
    g.SetColAlignment(1, kAlignRight);
    table.Refresh();
    table.resize(400, 200);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));

    QAbstractItemModel* m = table.model();
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->columnCount(), 3);
    EXPECT_EQ(table.ShownText(1, 0), QString::fromUtf8("Café Tigers"));
    EXPECT_EQ(table.ShownText(1, 1), "10");
    EXPECT_EQ(table.ShownText(1, 2), "");
    // Twips / 15 at 96 dots per inch: 2250, 700 and 800 wide, 300 high. The fixed row and column
    // are drawn as the others.
    EXPECT_EQ(table.ShownCellRect(1, 0).width(), 150);
    EXPECT_EQ(table.ShownCellRect(1, 1).width(), 47);
    EXPECT_EQ(table.ShownCellRect(1, 2).width(), 53);
    EXPECT_EQ(table.ShownCellRect(0, 1).height(), 20);
    EXPECT_EQ(table.ShownCellRect(1, 1).topLeft(),
              table.ShownCellRect(0, 0).bottomRight() + QPoint(1, 1));
    EXPECT_EQ(m->data(m->index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(m->data(m->index(1, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    // Fixed cells are drawn as headers, the others as ordinary cells.
    EXPECT_TRUE(m->data(m->index(0, 1), Qt::BackgroundRole).isValid());
    EXPECT_TRUE(m->data(m->index(1, 0), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(m->data(m->index(1, 1), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);
    // A text wider than its column is cut, as in a grid, not shortened with an ellipsis.
    EXPECT_EQ(table.textElideMode(), Qt::ElideNone);

    // Later changes show after the next refresh.
    g.RemoveItem(1);
    table.Refresh();
    EXPECT_EQ(m->rowCount(), 1);
}

TEST(GridTable, IsOneTabStopAndArrowsMoveInside) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit;
    auto* table = new GridTable;
    auto* after = new QLineEdit;
    layout->addWidget(before);
    layout->addWidget(table);
    layout->addWidget(after);
    ReportGrid& g = table->Grid();
    g.SetCols(3);
    g.SetRows(3);
    table->Refresh();
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus();
    QApplication::processEvents();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), table);
    table->setCurrentIndex(table->model()->index(1, 1));
    QTest::keyClick(table, Qt::Key_Right);
    EXPECT_EQ(table->currentIndex().column(), 2);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentIndex().row(), 2);
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), table);
    // Typing never edits a cell.
    QTest::keyClicks(table, "99");
    QTest::keyClick(table, Qt::Key_F2);
    EXPECT_EQ(g.Cell(2, 2), "");
    EXPECT_EQ(QApplication::focusWidget(), table);
}

// A window with a grid of 60 rows and 20 columns between two text boxes: rows of 300 twips and
// columns of 900 (20 and 60 pixels at 96 dots per inch), the first two rows headings (the first
// one fixed) and the first column fixed. Cell texts are "r,c".
class GridPanesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        before_ = new QLineEdit;
        table_ = new GridTable;
        table_->setFixedSize(400, 300);
        layout->addWidget(before_);
        layout->addWidget(table_);
        layout->addWidget(new QLineEdit);
        ReportGrid& g = table_->Grid();
        g.SetCols(20);
        g.SetRows(60);
        g.SetFixedRows(1);
        g.SetHeadingRows(2);
        g.SetFixedCols(1);
        for (int c = 0; c < 20; ++c)
            g.SetColWidth(c, 900);
        for (int r = 0; r < 60; ++r) {
            g.SetRowHeight(r, 300);
            for (int c = 0; c < 20; ++c)
                g.SetCell(r, c, std::to_string(r) + "," + std::to_string(c));
        }
        table_->Refresh();
        window_.show();
        ASSERT_TRUE(Activate(&window_));
        before_->setFocus();
        QApplication::processEvents();
    }

    // What the table draws in a part of it.
    QImage Drawn(const QRect& part) const { return table_->grab(part).toImage(); }
    // The two heading rows across the table, and the fixed column down it, as the screen shows
    // them (40 and 60 pixels), up to the scroll bars.
    QRect HeadingStrip() const {
        const QRect inside = table_->contentsRect();
        return {inside.topLeft(),
                QPoint(table_->viewport()->geometry().right(), inside.top() + 39)};
    }
    QRect FixedStrip() const {
        const QRect inside = table_->contentsRect();
        return {inside.topLeft(),
                QPoint(inside.left() + 59, table_->viewport()->geometry().bottom())};
    }
    // The row under the headings at the top of the view, and the column beside the fixed one
    // at its left, as the table's scrolling part has them.
    int FirstRowInView() const { return table_->indexAt(QPoint(1, 1)).row(); }
    int FirstColumnInView() const { return table_->indexAt(QPoint(1, 1)).column(); }
    // The cells selected.
    std::set<std::pair<int, int>> Selected() const {
        std::set<std::pair<int, int>> cells;
        for (const QModelIndex& index : table_->selectionModel()->selectedIndexes())
            cells.insert({index.row(), index.column()});
        return cells;
    }
    std::pair<int, int> Current() const {
        return {table_->currentIndex().row(), table_->currentIndex().column()};
    }

    QWidget window_;
    QLineEdit* before_ = nullptr;
    GridTable* table_ = nullptr;
};

TEST_F(GridPanesTest, TheHeadingRowsStayAtTheTopWhileTheWheelScrollsTheRows) {
    const QRect inside = table_->contentsRect();
    const QImage headings = Drawn(HeadingStrip());
    ASSERT_EQ(FirstRowInView(), 2);

    WheelOver(table_->viewport(), -2);
    const int first = FirstRowInView();
    EXPECT_GT(first, 2);
    // The headings, with their texts, where they were; the first row in view right under them.
    EXPECT_EQ(table_->ShownCellRect(0, 3), QRect(inside.left() + 60 * 3, inside.top(), 60, 20));
    EXPECT_EQ(table_->ShownCellRect(1, 3).top(), inside.top() + 20);
    EXPECT_EQ(table_->ShownText(1, 3), "1,3");
    EXPECT_EQ(table_->ShownCellRect(first, 3).top(), inside.top() + 40);
    EXPECT_TRUE(table_->ShownCellRect(2, 3).isEmpty());
    EXPECT_EQ(Drawn(HeadingStrip()), headings);

    // The wheel over the fixed column scrolls the rows as well.
    WheelOver(table_->verticalHeader()->viewport(), -1);
    EXPECT_GT(FirstRowInView(), first);
    EXPECT_EQ(Drawn(HeadingStrip()), headings);
}

TEST_F(GridPanesTest, TheFixedColumnStaysAtTheLeftWhileTheKeysScrollTheColumns) {
    const QRect inside = table_->contentsRect();
    // A click on a cell of row 5, then End: the last column comes into view.
    ClickAt(table_->viewport(), table_->visualRect(table_->model()->index(5, 2)).center());
    ASSERT_EQ(Current(), std::make_pair(5, 2));
    const QImage fixed = Drawn(FixedStrip());
    Press(Qt::Key_End);
    EXPECT_EQ(Current(), std::make_pair(5, 19));
    EXPECT_GT(FirstColumnInView(), 1);
    EXPECT_EQ(table_->ShownCellRect(5, 0), QRect(inside.left(), inside.top() + 20 * 5, 60, 20));
    EXPECT_EQ(table_->ShownText(5, 0), "5,0");
    EXPECT_TRUE(table_->ShownCellRect(5, 1).isEmpty());
    EXPECT_EQ(table_->ShownCellRect(5, 19).right(), table_->viewport()->geometry().right());
    EXPECT_EQ(Drawn(FixedStrip()), fixed);
    // Down to the last row: the headings and the fixed column stay, the corner too.
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Current(), std::make_pair(59, 19));
    EXPECT_EQ(table_->ShownCellRect(0, 0), QRect(inside.topLeft(), QSize(60, 20)));
    EXPECT_EQ(table_->ShownCellRect(59, 0).left(), inside.left());
}

TEST_F(GridPanesTest, ArrowsAndClicksReachTheHeadingsAndTheFixedColumnAndSelectOneCell) {
    FocusOn(table_);
    WheelOver(table_->viewport(), -3);
    const int first = FirstRowInView();
    // Up from the first row in view into the headings, Left into the fixed column.
    ClickAt(table_->viewport(), table_->visualRect(table_->model()->index(first, 1)).center());
    ASSERT_EQ(Current(), std::make_pair(first, 1));
    Press(Qt::Key_Left);
    EXPECT_EQ(Current(), std::make_pair(first, 0));
    EXPECT_EQ(Selected(), (std::set<std::pair<int, int>>{{first, 0}}));
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Current(), std::make_pair(0, 0));
    EXPECT_EQ(Selected(), (std::set<std::pair<int, int>>{{0, 0}}));
    Press(Qt::Key_Down);
    Press(Qt::Key_Right);
    EXPECT_EQ(Current(), std::make_pair(1, 1));
    EXPECT_EQ(Selected(), (std::set<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(FirstRowInView(), first);  // a heading cell needs no scrolling
    // Down from the last heading row: the first row under the headings, scrolled into view.
    Press(Qt::Key_Down);
    EXPECT_EQ(Current(), std::make_pair(2, 1));
    EXPECT_EQ(FirstRowInView(), 2);
    EXPECT_EQ(Selected(), (std::set<std::pair<int, int>>{{2, 1}}));

    // A click on a cell of the headings or of the fixed column picks it, and gives the focus.
    before_->setFocus();
    ClickAt(table_, table_->ShownCellRect(1, 4).center());
    EXPECT_EQ(Current(), std::make_pair(1, 4));
    EXPECT_EQ(Selected(), (std::set<std::pair<int, int>>{{1, 4}}));
    EXPECT_EQ(QApplication::focusWidget(), table_);
    ClickAt(table_, table_->ShownCellRect(6, 0).center());
    EXPECT_EQ(Current(), std::make_pair(6, 0));
    EXPECT_EQ(Selected(), (std::set<std::pair<int, int>>{{6, 0}}));
}

// Every key that moves the current cell, within the panes, between them and the scrolling part,
// and within the scrolling part as it scrolls: the arrows, Home and End stop at the grid's edges;
// Page Down goes to the row under the view (from the headings, under the rows in view), Page Up
// to the row above it, and over the first row under the headings to the first row.
TEST_F(GridPanesTest, TheKeysMoveTheCurrentCellOverEveryCell) {
    // The scrolling part shows `page` whole rows and a part of one more.
    const int page = table_->viewport()->height() / 20;
    ASSERT_NE(table_->viewport()->height() % 20, 0);
    ASSERT_GT(page, 4);
    // The focus coming in takes the top left cell.
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), table_);
    EXPECT_EQ(Current(), std::make_pair(0, 0));
    struct Step {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Row, Col;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Step steps[] = {
        {Qt::Key_End, none, 0, 19},
        {Qt::Key_Home, none, 0, 0},
        {Qt::Key_Down, none, 1, 0},
        {Qt::Key_Down, none, 2, 0},
        {Qt::Key_Right, none, 2, 1},
        {Qt::Key_Right, none, 2, 2},
        {Qt::Key_Left, none, 2, 1},
        {Qt::Key_Left, none, 2, 0},
        {Qt::Key_Left, none, 2, 0},
        {Qt::Key_Up, none, 1, 0},
        {Qt::Key_PageDown, none, 2 + page, 0},
        {Qt::Key_PageDown, none, 2 + 2 * page, 0},
        {Qt::Key_PageUp, none, 2 + page, 0},
        {Qt::Key_PageUp, none, 2, 0},
        {Qt::Key_Right, none, 2, 1},
        {Qt::Key_PageDown, none, 2 + page, 1},
        {Qt::Key_PageUp, none, 2, 1},
        {Qt::Key_PageUp, none, 0, 1},
        {Qt::Key_PageUp, none, 0, 1},
        {Qt::Key_End, Qt::ControlModifier, 59, 19},
        {Qt::Key_Down, none, 59, 19},
        {Qt::Key_Right, none, 59, 19},
        {Qt::Key_PageDown, none, 59, 19},
        {Qt::Key_PageUp, none, 59 - page, 19},
        {Qt::Key_Home, none, 59 - page, 0},
        {Qt::Key_PageUp, none, 59 - 2 * page, 0},
        {Qt::Key_Home, Qt::ControlModifier, 0, 0},
        {Qt::Key_PageUp, none, 0, 0},
        {Qt::Key_Up, none, 0, 0},
        {Qt::Key_PageDown, none, 59 - page, 0},
        {Qt::Key_End, none, 59 - page, 19},
        {Qt::Key_Up, none, 58 - page, 19},
    };
    int step = 0;
    for (const Step& s : steps) {
        Press(s.Key, s.Modifiers);
        EXPECT_EQ(Current(), std::make_pair(s.Row, s.Col)) << "step " << step;
        EXPECT_EQ(Selected(), (std::set<std::pair<int, int>>{{s.Row, s.Col}})) << "step " << step;
        ++step;
    }
}

TEST_F(GridPanesTest, OnlyTheRowsInViewAreRead) {
    ReportGrid& g = table_->Grid();
    std::set<int> written;
    g.SetRowSource(2, 58, [&written](int row, ReportGrid::RowWriter& out) {
        written.insert(row);
        out.Cell(0, "written");
    });
    table_->Refresh();
    WheelOver(table_->viewport(), -1);
    QApplication::processEvents();
    ASSERT_FALSE(written.empty());
    EXPECT_LT(*written.rbegin(), 2 + 30);
    EXPECT_LT(written.size(), 20u);
}

// Under a dark palette (the desktop's, as the program starts) the panes draw their cells in the
// palette's colours, as the table draws its own: the fixed cells on the button colour, the others
// on the base colour, every text standing out from its background.
TEST(GridTable, UnderADarkPaletteThePanesTakeThePalettesColours) {
    const DarkPalette dark;
    const QPalette& palette = QApplication::palette();
    GridTable table;
    table.setFixedSize(300, 150);
    ReportGrid& g = table.Grid();
    g.SetCols(8);
    g.SetRows(12);
    g.SetHeadingRows(2);
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 8; ++c)
            g.SetCell(r, c, std::to_string(r) + "," + std::to_string(c));
    }
    table.Refresh();
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    const QImage drawn = table.grab().toImage();
    const struct {
        int Row, Col;
        QPalette::ColorRole Background;
    } cells[] = {
        {0, 3, QPalette::Button},  // a heading of the fixed row, in the top pane
        {1, 3, QPalette::Base},    // the row kept with the headings, in the top pane
        {5, 0, QPalette::Button},  // the fixed column, in the left pane
        {0, 0, QPalette::Button},  // the corner
        {5, 3, QPalette::Base},    // a cell of the table's own
    };
    for (const auto& c : cells) {
        const QRect rect = table.ShownCellRect(c.Row, c.Col);
        ASSERT_FALSE(rect.isEmpty()) << c.Row << "," << c.Col;
        const QImage cell = drawn.copy(rect.adjusted(0, 0, -1, -1));
        const QColor background = cell.pixelColor(cell.width() - 3, cell.height() / 2);
        EXPECT_LT(Contrast(background, palette.color(c.Background)), 1.2) << c.Row << "," << c.Col;
        EXPECT_GT(HighestContrast(cell, background), 4.5) << c.Row << "," << c.Col;
    }
}

}  // namespace
