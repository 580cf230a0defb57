// The reset of a run, executing on request and on the timers, and the two operations that arm and
// stop an automatic run.
#include "control/RunControl.h"

#include <algorithm>

#include "advisor/Advisor.h"
#include "advisor/ProgramLink.h"
#include "control/WindowActions.h"
#include "execution/Execution.h"
#include "execution/StepHistory.h"
#include "knowledge/Knowledge.h"
#include "robotlink/RobotLink.h"
#include "world/Explanation.h"

namespace tobrik {

void RunControl::ResetRobotMap() {
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y)
      S.RobotMap[x][y] = (x == 0 || y == 0 || x == 12 || y == 12) ? Obstacle : Unmapped;
  S.RobotMap[1][1] = Free;
  canvas().ClearMap(Ctl::ArrayImage);
}

void RunControl::InitializeRun() {
  advisor_.program().RunReset();
  window_.ReadRecoveryMethod();
  window_.ReadPrimaryMethod();
  window_.ReadMetrics();
  controls().LogClear();
  S.CycleDetected = 0;
  S.StepExecuted = 1;
  S.TemporaryGoalActive = 0;
  S.GeneModificationCount = 0;
  controls().SetText(Ctl::ModifyAmmountLabel, explanation_.Words(msg::ModificationCount(0)));
  S.GeneStats.fill(0);
  execution_.ClearProgressGraph();
  S.StepCount = 0;
  S.CycleWindowLength = 0;
  S.SituationHistoryCount = 0;
  S.TemporaryGoalCount = 0;
  knowledge_.RefreshGenotypeGrid();
  S.Robot = {1, 1};
  S.Heading = North;
  S.TemporaryGoal = S.Goal;
  ResetRobotMap();
  maps_.DrawRobotMap();
  maps_.DrawWorldMap();
  execution_.UpdateRobotStatus();
  canvas().ClearSituation();
  // A new run: its history starts with this step 0, and the view is live.
  history_.Clear();
  history_.Record(S, explanation_.Lines());
  if (OnReset) OnReset();
}

void RunControl::ExecuteStep() {
  if (settings_.InModel()) execution_.ExecuteInModel();
  if (settings_.InReality()) {
    robot_.SendPendingManeuver();
    clock().SetTimerEnabled(Timer::ReleaseTimer, false);
    clock().SetTimerInterval(Timer::ReleaseTimer, 10000);
    clock().SetTimerEnabled(Timer::ReleaseTimer, true);
  }
}

void RunControl::ArmAutoStepTimers() {
  const bool automatic = settings_.AutoStepping();
  const int p = settings_.Speed();
  if (automatic && settings_.InModel()) {
    // At the right end of the track (5000) the model runs at its fastest, one step a millisecond; an
    // interval of 0 would never fire and the run would stand still.
    clock().SetTimerEnabled(Timer::AutoStepTimer, true);
    clock().SetTimerInterval(Timer::AutoStepTimer, std::max(1, 5000 - p));
  } else {
    clock().SetTimerEnabled(Timer::AutoStepTimer, false);
  }
  if (automatic && settings_.InReality()) {
    clock().SetTimerEnabled(Timer::AutoStepTimerReal, true);
    clock().SetTimerInterval(Timer::AutoStepTimerReal, 6000 - p);
  } else {
    clock().SetTimerEnabled(Timer::AutoStepTimerReal, false);
  }
}

void RunControl::StopAutoStepping() {
  settings_.SetChecked(Ctl::AutoStepCheckBox, false);
  clock().SetTimerEnabled(Timer::AutoStepTimer, false);
  clock().SetTimerEnabled(Timer::RealTimer, false);
}

template <class Tick>
void RunControl::Automatically(Tick&& tick) {
  try {
    tick();
  } catch (...) {
    // An error (a picture that can no longer be read) ends the automatic run before it is shown:
    // otherwise every later tick would meet it again, each with a box of its own, and repeat a step
    // that was never suggested.
    StopAutoStepping();
    clock().SetTimerEnabled(Timer::AutoStepTimerReal, false);
    throw;
  }
}

void RunControl::AutoStepInModel() {
  // The method's program is still thinking: the run goes on from its answer at a later tick.
  if (advisor_.program().Awaiting()) return;
  if (S.Robot == S.Goal) {
    // The run is over: stop the timer before the notice, or it would repeat at every tick.
    StopAutoStepping();
    host().Notify(msg::RobotReachedGoal);
    return;
  }
  Automatically([&] {
    ExecuteStep();
    advisor_.RunSelectedStrategy();
  });
}

void RunControl::AutoStepInReality() {
  if (advisor_.program().Awaiting()) return;
  clock().SetTimerEnabled(Timer::AutoStepTimerReal, false);
  if (S.Robot == S.Goal) {
    host().Notify(msg::RobotReachedGoal);
    return;
  }
  Automatically([&] { ExecuteStep(); });
}

void RunControl::SuggestAfterRobotStep() {
  clock().SetTimerEnabled(Timer::RealTimer, false);
  if (!settings_.AutoStepping()) return;
  if (!settings_.InReality()) return;
  clock().SetTimerEnabled(Timer::AutoStepTimerReal, true);
  if (S.Robot == S.Goal) host().Notify(msg::RobotReachedGoal);
  Automatically([&] { advisor_.RunSelectedStrategy(); });
}

void RunControl::OnTimer(Timer t) {
  switch (t) {
    case Timer::AutoStepTimer: AutoStepInModel(); break;
    case Timer::AutoStepTimerReal: AutoStepInReality(); break;
    case Timer::RealTimer: SuggestAfterRobotStep(); break;
    case Timer::ReleaseTimer: robot_.SendRelease(); break;
    default: break;
  }
}

}  // namespace tobrik
