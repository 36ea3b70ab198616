#include "platform/KeyFilters.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QValidator>
#include <QWidget>

#include "services/TextHelpers.h"

namespace {

class DigitsOnlyFilter : public QObject {
  public:
    DigitsOnlyFilter(QObject* parent, std::function<bool(char)> extra)
        : QObject(parent), extra_(std::move(extra)) {}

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
        const int typed = code;
        DigitsOnlyKey(code);
        if (code != 0) return false;
        return !(extra_ && typed < 128 && extra_(static_cast<char>(typed)));
    }

  private:
    std::function<bool(char)> extra_;
};

// Refuses an edit that leaves more characters than the limit; text set by the program is not
// validated.
class TypedLength : public QValidator {
  public:
    TypedLength(QObject* parent, int maxLength) : QValidator(parent), max_(maxLength) {}
    State validate(QString& input, int&) const override {
        return input.size() <= max_ ? Acceptable : Invalid;
    }

  private:
    int max_;
};

// Drops a typed character that would make the box's text longer than the limit (the validator
// lets any edit of a text that was already too long through).
class TypedLengthKeys : public QObject {
  public:
    TypedLengthKeys(QLineEdit* box, int maxLength) : QObject(box), box_(box), max_(maxLength) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() != 1 || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) {
            return false;
        }
        if (key->modifiers() & Qt::ControlModifier) return false;
        return box_->text().size() - box_->selectedText().size() + 1 > max_;
    }

  private:
    QLineEdit* box_;
    int max_;
};

}  // namespace

void AllowDigitsOnly(QWidget* box) {
    box->installEventFilter(new DigitsOnlyFilter(box, nullptr));
}

void AllowDigitsAnd(QWidget* box, std::function<bool(char)> extra) {
    box->installEventFilter(new DigitsOnlyFilter(box, std::move(extra)));
}

void LimitTypedLength(QLineEdit* box, int maxLength) {
    box->setValidator(new TypedLength(box, maxLength));
    box->installEventFilter(new TypedLengthKeys(box, maxLength));
}
