// Carrying the pending maneuver out against the true maze.
#include "execution/Execution.h"
#include "control/RunControl.h"
#include "knowledge/Knowledge.h"
#include "views/MapViews.h"
#include "control/WindowActions.h"
#include "world/Explanation.h"

namespace tobrik {
namespace {
// What the true maze holds at c; beyond the grid there is nothing to enter.
int WorldAt(const SharedState& s, Cell c) { return InGrid(c.x, c.y) ? s.WorldGrid[c.x][c.y] : Obstacle; }

void MapSet(SharedState& s, Cell c, int code) {
  if (InGrid(c.x, c.y)) s.RobotMap[c.x][c.y] = code;
}
}  // namespace

// A single-cell move in an absolute direction.
void Execution::SingleMove(int direction) {
  const Cell target = Neighbour(S.Robot, direction);
  if (WorldAt(S, target) == Free) {
    MapSet(S, target, Free);
    S.Robot = target;
  } else {
    MapSet(S, target, Obstacle);
  }
  RecordStep();
}

// A two-leg move: leg 1 in direction d1, leg 2 in direction d2, ending with heading d2.
void Execution::TwoLegMove(int d1, int d2) {
  const Cell a = Neighbour(S.Robot, d1);
  const Cell b = Neighbour(a, d2);
  if (WorldAt(S, a) == Free && WorldAt(S, b) == Free) {
    MapSet(S, a, Free);
    MapSet(S, b, Free);
    S.Robot = a;
    RecordStep();
    S.Robot = b;
    S.Heading = d2;
    RecordStep();
    return;
  }
  if (WorldAt(S, a) == Free && WorldAt(S, b) == Obstacle) {
    MapSet(S, a, Free);
    MapSet(S, b, Obstacle);
    S.Robot = a;
  }
  // Look ahead along leg 1 from where the robot now stands.
  const Cell c = Neighbour(S.Robot, d1);
  if (WorldAt(S, c) == Obstacle) MapSet(S, c, Obstacle);
  RecordStep();
}

void Execution::TurnLeft() { S.Heading = TurnedLeft(S.Heading); }
void Execution::TurnRight() { S.Heading = TurnedRight(S.Heading); }
void Execution::StepForward() { SingleMove(S.Heading); }
void Execution::StepBack() { SingleMove(Reversed(S.Heading)); }
void Execution::ForwardThenLeft() { TwoLegMove(S.Heading, TurnedLeft(S.Heading)); }
void Execution::ForwardThenRight() { TwoLegMove(S.Heading, TurnedRight(S.Heading)); }
void Execution::BackThenLeft() { TwoLegMove(Reversed(S.Heading), TurnedLeft(S.Heading)); }
void Execution::BackThenRight() { TwoLegMove(Reversed(S.Heading), TurnedRight(S.Heading)); }

int Execution::ExecuteInModel() {
  if (S.PendingManeuver == NoManeuver) {
    run_.StopAutoStepping();
    host().Notify(msg::NothingSuggested);
    return 0;
  }
  knowledge_.RefreshGenotypeGrid();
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
  try {
    views_.DrawRobotMap();
    UpdateRobotStatus();
    views_.DrawSituationPicture(knowledge_.ComputeSituationCode(S.Robot.x, S.Robot.y));
  } catch (...) {
    // The step has been carried out and recorded; only its pictures failed. It is done, not pending:
    // executing again must not carry it out a second time.
    S.StepExecuted = 1;
    S.PendingManeuver = NoManeuver;
    throw;
  }
  explanation_.Clear();
  explanation_.Add(Message{MessageId::StepExecuted});
  S.StepExecuted = 1;
  S.PendingManeuver = NoManeuver;
  if (!startedOnGoal && S.Robot == S.Goal) window_.AnnounceGoalInTestMode();
  return 1;
}

}  // namespace tobrik
