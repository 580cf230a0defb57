// A user-interface timer with the classic semantics the logic relies on: an enabled flag and an
// interval; enabling a disabled timer or giving it an interval (also the one it has) starts its
// countdown again; an interval of 0 never fires. A bare QTimer started with 0 would fire at every
// pass of the event loop, so the timer is only started for a positive interval.
//
// When the handler runs: never before `interval` has passed since the countdown restarted, and then
// again every `interval` after that due time while nobody restarts it (a handler that restarts its
// own timer, as the automatic run does at every step, starts the countdown from that moment).
//
// On Linux the countdown is a timerfd watched by the event loop, which keeps the interval to the
// microsecond: Qt's own timers wait in whole milliseconds rounded up from the moment the event loop
// goes idle, so a 1 ms timer restarted at every step (the model's fastest speed) would fire a
// millisecond after the step's drawing has ended, not a millisecond after it was restarted, and the
// run would make far fewer than its thousand steps a second. Elsewhere a precise QTimer does it.
//
// Waking up is not free: between the timerfd's expiry and the handler the kernel wakes the thread
// and the event loop dispatches the notifier, on this kind of virtual machine 80 to 95 µs, a tenth
// of the fastest interval. The timer measures that lateness at every wake-up and sets the timerfd to
// expire earlier by the smallest lateness of the last LatenessSamples wake-ups (never by more than a
// quarter of the interval nor MaxLead), so that the handler runs close to its due time rather than a
// wake-up later. A wake-up before the due time runs nothing: the timerfd is set to the due time
// itself and the handler waits for it (without spinning). Taking the smallest lateness keeps such
// early wake-ups rare, about one in LatenessSamples when the lateness is steady.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>
#include <functional>

class QSocketNotifier;

namespace tobrik {

class ClassicTimer : public QObject {
  Q_OBJECT

 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int LatenessSamples = 16;
  static constexpr std::chrono::microseconds MaxLead{1000};

  explicit ClassicTimer(QObject* parent = nullptr);
  ~ClassicTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  // Milliseconds until the next firing, or -1 when the timer is not counting down.
  int RemainingTime() const;
  bool Counting() const { return counting_; }
  // The handler's due time, while counting (the time of the last restart plus the interval, or of
  // the last firing's due time plus the interval).
  Clock::time_point Due() const { return deadline_; }
  // How much earlier than the due time the timerfd is now set to expire (0 without a timerfd).
  std::chrono::nanoseconds Lead() const;

  // Called at every firing, on the user-interface thread.
  std::function<void()> OnTimer;

 private:
  void Restart();
  void Fire();
  void WokeUp();
  // Sets the timerfd to expire once, at `at`.
  void Arm(Clock::time_point at);

  QTimer timer_;  // where there is no timerfd
  int fd_ = -1;   // the timerfd, -1 without one
  QSocketNotifier* notifier_ = nullptr;
  bool enabled_ = false;
  int interval_ = 0;
  bool counting_ = false;
  Clock::time_point deadline_;  // the next firing's due time, while counting
  Clock::time_point armed_;     // when the timerfd is set to expire
  // The lateness of the last wake-ups (from the timerfd's expiry to the notifier's call), a ring.
  std::array<std::chrono::nanoseconds, LatenessSamples> lateness_{};
  int latenessCount_ = 0;
  int latenessNext_ = 0;
};

}  // namespace tobrik
