#include "services/ReportGrid.h"

#include <algorithm>

namespace {

const std::string kNoText;

}  // namespace

ReportGrid::ReportGrid() {
    SetCols(2);
    SetRows(2);
}

void ReportGrid::SetRows(int rows) {
    rows = std::max(rows, 0);
    cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_));
    rowHeights_.resize(static_cast<std::size_t>(rows), 0);
    row_ = std::clamp(row_, 0, std::max(rows - 1, 0));
}

void ReportGrid::ReserveRows(int rows) {
    if (rows <= 0) return;
    cells_.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_));
    rowHeights_.reserve(static_cast<std::size_t>(rows));
}

void ReportGrid::SetCols(int cols) {
    cols = std::max(cols, 0);
    if (cols != cols_) {
        // Each row keeps the cells of the columns that remain.
        const auto rows = static_cast<std::size_t>(Rows());
        const auto keep = static_cast<std::size_t>(std::min(cols, cols_));
        std::vector<std::string> cells(rows * static_cast<std::size_t>(cols));
        for (std::size_t r = 0; r < rows; ++r) {
            for (std::size_t c = 0; c < keep; ++c)
                cells[r * static_cast<std::size_t>(cols) + c] =
                    std::move(cells_[r * static_cast<std::size_t>(cols_) + c]);
        }
        cells_ = std::move(cells);
    }
    cols_ = cols;
    const auto n = static_cast<std::size_t>(cols);
    colWidths_.resize(n, kDefaultColWidth);
    colAlignments_.resize(n, kAlignLeft);
    fixedAlignments_.resize(n, kAlignLeft);
    col_ = std::clamp(col_, 0, std::max(cols - 1, 0));
}

void ReportGrid::SetFixedRows(int rows) {
    fixedRows_ = std::max(rows, 0);
}

void ReportGrid::SetFixedCols(int cols) {
    fixedCols_ = std::max(cols, 0);
}

void ReportGrid::SetRow(int row) {
    if (HasRow(row)) row_ = row;
}

void ReportGrid::SetCol(int col) {
    if (HasCol(col)) col_ = col;
}

const std::string& ReportGrid::Cell(int row, int col) const {
    if (!HasRow(row) || !HasCol(col)) return kNoText;
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
                  static_cast<std::size_t>(col)];
}

void ReportGrid::SetCell(int row, int col, std::string_view text) {
    if (!HasRow(row) || !HasCol(col)) return;
    At(row, col).assign(text);
}

int ReportGrid::ColWidth(int col) const {
    return HasCol(col) ? colWidths_[static_cast<std::size_t>(col)] : 0;
}

void ReportGrid::SetColWidth(int col, int twips) {
    if (HasCol(col)) colWidths_[static_cast<std::size_t>(col)] = std::max(twips, 0);
}

int ReportGrid::RowHeight(int row) const {
    return HasRow(row) ? rowHeights_[static_cast<std::size_t>(row)] : 0;
}

void ReportGrid::SetRowHeight(int row, int twips) {
    if (HasRow(row)) rowHeights_[static_cast<std::size_t>(row)] = std::max(twips, 0);
}

int ReportGrid::ColAlignment(int col) const {
    return HasCol(col) ? colAlignments_[static_cast<std::size_t>(col)] : kAlignLeft;
}

void ReportGrid::SetColAlignment(int col, int alignment) {
    if (HasCol(col)) colAlignments_[static_cast<std::size_t>(col)] = alignment;
}

int ReportGrid::FixedAlignment(int col) const {
    return HasCol(col) ? fixedAlignments_[static_cast<std::size_t>(col)] : kAlignLeft;
}

void ReportGrid::SetFixedAlignment(int col, int alignment) {
    if (HasCol(col)) fixedAlignments_[static_cast<std::size_t>(col)] = alignment;
}

int ReportGrid::CellAlignment(int row, int col) const {
    return row < fixedRows_ ? FixedAlignment(col) : ColAlignment(col);
}

void ReportGrid::AddItem(std::string_view rowText) {
    AddItem(rowText, Rows());
}

void ReportGrid::AddItem(std::string_view rowText, int index) {
    if (!HasRow(index)) index = Rows();
    const auto cols = static_cast<std::size_t>(cols_);
    const auto at = static_cast<std::size_t>(index) * cols;
    if (at == cells_.size()) {
        cells_.resize(at + cols);  // the common case: a row at the end
    } else {
        cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(at), cols, std::string());
    }
    auto cell = cells_.begin() + static_cast<std::ptrdiff_t>(at);
    std::size_t col = 0;
    std::size_t start = 0;
    while (col < cols) {
        const std::size_t tab = rowText.find('\t', start);
        (cell++)->assign(rowText.substr(start, tab - start));
        ++col;
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    rowHeights_.insert(rowHeights_.begin() + index, 0);
}

void ReportGrid::RemoveItem(int row) {
    if (!HasRow(row)) return;
    const auto cols = static_cast<std::ptrdiff_t>(cols_);
    cells_.erase(cells_.begin() + row * cols, cells_.begin() + (row + 1) * cols);
    rowHeights_.erase(rowHeights_.begin() + row);
    row_ = std::clamp(row_, 0, std::max(Rows() - 1, 0));
}

void ReportGrid::SetGridCell(std::string_view text) {
    SetText(text);
    const int width = WidthForTextLength(Text().size());
    if (width > ColWidth(col_)) SetColWidth(col_, width);
}

int ReportGrid::WidthForTextLength(std::size_t length) {
    if (length >= 1 && length <= 5) return 250 + 50 * static_cast<int>(length);
    return 550;
}
