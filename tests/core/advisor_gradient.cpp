// The gradient strategy: the choice of direction and its ties, the sentences, the stop conditions and
// the recovery by a temporary goal.
#include <gtest/gtest.h>

#include "AdvisorHelpers.h"

namespace tobrik::test {
namespace {

const std::string OneStepFromTemporaryGoal =
    "Nachádzam sa jeden krok od dočasného cieľa, navrhujem vôsť do dočasného cieľa.";

struct GradientCase {
  const char* name;
  // Maps are indexed [x][y] with y growing northward, so for (6, 6) north is [6][7] and west is
  // [5][6].
  int north, east, south, west;  // map codes of the robot's neighbours
  int expected;
};

// gtest prints a failing parameter through this operator, so the report shows the case's name.
std::ostream& operator<<(std::ostream& os, const GradientCase& c) { return os << c.name; }

class GradientDirections : public ::testing::TestWithParam<GradientCase> {};

// Robot at (6, 6), goal at (9, 9): north and east at √13, south and west at 5.
TEST_P(GradientDirections, CheapestOpenNeighbour) {
  const GradientCase& c = GetParam();
  Program p;
  p.S().Goal = {9, 9};
  p.S().RobotMap[6][7] = c.north;
  p.S().RobotMap[7][6] = c.east;
  p.S().RobotMap[6][5] = c.south;
  p.S().RobotMap[5][6] = c.west;
  // The cell is passed in and the state's robot is not moved there: the direction is worked out
  // for the arguments.
  EXPECT_EQ(p.core.advisor.GradientDirection(6, 6), c.expected);
}

// Distances tie in pairs, so these rows show what breaks a tie. An unmapped cell wins over a free
// one at the same distance; otherwise north wins over east and south over west. Both obstacle
// codes close a neighbour, and with all four closed the result is NoDirection.
INSTANTIATE_TEST_SUITE_P(
    Table, GradientDirections,
    ::testing::Values(GradientCase{"tie goes north", Free, Free, Free, Free, MoveNorth},
                      GradientCase{"unmapped beats free", Free, Unmapped, Free, Free, MoveEast},
                      GradientCase{"both unmapped: north", Unmapped, Unmapped, Free, Free, MoveNorth},
                      GradientCase{"south before west", Obstacle, VirtualObstacle, Free, Free, MoveSouth},
                      GradientCase{"only west", Obstacle, Obstacle, VirtualObstacle, Free, MoveWest},
                      GradientCase{"all blocked", Obstacle, VirtualObstacle, Obstacle, Obstacle, NoDirection}),
    [](const auto& info) {
      // gtest accepts just letters, digits and underscores in parameter names, and they must be
      // unique. "both unmapped: north" becomes "both_unmapped__north"; a new row must still differ
      // from the others after this replacement.
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == ' ' || ch == ':') ch = '_';
      return name;
    });

// The temporary goal is ignored until its flag is set. After that, south of (6, 6) is 3 away from
// (6, 2), while east and west are √17 and north is 5.
TEST(GradientDirections, MeasureToTheTemporaryGoalWhileItIsActive) {
  Program p;
  p.S().Goal = {9, 9};
  p.S().TemporaryGoal = {6, 2};
  EXPECT_EQ(p.core.advisor.GradientDirection(6, 6), MoveNorth);
  p.S().TemporaryGoalActive = 1;
  EXPECT_EQ(p.core.advisor.GradientDirection(6, 6), MoveSouth);
}

struct SentenceCase {
  Cell goal;
  int pending;
  const char* sentence;
};

void PrintTo(const SentenceCase& c, std::ostream* os) {
  *os << "goal " << ::testing::PrintToString(c.goal) << " suggests " << c.pending;
}

class GradientSentences : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(GradientSentences, OneSentencePerDirection) {
  const SentenceCase& c = GetParam();
  Program p;
  DetectorsOff(p);
  PlaceGoal(p, c.goal);
  p.S().Robot = {6, 6};
  p.core.advisor.SuggestGradientStep();
  EXPECT_EQ(p.form.Memo(), (std::vector<std::string>{"Robot je orientovaný na sever", c.sentence}));
  EXPECT_EQ(p.S().PendingManeuver, c.pending);
}

// Each goal lies three cells straight from (6, 6), so one neighbour is 2 away and the next best
// √10. No tie rule can influence these rows.
INSTANTIATE_TEST_SUITE_P(
    Table, GradientSentences,
    ::testing::Values(
        SentenceCase{{6, 9}, MoveNorth, "Navrhujem ísť na sever, takto sa priblížim k cieľu najviac ako je to možné."},
        SentenceCase{{9, 6}, MoveEast, "Navrhujem ísť na východ, takto sa priblížim k cieľu najviac ako je to možné."},
        SentenceCase{{6, 3}, MoveSouth, "Navrhujem ísť na juh, takto sa priblížim k cieľu najviac ako je to možné.."},
        SentenceCase{{3, 6}, MoveWest, "Navrhujem ísť na západ, takto sa priblížim k cieľu najviac ako je to možné.."}),
    ReadableName<SentenceCase>);

// With no open neighbour the notice replaces the sentence of direction. NoDirection is stored as
// the pending maneuver, and automatic stepping must end, both the checkbox and its timer, or the
// same request would keep coming.
TEST(GradientStrategy, EnclosedRobotGetsNoDirection) {
  Program p;
  p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
  p.S().Robot = {6, 6};
  MapCells(p, {{6, 7}, {7, 6}, {6, 5}}, Obstacle);
  MapCells(p, {{5, 6}}, VirtualObstacle);
  p.core.advisor.SuggestGradientStep();
  EXPECT_EQ(p.Notices(), std::vector<std::string>{"Bludisko nemá riešenie"});
  EXPECT_EQ(p.S().PendingManeuver, NoDirection);
  EXPECT_EQ(p.form.Memo(), std::vector<std::string>{"Robot je orientovaný na sever"});
  EXPECT_FALSE(p.form.Checked(Ctl::AutoStepCheckBox));
  EXPECT_FALSE(p.form.TimerEnabled(Timer::AutoStepTimer));
}

// The check for a neighbouring goal compares positions and comes before the map is consulted.
// GradientDirection would refuse this cell, because it is marked as an obstacle.
TEST(GradientStrategy, OneCellSouthOfTheGoalEntersItWhateverTheMapSays) {
  Program p;
  DetectorsOff(p);
  p.S().Robot = {11, 10};
  p.S().RobotMap[11][11] = Obstacle;
  p.core.advisor.SuggestGradientStep();
  EXPECT_EQ(p.form.Memo(), std::vector<std::string>{"Nachádzam sa jeden krok od cieľa, navrhujem vôsť do cieľa."});
  EXPECT_EQ(p.S().PendingManeuver, MoveNorth);
}

TEST(GradientStrategy, GeneRecoverySwitchesToTheTemporaryGoalForGood) {
  Program p;
  // These two preconditions give the later checks their meaning: the selected method and the
  // visible metrics group must be changes made by the request.
  ASSERT_TRUE(p.form.Checked(Ctl::RecoveryMethod1));
  ASSERT_FALSE(p.form.Visible(Ctl::MetricsMethodGroup));
  p.S().PrimaryMethod = 2;
  p.S().Robot = {5, 5};
  p.S().CycleDetected = 1;
  p.core.advisor.SuggestStep();
  // Metric 1: the two frontier cells beside the start are equally near the robot and the goal; the
  // first in scan order is taken.
  EXPECT_EQ(p.form.Memo(),
            (std::vector<std::string>{"Došlo k zacykleniu.",
                                      "Nemožno použiť metódu Rotácie génov, automaticky volím metódu dočasného cieľa.",
                                      "Nastavujem nový dočasný cieľ 1,2"}));
  // The choice is written to the settings and not just used once, so a later cycle goes straight
  // to the temporary goal.
  EXPECT_EQ(p.S().RecoveryMethod, 3);
  EXPECT_TRUE(p.form.Checked(Ctl::RecoveryMethod3));
  EXPECT_FALSE(p.form.Checked(Ctl::RecoveryMethod1));
  EXPECT_TRUE(p.form.Visible(Ctl::MetricsMethodGroup));
  // Both (1, 2) and (2, 1) are 5 from the robot at (5, 5) and √181 from the goal. The scan takes x
  // in the outer loop, so (1, 2) comes first.
  EXPECT_EQ(p.S().TemporaryGoal, (Cell{1, 2}));
  EXPECT_EQ(p.S().TemporaryGoalActive, 1);
  EXPECT_EQ(p.S().TemporaryGoalCount, 0);
  EXPECT_EQ(p.S().CycleDetected, 0);
  // This request just sets the temporary goal; steering toward it begins with the next one.
  EXPECT_EQ(p.S().PendingManeuver, NoMove);
  EXPECT_EQ(TileAt(p, Ctl::ArrayImage, {1, 2}), 't');
}

TEST(GradientStrategy, NoRecoveryKeepsTheCycleAndThePendingManeuver) {
  Program p;
  p.S().Robot = {5, 5};
  p.S().CycleDetected = 1;
  p.S().RecoveryMethod = 0;
  // A marker value: giving up without a recovery method must neither replace it nor clear the
  // cycle flag.
  p.S().PendingManeuver = 13;
  p.core.advisor.SuggestGradientStep();
  EXPECT_EQ(p.form.Memo(), std::vector<std::string>{"Došlo k zacykleniu."});
  EXPECT_EQ(p.Notices(),
            std::vector<std::string>{"Nebola zvolená metóda zotavenia sa zo zacyklenia, algoritmus končí neúspešne."});
  EXPECT_EQ(p.S().CycleDetected, 1);
  EXPECT_EQ(p.S().PendingManeuver, 13);
}

TEST(GradientStrategy, SteersToTheTemporaryGoalWithTheGoalsSentences) {
  Program p;
  DetectorsOff(p);
  p.S().Robot = {5, 5};
  p.S().TemporaryGoalActive = 1;
  // West of the robot, while the real goal at (11, 11) lies to the north-east. A move west can
  // therefore come just from the temporary goal, where it leaves 2 cells.
  p.S().TemporaryGoal = {2, 5};
  p.core.advisor.SuggestGradientStep();
  EXPECT_EQ(p.form.Memo(),
            (std::vector<std::string>{"Je zvolený náhradný cieľ 2,5", "Robot je orientovaný na sever",
                                      "Navrhujem ísť na západ, takto sa priblížim k cieľu najviac ako je to možné.."}));
  EXPECT_EQ(p.S().PendingManeuver, MoveWest);
}

// The request reports the unsolvable maze and stops automatic stepping. Since the robot is not
// next to the goal, no direction is worked out and the pending maneuver keeps its value.
TEST(GradientStrategy, NoTemporaryGoalSuggestsNothingAwayFromTheGoal) {
  Program p;
  p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
  p.S().Robot = {5, 5};
  p.S().TemporaryGoalActive = 1;
  p.S().TemporaryGoal = NoTemporaryGoal;
  p.S().PendingManeuver = 0;
  p.core.advisor.SuggestGradientStep();
  EXPECT_EQ(p.form.Memo(), std::vector<std::string>{"Toto bludisko nemá riešenie"});
  EXPECT_EQ(p.S().PendingManeuver, 0);
  EXPECT_FALSE(p.form.Checked(Ctl::AutoStepCheckBox));
}

}  // namespace
}  // namespace tobrik::test
