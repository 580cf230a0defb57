// A user-interface timer with the classic semantics the logic relies on: an enabled flag and an
// interval; enabling a disabled timer or giving it an interval (also the one it has) starts its
// countdown again; an interval of 0 never fires. A bare QTimer started with 0 would fire at every
// pass of the event loop, so the timer is only started for a positive interval.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace tobrik {

class ClassicTimer : public QObject {
  Q_OBJECT

 public:
  explicit ClassicTimer(QObject* parent = nullptr);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  // Milliseconds until the next firing, or -1 when the timer is not counting down.
  int RemainingTime() const;
  bool Counting() const { return timer_.isActive(); }

  // Called at every firing, on the user-interface thread.
  std::function<void()> OnTimer;

 private:
  void Restart();

  QTimer timer_;
  bool enabled_ = false;
  int interval_ = 0;
};

}  // namespace tobrik
