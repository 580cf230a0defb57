// Carrying the pending maneuver out against the true maze, and the record of every step: counters,
// histories, the step log, the progress graph, cycle detection and the robot's status.
#pragma once

#include <string>

#include "world/Numbers.h"
#include "world/Maps.h"
#include "world/Ports.h"
#include "world/RunEvents.h"
#include "world/Settings.h"
#include "world/SharedState.h"

namespace tobrik {

class Explanation;
class Knowledge;
struct Maneuver;
class StepHistory;

// The status group's texts for the robot on cell robot: the distance to the goal as it is shown, and
// the least number of steps to it.
std::string DistanceText(Cell robot, Cell goal, const DecimalFormat& format);
std::string MinStepsText(Cell robot, Cell goal);

struct LoggedRow;
// A row of the step log in words, as the log shows it.
LogRow LogRowText(int step, const LoggedRow& row, const DecimalFormat& format);

// Whether the step log's situation column shows situations under a method: the strategy table
// answers it from the floor above, each method in its row.
using LogsSituationOf = bool (*)(int method);

class Execution {
 public:
  Execution(SharedState& state, Settings& settings, Controls& controls, Canvas& canvas, Host& host,
            const DecimalFormat& format, Explanation& explanation, StepHistory& history, Knowledge& knowledge,
            Maps& maps, RunEvents& events, LogsSituationOf logsSituation)
      : S(state),
        settings_(settings),
        controls_(controls),
        canvas_(canvas),
        host_(host),
        format_(format),
        explanation_(explanation),
        history_(history),
        knowledge_(knowledge),
        maps_(maps),
        events_(events),
        logsSituation_(logsSituation) {}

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
  // The progress graph drawn again from the distances of steps 1..StepCount (a run taken from a file).
  void RedrawProgressGraph();
  void UpdateRobotStatus();

 private:
  Controls& controls() { return controls_; }
  Canvas& canvas() { return canvas_; }
  Host& host() { return host_; }
  void SingleMove(int direction);
  void TwoLegMove(int d1, int d2);
  void CarryOut(const Maneuver& maneuver);

  SharedState& S;
  Settings& settings_;
  Controls& controls_;
  Canvas& canvas_;
  Host& host_;
  const DecimalFormat& format_;
  Explanation& explanation_;
  StepHistory& history_;
  Knowledge& knowledge_;
  Maps& maps_;
  RunEvents& events_;
  LogsSituationOf logsSituation_;
};

}  // namespace tobrik
