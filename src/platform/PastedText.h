#pragma once
// What a paste or a drop brings into an editable text box (a line box, also that of an editable
// combo box, or a text area), by any way of pasting: a paste key (Ctrl+V, Shift+Insert), the
// Paste of the box's context menu, the release of the middle button, which pastes the selection
// where the desktop has one, or a drop. It brings in only what the user could have typed
// (TypeableText), and only the characters the box takes (a box that takes only Windows-1252
// loses the others); the box's own rules (its length, digits only) then apply as to any edit.
// A paste that brings in nothing changes nothing: the clipboard is empty (as it is once the
// program that copied has closed), or it or the drag holds only an image, a list of files, or
// nothing the box takes. Left to the boxes, such a paste erases a line box's selected text or
// puts the files' addresses in, and one into a text area from a clipboard that holds no format
// at all ends the program.

#include <QString>

class QEvent;
class QObject;

// The text as the user could have typed it: a line end (CR LF, LF or CR) at its end is dropped,
// any other line end or tab becomes one blank, and the other control characters (below 32, 127,
// and U+0080 to U+009F) are dropped.
QString TypeableText(const QString& pasted);

// Handles a paste key, a release of the middle button, and a drag and its drop on an editable
// text box: a paste that brings in nothing does nothing (a drag of it is refused where it enters,
// moves and drops); one that brings in its text as it is goes on to the box; otherwise the box
// gets what the paste brings in instead. Returns whether the event is to go no further.
bool HandlePaste(QObject* receiver, QEvent* event);

// When the widget being shown is the context menu of an editable text box, greys its Paste
// while the clipboard holds nothing the box takes, and has its Paste bring in what a paste key
// brings in.
void HandleContextMenuPaste(QObject* shown);
