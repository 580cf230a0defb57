// Dead-end detection: blind corridors fill up from their closed end, corner cells bypassed by a free
// diagonal are marked, and closed-off zones are filled.
#include <gtest/gtest.h>

#include "AdvisorHelpers.h"

namespace tobrik::test {
namespace {

// A corridor (6..10, 6) of known free cells between walls, closed at (11, 6), open at (5, 6).
void Corridor(Program& p) {
  // The side walls leave each corridor cell open only to its west and east neighbours.
  for (int x = 6; x <= 10; ++x) {
    p.S().RobotMap[x][6] = Free;
    p.S().RobotMap[x][5] = Obstacle;
    p.S().RobotMap[x][7] = Obstacle;
  }
  // With (11, 6) blocked, (10, 6) has three blocked sides and is where the filling starts. The
  // cells (5, 6) and (4, 6) get no side walls, so they lie outside the dead end.
  MapCells(p, {{11, 6}}, Obstacle);
  MapCells(p, {{5, 6}, {4, 6}}, Free);
}

// One call has to carry the whole chain: marking (10, 6) gives (9, 6) its third blocked side, and
// so on down to (6, 6). The filling stops at (5, 6), where the cells above and below are unmapped
// and only (6, 6) blocks.
TEST(BlindCorridors, ACorridorFillsFromItsClosedEnd) {
  Program p;
  Corridor(p);
  p.S().Robot = {4, 6};
  // An unmapped cell with three blocked sides.
  MapCells(p, {{2, 3}, {4, 3}, {3, 4}}, Obstacle);
  p.core.advisor.MarkBlindCorridors();
  for (int x = 6; x <= 10; ++x) {
    EXPECT_EQ(p.S().RobotMap[x][6], VirtualObstacle) << x;
    EXPECT_EQ(TileAt(p, Ctl::ArrayImage, {x, 6}), 'v') << x;
  }
  EXPECT_EQ(p.S().RobotMap[5][6], Free);
  EXPECT_EQ(p.S().RobotMap[4][6], Free);
  // Being unmapped does not protect a cell: (3, 3) is open only to (3, 2), so it is marked like a
  // known free one.
  EXPECT_EQ(p.S().RobotMap[3][3], VirtualObstacle);
  EXPECT_EQ(p.S().RobotMap[11][6], Obstacle);  // an obstacle stays what it is
}

// The robot at (9, 6) breaks the chain. Cell (10, 6) is marked, (9, 6) is passed over despite its
// three blocked sides, and (8, 6) then has only its two side walls and stays free.
TEST(BlindCorridors, TheRobotsCellIsSkipped) {
  Program p;
  Corridor(p);
  p.S().Robot = {9, 6};
  p.core.advisor.MarkBlindCorridors();
  EXPECT_EQ(p.S().RobotMap[10][6], VirtualObstacle);
  EXPECT_EQ(p.S().RobotMap[9][6], Free);
  EXPECT_EQ(p.S().RobotMap[8][6], Free);
}

TEST(BlindCorridors, TheGoalNeverStaysMarked) {
  Program p;
  Corridor(p);
  p.S().Robot = {4, 6};
  PlaceGoal(p, {10, 6});
  p.core.advisor.MarkBlindCorridors();
  // The goal at the closed end finishes as Unmapped, not as the Free that Corridor gave it. Since
  // it does not count as blocked, (9, 6) keeps two open sides and nothing further fills.
  EXPECT_EQ(p.S().RobotMap[10][6], Unmapped);
  EXPECT_EQ(p.S().WorldGrid[10][6], Free);
  EXPECT_EQ(TileAt(p, Ctl::ArrayImage, {10, 6}), 'd');
  EXPECT_EQ(p.S().RobotMap[9][6], Free);
}

// The two sides are neighbours of (5, 5) that share a corner, and diagonal is the cell across the
// opposite corner. Walls at (4, 5) and (5, 6), west and north, go with (6, 4) to the south-east.
struct CornerCase {
  Cell side1, side2, diagonal;
};

// ReadableName builds the test name from this text, so it must differ from case to case. The first
// case becomes walls_4_5_5_6_free_6_4.
void PrintTo(const CornerCase& c, std::ostream* os) {
  *os << "walls " << ::testing::PrintToString(c.side1) << " " << ::testing::PrintToString(c.side2) << " free "
      << ::testing::PrintToString(c.diagonal);
}

class CornerRules : public ::testing::TestWithParam<CornerCase> {};

// Two sides of (5, 5) that meet at a corner are walls and the cell diagonally across the opposite
// corner is known free: (5, 5) is marked, though its two other sides are open.
TEST_P(CornerRules, MarkTheBypassedCell) {
  const CornerCase& c = GetParam();
  Program p;
  MapCells(p, {c.side1, c.side2}, Obstacle);
  p.core.advisor.MarkBlindCorridors();
  // The first call is the counter-check: two walls alone must not mark the cell. Only the diagonal
  // changes before the second call, so the marking there can come from nothing else.
  EXPECT_EQ(p.S().RobotMap[5][5], Unmapped);  // the diagonal is only unmapped
  MapCells(p, {c.diagonal}, Free);
  p.core.advisor.MarkBlindCorridors();
  EXPECT_EQ(p.S().RobotMap[5][5], VirtualObstacle);
}

INSTANTIATE_TEST_SUITE_P(FourCorners, CornerRules,
                         ::testing::Values(CornerCase{{4, 5}, {5, 6}, {6, 4}}, CornerCase{{4, 5}, {5, 4}, {6, 6}},
                                           CornerCase{{5, 4}, {6, 5}, {4, 6}}, CornerCase{{6, 5}, {5, 6}, {4, 4}}),
                         ReadableName<CornerCase>);

// A 4 x 4 window (5..8, 5..8): its border known free, its interior unmapped but for (7, 7).
void Zone(Program& p) {
  // The loop covers the twelve border cells, setting the corners twice. Of the interior (6..7,
  // 6..7) three cells remain unmapped for the zone to fill.
  for (int i = 5; i <= 8; ++i) MapCells(p, {{i, 5}, {i, 8}, {5, i}, {8, i}}, Free);
  MapCells(p, {{7, 7}}, Free);
}

struct ZoneCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything. Each one
  // alters the zone after Zone has built it.
  void (*change)(Program&);
  bool filled;
};

std::ostream& operator<<(std::ostream& os, const ZoneCase& c) { return os << c.name; }

class BlindZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(BlindZones, FillTheUnmappedInterior) {
  const ZoneCase& c = GetParam();
  Program p;
  Zone(p);
  c.change(p);
  // The call returns 1 when it fills a zone and 0 when it does not.
  EXPECT_EQ(p.core.advisor.MarkBlindZoneOfSize(4, 4), c.filled ? 1 : 0);
  const int expected = c.filled ? VirtualObstacle : Unmapped;
  EXPECT_EQ(p.S().RobotMap[6][6], expected);
  EXPECT_EQ(p.S().RobotMap[6][7], expected);
  EXPECT_EQ(p.S().RobotMap[7][6], expected);
  // Filling touches only unmapped cells, so the known free one inside survives even in a filled
  // zone.
  EXPECT_EQ(p.S().RobotMap[7][7], Free);
}

INSTANTIATE_TEST_SUITE_P(Table, BlindZones,
                         ::testing::Values(ZoneCase{"closed", [](Program&) {}, true},
                                           ZoneCase{"unmapped_corner",
                                                    [](Program& p) {
                                                      // A corner meets the interior only diagonally and no
                                                      // move leads through it, so it need not be known.
                                                      MapCells(p, {{5, 5}}, Unmapped);
                                                    },
                                                    true},
                                           ZoneCase{"walls_as_sides",
                                                    [](Program& p) {
                                                      // A side cell has to be known, not free: obstacles
                                                      // close the zone as well.
                                                      MapCells(p, {{6, 5}, {8, 7}}, Obstacle);
                                                    },
                                                    true},
                                           ZoneCase{"unmapped_side",
                                                    [](Program& p) {
                                                      // An unmapped side cell leaves the border unproven,
                                                      // and one such cell is enough to refuse the zone.
                                                      MapCells(p, {{6, 5}}, Unmapped);
                                                    },
                                                    false},
                                           ZoneCase{"temporary_goal_on_border",
                                                    [](Program& p) {
                                                      p.S().TemporaryGoal = {5, 6};
                                                    },
                                                    false},
                                           ZoneCase{"goal_on_corner",
                                                    [](Program& p) {
                                                      // Corners do count for the goal, although they may
                                                      // be unmapped.
                                                      p.S().Goal = {8, 8};
                                                    },
                                                    false},
                                           ZoneCase{"robot_inside",
                                                    [](Program& p) {
                                                      p.S().Robot = {6, 6};
                                                    },
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlindZones, TheRingServesAsASide) {
  Program p;
  // Window (0..3, 4..7): the ring is its west side.
  MapCells(p, {{1, 4}, {2, 4}, {1, 7}, {2, 7}, {3, 5}, {3, 6}}, Free);
  // The interior is (1..2, 5..6). Its west sides (0, 5) and (0, 6) are ring obstacles, and the
  // unmapped corners (3, 4) and (3, 7) do not matter.
  EXPECT_EQ(p.core.advisor.MarkBlindZoneOfSize(4, 4), 1);
  EXPECT_EQ(p.S().RobotMap[1][5], VirtualObstacle);
  EXPECT_EQ(p.S().RobotMap[2][6], VirtualObstacle);
}

TEST(BlindZones, OneZonePerSizeAndSweep) {
  // Two zones that only the 4 x 4 size fits: one sweep fills the first, the next sweep the second.
  Program p;
  for (int x0 : {2, 7}) {
    // The borders span x 2..5 and 7..10, both with y 2..5, so the interiors are (3..4, 3..4) and
    // (8..9, 3..4).
    for (int i = 0; i < 4; ++i) MapCells(p, {{x0 + i, 2}, {x0 + i, 5}, {x0, 2 + i}, {x0 + 3, 2 + i}}, Free);
  }
  p.core.advisor.MarkBlindZones();
  EXPECT_EQ(p.S().RobotMap[3][3], VirtualObstacle);
  EXPECT_EQ(p.S().RobotMap[4][4], VirtualObstacle);
  EXPECT_EQ(p.S().RobotMap[8][3], Unmapped);
  p.core.advisor.MarkBlindZones();
  EXPECT_EQ(p.S().RobotMap[8][3], VirtualObstacle);
  EXPECT_EQ(p.S().RobotMap[9][4], VirtualObstacle);
}

TEST(BlindZones, ALargestZoneStartsAnotherSweepAndTheSweepsEnd) {
  Program p;
  // The robot starts at (1, 1), a corner of this window, and the temporary goal starts on the
  // goal. Both are moved out of the way so that neither can hold the zone back.
  p.S().Robot = {11, 1};
  p.S().TemporaryGoal = NoTemporaryGoal;
  for (int i = 1; i <= 9; ++i) MapCells(p, {{i, 1}, {i, 9}, {1, i}, {9, i}}, Free);
  p.core.advisor.MarkBlindZones();
  for (int x = 2; x <= 8; ++x)
    for (int y = 2; y <= 8; ++y) EXPECT_EQ(p.S().RobotMap[x][y], VirtualObstacle) << x << "," << y;
  EXPECT_EQ(p.S().RobotMap[10][5], Unmapped);
  // A filled zone has no unmapped cell left, so it is not reported again. If it were, repeated
  // sweeps would find the same zone each time.
  EXPECT_EQ(p.core.advisor.MarkBlindZoneOfSize(9, 9), 0);
}

TEST(BlindZones, SizesWithoutAnInteriorOrBeyondTheGridFillNothing) {
  Program p;
  Zone(p);
  // Widths 0 and -3 are no window, 2 x 2 is all border, and a height of 14 exceeds the 13 cells of
  // the grid. 13 x 13 fits exactly once, with the ring as its border and the robot at (1, 1)
  // inside.
  for (auto [w, h] : {std::pair{0, 4}, std::pair{2, 2}, std::pair{-3, 4}, std::pair{4, 14}, std::pair{13, 13}})
    EXPECT_EQ(p.core.advisor.MarkBlindZoneOfSize(w, h), 0) << w << "x" << h;
  // The 4 x 4 zone was there to be filled, so an untouched (6, 6) shows that none of these sizes
  // reached it.
  EXPECT_EQ(p.S().RobotMap[6][6], Unmapped);
}

}  // namespace
}  // namespace tobrik::test
