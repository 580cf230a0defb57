// The two maps and the situation picture in words: small states, each with what the words must say
// in both languages. The model hidden in the human test mode says nothing of the maze.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/Words.h"
#include "views/MapDescriptions.h"

namespace tobrik::test {
namespace {

// A table of small states drives one parameterised test: a MapCase is turned into RunFields and
// two grids, these go to the describing functions, and Said joins the messages that come back into
// one text per language. The texts are compared whole, so a changed comma fails as surely as a
// wrong count. The test also reads the maps row by row and asks that a hidden maze yields no rows.
// A second, separate test does the same for the five cells of a situation code.
struct MapCell {
  int x, y, code;
};

// The first fields are the input, the strings the expected words. The three numbers in robotSk and
// robotEn must add up to 121, the 11 by 11 interior: 2 free, 2 obstacles and 117 unmapped in the
// second case. The two in modelSk and modelEn must do so too, as 2 and 119.
struct MapCase {
  const char* name;
  Cell robot;
  int heading;
  Cell goal;
  Cell temporaryGoal;             // active when not NoTemporaryGoal
  std::vector<MapCell> robotMap;  // cells with a code; the rest unmapped
  std::vector<Cell> maze;         // obstacles of the true maze
  bool hidden;
  std::string robotSk, robotEn, modelSk, modelEn;
  std::string rowSk;  // the robot map's row of the robot (the first cell listed in robotMap)
};

// Puts one blank between messages and none at the ends, so the expected texts read as a running
// paragraph. An empty list gives an empty string.
std::string Said(const std::vector<Message>& messages, Language language) {
  std::string text;
  for (const Message& m : messages) text += (text.empty() ? "" : " ") + Words(m, language);
  return text;
}

class MapDescriptions : public testing::TestWithParam<MapCase> {};

TEST_P(MapDescriptions, SayWhereTheRobotAndTheGoalAreAndWhatIsMapped) {
  const MapCase& c = GetParam();
  RunFields fields;
  fields.Robot = c.robot;
  fields.Heading = c.heading;
  fields.Goal = c.goal;
  fields.TemporaryGoal = c.temporaryGoal;
  fields.TemporaryGoalActive = c.temporaryGoal != NoTemporaryGoal;
  // Both grids start at zero, which counts as unmapped in the robot's map and as free in the maze.
  // The outer ring is left at zero as well, yet the expected totals stay at 121, so the
  // descriptions must count the interior alone.
  Grid robotMap{}, world{};
  for (const MapCell& o : c.robotMap) robotMap[o.x][o.y] = o.code;
  for (const Cell& o : c.maze) world[o.x][o.y] = Obstacle;

  EXPECT_EQ(Said(DescribeRobotMap(fields, robotMap), Slovak), c.robotSk);
  EXPECT_EQ(Said(DescribeRobotMap(fields, robotMap), English), c.robotEn);
  EXPECT_EQ(Said(DescribeModel(fields, world, c.hidden), Slovak), c.modelSk);
  EXPECT_EQ(Said(DescribeModel(fields, world, c.hidden), English), c.modelEn);

  // Rows come from the top of the map downwards: row 11 is at index 0 and row y at index 11 - y,
  // so a robot at y = 4 is looked up at index 7. The size is asserted first because the index
  // would otherwise run past a shorter list.
  const std::vector<Message> rows = MapRows(robotMap, true);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(Words(rows[static_cast<size_t>(11 - c.robot.y)], Slovak), c.rowSk);
  // The hidden model is read row by row no more than it is described.
  EXPECT_EQ(MapRows(world, false, c.hidden).empty(), c.hidden);
  // A hidden model gives no rows to index and an empty maze has no first obstacle, so both skip
  // this part.
  if (!c.hidden && !c.maze.empty()) {
    const Cell first = c.maze.front();
    const std::string row = Words(MapRows(world, false)[static_cast<size_t>(11 - first.y)], English);
    EXPECT_NE(row.find(std::to_string(first.x)), std::string::npos) << row;
    // The true maze has nothing unmapped, and its rows, asked for with false, must not speak of it
    // even though their free cells hold zero here.
    EXPECT_EQ(row.find("unmapped"), std::string::npos) << row;
  }
}

// Besides plain states, the table covers a virtual obstacle counted and listed with the real ones
// (row 4 names 2 and 4), the English singular for one cell and one obstacle, a hidden maze with
// three obstacles that must not show through, and heading 0, where the words about facing are
// dropped.
const MapCase Cases[] = {
    {"StartNothingMapped",
     {1, 1},
     North,
     {11, 11},
     NoTemporaryGoal,
     {},
     {},
     false,
     "Robot je na políčku 1,1, otočený na sever. Cieľ je na políčku 11,11. Zmapované voľné políčka: 0, "
     "zmapované prekážky: 0, nezmapované políčka: 121.",
     "The robot is at cell 1,1, facing north. The goal is at cell 11,11. Mapped: 0 free cells, 0 obstacles; not "
     "mapped: 121 cells.",
     "Cieľ je na políčku 11,11. Prekážky v bludisku: 0, voľné políčka: 121.",
     "The goal is at cell 11,11. The maze has 0 obstacles and 121 free cells.",
     "Riadok 1 – prekážky: žiadne; nezmapované: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11."},
    {"SomeMappedVirtualCountsAsObstacle",
     {3, 4},
     West,
     {7, 2},
     NoTemporaryGoal,
     {{3, 4, Free}, {2, 4, Obstacle}, {4, 4, VirtualObstacle}, {3, 5, Free}},
     {{2, 4}, {9, 9}},
     false,
     "Robot je na políčku 3,4, otočený na západ. Cieľ je na políčku 7,2. Zmapované voľné políčka: 2, "
     "zmapované prekážky: 2, nezmapované políčka: 117.",
     "The robot is at cell 3,4, facing west. The goal is at cell 7,2. Mapped: 2 free cells, 2 obstacles; not "
     "mapped: 117 cells.",
     "Cieľ je na políčku 7,2. Prekážky v bludisku: 2, voľné políčka: 119.",
     "The goal is at cell 7,2. The maze has 2 obstacles and 119 free cells.",
     "Riadok 4 – prekážky: 2, 4; nezmapované: 1, 5, 6, 7, 8, 9, 10, 11."},
    {"TemporaryGoalOneOfEach",
     {5, 6},
     South,
     {11, 1},
     {8, 8},
     {{5, 6, Free}, {6, 6, Obstacle}},
     {{6, 6}},
     false,
     "Robot je na políčku 5,6, otočený na juh. Cieľ je na políčku 11,1. Dočasný cieľ je na políčku 8,8. "
     "Zmapované voľné políčka: 1, zmapované prekážky: 1, nezmapované políčka: 119.",
     "The robot is at cell 5,6, facing south. The goal is at cell 11,1. The temporary goal is at cell 8,8. Mapped: "
     "1 free cell, 1 obstacle; not mapped: 119 cells.",
     "Cieľ je na políčku 11,1. Prekážky v bludisku: 1, voľné políčka: 120.",
     "The goal is at cell 11,1. The maze has 1 obstacle and 120 free cells.",
     "Riadok 6 – prekážky: 6; nezmapované: 1, 2, 3, 4, 7, 8, 9, 10, 11."},
    {"HiddenModelRevealsNothing",
     {2, 1},
     East,
     {6, 6},
     NoTemporaryGoal,
     {{2, 1, Free}, {1, 1, Free}},
     {{3, 1}, {6, 5}, {5, 6}},
     true,
     "Robot je na políčku 2,1, otočený na východ. Cieľ je na políčku 6,6. Zmapované voľné políčka: 2, "
     "zmapované prekážky: 0, nezmapované políčka: 119.",
     "The robot is at cell 2,1, facing east. The goal is at cell 6,6. Mapped: 2 free cells, 0 obstacles; not "
     "mapped: 119 cells.",
     "Model bludiska je skrytý (testovanie človekom).",
     "The maze model is hidden (testing by a person).",
     "Riadok 1 – prekážky: žiadne; nezmapované: 3, 4, 5, 6, 7, 8, 9, 10, 11."},
    {"NoHeadingYet",
     {1, 1},
     0,
     {11, 11},
     NoTemporaryGoal,
     {},
     {},
     false,
     "Robot je na políčku 1,1. Cieľ je na políčku 11,11. Zmapované voľné políčka: 0, zmapované prekážky: 0, "
     "nezmapované políčka: 121.",
     "The robot is at cell 1,1. The goal is at cell 11,11. Mapped: 0 free cells, 0 obstacles; not mapped: 121 "
     "cells.",
     "Cieľ je na políčku 11,11. Prekážky v bludisku: 0, voľné políčka: 121.",
     "The goal is at cell 11,11. The maze has 0 obstacles and 121 free cells.",
     "Riadok 1 – prekážky: žiadne; nezmapované: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11."},
};

// The case names become part of the test names, so they must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(States, MapDescriptions, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

// The situation picture's cells, left to right, as its code's weights say (16 left .. 1 right).
TEST(SituationInWords, NamesEachOfTheFiveCellsInBothLanguages) {
  struct Row {
    int code;
    const char* sk;
    const char* en;
  };
  // 21 is 16 + 4 + 1: left, front and right blocked. 10 is 8 + 2: the two cells between them.
  // Together they make 31, so each of the five cells is checked both blocked and free.
  const Row rows[] = {
      {0, "Situácia 0 – vľavo: voľno, vpredu vľavo: voľno, vpredu: voľno, vpredu vpravo: voľno, vpravo: voľno.",
       "Situation 0 – left: free, front left: free, front: free, front right: free, right: free."},
      {21,
       "Situácia 21 – vľavo: prekážka, vpredu vľavo: voľno, vpredu: prekážka, vpredu vpravo: voľno, vpravo: "
       "prekážka.",
       "Situation 21 – left: obstacle, front left: free, front: obstacle, front right: free, right: obstacle."},
      {10,
       "Situácia 10 – vľavo: voľno, vpredu vľavo: prekážka, vpredu: voľno, vpredu vpravo: prekážka, vpravo: "
       "voľno.",
       "Situation 10 – left: free, front left: obstacle, front: free, front right: obstacle, right: free."},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Said(DescribeSituation(row.code), Slovak), row.sk);
    EXPECT_EQ(Said(DescribeSituation(row.code), English), row.en);
  }
}

}  // namespace
}  // namespace tobrik::test
