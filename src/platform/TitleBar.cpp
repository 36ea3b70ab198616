#include "platform/TitleBar.h"

#include <QFontDatabase>
#include <QFontMetrics>

int TitleBarWidth(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon and the buttons are about as wide as the bar is high: the text's height and a
    // little padding above and below it.
    const int button = metrics.height() + 8;
    return metrics.horizontalAdvance(title) + 4 * button + 2 * 8;
}
