// The batch comparison (tobrik-cli --batch): the shortest path that the step counts are measured
// against, the reading of why a run stopped, the configurations, and whole runs and charts.
#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <filesystem>
#include <sstream>

#include "AdvisorHelpers.h"
#include "console/Batch.h"

namespace tobrik::test {
namespace {
using namespace batch;

Grid OpenMaze() {
  Grid g{};
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) g[x][y] = InInterior(x, y) ? Free : Obstacle;
  return g;
}

TEST(BatchShortestPath, CountsStepsAroundWallsAndFindsNoneWhenCutOff) {
  Grid g = OpenMaze();
  EXPECT_EQ(ShortestPath(g, {1, 1}, {11, 11}), 20);
  EXPECT_EQ(ShortestPath(g, {1, 1}, {1, 1}), 0);
  // A wall across row 6 with its only gap at x = 11: from (1, 1) to (1, 11) the path goes round it.
  for (int x = 1; x <= 10; ++x) g[x][6] = Obstacle;
  EXPECT_EQ(ShortestPath(g, {1, 1}, {1, 11}), 10 + 10 + 10);
  g[11][6] = Obstacle;
  EXPECT_EQ(ShortestPath(g, {1, 1}, {1, 11}), std::nullopt);
  // A goal on an obstacle, or a start on one, has no path.
  EXPECT_EQ(ShortestPath(g, {1, 1}, {5, 6}), std::nullopt);
  EXPECT_EQ(ShortestPath(g, {5, 6}, {1, 1}), std::nullopt);
}

struct StopCase {
  std::vector<MessageId> notices;
  StopReason reason;
};

void PrintTo(const StopCase& c, std::ostream* os) {
  *os << ReasonName(c.reason) << " from message identifiers {";
  for (MessageId id : c.notices) *os << ' ' << static_cast<int>(id);
  *os << " }";
}

class BatchStopReason : public ::testing::TestWithParam<StopCase> {};

TEST_P(BatchStopReason, TheFirstStoppingMessageDecides) {
  EXPECT_EQ(ClassifyStop(GetParam().notices), GetParam().reason);
}

using enum MessageId;
INSTANTIATE_TEST_SUITE_P(
    Messages, BatchStopReason,
    ::testing::Values(StopCase{{RobotReachedGoal}, StopReason::Goal},
                      StopCase{{StepLimit, StepLimit}, StopReason::StepLimit},
                      StopCase{{RobotEnclosed}, StopReason::Enclosed},
                      StopCase{{NoRecovery}, StopReason::CycleWithoutRecovery},
                      StopCase{{NoTemporaryGoal, NoTemporaryGoalInMaze}, StopReason::NoTemporaryGoal},
                      // The temporary-goal strategy's report of a map without a temporary goal, on its
                      // own and after the enclosed robot's message of the same text in the same request.
                      StopCase{{NoTemporaryGoalInMaze}, StopReason::NoTemporaryGoal},
                      StopCase{{RobotEnclosed, NoTemporaryGoalInMaze}, StopReason::NoTemporaryGoal},
                      StopCase{{StepLimit, RobotReachedGoal}, StopReason::StepLimit},
                      StopCase{{NothingSuggested}, StopReason::Other},
                      StopCase{{GeneNotAManeuver}, StopReason::Other},
                      StopCase{{}, StopReason::Other}),
    [](const auto& info) {
      std::string reason(ReasonName(info.param.reason));
      std::replace(reason.begin(), reason.end(), '-', '_');
      return std::to_string(info.index) + "_" + reason;
    });

TEST(BatchConfig, NamesAndNumbersReadBackAsNames) {
  const auto byName = ParseConfig("gradient/temporary/middle/detectors-off");
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->method, 2);
  EXPECT_EQ(byName->recovery, 3);
  EXPECT_EQ(byName->metric, 3);
  EXPECT_FALSE(byName->detectors);
  const auto byNumber = ParseConfig("0/2/4/on");
  ASSERT_TRUE(byNumber);
  EXPECT_EQ(byNumber->Name(), "random/random/random/detectors-on");
  for (const char* bad : {"", "genotype", "genotype/rotation/robot", "genotype/rotation/robot/yes", "4/0/1/on",
                          "1/0/0/on", "1/0/5/on", "genotype/rotation/robot/on/extra", "1/0/1x/on"})
    EXPECT_FALSE(ParseConfig(bad)) << bad;
}

TEST(BatchRun, RunsUntilTheRunStopsAndSaysWhy) {
  // An open maze: the gradient goes straight to the goal in as many steps as the shortest path.
  const auto open = MakeMaze(5, 0, {11, 11});
  ASSERT_TRUE(open);
  EXPECT_EQ(open->shortest, 20);
  const RunResult straight = RunOne(*ParseConfig("gradient/temporary/robot/on"), *open, {11, 11}, 2000);
  EXPECT_EQ(straight.reason, StopReason::Goal);
  EXPECT_EQ(straight.steps, 20);
  EXPECT_EQ(straight.firstNotice, "Robot dorazil do cieľa.");

  // The random walk is bounded by the step limit or by the timer ticks given to it.
  const RunResult bounded = RunOne(*ParseConfig("random/none/robot/on"), *open, {11, 11}, 30);
  EXPECT_EQ(bounded.reason, StopReason::Other);
  EXPECT_EQ(bounded.ticks, 30);
  EXPECT_EQ(bounded.steps, 30);
}

TEST(BatchRun, TheSameSeedGivesTheSameMazeAndRun) {
  const auto a = MakeMaze(77, 30, {9, 10});
  const auto b = MakeMaze(77, 30, {9, 10});
  ASSERT_EQ(a.has_value(), b.has_value());
  if (!a) GTEST_SKIP() << "maze 77 has no reachable goal";
  EXPECT_EQ(a->shortest, b->shortest);
  const Config genotype = *ParseConfig("genotype/random/robot/on");
  const RunResult first = RunOne(genotype, *a, {9, 10}, 2000), second = RunOne(genotype, *b, {9, 10}, 2000);
  EXPECT_EQ(first.reason, second.reason);
  EXPECT_EQ(first.steps, second.steps);
  EXPECT_EQ(first.geneModifications, second.geneModifications);
}

TEST(BatchCommand, RejectsBadOptionsAndWritesAChartThatLoads) {
  std::ostringstream out, err;
  EXPECT_EQ(RunBatch({"--mazes", "0"}, out, err), 2);
  EXPECT_EQ(RunBatch({"--config", "genotype"}, out, err), 2);
  EXPECT_EQ(RunBatch({"--goal", "1,1"}, out, err), 2);
  EXPECT_EQ(RunBatch({"--obstacles", "10,x"}, out, err), 2);
  EXPECT_EQ(RunBatch({"--frobnicate"}, out, err), 2);

  const auto chart = std::filesystem::temp_directory_path() / "tobrik-batch-test-chart.png";
  std::filesystem::remove(chart);
  out.str("");
  ASSERT_EQ(RunBatch({"--mazes", "2", "--obstacles", "0,25", "--config", "gradient/temporary/goal/on", "--config",
                      "genotype/none/robot/off", "--chart", chart.string()},
                     out, err),
            0)
      << err.str();
  EXPECT_NE(out.str().find("gradient/temporary/goal/detectors-on"), std::string::npos);
  EXPECT_NE(out.str().find("genotype/none/robot/detectors-off"), std::string::npos);
  const QImage image(QString::fromStdString(chart.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 1000);
  EXPECT_GT(image.height(), 400);
  std::filesystem::remove(chart);
}

}  // namespace
}  // namespace tobrik::test
