// The choice of a temporary goal on the edge of the explored region, under the four metrics.
#include <array>

#include "advisor/Shared.h"

namespace tobrik {
namespace {
using namespace advisor;

constexpr float Excluded = 999.0f;          // not to be chosen; as the best score: no solution
constexpr float CurrentTemporary = 998.0f;  // the temporary goal in force: chosen again only as a last resort

// Draws of a random cell stop after this many misses and take the first suitable cell in scan order.
// The draws only start when a suitable cell exists, and each draw hits one with a chance of at least
// 1 in 144, so the bound is never reached in practice; it only keeps the loop finite by construction.
constexpr int MaxDraws = 100000;

// The score of cell c under metric m, before the reserved values are applied.
float Score(int metric, Cell c, Cell robot, Cell goal) {
  switch (metric) {
    case 1: return static_cast<float>(CellDistance(c, robot));
    case 2: return static_cast<float>(CellDistance(c, goal));
    case 3: return static_cast<float>(CellDistance(c, goal) + CellDistance(c, robot));
    case 4: return static_cast<float>(CellDistance(c, goal));
    default: return Excluded;  // no such metric: nothing can be scored
  }
}

bool ExcludedByMetric(int metric, Cell c, Cell robot, Cell goal) {
  switch (metric) {
    case 1: return c == robot;
    case 2:
    case 4: return c == goal;
    case 3: return c == goal || c == robot;
    default: return false;
  }
}

// Among candidates of equal score: the nearer to the goal (metrics 1 and 3) or to the robot (metric 2).
double TieBreakDistance(int metric, Cell c, Cell robot, Cell goal) {
  switch (metric) {
    case 1:
    case 3: return CellDistance(c, goal);
    case 2: return CellDistance(c, robot);
    default: return 0.0;  // no tie-break: the first candidate in scan order stays
  }
}
}  // namespace

bool Advisor::IsFrontierCell(int x, int y) const {
  if (!InInterior(x, y) || S.RobotMap[x][y] != Unmapped) return false;
  return S.RobotMap[x - 1][y] == Free || S.RobotMap[x + 1][y] == Free || S.RobotMap[x][y - 1] == Free ||
         S.RobotMap[x][y + 1] == Free;
}

void Advisor::ChooseTemporaryGoal() {
  const int metric = S.Metrics;
  const Cell robot = S.Robot;
  const Cell goal = S.Goal;
  ScoreTable score;
  for (auto& column : score) column.fill(Excluded);
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) {
      const Cell c{x, y};
      score[x][y] = Score(metric, c, robot, goal);
      if (ExcludedByMetric(metric, c, robot, goal)) score[x][y] = Excluded;
      if (c == S.TemporaryGoal) score[x][y] = CurrentTemporary;
    }

  float chosen = Excluded;
  if (metric != 4) {
    // The lowest score; among equal scores the smaller tie-break distance; then the first in scan order.
    S.TemporaryGoal = NoTemporaryGoal;
    float best = Excluded;
    controls().SetScoreTable(score, format().Separator());
    for (int x = 0; x < GridSize; ++x)
      for (int y = 0; y < GridSize; ++y) {
        if (!IsFrontierCell(x, y)) continue;
        const Cell c{x, y};
        // Until a candidate is taken, the first frontier cell scoring the starting best (999) is taken.
        if (score[x][y] == best &&
            (S.TemporaryGoal == NoTemporaryGoal ||
             TieBreakDistance(metric, S.TemporaryGoal, robot, goal) > TieBreakDistance(metric, c, robot, goal)))
          S.TemporaryGoal = c;
        if (score[x][y] < best) {
          best = score[x][y];
          S.TemporaryGoal = c;
        }
      }
    chosen = best;
  } else {
    // At random among the frontier cells.
    Cell first = NoTemporaryGoal;
    for (int x = 1; x <= 11 && first == NoTemporaryGoal; ++x)
      for (int y = 1; y <= 11; ++y)
        if (IsFrontierCell(x, y)) {
          first = {x, y};
          break;
        }
    if (first == NoTemporaryGoal) {
      S.TemporaryGoal = NoTemporaryGoal;
    } else {
      Cell drawn = first;
      for (int i = 0; i < MaxDraws; ++i) {
        const int x = Random(12) + 1;
        const int y = Random(12) + 1;
        if (IsFrontierCell(x, y)) {
          drawn = {x, y};
          break;
        }
      }
      S.TemporaryGoal = drawn;
      chosen = score[drawn.x][drawn.y];
    }
  }

