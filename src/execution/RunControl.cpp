// Executing on request and on the timers, and the two operations that arm and stop a run.
#include <algorithm>

#include "world/Core.h"

namespace tobrik {
namespace {
constexpr const char* AtGoal = "Robot dorazil do cieľa.";
}

void Core::ExecuteStepButtonClick() {
  if (form().Checked(Ctl::SimulateRadioButton)) ExecuteInModel();
  if (form().Checked(Ctl::RealityRadioButton)) {
    SendPendingManeuver();
    form().SetTimerEnabled(Timer::ReleaseTimer, false);
    form().SetTimerInterval(Timer::ReleaseTimer, 10000);
    form().SetTimerEnabled(Timer::ReleaseTimer, true);
  }
}

void Core::ArmAutoStepTimers() {
  const bool automatic = form().Checked(Ctl::AutoStepCheckBox);
  const int p = form().TrackPosition();
  if (automatic && form().Checked(Ctl::SimulateRadioButton)) {
    // At the right end of the track (5000) the model runs at its fastest, one step a millisecond; an
    // interval of 0 would never fire and the run would stand still.
    form().SetTimerEnabled(Timer::AutoStepTimer, true);
    form().SetTimerInterval(Timer::AutoStepTimer, std::max(1, 5000 - p));
  } else {
    form().SetTimerEnabled(Timer::AutoStepTimer, false);
  }
  if (automatic && form().Checked(Ctl::RealityRadioButton)) {
    form().SetTimerEnabled(Timer::AutoStepTimerReal, true);
    form().SetTimerInterval(Timer::AutoStepTimerReal, 6000 - p);
  } else {
    form().SetTimerEnabled(Timer::AutoStepTimerReal, false);
  }
}

void Core::StopAutoStepping() {
  form().SetChecked(Ctl::AutoStepCheckBox, false);
  form().SetTimerEnabled(Timer::AutoStepTimer, false);
  form().SetTimerEnabled(Timer::RealTimer, false);
}

void Core::AutoStepTimerTimer() {
  if (S.Robot == S.Goal) {
    // The run is over: stop the timer before the notice, or it would repeat at every tick.
    StopAutoStepping();
    form().Notify(AtGoal);
    return;
  }
  ExecuteStepButtonClick();
  RunSelectedStrategy();
}

void Core::AutoStepTimerRealTimer() {
  form().SetTimerEnabled(Timer::AutoStepTimerReal, false);
  if (S.Robot == S.Goal) {
    form().Notify(AtGoal);
    return;
  }
  ExecuteStepButtonClick();
}

void Core::RealTimerTimer() {
  form().SetTimerEnabled(Timer::RealTimer, false);
  if (!form().Checked(Ctl::AutoStepCheckBox)) return;
  if (!form().Checked(Ctl::RealityRadioButton)) return;
  form().SetTimerEnabled(Timer::AutoStepTimerReal, true);
  if (S.Robot == S.Goal) form().Notify(AtGoal);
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
