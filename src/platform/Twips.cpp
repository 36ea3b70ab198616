#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

int TwipsToPixels(int twips, const QWidget& widget) {
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return static_cast<int>(twips * dpi / 1440.0 + 0.5);
}
