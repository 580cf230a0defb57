// Maze generation, editing with the mouse, the goal and the three number fields.
#include <string>

#include "control/RunControl.h"
#include "views/MapViews.h"
#include "world/Maze.h"

namespace tobrik {
namespace {

constexpr int Enter = 13;

// Characters from the blank on that are not digits are discarded; digits and control keys pass.
void FilterKey(int& key) {
  if (key >= 32 && (key < '0' || key > '9')) key = 0;
}
}  // namespace

void Maze::ReadGoalFields() {
  // Both fields are converted before the goal changes, so a field without an integer changes nothing.
  const int x = StrToInt(controls().Text(Ctl::XDestinationEdit));
  const int y = StrToInt(controls().Text(Ctl::YDestinationEdit));
  if (InInterior(x, y) && !(x == 1 && y == 1)) {
    S.Goal = {x, y};
    return;
  }
  // Fields that name no possible goal (pasted text, or the start cell that SetGoal refused) give
  // way to the goal in force, so the goal never leaves the interior nor covers the start cell.
  if (InInterior(S.Goal.x, S.Goal.y)) {
    controls().SetText(Ctl::XDestinationEdit, std::to_string(S.Goal.x));
    controls().SetText(Ctl::YDestinationEdit, std::to_string(S.Goal.y));
  }
}

void Maze::GenerateMaze(int obstacles) {
  ReadGoalFields();
  for (int i = 0; i < GridSize; ++i) {
    S.WorldGrid[i][0] = S.WorldGrid[i][12] = Obstacle;
    S.WorldGrid[0][i] = S.WorldGrid[12][i] = Obstacle;
  }
  canvas().ClearMap(Ctl::ArrayModelImage);
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y) S.WorldGrid[x][y] = Free;
  // The cells that may take an obstacle: the interior less the start cell and the goal.
  int eligible = 121 - 1 - (InInterior(S.Goal.x, S.Goal.y) && !(S.Goal == Cell{1, 1}) ? 1 : 0);
  int placed = 0;
  while (placed < obstacles && placed < eligible) {
    const int x = Random(11) + 1;
    const int y = Random(11) + 1;
    if ((x == 1 && y == 1) || Cell{x, y} == S.Goal || S.WorldGrid[x][y] == Obstacle) continue;
    views_.DrawWorldObstacle(x, y);
    S.WorldGrid[x][y] = Obstacle;
    ++placed;
  }
  views_.DrawGoalMarker();
}

void Maze::GenerateModelButtonClick() {
  ReadGoalFields();
  const int n = StrToInt(controls().Text(Ctl::ObstacleAmmountEdit));
  GenerateMaze(n);
  run_.InitializeRun();
}

void Maze::ToggleObstacle(int x, int y) {
  if (!InInterior(x, y)) {
    // The ring stays an obstacle, or the robot could walk off the grid.
    host().Notify(msg::RingCellRefused);
    return;
  }
  if (Cell{x, y} == S.Goal) host().Notify(msg::ObstacleOnGoal);
  S.WorldGrid[x][y] = S.WorldGrid[x][y] == Obstacle ? Free : Obstacle;
  views_.DrawWorldMap();
}

void Maze::SetGoal(int x, int y) {
  if (InGrid(S.Goal.x, S.Goal.y)) S.RobotMap[S.Goal.x][S.Goal.y] = Unmapped;
  if (x == 1 && y == 1) {
    host().Notify(msg::GoalOnStart);
    return;
  }
  if (x < 1 || x > 11 || y < 1 || y > 11) {
    host().Notify(msg::GoalOutOfRange);
    return;
  }
  controls().SetText(Ctl::XDestinationEdit, std::to_string(x));
  controls().SetText(Ctl::YDestinationEdit, std::to_string(y));
  views_.DrawWorldMap();
  views_.DrawRobotMap();
}

void Maze::ArrayModelImageMouseDown(MouseButton button, int X, int Y) {
  // The canvas knows where its cells lie; a press in the margin names a cell of the ring.
  const Cell cell = canvas().CellAt(X, Y);
  if (button == MouseButton::Left)
    ToggleObstacle(cell.x, cell.y);
  else if (button == MouseButton::Right)
    SetGoal(cell.x, cell.y);
}

void Maze::ObstacleAmmountEditKeyPress(int& key) {
  if (controls().Text(Ctl::ObstacleAmmountEdit).empty()) controls().SetText(Ctl::ObstacleAmmountEdit, "0");
  if (StrToInt(controls().Text(Ctl::ObstacleAmmountEdit)) > 40) {
    host().Notify(msg::TooManyObstacles);
    controls().SetText(Ctl::ObstacleAmmountEdit, "40");
  }
  FilterKey(key);
  if (key == Enter) GenerateModelButtonClick();
  controls().SetText(Ctl::ObstacleAmmountEdit, std::to_string(StrToInt(controls().Text(Ctl::ObstacleAmmountEdit))));
}

void Maze::ObstacleAmmountEditExit() {
  if (controls().Text(Ctl::ObstacleAmmountEdit).empty()) controls().SetText(Ctl::ObstacleAmmountEdit, "0");
  if (StrToInt(controls().Text(Ctl::ObstacleAmmountEdit)) > 40) {
    host().Notify(msg::TooManyObstacles);
    controls().SetText(Ctl::ObstacleAmmountEdit, "40");
  }
}

// Shared body of the two goal fields' handlers; `field` is the one that has the key or loses the focus.
void Maze::GoalFieldCheck(Ctl field, const char* emptyText) {
  if (controls().Text(field).empty()) controls().SetText(field, emptyText);
  const int value = StrToInt(controls().Text(field));
  if (value > 11 || value < 1) {
    host().Notify(msg::GoalOutOfRange);
    controls().SetText(field, "11");
  }
}

void Maze::XDestinationEditKeyPress(int& key) {
  GoalFieldCheck(Ctl::XDestinationEdit, "11");
  FilterKey(key);
  if (key == Enter)
    SetGoal(StrToInt(controls().Text(Ctl::XDestinationEdit)), StrToInt(controls().Text(Ctl::YDestinationEdit)));
  controls().SetText(Ctl::XDestinationEdit, std::to_string(StrToInt(controls().Text(Ctl::XDestinationEdit))));
}

void Maze::YDestinationEditKeyPress(int& key) {
  GoalFieldCheck(Ctl::YDestinationEdit, "11");
  FilterKey(key);
  if (key == Enter)
    SetGoal(StrToInt(controls().Text(Ctl::XDestinationEdit)), StrToInt(controls().Text(Ctl::YDestinationEdit)));
  controls().SetText(Ctl::YDestinationEdit, std::to_string(StrToInt(controls().Text(Ctl::YDestinationEdit))));
}

void Maze::XDestinationEditExit() {
  GoalFieldCheck(Ctl::XDestinationEdit, "0");
  SetGoal(StrToInt(controls().Text(Ctl::XDestinationEdit)), StrToInt(controls().Text(Ctl::YDestinationEdit)));
}

void Maze::YDestinationEditExit() {
  GoalFieldCheck(Ctl::YDestinationEdit, "0");
  SetGoal(StrToInt(controls().Text(Ctl::XDestinationEdit)), StrToInt(controls().Text(Ctl::YDestinationEdit)));
}

}  // namespace tobrik
