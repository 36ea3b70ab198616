/*
 * Installs on a line box a filter object that the box owns. On each focus-in the filter queues a
 * zero-delay call that selects the text up to its last non-blank character. It never consumes the
 * event, so the box still handles the focus itself.
 */
#include "platform/TextBoxFocus.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

int LengthWithoutTrailingBlanks(const QString& text) {
    int length = static_cast<int>(text.size());
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return length;
}

class FocusSelector : public QObject {
  public:
    explicit FocusSelector(QLineEdit* box) : QObject(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // A QPointer, so the queued call does nothing if the box is destroyed before it runs.
            QPointer<QLineEdit> box = qobject_cast<QLineEdit*>(watched);
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, box.data(), [box] {
                if (box) box->setSelection(0, LengthWithoutTrailingBlanks(box->text()));
            });
        }
        return false;
    }
};

}  // namespace

void SelectTextOnFocus(QLineEdit* box) {
    box->installEventFilter(new FocusSelector(box));
}
