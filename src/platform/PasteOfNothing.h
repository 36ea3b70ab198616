#pragma once
// A paste or a drop that brings no text into a text box changes nothing: the clipboard is empty
// (as it is once the program that copied has closed), or it or the drag holds only an image or a
// list of files. Left to the boxes, such a paste erases a line box's selected text or puts the
// files' addresses in, and one into a text area from a clipboard that holds no format at all
// ends the program.

class QEvent;
class QObject;

// Stops a paste or a drop of no text into an editable text box (a line box, also that of an
// editable combo box, or a text area): a paste key (Ctrl+V, Shift+Insert), the release of the
// middle button, which pastes the selection where the desktop has one, or a drag (refused where
// it enters, moves and drops). Returns whether the event is to go no further.
bool StopPasteOfNothing(QObject* receiver, QEvent* event);

// When the widget being shown is the context menu of an editable text box, greys its Paste while
// the clipboard holds no text.
void GreyPasteOfNothing(QObject* shown);
