#pragma once
// The title bar that the window manager draws above a top-level window.

#include <QString>

// The width a top-level window needs so that the window manager shows its whole title: the
// title in the bold title font (window managers draw titles bold, at about the size of the
// program's own text) and room for the bar's icon, its three buttons and its margins.
int TitleBarWidth(const QString& title);
