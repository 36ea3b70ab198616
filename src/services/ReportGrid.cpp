/*
 * Keeps every cell as an offset and length into the single block texts_. The block always holds as
 * many bytes as unused_ plus the sizes of all cells. Put overwrites a cell's bytes when the new
 * text fits and otherwise appends it; Compact rebuilds the block once waste dominates. A row
 * source marks rows in pending_. Cell and SetCell call Realise before touching such a row, and a
 * column change realises all of them. WriteSourceRow hands the row to the source, which writes
 * back through SetCell. The row count is the size of rowHeights_, and cells_ holds rows × cols_
 * entries.
 */
#include "services/ReportGrid.h"

#include <algorithm>
#include <cstring>

ReportGrid::ReportGrid() {
    // Columns are set while there are no rows yet, so no cells need moving; SetRows then creates
    // the 4 empty cells.
    SetCols(2);
    SetRows(2);
}

void ReportGrid::SetRows(int rows) {
    rows = std::max(rows, 0);
    const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_);
    // The bytes of dropped cells stay in the block and are counted as unused.
    for (std::size_t dropped = cells; dropped < cells_.size(); ++dropped)
        unused_ += cells_[dropped].Size;
    cells_.resize(cells);
    // By the block invariant, unused_ equal to the block size means every cell is empty, as after
    // SetRows(0).
    if (unused_ == texts_.size()) {
        texts_.clear();  // no cell has a text: the block starts again
        unused_ = 0;
    }
    rowHeights_.resize(static_cast<std::size_t>(rows), 0);
    // While a source is set, pending_ stays one entry per row; added rows get 0 and are never
    // written by the source.
    if (!pending_.empty()) pending_.resize(static_cast<std::size_t>(rows), 0);
    row_ = std::clamp(row_, 0, std::max(rows - 1, 0));
}

void ReportGrid::SetCols(int cols) {
    cols = std::max(cols, 0);
    if (cols != cols_) {
        RealiseAll();  // a source writes the columns it had
        // Each row keeps the cells of the columns that remain.
        const auto rows = static_cast<std::size_t>(Rows());
        // Shrinking from 3 columns to 2 copies columns 0 and 1 of each row and counts column 2's
        // bytes as unused. The offsets stay valid because the block itself is untouched.
        const auto keep = static_cast<std::size_t>(std::min(cols, cols_));
        std::vector<CellText> cells(rows * static_cast<std::size_t>(cols));
        for (std::size_t r = 0; r < rows; ++r) {
            for (std::size_t c = 0; c < static_cast<std::size_t>(cols_); ++c) {
                const CellText& cell = cells_[r * static_cast<std::size_t>(cols_) + c];
                if (c < keep) {
                    cells[r * static_cast<std::size_t>(cols) + c] = cell;
                } else {
                    unused_ += cell.Size;
                }
            }
        }
        cells_ = std::move(cells);
    }
    cols_ = cols;
    const auto n = static_cast<std::size_t>(cols);
    // New columns get width 800 and left alignment; shrinking truncates these lists.
    colWidths_.resize(n, kDefaultColWidth);
    colAlignments_.resize(n, kAlignLeft);
    fixedAlignments_.resize(n, kAlignLeft);
    col_ = std::clamp(col_, 0, std::max(cols - 1, 0));
}

void ReportGrid::SetFixedRows(int rows) {
    // Not limited to Rows(); a fixed count above the row count makes every row fixed.
    fixedRows_ = std::max(rows, 0);
}

void ReportGrid::SetFixedCols(int cols) {
    fixedCols_ = std::max(cols, 0);
}

void ReportGrid::SetHeadingRows(int rows) {
    headingRows_ = std::max(rows, 0);
}

void ReportGrid::SetRow(int row) {
    if (HasRow(row)) row_ = row;
}

void ReportGrid::SetCol(int col) {
    if (HasCol(col)) col_ = col;
}

