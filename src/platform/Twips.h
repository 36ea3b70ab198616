#pragma once
// Window layouts are given in twips, 1440 to an inch; the screen shows them in pixels.

class QWidget;

// Twips in pixels at the logical resolution of the screen that shows the widget (the primary
// screen while it shows none): 15 twips to a pixel at 96 dots per inch, rounded to the nearest.
int TwipsToPixels(int twips, const QWidget& widget);
