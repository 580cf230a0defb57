#include "ui/ClassicTimer.h"

namespace tobrik {

ClassicTimer::ClassicTimer(QObject* parent) : QObject(parent) {
  // The model steps every millisecond at the fastest speed; a coarse timer would stretch that.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (OnTimer) OnTimer();
  });
}

// A change of the enabled flag or of the interval starts the countdown again; setting the value the
// timer already has changes nothing.
void ClassicTimer::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Restart();
}

void ClassicTimer::SetInterval(int milliseconds) {
  if (interval_ == milliseconds) return;
  interval_ = milliseconds;
  Restart();
}

int ClassicTimer::RemainingTime() const { return timer_.isActive() ? timer_.remainingTime() : -1; }

void ClassicTimer::Restart() {
  timer_.stop();
  if (enabled_ && interval_ > 0) timer_.start(interval_);
}

}  // namespace tobrik
