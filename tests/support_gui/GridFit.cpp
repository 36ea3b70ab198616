#include "support_gui/GridFit.h"

#include <QFontMetrics>
#include <QStyle>

#include "platform/GridTable.h"

namespace {

QString ShownPart(const QString& text, Qt::Alignment alignment) {
    qsizetype start = 0;
    qsizetype end = text.size();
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

std::vector<std::string> CutCells(const GridTable& table) {
    const QFontMetrics metrics(table.font());
    const int margins =
        2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
    std::vector<std::string> cut;
    for (int r = 0; r < table.Grid().Rows(); ++r) {
        for (int c = 0; c < table.Grid().Cols(); ++c) {
            const QModelIndex index = table.model()->index(r, c);
            const Qt::Alignment alignment =
                index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
            const QString text = ShownPart(table.ShownText(r, c), alignment);
            const int width = metrics.horizontalAdvance(text);
            const int room = table.columnWidth(c) - margins;
            if (width > room) {
                cut.push_back("row " + std::to_string(r) + ", column " + std::to_string(c) + ": " +
                              text.toStdString() + " (" + std::to_string(width) + " > " +
                              std::to_string(room) + ")");
            }
        }
    }
    return cut;
}
