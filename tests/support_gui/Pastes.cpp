/*
 * Drives pastes into a text box the way a user would: by keys, the context menu, the middle button
 * and a dropped drag, from clipboard contents made fresh for each attempt.
 * ExpectPastesOfNothingChangeNothing crosses every clipboard without text with every route. It
 * fills the clipboard through PutOnClipboard and reads the box back through TextIn. Key routes go
 * to whichever widget has the focus, so the box must hold it.
 */
#include "support_gui/Pastes.h"

#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>

#include "platform/TextBoxes.h"
#include "support_gui/RealEvents.h"

namespace {

// Where the mouse lands on a box: an editable combo box's line box, a text area's viewport.
QWidget* MouseTarget(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
    if (auto* area = qobject_cast<QPlainTextEdit*>(box)) return area->viewport();
    return box;
}

void ChoosePasteFromContextMenu(QWidget* box) {
    Click(MouseTarget(box), Qt::RightButton);
    // ASSERT_TRUE returns from this function on failure, so no letter is pressed when no menu
    // appeared.
    ASSERT_TRUE(QTest::qWaitFor([] {
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    })) << "no context menu opened";
    // P picks Paste by its letter. When Paste does nothing the menu stays open, and the Esc loop
    // then closes it along with any other popup still open.
    Press(Qt::Key_P);
    while (QApplication::activePopupWidget())
        Press(Qt::Key_Escape);
}

void DropTheClipboard(QWidget* box) {
    const QMimeData* held = QApplication::clipboard()->mimeData();
    // With no clipboard data at all, an empty QMimeData is dropped instead; it lives until DropOn
    // returns.
    const QMimeData nothing;
    DropOn(MouseTarget(box), held ? *held : nothing);
}

// Sends an event as the system delivers it; whether the receiver took it.
bool Deliver(QWidget* target, QEvent& event) {
    // Marking the event spontaneous lets the receiver treat it as coming from the system, and
    // notify passes it through the application's event filters.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(target, &event);
    return event.isAccepted();
}

}  // namespace

void PutOnClipboard(const ClipboardContent& content) {
    QClipboard* clipboard = QApplication::clipboard();
    // Make is called once per mode because the clipboard takes ownership of the data it is given,
    // so each mode needs its own object.
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection()) continue;
        if (content.Make) {
            clipboard->setMimeData(content.Make(), mode);
        } else {
            clipboard->clear(mode);
        }
    }
}

ClipboardContent TextClipboard(const QString& text) {
    return {"text", [text] {
                auto* data = new QMimeData;
                data->setText(text);
                return data;
            }};
}

const std::vector<ClipboardContent>& NoTextClipboards() {
    static const std::vector<ClipboardContent> clipboards = {
        {"empty", nullptr},
        {"no format", [] { return new QMimeData; }},
        {"image only",
         [] {
             auto* data = new QMimeData;
             QImage image(16, 16, QImage::Format_RGB32);
             image.fill(Qt::darkGreen);
             data->setImageData(image);
             return data;
         }},
        {"file list only",
         [] {
             auto* data = new QMimeData;
             data->setUrls({QUrl::fromLocalFile("/home/coach/Roster.txt"),
                            QUrl::fromLocalFile("/home/coach/Logo.png")});
             return data;
         }},
    };
    return clipboards;
}

const std::vector<PasteRoute>& PasteRoutes() {
    static const std::vector<PasteRoute> routes = {
        {"Ctrl+V", [](QWidget*) { Press(Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](QWidget*) { Press(Qt::Key_Insert, Qt::ShiftModifier); }},
        {"context menu", ChoosePasteFromContextMenu},
        {"middle button", [](QWidget* box) { Click(MouseTarget(box), Qt::MiddleButton); }},
        {"drop", DropTheClipboard},
    };
    return routes;
}

void ExpectPastesOfNothingChangeNothing(QWidget* box) {
    const std::string text = TextIn(box).toStdString();
    for (const ClipboardContent& clipboard : NoTextClipboards()) {
        for (const PasteRoute& route : PasteRoutes()) {
            SCOPED_TRACE(std::string(clipboard.Name) + " clipboard, " + route.Name);
            // Selected before the clipboard is filled: on a desktop with a selection, selecting
            // a text puts it there.
            Press(Qt::Key_A, Qt::ControlModifier);
            PutOnClipboard(clipboard);
            route.Paste(box);
            // EXPECT rather than ASSERT, so one failing pair still lets the other clipboard and
            // route pairs run.
            EXPECT_EQ(TextIn(box).toStdString(), text);
            if (TextIn(box).toStdString() != text) {
                // Typed back, so that the next paste starts from the same text.
                Press(Qt::Key_A, Qt::ControlModifier);
                Type(QString::fromStdString(text));
            }
        }
    }
}

QString TextIn(const QWidget* box) {
    if (const auto* combo = qobject_cast<const QComboBox*>(box)) return combo->currentText();
    return BoxText(*box);
}

void DropOn(QWidget* target, const QMimeData& data) {
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // A widget that does not accept the enter or the move gets no drop, as with a real drag.
    if (!Deliver(target, enter)) return;
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    if (!Deliver(target, move)) return;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    Deliver(target, drop);
    // Runs the events the drop posted before the test reads the box.
    QCoreApplication::processEvents();
}
