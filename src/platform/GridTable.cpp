#include "platform/GridTable.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>

#include "platform/Ansi.h"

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

int TwipsToScreenPixels(int twips, const QWidget& widget) {
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return static_cast<int>(twips * dpi / 1440.0 + 0.5);
}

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
    model_ = new GridTableModel(grid_, this);
    setModel(model_);
    auto* cellStyle = new GridCellStyle;
    cellStyle->setParent(this);
    setStyle(cellStyle);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Like the cells of a grid, a text wider than its column is cut at the edge.
    setTextElideMode(Qt::ElideNone);
    setFocusPolicy(Qt::StrongFocus);
    Refresh();
}

GridTable::~GridTable() = default;

void GridTable::Refresh() {
    model_->Reset();
    // A row without a height of its own is one line of text high.
    const int lineHeight = fontMetrics().height() + 4;
    verticalHeader()->setDefaultSectionSize(lineHeight);
    for (int col = 0; col < grid_.Cols(); ++col)
        setColumnWidth(col, TwipsToScreenPixels(grid_.ColWidth(col), *this));
    for (int row = 0; row < grid_.Rows(); ++row) {
        const int twips = grid_.RowHeight(row);
        if (twips > 0) setRowHeight(row, TwipsToScreenPixels(twips, *this));
    }
}

QString GridTable::ShownText(int row, int col) const {
    return model_->data(model_->index(row, col), Qt::DisplayRole).toString();
}