std::string_view ReportGrid::Cell(int row, int col) const {
    if (!HasRow(row) || !HasCol(col)) return {};
    // Reading a row the source has not written yet writes it: the grid reads as if it had
    // been written in full (and a grid read through const is never a const object: the
    // windows own theirs).
    const_cast<ReportGrid*>(this)->Realise(row);
    const CellText& cell = cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
                                  static_cast<std::size_t>(col)];
    // The view points into texts_ and is invalidated by any append that reallocates the block and
    // by Compact.
    return {texts_.data() + cell.At, cell.Size};
}

void ReportGrid::SetCell(int row, int col, std::string_view text) {
    if (!HasRow(row) || !HasCol(col)) return;
    // Realising first lets a pending row's source write before this text, so the source cannot
    // overwrite it afterwards.
    Realise(row);
    Put(At(row, col), text);
}

void ReportGrid::SetRowSource(int first, int count, RowSource source, WidestTexts widest) {
    pending_.clear();
    source_ = nullptr;
    widest_ = nullptr;
    first = std::max(first, 0);
    // With first 1, count 5 and 4 rows, last is 4, so rows 1 to 3 get pending values 2, 3 and 4.
    // AddItem and RemoveItem shift pending_ with the rows, so each value keeps its source number.
    const int last = std::min(first + std::max(count, 0), Rows());
    if (!source || first >= last) return;
    source_ = std::move(source);
    widest_ = std::move(widest);
    pending_.assign(static_cast<std::size_t>(Rows()), 0);
    for (int row = first; row < last; ++row)
        pending_[static_cast<std::size_t>(row)] = row + 1;
}

void ReportGrid::WriteSourceRow(int row) {
    int& pending = pending_[static_cast<std::size_t>(row)];
    const int sourceRow = pending - 1;
    // Cleared before the source runs, so the SetCell calls it makes see the row as written and do
    // not call back into WriteSourceRow.
    pending = 0;  // first: the source writes with SetCell
    RowWriter out(*this, row);
    source_(sourceRow, out);
}

void ReportGrid::ForEachShownText(const ShownTextSink& each) const {
    bool unwritten = false;
    for (int row = 0; row < Rows(); ++row) {
        // Pending rows are skipped here and covered once by the widest texts after the loop, which
        // use the column alignment even for fixed rows.
        if (static_cast<std::size_t>(row) < pending_.size() &&
            pending_[static_cast<std::size_t>(row)] != 0) {
            unwritten = true;
            continue;
        }
        for (int col = 0; col < cols_; ++col) {
            const CellText& cell =
                cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
                       static_cast<std::size_t>(col)];
            if (cell.Size > 0)
                each(col, {texts_.data() + cell.At, cell.Size}, CellAlignment(row, col));
        }
    }
    if (unwritten && widest_) {
        widest_([&](int col, std::string_view text) {
            if (HasCol(col)) each(col, text, ColAlignment(col));
        });
    }
}

void ReportGrid::RealiseAll() {
    // pending_ is empty without a source, so this writes nothing then.
    for (int row = 0; row < static_cast<int>(pending_.size()); ++row)
        Realise(row);
}

void ReportGrid::Put(CellText& cell, std::string_view text) {
    // A text no longer than the cell's present one takes its place.
    if (text.size() <= cell.Size) {
        // memmove, because the new text may lie inside the block, for example part of the cell's
        // own text.
        if (!text.empty()) std::memmove(texts_.data() + cell.At, text.data(), text.size());
        unused_ += cell.Size - text.size();
        cell.Size = static_cast<std::uint32_t>(text.size());
        return;
    }
    // (Appending a text that lies in the block itself is safe: the string copies it first.)
    unused_ += cell.Size;
    cell.At = static_cast<std::uint32_t>(texts_.size());
    cell.Size = static_cast<std::uint32_t>(text.size());
    texts_.append(text);
    // Compacting needs both conditions: with 10000 bytes, 5001 unused compacts; 3000 unused never
    // does, nor does any amount up to 4096.
    if (unused_ > 4096 && unused_ > texts_.size() / 2) Compact();
}

