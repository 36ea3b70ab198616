/*
 * Drives the program with input that travels Qt's own delivery paths, then lets the resulting
 * events run before returning, so a test sees each effect once a helper is done. Keys go through
 * QTest to the focus widget or an open popup. Clicks go to the top-level QWindow at a mapped
 * point. Wheel notches are sent as spontaneous events through notify. The Tab ring check compares
 * a recorded Tab walk with the set of widgets expected to take Tab. WhenModalOpens polls from a
 * timer because the call that opens a modal blocks in the modal's own loop.
 */
#include "support_gui/RealEvents.h"

#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

namespace {

// Delivers what is pending, deferred deletes (of closed windows) included.
void DeliverPending() {
    // processEvents does not run deferred deletes posted at the current loop level, so they are
    // sent first; windows closed through deleteLater are gone before the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The buttons shown pressed: held down, or in the short press of a click by a mnemonic.
std::vector<QPointer<QAbstractButton>> ButtonsDown() {
    std::vector<QPointer<QAbstractButton>> down;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        // QPointer turns a button destroyed while waiting into null rather than a dangling
        // pointer.
        if (button && button->isDown()) down.emplace_back(button);
    }
    return down;
}

}  // namespace

QWidget* Focused() {
    QWidget* w = QApplication::focusWidget();
    // An editable combo box keeps the focus in its child line box; reporting the combo box matches
    // TabStops, which counts the combo box and skips its children.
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
    // With no popup, no focus widget and no active window, the key is dropped and nothing is
    // awaited.
    if (!target) target = QApplication::activeWindow();
    if (!target) return;
    // Buttons already down before the key are left out, so only buttons this key pressed are
    // waited for.
    const std::vector<QPointer<QAbstractButton>> before = ButtonsDown();
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
    // A button of a dialog pressed by its mnemonic clicks once its short press is over.
    for (const QPointer<QAbstractButton>& button : ButtonsDown()) {
        if (std::find(before.begin(), before.end(), button) != before.end()) continue;
        // The caption is copied before the wait, because the button may be deleted during it.
        const std::string caption = button->text().toStdString();
        // qWaitFor keeps the event loop running until its timeout; the wait ends when the button
        // is released or destroyed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !button || !button->isDown(); }))
            << "the pressed button " << caption << " never clicked";
    }
}

void Type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    DeliverPending();
}

bool PressMenu(QWidget* window, Qt::Key menu, Qt::Key item) {
    window->activateWindow();
    QTest::keyClick(window, menu, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    if (popup) QTest::keyClick(popup, item);
    // Closes every popup still open, including a menu whose item did nothing; the result still
    // reflects only whether the first menu opened.
    while (QWidget* open = QApplication::activePopupWidget())
        QTest::keyClick(open, Qt::Key_Escape);
    window->activateWindow();
    DeliverPending();
    return popup != nullptr;
}

void ClickAt(QWidget* widget, QPoint at, Qt::MouseButton button) {
    QWidget* window = widget->window();
    // The point is mapped into the top-level window and sent to its QWindow, so Qt's hit testing
    // picks the receiver; a child covering the point gets the click instead of widget.
    QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, widget->mapTo(window, at));
    DeliverPending();
}

void DoubleClickAt(QWidget* widget, QPoint at) {
    QWidget* window = widget->window();
    const QPoint pos = widget->mapTo(window, at);
    // The plain click comes first, so the widget sees a first click before the double click, as it
    // would from a mouse.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    DeliverPending();
}

void Click(QWidget* widget, Qt::MouseButton button) {
    ClickAt(widget, widget->rect().center(), button);
}

namespace {

// A point of a list's line within the part of the line in view, the line scrolled into view.
QPoint LineAt(QListWidget* list, int line) {
    // visualItemRect is in viewport coordinates and only useful for a line in view, so the line is
    // scrolled into view first.
    list->scrollToItem(list->item(line));
    const QRect rect = list->visualItemRect(list->item(line));
    // x is capped at half the viewport width so a line wider than the view is still hit: a centre
    // at 400 in a viewport 300 wide gives x 150.
    return {std::min(rect.center().x(), list->viewport()->width() / 2), rect.center().y()};
}

}  // namespace

void ClickLine(QListWidget* list, int line) {
    ClickAt(list->viewport(), LineAt(list, line));
}

void DoubleClickLine(QListWidget* list, int line) {
    DoubleClickAt(list->viewport(), LineAt(list, line));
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
    // The angle delta is 120 per notch with no pixel delta: notches -2 gives -240, two notches
    // down.
    QWheelEvent wheel(local, global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The spontaneous mark makes Qt treat the event as coming from the system, which lets the
    // wheel move the focus.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // notify is called directly because sendEvent would clear the spontaneous mark.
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
        // A completed walk always ends with the starting widget, so it is never empty.
        if (now == start) return visited;
    }
    // Running out of presses returns empty, which ExpectTabRing reports as a failure.
    return {};
}

std::set<QWidget*> TabStops(QWidget* window) {
    std::set<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        // A widget with a focus proxy passes the focus to the proxy, and a combo box's line box is
        // counted through the combo box itself.
        if (w->focusProxy() || qobject_cast<QComboBox*>(w->parentWidget())) continue;
        stops.insert(w);
    }
    return stops;
}

void ExpectTabRing(QWidget* window) {
    // The walk starts at the current focus, so the caller must focus a control of this window
    // first.
    const std::vector<QWidget*> ring = TabCycle();
    ASSERT_FALSE(ring.empty()) << "Tab never came back to the control it started from";
    const std::set<QWidget*> stops = TabStops(window);
    EXPECT_EQ(std::set<QWidget*>(ring.begin(), ring.end()), stops);
    // A repeated widget shrinks the set but not the vector: a ring of 5 holding one widget twice
    // matches 4 stops as a set and fails here.
    EXPECT_EQ(ring.size(), stops.size()) << "a control took the focus twice";
}

void WhenModalOpens(std::function<void(QWidget*)> action) {
    // Parenting the timer to the application lets it outlive this call; its ticks fire inside the
    // nested loop of the modal opened after this returns.
    auto* poll = new QTimer(QApplication::instance());
    poll->setInterval(5);
    // A modal already open when the call is made is remembered so that it is never taken as the
    // new one.
    const QPointer<QWidget> already = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout,
                     [poll, already, action = std::move(action), ticks = 0]() mutable {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (!modal || modal == already || !modal->isVisible()) {
                             // The limit is 2000 misses at 5 ms or more each, so the wait lasts at
                             // least ten seconds before it fails.
                             if (++ticks < 2000) return;
                             ADD_FAILURE() << "no modal window opened";
                             poll->stop();
                             poll->deleteLater();
                             return;
                         }
                         // Stopped before the action runs, so any nested loop inside the action
                         // cannot fire the timer again.
                         poll->stop();
                         poll->deleteLater();
                         // The window system makes a new window the active one.
                         Activate(modal);
                         action(modal);
                     });
    poll->start();
}
