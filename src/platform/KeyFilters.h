#pragma once
// Key filters of text boxes.

class QWidget;

// Lets only digits and the editing keys through to a text box (DigitsOnlyKey); other typed
// characters are dropped. Navigation keys and shortcuts are not affected.
void AllowDigitsOnly(QWidget* box);
