#include "ui/ClassicTimer.h"

#include <QSocketNotifier>
#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace tobrik {

ClassicTimer::ClassicTimer(QObject* parent) : QObject(parent) {
#ifdef Q_OS_LINUX
  fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ >= 0) {
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
      // The expirations are taken first, so that a restart in the handler starts afresh. Nothing to
      // read: the timer was stopped or restarted after the event loop saw it expire.
      uint64_t expirations = 0;
      if (read(fd_, &expirations, sizeof expirations) != sizeof expirations || expirations == 0) return;
      deadline_ = Clock::now() + std::chrono::milliseconds(interval_);
      Fire();
    });
  }
#endif
  // The model steps every millisecond at the fastest speed; a coarse timer would stretch that.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] {
    deadline_ = Clock::now() + std::chrono::milliseconds(interval_);
    Fire();
  });
}

ClassicTimer::~ClassicTimer() {
#ifdef Q_OS_LINUX
  if (fd_ >= 0) {
    delete notifier_;
    close(fd_);
  }
#endif
}

void ClassicTimer::Fire() {
  if (OnTimer) OnTimer();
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

int ClassicTimer::RemainingTime() const {
  if (!counting_) return -1;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

void ClassicTimer::Restart() {
  counting_ = enabled_ && interval_ > 0;
  deadline_ = Clock::now() + std::chrono::milliseconds(std::max(0, interval_));
#ifdef Q_OS_LINUX
  if (fd_ >= 0) {
    // Periodic from now on; an all-zero setting stops it and forgets an expiration not yet read.
    itimerspec setting{};
    if (counting_) {
      setting.it_value.tv_sec = interval_ / 1000;
      setting.it_value.tv_nsec = static_cast<long>(interval_ % 1000) * 1000000L;
      setting.it_interval = setting.it_value;
    }
    timerfd_settime(fd_, 0, &setting, nullptr);
    return;
  }
#endif
  timer_.stop();
  if (counting_) timer_.start(interval_);
}

}  // namespace tobrik
