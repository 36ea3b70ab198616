/*
 * Finds grid cells whose text the screen cuts. Each text is placed in its column the way its
 * alignment places it, then checked against the cell's room less its margins and against the part
 * of the column in view.
 */
#include "support_gui/GridFit.h"

#include <QFontMetrics>
#include <QStyle>
#include <algorithm>

#include "platform/GridTable.h"

namespace {

QString ShownPart(const QString& text, Qt::Alignment alignment) {
    qsizetype start = 0;
    qsizetype end = text.size();
    // Only blanks on the side the alignment pushes out of the column are dropped: trailing ones
    // unless the text is right-aligned, leading ones unless it is left-aligned or centred. With no
    // horizontal alignment, both ends are trimmed.
    if (!(alignment & Qt::AlignRight)) {
        while (end > start && text[end - 1] == ' ')
            --end;
    }
    if (!(alignment & (Qt::AlignLeft | Qt::AlignHCenter))) {
        while (start < end && text[start] == ' ')
            ++start;
    }
    return text.mid(start, end - start);
}

}  // namespace

std::vector<std::string> CutCells(const GridTable& table, int first, int end) {
    const QFontMetrics metrics(table.font());
    // The text lies this far inside the column on either side.
    const int margin =
        table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    const int rows = table.Grid().Rows();
    if (end < 0) end = table.Grid().Cols();
    std::vector<std::string> cut;
    for (int c = first; c < end; ++c) {
        // The part of the column in view, as the rows in view show it (table coordinates).
        QRect shown;
        // An empty union means no row of the column is in view, so every non-blank text in it
        // counts as cut.
        for (int r = 0; r < rows; ++r)
            shown |= table.ShownCellRect(r, c);
        for (int r = 0; r < rows; ++r) {
            const QModelIndex index = table.model()->index(r, c);
            const Qt::Alignment alignment =
                index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
            const QString text = ShownPart(table.ShownText(r, c), alignment);
            if (text.isEmpty()) continue;
            // Where the text lies in the whole column, by its alignment.
            const QRect cell = table.visualRect(index).translated(table.viewport()->pos());
            const int width = metrics.horizontalAdvance(text);
            int left = cell.left() + margin;
            // For a cell from 100 to 179 with margin 3 and a text 40 wide: left alignment puts it
            // at 103, right at 180 - 3 - 40 = 137, and centred at 100 + 40 / 2 = 120, where no
            // margin applies.
            if (alignment & Qt::AlignRight) {
                left = cell.right() + 1 - margin - width;
            } else if (alignment & Qt::AlignHCenter) {
                left = cell.left() + (cell.width() - width) / 2;
            }
            const int right = left + width - 1;
            const bool whole = width <= cell.width() - 2 * margin && !shown.isEmpty() &&
                               left >= shown.left() && right <= shown.right();
            if (!whole) {
                cut.push_back("row " + std::to_string(r) + ", column " + std::to_string(c) + ": " +
                              text.toStdString() + " (" + std::to_string(width) + " wide at " +
                              std::to_string(left) + ", column in view " +
                              std::to_string(shown.left()) + ".." + std::to_string(shown.right()) +
                              " of " + std::to_string(cell.left()) + ".." +
                              std::to_string(cell.right()) + ")");
            }
        }
    }
    return cut;
}
