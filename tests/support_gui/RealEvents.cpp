#include "support_gui/RealEvents.h"

#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

QWidget* Focused() {
    QWidget* w = QApplication::focusWidget();
    if (w && qobject_cast<QComboBox*>(w->parentWidget())) return w->parentWidget();
    return w;
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (QWidget* popup = QApplication::activePopupWidget()) {
        // The keys go to the popup: to the list of a dropped-down combo box.
        target = popup->focusWidget();
        if (!target) target = popup->findChild<QAbstractItemView*>();
        if (!target) target = popup;
    }
    if (!target) target = QApplication::activeWindow();
    if (!target) return;
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
}

void FocusOn(QWidget* widget) {
    widget->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

bool Activate(QWidget* window) {
    window->activateWindow();
    // Without a window manager the program's own idea of the active window may lag behind.
    if (!QTest::qWaitForWindowActive(window) || QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
    }
    QCoreApplication::processEvents();
    return QApplication::activeWindow() == window;
}

void WheelOver(QWidget* widget, int notches) {
    const QPointF local = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(local);
    QWheelEvent wheel(local, global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(widget, &wheel);
    QCoreApplication::processEvents();
}

std::vector<QWidget*> TabCycle(int limit) {
    std::vector<QWidget*> visited;
    QWidget* start = Focused();
    if (!start) return visited;
    for (int i = 0; i < limit; ++i) {
        Press(Qt::Key_Tab);
        QWidget* now = Focused();
        visited.push_back(now);
        if (now == start) return visited;
    }
    return {};
}

std::set<QWidget*> TabStops(QWidget* window) {
    std::set<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (w->focusProxy() || qobject_cast<QComboBox*>(w->parentWidget())) continue;
        stops.insert(w);
    }
    return stops;
}

void ExpectTabRing(QWidget* window) {
    const std::vector<QWidget*> ring = TabCycle();
    ASSERT_FALSE(ring.empty()) << "Tab never came back to the control it started from";
    const std::set<QWidget*> stops = TabStops(window);
    EXPECT_EQ(std::set<QWidget*>(ring.begin(), ring.end()), stops);
    EXPECT_EQ(ring.size(), stops.size()) << "a control took the focus twice";
}

void WhenModalOpens(std::function<void(QWidget*)> action) {
    auto* poll = new QTimer(QApplication::instance());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout,
                     [poll, action = std::move(action), ticks = 0]() mutable {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (!modal || !modal->isVisible()) {
                             if (++ticks < 2000) return;
                             ADD_FAILURE() << "no modal window opened";
                             poll->stop();
                             poll->deleteLater();
                             return;
                         }
                         poll->stop();
                         poll->deleteLater();
                         // The window system makes a new window the active one.
                         Activate(modal);
                         action(modal);
                     });
    poll->start();
}
