// The two map views and the situation picture: what they show, cell by cell. Where a cell lies on
// the screen and which picture shows it is the canvas's business.
#pragma once

#include "world/Ports.h"
#include "world/SharedState.h"

namespace tobrik {

class Maze;

class MapViews {
 public:
  MapViews(SharedState& state, Controls& controls, Canvas& canvas, Maze& maze)
      : S(state), controls_(controls), canvas_(canvas), maze_(maze) {}

  void DrawWorldObstacle(int x, int y);
  void DrawMapObstacle(int x, int y);
  void DrawMapVirtualObstacle(int x, int y);
  void DrawMapTemporaryGoal(int x, int y);
  void DrawMapFree(int x, int y);
  // Reads the goal fields, then marks the goal on both maps.
  void DrawGoalMarker();
  void DrawWorldMap();
  void DrawRobotMap();
  void DrawSituationPicture(int code);

 private:
  Controls& controls() { return controls_; }
  Canvas& canvas() { return canvas_; }

  SharedState& S;
  Controls& controls_;
  Canvas& canvas_;
  Maze& maze_;
};

}  // namespace tobrik
