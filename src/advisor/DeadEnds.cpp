// Dead-end detection on the robot's map: blind corridors and closed-off zones become virtual obstacles.
#include "advisor/Advisor.h"

namespace tobrik {
namespace {
using namespace advisor;

constexpr int CorridorPasses = 11;
constexpr int SmallestZone = 4;
constexpr int LargestZone = 9;

bool Blocked(const SharedState& s, int x, int y) { return MapCode(s, x, y) > 1; }
bool KnownFree(const SharedState& s, int x, int y) { return MapCode(s, x, y) == Free; }

// A cell not yet blocked becomes a virtual obstacle and is drawn as one at once.
void MarkVirtual(Core& core, int x, int y) {
  int32_t& code = core.S.RobotMap[x][y];
  if (code == Obstacle || code == VirtualObstacle) return;
  code = VirtualObstacle;
  core.DrawMapVirtualObstacle(x, y);
}
}  // namespace

void Core::MarkBlindCorridors() {
  // Marks made earlier count for the cells visited later, so each pass fills a dead-end corridor
  // further from its closed end.
  for (int pass = 0; pass < CorridorPasses; ++pass)
    for (int x = 1; x <= 11; ++x)
      for (int y = 1; y <= 11; ++y) {
        if (Cell{x, y} == S.Robot) continue;
        const int blockedSides =
            Blocked(S, x + 1, y) + Blocked(S, x, y + 1) + Blocked(S, x - 1, y) + Blocked(S, x, y - 1);
        if (blockedSides >= 3) MarkVirtual(*this, x, y);
        // Redrawing the goal keeps its map cell unmapped, so the goal itself never stays marked.
        if (Cell{x, y} == S.Goal) DrawGoalMarker();
        // Two sides meeting at a corner are blocked and the cell diagonally across is known free:
        // the free cell bypasses this one.
        if (Blocked(S, x - 1, y) && Blocked(S, x, y + 1) && KnownFree(S, x + 1, y - 1)) MarkVirtual(*this, x, y);
        if (Blocked(S, x - 1, y) && Blocked(S, x, y - 1) && KnownFree(S, x + 1, y + 1)) MarkVirtual(*this, x, y);
        if (Blocked(S, x, y - 1) && Blocked(S, x + 1, y) && KnownFree(S, x - 1, y + 1)) MarkVirtual(*this, x, y);
        if (Blocked(S, x + 1, y) && Blocked(S, x, y + 1) && KnownFree(S, x - 1, y - 1)) MarkVirtual(*this, x, y);
        if (Cell{x, y} == S.Goal) DrawGoalMarker();
      }
}

void Core::MarkBlindZones() {
  // Every repetition fills at least one unmapped cell and nothing here unmaps a cell, so the
  // repetitions end after at most as many as there are cells.
  int filled = 0;
  do {
    for (int w = SmallestZone; w <= LargestZone; ++w)
      for (int h = SmallestZone; h <= LargestZone; ++h) filled = MarkBlindZoneOfSize(w, h);
  } while (filled == 1);
}

int Core::MarkBlindZoneOfSize(int W, int H) {
  // Windows narrower than 3 cells have no interior; wider than the grid, none fits.
  if (W < 3 || H < 3 || W > GridSize || H > GridSize) return 0;
  for (int x0 = 0; x0 <= GridSize - W; ++x0)
    for (int y0 = 0; y0 <= GridSize - H; ++y0) {
      const int x1 = x0 + W - 1, y1 = y0 + H - 1;
      const auto inWindow = [&](Cell c) { return c.x >= x0 && c.x <= x1 && c.y >= y0 && c.y <= y1; };
      if (inWindow(S.Robot) || inWindow(S.Goal) || inWindow(S.TemporaryGoal)) continue;
      bool unmappedInside = false;
      for (int x = x0 + 1; x < x1; ++x)
        for (int y = y0 + 1; y < y1; ++y)
          if (S.RobotMap[x][y] == Unmapped) unmappedInside = true;
      if (!unmappedInside) continue;
      bool sidesMapped = true;
      for (int x = x0 + 1; x < x1; ++x)
        if (S.RobotMap[x][y0] < 1 || S.RobotMap[x][y1] < 1) sidesMapped = false;
      for (int y = y0 + 1; y < y1; ++y)
        if (S.RobotMap[x0][y] < 1 || S.RobotMap[x1][y] < 1) sidesMapped = false;
      if (!sidesMapped) continue;
      for (int x = x0 + 1; x < x1; ++x)
        for (int y = y0 + 1; y < y1; ++y)
          if (S.RobotMap[x][y] == Unmapped) S.RobotMap[x][y] = VirtualObstacle;
      return 1;
    }
  return 0;
}

}  // namespace tobrik
