// A user-interface timer with the classic semantics the logic relies on: an enabled flag and an
// interval; enabling a disabled timer or giving it an interval (also the one it has) starts its
// countdown again; an interval of 0 never fires. A bare QTimer started with 0 would fire at every
// pass of the event loop, so the timer is only started for a positive interval.
//
// On Linux the countdown is a timerfd watched by the event loop, which keeps the interval to the
// microsecond: Qt's own timers wait in whole milliseconds rounded up from the moment the event loop
// goes idle, so a 1 ms timer restarted at every step (the model's fastest speed) would fire a
// millisecond after the step's drawing has ended, not a millisecond after it was restarted, and the
// run would make far fewer than its thousand steps a second. Elsewhere a precise QTimer does it.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

class QSocketNotifier;

namespace tobrik {

class ClassicTimer : public QObject {
  Q_OBJECT

 public:
  explicit ClassicTimer(QObject* parent = nullptr);
  ~ClassicTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  // Milliseconds until the next firing, or -1 when the timer is not counting down.
  int RemainingTime() const;
  bool Counting() const { return counting_; }

  // Called at every firing, on the user-interface thread.
  std::function<void()> OnTimer;

 private:
  using Clock = std::chrono::steady_clock;
  void Restart();
  void Fire();

  QTimer timer_;  // where there is no timerfd
  int fd_ = -1;   // the timerfd, -1 without one
  QSocketNotifier* notifier_ = nullptr;
  bool enabled_ = false;
  int interval_ = 0;
  bool counting_ = false;
  Clock::time_point deadline_;  // the next firing, while counting
};

}  // namespace tobrik
