#pragma once
// Shows a ReportGrid in a read-only table: the grid's cells, its column widths and row heights
// (twips: 15 to a pixel at 96 dots per inch, scaled with the screen's logical resolution), its
// alignments, and its fixed rows and columns drawn as headers. A column is at least as wide as
// its widest text (written cells, and the widest texts a row source gives for the rows it has
// still to write), so that every text shows whole. The table is one tab stop; the arrow keys
// move inside it.
//
// Like the frozen panes of a spreadsheet, the grid's heading rows (the fixed rows and the rows
// it keeps with them) stay at the top while the other rows scroll, and its fixed columns stay at
// the left while the other columns scroll. Only the rows in view are read from the grid.
//
// The window changes the grid through Grid() and then calls Refresh().

#include <QFont>
#include <QTableView>
#include <vector>

#include "services/ReportGrid.h"

class ChildForm;
class GridTableModel;
class GridPane;
class GridCorner;

// The font of every grid: bold 8.25 points of a narrow sans-serif, for which the column widths in
// twips leave room for the usual texts (a column widens for any text wider than that).
QFont GridFont();

class GridTable : public QTableView {
    Q_OBJECT
  public:
    explicit GridTable(QWidget* parent = nullptr);
    ~GridTable() override;

    ReportGrid& Grid() { return grid_; }
    const ReportGrid& Grid() const { return grid_; }

    // Shows the grid as it now is.
    void Refresh();

    // The shown text of a cell (as the screen has it), for checks.
    QString ShownText(int row, int col) const;
    // Where the table shows a cell now, in the table's own coordinates: the cell's rectangle
    // clipped to the part of the table that draws it (the heading rows, the fixed columns or
    // the scrolling rest) and to what the window shows of the table. Empty when the cell is out
    // of view. For checks.
    QRect ShownCellRect(int row, int col) const;

    // The width the table lacks to show its columns whole beside its vertical scroll bar, at its
    // own size or at a size it is about to have: above 0 only when its rows need the bar while
    // its columns fit without it, and never more than the bar's width.
    int WidthLackedBesideScrollBar() const { return WidthLackedBesideScrollBar(size()); }
    int WidthLackedBesideScrollBar(QSize size) const;

    // The first row under the heading rows that shows at the top of the scrolling part (-1
    // without one), and scrolling a row there, as far as the rows go.
    int TopRow() const;
    void ScrollRowToTop(int row);

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // A cell of a pane lies outside the scrolling part, above it or left of it.
    QRect visualRect(const QModelIndex& index) const override;

  protected:
    // A rectangle that starts in a pane (left of or above the scrolling part) selects the pane's
    // cell there.
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    friend class GridPane;
    friend class GridCorner;

    int HeadingRowCount() const { return static_cast<int>(headingHeights_.size()); }
    int FixedColCount() const { return static_cast<int>(fixedWidths_.size()); }
    // Where a heading row or a fixed column starts in its pane.
    int HeadingRowTop(int row) const;
    int FixedColLeft(int col) const;
    // Where a cell lies in the parts that draw it, its grid lines included: down, in the heading
    // rows' pane from its top or in the scrolling part as it is scrolled; across, in the fixed
    // columns' pane from its left or in the scrolling part as it is scrolled.
    QRect CellRectInPart(int row, int col) const;
    // The heading row at a height of the top pane, the fixed column at a place of the left pane
    // (-1 outside them).
    int HeadingRowAt(int y) const;
    int FixedColAt(int x) const;
    // Draws a cell of a pane as the table draws its own cells.
    void PaintCell(QPainter& painter, const QRect& rect, int row, int col) const;
    // A click on a cell of a pane: the focus and the current cell, as a click in the table.
    void PressCell(int row, int col);
    void UpdatePanes();
    // Each column as wide as the grid gives it, or as its widest text needs.
    void FitColumns();

    ReportGrid grid_;
    GridTableModel* model_ = nullptr;
    // The heading rows above the scrolling part, the fixed columns beside it, and both.
    GridPane* top_ = nullptr;
    GridPane* left_ = nullptr;
    GridCorner* corner_ = nullptr;
    std::vector<int> headingHeights_;
    std::vector<int> fixedWidths_;
};

// Widens a child window, as far as its screen allows, by what its grid lacks to show its columns
// whole beside the grid's vertical scroll bar when the grid has the given size (see
// GridTable::WidthLackedBesideScrollBar). Returns how much wider the window is.
int WidenForScrollBar(ChildForm& window, const GridTable& grid, QSize gridSize);
