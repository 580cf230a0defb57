// The dead-end detectors against a plain cell-by-cell version of the same rules, on many random
// maps: the detectors that the advisor runs at every request are written for speed (row masks for
// the zone windows, no further corridor passes once one changes nothing) and must give exactly what
// the plain version gives: the map, the true maze, the goal, the tiles drawn and each result.
#include <gtest/gtest.h>

#include <random>

#include "AdvisorHelpers.h"

namespace tobrik::test {
namespace {

bool Blocked(const SharedState& s, int x, int y) { return (InGrid(x, y) ? s.RobotMap[x][y] : Obstacle) > 1; }
bool KnownFree(const SharedState& s, int x, int y) { return InGrid(x, y) && s.RobotMap[x][y] == Free; }

void Mark(Core& core, int x, int y) {
  int32_t& code = core.S.RobotMap[x][y];
  if (code == Obstacle || code == VirtualObstacle) return;
  code = VirtualObstacle;
  core.views.DrawMapVirtualObstacle(x, y);
}

// All 11 passes, every cell of every pass.
void PlainBlindCorridors(Core& core) {
  SharedState& s = core.S;
  for (int pass = 0; pass < 11; ++pass)
    for (int x = 1; x <= 11; ++x)
      for (int y = 1; y <= 11; ++y) {
        if (Cell{x, y} == s.Robot) continue;
        if (Blocked(s, x + 1, y) + Blocked(s, x, y + 1) + Blocked(s, x - 1, y) + Blocked(s, x, y - 1) >= 3)
          Mark(core, x, y);
        if (Cell{x, y} == s.Goal) core.maps.DrawGoalMarker();
        if (Blocked(s, x - 1, y) && Blocked(s, x, y + 1) && KnownFree(s, x + 1, y - 1)) Mark(core, x, y);
        if (Blocked(s, x - 1, y) && Blocked(s, x, y - 1) && KnownFree(s, x + 1, y + 1)) Mark(core, x, y);
        if (Blocked(s, x, y - 1) && Blocked(s, x + 1, y) && KnownFree(s, x - 1, y + 1)) Mark(core, x, y);
        if (Blocked(s, x + 1, y) && Blocked(s, x, y + 1) && KnownFree(s, x - 1, y - 1)) Mark(core, x, y);
        if (Cell{x, y} == s.Goal) core.maps.DrawGoalMarker();
      }
}

// Every window looked at cell by cell.
int PlainBlindZoneOfSize(Core& core, int W, int H) {
  SharedState& s = core.S;
  if (W < 3 || H < 3 || W > GridSize || H > GridSize) return 0;
  for (int x0 = 0; x0 <= GridSize - W; ++x0)
    for (int y0 = 0; y0 <= GridSize - H; ++y0) {
      const int x1 = x0 + W - 1, y1 = y0 + H - 1;
      const auto inWindow = [&](Cell c) { return c.x >= x0 && c.x <= x1 && c.y >= y0 && c.y <= y1; };
      if (inWindow(s.Robot) || inWindow(s.Goal) || inWindow(s.TemporaryGoal)) continue;
      bool unmappedInside = false;
      for (int x = x0 + 1; x < x1; ++x)
        for (int y = y0 + 1; y < y1; ++y) unmappedInside |= s.RobotMap[x][y] == Unmapped;
      bool sidesMapped = true;
      for (int x = x0 + 1; x < x1; ++x) sidesMapped &= s.RobotMap[x][y0] >= 1 && s.RobotMap[x][y1] >= 1;
      for (int y = y0 + 1; y < y1; ++y) sidesMapped &= s.RobotMap[x0][y] >= 1 && s.RobotMap[x1][y] >= 1;
      if (!unmappedInside || !sidesMapped) continue;
      for (int x = x0 + 1; x < x1; ++x)
        for (int y = y0 + 1; y < y1; ++y)
          if (s.RobotMap[x][y] == Unmapped) s.RobotMap[x][y] = VirtualObstacle;
      return 1;
    }
  return 0;
}

void PlainBlindZones(Core& core) {
  int filled = 0;
  do {
    for (int w = 4; w <= 9; ++w)
      for (int h = 4; h <= 9; ++h) filled = PlainBlindZoneOfSize(core, w, h);
  } while (filled == 1);
}

// A random robot's map: mostly the codes a run produces, in proportions drawn per map so that both
// open and crowded maps come up, now and then a code set by hand; robot, goal, goal fields and
// temporary goal anywhere a run or a person can put them.
void RandomState(std::mt19937& rng, Program& p) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  SharedState& s = p.S();
  const int unmapped = 1 + pick(8), free = 1 + pick(8), obstacle = pick(6), virtualObstacle = pick(3);
  const int total = unmapped + free + obstacle + virtualObstacle;
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) {
      const int r = pick(total);
      int code = VirtualObstacle;
      if (r < unmapped)
        code = Unmapped;
      else if (r < unmapped + free)
        code = Free;
      else if (r < unmapped + free + obstacle)
        code = Obstacle;
      if (pick(200) == 0) code = pick(2) ? -1 : 7;
      if (!InInterior(x, y) && pick(10) != 0) code = Obstacle;
      s.RobotMap[x][y] = code;
      s.WorldGrid[x][y] = InInterior(x, y) && pick(4) ? Free : Obstacle;
    }
  s.Robot = {1 + pick(11), 1 + pick(11)};
  PlaceGoal(p, {1 + pick(11), 1 + pick(11)});
  if (pick(8) == 0) p.core.EditField(Ctl::XDestinationEdit, std::to_string(1 + pick(11)));  // fields and goal differ
  const int temporary = pick(4);
  s.TemporaryGoal = temporary == 0 ? NoTemporaryGoal : temporary == 1 ? s.Goal : Cell{pick(13), pick(13)};
}

