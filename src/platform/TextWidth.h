#pragma once
// Room for texts whose characters are not known in advance: a name of the data files shows whole
// in a label as wide as its longest text of the code page's widest character.

class QLabel;

// The width a label needs, in its font and with its margins, to show whole any text of `length`
// characters that Windows-1252 holds (as many of its widest character, blanks included).
int WidestTextWidth(const QLabel& label, int length);
