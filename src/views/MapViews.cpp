// The two map views and the situation picture, composed from the picture files.
#include <string>

#include "world/Core.h"

namespace tobrik {
namespace {
int CellLeft(int x) { return 32 * x - 27; }
int CellTop(int y) { return 357 - 32 * y; }
}  // namespace

void Core::DrawWorldObstacle(int x, int y) {
  form().DrawPicture(Ctl::ArrayModelImage, "obstacle.bmp", CellLeft(x), CellTop(y));
}
void Core::DrawMapObstacle(int x, int y) {
  form().DrawPicture(Ctl::ArrayImage, "obstacle.bmp", CellLeft(x), CellTop(y));
}
void Core::DrawMapVirtualObstacle(int x, int y) {
  form().DrawPicture(Ctl::ArrayImage, "useless.bmp", CellLeft(x), CellTop(y));
}
void Core::DrawMapTemporaryGoal(int x, int y) {
  form().DrawPicture(Ctl::ArrayImage, "temp.bmp", CellLeft(x), CellTop(y));
}
void Core::DrawMapFree(int x, int y) { form().DrawPicture(Ctl::ArrayImage, "free.bmp", CellLeft(x), CellTop(y)); }

void Core::DrawGoalMarker() {
  ReadGoalFields();
  form().DrawPicture(Ctl::ArrayModelImage, "destination.bmp", CellLeft(S.Goal.x), CellTop(S.Goal.y));
  form().DrawPicture(Ctl::ArrayImage, "destination.bmp", CellLeft(S.Goal.x), CellTop(S.Goal.y));
  if (InGrid(S.Goal.x, S.Goal.y)) {
    S.WorldGrid[S.Goal.x][S.Goal.y] = Free;
    S.RobotMap[S.Goal.x][S.Goal.y] = Unmapped;
  }
}

void Core::DrawWorldMap() {
  form().LoadPicture(Ctl::ArrayModelImage, "bludisko.bmp");
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y)
      if (S.WorldGrid[x][y] == Obstacle) DrawWorldObstacle(x, y);
  DrawGoalMarker();
}

void Core::DrawRobotMap() {
  if (S.StepCount == 0) form().LoadPicture(Ctl::ArrayImage, "bludiskobw.bmp");
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y) {
      switch (S.RobotMap[x][y]) {
        case VirtualObstacle: DrawMapVirtualObstacle(x, y); break;
        case Obstacle: DrawMapObstacle(x, y); break;
        case Free: DrawMapFree(x, y); break;
        default: break;
      }
    }
  if (S.StepCount == 0) DrawGoalMarker();
  form().SetText(Ctl::StepCounterLabel, std::to_string(S.StepCount));
}

void Core::DrawSituationPicture(int code) {
  form().SetText(Ctl::CodeLabel, std::to_string(code));
  if (S.Heading < 1 || S.Heading > 4) return;
  // Bits in the order left, front-left, front, front-right, right.
  bool bits[5];
  int rest = code;
  for (int i = 0, weight = 16; i < 5; ++i, weight /= 2) {
    bits[i] = i < 4 ? rest >= weight : rest == 1;
    if (i < 4 && bits[i]) rest -= weight;
  }
  struct Point {
    int x, y;
  };
  // Tile positions of the five bits for each heading (rows: north, east, south, west).
  static const Point positions[4][5] = {
      {{2, 18}, {2, 2}, {18, 2}, {34, 2}, {34, 18}},
      {{18, 2}, {34, 2}, {34, 18}, {34, 34}, {18, 34}},
      {{34, 18}, {34, 34}, {18, 34}, {2, 34}, {2, 18}},
      {{18, 34}, {2, 34}, {2, 18}, {2, 2}, {18, 2}},
  };
  static const char* const backgrounds[4] = {"smallsituationn.bmp", "smallsituatione.bmp", "smallsituations.bmp",
                                             "smallsituationw.bmp"};
  form().LoadPicture(Ctl::SmallSituationImage, backgrounds[S.Heading - 1]);
  for (int i = 0; i < 5; ++i)
    if (bits[i])
      form().DrawPicture(Ctl::SmallSituationImage, "smallobs.bmp", positions[S.Heading - 1][i].x,
                         positions[S.Heading - 1][i].y);
}

}  // namespace tobrik
