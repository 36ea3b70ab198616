#pragma once
// Key filters of text boxes.

#include <QString>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Lets only digits and the editing keys through to a text box (DigitsOnlyKey); other typed
// characters are dropped. Navigation keys and shortcuts are not affected. A line box also refuses
// a paste or a drop that holds anything but digits.
void AllowDigitsOnly(QWidget* box);

// As AllowDigitsOnly, and also lets through every character that extra accepts (asked at each
// key, paste or drop, so the answer may change with the window's state). While the box takes the
// decimal point, the decimal separator of the user's locale, the comma and the keypad's decimal
// key type the point.
void AllowDigitsAnd(QWidget* box, const std::function<bool(char typed)>& extra);

// Keeps out of a text box whose text is stored in Windows-1252 every character that code page
// lacks, the control characters its five undefined bytes are read as among them: such a typed
// character is refused, and a paste, a drop or an input method's text keeps the characters the
// code page holds and loses the rest. A text the program puts in keeps those of the undefined
// bytes, as read from a file. For line boxes, editable combo boxes and text areas.
void AllowAnsiOnly(QWidget* box);

// What a line box or a text area keeps of a pasted text: in a box that takes only Windows-1252
// (AllowAnsiOnly), the characters the code page holds; in a text area with a maximum length
// (SetMaxLength), no more than fits in place of its selection.
QString KeptFromPaste(const QWidget& box, const QString& text);

// Limits what the user types or pastes into a line box to maxLength characters. Unlike the
// box's own maximum length, a longer text set by the program stays whole.
void LimitTypedLength(QLineEdit* box, int maxLength);

// Holds a text area to maxLength characters as its maximum length holds a line box: what an edit
// brings in beyond the limit (typed, pasted, dropped) is cut from what it brought in, as one step
// with it in the area's undo history, and every other character stays. A longer text set by the
// program loses its end.
void SetMaxLength(QPlainTextEdit* area, int maxLength);
