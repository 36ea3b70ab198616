#pragma once
// The frame that the window manager draws around a top-level window (its title bar and borders),
// and the part of the screen in which the program's top-level windows open.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// The width a top-level window needs so that the window manager shows its whole title: the
// title in the bold title font (window managers draw titles bold, at about the size of the
// program's own text) and room for the bar's icon, its three buttons and its margins.
int TitleBarWidth(const QString& title);

// Makes a window at least as wide as its title bar needs for its whole title, as far as the
// screen allows: a separate window by the window manager's title bar (TitleBarWidth), the frame of
// a child window inside the main window by the title bar its style draws (the title in the bold
// title font beside the bar's icon and buttons). A child window's frame keeps its middle where it
// was. Never makes a window narrower.
void WidenForWholeTitle(QWidget& window);

// The room the window manager's frame takes around a window: measured once the window is shown,
// else about a title bar above it and a thin border on every side.
QMargins FrameMargins(const QWidget& window);

// The screen's area that windows may use (without panels), on the screen that shows `widget`.
QRect AvailableArea(const QWidget& widget);

// Gives a top-level window a size, made smaller where the available area of the screen (less
// the frame) is smaller, and places it, frame and all, wholly within that area: centred over the
// window `over` as near as the area allows, on the screen that shows `over`; without `over`,
// centred on the screen that shows the window.
void PlaceWithinScreen(QWidget& window, QSize size, const QWidget* over = nullptr);
