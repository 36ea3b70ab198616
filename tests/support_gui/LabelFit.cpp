/*
 * Checks a label's text against its content width and its place against its parent, and lists the
 * siblings that overlap a widget. Each problem is described by class, text and geometry.
 */
#include "support_gui/LabelFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

namespace {

std::string Describe(const QWidget& w) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&w)) text = label->text();
    // Only labels and buttons show a text here; any other widget is described with empty quotes.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) text = button->text();
    const QRect r = w.geometry();
    return std::string(w.metaObject()->className()) + " '" + text.toStdString() + "' at " +
           std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

}  // namespace

std::string CutLabel(const QLabel& label) {
    QString shown = label.text();
    while (shown.endsWith(' '))
        shown.chop(1);
    const int needed = QFontMetrics(label.font()).horizontalAdvance(shown);
    // The label's margin is taken off both sides of the contents rectangle.
    const int room = label.contentsRect().width() - 2 * label.margin();
    // Only the first problem is reported: a text that is too wide hides whether the label also
    // reaches past its parent.
    if (needed > room) {
        return Describe(label) + ": the text needs " + std::to_string(needed) + " and has " +
               std::to_string(room);
    }
    if (const QWidget* parent = label.parentWidget();
        parent && !parent->rect().contains(label.geometry())) {
        return Describe(label) + ": reaches past its parent, " + std::to_string(parent->width()) +
               "x" + std::to_string(parent->height());
    }
    return {};
}

std::vector<std::string> Overlaps(const QWidget& widget) {
    std::vector<std::string> overlaps;
    const QWidget* parent = widget.parentWidget();
    if (!parent) return overlaps;
    for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Windows and children hidden within the parent are skipped. The widget itself is compared
        // whether it is shown or not.
        if (other == &widget || other->isWindow() || !other->isVisibleTo(parent)) continue;
        if (other->geometry().intersects(widget.geometry()))
            overlaps.push_back(Describe(*other) + " overlaps " + Describe(widget));
    }
    return overlaps;
}
