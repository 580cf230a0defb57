#pragma once

#include <array>
#include <string>

#include "world/SharedState.h"

namespace tobrik {

struct SensedCell {
  int weight;  // 1 right, 2 front-right, 4 front, 8 front-left, 16 left
  Cell cell;
};

// The five cells the robot senses from cell c with a heading 1..4, in the order right, front-right,
// front, front-left, left; all weights 0 for any other heading.
std::array<SensedCell, 5> SensedCells(Cell c, int heading);

// Code text of catalogue maneuver n (1..12), "!" otherwise.
std::string ManeuverCode(int n);
// Description of PendingManeuver value p (101..112).
std::string ManeuverDescription(int p);

}  // namespace tobrik
