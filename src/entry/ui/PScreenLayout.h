#pragma once
// Placing the controls of the player results window: positions and sizes are given in twips.

#include <QLabel>
#include <QString>
#include <QWidget>

namespace pscreen {

constexpr int kNameColumn = 6;  // the player table's name column

// 12 twips make a pixel here.
inline int Px(int twips) {
    return twips / 12;
}

template <class W>
W* Place(W* widget, QWidget* parent, int left, int top, int width, int height) {
    widget->setParent(parent);
    widget->setGeometry(Px(left), Px(top), Px(width), Px(height));
    return widget;
}

inline QLabel* Label(QWidget* parent, const QString& text, int left, int top, int width,
                     int height = 255) {
    return Place(new QLabel(text), parent, left, top, width, height);
}

}  // namespace pscreen
