// The random walk ("opilec"): one step in a random direction that the robot's map does not show blocked.
#include "advisor/Shared.h"

namespace tobrik {
namespace {
using namespace advisor;

// The enclosed-robot test has made sure that an open direction exists, and each draw finds it with a
// chance of at least 1 in 4; the bound only keeps the loop finite by construction.
constexpr int MaxDraws = 10000;

bool Open(const SharedState& s, int direction) { return MapCode(s, Neighbour(s.Robot, direction)) < 2; }
}  // namespace

void Advisor::SuggestRandomWalkStep() {
  RunDeadEndDetectors(*this);
  explanation().Clear();
  if (StopAtGoal(*this)) return;
  if (ReportEnclosedRobot(*this)) return;
  ReportStepLimit(*this);
  events().ArmAutoStepTimers();
  int chosen = 0;
  for (int i = 0; i < MaxDraws && chosen == 0; ++i) {
    const int d = Random(4) + 1;
    if (Open(S, d)) chosen = d;
  }
  for (int d = North; d <= West && chosen == 0; ++d)
    if (Open(S, d)) chosen = d;
  if (chosen == 0) return;  // unreachable: the robot is not enclosed
  S.PendingManeuver = 10 + chosen;
  AddDirectionSentence(*this, MessageId::RandomDirection, chosen);
}

}  // namespace tobrik
