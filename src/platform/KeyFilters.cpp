#include "platform/KeyFilters.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <clocale>

#include "services/TextHelpers.h"
#include "store/CodePage.h"

namespace {

// The maximum length of a text area, as a property of the area.
constexpr const char* kMaxLengthProperty = "maxLength";

// The decimal separator of the user's locale: the windowing layer sets the C locale from the
// environment at start-up.
QString LocaleDecimalSeparator() {
    const std::lconv* conv = std::localeconv();
    return conv && conv->decimal_point ? QString::fromLocal8Bit(conv->decimal_point) : ".";
}

// A key that writes a decimal separator other than the point itself: the keypad's decimal key
// (which types a comma under many locales, or a separator of the keyboard layout's own), the
// comma, or the separator of the user's locale.
bool IsDecimalSeparatorKey(const QKeyEvent& key) {
    const QString text = key.text();
    if (text == ".") return false;
    if (key.modifiers() & Qt::ControlModifier) return false;
    if ((key.modifiers() & Qt::KeypadModifier) &&
        (key.key() == Qt::Key_Comma || key.key() == Qt::Key_Period)) {
        return true;
    }
    return text == "," || text == LocaleDecimalSeparator();
}

class DigitsOnlyFilter : public QObject {
  public:
    DigitsOnlyFilter(QObject* parent, std::function<bool(char)> extra)
        : QObject(parent), extra_(std::move(extra)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsDecimalSeparatorKey(*key) && extra_ && extra_('.')) {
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

// The text with only the characters for which keeps is true. A position in the text, when given,
// moves with the characters it stood behind.
QString Kept(const QString& text, bool (*keeps)(char32_t), int* position = nullptr) {
    QString kept;
    kept.reserve(text.size());
    int keptPosition = position ? *position : 0;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1])
                                : static_cast<char32_t>(text[i].unicode());
        if (keeps(c)) {
            kept.append(text.constData() + i, length);
        } else if (position && i < *position) {
            keptPosition -= static_cast<int>(std::min<qsizetype>(length, *position - i));
        }
        i += length;
    }
    if (position) *position = keptPosition;
    return kept;
}

// What the user brings in, typed or pasted, without the characters that Windows-1252 lacks, the
// control characters of the five bytes it leaves undefined among them.
QString KeepAnsi(const QString& text) {
    return Kept(text, IsAnsiCharacter);
}

bool IsAnsiText(const QString& text) {
    return KeepAnsi(text).size() == text.size();
}

// A box's text without the characters that have no byte in Windows-1252: the program's texts,
// read from the files, may hold those of the undefined bytes, and keep them.
QString KeepAnsiBytes(const QString& text, int* position = nullptr) {
    return Kept(text, HasAnsiByte, position);
}

// What the user may put into a line box, however it arrives (typed, pasted or dropped): no
// character that is not allowed, and no text longer than the limit. An edit that breaks a rule is
// refused whole. Text set by the program is not checked, and characters it holds stay allowed.
// In a box that takes only Windows-1252, characters that have no byte in it are taken out of
// every edit that gets past the filters of what is typed (AnsiOnlyFilter below) and pasted
// (PastedText.h), and of the program's texts, which come from the files and hold none; the
// characters of its undefined bytes, which those filters keep out, stay, as a file may hold them.
class EditRules : public QValidator {
  public:
    explicit EditRules(QLineEdit* box) : QValidator(box), last_(box->text()) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { last_ = text; });
    }

    std::function<bool(QChar)> Allowed;  // null: every character
    int MaxLength = -1;                  // below 0: no limit of its own
    bool AnsiOnly = false;               // characters outside Windows-1252 are taken out

    State validate(QString& input, int& position) const override {
        if (AnsiOnly) input = KeepAnsiBytes(input, &position);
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

void AllowDigits(QWidget* box, const std::function<bool(char)>& extra) {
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

// Keeps the characters that Windows-1252 lacks out of what the user types into a text box: a
// typed key and an input method's committed text (what a paste or a drop brings in is fitted
// before, PastedText.h). What is refused whole does nothing; otherwise the box gets the event
// again with only the characters kept, and handles it as its own.
class AnsiOnlyFilter : public QObject {
  public:
    explicit AnsiOnlyFilter(QObject* box) : QObject(box) { setObjectName(kAnsiOnlyName); }

    static constexpr const char* kAnsiOnlyName = "AnsiOnlyFilter";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                return Key(watched, static_cast<QKeyEvent*>(event));
            case QEvent::InputMethod:
                return InputMethod(watched, static_cast<QInputMethodEvent*>(event));
            default:
                return false;
        }
    }

  private:
    static bool Key(QObject* watched, QKeyEvent* key) {
        const QString text = key->text();
        if (IsAnsiText(text)) return false;
        const QString kept = KeepAnsi(text);
        if (!kept.isEmpty()) {
            QKeyEvent fitted(key->type(), key->key(), key->modifiers(), kept, key->isAutoRepeat(),
                             key->count());
            QCoreApplication::sendEvent(watched, &fitted);
        }
        return true;
    }

    static bool InputMethod(QObject* watched, QInputMethodEvent* input) {
        if (IsAnsiText(input->commitString())) return false;
        QInputMethodEvent fitted(input->preeditString(), input->attributes());
        fitted.setCommitString(KeepAnsi(input->commitString()), input->replacementStart(),
                               input->replacementLength());
        QCoreApplication::sendEvent(watched, &fitted);
        input->accept();
        return true;
    }
};

