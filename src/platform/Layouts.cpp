/*
 * Builds a row of buttons centred by equal stretches on both sides, and a Courier New font whose
 * fixed-pitch and typewriter hints let font matching pick another fixed-pitch face.
 */
#include "platform/Layouts.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* CenteredButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : buttons)
        row->addWidget(b);
    row->addStretch(1);
    return row;
}

QFont FixedPitchFont(qreal points) {
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}
