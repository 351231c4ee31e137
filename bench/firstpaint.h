#pragma once

#include <functional>

class QWidget;

namespace bench {

// Moments in nowNs() time; -1 where it did not come within five seconds.
struct PaintTimes {
    long long actionDone = -1; // the action has returned: the window is built and shown
    long long paintBegins = -1; // the first paint event reaches the window
    long long painted = -1;     // that repaint, flush included, is done
};

// Runs `action`, then the event loop until a window that `isTarget` accepts
// has painted and its paint has been flushed (the event that painted it has
// returned).
PaintTimes paintTimesAfter(const std::function<void()> &action,
                           const std::function<bool(QWidget *window)> &isTarget);

inline long long paintedAfter(const std::function<void()> &action,
                              const std::function<bool(QWidget *window)> &isTarget)
{
    return paintTimesAfter(action, isTarget).painted;
}

// Lets queued work, window-system events and deferred deletes run, untimed,
// so that one sample does not pay for the last one's clean-up.
void settle();

} // namespace bench
