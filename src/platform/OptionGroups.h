#pragma once
// Groups of option buttons: the radio buttons of one parent that exclude each other. For every
// group of the program (FormBehaviour applies it to every window):
// - An arrow key on an option moves the focus to the next option of its group (Down, Right) or
//   the previous one (Up, Left), in the window's tab order and round from the last to the first,
//   and ticks it. Options that are hidden or disabled are passed over.
// - The group is one tab stop: Tab and Shift+Tab enter it at the ticked option, or at its first
//   option while none is ticked.

class QKeyEvent;
class QObject;
class QRadioButton;

// An arrow key pressed on an option that has the focus: moves and ticks, and returns true (the
// key is used). False for any other key or receiver.
bool MoveInOptionGroup(QObject* receiver, const QKeyEvent& key);

// Gives the group of an option (a radio button being polished, or losing the focus) its one tab
// stop; from its polish on, the group keeps it whenever one of its options is ticked.
void KeepOptionGroupTabStop(QObject* watched);

// Unticks every option of the group of `option`, so that none is ticked.
void ClearOptionGroup(QRadioButton* option);
