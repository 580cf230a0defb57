// The program's logic: the run state and the parts that work on it, each reaching the window only
// through the ports of Ports.h that it needs. The parts live in world/ (the maze), knowledge/,
// advisor/, execution/ (execution and run control), robotlink/ and views/ (map views and what the
// window's controls do); this object owns them and wires them to one another.
#pragma once

#include <cstdint>

#include "advisor/Advisor.h"
#include "execution/Execution.h"
#include "control/RunControl.h"
#include "execution/StepHistory.h"
#include "knowledge/Knowledge.h"
#include "robotlink/RobotLink.h"
#include "views/MapViews.h"
#include "control/WindowActions.h"
#include "world/Explanation.h"
#include "world/Maze.h"
#include "world/Numbers.h"
#include "world/Ports.h"
#include "world/SharedState.h"

namespace tobrik {

class Core {
 public:
  explicit Core(Ports ports);
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  SharedState S;
  Randomizer random;
  DecimalFormat format;
  StepHistory history;      // every step of the run as it stood, for replay
  Explanation explanation;  // the memo's lines as messages, mirrored to it in words

  MapViews views;
  Maze maze;
  Knowledge knowledge;
  Advisor advisor;
  Execution execution;
  RunControl run;
  RobotLink robot;
  WindowActions window;

  // The main window's construction: seed, default genotype, empty maze, reset of the run.
  void Construct(uint32_t seed);
  // A control clicked or a menu item chosen, as a person would.
  void Click(Ctl c) { window.Click(c); }
  // Timer t fires.
  void OnTimer(Timer t) { run.OnTimer(t); }
  // The robot link's alarm goes off (Clock::SetReplyAlarm).
  void OnReplyAlarm() { robot.OnReplyAlarm(); }

  Controls& controls() { return ports_.controls; }
  Canvas& canvas() { return ports_.canvas; }
  Clock& clock() { return ports_.clock; }
  Host& host() { return ports_.host; }
  SerialLine& serial() { return ports_.serial; }

 private:
  Ports ports_;
};

}  // namespace tobrik
