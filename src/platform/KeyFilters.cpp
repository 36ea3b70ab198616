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
        // Only keys that type a character are filtered; Ctrl combinations pass.
        if (text.size() != 1 || (key->modifiers() & Qt::ControlModifier)) return false;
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
