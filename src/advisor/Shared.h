// What the step advisor's strategies share: the map and distance look-ups and the common opening of a
// request. The sentences the advisor writes into the explanation and its message boxes are messages
// (world/Messages.h); their words are in the catalogue.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "advisor/Advisor.h"
#include "knowledge/Knowledge.h"

namespace tobrik::advisor {

// ---- map and distances ---------------------------------------------------------------------------

// The robot's map at (x, y). A place beyond the grid (reachable only from a cell of the ring, or from
// positions set by hand) holds nothing that can be entered, so it reads as an obstacle.
inline int MapCode(const SharedState& s, int x, int y) { return InGrid(x, y) ? s.RobotMap[x][y] : Obstacle; }
inline int MapCode(const SharedState& s, Cell c) { return MapCode(s, c.x, c.y); }
inline bool IsBlocked(const SharedState& s, Cell c) { return MapCode(s, c) > 1; }

// Straight-line distance between two cells, from the integer differences, computed in double so that
// no coordinate can overflow an integer product.
inline double CellDistance(Cell a, Cell b) {
  const double dx = static_cast<double>(b.x) - static_cast<double>(a.x);
  const double dy = static_cast<double>(b.y) - static_cast<double>(a.y);
  return std::sqrt(dx * dx + dy * dy);
}

// A counter that a person can also set by hand: it never wraps around.
inline void Increment(int32_t& counter) {
  if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

// ---- the common opening of a request ----------------------------------------------------------------

// Blind-corridor and then blind-zone detection, each while its check box is ticked.
void RunDeadEndDetectors(Advisor& advisor);
// The goal reached: stops the run, leaves the one line and the notice, and answers true (the request ends).
bool StopAtGoal(Advisor& advisor);
// True when all four neighbours of the robot are blocked on its map (nothing is reported).
bool RobotEnclosed(const Advisor& advisor);
// The enclosed robot: stops the run and notifies; answers whether the robot is enclosed.
bool ReportEnclosedRobot(Advisor& advisor);
// More than 500 steps: stops the run and notifies; the request goes on.
void ReportStepLimit(Advisor& advisor);
// The heading sentence, or nothing for a heading outside 1..4.
void AddHeadingSentence(Advisor& advisor);
// Adds the sentence of direction 1..4 (north, east, south, west); nothing for any other value.
void AddDirectionSentence(Advisor& advisor, MessageId sentence, int direction);

// ---- temporary goals shared by the genotype and the gradient strategies -------------------------

// Recovery by a temporary goal: choose one and steer to it from now on.
void EnterTemporaryGoalMode(Advisor& advisor);
// A cycle while steering to a temporary goal: one cell away, step into it and leave the mode (the
// cycle stays reported); farther, choose another one.
void ReactToCycleWhileSteering(Advisor& advisor);
// Steering to the temporary goal without a cycle: step into it when it is one cell away, report the
// arrival when the robot stands on it, else approach() it. Answers false only when there is no
// temporary goal: then the request goes on toward the goal itself.
bool SteerToTemporaryGoal(Advisor& advisor, const std::function<void()>& approach);

}  // namespace tobrik::advisor
