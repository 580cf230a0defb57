// What the fuzz targets share: a started program behind the in-memory form without pictures, and the
// checks that every field of the run holds a value it can hold.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "advisor/Strategies.h"
#include "console/MemoryForm.h"
#include "console/Program.h"
#include "control/Core.h"

namespace tobrik::fuzz {

// Reports a broken rule and aborts, so that libFuzzer keeps the input that broke it.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "broken: %s\n", what.c_str());
  std::abort();
}

inline void Expect(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// The program as it stands after start-up, with every message printed nowhere.
struct Program : HeadlessProgram {
  explicit Program(uint32_t seed) : HeadlessProgram("Images") {
    form.SetPicturesEnabled(false);
    form.Print = [](const std::string&) {};
    Start(seed, false);
  }
};

inline bool ValidCode(int code, bool robotMap) {
  if (robotMap) return code == Unmapped || code == Free || code == Obstacle || code == VirtualObstacle;
  return code == Free || code == Obstacle;
}

inline bool ValidPendingManeuver(int p) {
  return p == NoManeuver || (p >= FaceNorth && p <= FaceWest) || p == NoMove || (p >= MoveNorth && p <= MoveWest) ||
         p == NoDirection || (p >= 101 && p <= 112);
}

// The fields of a run that the program itself keeps in range, whatever it is fed (nothing poked).
// A gene read from a file may be any integer, and the maneuver it suggests with it: anyManeuver.
inline void CheckRun(const SharedState& s, bool anyManeuver = false) {
  Expect(InGrid(s.Robot.x, s.Robot.y), "robot on the grid");
  Expect(InInterior(s.Goal.x, s.Goal.y), "goal in the interior");
  Expect(InGrid(s.TemporaryGoal.x, s.TemporaryGoal.y) || s.TemporaryGoal == NoTemporaryGoal,
         "temporary goal on the grid or none");
  Expect(s.Heading >= North && s.Heading <= West, "heading 1..4");
  Expect(s.LinkPhase >= 0 && s.LinkPhase <= 2, "link phase 0..2");
  Expect(anyManeuver || ValidPendingManeuver(s.PendingManeuver), "pending maneuver a known value");
  Expect(s.StepCount >= 0 && s.StepCount <= LastHistorySlot, "step count 0..998");
  Expect(s.CycleWindowLength >= 0 && s.CycleWindowLength <= s.StepCount, "cycle window within the steps");
  Expect(s.SituationHistoryCount >= 0 && s.SituationHistoryCount <= HistorySlots, "situation count 0..999");
  Expect(s.TemporaryGoalCount >= 0 && s.GeneModificationCount >= 0, "counters not negative");
  Expect(StrategyOf(s.PrimaryMethod) != nullptr, "primary method one of the advisor's methods");
  Expect(s.RecoveryMethod >= 0 && s.RecoveryMethod <= 3, "recovery method 0..3");
  Expect(s.Metrics >= 1 && s.Metrics <= 4, "metric 1..4");
  Expect(s.CycleDetected <= 1 && s.StepExecuted <= 1 && s.TemporaryGoalActive <= 1, "flags 0 or 1");
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) {
      Expect(ValidCode(s.WorldGrid[x][y], false), "true maze cell free or obstacle");
      Expect(ValidCode(s.RobotMap[x][y], true), "robot's map cell 0, 1, 2 or 12");
      if (!InInterior(x, y)) Expect(s.WorldGrid[x][y] == Obstacle, "true maze ring an obstacle");
    }
}

// An automatic run in the model goes on while AutoStepTimer is enabled. Lets it tick until it stops:
// every run stops by itself (at the goal, at the step limit, at a cycle without recovery, or when it
// has nothing to do), so one still running after tickBound ticks, or one whose timer can never fire,
// has stalled.
inline void ExpectModelRunEnds(MemoryForm& form, int tickBound) {
  for (int tick = 0; form.TimerEnabled(Timer::AutoStepTimer) && !form.Closed(); ++tick) {
    const int interval = form.TimerInterval(Timer::AutoStepTimer);
    Expect(interval > 0, "an automatic run in the model has a timer that fires");
    Expect(tick < tickBound, "an automatic run in the model stops within the tick bound");
    form.Advance(interval);
  }
}

}  // namespace tobrik::fuzz
