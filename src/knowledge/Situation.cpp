// Situation codes, and the texts of the maneuver catalogue (knowledge/Maneuvers.h).
#include "knowledge/Situation.h"

#include <array>

#include "knowledge/Knowledge.h"
#include "knowledge/Maneuvers.h"

namespace tobrik {

// Each heading's row is the same pattern turned a quarter, with y growing to the north, so equal
// surroundings give equal weights whichever way the robot faces.
std::array<SensedCell, 5> SensedCells(Cell c, int heading) {
  const int x = c.x, y = c.y;
  switch (heading) {
    case North: return {{{1, {x + 1, y}}, {2, {x + 1, y + 1}}, {4, {x, y + 1}}, {8, {x - 1, y + 1}}, {16, {x - 1, y}}}};
    case East: return {{{1, {x, y - 1}}, {2, {x + 1, y - 1}}, {4, {x + 1, y}}, {8, {x + 1, y + 1}}, {16, {x, y + 1}}}};
    case South: return {{{1, {x - 1, y}}, {2, {x - 1, y - 1}}, {4, {x, y - 1}}, {8, {x + 1, y - 1}}, {16, {x + 1, y}}}};
    case West: return {{{1, {x, y + 1}}, {2, {x - 1, y + 1}}, {4, {x - 1, y}}, {8, {x - 1, y - 1}}, {16, {x, y - 1}}}};
    default: return {};
  }
}

std::string ManeuverCode(int n) {
  // Tested before indexing, since a gene can be any integer; n counts from 1, so 6 reads entry 5,
  // "FR".
  return n >= 1 && n <= static_cast<int>(ManeuverCatalogue.size()) ? std::string(ManeuverCatalogue[n - 1].code) : "!";
}

std::string ManeuverDescription(int p) {
  const Maneuver* m = CatalogueManeuver(p);
  return m ? std::string(m->description) : "_out of code_ no such a movement";
}

int SituationCode(const Grid& map, Cell c, int heading) {
  if (heading < 1 || heading > 4) return 0;
  int code = 0;
  for (const SensedCell& sensed : SensedCells(c, heading)) {
    // Cells beyond the grid (only a robot poked onto the ring can sense them) count as blocked.
    const bool blocked = !InGrid(sensed.cell.x, sensed.cell.y) || map[sensed.cell.x][sensed.cell.y] > 1;
    // The weights are distinct powers of two, so the sum stays within 0..31 and names one set of
    // blocked cells: right and front give 1 + 4 = 5.
    if (blocked) code += sensed.weight;
  }
  return code;
}

std::array<bool, 5> SituationBits(int code) {
  std::array<bool, 5> bits;
  int rest = code;
  for (int i = 0, weight = 16; i < 5; ++i, weight /= 2) {
    // Weights are taken off from 16 down: 20 sets left, leaves 4, then sets front. Right needs a
    // remainder of exactly 1, so 32, which leaves 2, sets the other four only.
    bits[i] = i < 4 ? rest >= weight : rest == 1;
    if (i < 4 && bits[i]) rest -= weight;
  }
  return bits;
}

int Knowledge::ComputeSituationCode(int x, int y) const { return SituationCode(S.RobotMap, {x, y}, S.Heading); }

}  // namespace tobrik
