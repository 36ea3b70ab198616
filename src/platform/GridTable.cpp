#include "platform/GridTable.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <numeric>

#include "platform/Ansi.h"
#include "platform/Forms.h"
#include "platform/TextWidth.h"
#include "platform/Twips.h"

class GridTableModel : public QAbstractTableModel {
  public:
    GridTableModel(const ReportGrid& grid, QObject* parent)
        : QAbstractTableModel(parent), grid_(grid) {}

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : grid_.Rows();
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : grid_.Cols();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int row = index.row();
        const int col = index.column();
        switch (role) {
            case Qt::DisplayRole:
                return FromAnsi(grid_.Cell(row, col));
            case Qt::TextAlignmentRole:
                return QVariant::fromValue(Alignment(grid_.CellAlignment(row, col)));
            case Qt::BackgroundRole:
                if (grid_.IsFixedCell(row, col)) return QApplication::palette().button();
                return {};
            case Qt::ForegroundRole:
                if (grid_.IsFixedCell(row, col)) return QApplication::palette().buttonText();
                return {};
            default:
                return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    void Reset() {
        beginResetModel();
        endResetModel();
    }

  private:
    static Qt::Alignment Alignment(int alignment) {
        switch (alignment) {
            case kAlignRight:
                return Qt::AlignRight | Qt::AlignVCenter;
            case kAlignCentre:
                return Qt::AlignHCenter | Qt::AlignVCenter;
            default:
                return Qt::AlignLeft | Qt::AlignVCenter;
        }
    }

    const ReportGrid& grid_;
};

// A cell's text sits one pixel inside its column: the column widths are sized in twips to the
// texts they hold, and the style's usual item margin would cut short headers such as "QBH".
class GridCellStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// A frozen pane is one of the table's headers: the top one holds the column widths and draws,
// over each column in view, the cells of the heading rows; the left one holds the row heights
// and draws, beside each row in view, the cells of the fixed columns. As headers they scroll
// with the table along their length and stay put across it. The table hides its own copies of
// the heading rows and fixed columns, so that they are not drawn twice.
class GridPane : public QHeaderView {
  public:
    GridPane(Qt::Orientation orientation, GridTable& table)
        : QHeaderView(orientation, &table), table_(table) {
        setSectionResizeMode(QHeaderView::Fixed);
        setMinimumSectionSize(0);
        setSectionsClickable(false);
        setHighlightSections(false);
        setFocusPolicy(Qt::NoFocus);
    }

    // The pane's depth across the table: the heading rows' height or the fixed columns' width.
    void SetDepth(int depth) { depth_ = depth; }
    int Depth() const { return depth_; }

