#include "platform/FormBehaviour.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "platform/Forms.h"
#include "platform/OptionGroups.h"
#include "platform/PastedText.h"

namespace {

Qt::KeyboardModifiers Modifiers(const QKeyEvent& key) {
    return key.modifiers() & ~Qt::KeypadModifier;
}

// The focused push button that takes this key as Enter, or null.
QPushButton* EnterButton(QObject* receiver, const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return nullptr;
    if (Modifiers(key) != Qt::NoModifier) return nullptr;
    auto* button = qobject_cast<QPushButton*>(receiver);
    if (!button || !button->hasFocus() || !button->isEnabled()) return nullptr;
    return button;
}

// The child window of the main window that holds a widget, or null.
ChildForm* ChildFormOf(QWidget* widget) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(widget)) widget = frame->widget();
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* form = qobject_cast<ChildForm*>(w)) return form;
        if (w->isWindow()) break;
    }
    return nullptr;
}

// The buttons of the focused child window whose captions mark the letter pressed with Alt, in
// the window's tab order.
std::vector<QAbstractButton*> MnemonicButtons(QObject* receiver, const QKeyEvent& key) {
    if (Modifiers(key) != Qt::AltModifier) return {};
    const int k = key.key();
    if (!((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))) return {};
    auto* widget = qobject_cast<QWidget*>(receiver);
    ChildForm* form = widget ? ChildFormOf(widget) : nullptr;
    if (!form) return {};
    const QKeySequence letter(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(k)));
    std::vector<QAbstractButton*> buttons;
    for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain()) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button && form->isAncestorOf(button) && button->isVisible() && button->isEnabled() &&
            QKeySequence::mnemonic(button->text()) == letter) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

// The last press of a button that moved the focus onto it: the button and where the focus was.
struct FocusPress {
    QPointer<QWidget> Button;
    QPointer<QWidget> From;
};
FocusPress lastPress;
// The widget that lost the focus last (its FocusOut comes before the FocusIn of the next one).
QPointer<QWidget> lastFocusOut;

// Remembers that a press of the button took the focus from `from` (only within one window).
void RememberPress(QWidget* button, QWidget* from) {
    const bool sameWindow = from && from != button && from->window() == button->window() &&
                            ChildFormOf(from) == ChildFormOf(button);
    lastPress = {button, sameWindow ? from : nullptr};
}

// One button marks the letter: it takes the focus and is pressed. Several do: the focus moves on
// to the next of them, and none is pressed.
void PressMnemonic(const std::vector<QAbstractButton*>& buttons) {
    if (buttons.size() == 1) {
        QPointer<QAbstractButton> button = buttons.front();
        QWidget* before = QApplication::focusWidget();
        if (button->focusPolicy() != Qt::NoFocus) {
            button->setFocus(Qt::ShortcutFocusReason);
            if (button->hasFocus()) RememberPress(button, before);
        }
        if (button && button->isVisible() && button->isEnabled()) button->click();
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    auto next = buttons.begin();
    for (auto it = buttons.begin(); it != buttons.end(); ++it) {
        if (*it == focused) next = std::next(it) == buttons.end() ? buttons.begin() : std::next(it);
    }
    (*next)->setFocus(Qt::ShortcutFocusReason);
}

// Enter or Esc while a popup (a dropped-down list, a menu) is open: the popup's key.
bool PopupKey(const QKeyEvent& key) {
    if (!QApplication::activePopupWidget()) return false;
    const int k = key.key();
    return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape;
}

// A wheel notch over a combo box that does not have the focus is not for the box.
bool WheelNotForBox(QObject* receiver) {
    auto* box = qobject_cast<QComboBox*>(receiver);
    if (!box) return false;
    return !box->hasFocus() && !(box->lineEdit() && box->lineEdit()->hasFocus());
}

class FormBehaviour : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (HandlePaste(watched, event)) return true;
        switch (event->type()) {
            case QEvent::Polish:
                Polish(watched);
                KeepOptionGroupTabStop(watched);
                break;
            case QEvent::Show:
                HandleContextMenuPaste(watched);
                break;
            case QEvent::ShortcutOverride: {
                // Keys that the focused control or window takes itself are no shortcut of the
                // window or the menu bar; nor are Enter and Esc while a list is dropped down.
                auto* key = static_cast<QKeyEvent*>(event);
                if (EnterButton(watched, *key) || !MnemonicButtons(watched, *key).empty()) {
                    event->accept();
                    return true;
                }
                // The popup's own handlers still see it (a list takes Enter as its pick).
                if (PopupKey(*key)) event->accept();
                break;
            }
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (QPushButton* button = EnterButton(watched, *key)) {
                    if (!key->isAutoRepeat()) button->click();
                    return true;
                }
                const auto buttons = MnemonicButtons(watched, *key);
                if (!buttons.empty()) {
                    if (!key->isAutoRepeat()) PressMnemonic(buttons);
                    return true;
                }
                if (MoveInOptionGroup(watched, *key)) return true;
                break;
            }
            case QEvent::FocusOut:
                if (auto* widget = qobject_cast<QWidget*>(watched)) lastFocusOut = widget;
                KeepOptionGroupTabStop(watched);
                break;
            case QEvent::FocusIn: {
                // A click on a button that gives it the focus is a press from the widget that
                // had it; the focus coming to a widget by any other way forgets the last press.
                if (!watched->isWidgetType()) break;
                auto* button = qobject_cast<QAbstractButton*>(watched);
                if (button && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
                    RememberPress(button, lastFocusOut);
                } else {
                    lastPress = {};
                }
                break;
            }
            case QEvent::Wheel:
                if (WheelNotForBox(watched)) {
                    // Ignored here, the notch goes on to the box's parents (a scrolled area).
                    event->ignore();
                    return true;
                }
                break;
            default:
                break;
        }
        return false;
    }

  private:
    static void Polish(QObject* watched) {
        if (auto* view = qobject_cast<QAbstractItemView*>(watched)) {
            view->setTabKeyNavigation(false);
        } else if (auto* box = qobject_cast<QComboBox*>(watched)) {
            if (box->focusPolicy() == Qt::WheelFocus) box->setFocusPolicy(Qt::StrongFocus);
        }
    }
};

}  // namespace

QWidget* FocusBeforePress(const QWidget* button) {
    return button && lastPress.Button == button ? lastPress.From.data() : nullptr;
}

void InstallFormBehaviour() {
    static QPointer<FormBehaviour> installed;
    if (installed || !QCoreApplication::instance()) return;
    installed = new FormBehaviour(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}
