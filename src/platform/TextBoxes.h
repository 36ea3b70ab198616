#pragma once
// Small behaviours of text boxes that the windows share: focus handlers, selecting a box's text
// up to its last non-blank character, and boxes that take only digits.

#include <QString>
#include <functional>

class QWidget;

// Runs the action when the widget takes the focus.
void OnGotFocus(QWidget& widget, std::function<void()> action);
// Runs the action when the widget loses the focus to another widget of the program (not when
// the whole window is deactivated or a menu pops up).
void OnLostFocus(QWidget& widget, std::function<void()> action);
// Runs the action for the Enter key typed into the widget; the key goes no further (not to the
// window's default button either).
void OnEnterKey(QWidget& widget, std::function<void()> action);

// Selects the text of a line box or a text area from its start to its last non-blank character,
// once the event that gave it the focus has been handled.
void SelectToLastNonBlank(QWidget& box);
// The text of a line box or a text area.
QString BoxText(const QWidget& box);
