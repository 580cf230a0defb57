// The temporary-goal strategy: the first request, a blocked temporary goal, the arrival, cycles and the
// step into the goal.
#include <gtest/gtest.h>

#include "AdvisorHelpers.h"

namespace tobrik::test {
namespace {

const std::string OneStepFromGoal = "Nachádzam sa jeden krok od cieľa, navrhujem vôsť do cieľa.";
const std::string OneStepFromTemporaryGoal =
    "Nachádzam sa jeden krok od dočasného cieľa, navrhujem vôsť do dočasného cieľa.";

TEST(TemporaryGoalStrategy, FirstRequestAfterTheReset) {
  Program p;
  p.core.Click(Ctl::PrimaryMethod3);
  ASSERT_EQ(p.S().PrimaryMethod, 3);
  p.core.advisor.SuggestStep();
  // Metric 1: the two cells beside the start are equally near the robot and the goal; the first in
  // scan order is taken. The line naming it as the basic one is cleared again.
  EXPECT_EQ(p.S().TemporaryGoal, (Cell{1, 2}));
  EXPECT_EQ(p.S().TemporaryGoalActive, 1);
  EXPECT_EQ(p.form.Memo(), (std::vector<std::string>{"Je zvolený náhradný cieľ 1,2", OneStepFromTemporaryGoal}));
  EXPECT_EQ(p.S().PendingManeuver, MoveNorth);
  EXPECT_TRUE(p.Notices().empty());
}

TEST(TemporaryGoalStrategy, FirstRequestSteersAlongTheGradient) {
  Program p;
  DetectorsOff(p);
  p.S().Metrics = 2;  // the frontier cell nearest the goal
  MapCells(p, {{1, 2}, {1, 3}}, Free);
  p.core.advisor.SuggestTemporaryGoalStep();
  EXPECT_EQ(p.S().TemporaryGoal, (Cell{2, 3}));
  EXPECT_EQ(p.form.Memo(),
            (std::vector<std::string>{"Je zvolený náhradný cieľ 2,3", "Robot je orientovaný na sever",
                                      "Navrhujem ísť na sever, takto sa najviac priblížim k dočasnému cieľu."}));
  EXPECT_EQ(p.S().PendingManeuver, MoveNorth);
}

TEST(TemporaryGoalStrategy, NextToTheGoalItEntersItAndKeepsTheEarlierLines) {
  Program p;
  p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
  p.S().StepCount = 12;
  p.S().Robot = {11, 10};
  p.S().TemporaryGoal = {3, 3};
  p.form.MemoClear();
  p.form.MemoAdd("earlier");
  p.core.advisor.SuggestTemporaryGoalStep();
  EXPECT_EQ(p.form.Memo(), (std::vector<std::string>{"earlier", OneStepFromGoal}));
  EXPECT_EQ(p.S().PendingManeuver, MoveNorth);
  EXPECT_FALSE(p.form.TimerEnabled(Timer::AutoStepTimer));  // not armed on this path
}

TEST(TemporaryGoalStrategy, ABlockedTemporaryGoalIsReplaced) {
  Program p;
  p.S().StepCount = 12;
  p.S().Robot = {11, 10};  // metric 1: of the two frontier cells beside the start, (2, 1) is nearer
  p.S().TemporaryGoal = {5, 5};
  p.S().RobotMap[5][5] = Obstacle;
  p.form.MemoClear();
  p.core.advisor.SuggestTemporaryGoalStep();
  EXPECT_EQ(p.form.Memo(), (std::vector<std::string>{
                               "Náhradný cieľ bol obsadený, je zvolený základný náhradný cieľ 2,1", OneStepFromGoal}));

  // A temporary goal beyond the grid can never be reached either.
  p.S().TemporaryGoal = {40, -1};
  p.form.MemoClear();
  p.core.advisor.SuggestTemporaryGoalStep();
  EXPECT_EQ(p.form.Memo().front(), "Náhradný cieľ bol obsadený, je zvolený základný náhradný cieľ 2,1");
}

TEST(TemporaryGoalStrategy, ArrivalChoosesTheNextOneAtOnce) {
  Program p;
  p.S().StepCount = 5;
  p.S().Robot = {1, 2};
  MapCells(p, {{1, 2}}, Free);
  p.S().TemporaryGoal = {1, 2};
  p.S().TemporaryGoalCount = 3;
  p.S().CycleDetected = 1;
  p.core.advisor.SuggestTemporaryGoalStep();
  // Metric 1 from (1, 2): (1, 3) and (2, 2) are one cell away, and (2, 2) is nearer the goal.
  EXPECT_EQ(p.form.Memo(),
            (std::vector<std::string>{"Robot dorazil do dočasného cieľa.", "Je zvolený náhradný cieľ 2,2"}));
  EXPECT_EQ(p.S().PendingManeuver, NoMove);
  EXPECT_EQ(p.S().TemporaryGoalCount, 0);
  EXPECT_EQ(p.S().CycleDetected, 0);
}

TEST(TemporaryGoalStrategy, CycleWithoutAnyFrontierCell) {
  Program p;
  DetectorsOff(p);
  p.core.settings.SetChecked(Ctl::AutoStepCheckBox, true);
  p.S().StepCount = 5;
  p.S().Robot = {5, 5};
  FillMap(p, Obstacle);
  MapCells(p, {{5, 5}, {5, 6}}, Free);
  p.S().TemporaryGoal = {3, 3};
  p.S().RobotMap[3][3] = Free;
  p.S().CycleDetected = 1;
  p.core.advisor.SuggestTemporaryGoalStep();
  EXPECT_EQ(p.form.Memo(),
            (std::vector<std::string>{"Je zvolený náhradný cieľ 3,3", "Je zvolený nový náhradný cieľ 99,99",
                                      "Toto bludisko nemá riešenie"}));
  EXPECT_EQ(p.Notices(), (std::vector<std::string>{"Nemá riešenie", "Bludisko nemá riešenie"}));
  EXPECT_EQ(p.S().PendingManeuver, NoMove);
  EXPECT_FALSE(p.form.Checked(Ctl::AutoStepCheckBox));

  // Without a cycle: no suggestion, the same line and notice.
  p.S().PendingManeuver = 0;
  p.form.Printed.clear();
  p.core.advisor.SuggestTemporaryGoalStep();
  EXPECT_EQ(p.form.Memo(), std::vector<std::string>{"Toto bludisko nemá riešenie"});
  EXPECT_EQ(p.Notices(), std::vector<std::string>{"Bludisko nemá riešenie"});
  EXPECT_EQ(p.S().PendingManeuver, 0);
}

}  // namespace
}  // namespace tobrik::test
