// What the window's controls and menu items do: clicks, the method selection, the human test mode,
// the secondary windows, help and picture export.
#pragma once

#include "world/Ports.h"
#include "world/SharedState.h"

namespace tobrik {

class Advisor;
class Execution;
class Knowledge;
class Maze;
class RunControl;

class WindowActions {
 public:
  WindowActions(SharedState& state, Controls& controls, Canvas& canvas, Host& host, Maze& maze, Knowledge& knowledge,
                Advisor& advisor, RunControl& run, Execution& execution)
      : S(state),
        controls_(controls),
        canvas_(canvas),
        host_(host),
        maze_(maze),
        knowledge_(knowledge),
        advisor_(advisor),
        run_(run),
        execution_(execution) {}

  // Clicks a control or chooses a menu item as a person would: a button runs its handler, a radio
  // button becomes selected and runs its handler, a check box toggles, a menu item runs its handler.
  void Click(Ctl c);
  // Selecting a radio button from code: a click when it was not selected, nothing otherwise.
  void SelectRadioButton(Ctl c);
  void ReadPrimaryMethod();
  void ReadRecoveryMethod();
  void ReadMetrics();
  void PrimaryMethodClick(int value);   // PrimaryMethod0Click .. PrimaryMethod3Click
  void RecoveryMethodClick(int value);  // RecoveryMethod0Click .. RecoveryMethod3Click
  void MetricsClick(int value);         // Metrics1Click .. Metrics4Click
  void HideModelButtonClick();
  void toggleitemClick() { HideModelButtonClick(); }
  void DirectionButtonClick(int maneuver);  // UpButtonClick (11), RightButtonClick (12), ...
  // In the human test mode, the step that brings the robot onto the goal says so, with the steps
  // made and the shortest path in the true maze.
  void AnnounceGoalInTestMode();
  void Button1Click();
  void SaveAsImageButtonClick();
  void ProgressGraphImageClick();
  void Oprograme1Click();
  void Popispolokbludiska1Click();
  void Ovldanie1Click();
  void Koniec1Click();

 private:
  Controls& controls() { return controls_; }
  Canvas& canvas() { return canvas_; }
  Host& host() { return host_; }

  SharedState& S;
  Controls& controls_;
  Canvas& canvas_;
  Host& host_;
  Maze& maze_;
  Knowledge& knowledge_;
  Advisor& advisor_;
  RunControl& run_;
  Execution& execution_;
};

}  // namespace tobrik
