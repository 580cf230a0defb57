// The two maps as a run shows them. Drawing the goal also settles it: the goal fields are read, and
// the goal's cell is free on the true maze and unmapped on the robot's map. These operations do the
// drawing through the painter and that change to the run state between, in the order the run has
// always had them.
#pragma once

#include "world/MapPainter.h"
#include "world/Settings.h"
#include "world/SharedState.h"

namespace tobrik {

class Maps {
 public:
  Maps(SharedState& state, Settings& settings, MapPainter& painter) : S(state), settings_(settings), painter_(painter) {}

  // The goal fields in force as the goal; fields that name no possible goal are put back.
  void ReadGoalFields();
  // The goal fields read, the goal drawn on both maps, its cells settled.
  void DrawGoalMarker();
  // The true maze drawn anew, its goal marked.
  void DrawWorldMap();
  // The robot's map drawn (anew at step 0, its goal marked then), and the step counter.
  void DrawRobotMap();

  MapPainter& painter() { return painter_; }

 private:
  SharedState& S;
  Settings& settings_;
  MapPainter& painter_;
};

}  // namespace tobrik
