#include "platform/KeyFilters.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QValidator>
#include <QWidget>
#include <clocale>

#include "services/TextHelpers.h"

namespace {

// The decimal separator of the user's locale: the windowing layer sets the C locale from the
// environment at start-up.
QString LocaleDecimalSeparator() {
    const std::lconv* conv = std::localeconv();
    return conv && conv->decimal_point ? QString::fromLocal8Bit(conv->decimal_point) : ".";
}

// A key that writes a decimal separator: the keypad's decimal key (which types a comma under many
// locales), a comma or a period, or the separator of the user's locale.
bool IsDecimalSeparatorKey(const QKeyEvent& key) {
    if (key.modifiers() & Qt::ControlModifier) return false;
    if ((key.modifiers() & Qt::KeypadModifier) &&
        (key.key() == Qt::Key_Comma || key.key() == Qt::Key_Period)) {
        return true;
    }
    const QString text = key.text();
    return text == "," || text == "." || (!text.isEmpty() && text == LocaleDecimalSeparator());
}

class DigitsOnlyFilter : public QObject {
  public:
    DigitsOnlyFilter(QObject* parent, std::function<bool(char)> extra)
        : QObject(parent), extra_(std::move(extra)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() != "." && IsDecimalSeparatorKey(*key) && extra_ && extra_('.')) {
            // The box takes a decimal point: the separator types it, so that 1,5 reads 1.5.
            QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, key->modifiers(), ".",
                            key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(watched, &point);
            return true;
        }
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

// What the user may put into a line box, however it arrives (typed, pasted or dropped): no
// character that is not allowed, and no text longer than the limit. An edit that breaks a rule is
// refused whole. Text set by the program is not checked, and characters it holds stay allowed.
class EditRules : public QValidator {
  public:
    explicit EditRules(QLineEdit* box) : QValidator(box), last_(box->text()) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { last_ = text; });
    }

    std::function<bool(QChar)> Allowed;  // null: every character
    int MaxLength = -1;                  // below 0: no limit of its own

    State validate(QString& input, int&) const override {
        if (MaxLength >= 0 && input.size() > MaxLength) return Invalid;
        if (Allowed) {
            for (QChar c : input) {
                if (!Allowed(c) && input.count(c) > last_.count(c)) return Invalid;
            }
        }
        return Acceptable;
    }

  private:
    QString last_;  // the box's text before the edit
};

EditRules& RulesOf(QLineEdit* box) {
    if (auto* rules = box->findChild<EditRules*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *rules;
    }
    auto* rules = new EditRules(box);
    box->setValidator(rules);
    return *rules;
}

void AllowDigits(QWidget* box, std::function<bool(char)> extra) {
    box->installEventFilter(new DigitsOnlyFilter(box, extra));
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        RulesOf(line).Allowed = [extra](QChar c) {
            const char16_t code = c.unicode();
            if (code >= '0' && code <= '9') return true;
            return extra && code < 128 && extra(static_cast<char>(code));
        };
    }
}

// Drops a typed character that would make the box's text longer than the limit (the rules let
// any edit of a text that was already too long through).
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
    AllowDigits(box, nullptr);
}

void AllowDigitsAnd(QWidget* box, std::function<bool(char)> extra) {
    AllowDigits(box, std::move(extra));
}

void LimitTypedLength(QLineEdit* box, int maxLength) {
    RulesOf(box).MaxLength = maxLength;
    box->installEventFilter(new TypedLengthKeys(box, maxLength));
}
