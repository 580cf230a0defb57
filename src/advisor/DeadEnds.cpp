// Dead-end detection on the robot's map: blind corridors and closed-off zones become virtual obstacles.
#include <algorithm>
#include <array>
#include <bit>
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

// The rows of the map as the windows of width W see them, each a mask over the windows' first
// columns (bit x0 for the window over columns x0..x0 + W - 1): an unmapped cell inside the window,
// its inside all mapped, its two ends mapped. Built once for a width and again after a fill, so that
// every window of a size is tested a row of windows at a time.
struct ZoneRows {
  std::array<uint32_t, GridSize> unmapped{};
  std::array<uint32_t, GridSize> full{};
  std::array<uint32_t, GridSize> closed{};
  ZoneRows(const ZoneMasks& masks, int W) {
    for (int y = 0; y < GridSize; ++y) {
      uint32_t any = 0, all = ~0u;
      for (int k = 1; k < W - 1; ++k) {
        any |= masks.unmapped[y] >> k;
        all &= masks.mapped[y] >> k;
      }
      unmapped[y] = any;
      full[y] = all;
      closed[y] = masks.mapped[y] & (masks.mapped[y] >> (W - 1));
    }
  }
};

// The first window of W x H cells, in scan order (columns x0 first, then rows y0), whose sides are
// mapped all round and whose inside holds an unmapped cell, away from the robot, the goal and the
// temporary goal: its unmapped inside becomes virtual obstacles. 1 when a window was filled, else 0.
int FillFirstZone(SharedState& s, ZoneMasks& masks, const ZoneRows& rows, int W, int H) {
  const uint32_t columns = Span(0, GridSize - W);  // where a window of W columns fits
  int first = GridSize, firstRow = 0;
  for (int y0 = 0; y0 <= GridSize - H; ++y0) {
    const int y1 = y0 + H - 1;
    uint32_t windows = columns & rows.full[y0] & rows.full[y1];
    uint32_t unmapped = 0;
    for (int y = y0 + 1; y < y1 && windows; ++y) {
      windows &= rows.closed[y];
      unmapped |= rows.unmapped[y];
    }
    windows &= unmapped;
    for (Cell c : {s.Robot, s.Goal, s.TemporaryGoal})
      if (c.y >= y0 && c.y <= y1 && c.x >= 0 && c.x < GridSize) windows &= ~Span(std::max(0, c.x - W + 1), c.x);
    if (windows && std::countr_zero(windows) < first) {
      first = std::countr_zero(windows);
      firstRow = y0;
    }
  }
  if (first == GridSize) return 0;
  const int x0 = first, x1 = x0 + W - 1, y0 = firstRow, y1 = y0 + H - 1;
  const uint32_t inside = Span(x0 + 1, x1 - 1);
  for (int y = y0 + 1; y < y1; ++y) {
    const uint32_t cells = masks.unmapped[y] & inside;
    for (int x = x0 + 1; x < x1; ++x)
      if (cells & (1u << x)) s.RobotMap[x][y] = VirtualObstacle;
    masks.unmapped[y] &= ~cells;
    masks.mapped[y] |= cells;
  }
  return 1;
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
    for (int w = SmallestZone; w <= LargestZone; ++w) {
      ZoneRows rows(masks, w);
      for (int h = SmallestZone; h <= LargestZone; ++h) {
        filled = FillFirstZone(S, masks, rows, w, h);
        if (filled) rows = ZoneRows(masks, w);
      }
    }
  } while (filled == 1);
}

int Advisor::MarkBlindZoneOfSize(int W, int H) {
  // Windows narrower than 3 cells have no interior; wider than the grid, none fits.
  if (W < 3 || H < 3 || W > GridSize || H > GridSize) return 0;
  ZoneMasks masks(S.RobotMap);
  return FillFirstZone(S, masks, ZoneRows(masks, W), W, H);
}

}  // namespace tobrik
