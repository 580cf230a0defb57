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
  // CLOCK_MONOTONIC is the clock of std::chrono::steady_clock: due times are compared and set in one.
  fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ >= 0) {
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { WokeUp(); });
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

void ClassicTimer::WokeUp() {
#ifdef Q_OS_LINUX
  // The expirations are taken first, so that a restart in the handler starts afresh. Nothing to
  // read: the timer was stopped or restarted after the event loop saw it expire.
  uint64_t expirations = 0;
  if (read(fd_, &expirations, sizeof expirations) != sizeof expirations || expirations == 0) return;
  const Clock::time_point now = Clock::now();
  lateness_[static_cast<size_t>(latenessNext_)] = now - armed_;
  latenessNext_ = (latenessNext_ + 1) % LatenessSamples;
  latenessCount_ = std::min(latenessCount_ + 1, LatenessSamples);
  if (now < deadline_) {
    // Woken before the due time: the rest is waited for, to the due time itself.
    Arm(deadline_);
    return;
  }
  // The next firing, unless the handler restarts the timer: the first due time after now on the
  // schedule of the last restart (a handler that took longer than an interval is run again at once,
  // not once for every interval missed).
  const Clock::duration interval = std::chrono::milliseconds(interval_);
  deadline_ += interval * ((now - deadline_) / interval + 1);
  Arm(deadline_ - Lead());
  Fire();
#endif
}

std::chrono::nanoseconds ClassicTimer::Lead() const {
  if (fd_ < 0 || latenessCount_ == 0) return std::chrono::nanoseconds(0);
  const std::chrono::nanoseconds smallest = *std::min_element(lateness_.begin(), lateness_.begin() + latenessCount_);
  const std::chrono::nanoseconds quarter =
      std::chrono::nanoseconds(std::chrono::milliseconds(std::max(0, interval_))) / 4;
  const std::chrono::nanoseconds bound = std::min<std::chrono::nanoseconds>(quarter, MaxLead);
  return std::clamp(smallest, std::chrono::nanoseconds(0), bound);
}

void ClassicTimer::Arm([[maybe_unused]] Clock::time_point at) {
#ifdef Q_OS_LINUX
  armed_ = at;
  const auto sinceBoot = std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
  itimerspec setting{};
  setting.it_value.tv_sec = static_cast<time_t>(sinceBoot / 1000000000);
  setting.it_value.tv_nsec = static_cast<long>(sinceBoot % 1000000000);
  if (setting.it_value.tv_sec == 0 && setting.it_value.tv_nsec == 0) setting.it_value.tv_nsec = 1;  // 0 would stop it
  timerfd_settime(fd_, TFD_TIMER_ABSTIME, &setting, nullptr);
#endif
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
    if (counting_) {
      Arm(deadline_ - Lead());
    } else {
      // An all-zero setting stops it and forgets an expiration not yet read.
      const itimerspec stop{};
      timerfd_settime(fd_, 0, &stop, nullptr);
    }
    return;
  }
#endif
  timer_.stop();
  if (counting_) timer_.start(interval_);
}

}  // namespace tobrik
