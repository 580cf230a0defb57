// What the genotype, gradient and temporary-goal strategies share on the way to a temporary goal:
// stepping into it from next door and arriving, and a cycle near it or away from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdvisorHelpers.h"
#include "advisor/Strategies.h"

namespace tobrik::test {
namespace {

const std::string OneStepFromTemporaryGoal =
    "Nachádzam sa jeden krok od dočasného cieľa, navrhujem vôsť do dočasného cieľa.";

// The method's name in the batch, as the strategy table gives it.
std::string MethodName(int method) {
  const Strategy* strategy = StrategyOf(method);
  return strategy ? strategy->batchName : "method_" + std::to_string(method);
}

// Robot at (5, 5) facing north on a fresh map, steering to an active temporary goal.
void SteeringFrom55(Program& p, int method, Cell temporary, int count) {
  p.S().PrimaryMethod = method;
  p.S().StepCount = 5;
  p.S().Robot = {5, 5};
  p.S().TemporaryGoalActive = 1;
  p.S().TemporaryGoal = temporary;
  p.S().TemporaryGoalCount = count;
}

// ---- next to the temporary goal, then on it ----------------------------------------------------------
struct ArrivalCase {
  int method;
  Cell temporary;
  int count;
  int move;
};

void PrintTo(const ArrivalCase& c, std::ostream* os) {
  *os << MethodName(c.method) << " to " << ::testing::PrintToString(c.temporary) << " moves " << c.move;
}

class TemporaryGoalArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(TemporaryGoalArrival, StepsIntoItThenGivesItUp) {
  const ArrivalCase& c = GetParam();
  Program p;
  SteeringFrom55(p, c.method, c.temporary, c.count);
  p.core.advisor.RunSelectedStrategy();
  EXPECT_EQ(p.form.Memo(), (std::vector<std::string>{"Je zvolený náhradný cieľ " + std::to_string(c.temporary.x) + "," +
                                                         std::to_string(c.temporary.y),
                                                     OneStepFromTemporaryGoal}));
  EXPECT_EQ(p.S().PendingManeuver, c.move);
  EXPECT_EQ(p.S().TemporaryGoalActive, 1);

  p.S().Robot = c.temporary;
  p.core.advisor.RunSelectedStrategy();
  EXPECT_EQ(p.form.Memo(), std::vector<std::string>{"Robot dorazil do dočasného cieľa."});
  EXPECT_EQ(p.S().PendingManeuver, NoMove);
  EXPECT_EQ(p.S().TemporaryGoalActive, 0);
  EXPECT_EQ(p.S().TemporaryGoalCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Strategies, TemporaryGoalArrival,
                         ::testing::Values(ArrivalCase{1, {5, 6}, 2, MoveNorth}, ArrivalCase{2, {6, 5}, 3, MoveEast}),
                         [](const auto& info) { return MethodName(info.param.method); });

// ---- a cycle next to the temporary goal: the robot is sent into it, the cycle stays -----------------
struct CycleNearCase {
  int method;
  Cell temporary;
  std::vector<std::string> memo;  // the last lines of the explanation
  int move;
  int activeAfter;  // -1: the strategy keeps no such flag
};

void PrintTo(const CycleNearCase& c, std::ostream* os) {
  *os << MethodName(c.method) << " next to " << ::testing::PrintToString(c.temporary) << " moves " << c.move;
}

class CycleNextToTheTemporaryGoal : public ::testing::TestWithParam<CycleNearCase> {};

TEST_P(CycleNextToTheTemporaryGoal, StepsIntoIt) {
  const CycleNearCase& c = GetParam();
  Program p;
  SteeringFrom55(p, c.method, c.temporary, 0);
  p.S().CycleDetected = 1;
  p.core.advisor.RunSelectedStrategy();
  EXPECT_EQ(LastLines(p, c.memo.size()), c.memo);
  EXPECT_EQ(p.S().PendingManeuver, c.move);
  if (c.activeAfter >= 0) {
    EXPECT_EQ(p.S().TemporaryGoalActive, c.activeAfter);
  }
  EXPECT_EQ(p.S().CycleDetected, 1);  // for the next request
}

INSTANTIATE_TEST_SUITE_P(Strategies, CycleNextToTheTemporaryGoal,
                         ::testing::Values(CycleNearCase{1, {4, 5}, {OneStepFromTemporaryGoal}, MoveWest, 0},
                                           // The temporary-goal strategy explains nothing else.
                                           CycleNearCase{3, {5, 4}, {OneStepFromTemporaryGoal}, MoveSouth, -1}),
                         [](const auto& info) { return MethodName(info.param.method); });

// ---- a cycle two cells from the temporary goal: another one is chosen --------------------------------
struct CycleAwayCase {
  int method;
  int countBefore;
  std::vector<std::string> memo;  // the last lines of the explanation
  bool whole;                     // and nothing before them
  int countAfter;
};

void PrintTo(const CycleAwayCase& c, std::ostream* os) {
  *os << MethodName(c.method) << " with " << c.countBefore << " temporary goals so far";
}

class CycleAwayFromTheTemporaryGoal : public ::testing::TestWithParam<CycleAwayCase> {};

// Metric 1: of the two frontier cells next to the start, the first in scan order, (1, 2).
TEST_P(CycleAwayFromTheTemporaryGoal, ChoosesAnother) {
  const CycleAwayCase& c = GetParam();
  Program p;
  SteeringFrom55(p, c.method, {5, 7}, c.countBefore);
  p.S().CycleDetected = 1;
  p.core.advisor.RunSelectedStrategy();
  EXPECT_EQ(c.whole ? p.form.Memo() : LastLines(p, c.memo.size()), c.memo);
  EXPECT_EQ(p.S().TemporaryGoal, (Cell{1, 2}));
  EXPECT_EQ(p.S().TemporaryGoalCount, c.countAfter);
  EXPECT_EQ(p.S().TemporaryGoalActive, 1);
  EXPECT_EQ(p.S().CycleDetected, 0);
  EXPECT_EQ(p.S().PendingManeuver, NoMove);
}

INSTANTIATE_TEST_SUITE_P(
    Strategies, CycleAwayFromTheTemporaryGoal,
    ::testing::Values(
        // The genotype strategy leaves what the explanation held before.
        CycleAwayCase{1, 0, {"Je zvolený náhradný cieľ 5,7", "Nastavujem nový dočasný cieľ 1,2"}, false, 1},
        CycleAwayCase{2, 1, {"Je zvolený náhradný cieľ 5,7", "Nastavujem nový dočasný cieľ 1,2"}, true, 2},
        // The temporary-goal strategy also names the new one as the goal it now steers to.
        CycleAwayCase{
            3,
            1,
            {"Je zvolený náhradný cieľ 5,7", "Je zvolený nový náhradný cieľ 1,2", "Nastavujem nový dočasný cieľ 1,2"},
            true,
            2}),
    [](const auto& info) { return MethodName(info.param.method); });

}  // namespace
}  // namespace tobrik::test
