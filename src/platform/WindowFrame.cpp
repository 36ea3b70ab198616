#include "platform/WindowFrame.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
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

// The width the frame of a child window needs for its whole title: the part of the bar that the
// frame's style leaves beside the label (its icon and buttons, and the frame's borders), and the
// title in the bold font that styles draw it with, with a margin on either side.
int ChildTitleBarWidth(const QMdiSubWindow& frame) {
    QStyleOptionTitleBar bar;
    bar.initFrom(&frame);
    bar.text = frame.windowTitle();
    bar.icon = frame.windowIcon();
    // Room for the icon, also where the frame draws it without a system menu.
    bar.titleBarFlags = frame.windowFlags() | Qt::WindowSystemMenuHint;
    bar.subControls = QStyle::SC_All;
    const QStyle* style = frame.style();
    const int height = style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &frame);
    constexpr int kProbe = 1000;
    bar.rect = QRect(0, 0, kProbe, height);
    const QRect label =
        style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, &frame);
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &frame);
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return kProbe - label.width() + QFontMetrics(font).horizontalAdvance(frame.windowTitle()) +
           2 * 8 + 2 * border;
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

void WidenForWholeTitle(QWidget& window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(&window)) {
        const int wanted = std::min(ChildTitleBarWidth(*frame), AvailableArea(*frame).width());
        const int wider = wanted - frame->width();
        if (wider <= 0) return;
        frame->resize(wanted, frame->height());
        frame->move(std::max(0, frame->x() - wider / 2), frame->y());
        return;
    }
    if (!window.isWindow()) return;
    // Not shown yet: first the size it would be shown with.
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    const QWidget& over = window.parentWidget() ? *window.parentWidget()->window() : window;
    const QMargins frame = FrameMargins(window);
    const int room = AvailableArea(over).width() - frame.left() - frame.right();
    const int wanted = std::min(TitleBarWidth(window.windowTitle()), room);
    const int wider = wanted - window.width();
    if (wider <= 0) return;
    // The window's layout, which may fix its size, is made as wide: a column of controls or a
    // grid widens with it, a row of them stays in the middle.
    if (QLayout* layout = window.layout()) {
        const QMargins inside = layout->contentsMargins();
        const int across = wanted - inside.left() - inside.right();
        auto* box = qobject_cast<QBoxLayout*>(layout);
        auto* grid = qobject_cast<QGridLayout*>(layout);
        if (box && (box->direction() == QBoxLayout::TopToBottom ||
                    box->direction() == QBoxLayout::BottomToTop)) {
            box->addSpacerItem(new QSpacerItem(across, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
        } else if (grid) {
            grid->addItem(new QSpacerItem(across, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                          grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
        } else {
            layout->setContentsMargins(inside.left() + wider / 2, inside.top(),
                                       inside.right() + wider - wider / 2, inside.bottom());
        }
        layout->activate();
    }
    if (window.width() < wanted) window.resize(wanted, window.height());
}
