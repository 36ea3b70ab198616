/*
 * Attaches filter objects to a widget, each parented to it so it is deleted with the widget.
 * EventHook runs an action before the widget sees a matching event, and EnterKeyHook swallows
 * Enter and runs its action. SelectToLastNonBlank defers SelectNow until the focus event is
 * handled, so a click's cursor placement cannot undo the selection.
 */
#include "platform/TextBoxes.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTimer>

namespace {

// Calls an action for one kind of event of one widget, before the widget handles the event.
class EventHook : public QObject {
  public:
    using Test = std::function<bool(QEvent*)>;
    EventHook(QWidget& widget, Test test, std::function<void()> action)
        : QObject(&widget), test_(std::move(test)), action_(std::move(action)) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning false lets the widget still get the event, after the action has run.
        if (test_(event)) action_();
        return false;
    }

  private:
    Test test_;
    std::function<void()> action_;
};

// The static cast assumes a key event, so callers check the event type first.
bool IsEnterKey(QEvent* e) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Enter typed into a widget runs an action and goes no further: not to the widget, and not to
// the window's default button, whose shortcut the widget claims.
class EnterKeyHook : public QObject {
  public:
    EnterKeyHook(QWidget& widget, std::function<void()> action)
        : QObject(&widget), action_(std::move(action)) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Accepting the ShortcutOverride makes Qt deliver Enter to this widget as a key press,
        // instead of firing the default button's shortcut.
        if (event->type() == QEvent::ShortcutOverride && IsEnterKey(event)) {
            event->accept();
            return true;
        }
        if (event->type() != QEvent::KeyPress || !IsEnterKey(event)) return false;
        action_();
        return true;
    }

  private:
    std::function<void()> action_;
};

}  // namespace

void OnGotFocus(QWidget& widget, std::function<void()> action) {
    new EventHook(
        widget, [](QEvent* e) { return e->type() == QEvent::FocusIn; }, std::move(action));
}

void OnLostFocus(QWidget& widget, std::function<void()> action) {
    new EventHook(
        widget,
        [](QEvent* e) {
            if (e->type() != QEvent::FocusOut) return false;
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            // Focus lost to a deactivated window or to an opening popup (a menu, for example) does
            // not run the action.
            return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        },
        std::move(action));
}

void OnEnterKey(QWidget& widget, std::function<void()> action) {
    new EnterKeyHook(widget, std::move(action));
}

QString BoxText(const QWidget& box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(&box)) return line->text();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(&box)) return area->toPlainText();
    return {};
}

namespace {

void SelectNow(QWidget& box) {
    const QString text = BoxText(box);
    int end = static_cast<int>(text.size());
    // Example: "ab  " gives end 2, leaving the two trailing blanks unselected; an all-blank text
    // gives 0 and an empty selection.
    while (end > 0 && text[end - 1] == ' ')
        --end;
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        line->setSelection(0, end);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(&box)) {
        QTextCursor cursor = area->textCursor();
        cursor.setPosition(0);
        // The anchor is at 0 and the position at end, so the selection runs forwards from the
        // start.
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        area->setTextCursor(cursor);
    }
}

}  // namespace

void SelectToLastNonBlank(QWidget& box) {
    // After the click that gave the focus has placed the cursor.
    QPointer<QWidget> target(&box);
    QTimer::singleShot(0, &box, [target] {
        if (target) SelectNow(*target);
    });
}
