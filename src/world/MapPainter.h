// The pictures of the run as the parts of the core ask for them: the two map views, the situation
// picture and the step counter. Only drawing: a painter changes no state. It is implemented by the
// map views (src/views), which sit above the parts that call it here.
#pragma once

#include "world/SharedState.h"

namespace tobrik {

class MapPainter {
 public:
  virtual ~MapPainter() = default;
  // One tile over cell (x, y): an obstacle of the true maze, and the four tiles of the robot's map.
  virtual void DrawWorldObstacle(int x, int y) = 0;
  virtual void DrawMapObstacle(int x, int y) = 0;
  virtual void DrawMapVirtualObstacle(int x, int y) = 0;
  virtual void DrawMapTemporaryGoal(int x, int y) = 0;
  virtual void DrawMapFree(int x, int y) = 0;
  // The goal's tile on both maps, on the goal as it stands.
  virtual void DrawGoalTiles() = 0;
  // The true maze: its background, then every obstacle of the interior.
  virtual void DrawWorldObstacles() = 0;
  // The robot's map: its background first at step 0, then every mapped cell of the interior.
  virtual void DrawRobotMapTiles() = 0;
  // The step counter's label.
  virtual void ShowStepCount() = 0;
  // The situation picture and its code's label for situation `code` at the robot's heading.
  virtual void DrawSituationPicture(int code) = 0;
};

}  // namespace tobrik
