// The temporary-goal strategy: always steer along the gradient toward a temporary goal on the edge of
// the explored region, and choose a new one when it is reached, found blocked or when the robot cycles.
#include "advisor/Shared.h"

namespace tobrik {
namespace {
using namespace advisor;

// A temporary goal the robot has found blocked; one beyond the grid can never be reached either.
bool TemporaryGoalBlocked(const SharedState& s) {
  return !(s.TemporaryGoal == NoTemporaryGoal) && IsBlocked(s, s.TemporaryGoal);
}
}  // namespace

void Advisor::SuggestTemporaryGoalStep() {
  if (S.StepCount == 0) {
    ChooseTemporaryGoal();
    explanation().Add(Message{MessageId::BasicSubstituteGoal, {S.TemporaryGoal}});
  }
  if (TemporaryGoalBlocked(S)) {
    ChooseTemporaryGoal();
    explanation().Add(Message{MessageId::SubstituteGoalTaken, {S.TemporaryGoal}});
  }
  S.TemporaryGoalActive = 1;
  RunDeadEndDetectors(*this);
  if (StopAtGoal(*this)) return;
  const Cell robot = S.Robot;
  if (CellDistance(robot, S.Goal) == 1) {
    explanation().Add(Message{MessageId::OneStepFromGoal});
    StepIntoAdjacentTarget(S.Goal.x, S.Goal.y);
    return;
  }
  ReportEnclosedRobot(*this);
  explanation().Clear();
  ReportStepLimit(*this);
  events().ArmAutoStepTimers();

  // Arrival: the next temporary goal is chosen at once.
  if (robot == S.TemporaryGoal) {
    explanation().Clear();
    explanation().Add(Message{MessageId::ReachedTemporaryGoal});
    S.TemporaryGoalCount = 0;
    S.PendingManeuver = NoMove;
    ChooseTemporaryGoal();
    S.CycleDetected = 0;
    explanation().Add(Message{MessageId::SubstituteGoal, {S.TemporaryGoal}});
    return;
  }

  if (S.CycleDetected) {
    if (CellDistance(robot, S.TemporaryGoal) != 1) {
      explanation().Add(Message{MessageId::SubstituteGoal, {S.TemporaryGoal}});
      ChooseTemporaryGoal();
      explanation().Add(Message{MessageId::NewSubstituteGoal, {S.TemporaryGoal}});
      Increment(S.TemporaryGoalCount);
      S.CycleDetected = 0;
      if (S.TemporaryGoal == NoTemporaryGoal) {
        explanation().Add(Message{MessageId::NoSolutionHere});
        events().StopAutoStepping();
        host().Notify(msg::NoTemporaryGoalInMaze);
      } else {
        explanation().Add(Message{MessageId::NewTemporaryGoal, {S.TemporaryGoal}});
      }
      S.PendingManeuver = NoMove;
    } else {
      // CycleDetected stays raised until the arrival.
      explanation().Add(Message{MessageId::OneStepFromTemporaryGoal});
      StepIntoAdjacentTarget(S.TemporaryGoal.x, S.TemporaryGoal.y);
    }
    return;
  }

  explanation().Clear();
  if (S.TemporaryGoal == NoTemporaryGoal) {
    explanation().Add(Message{MessageId::NoSolutionHere});
    events().StopAutoStepping();
    host().Notify(msg::NoTemporaryGoalInMaze);
    return;
  }
  explanation().Add(Message{MessageId::SubstituteGoal, {S.TemporaryGoal}});
  if (CellDistance(robot, S.TemporaryGoal) == 1) {
    explanation().Add(Message{MessageId::OneStepFromTemporaryGoal});
    StepIntoAdjacentTarget(S.TemporaryGoal.x, S.TemporaryGoal.y);
    return;
  }
  painter().DrawSituationPicture(knowledge().ComputeSituationCode(robot.x, robot.y));
  AddHeadingSentence(*this);
  S.PendingManeuver = GradientDirection(robot.x, robot.y);  // toward the temporary goal: the flag is raised
  AddDirectionSentence(*this, MessageId::TemporaryGoalDirection, S.PendingManeuver - 10);
}

}  // namespace tobrik
