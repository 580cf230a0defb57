// The advisor's entry points and the opening that every strategy's request shares.
#include <cstdint>

#include "advisor/Advisor.h"
#include "advisor/Strategies.h"

namespace tobrik {

void Core::SuggestStepClick() {
  DrawRobotMap();
  RunSelectedStrategy();
}

void Core::RunSelectedStrategy() {
  // The method of PrimaryMethod; a number that names none runs nothing.
  if (const Strategy* strategy = StrategyOf(S.PrimaryMethod)) strategy->suggest(*this);
}

void Core::StepIntoAdjacentTarget(int tx, int ty) {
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

void RunDeadEndDetectors(Core& core) {
  if (core.controls().Checked(Ctl::BlindHolesCheckBox)) core.MarkBlindCorridors();
  if (core.controls().Checked(Ctl::ZonesCheckBox)) core.MarkBlindZones();
}

bool StopAtGoal(Core& core) {
  if (!(core.S.Robot == core.S.Goal)) return false;
  core.StopAutoStepping();
  core.controls().MemoClear();
  core.controls().MemoAdd(text::RobotOnGoal);
  core.host().Notify(msg::RobotReachedGoal);
  return true;
}

bool RobotEnclosed(const Core& core) {
  const Cell r = core.S.Robot;
  return IsBlocked(core.S, {r.x + 1, r.y}) && IsBlocked(core.S, {r.x - 1, r.y}) && IsBlocked(core.S, {r.x, r.y - 1}) &&
         IsBlocked(core.S, {r.x, r.y + 1});
}

bool ReportEnclosedRobot(Core& core) {
  if (!RobotEnclosed(core)) return false;
  core.StopAutoStepping();
  core.host().Notify(msg::RobotEnclosed);
  return true;
}

void ReportStepLimit(Core& core) {
  if (core.S.StepCount <= 500) return;
  core.StopAutoStepping();
  core.host().Notify(msg::StepLimit);
}

void AddHeadingSentence(Core& core) { AddDirectionSentence(core, text::HeadingSentences, core.S.Heading); }

void AddDirectionSentence(Core& core, const char* const (&sentences)[4], int direction) {
  if (direction >= 1 && direction <= 4) core.controls().MemoAdd(sentences[direction - 1]);
}

}  // namespace advisor
}  // namespace tobrik
