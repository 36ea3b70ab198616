/*
 * Keeps the whole path in path_ and shows only what fits: each new path, resize and font change
 * elides its middle to the contents width less the margins, while the size hints ask for the whole
 * path's width, or at least that of "/…/".
 */
#include "platform/PathLabel.h"

#include <QEvent>

PathLabel::PathLabel(QWidget* parent) : QLabel(parent) {}

void PathLabel::SetPath(const QString& path) {
    path_ = path;
    setToolTip(path);
    // The size hint follows the new path's width, so the layout is told to ask again.
    updateGeometry();
    ShowWhatFits();
}

QSize PathLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(path_) + m.left() + m.right() + 2 * margin(),
            QLabel::sizeHint().height()};
}

QSize PathLabel::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("/…/")) + m.left() + m.right() +
                2 * margin(),
            QLabel::minimumSizeHint().height()};
}

void PathLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    ShowWhatFits();
}

void PathLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) ShowWhatFits();
}

void PathLabel::ShowWhatFits() {
    const int room = contentsRect().width() - 2 * margin();
    setText(fontMetrics().elidedText(path_, Qt::ElideMiddle, room));
}
