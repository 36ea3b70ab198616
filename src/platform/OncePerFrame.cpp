#include "platform/OncePerFrame.h"

#include <QScreen>
#include <QWidget>

namespace {

// The usual refresh rate, for a screen that does not give its own.
constexpr qreal kCommonHertz = 60;

}  // namespace

OncePerFrame::OncePerFrame(const QWidget& widget) : frame_(FrameNanoseconds(widget)) {}

bool OncePerFrame::Due() {
    if (sinceShown_.isValid() && sinceShown_.nsecsElapsed() < frame_) return false;
    sinceShown_.start();
    return true;
}

qint64 OncePerFrame::FrameNanoseconds(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    const qreal hertz = screen && screen->refreshRate() > 1 ? screen->refreshRate() : kCommonHertz;
    return static_cast<qint64>(1e9 / hertz);
}
