#pragma once
// Shows a ReportGrid in a read-only table: the grid's cells, its column widths and row heights
// (twips: 15 to a pixel at 96 dots per inch, scaled with the screen's logical resolution), its
// alignments, and its fixed rows and columns drawn as headers. The table is one tab stop; the
// arrow keys move inside it.
//
// The window changes the grid through Grid() and then calls Refresh().

#include <QFont>
#include <QTableView>

#include "services/ReportGrid.h"

class GridTableModel;

// Twips in pixels on the screen that shows the widget.
int TwipsToScreenPixels(int twips, const QWidget& widget);

// The font of every grid: bold 8.25 points of a narrow sans-serif. The column widths are fixed in
// twips; in this font a name of the longest length its field stores shows whole in its column.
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

  private:
    ReportGrid grid_;
    GridTableModel* model_ = nullptr;
};