void ReportGrid::Compact() {
    std::string texts;
    // By the block invariant this is exactly the size of the rebuilt block.
    texts.reserve(texts_.size() - unused_);
    for (CellText& cell : cells_) {
        const auto at = static_cast<std::uint32_t>(texts.size());
        texts.append(texts_, cell.At, cell.Size);
        cell.At = at;
    }
    texts_ = std::move(texts);
    unused_ = 0;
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
    // Only the row decides; cells in fixed columns of ordinary rows use ColAlignment.
    return row < fixedRows_ ? FixedAlignment(col) : ColAlignment(col);
}

void ReportGrid::AddItem(std::string_view rowText) {
    AddItem(rowText, Rows());
}

void ReportGrid::AddItem(std::string_view rowText, int index) {
    // A text out of the block itself is copied first: the block may move as it grows.
    if (rowText.data() >= texts_.data() && rowText.data() < texts_.data() + texts_.size()) {
        const std::string copy(rowText);
        AddItem(copy, index);
        return;
    }
    if (!HasRow(index)) index = Rows();
    const auto cols = static_cast<std::size_t>(cols_);
    const auto at = static_cast<std::size_t>(index) * cols;
    if (at == cells_.size()) {
        cells_.resize(at + cols);  // the common case: a row at the end
    } else {
        cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(at), cols, CellText());
    }
    // The row's text goes into the block as it is: its cells are the parts between the tabs.
    const std::size_t base = texts_.size();
    texts_.append(rowText);
    auto cell = cells_.begin() + static_cast<std::ptrdiff_t>(at);
    const auto end = cell + static_cast<std::ptrdiff_t>(cols);
    std::size_t start = 0;
    std::size_t used = 0;
    // Each tab or the end of the text closes a cell. For "a\tbc" with 3 columns, the tab at 1
    // gives cell 0 {base, 1} and the end at 4 gives cell 1 {base+2, 2}. Cell 2 stays empty, and
    // unused_ grows by 1 for the tab. With 1 column, "a\tb" fills cell 0 only and adds 2 unused
    // bytes.
    for (std::size_t i = 0; cell != end; ++i) {
        if (i < rowText.size() && rowText[i] != '\t') continue;
        *cell++ = {static_cast<std::uint32_t>(base + start), static_cast<std::uint32_t>(i - start)};
        used += i - start;
        if (i >= rowText.size()) break;
        start = i + 1;
    }
    unused_ += rowText.size() - used;  // the tabs, and cells beyond the last column
    rowHeights_.insert(rowHeights_.begin() + index, 0);
    // The inserted row has pending value 0, so no source writes it.
    if (!pending_.empty()) pending_.insert(pending_.begin() + index, 0);
}

void ReportGrid::RemoveItem(int row) {
    if (!HasRow(row)) return;
    const auto cols = static_cast<std::ptrdiff_t>(cols_);
    for (auto cell = cells_.begin() + row * cols; cell != cells_.begin() + (row + 1) * cols; ++cell)
        unused_ += cell->Size;
    cells_.erase(cells_.begin() + row * cols, cells_.begin() + (row + 1) * cols);
    rowHeights_.erase(rowHeights_.begin() + row);
    if (!pending_.empty()) pending_.erase(pending_.begin() + row);
    row_ = std::clamp(row_, 0, std::max(Rows() - 1, 0));
}

void ReportGrid::SetGridCell(std::string_view text) {
    SetText(text);
    // The length is that of the text read back from the current cell, so "abc" gives 400 twips. An
    // out-of-range current cell reads empty and gives 550.
    const int width = WidthForTextLength(Text().size());
    if (width > ColWidth(col_)) SetColWidth(col_, width);
}

int ReportGrid::WidthForTextLength(std::size_t length) {
    if (length >= 1 && length <= 5) return 250 + 50 * static_cast<int>(length);
    return 550;
}
