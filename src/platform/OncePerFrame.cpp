/*
 * Limits repaints by remembering when Due last returned true and comparing the clock with one
 * frame length, which is taken from the widget's screen when the object is built; a clock given
 * through SetClock replaces the steady clock for every instance.
 */
#include "platform/OncePerFrame.h"

#include <QScreen>
#include <QWidget>

#include <chrono>
#include <utility>

namespace {

// The usual refresh rate, for a screen that does not give its own.
constexpr qreal kCommonHertz = 60;

OncePerFrame::Clock& GivenClock() {
    static OncePerFrame::Clock clock;
    return clock;
}

qint64 Now() {
    if (const OncePerFrame::Clock& clock = GivenClock()) return clock();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

}  // namespace

OncePerFrame::OncePerFrame(const QWidget& widget) : frame_(FrameNanoseconds(widget)) {}

bool OncePerFrame::Due() {
    const qint64 now = Now();
    if (shownAt_ && now - *shownAt_ < frame_) return false;
    shownAt_ = now;
    return true;
}

qint64 OncePerFrame::FrameNanoseconds(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    // No screen, or a rate of 1 Hz or less, counts as 60 Hz; 1e9 / 60 is cut to 16666666 ns.
    const qreal hertz = screen && screen->refreshRate() > 1 ? screen->refreshRate() : kCommonHertz;
    return static_cast<qint64>(1e9 / hertz);
}

void OncePerFrame::SetClock(Clock clock) {
    GivenClock() = std::move(clock);
}