    QSize sizeHint() const override {
        return orientation() == Qt::Horizontal ? QSize(length(), depth_) : QSize(depth_, length());
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(viewport());
        const QRect dirty = event->rect();
        painter.fillRect(dirty, table_.viewport()->palette().brush(QPalette::Base));
        const bool top = orientation() == Qt::Horizontal;
        const int first = visualIndexAt(top ? dirty.left() : dirty.top());
        if (first < 0) return;
        int last = visualIndexAt(top ? dirty.right() : dirty.bottom());
        if (last < 0) last = count() - 1;
        for (int visual = first; visual <= last; ++visual) {
            const int section = logicalIndex(visual);
            if (isSectionHidden(section)) continue;
            if (top) {
                for (int row = 0; row < table_.HeadingRowCount(); ++row)
                    table_.PaintCell(painter, table_.CellRectInPart(row, section), row, section);
            } else {
                for (int col = 0; col < table_.FixedColCount(); ++col)
                    table_.PaintCell(painter, table_.CellRectInPart(section, col), section, col);
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        const bool top = orientation() == Qt::Horizontal;
        const int section = logicalIndexAt(top ? at.x() : at.y());
        const int across = top ? table_.HeadingRowAt(at.y()) : table_.FixedColAt(at.x());
        if (section >= 0 && across >= 0) {
            if (top) {
                table_.PressCell(across, section);
            } else {
                table_.PressCell(section, across);
            }
        }
        event->accept();
    }
    // Neither resizing nor moving sections: the widths and heights are the grid's.
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    // The wheel scrolls the table, wherever the pointer is over it.
    void wheelEvent(QWheelEvent* event) override {
        QCoreApplication::sendEvent(table_.viewport(), event);
    }

  private:
    GridTable& table_;
    int depth_ = 0;
};

// Where the heading rows cross the fixed columns: the top left corner, which never scrolls.
class GridCorner : public QWidget {
  public:
    explicit GridCorner(GridTable& table) : QWidget(&table), table_(table) {
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), table_.viewport()->palette().brush(QPalette::Base));
        for (int row = 0; row < table_.HeadingRowCount(); ++row) {
            for (int col = 0; col < table_.FixedColCount(); ++col)
                table_.PaintCell(painter, table_.CellRectInPart(row, col), row, col);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        const int row = table_.HeadingRowAt(at.y());
        const int col = table_.FixedColAt(at.x());
        if (row >= 0 && col >= 0) table_.PressCell(row, col);
        event->accept();
    }
    void wheelEvent(QWheelEvent* event) override {
        QCoreApplication::sendEvent(table_.viewport(), event);
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::ActivationChange) update();
        QWidget::changeEvent(event);
    }