  if (!(S.TemporaryGoal == NoTemporaryGoal) && InGrid(S.TemporaryGoal.x, S.TemporaryGoal.y))
    painter().DrawMapTemporaryGoal(S.TemporaryGoal.x, S.TemporaryGoal.y);
  if (chosen == Excluded) {
    events().StopAutoStepping();
    host().Notify(msg::NoTemporaryGoal);
  }
  if (S.TemporaryGoalCount > 3) ChooseRandomKnownFreeCell();
}

void Advisor::ChooseRandomKnownFreeCell() {
  // The cells a draw can name are x and y in 1..12. The robot's own cell is normally among them and
  // free, but not on every map that can be reached (the robot on the goal, whose map cell is kept
  // unmapped, or cells set by hand): without any free cell there is no temporary goal to give.
  Cell first = NoTemporaryGoal;
  for (int x = 1; x <= 12 && first == NoTemporaryGoal; ++x)
    for (int y = 1; y <= 12; ++y)
      if (S.RobotMap[x][y] == Free) {
        first = {x, y};
        break;
      }
  if (first == NoTemporaryGoal) {
    S.TemporaryGoal = NoTemporaryGoal;
    return;
  }
  Cell drawn = first;
  for (int i = 0; i < MaxDraws; ++i) {
    const int x = Random(12) + 1;
    const int y = Random(12) + 1;
    if (S.RobotMap[x][y] == Free) {
      drawn = {x, y};
      break;
    }
  }
  S.TemporaryGoal = drawn;
  painter().DrawMapTemporaryGoal(drawn.x, drawn.y);
}

namespace advisor {
namespace {
// Steering to the temporary goal just chosen, or the report that there is none.
void SteerToChosenTemporaryGoal(Advisor& advisor) {
  SharedState& s = advisor.S;
  s.TemporaryGoalActive = 1;
  s.CycleDetected = 0;
  if (s.TemporaryGoal == NoTemporaryGoal) {
    advisor.explanation().Add(Message{MessageId::NoSolutionHere});
    advisor.events().StopAutoStepping();
  } else {
    advisor.explanation().Add(Message{MessageId::NewTemporaryGoal, {s.TemporaryGoal}});
  }
  s.PendingManeuver = NoMove;
}
}  // namespace

void EnterTemporaryGoalMode(Advisor& advisor) {
  advisor.ChooseTemporaryGoal();
  SteerToChosenTemporaryGoal(advisor);
}

void ReactToCycleWhileSteering(Advisor& advisor) {
  SharedState& s = advisor.S;
  if (CellDistance(s.Robot, s.TemporaryGoal) == 1) {
    advisor.explanation().Add(Message{MessageId::OneStepFromTemporaryGoal});
    advisor.StepIntoAdjacentTarget(s.TemporaryGoal.x, s.TemporaryGoal.y);
    s.TemporaryGoalActive = 0;
    return;
  }
  advisor.explanation().Add(Message{MessageId::SubstituteGoal, {s.TemporaryGoal}});
  advisor.ChooseTemporaryGoal();
  Increment(s.TemporaryGoalCount);
  SteerToChosenTemporaryGoal(advisor);
}

bool SteerToTemporaryGoal(Advisor& advisor, const std::function<void()>& approach) {
  SharedState& s = advisor.S;
  advisor.explanation().Clear();
  if (s.TemporaryGoal == NoTemporaryGoal) {
    advisor.explanation().Add(Message{MessageId::NoSolutionHere});
    advisor.events().StopAutoStepping();
    return false;
  }
  advisor.explanation().Add(Message{MessageId::SubstituteGoal, {s.TemporaryGoal}});
  if (CellDistance(s.Robot, s.TemporaryGoal) == 1) {
    advisor.explanation().Add(Message{MessageId::OneStepFromTemporaryGoal});
    advisor.StepIntoAdjacentTarget(s.TemporaryGoal.x, s.TemporaryGoal.y);
  } else if (s.Robot == s.TemporaryGoal) {
    advisor.explanation().Clear();
    advisor.explanation().Add(Message{MessageId::ReachedTemporaryGoal});
    s.TemporaryGoalCount = 0;
    s.PendingManeuver = NoMove;
    s.TemporaryGoalActive = 0;
  } else {
    approach();
  }
  return true;
}

}  // namespace advisor
}  // namespace tobrik
