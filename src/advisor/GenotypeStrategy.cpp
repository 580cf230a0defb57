// The genotype strategy: face the best direction toward the target, then use the gene of the robot's
// situation; recover from a cycle by rewriting a gene or by steering to a temporary goal.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "advisor/Shared.h"
#include "knowledge/Situation.h"

namespace tobrik {
namespace {
using namespace advisor;

// Gene rotations: for each situation the cycle of genes, each replaced by the next one (the last by the
// first); a gene not in the cycle is replaced by a random gene. Five situations have one fixed gene
// whatever the current gene is (0 where there is none).
const std::array<std::vector<int>, 32> RotationCycles = {{
    {1, 2, 3, 5, 6, 7, 8},  // 0
    {1, 7, 6, 5, 2},        // 1
    {1, 7, 5, 3, 2},        // 2
    {1, 7, 5, 2},           // 3
    {2, 8, 7, 3},           // 4
    {2, 7},                 // 5
    {2, 7, 3},              // 6
    {2, 7},                 // 7
    {1, 8, 6, 3, 2},        // 8
    {1, 6, 2},              // 9
    {1, 3, 2},              // 10
    {1, 2},                 // 11
    {2, 8},                 // 12
    {},                     // 13
    {2, 3},                 // 14
    {},                     // 15
    {1, 6, 5, 3},           // 16
    {1, 5, 6},              // 17
    {1, 5, 3},              // 18
    {1, 5},                 // 19
    {3, 8},                 // 20
    {4, 12, 11},            // 21
    {},                     // 22
    {4, 12, 11},            // 23
    {1, 8, 6, 3},           // 24
    {1, 6},                 // 25
    {1, 3},                 // 26
    {},                     // 27
    {3, 8},                 // 28
    {4, 12, 11},            // 29
    {},                     // 30
    {4, 12, 11},            // 31
}};
constexpr std::array<int, 32> FixedRotation = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2,
                                               0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0, 3, 0};

// Preference among equally good directions for each heading: the faced direction first.
constexpr int DirectionPreference[4][4] = {{1, 2, 3, 4}, {2, 1, 3, 4}, {3, 1, 2, 4}, {4, 1, 2, 3}};

// Counts the situation met at a newly reached position. The history keeps the codes in its 999 slots;
// once they are all taken, the newest code replaces the one in the last slot, so the last entry always
// names the situation the robot was last in (the one gene recovery rewrites and the step log shows).
void CountSituation(SharedState& s, int code) {
  Increment(s.GeneStats[code]);
  const int used = s.SituationHistoryCount < 0 ? 0 : s.SituationHistoryCount;
  if (used < HistorySlots) {
    s.SituationHistory[used] = code;
    s.SituationHistoryCount = used + 1;
  } else {
    s.SituationHistory[LastHistorySlot] = code;
    s.SituationHistoryCount = HistorySlots;
  }
}

// The gene that recovery rewrites: that of the last counted situation. Before any situation has been
// counted in this run (the cycle arose under another method), the robot's present situation is taken.
int LastSituation(const Advisor& advisor) {
  const SharedState& s = advisor.S;
  if (s.SituationHistoryCount >= 1) {
    const int last = s.SituationHistoryCount > HistorySlots ? LastHistorySlot : s.SituationHistoryCount - 1;
    const int code = s.SituationHistory[last];
    if (code >= 0 && code < 32) return code;
  }
  return advisor.knowledge().ComputeSituationCode(s.Robot.x, s.Robot.y);
}

// Turn toward the best direction, or use the knowledge base when the robot already faces it.
void KnowledgeStep(Advisor& advisor, Cell target, bool temporary) {
  SharedState& s = advisor.S;
  advisor.explanation().Clear();
  AddHeadingSentence(advisor);
  const int code = advisor.knowledge().ComputeSituationCode(s.Robot.x, s.Robot.y);
  advisor.explanation().Add(Message{MessageId::InSituation, {code}});
  const int d = advisor.BestDirection(target.x, target.y);
  if (d >= 1 && d <= 4) {
    const float distance = static_cast<float>(CellDistance(Neighbour(s.Robot, d), target));
    if (temporary)
      advisor.explanation().Add(Message{MessageId::BestDirectionToTemporaryGoal, {d, target, DistanceValue{distance}}});
    else
      advisor.explanation().Add(Message{MessageId::BestDirectionToGoal, {d, DistanceValue{distance}}});
  }
  if (d == s.Heading) {
    // A gene from a file may be any integer; the maneuver number wraps as a 32-bit integer would.
    const int gene = s.Genotype[code];
    s.PendingManeuver = static_cast<int32_t>(100LL + gene);
    advisor.explanation().Add(Message{MessageId::UseKnowledge, {s.PendingManeuver}});
    if (gene < 1 || gene > 12) {
      // Such a maneuver moves nothing, so an automatic run would suggest it again at every tick.
      advisor.events().StopAutoStepping();
      advisor.host().Notify(msg::GeneNotAManeuver(code, gene));
    }
  } else {
    advisor.explanation().Add(Message{MessageId::TurnFirst});
    s.PendingManeuver = d;
  }
}

// Gene recovery: rewrites the gene of the last counted situation by rotation or at random.
void RewriteGene(Advisor& advisor, bool atRandom) {
  SharedState& s = advisor.S;
  const int g = LastSituation(advisor);
  advisor.explanation().Add(Message{atRandom ? MessageId::RandomizingGene : MessageId::RotatingGene, {g}});
  s.Genotype[g] = atRandom ? advisor.RandomGene() : advisor.RotateGene(g);
  Increment(s.GeneModificationCount);
  advisor.controls().SetText(Ctl::ModifyAmmountLabel,
                             advisor.explanation().Words(msg::ModificationCount(s.GeneModificationCount)));
  s.CycleDetected = 0;
  s.PendingManeuver = NoMove;
}

void RecoverFromCycle(Advisor& advisor) {
  switch (advisor.S.RecoveryMethod) {
    case 0:
      advisor.events().StopAutoStepping();
      advisor.host().Notify(msg::NoRecovery);
      break;
    case 1: RewriteGene(advisor, false); break;
    case 2: RewriteGene(advisor, true); break;
    case 3: EnterTemporaryGoalMode(advisor); break;
    default: break;  // no such method: the cycle stays reported and nothing else happens
  }
}
}  // namespace

