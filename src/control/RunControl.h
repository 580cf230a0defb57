// Run control: the reset of a run, executing on request, and the timers of an automatic run.
#pragma once

#include "world/Ports.h"
#include "world/SharedState.h"

namespace tobrik {

class Advisor;
class Explanation;
class Execution;
class Knowledge;
class MapViews;
class RobotLink;
class StepHistory;
class WindowActions;

class RunControl {
 public:
  RunControl(SharedState& state, Controls& controls, Canvas& canvas, Clock& clock, Host& host, StepHistory& history,
             Explanation& explanation, Execution& execution, Advisor& advisor, RobotLink& robot, Knowledge& knowledge,
             MapViews& views, WindowActions& window)
      : S(state),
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
        views_(views),
        window_(window) {}

  void ResetRobotMap();
  void InitializeRun();
  void InitializeButtonClick() { InitializeRun(); }
  void ExecuteStepButtonClick();
  void ArmAutoStepTimers();
  void StopAutoStepping();
  void AutoStepTimerTimer();
  void AutoStepTimerRealTimer();
  void RealTimerTimer();
  void OnTimer(Timer t);  // the handler of timer t

 private:
  Controls& controls() { return controls_; }
  Canvas& canvas() { return canvas_; }
  Clock& clock() { return clock_; }
  Host& host() { return host_; }
  // Runs one tick of an automatic run; an error it raises stops the automatic run, then goes on.
  template <class Tick>
  void Automatically(Tick&& tick);

  SharedState& S;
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
  MapViews& views_;
  WindowActions& window_;
};

}  // namespace tobrik
