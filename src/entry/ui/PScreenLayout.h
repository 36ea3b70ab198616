#pragma once
// Placing the controls of the player results window: positions and sizes are given in twips.

#include <QLabel>
#include <QString>
#include <QWidget>

#include "platform/Twips.h"

namespace pscreen {

constexpr int kNameColumn = 6;  // the player table's name column

// Twips in pixels on the screen that shows the window, a quarter larger than elsewhere: the
// window's boxes, options and captions are in the desktop's own font, about a quarter larger than
// the 8-point font their twips were measured for, and at the usual scale their texts would be cut.
inline int Px(int twips, const QWidget& on) {
    return TwipsToPixels(twips * 5 / 4, on);
}

template <class W>
W* Place(W* widget, QWidget* parent, int left, int top, int width, int height) {
    widget->setParent(parent);
    widget->setGeometry(Px(left, *parent), Px(top, *parent), Px(width, *parent),
                        Px(height, *parent));
    return widget;
}

inline QLabel* Label(QWidget* parent, const QString& text, int left, int top, int width,
                     int height = 255) {
    return Place(new QLabel(text), parent, left, top, width, height);
}

}  // namespace pscreen
