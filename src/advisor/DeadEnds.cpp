// Dead-end detection on the robot's map: blind corridors and closed-off zones become virtual obstacles.
#include <array>
#include <cstdint>

#include "advisor/Shared.h"

namespace tobrik {
namespace {
using namespace advisor;

constexpr int CorridorPasses = 11;
constexpr int SmallestZone = 4;
constexpr int LargestZone = 9;


// A cell not yet blocked becomes a virtual obstacle and is drawn as one at once.
void MarkVirtual(Advisor& advisor, int x, int y) {
  int32_t& code = advisor.S.RobotMap[x][y];
  if (code == Obstacle || code == VirtualObstacle) return;
  code = VirtualObstacle;
  advisor.painter().DrawMapVirtualObstacle(x, y);
}

// What a pass of the corridor detector reads and writes.
struct CorridorState {
  Grid robotMap;
  Grid worldGrid;
  Cell goal;
  friend bool operator==(const CorridorState&, const CorridorState&) = default;
};
CorridorState CorridorStateOf(const SharedState& s) { return {s.RobotMap, s.WorldGrid, s.Goal}; }

// The robot's map as one bit mask per row (bit x of row y): the unmapped cells (code 0) and the
// mapped ones (code 1 or more). A zone window is then tested a row at a time instead of a cell at a
// time; the masks follow every cell that a fill changes.
struct ZoneMasks {
  std::array<uint32_t, GridSize> unmapped{};
  std::array<uint32_t, GridSize> mapped{};
  explicit ZoneMasks(const Grid& map) {
    for (int x = 0; x < GridSize; ++x)
      for (int y = 0; y < GridSize; ++y) {
        if (map[x][y] == Unmapped)
          unmapped[y] |= 1u << x;
        else if (map[x][y] >= 1)
          mapped[y] |= 1u << x;
      }
  }
};

// Bits from..to of a row mask (none when from > to).
uint32_t Span(int from, int to) { return from > to ? 0u : (2u << to) - (1u << from); }

// The first window of W x H cells, in scan order, whose sides are mapped all round and whose inside
// holds an unmapped cell, away from the robot, the goal and the temporary goal: its unmapped inside
// becomes virtual obstacles. 1 when a window was filled, else 0.
int FillFirstZone(SharedState& s, ZoneMasks& masks, int W, int H) {
  for (int x0 = 0; x0 <= GridSize - W; ++x0) {
    const int x1 = x0 + W - 1;
    const uint32_t inside = Span(x0 + 1, x1 - 1);
    const uint32_t ends = (1u << x0) | (1u << x1);
    for (int y0 = 0; y0 <= GridSize - H; ++y0) {
      const int y1 = y0 + H - 1;
      const auto inWindow = [&](Cell c) { return c.x >= x0 && c.x <= x1 && c.y >= y0 && c.y <= y1; };
      if (inWindow(s.Robot) || inWindow(s.Goal) || inWindow(s.TemporaryGoal)) continue;
      bool unmappedInside = false;
      for (int y = y0 + 1; y < y1 && !unmappedInside; ++y) unmappedInside = (masks.unmapped[y] & inside) != 0;
      if (!unmappedInside) continue;
      if ((masks.mapped[y0] & inside) != inside || (masks.mapped[y1] & inside) != inside) continue;
      bool sidesMapped = true;
      for (int y = y0 + 1; y < y1 && sidesMapped; ++y) sidesMapped = (masks.mapped[y] & ends) == ends;
      if (!sidesMapped) continue;
      for (int y = y0 + 1; y < y1; ++y) {
        const uint32_t cells = masks.unmapped[y] & inside;
        for (int x = x0 + 1; x < x1; ++x)
          if (cells & (1u << x)) s.RobotMap[x][y] = VirtualObstacle;
        masks.unmapped[y] &= ~cells;
        masks.mapped[y] |= cells;
      }
      return 1;
    }
  }
  return 0;
}
}  // namespace

void Advisor::MarkBlindCorridors() {
  // Marks made earlier count for the cells visited later, so each pass fills a dead-end corridor
  // further from its closed end. A pass depends only on the map, the true maze's goal cell and the
  // goal, so once a pass has left them as it found them, every further pass would do the same: the
  // passes stop there (its drawing only repeats the same pictures on the same cells).
  SharedState& s = S;
  // The cells visited are the interior's, so their neighbours are all on the grid.
  const Grid& map = s.RobotMap;
  const auto blocked = [&map](int x, int y) { return map[x][y] > 1; };
  const auto knownFree = [&map](int x, int y) { return map[x][y] == Free; };
  for (int pass = 0; pass < CorridorPasses; ++pass) {
    const CorridorState before = CorridorStateOf(s);
    for (int x = 1; x <= 11; ++x)
      for (int y = 1; y <= 11; ++y) {
        if (Cell{x, y} == s.Robot) continue;
        // A cell already an obstacle or a virtual obstacle cannot be marked (and the goal's is redrawn
        // below): nothing of this cell's tests can change anything.
        if ((map[x][y] == Obstacle || map[x][y] == VirtualObstacle) && !(Cell{x, y} == s.Goal)) continue;
        const int blockedSides = blocked(x + 1, y) + blocked(x, y + 1) + blocked(x - 1, y) + blocked(x, y - 1);
        if (blockedSides >= 3) MarkVirtual(*this, x, y);
        // Redrawing the goal keeps its map cell unmapped, so the goal itself never stays marked.
        if (Cell{x, y} == s.Goal) maps().DrawGoalMarker();
        // Two sides meeting at a corner are blocked and the cell diagonally across is known free:
        // the free cell bypasses this one.
        if (blocked(x - 1, y) && blocked(x, y + 1) && knownFree(x + 1, y - 1)) MarkVirtual(*this, x, y);
        if (blocked(x - 1, y) && blocked(x, y - 1) && knownFree(x + 1, y + 1)) MarkVirtual(*this, x, y);
        if (blocked(x, y - 1) && blocked(x + 1, y) && knownFree(x - 1, y + 1)) MarkVirtual(*this, x, y);
        if (blocked(x + 1, y) && blocked(x, y + 1) && knownFree(x - 1, y - 1)) MarkVirtual(*this, x, y);
        if (Cell{x, y} == s.Goal) maps().DrawGoalMarker();
      }
    if (CorridorStateOf(s) == before) break;
  }
}

void Advisor::MarkBlindZones() {
  // Every repetition fills at least one unmapped cell and nothing here unmaps a cell, so the
  // repetitions end after at most as many as there are cells.
  ZoneMasks masks(S.RobotMap);
  int filled = 0;
  do {
    for (int w = SmallestZone; w <= LargestZone; ++w)
      for (int h = SmallestZone; h <= LargestZone; ++h) filled = FillFirstZone(S, masks, w, h);
  } while (filled == 1);
}

int Advisor::MarkBlindZoneOfSize(int W, int H) {
  // Windows narrower than 3 cells have no interior; wider than the grid, none fits.
  if (W < 3 || H < 3 || W > GridSize || H > GridSize) return 0;
  ZoneMasks masks(S.RobotMap);
  return FillFirstZone(S, masks, W, H);
}

}  // namespace tobrik