  private:
    GridTable& table_;
};

namespace {

// The part of a cell's text that takes room in its column: blanks at its end never do, nor do
// blanks in front of a right-aligned text (they would lie left of the column).
std::string_view ShownPart(std::string_view text, int alignment) {
    if (alignment == kAlignRight) {
        const std::size_t first = text.find_first_not_of(' ');
        return first == std::string_view::npos ? std::string_view() : text.substr(first);
    }
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

}  // namespace

QFont GridFont() {
    QFont font;
    // "Arial Narrow" is the metric-compatible Liberation Sans Narrow or Nimbus Sans Narrow here.
    font.setFamilies({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
                      QStringLiteral("Nimbus Sans Narrow")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

GridTable::GridTable(QWidget* parent) : QTableView(parent) {
    setFont(GridFont());
    top_ = new GridPane(Qt::Horizontal, *this);
    left_ = new GridPane(Qt::Vertical, *this);
    corner_ = new GridCorner(*this);
    setHorizontalHeader(top_);
    setVerticalHeader(left_);
    model_ = new GridTableModel(grid_, this);
    setModel(model_);
    auto* cellStyle = new GridCellStyle;
    cellStyle->setParent(this);
    setStyle(cellStyle);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Like the cells of a grid, a text wider than its column is cut at the edge.
    setTextElideMode(Qt::ElideNone);
    setFocusPolicy(Qt::StrongFocus);
    // The panes draw the current cell and the selection of their own cells.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdatePanes(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdatePanes(); });
    Refresh();
}

GridTable::~GridTable() = default;

void GridTable::Refresh() {
    model_->Reset();
    // The table keeps its rows and columns over a reset, hidden ones included: those the panes
    // drew come back first.
    for (int row = 0; row < HeadingRowCount(); ++row)
        setRowHidden(row, false);
    for (int col = 0; col < FixedColCount(); ++col)
        setColumnHidden(col, false);
    // A row without a height of its own is one line of text high.
    const int lineHeight = fontMetrics().height() + 4;
    verticalHeader()->setDefaultSectionSize(lineHeight);
    FitColumns();
    for (int row = 0; row < grid_.Rows(); ++row) {
        const int twips = grid_.RowHeight(row);
        if (twips > 0) setRowHeight(row, TwipsToPixels(twips, *this));
    }
    // The panes draw the heading rows and the fixed columns; the table hides its own.
    headingHeights_.clear();
    for (int row = 0; row < std::min(grid_.HeadingRows(), grid_.Rows()); ++row) {
        headingHeights_.push_back(rowHeight(row));
        setRowHidden(row, true);
    }
    fixedWidths_.clear();
    for (int col = 0; col < std::min(grid_.FixedCols(), grid_.Cols()); ++col) {
        fixedWidths_.push_back(columnWidth(col));
        setColumnHidden(col, true);
    }
    top_->SetDepth(std::accumulate(headingHeights_.begin(), headingHeights_.end(), 0));
    left_->SetDepth(std::accumulate(fixedWidths_.begin(), fixedWidths_.end(), 0));
    top_->setVisible(HeadingRowCount() > 0);
    left_->setVisible(FixedColCount() > 0);
    updateGeometries();
    UpdatePanes();
}

void GridTable::FitColumns() {
    // A cell's text lies this far inside its column on either side; the grid line takes a pixel
    // at the column's right.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int margins = 2 * margin + (showGrid() ? 1 : 0);
    std::vector<int> widths;
    std::vector<int> rooms;
    for (int col = 0; col < grid_.Cols(); ++col) {
        widths.push_back(TwipsToPixels(grid_.ColWidth(col), *this));
        rooms.push_back(widths.back() - margins);
    }
    WidestTexts widest(*this, rooms);
    grid_.ForEachShownText([&widest](int col, std::string_view text, int alignment) {
        widest.Add(col, ShownPart(text, alignment));
    });
    for (int col = 0; col < grid_.Cols(); ++col) {
        const auto c = static_cast<std::size_t>(col);
        setColumnWidth(col, std::max(widths[c], widest.Width(col) + margins));
    }
}

QString GridTable::ShownText(int row, int col) const {
    return model_->data(model_->index(row, col), Qt::DisplayRole).toString();
}

int GridTable::HeadingRowTop(int row) const {
    return std::accumulate(headingHeights_.begin(), headingHeights_.begin() + row, 0);
}

int GridTable::FixedColLeft(int col) const {
    return std::accumulate(fixedWidths_.begin(), fixedWidths_.begin() + col, 0);
}

QRect GridTable::CellRectInPart(int row, int col) const {
    const bool headingRow = row < HeadingRowCount();
    const bool fixedCol = col < FixedColCount();
    const int x = fixedCol ? FixedColLeft(col) : columnViewportPosition(col);
    const int y = headingRow ? HeadingRowTop(row) : rowViewportPosition(row);
    const int width = fixedCol ? fixedWidths_[static_cast<std::size_t>(col)] : columnWidth(col);
    const int height = headingRow ? headingHeights_[static_cast<std::size_t>(row)] : rowHeight(row);
    return {x, y, width, height};
}

int GridTable::HeadingRowAt(int y) const {
    for (int row = 0, top = 0; row < HeadingRowCount(); ++row) {
        top += headingHeights_[static_cast<std::size_t>(row)];
        if (y >= 0 && y < top) return row;
    }
    return -1;
}

int GridTable::FixedColAt(int x) const {
    for (int col = 0, left = 0; col < FixedColCount(); ++col) {
        left += fixedWidths_[static_cast<std::size_t>(col)];
        if (x >= 0 && x < left) return col;
    }
    return -1;
}

void GridTable::PaintCell(QPainter& painter, const QRect& rect, int row, int col) const {
    const QModelIndex index = model_->index(row, col);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int grid = showGrid() ? 1 : 0;
    option.rect = QRect(rect.x(), rect.y(), rect.width() - grid, rect.height() - grid);
    if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    option.palette.setCurrentColorGroup(QPalette::Normal);
    if (index == currentIndex() && (hasFocus() || viewport()->hasFocus()))
        option.state |= QStyle::State_HasFocus;
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
    itemDelegateForIndex(index)->paint(&painter, option, index);
    if (grid) {
        const int colour = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
        painter.setPen(QPen(QColor::fromRgba(static_cast<QRgb>(colour)), 1, gridStyle()));
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    }
}

void GridTable::PressCell(int row, int col) {
    if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
    const QModelIndex index = model_->index(row, col);
    if (!index.isValid()) return;
    // As a click in the table, a click does not scroll the cell into view.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    setAutoScroll(scrolls);
}

void GridTable::UpdatePanes() {
    top_->viewport()->update();
    left_->viewport()->update();
    corner_->update();
}

void GridTable::updateGeometries() {
    QTableView::updateGeometries();
    if (!corner_) return;  // while the panes are made
    const bool both = !top_->isHidden() && !left_->isHidden();
    if (both) {
        corner_->setGeometry(left_->x(), top_->y(), left_->width(), top_->height());
        corner_->raise();
    }
    corner_->setVisible(both);
}

void GridTable::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    UpdatePanes();
}

void GridTable::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    UpdatePanes();
}

QModelIndex GridTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int rows = model_->rowCount(QModelIndex());
    const int cols = model_->columnCount(QModelIndex());
    if (rows == 0 || cols == 0) return {};
    // Without a current cell (the focus coming in), the top left cell.
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return model_->index(0, 0);
    int row = current.row();
    int col = current.column();
    // The table's own moves skip the rows and columns it hides, which the panes show: they serve
    // for the moves away from the panes (down, End, Page Down) that start in the scrolling part.
    // Tab leaves the table, so the moves to the next and previous cell stay the table's own. The
    // other moves are made here over every cell, Left and Right alike (the table's own would
    // swap them in a right-to-left layout).
    const bool inScrollingPart = row >= HeadingRowCount() && col >= FixedColCount();
    const bool control = modifiers & Qt::ControlModifier;
    switch (action) {
        case MoveUp:
            row = std::max(row - 1, 0);
            break;
        case MoveLeft:
            col = std::max(col - 1, 0);
            break;
        case MoveRight:
            col = std::min(col + 1, cols - 1);
            break;
        case MoveHome:
            col = 0;
            if (control) row = 0;
            break;
        case MovePageUp: {
            // The row at the top of the scrolling part when the current row is at its bottom;
            // above the first one, the first row.
            if (row < HeadingRowCount()) {
                row = 0;
                break;
            }
            const int above =
                rowAt(rowViewportPosition(row) + rowHeight(row) - viewport()->height());
            row = above >= 0 ? above : 0;
            break;
        }
        case MoveDown:
            if (inScrollingPart) return QTableView::moveCursor(action, modifiers);
            row = std::min(row + 1, rows - 1);
            break;
        case MoveEnd:
            if (inScrollingPart) return QTableView::moveCursor(action, modifiers);
            col = cols - 1;
            if (control) row = rows - 1;
            break;
        case MovePageDown: {
            if (inScrollingPart) return QTableView::moveCursor(action, modifiers);
            // The row a page below: from a heading row, the row under the scrolling part.
            const int top = row < HeadingRowCount() ? 0 : rowViewportPosition(row);
            const int below = rowAt(top + viewport()->height());
            row = below >= 0 ? below : rows - 1;
            break;
        }
        case MoveNext:
        case MovePrevious:
            return QTableView::moveCursor(action, modifiers);
    }
    return model_->index(row, col);
}

void GridTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model_) return;
    const bool headingRow = index.row() < HeadingRowCount();
    const bool fixedCol = index.column() < FixedColCount();
    if (!headingRow && !fixedCol) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // A cell of a pane is always in view across the pane: the table scrolls only along it.
    if (headingRow && !fixedCol) {
        const int row = TopRow();
        if (row >= 0) QTableView::scrollTo(model_->index(row, index.column()), hint);
    } else if (fixedCol && !headingRow) {
        const int col = columnAt(0);
        if (col >= 0) QTableView::scrollTo(model_->index(index.row(), col), hint);
    }
}

