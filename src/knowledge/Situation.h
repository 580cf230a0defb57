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

// The situation code of cell c with a heading, from a robot's map: the weights of the sensed cells
// that are blocked (beyond the grid counts as blocked); 0 for a heading outside 1..4.
int SituationCode(const Grid& map, Cell c, int heading);
// The situation picture's five cells for a code, left to right (left, front-left, front,
// front-right, right): blocked or not.
std::array<bool, 5> SituationBits(int code);

// Code text of catalogue maneuver n (1..12), "!" otherwise.
std::string ManeuverCode(int n);
// Description of PendingManeuver value p (101..112).
std::string ManeuverDescription(int p);

}  // namespace tobrik
