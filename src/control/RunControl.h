// Run control: the reset of a run, executing on request, and the timers of an automatic run.
#pragma once

#include <functional>

#include "world/Maps.h"
#include "world/Ports.h"
#include "world/Settings.h"
#include "world/SharedState.h"

namespace tobrik {

class Advisor;
class Explanation;
class Execution;
class Knowledge;
class RobotLink;
class StepHistory;
class WindowActions;

class RunControl {
 public:
  RunControl(SharedState& state, Settings& settings, Controls& controls, Canvas& canvas, Clock& clock, Host& host,
             StepHistory& history, Explanation& explanation, Execution& execution, Advisor& advisor, RobotLink& robot,
             Knowledge& knowledge, Maps& maps, WindowActions& window)
      : S(state),
        settings_(settings),
        controls_(controls),
        canvas_(canvas),
        clock_(clock),
        host_(host),
        history_(history),
        explanation_(explanation),
        execution_(execution),
        advisor_(advisor),
        robot_(robot),
        knowledge_(knowledge),
        maps_(maps),
        window_(window) {}

  void ResetRobotMap();
  void InitializeRun();
  // "Vykonaj navrhovaný krok": the pending maneuver carried out in the model, or sent to the robot.
  void ExecuteStep();
  void ArmAutoStepTimers();
  void StopAutoStepping();
  // AutoStepTimer's tick: one step of an automatic run in the model (executed, then the next one
  // suggested), or its end on the goal.
  void AutoStepInModel();
  // AutoStepTimerReal's tick: the suggested step sent to the robot, or the end on the goal.
  void AutoStepInReality();
  // RealTimer's tick, after the robot has carried a step out: an automatic run in reality goes on
  // with the next suggestion.
  void SuggestAfterRobotStep();
  void OnTimer(Timer t);  // the operation of timer t
  // Called at the end of every reset of a run: the run file's start is taken there.
  std::function<void()> OnReset;

 private:
  Controls& controls() { return controls_; }
  Canvas& canvas() { return canvas_; }
  Clock& clock() { return clock_; }
  Host& host() { return host_; }
  // Runs one tick of an automatic run; an error it raises stops the automatic run, then goes on.
  template <class Tick>
  void Automatically(Tick&& tick);

  SharedState& S;
  Settings& settings_;
  Controls& controls_;
  Canvas& canvas_;
  Clock& clock_;
  Host& host_;
  StepHistory& history_;
  Explanation& explanation_;
  Execution& execution_;
  Advisor& advisor_;
  RobotLink& robot_;
  Knowledge& knowledge_;
  Maps& maps_;
  WindowActions& window_;
};

}  // namespace tobrik
