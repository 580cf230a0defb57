#include "ui/ClassicTimer.h"

namespace tobrik {

ClassicTimer::ClassicTimer(QObject* parent) : QObject(parent) {
  // The model steps every millisecond at the fastest speed; a coarse timer would stretch that.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (OnTimer) OnTimer();
  });
}

// Enabling a disabled timer starts its countdown; enabling an enabled one changes nothing.
void ClassicTimer::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Restart();
}

// Setting the interval, also the one the timer already has, starts the countdown again.
void ClassicTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  Restart();
}

int ClassicTimer::RemainingTime() const { return timer_.isActive() ? timer_.remainingTime() : -1; }

void ClassicTimer::Restart() {
  timer_.stop();
  if (enabled_ && interval_ > 0) timer_.start(interval_);
}

}  // namespace tobrik
