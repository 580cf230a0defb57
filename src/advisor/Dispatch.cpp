// The advisor's entry points and the opening that every strategy's request shares.
#include <cstdint>

#include "advisor/Shared.h"
#include "advisor/Strategies.h"

namespace tobrik {

void Advisor::SuggestStep() {
  maps().DrawRobotMap();
  RunSelectedStrategy();
}

void Advisor::RunSelectedStrategy() {
  // The method of PrimaryMethod; a number that names none runs nothing.
  if (const Strategy* strategy = StrategyOf(S.PrimaryMethod)) strategy->suggest(*this);
}

void Advisor::StepIntoAdjacentTarget(int tx, int ty) {
  // Compared in 64 bits: a position set by hand may lie at the very end of the integer range.
  const int64_t x = S.Robot.x, y = S.Robot.y;
  if (tx == x + 1 && ty == y) {
    S.PendingManeuver = MoveEast;
  } else if (tx == x && ty == y + 1) {
    S.PendingManeuver = MoveNorth;
  } else if (tx == x - 1 && ty == y) {
    S.PendingManeuver = MoveWest;
  } else if (tx == x && ty == y - 1) {
    S.PendingManeuver = MoveSouth;
  }
}

namespace advisor {

void RunDeadEndDetectors(Advisor& advisor) {
  if (advisor.settings().DetectsBlindCorridors()) advisor.MarkBlindCorridors();
  if (advisor.settings().DetectsBlindZones()) advisor.MarkBlindZones();
}

bool StopAtGoal(Advisor& advisor) {
  if (!(advisor.S.Robot == advisor.S.Goal)) return false;
  advisor.events().StopAutoStepping();
  advisor.explanation().Clear();
  advisor.explanation().Add(Message{MessageId::ExplainRobotOnGoal});
  advisor.host().Notify(msg::RobotReachedGoal);
  return true;
}

bool RobotEnclosed(const Advisor& advisor) {
  const Cell r = advisor.S.Robot;
  return IsBlocked(advisor.S, {r.x + 1, r.y}) && IsBlocked(advisor.S, {r.x - 1, r.y}) &&
         IsBlocked(advisor.S, {r.x, r.y - 1}) && IsBlocked(advisor.S, {r.x, r.y + 1});
}

bool ReportEnclosedRobot(Advisor& advisor) {
  if (!RobotEnclosed(advisor)) return false;
  advisor.events().StopAutoStepping();
  advisor.host().Notify(msg::RobotEnclosed);
  return true;
}

void ReportStepLimit(Advisor& advisor) {
  if (advisor.S.StepCount <= 500) return;
  advisor.events().StopAutoStepping();
  advisor.host().Notify(msg::StepLimit);
}

void AddHeadingSentence(Advisor& advisor) {
  AddDirectionSentence(advisor, MessageId::HeadingSentence, advisor.S.Heading);
}

void AddDirectionSentence(Advisor& advisor, MessageId sentence, int direction) {
  if (direction >= 1 && direction <= 4) advisor.explanation().Add(Message{sentence, {direction}});
}

}  // namespace advisor
}  // namespace tobrik
