// Start-up, the maze file, reachability, the number fields, situation codes, the genotype and the
// step record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Fixture.h"
#include "knowledge/Genotype.h"
#include "knowledge/Situation.h"
#include "world/MazeFile.h"

namespace tobrik::test {
namespace {

// Most tests here build a fresh Program, put values straight into its state or fields, call one
// part of its core, and then read back the state, the field texts, the notices or the log. Loads
// and saves ask for a path through a dialog, so the answer has to be queued before the call; with
// none queued the dialog counts as cancelled. Input files are written to the system's temporary
// folder under a name made from the case. The file formats and the situation codes are covered by
// tables of cases that run through one test body each.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("tobrik-test-" + name)).string();
}

TEST(Startup, ResetRunOnTheEmptyMaze) {
  Program p;
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) {
      // The 13 by 13 grid has an 11 by 11 interior, and the ring around it is an obstacle in both
      // maps. Of the interior, the robot knows just its own cell (1, 1) at the start.
      const bool ring = !InInterior(x, y);
      EXPECT_EQ(p.S().WorldGrid[x][y], ring ? Obstacle : Free);
      const int mapped = ring ? Obstacle : (x == 1 && y == 1) ? Free : Unmapped;
      EXPECT_EQ(p.S().RobotMap[x][y], mapped);
    }
  EXPECT_EQ(p.S().Robot, (Cell{1, 1}));
  EXPECT_EQ(p.S().Heading, North);
  EXPECT_EQ(p.S().Metrics, 1);
  EXPECT_EQ(p.S().PrimaryMethod, 1);
  EXPECT_EQ(p.S().RecoveryMethod, 1);
  EXPECT_EQ(p.S().TemporaryGoal, (Cell{11, 11}));
  // From (1, 1) to (11, 11) the distance is the root of 200, 14.142..., rounded up to 14.15. The
  // least number of steps is 10 + 10, since a step goes along one axis.
  EXPECT_EQ(p.form.Text(Ctl::DistanceLabel), "14.15");
  EXPECT_EQ(p.form.Text(Ctl::MinStepsLabel), "20");
}

TEST(Startup, ResetKeepsThePendingManeuverAndTakesTheOldGoalAsTemporaryGoal) {
  Program p;
  p.S().PendingManeuver = 105;
  p.core.EditField(Ctl::XDestinationEdit, "5");
  p.core.EditField(Ctl::YDestinationEdit, "7");
  // The edited fields reach Goal during this call, while TemporaryGoal receives the goal that was
  // in force before it. Reading the fields first would make both (5, 7).
  p.core.run.InitializeRun();
  EXPECT_EQ(p.S().PendingManeuver, 105);
  EXPECT_EQ(p.S().TemporaryGoal, (Cell{11, 11}));
  EXPECT_EQ(p.S().Goal, (Cell{5, 7}));
}

TEST(Random, ZeroAndOne) {
  Program p;
  // A range of zero must give 0 instead of failing, and a range of one has 0 as its single
  // possible value.
  EXPECT_EQ(p.core.random.Random(0), 0);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(p.core.random.Random(1), 0);
}

TEST(Numbers, RoundingAndGeneralFormat) {
  // Rounding goes up, never to the nearest: 1.41421 becomes 1.42 and the root of 181, 13.4536,
  // becomes 13.46. A value already at a whole hundredth stays, so 1 does not turn into 1.01. The
  // format drops trailing zeros, which is why 5.10 reads 5.1.
  EXPECT_EQ(FormatReal(RoundUpToHundredths(14.142136f)), "14.15");
  EXPECT_EQ(FormatReal(RoundUpToHundredths(1.0f)), "1");
  EXPECT_EQ(FormatReal(RoundUpToHundredths(1.4142135f)), "1.42");
  EXPECT_EQ(FormatReal(RoundUpToHundredths(static_cast<float>(std::sqrt(181.0)))), "13.46");
  EXPECT_EQ(FormatReal(RoundUpToHundredths(static_cast<float>(std::sqrt(26.0)))), "5.1");
  EXPECT_EQ(FormatReal(13.46, U','), "13,46");
  // The code of a cell is x + 13 * y: 2 + 13 = 15 and 1 + 26 = 27. Swapping the coordinates gives
  // another code, which this pair would show.
  EXPECT_EQ(PositionCode(2, 1), 15);
  EXPECT_EQ(PositionCode(1, 2), 27);
}

TEST(Numbers, StrictIntegerConversion) {
  // Leading zeros are decimal, not octal. The whole text must be a number that fits an int: an
  // empty text, a lone sign, trailing letters, an inner blank and a number that is too large
  // throw, and no part of them is used.
  EXPECT_EQ(StrToInt("007"), 7);
  EXPECT_EQ(StrToInt("-12"), -12);
  for (const char* bad : {"", "abc", "1 2", "12a", "+", "99999999999"})
    EXPECT_THROW(StrToInt(bad), PlatformError) << bad;
}

// ---- maze file --------------------------------------------------------------------------------

