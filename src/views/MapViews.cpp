// The two map views and the situation picture: what they show, cell by cell; where a cell lies and
// which picture shows it is the canvas's business.
#include "views/MapViews.h"

#include <array>
#include <string>

#include "knowledge/Situation.h"

namespace tobrik {
void MapViews::DrawWorldObstacle(int x, int y) { canvas().DrawTile(Ctl::ArrayModelImage, Tile::Obstacle, x, y); }
void MapViews::DrawMapObstacle(int x, int y) { canvas().DrawTile(Ctl::ArrayImage, Tile::Obstacle, x, y); }
void MapViews::DrawMapVirtualObstacle(int x, int y) { canvas().DrawTile(Ctl::ArrayImage, Tile::VirtualObstacle, x, y); }
void MapViews::DrawMapTemporaryGoal(int x, int y) { canvas().DrawTile(Ctl::ArrayImage, Tile::TemporaryGoal, x, y); }
void MapViews::DrawMapFree(int x, int y) { canvas().DrawTile(Ctl::ArrayImage, Tile::Free, x, y); }

void MapViews::DrawGoalTiles() {
  canvas().DrawTile(Ctl::ArrayModelImage, Tile::Goal, S.Goal.x, S.Goal.y);
  canvas().DrawTile(Ctl::ArrayImage, Tile::Goal, S.Goal.x, S.Goal.y);
}

// Only the code Obstacle gets a tile; a cell with any other code stays as ClearMap left it. The
// clearing has to come before the loop, or it would take the new tiles with it.
void MapViews::DrawWorldObstacles() {
  canvas().ClearMap(Ctl::ArrayModelImage);
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y)
      if (S.WorldGrid[x][y] == Obstacle) DrawWorldObstacle(x, y);
}

void MapViews::DrawRobotMapTiles() {
  // The picture is cleared only at step 0; at later steps the tiles are painted over what is
  // already there. A cell with a code not listed below gets no tile, so a marker drawn on it
  // earlier, such as the temporary goal, stays visible.
  if (S.StepCount == 0) canvas().ClearMap(Ctl::ArrayImage);
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y) {
      switch (S.RobotMap[x][y]) {
        case VirtualObstacle: DrawMapVirtualObstacle(x, y); break;
        case Obstacle: DrawMapObstacle(x, y); break;
        case Free: DrawMapFree(x, y); break;
        default: break;
      }
    }
}

void MapViews::ShowStepCount() { controls().SetText(Ctl::StepCounterLabel, std::to_string(S.StepCount)); }

// The label takes the code whatever the heading is. With a heading outside 1 to 4 the method stops
// there and the picture keeps its earlier content.
void MapViews::DrawSituationPicture(int code) {
  controls().SetText(Ctl::CodeLabel, std::to_string(code));
  if (S.Heading < 1 || S.Heading > 4) return;
  canvas().DrawSituation(S.Heading, SituationBits(code));
}

}  // namespace tobrik
