// The two map views and the situation picture: what they show, cell by cell, as the run state says.
// They only draw; where a cell lies on the screen and which picture shows it is the canvas's business.
#pragma once

#include "world/MapPainter.h"
#include "world/Ports.h"
#include "world/SharedState.h"

namespace tobrik {

class MapViews final : public MapPainter {
 public:
  MapViews(const SharedState& state, Controls& controls, Canvas& canvas)
      : S(state), controls_(controls), canvas_(canvas) {}

  void DrawWorldObstacle(int x, int y) override;
  void DrawMapObstacle(int x, int y) override;
  void DrawMapVirtualObstacle(int x, int y) override;
  void DrawMapTemporaryGoal(int x, int y) override;
  void DrawMapFree(int x, int y) override;
  void DrawGoalTiles() override;
  void DrawWorldObstacles() override;
  void DrawRobotMapTiles() override;
  void ShowStepCount() override;
  void DrawSituationPicture(int code) override;

 private:
  Controls& controls() { return controls_; }
  Canvas& canvas() { return canvas_; }

  const SharedState& S;
  Controls& controls_;
  Canvas& canvas_;
};

}  // namespace tobrik
