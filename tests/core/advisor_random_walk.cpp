// The random walk: only open directions, each equally often; the explanation and the stop conditions.
#include <gtest/gtest.h>

#include <array>

#include "AdvisorHelpers.h"

namespace tobrik::test {
namespace {

struct WalkCase {
  const char* name;
  // Indexed by direction minus one, so the order must follow the direction constants from North to
  // West.
  std::array<int, 4> codes;  // map codes of the neighbours north, east, south, west
};

std::ostream& operator<<(std::ostream& os, const WalkCase& c) { return os << c.name; }

class RandomWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(RandomWalk, EachOpenDirectionEquallyOften) {
  const WalkCase& c = GetParam();
  Program p(2024);
  DetectorsOff(p);
  p.S().Robot = {6, 6};
  for (int d = North; d <= West; ++d) {
    const Cell n = Neighbour(p.S().Robot, d);
    p.S().RobotMap[n.x][n.y] = c.codes[d - 1];
  }
  int open = 0;
  // A code below 2 counts as open, so an unmapped neighbour is as eligible as a known free one;
  // both obstacle kinds are closed.
  for (int code : c.codes) open += code < 2;
  constexpr int Requests = 4000;
  // Five slots let the direction, 1 to 4, index directly; slot 0 stays at zero.
  std::array<int, 5> chosen{};
  for (int i = 0; i < Requests; ++i) {
    p.core.advisor.SuggestRandomWalkStep();
    const int d = p.S().PendingManeuver - 10;
    // The fatal assertion also guards the index below: a maneuver outside 11 to 14 ends the test
    // before the array is touched.
    ASSERT_TRUE(d >= North && d <= West) << p.S().PendingManeuver;
    ++chosen[d];
  }
  for (int d = North; d <= West; ++d) {
    if (c.codes[d - 1] >= 2) {
      EXPECT_EQ(chosen[d], 0) << "direction " << d;
    } else {
      const double expected = static_cast<double>(Requests) / open;
      // With three open directions 4000 / 3 is about 1333, so counts from 1134 to 1533 pass. With
      // one open, the zero counts of the others already force exactly 4000.
      EXPECT_NEAR(chosen[d], expected, expected * 0.15) << "direction " << d;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RandomWalk,
                         ::testing::Values(WalkCase{"four_open", {Free, Unmapped, Free, Unmapped}},
                                           WalkCase{"three_open", {Free, Obstacle, Unmapped, Free}},
                                           WalkCase{"two_open", {VirtualObstacle, Free, Obstacle, Unmapped}},
                                           WalkCase{"one_open", {Obstacle, VirtualObstacle, Obstacle, Free}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomWalk, TheExplanationIsTheDirectionSentenceAlone) {
  Program p;
  p.S().Robot = {6, 6};
  // North, east and west are closed, which leaves (6, 5) to the south as the only choice, so the
  // result doesn't depend on the random draw.
  MapCells(p, {{6, 7}, {7, 6}, {5, 6}}, Obstacle);
  p.core.advisor.SuggestRandomWalkStep();
  EXPECT_EQ(p.form.Memo(), std::vector<std::string>{"Navrhujem ísť na juh"});
  EXPECT_EQ(p.S().PendingManeuver, MoveSouth);
}

TEST(RandomWalk, AnEnclosedRobotGetsNoSuggestionAndAnEmptyExplanation) {
  Program p;
  // Checked beforehand so that the last expectation shows the failed request itself switching
  // automatic stepping off.
  p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
  p.S().Robot = {6, 6};
  MapCells(p, {{6, 7}, {7, 6}, {5, 6}}, Obstacle);
  MapCells(p, {{6, 5}}, VirtualObstacle);
  // A known starting value: finding 0 afterwards means no move was left pending.
  p.S().PendingManeuver = 0;
  p.core.advisor.SuggestRandomWalkStep();
  EXPECT_TRUE(p.form.Memo().empty());
  EXPECT_EQ(p.Notices(), std::vector<std::string>{"Bludisko nemá riešenie"});
  EXPECT_EQ(p.S().PendingManeuver, 0);
  EXPECT_FALSE(p.form.Checked(Ctl::AutoStepCheckBox));
}

}  // namespace
}  // namespace tobrik::test
