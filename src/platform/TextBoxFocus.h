#pragma once
// Text boxes whose text is selected when they get the focus, so that typing replaces it.

class QLineEdit;

// On focus, selects the box's text from its start over the length of the text without
// trailing blanks.
void SelectTextOnFocus(QLineEdit* box);
