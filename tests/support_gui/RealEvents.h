#pragma once
// Real input for window tests: keys go to the widget that has the keyboard focus (shortcuts and
// mnemonics included), clicks and wheel notches arrive as the system delivers them, and Tab walks
// are recorded. Each helper returns once its effect has happened: no test waits a fixed time.

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <set>
#include <vector>

class QListWidget;

// The widget that has the keyboard focus; for an editable combo box, the combo box itself.
QWidget* Focused();

// Presses and releases a key on the widget that has the focus (on the active window when no
// widget has it). A button of a dialog that the key presses by its mnemonic shows itself pressed
// for a moment before it clicks: Press returns once it has clicked.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types a text, a key press for each character, into the widget that has the focus.
void Type(const QString& text);

// Alt and a menu's access key in a window, then the item's access key in the menu that opened.
// A menu left open (its item was disabled) is closed with Esc, and the window is made active
// again, as the desktop does when a menu closes. Returns whether the menu opened.
bool PressMenu(QWidget* window, Qt::Key menu, Qt::Key item);

// Mouse clicks as the system delivers them, through the widget's window (a click gives the
// focus to the widget it lands on, a click of the right button asks for its context menu): at a
// point of the widget, in its middle, and on a line of a list (within the part of the line in
// view).
void ClickAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void DoubleClickAt(QWidget* widget, QPoint at);
void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
void ClickLine(QListWidget* list, int line);
void DoubleClickLine(QListWidget* list, int line);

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
// active: what a user does in it. The action runs in the window's own event loop. A modal window
// open already (the dialog the test acts in) is not the next one.
void WhenModalOpens(std::function<void(QWidget* modal)> action);
