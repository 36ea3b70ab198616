#include "platform/KeyFilters.h"

#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include "services/TextHelpers.h"

namespace {

class DigitsOnlyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Only keys that type a character are filtered; Ctrl combinations and the control keys
        // (Enter, Esc, Tab) pass, so that Enter still reaches the window's default button.
        if (text.size() != 1 || (key->modifiers() & Qt::ControlModifier)) return false;
        if (text.at(0).unicode() < 32 && key->key() != Qt::Key_Backspace) return false;
        int code = text.at(0).unicode();
        if (key->key() == Qt::Key_Backspace) code = 8;
        if (key->key() == Qt::Key_Delete) code = 127;
        DigitsOnlyKey(code);
        return code == 0;
    }
};

}  // namespace

void AllowDigitsOnly(QWidget* box) {
    box->installEventFilter(new DigitsOnlyFilter(box));
}
