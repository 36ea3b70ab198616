// The grid view: what it shows of the grid model, sizes in pixels by the screen's resolution,
// and the keyboard (one tab stop, arrows inside).

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "platform/GridTable.h"

namespace {

int Px(int twips) {
    return static_cast<int>(
        twips * QGuiApplication::primaryScreen()->logicalDotsPerInchX() / 1440.0 + 0.5);
}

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

    QAbstractItemModel* m = table.model();
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->columnCount(), 3);
    EXPECT_EQ(table.ShownText(1, 0), QString::fromUtf8("Café Tigers"));
    EXPECT_EQ(table.ShownText(1, 1), "10");
    EXPECT_EQ(table.ShownText(1, 2), "");
    EXPECT_EQ(table.columnWidth(0), Px(2250));
    EXPECT_EQ(table.columnWidth(1), Px(700));
    EXPECT_EQ(table.columnWidth(2), Px(ReportGrid::kDefaultColWidth));
    EXPECT_EQ(table.rowHeight(0), Px(300));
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

}  // namespace