TEST(MazeFile, EmptyMazeIs393BytesAndLoadsBack) {
  Program p;
  const std::string path = TempPath("empty.blu");
  p.form.QueueDialogAnswer(path);
  p.core.maze.SaveMazeToFile();
  const std::string bytes = Slurp(path);
  // The header takes 31 bytes, the 169 cells two bytes each, 338, and the line breaks between the
  // 13 rows 12 * 2 = 24: 393 in all. No break follows the last row, so the file ends in a cell and
  // its blank.
  ASSERT_EQ(bytes.size(), 393u);
  EXPECT_EQ(bytes.substr(0, 31), "bludisk 1\r\nXCiel 11 YCiel 11 \r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "2 2 ");

  const Grid before = p.S().WorldGrid;
  // The maze is changed after the save, so the comparison below can hold only if the load really
  // brings the saved cells back.
  p.S().WorldGrid[5][5] = Obstacle;
  p.form.QueueDialogAnswer(path);
  p.core.maze.LoadMazeFromFile();
  EXPECT_EQ(p.S().WorldGrid, before);
  EXPECT_EQ(p.S().Goal, (Cell{11, 11}));
}

// One file and what must be true after loading it. goal and cells describe the state afterwards,
// whether taken from the file or kept from before. resetsRun is separate from refusal: a file with
// an impossible goal is refused and still resets the run, while an empty or incomplete one leaves
// the run alone.
struct LoadCase {
  std::string name, contents;
  Cell goal;
  std::vector<std::pair<Cell, int>> cells;
  std::string refusal;  // the message that refuses the file, empty when it loads; PATH stands for its path
  bool resetsRun = true;
};

// Keeps failure messages short: the contents of some cases are thousands of characters long.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class MazeLoading : public ::testing::TestWithParam<LoadCase> {};

TEST_P(MazeLoading, ReadsWhatItCan) {
  const LoadCase& c = GetParam();
  Program p;
  // The maze in memory before the load: an obstacle at (3, 9), row 9.
  p.S().WorldGrid[3][9] = Obstacle;
  const std::string path = TempPath(c.name + ".blu");
  // The stream is a temporary that closes at the end of this statement, so the file is complete on
  // disk before the load opens it.
  std::ofstream(path, std::ios::binary) << c.contents;
  p.form.QueueDialogAnswer(path);
  // Any count other than zero would do; it makes a reset visible.
  p.S().StepCount = 7;
  p.core.maze.LoadMazeFromFile();
  EXPECT_EQ(p.S().StepCount, c.resetsRun ? 0 : 7);
  EXPECT_EQ(p.S().Goal, c.goal);
  EXPECT_EQ(p.form.Text(Ctl::XDestinationEdit), std::to_string(c.goal.x));
  if (c.resetsRun) {
    // A reset copies the goal in force into TemporaryGoal. The two agree here because the goal of
    // the file is already in place when the run is reset.
    EXPECT_EQ(p.S().TemporaryGoal, c.goal);
  }
  for (const auto& [cell, code] : c.cells) EXPECT_EQ(p.S().WorldGrid[cell.x][cell.y], code) << cell.x << "," << cell.y;
  std::string refusal = c.refusal;
  // The path is not known when the table is built, so the placeholder is filled in here. Its first
  // occurrence is replaced, so a message can name the path once.
  if (const auto at = refusal.find("PATH"); at != std::string::npos) refusal.replace(at, 4, path);
  EXPECT_EQ(p.Notices(), refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{refusal});
  // Whatever the file held, the left column and the bottom row of the ring must be obstacles
  // afterwards.
  for (int i = 0; i < GridSize; ++i) {
    EXPECT_EQ(p.S().WorldGrid[i][0], Obstacle);
    EXPECT_EQ(p.S().WorldGrid[0][i], Obstacle);
  }
}

// Writes the rows from..to, both included, with sep in front of each row and a blank after each
// cell. The ring is 2 and the interior 1, except column obstacleX; the default -1 matches no
// column. Rows(0, 12, sep, 4) is a whole maze with a wall at x = 4.
std::string Rows(int from, int to, const std::string& sep, int obstacleX = -1) {
  std::string out;
  for (int y = from; y <= to; ++y) {
    out += sep;
    for (int x = 0; x < 13; ++x) out += (!InInterior(x, y) || x == obstacleX) ? "2 " : "1 ";
  }
  return out;
}

// A file that is not a whole maze: refused, the maze, the goal and the run stay.
LoadCase NotAWholeMaze(const std::string& name, const std::string& contents, const std::string& where) {
  // The obstacle at (3, 9) shows that the old maze is still there. (2, 1) must be free because the
  // file called short has obstacles at x = 2 in the rows it does contain: taking those rows before
  // noticing the end would turn it into an obstacle. The goal must stay (11, 11) although several
  // of these files carry a valid one.
  return {name,
          contents,
          {11, 11},
          {{{3, 9}, Obstacle}, {{2, 0}, Obstacle}, {{2, 1}, Free}},
          "Súbor \"PATH\" nie je úplné bludisko: " + where + ", bludisko nebolo nahrané.",
          false};
}

// The goal (6, 6) is valid, so a file that starts with this can be refused for its cells alone.
const std::string Header = "bludisk 1\r\nXCiel 6 YCiel 6 ";

// In the case codes, substr(8) cuts the line break and the first four cells off row 0, and 1 7 0
// 12 take their place, so (1, 0) is read as 7. In bigcell, 4294967298 is 2 to the power 32 plus 2:
// cut to 32 bits it would pass for an obstacle, so it must be refused for its size. The limit of
// 8192 bytes counts what is read up to the last cell, so trailing loads with 20000 letters behind
// it, while the same number of blanks inside the cells stops spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, MazeLoading,
    ::testing::Values(
        LoadCase{"lf",
                 "bludisk 1\nXCiel 5 YCiel 7 " + Rows(0, 12, "\n", 4),
                 {5, 7},
                 {{{4, 3}, Obstacle}, {{3, 9}, Free}},
                 ""},
        LoadCase{"blanks",
                 "bludisk   1\n\n XCiel\t5   YCiel 7  " + Rows(0, 12, "\n  ", 4),
                 {5, 7},
                 {{{4, 3}, Obstacle}},
                 ""},
        LoadCase{"longwords",
                 std::string(40, 'w') + " 1 " + std::string(300, 'q') + " 8 Y 9" + Rows(0, 12, "\n"),
                 {8, 9},
                 {{{3, 9}, Free}},
                 ""},
        // Codes other than 1 and 2, and a free ring, become obstacles.
        LoadCase{"codes",
                 "bludisk 1 XCiel 4 YCiel 4" + std::string(" 1 7 0 12") + Rows(0, 12, "\n").substr(8),
                 {4, 4},
                 {{{1, 0}, Obstacle}},
                 ""},
        // What follows the last cell is not read, as before.
        LoadCase{"trailing",
                 "bludisk 1 XCiel 4 YCiel 4" + Rows(0, 12, "\n") + "\nkoniec " + std::string(20000, 'z'),
                 {4, 4},
                 {{{3, 9}, Free}},
                 ""},
        // Goals that cannot be: refused with a message, the old maze and goal stay.
        LoadCase{"outside",
                 "bludisk 1 XCiel 40 YCiel 7" + Rows(0, 12, "\n"),
                 {11, 11},
                 {{{3, 9}, Obstacle}},
                 "Súbor bludiska má cieľ mimo rozsah, bludisko nebolo nahrané."},
        LoadCase{"start",
                 "bludisk 1 XCiel 1 YCiel 1" + Rows(0, 12, "\n"),
                 {11, 11},
                 {{{3, 9}, Obstacle}},
                 "Súbor bludiska má cieľ na východiskovej pozícii robota (1, 1), bludisko nebolo nahrané."},
        // The goal is checked before the cells, as the file reads.
        LoadCase{"outside-short",
                 "bludisk 1 XCiel 0 YCiel 14" + Rows(0, 0, "\n"),
                 {11, 11},
                 {{{3, 9}, Obstacle}},
                 "Súbor bludiska má cieľ mimo rozsah, bludisko nebolo nahrané."},
        LoadCase{
            "empty", "", {11, 11}, {{{3, 9}, Obstacle}}, "Súbor \"PATH\" je prázdny, bludisko nebolo nahrané.", false},
        NotAWholeMaze("text", "Zoznam nákupov:\nchlieb, mlieko\n", "v hlavičke je iný text namiesto čísla"),
        NotAWholeMaze("blank", " \r\n\t\n", "skončil sa v hlavičke"),
        NotAWholeMaze("header", "bludisk 1\r\nXCiel 6 YCiel", "skončil sa v hlavičke"),
        NotAWholeMaze("huge", "bludisk 1 XCiel 99999999999999999999 YCiel 7", "v hlavičke je príliš veľké číslo"),
        // Ends after the fifth row: nothing of it is taken.
        NotAWholeMaze("short", Header + Rows(0, 4, "\r\n", 2), "skončil sa pred políčkom 0,5"),
        NotAWholeMaze("lastcell", Header + Rows(0, 11, "\r\n") + "\r\n2 2 2 2 2 2 2 2 2 2 2 2 ",
                      "skončil sa pred políčkom 12,12"),
        NotAWholeMaze("garbage", Header + "2 2 x 1", "na mieste políčka 2,0 nie je číslo"),
        NotAWholeMaze("bigcell", Header + "2 2 2 2 4294967298", "na mieste políčka 4,0 je príliš veľké číslo"),
        // No blanks: a word past its bound; blanks without end: the file past its bound.
        NotAWholeMaze("longword", std::string(20000, 'x'), "v hlavičke je príliš dlhé slovo"),
        NotAWholeMaze("zeros", Header + "2 2 " + std::string(5000, '0'), "na mieste políčka 2,0 je príliš dlhé slovo"),
        NotAWholeMaze("spaces", Header + "2 2" + std::string(20000, ' ') + Rows(0, 12, "\n"),
                      "čítanie sa zastavilo po 8192 bajtoch pri políčku 2,0"),
        NotAWholeMaze("cutheader", std::string(9000, '\n') + "bludisk 1 XCiel 6 YCiel 6" + Rows(0, 12, "\n"),
                      "čítanie sa zastavilo po 8192 bajtoch v hlavičke")),
    [](const auto& info) {
      std::string name = info.param.name;
      // Test names take no hyphen. The file name made from the same case keeps it.
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

TEST(MazeFile, MissingFileStillResetsAndCancelChangesNothing) {
  Program p;
  p.S().StepCount = 3;
  p.core.maze.LoadMazeFromFile();  // no answer queued: cancelled
  EXPECT_EQ(p.S().StepCount, 3);
  p.form.QueueDialogAnswer("/nonexistent/folder/x.blu");
  // A file that cannot be opened resets the run, unlike a cancelled dialog or an empty file. A
  // change to the order of the reset and the open would show here.
  p.core.maze.LoadMazeFromFile();
  EXPECT_EQ(p.Notices(), std::vector<std::string>{"Nepodarilo sa otvoriť súbor"});
  EXPECT_EQ(p.S().StepCount, 0);
  p.form.QueueDialogAnswer("/nonexistent/folder/x.blu");
  p.core.maze.SaveMazeToFile();
  // The failed save adds a notice of its own to that of the load.
  EXPECT_EQ(p.Notices().size(), 2u);
}

// ---- reachability ----------------------------------------------------------------------------

TEST(Reachability, ThreeAnswers) {
  Program p;
  EXPECT_EQ(p.core.maze.TestReachability(), 1);
  p.core.run.InitializeRun();
  // The goal in the corner has two neighbours inside the ring, (10, 11) and (11, 10). With both
  // walled up it is cut off, since (10, 10) touches it only at a corner. The start is enclosed in
  // the same way below.
  p.Walls({{10, 11}, {11, 10}});
  EXPECT_EQ(p.core.maze.TestReachability(), 0) << "goal enclosed";
  p.EmptyMaze();
  p.core.run.InitializeRun();
  p.Walls({{2, 1}, {1, 2}});
  EXPECT_EQ(p.core.maze.TestReachability(), 0) << "start enclosed";
}

TEST(Reachability, AfterStandingOnTheGoalItIsReached) {
  Program p;
  p.S().Robot = {11, 10};
  // The robot is put next to the goal by hand, so its map has to be told that the cell under it is
  // free. One move north then takes it from y = 10 to y = 11, and the question is asked with the
  // robot already standing on the goal.
  p.S().RobotMap[11][10] = Free;
  p.S().PendingManeuver = MoveNorth;
  p.core.execution.ExecuteInModel();
  ASSERT_EQ(p.S().Robot, (Cell{11, 11}));
  p.core.maze.TestMaze();
  EXPECT_EQ(p.Notices(), std::vector<std::string>{"Bludisko má riešenie"});
}

TEST(Reachability, VirtualObstacleAcrossTheCorridor) {
  Program p;
  for (int y = 1; y <= 11; ++y)
    if (y != 6) p.S().WorldGrid[6][y] = Obstacle;
  p.core.run.InitializeRun();
  EXPECT_EQ(p.core.maze.TestReachability(), 1);
  p.core.run.InitializeRun();
  // The true maze still has the gap open. The answer turns to 0 because the search also respects
  // the virtual obstacles in the robot's map; it is set after InitializeRun so that the reset
  // cannot remove it.
  p.S().RobotMap[6][6] = VirtualObstacle;
  EXPECT_EQ(p.core.maze.TestReachability(), 0);
}

// ---- editing ------------------------------------------------------------------------------------

TEST(Editing, GenerateFortyObstaclesNeverOnStartOrGoal) {
  // Fixed seeds make a failure repeatable, and several of them give a draw more chances to hit the
  // start, the goal or a cell already taken. The count must be exactly 40, so a repeated draw may
  // not use up one of the obstacles.
  for (uint32_t seed : {1u, 2u, 3u, 99u}) {
    Program p(seed);
    p.core.maze.GenerateMaze(40);
    int count = 0;
    for (int x = 1; x <= 11; ++x)
      for (int y = 1; y <= 11; ++y) count += p.S().WorldGrid[x][y] == Obstacle;
    EXPECT_EQ(count, 40);
    EXPECT_EQ(p.S().WorldGrid[1][1], Free);
    EXPECT_EQ(p.S().WorldGrid[11][11], Free);
  }
}

TEST(Editing, MouseOnCellsGoalStartAndRing) {
  Program p;
  // Pixel rows run downwards and maze rows upwards: y = 40 falls in row 10 and y = 340 in row 1.
  // The right button moves the goal and both number fields with it.
  p.core.maze.PressOnMaze(MouseButton::Right, 40, 40);
  EXPECT_EQ(p.S().Goal, (Cell{2, 10}));
  EXPECT_EQ(p.form.Text(Ctl::XDestinationEdit), "2");
  EXPECT_EQ(p.form.Text(Ctl::YDestinationEdit), "10");
  // Moving the goal tells the robot nothing about the cell it lands on.
  EXPECT_EQ(p.S().RobotMap[2][10], Unmapped);

  p.core.maze.PressOnMaze(MouseButton::Left, 40, 40);  // the goal cell
  EXPECT_EQ(p.Notices().back(), "Nemožno umiestniť prekážku na pozíciu ceľa.");
  EXPECT_EQ(p.S().WorldGrid[2][10], Free);

  p.core.maze.PressOnMaze(MouseButton::Right, 10, 340);  // (1, 1)
  EXPECT_EQ(p.Notices().back(), "Pozor na tomto mieste je východisková pozícia robota.");
  EXPECT_EQ(p.S().Goal, (Cell{2, 10}));

  // A press on the ring must not toggle it, otherwise the maze would get an opening to the
  // outside. The two presses take the top left corner and the right edge.
  p.core.maze.PressOnMaze(MouseButton::Left, 2, 2);  // the ring
  EXPECT_EQ(p.S().WorldGrid[0][12], Obstacle);
  p.core.maze.PressOnMaze(MouseButton::Left, 359, 200);
  EXPECT_EQ(p.S().WorldGrid[12][5], Obstacle);

  p.core.maze.PressOnMaze(MouseButton::Left, 10, 340);  // the start cell toggles
  EXPECT_EQ(p.S().WorldGrid[1][1], Obstacle);
  // The middle button does nothing, even on a free interior cell.
  p.core.maze.PressOnMaze(MouseButton::Middle, 100, 100);
  EXPECT_EQ(p.S().WorldGrid[3][8], Free);
}

TEST(Editing, FieldsKeyFilterAndLimits) {
  Program p;
  p.core.EditField(Ctl::ObstacleAmmountEdit, "50");
  // 13 is Enter, which makes the handler take the field's value. 50 is above the limit of 40: it
  // is reported, the field is set to 40, and a maze with 40 obstacles is still generated.
  int key = 13;
  p.core.maze.ObstacleCountKey(key);
  EXPECT_EQ(p.Notices(), std::vector<std::string>{"Príliš veľa prekážok."});
  EXPECT_EQ(p.form.Text(Ctl::ObstacleAmmountEdit), "40");
  int obstacles = 0;
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y) obstacles += p.S().WorldGrid[x][y] == Obstacle;
  EXPECT_EQ(obstacles, 40);

  // The handler gets the key by reference and sets it to 0 to swallow it. A minus is swallowed
  // too, as is a code outside ASCII; digits and 8, the backspace, pass unchanged.
  for (int typed : {225, int('a'), int(' '), int('-')}) {
    key = typed;
    p.core.maze.GoalXKey(key);
    EXPECT_EQ(key, 0);
  }
  for (int typed : {int('7'), 8}) {
    key = typed;
    p.core.maze.GoalXKey(key);
    EXPECT_EQ(key, typed);
  }

  p.core.EditField(Ctl::XDestinationEdit, "");
  p.core.EditField(Ctl::YDestinationEdit, "4");
  // The two fields are judged separately: the empty x falls back to 11, while the valid 4 typed
  // for y becomes part of the goal.
  p.core.maze.GoalXLeft();
  EXPECT_EQ(p.Notices().back(), "Cieľ mimo rozsah.");
  EXPECT_EQ(p.form.Text(Ctl::XDestinationEdit), "11");
  EXPECT_EQ(p.S().Goal, (Cell{11, 4}));

  p.core.EditField(Ctl::ObstacleAmmountEdit, "007");
  key = '1';
  // The key is not Enter, yet the text already in the field is read and written back as a plain
  // number. The digit itself is not added to it here.
  p.core.maze.ObstacleCountKey(key);
  EXPECT_EQ(p.form.Text(Ctl::ObstacleAmmountEdit), "7");

  p.core.EditField(Ctl::YDestinationEdit, "x1");
  key = '1';
  // Text set directly has not passed the key filter, so it can hold a letter. The strict
  // conversion throws on it rather than taking the 1.
  EXPECT_THROW(p.core.maze.GoalYKey(key), PlatformError);
}

TEST(Editing, FieldsThatNameNoGoalGiveWayToTheGoalInForce) {
  Program p;
  p.core.EditField(Ctl::XDestinationEdit, "1");
  p.core.EditField(Ctl::YDestinationEdit, "1");
  // Drawing the maze reads the goal fields first. (1, 1) is the robot's start and 500 lies outside
  // the grid, so both times the goal stays at (11, 11) and the fields are put back to it.
  p.core.maps.DrawWorldMap();
  EXPECT_EQ(p.S().Goal, (Cell{11, 11}));
  EXPECT_EQ(p.S().RobotMap[1][1], Free);
  p.core.EditField(Ctl::XDestinationEdit, "500");
  p.core.maps.DrawWorldMap();
  EXPECT_EQ(p.S().Goal, (Cell{11, 11}));
  EXPECT_EQ(p.form.Text(Ctl::XDestinationEdit), "11");
}

// ---- knowledge ----------------------------------------------------------------------------------

struct SituationCase {
  // The heading is taken as it is, so a case can also use a number that is no direction, such as
  // 7, which must give 0. The cells in map are laid over the robot's map as it is after start-up.
  int heading;
  std::vector<std::pair<Cell, int>> map;
  int code;
};

void PrintTo(const SituationCase& c, std::ostream* os) {
  *os << "heading " << c.heading << " map";
  if (c.map.empty()) *os << " fresh";
  for (const auto& [cell, code] : c.map) *os << ' ' << ::testing::PrintToString(cell) << " is " << code;
  *os << " code " << c.code;
}

class Situations : public ::testing::TestWithParam<SituationCase> {};

TEST_P(Situations, FromTheRobotsOwnMap) {
  Program p;
  p.S().Heading = GetParam().heading;
  for (const auto& [cell, code] : GetParam().map) p.S().RobotMap[cell.x][cell.y] = code;
  // The corner (1, 1) has the ring to its west and south, so turning the robot there changes the
  // code without any obstacle being placed.
  EXPECT_EQ(p.core.knowledge.ComputeSituationCode(1, 1), GetParam().code);
}

// The weights are 16 left, 8 front left, 4 front, 2 front right and 1 right. Facing north at (1,
// 1), the ring fills left and front left: 24. A virtual obstacle at (1, 2) adds 4, giving 28;
// obstacles at (2, 2) and (2, 1) add 2 and 1, giving 27. Facing east, the ring is at front right
// and right: 3.
INSTANTIATE_TEST_SUITE_P(Table, Situations,
                         ::testing::Values(SituationCase{North, {}, 24}, SituationCase{East, {}, 3},
                                           SituationCase{South, {}, 15}, SituationCase{West, {}, 30},
                                           SituationCase{North, {{{1, 2}, VirtualObstacle}}, 28},
                                           SituationCase{North, {{{2, 2}, Obstacle}, {{2, 1}, Obstacle}}, 27},
                                           SituationCase{7, {}, 0}),
                         ReadableName<SituationCase>);

TEST(Situations, UnmappedCountsOpenWhateverTheTrueMazeHolds) {
  Program p;
  p.S().WorldGrid[1][2] = Obstacle;
  // The wall stands in the true maze right in front of the robot. Had the code looked there, it
  // would be 28.
  EXPECT_EQ(p.core.knowledge.ComputeSituationCode(1, 1), 24);
}

TEST(Catalogue, TextsOutsideTheCatalogue) {
  // Numbers outside a lookup's range give a fixed text instead of reading past the table. The
  // descriptions go by codes such as 102, so 10 has none.
  EXPECT_EQ(ManeuverCode(0), "!");
  EXPECT_EQ(ManeuverCode(13), "!");
  EXPECT_EQ(ManeuverDescription(100), "_out of code_ no such a movement");
  EXPECT_EQ(ManeuverDescription(10), "_out of code_ no such a movement");
  EXPECT_EQ(ManeuverDescription(102), "otočenie doprava a krok vpred");
}

TEST(Genotype, DefaultGridAndRandomGenotype) {
  Program p;
  std::string row1;
  // Column c of the grid belongs to situation c - 1, since column 0 is not part of the genes. The
  // same shift puts GeneStats[3] into column 4 below.
  for (int c = 1; c <= 32; ++c) row1 += p.form.Cell(Ctl::GenotypeGrid, c, 1) + " ";
  EXPECT_EQ(row1, "1 5 1 7 7 3 7 7 1 6 3 1 8 3 2 3 1 6 5 1 2 4 2 11 1 1 1 1 8 11 2 12 ");
  p.S().GeneStats[3] = 4;
  p.form.SetText(Ctl::ModifyAmmountLabel, "2 krát");
  // The genes are drawn at random, so one round could miss a value that does not belong. Each of
  // the 50 rounds is checked against the candidates of its situation.
  for (int round = 0; round < 50; ++round) {
    p.core.knowledge.GenerateRandomGenotype();
    for (int s = 0; s < 32; ++s) {
      const auto& list = RandomGenotypeCandidates(s);
      EXPECT_NE(std::find(list.begin(), list.end(), p.S().Genotype[s]), list.end()) << "situation " << s;
    }
  }
  EXPECT_EQ(p.S().Genotype[13], 3);
  EXPECT_EQ(p.S().Genotype[22], 2);
  // The count set for gene 3 and the label's text outlive the rounds: a new random genotype does
  // not clear either of them.
  EXPECT_EQ(p.form.Cell(Ctl::GenotypeGrid, 4, 3), "4");
  EXPECT_EQ(p.form.Text(Ctl::ModifyAmmountLabel), "2 krát");
}

TEST(Genotype, FileReading) {
  std::array<int, 32> genes{};
  // -1 marks the genes that were not written. The return value is the number of genes read, and
  // those behind it keep what they had.
  genes.fill(-1);
  std::istringstream ten("9 9 9 9 9\n9\t9 9 9 9");
  EXPECT_EQ(ReadGenotype(ten, genes), 10);
  EXPECT_EQ(genes[9], 9);
  EXPECT_EQ(genes[10], -1);
  // replace with a length of 0 inserts the 40 numbers in front of the blanks. Reading stops after
  // 32, so none of the 77s may appear and the last gene is 8. Signs are accepted.
  std::istringstream forty(
      std::string(40 * 2, ' ')
          .replace(0, 0,
                   "0 +2 -3 4 5 6 7 8 9 10 11 12 1 2 3 4 5 6 7 8 9 10 11 12 1 2 3 4 5 6 7 8 77 77 77 77 77 77 77 77"));
  EXPECT_EQ(ReadGenotype(forty, genes), 32);
  EXPECT_EQ(genes[0], 0);
  EXPECT_EQ(genes[1], 2);
  EXPECT_EQ(genes[2], -3);
  EXPECT_EQ(genes[31], 8);
  std::istringstream huge("1 2 99999999999 4");
  genes.fill(-1);
  // A number too large for an int ends the reading: two genes count, the third keeps its -1, and
  // the 4 behind it is not reached.
  EXPECT_EQ(ReadGenotype(huge, genes), 2);
  EXPECT_EQ(genes[2], -1);
}

TEST(Genotype, LoadShowsBangForGenesOutsideTheCatalogueAndResetsTheRun) {
  Program p;
  const std::string path = TempPath("genes.pop");
  std::ofstream(path) << "0 1 2";
  p.S().StepCount = 5;
  p.core.knowledge.LoadGenotypeFromFile();  // cancelled
  EXPECT_EQ(p.S().StepCount, 5);
  p.form.QueueDialogAnswer(path);
  p.core.knowledge.LoadGenotypeFromFile();
  EXPECT_EQ(p.S().StepCount, 0);
  EXPECT_EQ(p.form.Cell(Ctl::GenotypeGrid, 1, 1), "0");
  // Row 1 shows the gene's number as it is and row 2 its code, which for 0 is the exclamation
  // mark. The file has three genes, so gene 3 keeps its default 7.
  EXPECT_EQ(p.form.Cell(Ctl::GenotypeGrid, 1, 2), "!");
  EXPECT_EQ(p.S().Genotype[3], 7);
}

// Numbers(100, 3) gives "100 101 102 ". The blank at the end lets another text be joined on
// without running into the last number.
std::string Numbers(int from, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(from + i) + " ";
  return text;
}

// loaded decides two things: genes below it must come from the file and the others from the
// default, and a value above 0 means the run was reset.
struct GenotypeLoadCase {
  std::string name, contents;
  int loaded;          // genes taken from the file, 0 when it is refused
  std::string notice;  // PATH stands for the file's path; empty: none
};

void PrintTo(const GenotypeLoadCase& c, std::ostream* os) { *os << c.name; }

class GenotypeLoading : public ::testing::TestWithParam<GenotypeLoadCase> {};

// The genes of a file are 100, 101, ...: what the file gave is told apart from the default genotype.
TEST_P(GenotypeLoading, TakesAWholeOrPartialGenotypeAndRefusesTheRest) {
  const GenotypeLoadCase& c = GetParam();
  Program p;
  const std::string path = TempPath(c.name + ".pop");
  std::ofstream(path, std::ios::binary) << c.contents;
  p.S().StepCount = 7;
  p.form.QueueDialogAnswer(path);
  p.core.knowledge.LoadGenotypeFromFile();
  // A file that simply ends early gives the genes it has, but one with a bad word gives none: in
  // the case word, three good numbers stand before it and even those must not be taken.
  for (int s = 0; s < 32; ++s)
    EXPECT_EQ(p.S().Genotype[s], s < c.loaded ? 100 + s : DefaultGenotype[s]) << "gene " << s;
  EXPECT_EQ(p.S().StepCount, c.loaded > 0 ? 0 : 7) << "a refused file leaves the run";
  std::string notice = c.notice;
  if (const auto at = notice.find("PATH"); at != std::string::npos) notice.replace(at, 4, path);
  EXPECT_EQ(p.Notices(), notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{notice});
}

// The cases with 1, 3 and 10 genes cover the three Slovak plural forms, which also change the
// verb. As with mazes, reading stops after 8192 bytes, so the blanks in spaces cut the file off
// before gene 2 although 30 numbers follow.
INSTANTIATE_TEST_SUITE_P(
    Files, GenotypeLoading,
    ::testing::Values(
        GenotypeLoadCase{"whole", Numbers(100, 32), 32, ""},
        GenotypeLoadCase{"crlf", "100\r\n101 \t 102\r\n" + Numbers(103, 29) + "\r\n", 32, ""},
        GenotypeLoadCase{"forty", Numbers(100, 32) + "7 7 7 7 7 7 7 7", 32, ""},
        // Past the 32nd gene nothing is read, words included.
        GenotypeLoadCase{"trailing", Numbers(100, 32) + "poznámka: naučený genotyp", 32, ""},
        GenotypeLoadCase{
            "one", "100\n", 1,
            "Súbor \"PATH\" obsahuje len 1 gén z 32: nahral sa gén situácie 0, ostatné zostali bez zmeny."},
        GenotypeLoadCase{
            "three", "100 101 102", 3,
            "Súbor \"PATH\" obsahuje len 3 gény z 32: nahrali sa gény situácií 0 až 2, ostatné zostali bez zmeny."},
        GenotypeLoadCase{
            "ten", Numbers(100, 10), 10,
            "Súbor \"PATH\" obsahuje len 10 génov z 32: nahrali sa gény situácií 0 až 9, ostatné zostali bez zmeny."},
        GenotypeLoadCase{"word", "100 101 102 sedem 104", 0,
                         "Súbor \"PATH\" nie je súbor genotypu: gén situácie 3 nie je číslo, genotyp nebol nahraný."},
        GenotypeLoadCase{"text", "Toto nie je genotyp.", 0,
                         "Súbor \"PATH\" nie je súbor genotypu: gén situácie 0 nie je číslo, genotyp nebol nahraný."},
        GenotypeLoadCase{
            "big", "100 101 99999999999 103", 0,
            "Súbor \"PATH\" nie je súbor genotypu: gén situácie 2 je príliš veľké číslo, genotyp nebol nahraný."},
        GenotypeLoadCase{"blank", " \r\n\t\n", 0, "Súbor \"PATH\" neobsahuje žiadny gén, genotyp nebol nahraný."},
        GenotypeLoadCase{"empty", "", 0, "Súbor \"PATH\" je prázdny, genotyp nebol nahraný."},
        GenotypeLoadCase{"spaces", "100 101" + std::string(9000, ' ') + Numbers(102, 30), 0,
                         "Súbor \"PATH\" nie je súbor genotypu: čítanie sa zastavilo po 8192 bajtoch pri géne "
                         "situácie 2, genotyp nebol nahraný."}),
    [](const auto& info) { return info.param.name; });

// ---- step record --------------------------------------------------------------------------------

// Records positions given as codes straight into the cycle window.
bool CycleAfter(Program& p, const std::vector<int>& positions) {
  for (int code : positions) {
    // Undoes x + 13 * y: 15 becomes x = 2, y = 1. The robot is set down without a move, so any
    // sequence of cells can be recorded.
    p.S().Robot = {code % 13, code / 13};
    p.core.execution.RecordStep();
  }
  return p.S().CycleDetected;
}

// Positions recorded one by one: no cycle until the last one repeats the last four of the window.
struct CycleCase {
  const char* name;
  std::vector<int> before;  // recorded without a cycle
  int closing;              // the position that closes the cycle
};

TEST(StepRecord, CycleDetection) {
  // Five cells side by side in row 1, from (1, 1) to (5, 1).
  const int a = 14, b = 15, c = 16, d = 17, e = 18;
  // In the first case the window ends as a b a b a b, and its last four also stand at its
  // beginning. One step earlier the last four are b a b a, which occur once. The two runs may
  // overlap: five times the same cell is enough, as positions 1 to 4 equal positions 0 to 3.
  const CycleCase cases[] = {
      {"two cells back and forth", {a, b, a, b, a}, b},
      {"a loop of five cells", {a, b, c, d, e, a, b, c}, d},
      {"standing still", {a, a, a, a}, a},
  };
  for (const CycleCase& k : cases) {
    SCOPED_TRACE(k.name);
    Program p;
    EXPECT_FALSE(CycleAfter(p, k.before));
    // Uses the same Program, so the closing position joins the window filled by the call before.
    EXPECT_TRUE(CycleAfter(p, {k.closing}));
    EXPECT_EQ(p.S().CycleWindowLength, 0);  // a detected cycle empties the window
  }
}

TEST(StepRecord, LogRowsByMethodAndDistance) {
  Program p;
  p.S().SituationHistory[0] = 24;
  p.S().SituationHistoryCount = 1;
  p.S().Robot = {1, 2};
  p.core.execution.RecordStep();
  p.S().Robot = {11, 10};
  p.core.execution.RecordStep();
  p.S().PrimaryMethod = 2;
  p.core.execution.RecordStep();
  p.S().PrimaryMethod = 1;
  p.S().TemporaryGoalActive = 1;
  p.S().Robot = {5, 5};
  p.core.execution.RecordStep();
  const auto& log = p.form.Log();
  ASSERT_EQ(log.size(), 4u);
  // The cells are the step, the position code, the situation and the distance. (1, 2) has code 1 +
  // 26 = 27 and lies the root of 181 from the goal. In the second row the situation is unset
  // because one entry was put into the history, and the distance is unset right beside the goal.
  // Another method or an active temporary goal shows dashes for the situation; from (5, 5) the
  // distance is the root of 72, rounded up to 8.49.
  EXPECT_EQ(log[0].cells, (std::array<std::optional<std::string>, 4>{"1", "27", "24", "13.46"}));
  EXPECT_EQ(log[1].cells, (std::array<std::optional<std::string>, 4>{"2", "141", std::nullopt, std::nullopt}));
  EXPECT_EQ(log[2].cells, (std::array<std::optional<std::string>, 4>{"3", "141", "---", std::nullopt}));
  EXPECT_EQ(log[3].cells, (std::array<std::optional<std::string>, 4>{"4", "70", "---", "8.49"}));
}

TEST(StepRecord, NeverWritesPastTheLastSlot) {
  Program p;
  // Leaves room for exactly one more step. The first record fills the last slot, and the two after
  // it each give a notice but neither count nor add a log row.
  p.S().StepCount = LastHistorySlot - 1;
  p.S().CycleWindowLength = 0;
  p.core.execution.RecordStep();
  EXPECT_EQ(p.S().StepCount, LastHistorySlot);
  p.core.execution.RecordStep();
  p.core.execution.RecordStep();
  EXPECT_EQ(p.S().StepCount, LastHistorySlot);
  EXPECT_EQ(p.Notices().size(), 2u);
  EXPECT_EQ(p.form.Log().size(), 1u);
}

TEST(StepRecord, GraphPointsAndExport) {
  Program p;
  // After the reset the pen waits at (5, 0); d = 10 is plotted at y = 29 for step 1 (x = 6).
  p.S().Goal = {11, 11};
  p.S().Robot = {1, 11};
  p.core.execution.RecordStep();
  const QImage& graph = p.form.Pictures().Picture(Ctl::ProgressGraphImage);
  EXPECT_EQ(graph.size(), QSize(225, 105));
  EXPECT_EQ(QColor(graph.pixel(6, 29)), QColor(Qt::black));
  EXPECT_EQ(QColor(graph.pixel(100, 50)), QColor(Qt::white));
  const std::string path = TempPath("graf.bmp");
  // Removing the file first makes the two saves differ: one creates the picture, the other has to
  // replace it.
  std::filesystem::remove(path);
  p.core.canvas().SavePicture(Ctl::ProgressGraphImage, path);
  p.core.canvas().SavePicture(Ctl::ProgressGraphImage, path);
  EXPECT_EQ(QImage(QString::fromStdString(path)).size(), QSize(225, 105));
}

}  // namespace
}  // namespace tobrik::test
