// All twelve catalogue maneuvers and the absolute moves from every heading, on a free and on a
// blocked maze: where the robot ends, which way it faces, what it mapped and how many steps it recorded.
#include <gtest/gtest.h>

#include "Fixture.h"

namespace tobrik::test {
namespace {

// A cell given in the robot's frame: forward and right of the start pose.
struct Rel {
  int forward, right;
};

Cell ToWorld(Cell origin, int heading, Rel r) {
  const Cell f = Neighbour({0, 0}, heading);
  const Cell rt = Neighbour({0, 0}, TurnedRight(heading));
  return {origin.x + r.forward * f.x + r.right * rt.x, origin.y + r.forward * f.y + r.right * rt.y};
}

// The heading relative to the start: 0 same, 1 right, 2 reversed, 3 left.
int Turned(int heading, int quarter) {
  for (int i = 0; i < quarter; ++i) heading = TurnedRight(heading);
  return heading;
}

struct ManeuverCase {
  int maneuver;
  std::vector<Rel> walls;                   // obstacles placed relative to the start pose
  Rel end;                                  // where the robot ends
  int quarter;                              // final heading relative to the start
  int steps;                                // steps recorded
  std::vector<std::pair<Rel, int>> mapped;  // robot's map codes expected afterwards
};

std::ostream& operator<<(std::ostream& os, const ManeuverCase& c) { return os << "maneuver " << c.maneuver; }

class Maneuvers : public ::testing::TestWithParam<std::tuple<ManeuverCase, int>> {};

TEST_P(Maneuvers, EndPoseMapAndSteps) {
  const auto& [c, heading] = GetParam();
  Program p;
  p.EmptyMaze();
  const Cell start{6, 6};
  p.S().Robot = start;
  p.S().Heading = heading;
  for (Rel w : c.walls) {
    const Cell cell = ToWorld(start, heading, w);
    p.S().WorldGrid[cell.x][cell.y] = Obstacle;
  }
  p.S().PendingManeuver = c.maneuver;
  ASSERT_EQ(p.core.execution.ExecuteInModel(), 1);
  EXPECT_EQ(p.S().Robot, ToWorld(start, heading, c.end));
  EXPECT_EQ(p.S().Heading, Turned(heading, c.quarter));
  EXPECT_EQ(p.S().StepCount, c.steps);
  EXPECT_EQ(static_cast<int>(p.form.Log().size()), c.steps);
  for (const auto& [rel, code] : c.mapped) {
    const Cell cell = ToWorld(start, heading, rel);
    EXPECT_EQ(p.S().RobotMap[cell.x][cell.y], code) << "cell " << cell.x << "," << cell.y;
  }
  EXPECT_EQ(p.S().PendingManeuver, 0);
  EXPECT_EQ(p.S().StepExecuted, 1);
  EXPECT_EQ(p.form.Memo(), std::vector<std::string>{"Navrhovaný krok bol vykonaný"});
}

const ManeuverCase Cases[] = {
    // Free maze.
    {101, {}, {1, 0}, 0, 1, {{{1, 0}, Free}}},
    {102, {}, {0, 1}, 1, 1, {{{0, 1}, Free}}},
    {103, {}, {0, -1}, 3, 1, {{{0, -1}, Free}}},
    {104, {}, {-1, 0}, 0, 1, {{{-1, 0}, Free}}},
    {105, {}, {1, -1}, 3, 2, {{{1, 0}, Free}, {{1, -1}, Free}}},
    {106, {}, {1, 1}, 1, 2, {{{1, 0}, Free}, {{1, 1}, Free}}},
    {107, {}, {1, -1}, 0, 2, {{{0, -1}, Free}, {{1, -1}, Free}}},
    {108, {}, {1, 1}, 0, 2, {{{0, 1}, Free}, {{1, 1}, Free}}},
    {109, {}, {-1, -1}, 2, 2, {{{0, -1}, Free}, {{-1, -1}, Free}}},
    {110, {}, {-1, 1}, 2, 2, {{{0, 1}, Free}, {{-1, 1}, Free}}},
    {111, {}, {-1, -1}, 3, 2, {{{-1, 0}, Free}, {{-1, -1}, Free}}},
    {112, {}, {-1, 1}, 1, 2, {{{-1, 0}, Free}, {{-1, 1}, Free}}},
    // The first cell blocked: nothing moves, the cell is mapped, one step is recorded; a turn made
    // before the step stays.
    {101, {{1, 0}}, {0, 0}, 0, 1, {{{1, 0}, Obstacle}}},
    {102, {{0, 1}}, {0, 0}, 1, 1, {{{0, 1}, Obstacle}}},
    {103, {{0, -1}}, {0, 0}, 3, 1, {{{0, -1}, Obstacle}}},
    {104, {{-1, 0}}, {0, 0}, 0, 1, {{{-1, 0}, Obstacle}}},
    {105, {{1, 0}}, {0, 0}, 0, 1, {{{1, 0}, Obstacle}, {{1, -1}, Unmapped}}},
    {106, {{1, 0}}, {0, 0}, 0, 1, {{{1, 0}, Obstacle}}},
    {107, {{0, -1}}, {0, 0}, 3, 1, {{{0, -1}, Obstacle}}},
    {108, {{0, 1}}, {0, 0}, 1, 1, {{{0, 1}, Obstacle}}},
    {109, {{0, -1}}, {0, 0}, 3, 1, {{{0, -1}, Obstacle}}},
    {110, {{0, 1}}, {0, 0}, 1, 1, {{{0, 1}, Obstacle}}},
    {111, {{-1, 0}}, {0, 0}, 0, 1, {{{-1, 0}, Obstacle}}},
    {112, {{-1, 0}}, {0, 0}, 0, 1, {{{-1, 0}, Obstacle}}},
    // The second cell blocked: the robot makes the first leg, keeps its heading, maps the second
    // cell and, when the cell beyond the first leg is an obstacle, that one too; one step.
    {105, {{1, -1}, {2, 0}}, {1, 0}, 0, 1, {{{1, 0}, Free}, {{1, -1}, Obstacle}, {{2, 0}, Obstacle}}},
    {106, {{1, 1}}, {1, 0}, 0, 1, {{{1, 0}, Free}, {{1, 1}, Obstacle}, {{2, 0}, Unmapped}}},
    {107, {{1, -1}}, {0, -1}, 3, 1, {{{0, -1}, Free}, {{1, -1}, Obstacle}}},
    {108, {{1, 1}, {0, 2}}, {0, 1}, 1, 1, {{{0, 1}, Free}, {{1, 1}, Obstacle}, {{0, 2}, Obstacle}}},
    {109, {{-1, -1}}, {0, -1}, 3, 1, {{{0, -1}, Free}, {{-1, -1}, Obstacle}}},
    {110, {{-1, 1}}, {0, 1}, 1, 1, {{{0, 1}, Free}, {{-1, 1}, Obstacle}}},
    {111, {{-1, -1}, {-2, 0}}, {-1, 0}, 0, 1, {{{-1, 0}, Free}, {{-1, -1}, Obstacle}, {{-2, 0}, Obstacle}}},
    {112, {{-1, 1}}, {-1, 0}, 0, 1, {{{-1, 0}, Free}, {{-1, 1}, Obstacle}}},
    // Absolute moves are given here relative to a north heading only through the table below.
};

INSTANTIATE_TEST_SUITE_P(AllHeadings, Maneuvers,
                         ::testing::Combine(::testing::ValuesIn(Cases), ::testing::Values(North, East, South, West)),
                         [](const auto& info) {
                           return "row_" + std::to_string(info.index / 4) + "_maneuver_" +
                                  std::to_string(std::get<0>(info.param).maneuver) + "_heading_" +
                                  std::to_string(std::get<1>(info.param));
                         });

// Absolute moves: turn toward the direction (left, right, or back up without turning) and step.
struct MoveCase {
  int heading, maneuver, endHeading;
  Cell end;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << "heading " << c.heading << " maneuver " << c.maneuver << " ends heading " << c.endHeading << " at "
      << ::testing::PrintToString(c.end);
}

class AbsoluteMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(AbsoluteMoves, TurnsAsNeededAndSteps) {
  const MoveCase c = GetParam();
  Program p;
  p.EmptyMaze();
  p.S().Robot = {6, 6};
  p.S().Heading = c.heading;
  p.S().PendingManeuver = c.maneuver;
  p.core.execution.ExecuteInModel();
  EXPECT_EQ(p.S().Robot, c.end);
  EXPECT_EQ(p.S().Heading, c.endHeading);
  EXPECT_EQ(p.S().StepCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AbsoluteMoves,
    ::testing::Values(MoveCase{North, MoveNorth, North, {6, 7}}, MoveCase{North, MoveEast, East, {7, 6}},
                      MoveCase{North, MoveSouth, North, {6, 5}}, MoveCase{North, MoveWest, West, {5, 6}},
                      MoveCase{East, MoveNorth, North, {6, 7}}, MoveCase{East, MoveWest, East, {5, 6}},
                      MoveCase{South, MoveNorth, South, {6, 7}}, MoveCase{South, MoveEast, East, {7, 6}},
                      MoveCase{West, MoveNorth, North, {6, 7}}, MoveCase{West, MoveEast, West, {7, 6}}),
    ReadableName<MoveCase>);

TEST(ExecuteInModel, TurnsAndNonMovesRecordNothingButReport) {
  for (int maneuver : {int(FaceEast), int(NoMove), int(NoDirection), 113, 100}) {
    Program p;
    p.S().PendingManeuver = maneuver;
    EXPECT_EQ(p.core.execution.ExecuteInModel(), 1);
    EXPECT_EQ(p.S().StepCount, 0);
    EXPECT_TRUE(p.form.Log().empty());
    EXPECT_EQ(p.S().Heading, maneuver == FaceEast ? East : North);
    EXPECT_EQ(p.S().Robot, (Cell{1, 1}));
    EXPECT_EQ(p.form.Memo(), std::vector<std::string>{"Navrhovaný krok bol vykonaný"});
  }
}

TEST(ExecuteInModel, NothingPendingStopsTheRunAndChangesNothing) {
  Program p;
  p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
  p.form.SetTimerEnabled(Timer::AutoStepTimer, true);
  p.S().StepExecuted = 0;
  EXPECT_EQ(p.core.execution.ExecuteInModel(), 0);
  EXPECT_EQ(p.Notices(), std::vector<std::string>{"Nebol navrhnutý ďalší krok. Nevykonám žiadnu zmenu."});
  EXPECT_FALSE(p.form.Checked(Ctl::AutoStepCheckBox));
  EXPECT_FALSE(p.form.TimerEnabled(Timer::AutoStepTimer));
  EXPECT_EQ(p.S().StepExecuted, 0);
}

TEST(ExecuteInModel, RobotOnTheRingNeverMapsOutsideTheGrid) {
  Program p;
  p.S().Robot = {0, 12};
  for (int heading = 1; heading <= 4; ++heading)
    for (int maneuver : {11, 12, 13, 14, 101, 104, 105, 106, 111, 112}) {
      p.S().Heading = heading;
      p.S().PendingManeuver = maneuver;
      p.core.execution.ExecuteInModel();
      EXPECT_EQ(p.S().Robot, (Cell{0, 12}));
    }
}

}  // namespace
}  // namespace tobrik::test
