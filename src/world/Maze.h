// The true maze: generation, editing with the mouse and the three number fields, its file, and the
// test of whether the goal can be reached.
#pragma once

#include "world/Numbers.h"
#include "world/Ports.h"
#include "world/SharedState.h"

namespace tobrik {

class MapViews;
class RunControl;

enum class MouseButton { Left, Right, Middle };

class Maze {
 public:
  Maze(SharedState& state, Controls& controls, Canvas& canvas, Host& host, Randomizer& random, MapViews& views,
       RunControl& run)
      : S(state), controls_(controls), canvas_(canvas), host_(host), random_(random), views_(views), run_(run) {}

  // The goal fields in force as the goal; fields that name no possible goal are put back.
  void ReadGoalFields();
  void GenerateMaze(int obstacles);
  void GenerateModelButtonClick();
  void ToggleObstacle(int x, int y);
  void SetGoal(int x, int y);
  void ArrayModelImageMouseDown(MouseButton button, int X, int Y);
  // Key-press handlers set key to 0 to discard the typed character (code point; 13 Enter, 8 Backspace).
  void ObstacleAmmountEditKeyPress(int& key);
  void ObstacleAmmountEditExit();
  void XDestinationEditKeyPress(int& key);
  void XDestinationEditExit();
  void YDestinationEditKeyPress(int& key);
  void YDestinationEditExit();

  void SaveArrayModelButtonClick();
  void LoadArrayModelButtonClick();
  int RevealFrontierCell();
  int TestReachability();
  void TestArrayModelClick();

 private:
  Controls& controls() { return controls_; }
  Canvas& canvas() { return canvas_; }
  Host& host() { return host_; }
  int Random(int n) { return random_.Random(n); }
  void GoalFieldCheck(Ctl field, const char* emptyText);

  SharedState& S;
  Controls& controls_;
  Canvas& canvas_;
  Host& host_;
  Randomizer& random_;
  MapViews& views_;
  RunControl& run_;
};

}  // namespace tobrik
