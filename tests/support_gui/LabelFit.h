#pragma once
// Whether a label shows its text whole and keeps to its own place: its text against the room the
// label gives it, in the label's font, and the label against its neighbours.

#include <string>
#include <vector>

class QLabel;
class QWidget;

// What is cut of a label's text, as "label 'text': what needs how much room and has how much";
// empty when it shows whole. The text needs its width in the label's font (blanks at its end,
// which show nothing, left out) within the label's contents, and the label lies within its parent.
std::string CutLabel(const QLabel& label);

// The shown widgets beside a widget (the other children of its parent) whose places overlap its
// own, each as "ClassName 'text' at x,y wxh".
std::vector<std::string> Overlaps(const QWidget& widget);
