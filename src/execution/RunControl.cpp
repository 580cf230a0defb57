// Executing on request and on the timers, and the two operations that arm and stop a run.
#include <algorithm>

#include "world/Core.h"

namespace tobrik {

void Core::ExecuteStepButtonClick() {
  if (controls().Checked(Ctl::SimulateRadioButton)) ExecuteInModel();
  if (controls().Checked(Ctl::RealityRadioButton)) {
    SendPendingManeuver();
    clock().SetTimerEnabled(Timer::ReleaseTimer, false);
    clock().SetTimerInterval(Timer::ReleaseTimer, 10000);
    clock().SetTimerEnabled(Timer::ReleaseTimer, true);
  }
}

void Core::ArmAutoStepTimers() {
  const bool automatic = controls().Checked(Ctl::AutoStepCheckBox);
  const int p = controls().TrackPosition();
  if (automatic && controls().Checked(Ctl::SimulateRadioButton)) {
    // At the right end of the track (5000) the model runs at its fastest, one step a millisecond; an
    // interval of 0 would never fire and the run would stand still.
    clock().SetTimerEnabled(Timer::AutoStepTimer, true);
    clock().SetTimerInterval(Timer::AutoStepTimer, std::max(1, 5000 - p));
  } else {
    clock().SetTimerEnabled(Timer::AutoStepTimer, false);
  }
  if (automatic && controls().Checked(Ctl::RealityRadioButton)) {
    clock().SetTimerEnabled(Timer::AutoStepTimerReal, true);
    clock().SetTimerInterval(Timer::AutoStepTimerReal, 6000 - p);
  } else {
    clock().SetTimerEnabled(Timer::AutoStepTimerReal, false);
  }
}

void Core::StopAutoStepping() {
  controls().SetChecked(Ctl::AutoStepCheckBox, false);
  clock().SetTimerEnabled(Timer::AutoStepTimer, false);
  clock().SetTimerEnabled(Timer::RealTimer, false);
}

void Core::AutoStepTimerTimer() {
  if (S.Robot == S.Goal) {
    // The run is over: stop the timer before the notice, or it would repeat at every tick.
    StopAutoStepping();
    host().Notify(msg::RobotReachedGoal);
    return;
  }
  ExecuteStepButtonClick();
  RunSelectedStrategy();
}

void Core::AutoStepTimerRealTimer() {
  clock().SetTimerEnabled(Timer::AutoStepTimerReal, false);
  if (S.Robot == S.Goal) {
    host().Notify(msg::RobotReachedGoal);
    return;
  }
  ExecuteStepButtonClick();
}

void Core::RealTimerTimer() {
  clock().SetTimerEnabled(Timer::RealTimer, false);
  if (!controls().Checked(Ctl::AutoStepCheckBox)) return;
  if (!controls().Checked(Ctl::RealityRadioButton)) return;
  clock().SetTimerEnabled(Timer::AutoStepTimerReal, true);
  if (S.Robot == S.Goal) host().Notify(msg::RobotReachedGoal);
  RunSelectedStrategy();
}

void Core::OnTimer(Timer t) {
  switch (t) {
    case Timer::AutoStepTimer: AutoStepTimerTimer(); break;
    case Timer::AutoStepTimerReal: AutoStepTimerRealTimer(); break;
    case Timer::RealTimer: RealTimerTimer(); break;
    case Timer::ReleaseTimer: ReleaseTimerTimer(); break;
    default: break;
  }
}

}  // namespace tobrik
