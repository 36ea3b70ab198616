#include "platform/PastedText.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <optional>

#include "platform/KeyFilters.h"

namespace {

// Whether data hold text to paste: an image or a list of files is none (though Qt reads a list
// of files as the files' addresses).
bool HoldsText(const QMimeData* data) {
    return data && (data->hasFormat("text/plain") || data->hasFormat("text/plain;charset=utf-8")) &&
           !data->text().isEmpty();
}

// The text that data hold to paste; empty when they hold none.
QString HeldText(const QMimeData* data) {
    return HoldsText(data) ? data->text() : QString();
}

QString HeldText(QClipboard::Mode mode) {
    return HeldText(QGuiApplication::clipboard()->mimeData(mode));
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

// What a paste of the held text brings into the box.
QString Brought(const QWidget& box, const QString& held) {
    return KeptFromPaste(box, TypeableText(held));
}

// What the box is to get from a paste of the held text in place of its own paste: nothing when
// its own paste brings in the same.
std::optional<QString> Instead(const QWidget& box, const QString& held) {
    QString brought = Brought(box, held);
    if (!brought.isEmpty() && brought == held) return std::nullopt;
    return brought;
}

// The clipboard a paste key pastes: Ctrl+Shift+Insert pastes the selection where the desktop
// has one.
QClipboard::Mode PasteKeyMode(const QKeyEvent& key) {
    const bool selection = key.key() == Qt::Key_Insert &&
                           key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    return selection ? QClipboard::Selection : QClipboard::Clipboard;
}

// Has a line box's undo history take what comes next as a step of its own, as the box's own
// paste does: the cursor moves away and back, and the selection stays.
void SeparateUndoStep(QLineEdit& line) {
    if (line.text().isEmpty()) return;
    const int cursor = line.cursorPosition();
    const int start = line.selectionStart();
    const int end = line.selectionEnd();
    line.setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    line.setCursorPosition(cursor);
    if (start < 0) return;
    if (cursor == start) {
        line.setSelection(end, start - end);
    } else {
        line.setSelection(start, end - start);
    }
}

// Puts the text into the box in place of its selection, as one step of its undo history. The
// box's own rules (its length, the characters it takes) apply as to its own paste.
void Insert(QWidget& box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        SeparateUndoStep(*line);
        line->insert(text);
        SeparateUndoStep(*line);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(&box)) {
        QTextCursor cursor = area->textCursor();
        cursor.beginEditBlock();
        cursor.insertText(text);
        cursor.endEditBlock();
        area->setTextCursor(cursor);
        area->ensureCursorVisible();
    }
}

// Where the middle button pastes: at the point clicked (a line box has put its cursor there when
// the button went down), in place of no selection.
void PlaceCursorAt(QWidget& box, QPoint at) {
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        line->deselect();
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(&box)) {
        area->setTextCursor(area->cursorForPosition(at));
    }
}

// Delivers the drop again with the text in place of what it holds, and takes its outcome.
void DropInstead(QObject* receiver, QDropEvent& drop, const QString& text) {
    QMimeData data;
    data.setText(text);
    QDropEvent fitted(drop.position(), drop.possibleActions(), &data, drop.buttons(),
                      drop.modifiers(), drop.type());
    fitted.setDropAction(drop.dropAction());
    QCoreApplication::sendEvent(receiver, &fitted);
    drop.setDropAction(fitted.dropAction());
    drop.setAccepted(fitted.isAccepted());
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

bool IsLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}

}  // namespace

QString TypeableText(const QString& pasted) {
    qsizetype length = pasted.size();
    if (pasted.endsWith(u"\r\n")) {
        length -= 2;
    } else if (length > 0 && IsLineEnd(pasted[length - 1])) {
        --length;
    }
    QString typed;
    typed.reserve(length);
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = pasted[i];
        if (c == u'\r' && i + 1 < length && pasted[i + 1] == u'\n') continue;  // CR LF: one end
        if (IsLineEnd(c) || c == u'\t') {
            typed += u' ';
        } else if (c.category() != QChar::Other_Control) {
            typed += c;
        }
    }
    return typed;
}

bool HandlePaste(QObject* receiver, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            QWidget* box = key->matches(QKeySequence::Paste) ? EditableBox(receiver) : nullptr;
            if (!box) return false;
            const auto instead = Instead(*box, HeldText(PasteKeyMode(*key)));
            if (!instead) return false;
            if (!instead->isEmpty()) Insert(*box, *instead);
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection()) {
                return false;
            }
            QWidget* box = EditableBox(receiver);
            if (!box) return false;
            const auto instead = Instead(*box, HeldText(QClipboard::Selection));
            if (!instead) return false;
            if (!instead->isEmpty()) {
                PlaceCursorAt(*box, mouse->position().toPoint());
                Insert(*box, *instead);
            }
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            QWidget* box = EditableBox(receiver);
            if (!box) return false;
            const auto instead = Instead(*box, HeldText(drop->mimeData()));
            if (!instead) return false;
            if (instead->isEmpty()) {
                // Refused: no drop follows.
                event->ignore();
                return true;
            }
            // Taken where it enters and moves, as the box takes any text.
            if (event->type() != QEvent::Drop) return false;
            DropInstead(receiver, *drop, *instead);
            return true;
        }
        default:
            return false;
    }
    event->accept();
    return true;
}

void HandleContextMenuPaste(QObject* shown) {
    auto* menu = qobject_cast<QMenu*>(shown);
    QWidget* box = menu ? EditableBox(menu->parent()) : nullptr;
    QAction* paste = box ? PasteAction(*menu) : nullptr;
    if (!paste) return;
    const auto instead = Instead(*box, HeldText(QClipboard::Clipboard));
    if (!instead) return;
    if (instead->isEmpty()) {
        paste->setEnabled(false);
        return;
    }
    // The box's own Paste would bring in the clipboard's text as it is.
    QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
    QPointer<QWidget> target(box);
    QObject::connect(paste, &QAction::triggered, box, [target] {
        if (!target) return;
        const QString brought = Brought(*target, HeldText(QClipboard::Clipboard));
        if (!brought.isEmpty()) Insert(*target, brought);
    });
}