// Takes the characters that have no byte in Windows-1252 out of a text area after any change that
// brought them in past the filters of what is typed and pasted, as one step with that change (as
// the rules of a line box do).
void CleanAfterChanges(QPlainTextEdit* area) {
    QObject::connect(area, &QPlainTextEdit::textChanged, area, [area] {
        const QString text = area->toPlainText();
        if (KeepAnsiBytes(text).size() == text.size()) return;
        QTextCursor cursor(area->document());
        cursor.joinPreviousEditBlock();
        for (qsizetype end = text.size(); end > 0;) {
            qsizetype start = end - 1;
            if (text[start].isLowSurrogate() && start > 0 && text[start - 1].isHighSurrogate()) {
                --start;
            }
            if (KeepAnsiBytes(text.mid(start, end - start)).isEmpty()) {
                cursor.setPosition(static_cast<int>(start));
                cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            }
            end = start;
        }
        cursor.endEditBlock();
    });
}

}  // namespace

void AllowDigitsOnly(QWidget* box) {
    AllowDigits(box, nullptr);
}

void AllowDigitsAnd(QWidget* box, const std::function<bool(char)>& extra) {
    AllowDigits(box, extra);
}

void LimitTypedLength(QLineEdit* box, int maxLength) {
    RulesOf(box).MaxLength = maxLength;
    box->installEventFilter(new TypedLengthKeys(box, maxLength));
}

void SetMaxLength(QPlainTextEdit* area, int maxLength) {
    area->setProperty(kMaxLengthProperty, maxLength);
    QObject::connect(area, &QPlainTextEdit::textChanged, area, [area, maxLength] {
        const int length = area->document()->characterCount() - 1;
        const int excess = length - maxLength;
        if (excess <= 0) return;
        // What an edit brought in ends at the cursor; setting the text puts the cursor at its
        // start.
        int end = area->textCursor().position();
        if (end < excess) end = length;
        QTextCursor cursor(area->document());
        cursor.joinPreviousEditBlock();
        cursor.setPosition(end - excess);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.endEditBlock();
    });
}

void AllowAnsiOnly(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        // An editable combo box takes the keys and the input method's text for its line box.
        QLineEdit* line = combo->lineEdit();
        if (!line) return;
        combo->installEventFilter(new AnsiOnlyFilter(combo));
        line->installEventFilter(new AnsiOnlyFilter(line));
        RulesOf(line).AnsiOnly = true;
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->installEventFilter(new AnsiOnlyFilter(line));
        RulesOf(line).AnsiOnly = true;
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(box)) {
        area->installEventFilter(new AnsiOnlyFilter(area));
        CleanAfterChanges(area);
    }
}

QString KeptFromPaste(const QWidget& box, const QString& text) {
    const bool ansiOnly =
        box.findChild<QObject*>(AnsiOnlyFilter::kAnsiOnlyName, Qt::FindDirectChildrenOnly);
    QString kept = ansiOnly ? KeepAnsi(text) : text;
    const auto* area = qobject_cast<const QPlainTextEdit*>(&box);
    const QVariant maxLength = box.property(kMaxLengthProperty);
    if (area && maxLength.isValid()) {
        // Cut here, a long text is never laid out in the area; the area cuts what still does not
        // fit (a drop keeps the selection).
        const int length = area->document()->characterCount() - 1;
        const int selected = static_cast<int>(area->textCursor().selectedText().size());
        kept.truncate(std::max(0, maxLength.toInt() - (length - selected)));
    }
    return kept;
}
