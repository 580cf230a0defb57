// What every strategy shares: the dispatch, the goal reached, the step limit and the arming of
// automatic stepping; and requests on positions that only a hand-set state reaches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AdvisorHelpers.h"
#include "advisor/Strategies.h"

namespace tobrik::test {
namespace {

const std::string StepLimit = "Robot nedorazil do cieľa ani po 500 krokoch, algoritmus je pravdepodobne príliš slabý.";

class EveryStrategy : public ::testing::TestWithParam<int> {};

TEST_P(EveryStrategy, RobotOnTheGoalEndsTheRequest) {
  Program p;
  p.S().PrimaryMethod = GetParam();
  p.S().Robot = p.S().Goal;
  p.S().PendingManeuver = 42;
  p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
  p.core.advisor.SuggestStep();
  EXPECT_EQ(p.form.Memo(), std::vector<std::string>{"Robot sa nachádza v cieli"});
  ASSERT_FALSE(p.Notices().empty());
  EXPECT_EQ(p.Notices().back(), "Robot dorazil do cieľa.");
  EXPECT_FALSE(p.form.Checked(Ctl::AutoStepCheckBox));
  EXPECT_EQ(p.S().PendingManeuver, 42);
}

TEST_P(EveryStrategy, StepLimitFrom501OnAndTheSuggestionStillComes) {
  for (int steps : {500, 501, 998, 999, 5000}) {
    Program p;
    p.S().PrimaryMethod = GetParam();
    p.S().StepCount = steps;
    p.S().Robot = {5, 5};
    p.S().PendingManeuver = 0;
    p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
    // The program method's program: it answers every request with a step north.
    p.core.ChooseProgram("sh -c 'while read l; do [ \"$l\" = end ] && echo \"move 1\"; done'", 5000);
    p.core.advisor.SuggestStep();
    p.form.DeliverReplies();  // its answer
    EXPECT_EQ(Contains(p.Notices(), StepLimit), steps > 500) << steps;
    EXPECT_EQ(p.form.Checked(Ctl::AutoStepCheckBox), steps <= 500) << steps;
    EXPECT_EQ(p.form.TimerEnabled(Timer::AutoStepTimer), steps <= 500) << steps;
    EXPECT_NE(p.S().PendingManeuver, 0) << steps;
  }
}

std::vector<int> Methods() {
  std::vector<int> methods;
  for (const Strategy& s : Strategies()) methods.push_back(s.method);
  return methods;
}

INSTANTIATE_TEST_SUITE_P(Methods, EveryStrategy, ::testing::ValuesIn(Methods()),
                         [](const auto& info) { return "method_" + std::to_string(info.param); });

TEST(Dispatch, OnlyTheSelectedStrategyRunsAfterTheMapRefresh) {
  Program p;
  p.core.Click(Ctl::PrimaryMethod2);
  p.S().Robot = {5, 5};
  p.S().StepCount = 7;
  p.core.advisor.SuggestStep();
  EXPECT_EQ(p.form.Text(Ctl::StepCounterLabel), "7");
  EXPECT_EQ(p.form.Memo(),
            (std::vector<std::string>{"Robot je orientovaný na sever",
                                      "Navrhujem ísť na sever, takto sa priblížim k cieľu najviac ako je to možné."}));
  EXPECT_EQ(p.S().SituationHistoryCount, 0);  // the genotype strategy did not run
}

TEST(Dispatch, AnUnknownMethodRunsNothing) {
  Program p;
  p.S().PrimaryMethod = 7;
  p.form.MemoAdd("before");
  p.core.advisor.RunSelectedStrategy();
  EXPECT_EQ(p.form.Memo().back(), "before");
  EXPECT_EQ(p.S().PendingManeuver, 0);
}

TEST(Dispatch, ARequestArmsAutomaticSteppingInTheModel) {
  Program p;
  p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
  p.core.MoveTrack(4000);
  p.core.advisor.SuggestStep();
  EXPECT_TRUE(p.form.TimerEnabled(Timer::AutoStepTimer));
  EXPECT_EQ(p.form.TimerInterval(Timer::AutoStepTimer), 1000);
  EXPECT_FALSE(p.form.TimerEnabled(Timer::AutoStepTimerReal));
}

TEST(StepIntoAdjacentTarget, TheMoveIntoEachNeighbourAndNothingElse) {
  Program p;
  p.S().Robot = {5, 5};
  const std::pair<Cell, int> cases[] = {
      {{6, 5}, MoveEast}, {{5, 6}, MoveNorth}, {{4, 5}, MoveWest}, {{5, 4}, MoveSouth}};
  for (auto [target, move] : cases) {
    p.S().PendingManeuver = 0;
    p.core.advisor.StepIntoAdjacentTarget(target.x, target.y);
    EXPECT_EQ(p.S().PendingManeuver, move);
  }
  p.S().PendingManeuver = 7;
  for (Cell far : {Cell{6, 6}, Cell{5, 5}, Cell{99, 99}}) {
    p.core.advisor.StepIntoAdjacentTarget(far.x, far.y);
    EXPECT_EQ(p.S().PendingManeuver, 7);
  }
}

// Positions that only a hand-set state reaches: the robot on the ring or beyond the grid, temporary
// goals and goals that are no cells, counters beyond their arrays. No request may read or write outside
// the grid or the histories. The arrays lie next to each other in SharedState, so a write past the end
// of one lands in its neighbour: after every request each field is checked against what a request may
// do to it. A read outside an array aborts the sanitizer build, whose containers are bounds-checked.
struct OddState {
  const char* name;
  Cell robot, goal, temporary;
  int steps, situations;
};

std::ostream& operator<<(std::ostream& os, const OddState& c) { return os << c.name; }

bool IsMapCode(int code) { return code == Unmapped || code == Free || code == Obstacle || code == VirtualObstacle; }

// What one request may have changed between before and after, and nothing more.
void ExpectOnlyWhatARequestChanges(const SharedState& before, const SharedState& after) {
  EXPECT_EQ(after.WorldGrid, before.WorldGrid);  // the true maze is never written
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) {
      const int was = before.RobotMap[x][y], is = after.RobotMap[x][y];
      // The detectors only mark interior cells as virtual obstacles.
      if (is != was) {
        EXPECT_TRUE(InInterior(x, y) && is == VirtualObstacle) << "map cell " << x << "," << y;
      }
      EXPECT_TRUE(IsMapCode(is)) << "map cell " << x << "," << y << " holds " << is;
    }
  EXPECT_EQ(after.Goal, before.Goal);
  EXPECT_EQ(after.Robot, before.Robot);
  EXPECT_EQ(after.Heading, before.Heading);
  EXPECT_EQ(after.StepCount, before.StepCount);
  EXPECT_EQ(after.CycleWindowLength, before.CycleWindowLength);
  EXPECT_EQ(after.PrimaryMethod, before.PrimaryMethod);
  EXPECT_LE(after.StepExecuted, 1);  // the genotype strategy clears it once it has counted the situation
  EXPECT_EQ(after.LinkPhase, before.LinkPhase);
  EXPECT_EQ(after.PositionHistory, before.PositionHistory);
  EXPECT_EQ(0, std::memcmp(after.DistanceHistory.data(), before.DistanceHistory.data(), sizeof before.DistanceHistory));
  // Gene recovery rewrites at most one gene, with a maneuver of the catalogue; the statistics count
  // at most one situation, and the history takes at most one code of a situation.
  int genes = 0, stats = 0, codes = 0;
  for (size_t g = 0; g < before.Genotype.size(); ++g) {
    if (after.Genotype[g] != before.Genotype[g]) {
      ++genes;
      EXPECT_TRUE(after.Genotype[g] >= 1 && after.Genotype[g] <= 12) << "gene " << g << " " << after.Genotype[g];
    }
    if (after.GeneStats[g] != before.GeneStats[g]) {
      ++stats;
      EXPECT_EQ(after.GeneStats[g], before.GeneStats[g] + 1) << "statistics of situation " << g;
    }
  }
  for (size_t i = 0; i < before.SituationHistory.size(); ++i)
    if (after.SituationHistory[i] != before.SituationHistory[i]) {
      ++codes;
      EXPECT_TRUE(after.SituationHistory[i] >= 0 && after.SituationHistory[i] < 32) << "history slot " << i;
    }
  EXPECT_LE(genes, 1);
  EXPECT_LE(stats, 1);
  EXPECT_LE(codes, 1);
  if (after.SituationHistoryCount != before.SituationHistoryCount) {
    EXPECT_GE(after.SituationHistoryCount, 1);
    EXPECT_LE(after.SituationHistoryCount, HistorySlots);
  }
  // A temporary goal, when one is chosen, is an interior cell or none at all.
  if (!(after.TemporaryGoal == before.TemporaryGoal)) {
    EXPECT_TRUE(InInterior(after.TemporaryGoal.x, after.TemporaryGoal.y) || after.TemporaryGoal == NoTemporaryGoal)
        << ::testing::PrintToString(after.TemporaryGoal);
  }
  EXPECT_LE(after.CycleDetected, 1);
  EXPECT_LE(after.TemporaryGoalActive, 1);
  EXPECT_GE(after.TemporaryGoalCount, 0);
}

class OddStates : public ::testing::TestWithParam<OddState> {};

TEST_P(OddStates, EveryStrategyAndRecoveryStaysWithinItsArrays) {
  const OddState& c = GetParam();
  // Each recovery method goes with one metric: together they cover both lists.
  for (const Strategy& strategy : Strategies())
    for (int recovery = 0; recovery <= 3; ++recovery)
      for (int flags = 0; flags < 4; ++flags) {
        const int method = strategy.method;
        SCOPED_TRACE("method " + std::to_string(method) + " recovery " + std::to_string(recovery) + " flags " +
                     std::to_string(flags));
        Program p;
        p.S().PrimaryMethod = method;
        p.S().RecoveryMethod = recovery;
        p.S().Metrics = recovery + 1;
        p.S().Robot = c.robot;
        p.S().Goal = c.goal;
        p.S().TemporaryGoal = c.temporary;
        p.S().StepCount = c.steps;
        p.S().SituationHistoryCount = c.situations;
        p.S().TemporaryGoalCount = 5;
        p.S().CycleDetected = flags & 1;
        p.S().TemporaryGoalActive = (flags >> 1) & 1;
        for (int request = 0; request < 3; ++request) {
          const SharedState before = p.S();
          p.core.advisor.RunSelectedStrategy();
          ExpectOnlyWhatARequestChanges(before, p.S());
          if (::testing::Test::HasFailure()) return;
        }
      }
}

INSTANTIATE_TEST_SUITE_P(Table, OddStates,
                         ::testing::Values(OddState{"robot_on_the_ring_corner", {0, 0}, {11, 11}, {11, 11}, 3, 0},
                                           OddState{"robot_on_the_east_ring", {12, 6}, {11, 11}, {11, 6}, 3, 998},
                                           OddState{"robot_beyond_the_grid", {-4, 30}, {11, 11}, {5, 5}, 0, 999},
                                           OddState{"temporary_goal_not_a_cell", {5, 5}, {11, 11}, {50, -2}, 1, 5000},
                                           OddState{"no_temporary_goal", {5, 5}, {11, 11}, {99, 99}, 999, -3},
                                           OddState{"goal_beyond_the_grid", {5, 5}, {40, 40}, {99, 99}, 1200, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tobrik::test
