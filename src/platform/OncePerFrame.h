#pragma once
// A widget that a long task repaints itself (while the event loop waits for the task) is painted
// at most once per frame of its screen: more paints would show nothing more and slow the task.

#include <QtGlobal>

#include <functional>
#include <optional>

class QWidget;

class OncePerFrame {
  public:
    // A clock in nanoseconds from any fixed start.
    using Clock = std::function<qint64()>;

    explicit OncePerFrame(const QWidget& widget);

    // True at the first call, and then once a frame has passed since the last call that was true.
    bool Due();

    // The time between two frames of the widget's screen, in nanoseconds.
    static qint64 FrameNanoseconds(const QWidget& widget);

    // The clock that frames are counted by: the steady clock, or the one given (empty: the steady
    // clock again).
    static void SetClock(Clock clock);

  private:
    qint64 frame_;
    std::optional<qint64> shownAt_;
};
