// Whole automatic runs in the model on many random mazes, under every method with its recovery and
// metric variants, both with and without the dead-end detectors. After every tick of the run (one
// executed step and one suggestion) the run must be sound: both rings are walls, the robot and the
// goal stand in the interior, every cell holds a code it can hold, the step log has a row for every
// recorded step; and every run stops by itself within a bound.
#include <gtest/gtest.h>

#include <random>

#include "AdvisorHelpers.h"
#include "advisor/Strategies.h"

namespace tobrik::test {
namespace {

struct RunConfig {
  int method, recovery, metric;
};

std::string Name(const ::testing::TestParamInfo<RunConfig>& info) {
  const RunConfig& c = info.param;
  return "Method" + std::to_string(c.method) + "Recovery" + std::to_string(c.recovery) + "Metric" +
         std::to_string(c.metric);
}

constexpr int MazesPerConfig = 120;
// A run makes at most a little over 500 steps before the step limit stops it, and a step takes at
// most a turn, a suggestion that moves nothing and the move: far fewer ticks than this.
constexpr int TickBound = 3000;

void ExpectSound(const Program& p, const std::string& where) {
  const SharedState& s = p.core.S;
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) {
      const int world = s.WorldGrid[x][y], map = s.RobotMap[x][y];
      if (!InInterior(x, y)) {
        ASSERT_EQ(world, Obstacle) << where << " true maze ring at " << x << "," << y;
        ASSERT_EQ(map, Obstacle) << where << " robot's map ring at " << x << "," << y;
      }
      ASSERT_TRUE(world == Free || world == Obstacle) << where << " true maze " << world << " at " << x << "," << y;
      ASSERT_TRUE(map == Unmapped || map == Free || map == Obstacle || map == VirtualObstacle)
          << where << " robot's map " << map << " at " << x << "," << y;
    }
  ASSERT_TRUE(InInterior(s.Robot.x, s.Robot.y)) << where << " robot " << CellText(s.Robot);
  ASSERT_TRUE(InInterior(s.Goal.x, s.Goal.y)) << where << " goal " << CellText(s.Goal);
  ASSERT_EQ(s.WorldGrid[s.Robot.x][s.Robot.y], Free) << where << " robot in a wall";
  ASSERT_EQ(static_cast<size_t>(s.StepCount), p.form.Log().size()) << where;
  ASSERT_TRUE(s.CycleWindowLength >= 0 && s.CycleWindowLength <= s.StepCount) << where;
}

class InvariantRuns : public ::testing::TestWithParam<RunConfig> {};

TEST_P(InvariantRuns, EveryTickLeavesASoundRunAndEveryRunStops) {
  static constexpr Ctl recoveries[] = {Ctl::RecoveryMethod0, Ctl::RecoveryMethod1, Ctl::RecoveryMethod2,
                                       Ctl::RecoveryMethod3};
  static constexpr Ctl metrics[] = {Ctl::Metrics1, Ctl::Metrics2, Ctl::Metrics3, Ctl::Metrics4};
  const RunConfig& config = GetParam();
  std::mt19937 rng(1000 * config.method + 100 * config.recovery + config.metric);
  for (int maze = 0; maze < MazesPerConfig; ++maze) {
    const uint32_t seed = rng();
    Program p(seed);
    p.form.SetPicturesEnabled(false);
    // Obstacles 0..45; a goal anywhere but the start cell; the detectors on for every other maze.
    Cell goal{static_cast<int>(rng() % 11) + 1, static_cast<int>(rng() % 11) + 1};
    if (goal == Cell{1, 1}) goal = {11, 11};
    p.core.EditField(Ctl::XDestinationEdit, std::to_string(goal.x));
    p.core.EditField(Ctl::YDestinationEdit, std::to_string(goal.y));
    p.core.EditField(Ctl::ObstacleAmmountEdit, std::to_string(rng() % 46));
    p.core.Click(Ctl::GenerateModelButton);
    p.core.Click(StrategyOf(config.method)->radioButton);
    p.core.Click(recoveries[config.recovery]);
    p.core.Click(metrics[config.metric - 1]);
    if (maze % 2) {
      p.core.Click(Ctl::BlindHolesCheckBox);
      p.core.Click(Ctl::ZonesCheckBox);
    }
    p.core.Click(Ctl::AutoStepCheckBox);
    const std::string where = "maze " + std::to_string(maze) + " (seed " + std::to_string(seed) + ")";
    p.core.Click(Ctl::SuggestStep);
    ExpectSound(p, where);
    int ticks = 0;
    for (; p.form.TimerEnabled(Timer::AutoStepTimer) && ticks < TickBound; ++ticks) {
      p.form.Advance(p.form.TimerInterval(Timer::AutoStepTimer));
      ASSERT_NO_FATAL_FAILURE(ExpectSound(p, where + " tick " + std::to_string(ticks)));
    }
    ASSERT_FALSE(p.form.TimerEnabled(Timer::AutoStepTimer)) << where << " still runs after " << ticks << " ticks";
  }
}

// The genotype method on genes that may name no maneuver (a file may hold any integer, and so may a
// gene set directly): every run still stops by itself, under every recovery. A gene outside 1..12
// stops the run at the first suggestion of it.
TEST(InvariantRunsAnyGenotype, EveryRunStops) {
  static constexpr Ctl recoveries[] = {Ctl::RecoveryMethod0, Ctl::RecoveryMethod1, Ctl::RecoveryMethod2,
                                       Ctl::RecoveryMethod3};
  std::mt19937 rng(77);
  for (int maze = 0; maze < 4 * MazesPerConfig; ++maze) {
    const uint32_t seed = rng();
    Program p(seed);
    p.form.SetPicturesEnabled(false);
    p.core.EditField(Ctl::ObstacleAmmountEdit, std::to_string(rng() % 41));
    p.core.Click(Ctl::GenerateModelButton);
    // Genes drawn from -2..15; about one maze in four keeps every gene in 1..12.
    const bool valid = maze % 4 == 0;
    for (int& gene : p.S().Genotype) gene = valid ? static_cast<int>(rng() % 12) + 1 : static_cast<int>(rng() % 18) - 2;
    p.core.Click(Ctl::PrimaryMethod1);
    p.core.Click(recoveries[maze % 4]);
    p.core.Click(Ctl::AutoStepCheckBox);
    const std::string where = "maze " + std::to_string(maze) + " (seed " + std::to_string(seed) + ")";
    p.core.Click(Ctl::SuggestStep);
    int ticks = 0;
    for (; p.form.TimerEnabled(Timer::AutoStepTimer) && ticks < TickBound; ++ticks) {
      p.form.Advance(p.form.TimerInterval(Timer::AutoStepTimer));
      ASSERT_NO_FATAL_FAILURE(ExpectSound(p, where + " tick " + std::to_string(ticks)));
    }
    ASSERT_FALSE(p.form.TimerEnabled(Timer::AutoStepTimer)) << where << " still runs after " << ticks << " ticks";
  }
}

// Every method of the strategy table, with the recoveries it may run under: none for a method
// without recovery; every one; or "Nepoužívať", "Voľba dočasného cieľa" and "Rotácia génov", which
// may be left selected from another method and which the method turns into the temporary goal.
// Every metric where the metric is read: under the temporary-goal recovery, or by a method without
// recovery that has a metric.
std::vector<RunConfig> Configs() {
  std::vector<RunConfig> configs;
  for (const Strategy& s : Strategies()) {
    std::vector<int> recoveries;
    switch (s.recovery) {
      case RecoveryChoice::Hidden: recoveries = {0}; break;
      case RecoveryChoice::Any: recoveries = {0, 1, 2, 3}; break;
      case RecoveryChoice::TemporaryGoalOnly: recoveries = {0, 1, 3}; break;
    }
    // Under every recovery with the first metric first, then the other metrics where they count.
    for (int recovery : recoveries) configs.push_back({s.method, recovery, 1});
    for (int recovery : recoveries)
      if (s.metrics && (recovery == 3 || s.recovery == RecoveryChoice::Hidden))
        for (int metric = 2; metric <= 4; ++metric) configs.push_back({s.method, recovery, metric});
  }
  return configs;
}

INSTANTIATE_TEST_SUITE_P(AllMethods, InvariantRuns, ::testing::ValuesIn(Configs()), Name);

}  // namespace
}  // namespace tobrik::test
