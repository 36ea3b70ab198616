#pragma once
// Small pieces shared by the window layouts.

#include <QFont>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;

// A row of buttons centred under a window's controls.
QHBoxLayout* CenteredButtonRow(std::initializer_list<QPushButton*> buttons);

// The fixed-pitch font of lists whose lines are laid out in columns.
QFont FixedPitchFont(qreal points);
