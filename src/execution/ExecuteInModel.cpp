// Carrying the pending maneuver out against the true maze.
#include "execution/Execution.h"
#include "knowledge/Knowledge.h"
#include "knowledge/Maneuvers.h"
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

// A maneuver of the catalogue: the first leg's turn, then the mover of its legs, one cell forward
// or backward, or two when a second leg turns to the left or right.
void Execution::CarryOut(const Maneuver& maneuver) {
  if (maneuver.turn > 0)
    TurnRight();
  else if (maneuver.turn < 0)
    TurnLeft();
  if (maneuver.thenTurn == 0)
    maneuver.backward ? StepBack() : StepForward();
  else if (maneuver.backward)
    maneuver.thenTurn < 0 ? BackThenLeft() : BackThenRight();
  else
    maneuver.thenTurn < 0 ? ForwardThenLeft() : ForwardThenRight();
}

int Execution::ExecuteInModel() {
  if (S.PendingManeuver == NoManeuver) {
    events_.StopAutoStepping();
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
    // NoMove, NoDirection and out-of-catalogue values move nothing.
    if (const Maneuver* maneuver = CatalogueManeuver(p)) CarryOut(*maneuver);
  }
  try {
    maps_.DrawRobotMap();
    UpdateRobotStatus();
    maps_.painter().DrawSituationPicture(knowledge_.ComputeSituationCode(S.Robot.x, S.Robot.y));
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
  if (!startedOnGoal && S.Robot == S.Goal) events_.AnnounceGoalInTestMode();
  return 1;
}

}  // namespace tobrik
