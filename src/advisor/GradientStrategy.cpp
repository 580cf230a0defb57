// The gradient strategy: move into the open neighbour nearest to the target; recover from a cycle by
// steering to a temporary goal.
#include "advisor/Shared.h"

namespace tobrik {
namespace {
using namespace advisor;

constexpr float BlockedCost = 999.0f;
constexpr float UnmappedBonus = 0.01f;
}  // namespace

int Advisor::GradientDirection(int x, int y) const {
  const Cell target = S.TemporaryGoalActive ? S.TemporaryGoal : S.Goal;
  float cost[5] = {};
  for (int d = North; d <= West; ++d) {
    const Cell n = Neighbour({x, y}, d);
    cost[d] = static_cast<float>(CellDistance(n, target));
    const int code = MapCode(S, n);
    if (code > 1) cost[d] = BlockedCost;
    if (code == Unmapped) cost[d] = cost[d] - UnmappedBonus;  // an unmapped cell beats a free one at the same distance
  }
  float best = 99.0f;
  for (int d = North; d <= West; ++d)
    if (cost[d] < best) best = cost[d];
  for (int d = North; d <= West; ++d)
    if (cost[d] == best) return 10 + d;
  return NoDirection;
}

void Advisor::SuggestGradientStep() {
  RunDeadEndDetectors(*this);
  if (StopAtGoal(*this)) return;
  ReportEnclosedRobot(*this);
  explanation().Clear();
  ReportStepLimit(*this);
  events().ArmAutoStepTimers();
  const Cell robot = S.Robot;

  if (S.TemporaryGoalActive && S.CycleDetected) {
    ReactToCycleWhileSteering(*this);
    return;
  }
  if (S.TemporaryGoalActive && !S.CycleDetected && SteerToTemporaryGoal(*this, [&] {
        painter().DrawSituationPicture(knowledge().ComputeSituationCode(robot.x, robot.y));
        AddHeadingSentence(*this);
        S.PendingManeuver = GradientDirection(robot.x, robot.y);
        AddDirectionSentence(*this, MessageId::GradientDirection, S.PendingManeuver - 10);
      }))
    return;

  // Toward the goal.
  const double toGoal = CellDistance(robot, S.Goal);
  if (toGoal == 1) {
    explanation().Add(Message{MessageId::OneStepFromGoal});
    StepIntoAdjacentTarget(S.Goal.x, S.Goal.y);
  } else if (S.CycleDetected) {
    explanation().Add(Message{MessageId::CycleOccurred});
    switch (S.RecoveryMethod) {
      case 0:
        events().StopAutoStepping();
        host().Notify(msg::NoRecovery);
        break;
      case 1:
      case 2:
        // The gene methods need a genotype; the temporary goal takes over for good.
        S.RecoveryMethod = 3;
        explanation().Add(Message{MessageId::GeneMethodsUnusable});
        events().SelectTemporaryGoalRecovery();
        EnterTemporaryGoalMode(*this);
        break;
      case 3: EnterTemporaryGoalMode(*this); break;
      default: break;  // no such method: the cycle stays reported and nothing else happens
    }
  } else if (toGoal > 1 && !S.TemporaryGoalActive) {
    painter().DrawSituationPicture(knowledge().ComputeSituationCode(robot.x, robot.y));
    explanation().Clear();
    AddHeadingSentence(*this);
    S.PendingManeuver = GradientDirection(robot.x, robot.y);
    AddDirectionSentence(*this, MessageId::GradientDirection, S.PendingManeuver - 10);
  }
}

}  // namespace tobrik
