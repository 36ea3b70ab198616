#include "platform/TextBoxes.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// Calls an action for one kind of event of one widget.
class EventHook : public QObject {
  public:
    using Test = std::function<bool(QEvent*)>;
    // passFirst: the widget handles the event before the action runs; consume: the event goes
    // no further after the action.
    EventHook(QWidget& widget, Test test, std::function<void()> action, bool passFirst,
              bool consume)
        : QObject(&widget),
          test_(std::move(test)),
          action_(std::move(action)),
          passFirst_(passFirst),
          consume_(consume) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!test_(event)) return false;
        if (passFirst_) {
            watched->event(event);
            action_();
            return true;
        }
        action_();
        return consume_;
    }

  private:
    Test test_;
    std::function<void()> action_;
    bool passFirst_;
    bool consume_;
};

bool IsEnter(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

void OnGotFocus(QWidget& widget, std::function<void()> action) {
    new EventHook(
        widget, [](QEvent* e) { return e->type() == QEvent::FocusIn; }, std::move(action), true,
        true);
}

void OnLostFocus(QWidget& widget, std::function<void()> action) {
    new EventHook(
        widget,
        [](QEvent* e) {
            if (e->type() != QEvent::FocusOut) return false;
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        },
        std::move(action), true, true);
}

void OnEnterKey(QWidget& widget, std::function<void()> action) {
    new EventHook(widget, IsEnter, std::move(action), false, true);
}

QString BoxText(const QWidget& box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(&box)) return line->text();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(&box)) return area->toPlainText();
    return {};
}

void SelectToLastNonBlank(QWidget& box) {
    const QString text = BoxText(box);
    int end = static_cast<int>(text.size());
    while (end > 0 && text[end - 1] == ' ')
        --end;
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        line->setSelection(0, end);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(&box)) {
        QTextCursor cursor = area->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        area->setTextCursor(cursor);
    }
}
