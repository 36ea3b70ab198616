#pragma once
// Real input for window tests: keys go to the widget that has the keyboard focus (shortcuts and
// mnemonics included), wheel notches arrive as the system delivers them, and Tab walks are
// recorded.

#include <QPoint>
#include <QWidget>
#include <functional>
#include <set>
#include <vector>

// The widget that has the keyboard focus; for an editable combo box, the combo box itself.
QWidget* Focused();

// Presses and releases a key on the widget that has the focus (on the active window when no
// widget has it).
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Gives a widget the focus as a click on it would, and lets pending events run.
void FocusOn(QWidget* widget);

// Makes a window the active window and waits until it is.
bool Activate(QWidget* window);

// One wheel notch (up when notches > 0) over the middle of a widget, delivered as the system
// delivers it: the widget under the pointer gets it, and it may take the focus by it.
void WheelOver(QWidget* widget, int notches);

// Presses Tab from the focused widget until the focus comes back to it (at most `limit` times)
// and returns the widgets in the order they took the focus, the starting one last; empty when
// the focus never came back.
std::vector<QWidget*> TabCycle(int limit = 200);

// The controls of a window that Tab visits: shown, enabled and taking Tab (of radio buttons that
// exclude each other, Qt leaves Tab to the checked one). An editable combo box is one stop with its
// line box.
std::set<QWidget*> TabStops(QWidget* window);

// Expects Tab, from the focused control, to visit every stop of the window once and come back.
void ExpectTabRing(QWidget* window);

// Runs the action on the next modal window (a message box or a dialog) as soon as it is open and
// active: what a user does in it. The action runs in the window's own event loop.
void WhenModalOpens(std::function<void(QWidget* modal)> action);
