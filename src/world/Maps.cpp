#include "world/Maps.h"

#include <string>

#include "world/Numbers.h"

namespace tobrik {

void Maps::ReadGoalFields() {
  // Both fields are converted before the goal changes, so a field without an integer changes nothing.
  const int x = StrToInt(settings_.Text(Ctl::XDestinationEdit));
  const int y = StrToInt(settings_.Text(Ctl::YDestinationEdit));
  if (InInterior(x, y) && !(x == 1 && y == 1)) {
    S.Goal = {x, y};
    return;
  }
  // Fields that name no possible goal (pasted text, or the start cell that SetGoal refused) give
  // way to the goal in force, so the goal never leaves the interior nor covers the start cell.
  if (InInterior(S.Goal.x, S.Goal.y)) {
    settings_.SetText(Ctl::XDestinationEdit, std::to_string(S.Goal.x));
    settings_.SetText(Ctl::YDestinationEdit, std::to_string(S.Goal.y));
  }
}

void Maps::DrawGoalMarker() {
  ReadGoalFields();
  painter_.DrawGoalTiles();
  if (InGrid(S.Goal.x, S.Goal.y)) {
    S.WorldGrid[S.Goal.x][S.Goal.y] = Free;
    S.RobotMap[S.Goal.x][S.Goal.y] = Unmapped;
  }
}

void Maps::DrawWorldMap() {
  painter_.DrawWorldObstacles();
  DrawGoalMarker();
}

void Maps::DrawRobotMap() {
  painter_.DrawRobotMapTiles();
  if (S.StepCount == 0) DrawGoalMarker();
  painter_.ShowStepCount();
}

}  // namespace tobrik
