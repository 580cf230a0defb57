/*
 * Draws one step of a run on the map and situation pictures, and gives the same step's figures as
 * texts. Drawing starts from a cleared map, so steps can be shown in any order. The situation code
 * is worked out from the step's map, robot cell and heading by one helper, so picture and text
 * agree.
 */
#include "views/StepPicture.h"

#include "execution/Execution.h"
#include "knowledge/Situation.h"

namespace tobrik {
namespace {
int CodeOf(const StepView& step) { return SituationCode(step.robotMap, step.fields.Robot, step.fields.Heading); }
}  // namespace

void DrawStep(const StepView& step, Canvas& canvas) {
  const RunFields& f = step.fields;
  canvas.ClearMap(Ctl::ArrayImage);
  // The goal marker comes first: the robot standing on the goal maps its cell free, which covers it.
  canvas.DrawTile(Ctl::ArrayImage, Tile::Goal, f.Goal.x, f.Goal.y);
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y) {
      switch (step.robotMap[x][y]) {
        case VirtualObstacle: canvas.DrawTile(Ctl::ArrayImage, Tile::VirtualObstacle, x, y); break;
        case Obstacle: canvas.DrawTile(Ctl::ArrayImage, Tile::Obstacle, x, y); break;
        case Free: canvas.DrawTile(Ctl::ArrayImage, Tile::Free, x, y); break;
        default: break;
      }
    }
  const Cell t = f.TemporaryGoal;
  // InInterior must be tested before the map is indexed with the goal's coordinates. A cell
  // already mapped keeps its tile instead of the marker.
  if (f.TemporaryGoalActive && InInterior(t.x, t.y) && step.robotMap[t.x][t.y] == Unmapped)
    canvas.DrawTile(Ctl::ArrayImage, Tile::TemporaryGoal, t.x, t.y);
  canvas.ShowRobot(f.Robot.x, f.Robot.y, f.Heading);
  if (f.Heading >= 1 && f.Heading <= 4)
    canvas.DrawSituation(f.Heading, SituationBits(CodeOf(step)));
  else
    canvas.ClearSituation();
}

StepTexts TextsOf(const StepView& step, const DecimalFormat& format) {
  const RunFields& f = step.fields;
  return {std::to_string(CodeOf(step)), DistanceText(f.Robot, f.Goal, format), MinStepsText(f.Robot, f.Goal),
          std::to_string(f.StepCount), msg::ModificationCount(f.GeneModificationCount)};
}

}  // namespace tobrik