int Advisor::BestDirection(int tx, int ty) const {
  if (S.Heading < 1 || S.Heading > 4) return 0;
  float distance[5] = {};
  for (int d = North; d <= West; ++d) distance[d] = static_cast<float>(CellDistance(Neighbour(S.Robot, d), {tx, ty}));
  float m = 15.0f;
  for (int d = North; d <= West; ++d)
    if (distance[d] < m) m = distance[d];
  for (int d : DirectionPreference[S.Heading - 1])
    if (distance[d] == m) return d;
  return 0;
}

int Advisor::RotateGene(int code) {
  if (code < 0 || code >= 32) return RandomGene();
  if (FixedRotation[code] != 0) return FixedRotation[code];
  const std::vector<int>& cycle = RotationCycles[code];
  for (size_t i = 0; i < cycle.size(); ++i)
    if (cycle[i] == S.Genotype[code]) return cycle[(i + 1) % cycle.size()];
  return RandomGene();
}

int Advisor::RandomGene() { return Random(12) + 1; }

void Advisor::SuggestGenotypeStep() {
  RunDeadEndDetectors(*this);
  if (StopAtGoal(*this)) return;
  ReportEnclosedRobot(*this);
  ReportStepLimit(*this);
  events().ArmAutoStepTimers();
  const Cell robot = S.Robot;

  if (S.TemporaryGoalActive && S.CycleDetected) {
    ReactToCycleWhileSteering(*this);
    return;
  }
  if (S.TemporaryGoalActive && !S.CycleDetected && SteerToTemporaryGoal(*this, [&] {
        S.PendingManeuver = NoManeuver;
        painter().DrawSituationPicture(knowledge().ComputeSituationCode(robot.x, robot.y));
        KnowledgeStep(*this, S.TemporaryGoal, true);
      }))
    return;

  // Toward the goal.
  const double toGoal = CellDistance(robot, S.Goal);
  if (toGoal == 1) {
    explanation().Add(Message{MessageId::OneStepFromGoal});
    StepIntoAdjacentTarget(S.Goal.x, S.Goal.y);
  } else if (S.CycleDetected) {
    explanation().Add(Message{MessageId::CycleOccurred});
    RecoverFromCycle(*this);
  } else if (toGoal > 1) {
    S.PendingManeuver = NoManeuver;
    painter().DrawSituationPicture(knowledge().ComputeSituationCode(robot.x, robot.y));
    if (S.StepExecuted) {
      S.StepExecuted = 0;
      CountSituation(S, knowledge().ComputeSituationCode(robot.x, robot.y));
    }
    KnowledgeStep(*this, S.Goal, false);
  }
}

}  // namespace tobrik
