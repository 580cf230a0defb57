// The choice of a temporary goal: frontier cells, the metrics and their tie-breaks, the reserved scores,
// the random choices and their ends.
#include <gtest/gtest.h>

#include "AdvisorHelpers.h"

namespace tobrik::test {
namespace {

TEST(FrontierCells, UnmappedInteriorCellsBesideAKnownFreeCell) {
  Program p;
  FillMap(p, Unmapped);
  MapCells(p, {{5, 5}}, Free);
  MapCells(p, {{5, 7}}, VirtualObstacle);
  EXPECT_TRUE(p.core.advisor.IsFrontierCell(5, 6));
  EXPECT_TRUE(p.core.advisor.IsFrontierCell(4, 5));
  EXPECT_FALSE(p.core.advisor.IsFrontierCell(5, 5));  // known free itself
  EXPECT_FALSE(p.core.advisor.IsFrontierCell(6, 6));  // only diagonal to the free cell
  EXPECT_FALSE(p.core.advisor.IsFrontierCell(5, 8));  // beside a virtual obstacle only
  // The ring never, and nothing beyond the grid.
  p.S().RobotMap[0][5] = Unmapped;
  p.S().RobotMap[1][5] = Free;
  EXPECT_FALSE(p.core.advisor.IsFrontierCell(0, 5));
  EXPECT_FALSE(p.core.advisor.IsFrontierCell(-1, 5));
  EXPECT_FALSE(p.core.advisor.IsFrontierCell(13, 99));
}

struct MetricCase {
  const char* name;
  int metric;
  Cell robot, goal;
  std::vector<Cell> free, frontier;  // the rest of the interior is obstacles
  Cell chosen;
};

std::ostream& operator<<(std::ostream& os, const MetricCase& c) { return os << c.name; }

class Metrics : public ::testing::TestWithParam<MetricCase> {};

TEST_P(Metrics, LowestScoreThenTieBreakThenScanOrder) {
  const MetricCase& c = GetParam();
  Program p;
  FillMap(p, Obstacle);
  p.S().Metrics = c.metric;
  p.S().Robot = c.robot;
  p.S().Goal = c.goal;
  p.S().TemporaryGoal = NoTemporaryGoal;
  MapCells(p, {c.robot}, Free);
  for (Cell f : c.free) p.S().RobotMap[f.x][f.y] = Free;
  for (Cell f : c.frontier) p.S().RobotMap[f.x][f.y] = Unmapped;
  p.core.advisor.ChooseTemporaryGoal();
  EXPECT_EQ(p.S().TemporaryGoal, c.chosen);
  EXPECT_TRUE(p.Notices().empty());
  EXPECT_EQ(TileAt(p, Ctl::ArrayImage, c.chosen), 't');
}

INSTANTIATE_TEST_SUITE_P(
    Table, Metrics,
    ::testing::Values(
        // Metric 1, both one cell from the robot: the one nearer the goal, though scanned later.
        MetricCase{"metric1_nearer_goal", 1, {6, 6}, {11, 11}, {}, {{6, 5}, {6, 7}}, {6, 7}},
        // Metric 1, equal in both distances: the lower x.
        MetricCase{"metric1_scan_order", 1, {6, 6}, {11, 11}, {}, {{7, 6}, {6, 7}}, {6, 7}},
        // Metric 2, both three cells from the goal: the one nearer the robot, though scanned later.
        MetricCase{"metric2_nearer_robot", 2, {9, 5}, {11, 11}, {{10, 8}, {8, 10}}, {{11, 8}, {8, 11}}, {11, 8}},
        // Metric 2: the goal cell itself is never chosen while another frontier cell exists.
        MetricCase{"metric2_not_the_goal", 2, {9, 5}, {11, 11}, {{10, 11}, {9, 6}}, {{11, 11}, {9, 7}}, {9, 7}},
        // Metric 3, equal sums (mirror images across the bisector): the one nearer the goal.
        MetricCase{"metric3_nearer_goal", 3, {4, 6}, {8, 6}, {{5, 7}, {7, 7}}, {{5, 8}, {7, 8}}, {7, 8}},
        // Metric 4 with a single frontier cell: that one.
        MetricCase{"metric4_single", 4, {6, 6}, {11, 11}, {}, {{6, 7}}, {6, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChooseTemporaryGoal, TheCurrentTemporaryGoalIsTheLastResort) {
  Program p;
  FillMap(p, Obstacle);
  p.S().Metrics = 1;
  p.S().Robot = {6, 6};
  MapCells(p, {{6, 6}, {2, 3}}, Free);
  MapCells(p, {{6, 7}, {2, 2}}, Unmapped);
  // The current one is nearest, but scores 998: the other frontier cell is taken.
  p.S().TemporaryGoal = {6, 7};
  p.core.advisor.ChooseTemporaryGoal();
  EXPECT_EQ(p.S().TemporaryGoal, (Cell{2, 2}));
  // Metric 2 with the goal the only other frontier cell (999): the current one is taken again,
  // and that is no failure.
  p.S().Metrics = 2;
  PlaceGoal(p, {2, 2});
  p.S().TemporaryGoal = {6, 7};
  p.core.advisor.ChooseTemporaryGoal();
  EXPECT_EQ(p.S().TemporaryGoal, (Cell{6, 7}));
  EXPECT_TRUE(p.Notices().empty());
}

TEST(ChooseTemporaryGoal, ScoresAreWrittenToTheHiddenGrid) {
  Program p;
  p.S().Metrics = 1;
  p.S().Robot = {6, 6};
  p.S().TemporaryGoal = {3, 3};
  p.core.advisor.ChooseTemporaryGoal();
  EXPECT_EQ(p.form.Cell(Ctl::StringGrid1, 6, 12 - 7), "1");
  EXPECT_EQ(p.form.Cell(Ctl::StringGrid1, 7, 12 - 7), "1.42");
  EXPECT_EQ(p.form.Cell(Ctl::StringGrid1, 6, 12 - 6), "999");  // the robot's cell
  EXPECT_EQ(p.form.Cell(Ctl::StringGrid1, 3, 12 - 3), "998");  // the current temporary goal
  EXPECT_EQ(p.form.Cell(Ctl::StringGrid1, 0, 12), "8.49");     // the ring is scored too: √72
}

class NoFrontier : public ::testing::TestWithParam<int> {};

TEST_P(NoFrontier, NoSolutionIsNotified) {
  Program p;
  FillMap(p, Obstacle);
  MapCells(p, {{6, 6}}, Free);
  p.S().Robot = {6, 6};
  p.S().Metrics = GetParam();
  p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
  p.form.SetTimerEnabled(Timer::AutoStepTimer, true);
  p.core.advisor.ChooseTemporaryGoal();
  EXPECT_EQ(p.S().TemporaryGoal, NoTemporaryGoal);
  EXPECT_EQ(p.Notices(), std::vector<std::string>{"Nemá riešenie"});
  EXPECT_FALSE(p.form.Checked(Ctl::AutoStepCheckBox));
  EXPECT_FALSE(p.form.TimerEnabled(Timer::AutoStepTimer));
}

INSTANTIATE_TEST_SUITE_P(AllMetrics, NoFrontier, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "metric_" + std::to_string(info.param); });

TEST(ChooseTemporaryGoal, TheOnlyCandidateExcludedIsKeptButNotified) {
  Program p;
  FillMap(p, Obstacle);
  p.S().Metrics = 2;
  p.S().Robot = {9, 9};
  PlaceGoal(p, {9, 10});
  MapCells(p, {{9, 9}}, Free);
  MapCells(p, {{9, 10}}, Unmapped);
  p.S().TemporaryGoal = NoTemporaryGoal;
  p.core.advisor.ChooseTemporaryGoal();
  EXPECT_EQ(p.S().TemporaryGoal, (Cell{9, 10}));
  EXPECT_EQ(p.Notices(), std::vector<std::string>{"Nemá riešenie"});
}

TEST(ChooseTemporaryGoal, AfterFourReChoicesAKnownFreeCellIsTaken) {
  for (int metric = 1; metric <= 4; ++metric) {
    Program p;
    FillMap(p, Obstacle);
    MapCells(p, {{6, 6}}, Free);
    MapCells(p, {{6, 7}}, Unmapped);
    p.S().Robot = {6, 6};
    p.S().Metrics = metric;
    p.S().TemporaryGoalCount = 4;
    p.core.advisor.ChooseTemporaryGoal();
    EXPECT_EQ(p.S().TemporaryGoal, (Cell{6, 6})) << metric;  // the only known free cell: the robot's
  }
  // Even after a failure: no frontier cell, the notice, and still a known free cell.
  Program p;
  FillMap(p, Obstacle);
  MapCells(p, {{6, 6}}, Free);
  p.S().Robot = {6, 6};
  p.S().TemporaryGoalCount = 4;
  p.core.advisor.ChooseTemporaryGoal();
  EXPECT_EQ(p.Notices(), std::vector<std::string>{"Nemá riešenie"});
  EXPECT_EQ(p.S().TemporaryGoal, (Cell{6, 6}));
}

TEST(ChooseTemporaryGoal, RandomMetricDrawsAmongTheFrontierCells) {
  Program p(7);
  p.S().Metrics = 4;
  FillMap(p, Obstacle);
  const std::vector<Cell> frontier = {{2, 2}, {10, 3}, {4, 9}};
  MapCells(p, {{2, 3}, {10, 4}, {4, 10}}, Free);
  MapCells(p, {frontier[0], frontier[1], frontier[2]}, Unmapped);
  std::vector<int> seen(frontier.size(), 0);
  for (int i = 0; i < 300; ++i) {
    p.core.advisor.ChooseTemporaryGoal();
    const auto it = std::find(frontier.begin(), frontier.end(), p.S().TemporaryGoal);
    ASSERT_NE(it, frontier.end());
    ++seen[it - frontier.begin()];
  }
  for (int n : seen) EXPECT_GT(n, 50);
  EXPECT_TRUE(p.Notices().empty());
}

TEST(ChooseRandomKnownFreeCell, DrawsOnlyKnownFreeCells) {
  Program p(3);
  FillMap(p, Unmapped);
  MapCells(p, {{3, 4}, {9, 9}}, Free);
  MapCells(p, {{1, 1}}, Obstacle);
  bool both[2] = {false, false};
  for (int i = 0; i < 100; ++i) {
    p.core.advisor.ChooseRandomKnownFreeCell();
    ASSERT_TRUE(p.S().TemporaryGoal == (Cell{3, 4}) || p.S().TemporaryGoal == (Cell{9, 9}));
    both[p.S().TemporaryGoal == (Cell{9, 9})] = true;
  }
  EXPECT_TRUE(both[0] && both[1]);
  EXPECT_EQ(TileAt(p, Ctl::ArrayImage, {3, 4}), 't');
}

TEST(ChooseRandomKnownFreeCell, EndsOnAMapWithoutAFreeCell) {
  // The robot standing on the goal, whose map cell is kept unmapped, and nothing else known free.
  Program p;
  FillMap(p, Unmapped);
  PlaceGoal(p, {1, 1});
  p.S().Robot = {1, 1};
  p.core.advisor.ChooseRandomKnownFreeCell();
  EXPECT_EQ(p.S().TemporaryGoal, NoTemporaryGoal);

  // The same through the choice after four re-choices.
  p.S().TemporaryGoalCount = 4;
  p.core.advisor.ChooseTemporaryGoal();
  EXPECT_EQ(p.S().TemporaryGoal, NoTemporaryGoal);
  EXPECT_EQ(p.Notices(), std::vector<std::string>{"Nemá riešenie"});
}

}  // namespace
}  // namespace tobrik::test
