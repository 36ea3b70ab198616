#pragma once
// The grid of the report windows as plain data: rows and columns of ANSI cell texts, a current
// cell, fixed (header) rows and columns, column widths and row heights in twips, and the
// alignment of each column. The windows fill it cell by cell, a row at a time (a row given as
// one text whose cells are separated by tabs), or through a row source that writes a row when one
// of its cells is first read (a report of thousands of rows shows a few dozen at a time); a view
// shows it on the screen. The texts of all cells lie in one block, so that filling a grid of
// thousands of cells allocates next to nothing; a cell's text is read as a view that holds until
// the grid next changes (a row source writing a row is a change).
//
// Rows and columns count from 0. Reading a cell outside the grid gives an empty text, writing
// one does nothing; a row or column index outside the grid is ignored by every setter.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Column alignments: the values the windows give ColAlignment and FixedAlignment.
enum GridAlignment { kAlignLeft = 0, kAlignRight = 1, kAlignCentre = 2 };

class ReportGrid {
  public:
    // A new grid has 2 rows and 2 columns, the first row and the first column fixed.
    ReportGrid();

    // The width of a column that was never set, in twips.
    static constexpr int kDefaultColWidth = 800;

    int Rows() const { return static_cast<int>(rowHeights_.size()); }
    int Cols() const { return cols_; }
    // Growing adds empty rows or columns at the end; shrinking drops the last ones.
    void SetRows(int rows);
    void SetCols(int cols);

    // The leading rows and columns drawn as headers.
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int rows);
    void SetFixedCols(int cols);
    // The leading rows that stay in view while the other rows scroll: the fixed rows, and any
    // rows under them that belong with the headings (a totals row); never fewer than the fixed
    // rows. The fixed columns stay in view likewise while the other columns scroll.
    int HeadingRows() const { return headingRows_ > fixedRows_ ? headingRows_ : fixedRows_; }
    void SetHeadingRows(int rows);

    // The current cell, which Text reads and writes.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetRow(int row);
    void SetCol(int col);
    std::string_view Text() const { return Cell(row_, col_); }
    void SetText(std::string_view text) { SetCell(row_, col_, text); }

    // Any cell by row and column.
    std::string_view Cell(int row, int col) const;
    void SetCell(int row, int col, std::string_view text);

    // Widths of columns and heights of rows in twips. A row height of 0 is the view's own
    // height for a line of text (every row has it until it is set).
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);

    // The alignment of a column's cells in the fixed rows (FixedAlignment) and in the other
    // rows (ColAlignment); both start left-aligned.
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);
    int FixedAlignment(int col) const;
    void SetFixedAlignment(int col, int alignment);
    // The alignment the cell is drawn with.
    int CellAlignment(int row, int col) const;
    bool IsFixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    // Adds a row: the tab-separated cells of rowText fill its columns from column 0 (cells
    // beyond the last column are dropped). At the end, or before row index (at the end when
    // index is not a row of the grid).
    void AddItem(std::string_view rowText);
    void AddItem(std::string_view rowText, int index);
    // Removes a row; the rows below move up.
    void RemoveItem(int row);

    // Rows first .. first + count - 1 take their cells from source, which writes a row (known by
    // the number it had here, however rows are added or removed later) through a RowWriter when
    // one of its cells is first read or written. Rows that an earlier source had not written yet
    // stay as they are; a source of no rows (or none) only drops the earlier one.
    //
    // A view sizes its columns to their widest text without having every row written: `widest`
    // gives, by column, texts at least as wide as each cell the source writes there (the cells
    // themselves, or for the numbers of a column the longest of each sign, in a font whose
    // digits are all as wide as each other). The source's rows lie below the fixed rows.
    class RowWriter;
    using RowSource = std::function<void(int row, RowWriter& out)>;
    using TextSink = std::function<void(int col, std::string_view text)>;
    using WidestTexts = std::function<void(const TextSink& text)>;
    void SetRowSource(int first, int count, RowSource source, WidestTexts widest = nullptr);

    // Every text the grid shows, by column and with the alignment it is shown with: the cells
    // written, and for the rows a source has still to write the texts it gives as their widest
    // (in their column's alignment). Writes no row.
    using ShownTextSink = std::function<void(int col, std::string_view text, int alignment)>;
    void ForEachShownText(const ShownTextSink& each) const;

    // Writes the current cell and widens its column to fit the text, never narrowing it.
    void SetGridCell(std::string_view text);
    // The width a column needs for a text of this many characters: 300 twips for 1 character,
    // 50 more for each further one up to 500 for 5; 550 for an empty text or more than 5.
    static int WidthForTextLength(std::size_t length);

  private:
    bool HasRow(int row) const { return row >= 0 && row < Rows(); }
    bool HasCol(int col) const { return col >= 0 && col < cols_; }
    // Where a cell's text lies in texts_ (an empty cell has size 0).
    struct CellText {
        std::uint32_t At = 0;
        std::uint32_t Size = 0;
    };
    CellText& At(int row, int col) {
        return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
                      static_cast<std::size_t>(col)];
    }
    void Put(CellText& cell, std::string_view text);
    // Has the row source write the row, when it has not yet; every pending row, before the
    // columns change.
    void Realise(int row) {
        if (static_cast<std::size_t>(row) < pending_.size() &&
            pending_[static_cast<std::size_t>(row)] != 0)
            WriteSourceRow(row);
    }
    void WriteSourceRow(int row);
    void RealiseAll();
    // Drops the texts no cell uses any longer once they are most of the block.
    void Compact();

    // The cells row after row, cols_ to a row: one block however many rows a report has.
    std::vector<CellText> cells_;
    // The cells' texts one after another; unused bytes are counted in unused_.
    std::string texts_;
    std::size_t unused_ = 0;
    std::vector<int> rowHeights_;
    std::vector<int> colWidths_;
    std::vector<int> colAlignments_;
    std::vector<int> fixedAlignments_;
    // The row source, and by row the source's number for it plus 1 while it is still to write
    // it, else 0 (empty without a source).
    RowSource source_;
    WidestTexts widest_;
    std::vector<int> pending_;
    int cols_ = 0;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int headingRows_ = 0;
    int row_ = 0;
    int col_ = 0;
};

// Where a row source writes the cells of one row.
class ReportGrid::RowWriter {
  public:
    RowWriter(ReportGrid& grid, int row) : grid_(grid), row_(row) {}
    void Cell(int col, std::string_view text) { grid_.SetCell(row_, col, text); }

  private:
    ReportGrid& grid_;
    int row_;
};
