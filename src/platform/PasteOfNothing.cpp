#include "platform/PasteOfNothing.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

// Whether data hold text to paste: an image or a list of files is none (though Qt reads a list
// of files as the files' addresses).
bool HoldsText(const QMimeData* data) {
    return data && (data->hasFormat("text/plain") || data->hasFormat("text/plain;charset=utf-8")) &&
           !data->text().isEmpty();
}

bool HoldsText(QClipboard::Mode mode) {
    return HoldsText(QGuiApplication::clipboard()->mimeData(mode));
}

// The editable text box that an event sent to the widget pastes into, or null: a line box (an
// editable combo box passes its keys on to its own), or a text area, whose viewport takes the
// mouse and the drops.
QWidget* EditableBox(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
    if (!widget) return nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->isReadOnly() ? nullptr : line;
    auto* area = qobject_cast<QPlainTextEdit*>(widget);
    if (!area) {
        area = qobject_cast<QPlainTextEdit*>(widget->parentWidget());
        if (area && area->viewport() != widget) area = nullptr;
    }
    return area && !area->isReadOnly() ? area : nullptr;
}

// The clipboard a paste key pastes: Ctrl+Shift+Insert pastes the selection where the desktop
// has one.
QClipboard::Mode PasteKeyMode(const QKeyEvent& key) {
    const bool selection = key.key() == Qt::Key_Insert &&
                           key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    return selection ? QClipboard::Selection : QClipboard::Clipboard;
}

// The Paste of a text box's context menu: a line box's is known by its caption, a text area's by
// its name.
QAction* PasteAction(const QMenu& menu) {
    for (QAction* action : menu.actions()) {
        if (action->objectName() == "edit-paste" ||
            action->text().section('\t', 0, 0) == QLineEdit::tr("&Paste")) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

bool StopPasteOfNothing(QObject* receiver, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->matches(QKeySequence::Paste) || !EditableBox(receiver) ||
                HoldsText(PasteKeyMode(*key))) {
                return false;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection() || !EditableBox(receiver) ||
                HoldsText(QClipboard::Selection)) {
                return false;
            }
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            if (!EditableBox(receiver) || HoldsText(static_cast<QDropEvent*>(event)->mimeData())) {
                return false;
            }
            // Refused: no drop follows.
            event->ignore();
            return true;
        default:
            return false;
    }
    event->accept();
    return true;
}

void GreyPasteOfNothing(QObject* shown) {
    auto* menu = qobject_cast<QMenu*>(shown);
    if (!menu || !EditableBox(menu->parent()) || HoldsText(QClipboard::Clipboard)) return;
    if (QAction* paste = PasteAction(*menu)) paste->setEnabled(false);
}
