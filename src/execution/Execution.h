// Carrying the pending maneuver out against the true maze, and the record of every step: counters,
// histories, the step log, the progress graph, cycle detection and the robot's status.
#pragma once

#include <string>

#include "world/Numbers.h"
#include "world/Ports.h"
#include "world/SharedState.h"

namespace tobrik {

class Explanation;
class Knowledge;
class StepHistory;
class MapViews;
class RunControl;
class WindowActions;

// The status group's texts for the robot on cell robot: the distance to the goal as it is shown, and
// the least number of steps to it.
std::string DistanceText(Cell robot, Cell goal, const DecimalFormat& format);
std::string MinStepsText(Cell robot, Cell goal);

class Execution {
 public:
  Execution(SharedState& state, Controls& controls, Canvas& canvas, Host& host, const DecimalFormat& format,
            Explanation& explanation, StepHistory& history, Knowledge& knowledge, MapViews& views, RunControl& run,
            WindowActions& window)
      : S(state),
        controls_(controls),
        canvas_(canvas),
        host_(host),
        format_(format),
        explanation_(explanation),
        history_(history),
        knowledge_(knowledge),
        views_(views),
        run_(run),
        window_(window) {}

  int ExecuteInModel();
  void TurnLeft();
  void TurnRight();
  void StepForward();
  void StepBack();
  void ForwardThenLeft();
  void ForwardThenRight();
  void BackThenLeft();
  void BackThenRight();
  void RecordStep();
  void DetectCycle();
  void ClearProgressGraph();
  void UpdateRobotStatus();

 private:
  Controls& controls() { return controls_; }
  Canvas& canvas() { return canvas_; }
  Host& host() { return host_; }
  void SingleMove(int direction);
  void TwoLegMove(int d1, int d2);

  SharedState& S;
  Controls& controls_;
  Canvas& canvas_;
  Host& host_;
  const DecimalFormat& format_;
  Explanation& explanation_;
  StepHistory& history_;
  Knowledge& knowledge_;
  MapViews& views_;
  RunControl& run_;
  WindowActions& window_;
};

}  // namespace tobrik
