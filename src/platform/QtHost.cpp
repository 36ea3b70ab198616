#include "platform/QtHost.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

#include "platform/Ansi.h"
#include "platform/Forms.h"
#include "platform/WindowFrame.h"
#include "store/ProgramInfo.h"

namespace {

bool busyShown = false;

struct ButtonChoice {
    QMessageBox::StandardButton Button;
    Answer Result;
};

std::vector<ButtonChoice> ButtonsOf(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OK:
            return {{QMessageBox::Ok, Answer::OK}};
        case MsgButtons::OKCancel:
            return {{QMessageBox::Ok, Answer::OK}, {QMessageBox::Cancel, Answer::Cancel}};
        case MsgButtons::YesNo:
            return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
        case MsgButtons::YesNoCancel:
            return {{QMessageBox::Yes, Answer::Yes},
                    {QMessageBox::No, Answer::No},
                    {QMessageBox::Cancel, Answer::Cancel}};
        case MsgButtons::RetryCancel:
            return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
    }
    return {{QMessageBox::Ok, Answer::OK}};
}

QMessageBox::Icon IconOf(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// A question without Cancel and with more than one answer cannot be dismissed: Esc and the close
// box do nothing, the user picks one of its buttons.
class KeepOpen : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            return true;
        }
        return false;
    }
};

// The box is at least as wide as the window manager's title bar needs for the whole title (the
// box itself only leaves room for the title in its own font, and none for the bar's buttons).
void MakeRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    // Never wider than the screen, though.
    const QWidget& over = box.parentWidget() ? *box.parentWidget()->window() : box;
    const QMargins frame = FrameMargins(box);
    const QMargins inside = grid->contentsMargins();
    const int room =
        AvailableArea(over).width() - frame.left() - frame.right() - inside.left() - inside.right();
    const int width = std::min(TitleBarWidth(box.windowTitle()), room);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

bool Dismissable(const std::vector<ButtonChoice>& choices) {
    if (choices.size() == 1) return true;
    for (const auto& c : choices) {
        if (c.Result == Answer::Cancel) return true;
    }
    return false;
}

// The answer of the button chosen; closed with Esc or the close box: the box's Cancel (or its
// only button).
Answer AnswerOf(const std::vector<ButtonChoice>& choices, int chosen) {
    for (const auto& c : choices) {
        if (chosen == c.Button) return c.Result;
    }
    for (const auto& c : choices) {
        if (c.Result == Answer::Cancel) return c.Result;
    }
    return choices.front().Result;
}

}  // namespace

Answer QtHost::Ask(const Message& m) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(IconOf(m.Icon));
    box.setWindowTitle(m.Title.empty() ? QString(kProductName) : FromAnsi(m.Title));
    box.setText(m.Utf8Text ? QString::fromStdString(m.Text) : FromAnsi(m.Text));
    const auto choices = ButtonsOf(m.Buttons);
    QMessageBox::StandardButtons all;
    for (const auto& c : choices)
        all |= c.Button;
    box.setStandardButtons(all);
    const std::size_t def = static_cast<std::size_t>(std::max(1, m.DefaultButton)) - 1;
    box.setDefaultButton(choices[std::min(def, choices.size() - 1)].Button);
    MakeRoomForTitle(box);
    KeepOpen keepOpen;
    if (!Dismissable(choices)) box.installEventFilter(&keepOpen);
    KeepFocus keep;
    // A message is answered with the arrow pointer, whatever the program was doing.
    const bool wasBusy = busyShown;
    if (wasBusy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int chosen = box.exec();
    if (wasBusy) QApplication::restoreOverrideCursor();
    const Answer answer = AnswerOf(choices, chosen);
    if (answer == Answer::Cancel) keep.Cancelled();
    return answer;
}

void QtHost::SetBusyPointer(bool busy) {
    SetBusyPointerState(busy);
}

void QtHost::ProcessEvents() {
    QCoreApplication::processEvents();
}

void QtHost::EndProgram(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

void SetBusyPointerState(bool busy) {
    if (busy == busyShown) return;
    busyShown = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

bool BusyPointerShown() {
    return busyShown;
}
