#include "platform/LineList.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QHeaderView>
#include <QResizeEvent>

class LineListModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    void Reset(int count, LineList::LineText text) {
        beginResetModel();
        count_ = count;
        text_ = std::move(text);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return Text(index.row());
    }

    QString Text(int row) const {
        if (row < 0 || row >= count_ || !text_) return {};
        return text_(row);
    }

  private:
    int count_ = 0;
    LineList::LineText text_;
};

// A table of one column without headers or grid lines: unlike a list view, which lays out every
// line before it shows any, a table places its rows by one height, whatever their number.
LineList::LineList(QWidget* parent) : QTableView(parent) {
    model_ = new LineListModel(this);
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setWordWrap(false);
    // A line wider than the list is cut at its edge, as in a list box.
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    // Scrolled a whole line at a time, as a list box: no line shows cut at the top.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    SizeLines();
}

LineList::~LineList() = default;

void LineList::SizeLines() {
    // The height a list view gives a line of text in this font.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("X");
    const QSize size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(size.height());
}

void LineList::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        SizeLines();
        FitWholeLines();
    }
}

void LineList::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    FitWholeLines();
}

void LineList::FitWholeLines() {
    const int line = verticalHeader()->defaultSectionSize();
    if (line <= 0) return;
    const QMargins margins = viewportMargins();
    const int room = viewport()->height() + margins.bottom();
    const int blank = room > line ? room % line : 0;
    if (blank != margins.bottom()) setViewportMargins(0, 0, 0, blank);
}

void LineList::SetLines(int count, LineText text) {
    model_->Reset(count, std::move(text));
}

int LineList::count() const {
    return model_->rowCount(QModelIndex());
}

int LineList::currentRow() const {
    return currentIndex().row();
}

void LineList::setCurrentRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    if (!index.isValid()) {
        selectionModel()->clear();
        return;
    }
    // The view scrolls the current line into view, at once when shown, else when it is shown.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

QString LineList::Line(int row) const {
    return model_->Text(row);
}

QModelIndex LineList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // As in a list box: Home and End go to the first and the last line; there is no column to
    // move to.
    switch (action) {
        case MoveHome:
            return model_->index(0, 0);
        case MoveEnd:
            return model_->index(count() - 1, 0);
        case MoveLeft:
        case MoveRight:
        case MoveNext:
        case MovePrevious:
            return currentIndex();
        default:
            return QTableView::moveCursor(action, modifiers);
    }
}
