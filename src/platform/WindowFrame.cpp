#include "platform/WindowFrame.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

QFontMetrics TitleMetrics() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font);
}

// The icon and the buttons of a title bar are about as wide as the bar is high: the title's
// height and a little padding above and below it.
int TitleBarHeight() {
    return TitleMetrics().height() + 8;
}

}  // namespace

int TitleBarWidth(const QString& title) {
    return TitleMetrics().horizontalAdvance(title) + 4 * TitleBarHeight() + 2 * 8;
}

QMargins FrameMargins(const QWidget& window) {
    if (window.isVisible()) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        if (outer != inner) {
            return {inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom()};
        }
    }
    const int border = 4;
    return {border, TitleBarHeight() + border, border, border};
}

QRect AvailableArea(const QWidget& widget) {
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void PlaceWithinScreen(QWidget& window, QSize size, const QWidget* over) {
    const QRect area = AvailableArea(over ? *over : window);
    const QMargins frame = FrameMargins(window);
    const QSize room = area.size().shrunkBy(frame);
    window.resize(size.boundedTo(room).expandedTo(window.minimumSize()));
    const QSize outer = window.size().grownBy(frame);
    const QRect target = over ? over->window()->frameGeometry() : area;
    QPoint topLeft = target.center() - QPoint(outer.width() / 2, outer.height() / 2);
    // A window larger than the area (by its minimum size) keeps its top left corner in it.
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height())));
    // A window's position is that of its frame.
    window.move(topLeft);
}
