// The batch comparison (tobrik-cli --batch): the shortest path that the step counts are measured
// against, the reading of why a run stopped, the configurations, and whole runs and charts.
#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "AdvisorHelpers.h"
#include "advisor/Strategies.h"
#include "console/Batch.h"
#include "console/Program.h"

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
                      // The method's program failed; a program that gives up stops for another reason.
                      StopCase{{ProgramFault}, StopReason::ProgramFault},
                      StopCase{{StepLimit, ProgramFault}, StopReason::StepLimit},
                      StopCase{{ProgramGaveUp}, StopReason::Other},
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
  std::vector<std::string> bad = {
      "",         "genotype", "genotype/rotation/robot",          "genotype/rotation/robot/yes",
      "1/0/0/on", "1/0/5/on", "genotype/rotation/robot/on/extra", "1/0/1x/on"};
  // The first number past the strategy table's methods names none.
  bad.push_back(std::to_string(Strategies().size()) + "/0/1/on");
  for (const std::string& text : bad) EXPECT_FALSE(ParseConfig(text)) << text;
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

TEST(BatchTable, ARowWithoutRunsHasNoShareAtTheGoal) {
  Summary none;
  EXPECT_EQ(TableCells("119", none)[2], "–");
  Summary half;
  const batch::Maze maze{1, 0, 0, 20};
  RunResult reached, stopped;
  reached.reason = StopReason::Goal;
  stopped.reason = StopReason::StepLimit;
  half.Add(maze, reached);
  half.Add(maze, stopped);
  EXPECT_EQ(TableCells("0", half)[2], "50.0 %");
}

struct LeftCase {
  const char* name;
  size_t runs, done;
  int secondsSinceRunsBegan;
  std::optional<double> left;
};

void PrintTo(const LeftCase& c, std::ostream* os) { *os << c.name; }

class BatchTimeLeft : public ::testing::TestWithParam<LeftCase> {};

// The runs began 10 s before now, however long the mazes took before them.
TEST_P(BatchTimeLeft, CountsOnlyTheTimeSinceTheRunsBegan) {
  const LeftCase& c = GetParam();
  const auto now = std::chrono::steady_clock::now();
  Progress progress;
  progress.runs = c.runs;
  progress.done = c.done;
  progress.runsBegan = now - std::chrono::seconds(c.secondsSinceRunsBegan);
  const auto left = SecondsLeft(progress, now);
  ASSERT_EQ(left.has_value(), c.left.has_value());
  if (left) {
    EXPECT_NEAR(*left, *c.left, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Progress, BatchTimeLeft,
                         ::testing::Values(LeftCase{"MazesStillMade", 0, 0, 0, std::nullopt},
                                           LeftCase{"NoRunFinished", 100, 0, 10, std::nullopt},
                                           LeftCase{"HalfDone", 100, 50, 10, 10.0},
                                           LeftCase{"OneOfFive", 5, 1, 10, 40.0},
                                           LeftCase{"AllDone", 100, 100, 10, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BatchProgress, CountsTheMazesGivenUpAndStampsTheRunsStart) {
  // 119 obstacles leave no path: that count's mazes are given up, and still counted as dealt with.
  Options o;
  o.configs = {*ParseConfig("gradient/temporary/robot/on")};
  o.obstacles = {0, 119};
  o.mazes = 2;
  Progress progress;
  const auto before = std::chrono::steady_clock::now();
  const Comparison c = RunComparison(o, progress);
  EXPECT_EQ(progress.mazesWanted, 4u);
  EXPECT_EQ(progress.mazesMade, 4u);
  EXPECT_EQ(c.mazes.size(), 2u);
  EXPECT_EQ(progress.runs, 2u);
  EXPECT_GT(progress.runsBegan.load(), before);
}

TEST(BatchLoadRun, StartsWithTheMemoOfANewProgram) {
  HeadlessProgram p(TOBRIK_PICTURES);
  p.Start(3, false);
  const std::vector<std::string> fresh = p.form.MemoLines();
  ASSERT_EQ(fresh, std::vector<std::string>{"Vysvetľovací modul"});
  // A run that went on for a while and ended with its own lines in the memo.
  p.core.Click(Ctl::PrimaryMethod2);
  for (int i = 0; i < 5; ++i) {
    p.core.Click(Ctl::SuggestStep);
    p.core.Click(Ctl::ExecuteStepButton);
  }
  ASSERT_NE(p.form.MemoLines(), fresh);
  const auto maze = MakeMaze(5, 20, {11, 11});
  ASSERT_TRUE(maze);
  LoadRun(p.core, *ParseConfig("temporary/none/goal/on"), *maze, {11, 11});
  EXPECT_EQ(p.form.MemoLines(), fresh);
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
