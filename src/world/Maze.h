// The true maze: generation, editing with the mouse and the three number fields, its file, and the
// test of whether the goal can be reached.
#pragma once

#include "world/Maps.h"
#include "world/Numbers.h"
#include "world/Ports.h"
#include "world/RunEvents.h"
#include "world/Settings.h"
#include "world/SharedState.h"

namespace tobrik {

enum class MouseButton { Left, Right, Middle };

class Maze {
 public:
  Maze(SharedState& state, Settings& settings, Canvas& canvas, Host& host, Randomizer& random, Maps& maps,
       RunEvents& events)
      : S(state), settings_(settings), canvas_(canvas), host_(host), random_(random), maps_(maps), events_(events) {}

  void GenerateMaze(int obstacles);
  // "Vygeneruj nový model": a maze with as many obstacles as the field says, and a new run on it.
  void GenerateNewModel();
  void ToggleObstacle(int x, int y);
  void SetGoal(int x, int y);
  // A mouse button pressed on the true maze's view at pixel (X, Y): the left one toggles an
  // obstacle, the right one moves the goal.
  void PressOnMaze(MouseButton button, int X, int Y);
  // A key typed into one of the three number fields, before the field takes it: the handler may
  // discard it by setting key to 0 (code point; 13 Enter, 8 Backspace). And the field losing the focus.
  void ObstacleCountKey(int& key);
  void ObstacleCountLeft();
  void GoalXKey(int& key);
  void GoalXLeft();
  void GoalYKey(int& key);
  void GoalYLeft();

  // "Ulož bludisko" and "Nahraj bludisko": the maze file chosen in a file dialog.
  void SaveMazeToFile();
  void LoadMazeFromFile();
  int RevealFrontierCell();
  int TestReachability();
  // "Otestuj bludisko": says whether the goal can be reached, and starts a new run.
  void TestMaze();

 private:
  Canvas& canvas() { return canvas_; }
  Host& host() { return host_; }
  int Random(int n) { return random_.Random(n); }
  void GoalFieldCheck(Ctl field, const char* emptyText);
  int Field(Ctl field) const { return StrToInt(settings_.Text(field)); }
  // Sets the goal to the two goal fields.
  void SetGoalFromFields() { SetGoal(Field(Ctl::XDestinationEdit), Field(Ctl::YDestinationEdit)); }

  SharedState& S;
  Settings& settings_;
  Canvas& canvas_;
  Host& host_;
  Randomizer& random_;
  Maps& maps_;
  RunEvents& events_;
};

}  // namespace tobrik
