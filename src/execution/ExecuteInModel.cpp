// Carrying the pending maneuver out against the true maze.
#include "world/Core.h"

namespace tobrik {
namespace {
// What the true maze holds at c; beyond the grid there is nothing to enter.
int WorldAt(const SharedState& s, Cell c) { return InGrid(c.x, c.y) ? s.WorldGrid[c.x][c.y] : Obstacle; }

void MapSet(SharedState& s, Cell c, int code) {
  if (InGrid(c.x, c.y)) s.RobotMap[c.x][c.y] = code;
}

// A single-cell move in an absolute direction.
void SingleMove(Core& core, int direction) {
  SharedState& s = core.S;
  const Cell target = Neighbour(s.Robot, direction);
  if (WorldAt(s, target) == Free) {
    MapSet(s, target, Free);
    s.Robot = target;
  } else {
    MapSet(s, target, Obstacle);
  }
  core.RecordStep();
}

// A two-leg move: leg 1 in direction d1, leg 2 in direction d2, ending with heading d2.
void TwoLegMove(Core& core, int d1, int d2) {
  SharedState& s = core.S;
  const Cell a = Neighbour(s.Robot, d1);
  const Cell b = Neighbour(a, d2);
  if (WorldAt(s, a) == Free && WorldAt(s, b) == Free) {
    MapSet(s, a, Free);
    MapSet(s, b, Free);
    s.Robot = a;
    core.RecordStep();
    s.Robot = b;
    s.Heading = d2;
    core.RecordStep();
    return;
  }
  if (WorldAt(s, a) == Free && WorldAt(s, b) == Obstacle) {
    MapSet(s, a, Free);
    MapSet(s, b, Obstacle);
    s.Robot = a;
  }
  // Look ahead along leg 1 from where the robot now stands.
  const Cell c = Neighbour(s.Robot, d1);
  if (WorldAt(s, c) == Obstacle) MapSet(s, c, Obstacle);
  core.RecordStep();
}
}  // namespace

void Core::TurnLeft() { S.Heading = TurnedLeft(S.Heading); }
void Core::TurnRight() { S.Heading = TurnedRight(S.Heading); }
void Core::StepForward() { SingleMove(*this, S.Heading); }
void Core::StepBack() { SingleMove(*this, Reversed(S.Heading)); }
void Core::ForwardThenLeft() { TwoLegMove(*this, S.Heading, TurnedLeft(S.Heading)); }
void Core::ForwardThenRight() { TwoLegMove(*this, S.Heading, TurnedRight(S.Heading)); }
void Core::BackThenLeft() { TwoLegMove(*this, Reversed(S.Heading), TurnedLeft(S.Heading)); }
void Core::BackThenRight() { TwoLegMove(*this, Reversed(S.Heading), TurnedRight(S.Heading)); }

int Core::ExecuteInModel() {
  if (S.PendingManeuver == NoManeuver) {
    StopAutoStepping();
    host().Notify(msg::NothingSuggested);
    return 0;
  }
  RefreshGenotypeGrid();
  const bool startedOnGoal = S.Robot == S.Goal;
  const bool headingValid = S.Heading >= 1 && S.Heading <= 4;
  const int p = S.PendingManeuver;
  if (p >= FaceNorth && p <= FaceWest) {
    S.Heading = p;
  } else if (headingValid && p >= MoveNorth && p <= MoveWest) {
    const int d = p - 10;
    if (S.Heading == d) {
      StepForward();
    } else if (S.Heading == TurnedRight(d)) {
      TurnLeft();
      StepForward();
    } else if (S.Heading == Reversed(d)) {
      StepBack();
    } else {
      TurnRight();
      StepForward();
    }
  } else if (headingValid) {
    // clang-format off
    switch (p) {
      case 101: StepForward(); break;
      case 102: TurnRight(); StepForward(); break;
      case 103: TurnLeft(); StepForward(); break;
      case 104: StepBack(); break;
      case 105: ForwardThenLeft(); break;
      case 106: ForwardThenRight(); break;
      case 107: TurnLeft(); ForwardThenRight(); break;
      case 108: TurnRight(); ForwardThenLeft(); break;
      case 109: TurnLeft(); ForwardThenLeft(); break;
      case 110: TurnRight(); ForwardThenRight(); break;
      case 111: BackThenLeft(); break;
      case 112: BackThenRight(); break;
      default: break;  // NoMove, NoDirection and out-of-catalogue values move nothing
    }
    // clang-format on
  }
  DrawRobotMap();
  UpdateRobotStatus();
  DrawSituationPicture(ComputeSituationCode(S.Robot.x, S.Robot.y));
  controls().MemoClear();
  controls().MemoAdd("Navrhovaný krok bol vykonaný");
  S.StepExecuted = 1;
  S.PendingManeuver = NoManeuver;
  if (!startedOnGoal && S.Robot == S.Goal) AnnounceGoalInTestMode();
  return 1;
}

}  // namespace tobrik