void ExpectSame(const Program& fast, const Program& plain, int map) {
  ASSERT_EQ(fast.core.S.RobotMap, plain.core.S.RobotMap) << "map " << map;
  ASSERT_EQ(fast.core.S.WorldGrid, plain.core.S.WorldGrid) << "map " << map;
  ASSERT_EQ(fast.core.S.Goal, plain.core.S.Goal) << "map " << map;
  ASSERT_EQ(fast.form.Text(Ctl::XDestinationEdit), plain.form.Text(Ctl::XDestinationEdit)) << "map " << map;
  ASSERT_EQ(fast.form.Tiles(Ctl::ArrayImage), plain.form.Tiles(Ctl::ArrayImage)) << "map " << map;
  ASSERT_EQ(fast.form.Tiles(Ctl::ArrayModelImage), plain.form.Tiles(Ctl::ArrayModelImage)) << "map " << map;
}

constexpr int Maps = 3000;

TEST(DeadEndDetectorsAgainstPlainRules, BlindCorridors) {
  std::mt19937 rng(11);
  Program fast, plain;
  fast.form.SetPicturesEnabled(false);
  plain.form.SetPicturesEnabled(false);
  for (int map = 0; map < Maps; ++map) {
    RandomState(rng, fast);
    plain.core.S = fast.core.S;
    plain.core.EditField(Ctl::XDestinationEdit, fast.form.Text(Ctl::XDestinationEdit));
    plain.core.EditField(Ctl::YDestinationEdit, fast.form.Text(Ctl::YDestinationEdit));
    fast.core.advisor.MarkBlindCorridors();
    PlainBlindCorridors(plain.core);
    ExpectSame(fast, plain, map);
  }
}

TEST(DeadEndDetectorsAgainstPlainRules, BlindZones) {
  std::mt19937 rng(12);
  Program fast, plain;
  for (int map = 0; map < Maps; ++map) {
    RandomState(rng, fast);
    plain.core.S = fast.core.S;
    fast.core.advisor.MarkBlindZones();
    PlainBlindZones(plain.core);
    ASSERT_EQ(fast.core.S.RobotMap, plain.core.S.RobotMap) << "map " << map;
  }
}

TEST(DeadEndDetectorsAgainstPlainRules, EachZoneSize) {
  std::mt19937 rng(13);
  Program fast, plain;
  for (int map = 0; map < Maps / 10; ++map) {
    RandomState(rng, fast);
    plain.core.S = fast.core.S;
    for (int w = 2; w <= 14; ++w)
      for (int h = 2; h <= 14; ++h) {
        ASSERT_EQ(fast.core.advisor.MarkBlindZoneOfSize(w, h), PlainBlindZoneOfSize(plain.core, w, h))
            << "map " << map << " size " << w << "x" << h;
        ASSERT_EQ(fast.core.S.RobotMap, plain.core.S.RobotMap) << "map " << map << " size " << w << "x" << h;
      }
  }
}

}  // namespace
}  // namespace tobrik::test
