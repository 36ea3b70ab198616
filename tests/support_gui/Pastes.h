#pragma once
// Pastes as a user makes them into a text box, and clipboards that hold no text: what the tests
// of pastes and drops into every kind of box share.

#include <QString>
#include <functional>
#include <vector>

class QMimeData;
class QWidget;

// What the clipboard holds, put on the clipboard and on the selection (where the desktop has
// one) alike.
struct ClipboardContent {
    const char* Name;
    std::function<QMimeData*()> Make;  // null: nothing at all
};
void PutOnClipboard(const ClipboardContent& content);
ClipboardContent TextClipboard(const QString& text);

// The clipboards that hold no text: an empty one, one that holds no format at all (the desktop's
// clipboard once the program that copied has closed), one with only an image and one with only
// a list of files.
const std::vector<ClipboardContent>& NoTextClipboards();

// A way to paste into a text box, the box having the focus: Ctrl+V, Shift+Insert, the Paste of
// the box's context menu (chosen by its letter, the menu closed with Esc when the letter does
// nothing), the middle button, or a drag of the clipboard's content dropped on the box.
struct PasteRoute {
    const char* Name;
    std::function<void(QWidget* box)> Paste;
};
const std::vector<PasteRoute>& PasteRoutes();

// Pastes into the focused box by every route from every clipboard that holds no text, the box's
// whole text selected (Ctrl+A) before each, and expects the box to show the same text after each.
void ExpectPastesOfNothingChangeNothing(QWidget* box);

// The text a line box, an editable combo box or a text area shows.
QString TextIn(const QWidget* box);

// Delivers a drag of the data onto the middle of a widget as the system does: the drop comes
// only when the widget takes the drag where it enters and where it moves.
void DropOn(QWidget* target, const QMimeData& data);
