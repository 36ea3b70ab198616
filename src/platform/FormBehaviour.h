#pragma once
// What every window of the program does with the keyboard and the mouse, beyond the handlers of
// each window. Installed once for the whole program (the window classes install it):
// - Enter on a focused push button presses that button.
// - Alt and a letter presses the button of the child window that has the focus whose caption
//   marks that letter ("&OK"), before the main window's menu bar takes the same letter.
// - A list, table or tree is one tab stop: Tab leaves it, the arrow keys move inside it.
// - A group of option buttons is one tab stop, and the arrow keys move and tick inside it
//   (OptionGroups.h).
// - A combo box changes only when the user picks from it: the mouse wheel over a box that does
//   not have the focus changes nothing (and does not give it the focus).
// - A paste or a drop into a text box brings in only what the user could have typed, and only the
//   characters the box takes, by every way of pasting (PastedText.h). One that brings in nothing
//   (an empty clipboard, one holding only an image or a list of files) changes nothing: the
//   paste keys and the middle button do nothing, the Paste of the box's context menu is greyed,
//   and the box refuses such a drag.
// - It remembers where the focus was before a press of a button (a click or its mnemonic) moved
//   it onto the button, so that a dialog the button opens and the user cancels can give it back.

class QWidget;

void InstallFormBehaviour();

// The widget that had the keyboard focus before the last press of this button moved the focus
// onto it; null when the button did not get the focus from a press (it had it already, or Tab
// or the program put it there).
QWidget* FocusBeforePress(const QWidget* button);
