// Maze generation, editing with the mouse, the goal and the three number fields.
#include <string>

#include "world/Maze.h"

namespace tobrik {
namespace {

constexpr int Enter = 13;

// Characters from the blank on that are not digits are discarded; digits and control keys pass.
void FilterKey(int& key) {
  if (key >= 32 && (key < '0' || key > '9')) key = 0;
}
}  // namespace

void Maze::GenerateMaze(int obstacles) {
  maps_.ReadGoalFields();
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
    maps_.painter().DrawWorldObstacle(x, y);
    S.WorldGrid[x][y] = Obstacle;
    ++placed;
  }
  maps_.DrawGoalMarker();
}

void Maze::GenerateNewModel() {
  maps_.ReadGoalFields();
  const int n = Field(Ctl::ObstacleAmmountEdit);
  GenerateMaze(n);
  events_.InitializeRun();
}

void Maze::ToggleObstacle(int x, int y) {
  if (!InInterior(x, y)) {
    // The ring stays an obstacle, or the robot could walk off the grid.
    host().Notify(msg::RingCellRefused);
    return;
  }
  if (Cell{x, y} == S.Goal) host().Notify(msg::ObstacleOnGoal);
  S.WorldGrid[x][y] = S.WorldGrid[x][y] == Obstacle ? Free : Obstacle;
  maps_.DrawWorldMap();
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
  settings_.SetText(Ctl::XDestinationEdit, std::to_string(x));
  settings_.SetText(Ctl::YDestinationEdit, std::to_string(y));
  maps_.DrawWorldMap();
  maps_.DrawRobotMap();
}

void Maze::PressOnMaze(MouseButton button, int X, int Y) {
  // The canvas knows where its cells lie; a press in the margin names a cell of the ring.
  const Cell cell = canvas().CellAt(X, Y);
  if (button == MouseButton::Left)
    ToggleObstacle(cell.x, cell.y);
  else if (button == MouseButton::Right)
    SetGoal(cell.x, cell.y);
}

void Maze::ObstacleCountKey(int& key) {
  if (settings_.Text(Ctl::ObstacleAmmountEdit).empty()) settings_.SetText(Ctl::ObstacleAmmountEdit, "0");
  if (Field(Ctl::ObstacleAmmountEdit) > 40) {
    host().Notify(msg::TooManyObstacles);
    settings_.SetText(Ctl::ObstacleAmmountEdit, "40");
  }
  FilterKey(key);
  if (key == Enter) GenerateNewModel();
  settings_.SetText(Ctl::ObstacleAmmountEdit, std::to_string(Field(Ctl::ObstacleAmmountEdit)));
}

void Maze::ObstacleCountLeft() {
  if (settings_.Text(Ctl::ObstacleAmmountEdit).empty()) settings_.SetText(Ctl::ObstacleAmmountEdit, "0");
  if (Field(Ctl::ObstacleAmmountEdit) > 40) {
    host().Notify(msg::TooManyObstacles);
    settings_.SetText(Ctl::ObstacleAmmountEdit, "40");
  }
}

// Shared body of the two goal fields' handlers; `field` is the one that has the key or loses the focus.
void Maze::GoalFieldCheck(Ctl field, const char* emptyText) {
  if (settings_.Text(field).empty()) settings_.SetText(field, emptyText);
  const int value = Field(field);
  if (value > 11 || value < 1) {
    host().Notify(msg::GoalOutOfRange);
    settings_.SetText(field, "11");
  }
}

void Maze::GoalXKey(int& key) {
  GoalFieldCheck(Ctl::XDestinationEdit, "11");
  FilterKey(key);
  if (key == Enter)
    SetGoalFromFields();
  settings_.SetText(Ctl::XDestinationEdit, std::to_string(Field(Ctl::XDestinationEdit)));
}

void Maze::GoalYKey(int& key) {
  GoalFieldCheck(Ctl::YDestinationEdit, "11");
  FilterKey(key);
  if (key == Enter)
    SetGoalFromFields();
  settings_.SetText(Ctl::YDestinationEdit, std::to_string(Field(Ctl::YDestinationEdit)));
}

void Maze::GoalXLeft() {
  GoalFieldCheck(Ctl::XDestinationEdit, "0");
  SetGoalFromFields();
}

void Maze::GoalYLeft() {
  GoalFieldCheck(Ctl::YDestinationEdit, "0");
  SetGoalFromFields();
}

}  // namespace tobrik
