// What the window's controls and menu items do: the one place where a control maps to an operation
// of the core. Clicks, keys in the number fields and their losing the focus, the method selection,
// the human test mode, the secondary windows, help and picture export.
#pragma once

#include "world/MapPainter.h"
#include "world/Ports.h"
#include "world/Settings.h"
#include "world/SharedState.h"

namespace tobrik {

class Advisor;
class Execution;
class Knowledge;
class Maze;
class RunControl;

class WindowActions {
 public:
  WindowActions(SharedState& state, Settings& settings, Controls& controls, Canvas& canvas, Host& host,
                MapPainter& painter, Maze& maze, Knowledge& knowledge, Advisor& advisor, RunControl& run,
                Execution& execution)
      : S(state),
        settings_(settings),
        controls_(controls),
        canvas_(canvas),
        host_(host),
        painter_(painter),
        maze_(maze),
        knowledge_(knowledge),
        advisor_(advisor),
        run_(run),
        execution_(execution) {}

  // Clicks a control or chooses a menu item as a person would: a button runs its operation, a radio
  // button becomes selected and runs its operation, a check box toggles, a menu item runs its operation.
  void Click(Ctl c);
  // A key typed into a number field, before the field takes it; the field's operation may discard it
  // (key 0). Nothing for a control that is no number field.
  void KeyInField(Ctl field, int& key);
  // A number field loses the focus.
  void LeaveField(Ctl field);
  // Selecting a radio button from code: a click when it was not selected, nothing otherwise.
  void SelectRadioButton(Ctl c);
  // The selected method, recovery and metric into the run state.
  void ReadPrimaryMethod();
  void ReadRecoveryMethod();
  void ReadMetrics();
  // A method, recovery method or metric selected (by its radio button or menu item).
  void SelectPrimaryMethod(int value);
  void SelectRecoveryMethod(int value);
  void SelectMetrics(int value);
  // "Skry model" / "Zobraz model": into the human test mode and back.
  void ToggleTestMode();
  // "Vykonaj navrhovaný krok" clicked: a request of the program still waiting is given up first.
  void ExecuteStepByHand();
  // A direction button of the test mode: the robot is steered by hand one cell that way.
  void StepByHand(int maneuver);  // MoveNorth .. MoveWest
  // In the human test mode, the step that brings the robot onto the goal says so, with the steps
  // made and the shortest path in the true maze.
  void AnnounceGoalInTestMode();
  // A column of the genotype grid selected: the situation picture of its gene.
  void ShowSituationOfColumn(int column);
  // The true maze's picture and the progress graph written as bitmaps.
  void SaveMazePicture();
  void SaveProgressGraph();

 private:
  Controls& controls() { return controls_; }
  Canvas& canvas() { return canvas_; }
  Host& host() { return host_; }

  SharedState& S;
  Settings& settings_;
  Controls& controls_;
  Canvas& canvas_;
  Host& host_;
  MapPainter& painter_;
  Maze& maze_;
  Knowledge& knowledge_;
  Advisor& advisor_;
  RunControl& run_;
  Execution& execution_;
};

}  // namespace tobrik