int GridTable::WidthLackedBesideScrollBar(QSize size) const {
    const int inside = 2 * frameWidth();
    const int width = size.width() - inside;
    const int height = size.height() - inside;
    const int columns = left_->Depth() + horizontalHeader()->length();
    const int rows = top_->Depth() + verticalHeader()->length();
    // Columns wider than the table scroll sideways in any case; rows that fit need no bar.
    if (columns > width || rows <= height) return 0;
    return std::max(columns + verticalScrollBar()->sizeHint().width() - width, 0);
}

QRect GridTable::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model_) return {};
    const bool headingRow = index.row() < HeadingRowCount();
    const bool fixedCol = index.column() < FixedColCount();
    if (!headingRow && !fixedCol) return QTableView::visualRect(index);
    // In the viewport's coordinates, where the panes lie before its left and top edges; as the
    // table's own cells, without the grid line on the right and at the bottom.
    const int grid = showGrid() ? 1 : 0;
    return CellRectInPart(index.row(), index.column())
        .translated(fixedCol ? -left_->Depth() : 0, headingRow ? -top_->Depth() : 0)
        .adjusted(0, 0, -grid, -grid);
}

void GridTable::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const QPoint at = rect.normalized().topLeft();
    if (at.x() >= 0 && at.y() >= 0) {
        QTableView::setSelection(rect, command);
        return;
    }
    const int row = at.y() < 0 ? HeadingRowAt(at.y() + top_->Depth()) : rowAt(at.y());
    const int col = at.x() < 0 ? FixedColAt(at.x() + left_->Depth()) : columnAt(at.x());
    const QModelIndex index = model_->index(row, col);
    if (index.isValid()) selectionModel()->select(index, command);
}

int GridTable::TopRow() const {
    return rowAt(0);
}

void GridTable::ScrollRowToTop(int row) {
    if (row < HeadingRowCount() || row >= model_->rowCount(QModelIndex())) return;
    // The scroll range of the rows as they now are, after a refresh that changed them.
    updateGeometries();
    const int value = verticalScrollMode() == ScrollPerItem
                          ? row - HeadingRowCount()
                          : verticalHeader()->sectionPosition(row);
    verticalScrollBar()->setValue(value);
}

QRect GridTable::ShownCellRect(int row, int col) const {
    if (!model_->index(row, col).isValid()) return {};
    // Across, the cell lies in the left pane or in the scrolling part; down, in the top pane or
    // in the scrolling part.
    const bool headingRow = row < HeadingRowCount();
    const bool fixedCol = col < FixedColCount();
    const QRect across = fixedCol ? left_->geometry() : viewport()->geometry();
    const QRect down = headingRow ? top_->geometry() : viewport()->geometry();
    QRect shown = CellRectInPart(row, col).translated(across.left(), down.top()) &
                  QRect(QPoint(across.left(), down.top()), QPoint(across.right(), down.bottom()));
    // What the window shows of the table: each widget it lies in clips it.
    QPoint offset;
    for (const QWidget* w = this; w && !shown.isEmpty(); w = w->parentWidget()) {
        shown &= QRect(-offset, w->size());
        if (w->isWindow()) break;
        offset += w->pos();
    }
    return shown;
}

int WidenForScrollBar(ChildForm& window, const GridTable& grid, QSize gridSize) {
    int lack = grid.WidthLackedBesideScrollBar(gridSize);
    if (lack <= 0) return 0;
    QWidget* outer = window.Frame() ? static_cast<QWidget*>(window.Frame()) : &window;
    if (const QScreen* screen = window.screen())
        lack = std::min(lack, std::max(screen->availableGeometry().width() - outer->width(), 0));
    if (lack <= 0) return 0;
    window.resize(window.width() + lack, window.height());
    if (window.Frame())
        window.Frame()->resize(window.Frame()->width() + lack, window.Frame()->height());
    return lack;
}
