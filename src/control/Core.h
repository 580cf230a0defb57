// The program's logic, whole: the run state, the run's settings and the parts that work on them,
// wired to one another, with the one vocabulary of input that the window and the console use to
// reach it. The parts live on the floors below (world, knowledge, execution, views, advisor,
// robotlink) and reach the window only through the ports of world/Ports.h; what they ask of the run
// as a whole (RunEvents) this object answers with the two controllers of this floor.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "advisor/Advisor.h"
#include "advisor/ProgramLink.h"
#include "control/RunControl.h"
#include "control/WindowActions.h"
#include "execution/Execution.h"
#include "execution/StepHistory.h"
#include "knowledge/Knowledge.h"
#include "robotlink/RobotLink.h"
#include "views/MapViews.h"
#include "world/Explanation.h"
#include "world/Maps.h"
#include "world/Maze.h"
#include "world/Numbers.h"
#include "world/Ports.h"
#include "world/RunEvents.h"
#include "world/Settings.h"
#include "world/SharedState.h"

namespace tobrik {

class Core : private RunEvents {
 public:
  explicit Core(Ports ports);
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  SharedState S;
  Settings settings;  // what the user chose; the controls show it
  Randomizer random;
  DecimalFormat format;
  StepHistory history;      // every step of the run as it stood, for replay
  Explanation explanation;  // the memo's lines as messages, mirrored to it in words

  MapViews views;
  Maps maps;
  Maze maze;
  Knowledge knowledge;
  ProgramLink program;  // the program of the method "Vlastný program"
  Advisor advisor;
  Execution execution;
  RunControl run;
  RobotLink robot;
  WindowActions window;

  // The main window's construction: seed, default genotype, empty maze, reset of the run.
  void Construct(uint32_t seed);

  // ---- input: everything the window and the console tell the core --------------------------------
  // A control clicked or a menu item chosen, as a person would.
  void Click(Ctl c) { window.Click(c); }
  // A key typed into a number field, before the field takes it: the field's operation runs and may
  // discard the key (key 0). The text the field has afterwards comes with EditField.
  void KeyInField(Ctl field, int& key) { window.KeyInField(field, key); }
  // The text of a number field as the user left it (typed, pasted, deleted); nothing runs.
  void EditField(Ctl field, const std::string& text) { settings.SetText(field, text); }
  // A number field loses the focus.
  void LeaveField(Ctl field) { window.LeaveField(field); }
  // A mouse button pressed on the true maze's view at pixel (X, Y).
  void PressOnMaze(MouseButton button, int X, int Y) {
    program.Cancel();
    maze.PressOnMaze(button, X, Y);
  }
  // A whole genotype takes the place of the one the run has, and a new run begins, as after "Nahraj
  // genotyp" (the learning window's "Použi v hlavnom okne").
  void UseGenotype(const std::array<int32_t, 32>& genes) { knowledge.UseGenotype(genes); }
  // The speed track moved to position p.
  void MoveTrack(int p) { settings.SetSpeed(p); }
  // Timer t fires.
  void OnTimer(Timer t) { run.OnTimer(t); }
  // The robot link's alarm goes off (Clock::SetReplyAlarm).
  void OnReplyAlarm() { robot.OnReplyAlarm(); }
  // Bytes from the robot wait on the serial line (at most count are taken).
  void BytesArrived(int count) { robot.ReceiveBytes(count); }
  // The window opens (its robot port is opened) and closes (the port is closed, the method's program
  // ended).
  void Open() { robot.OpenPort(); }
  void Close() {
    program.Stop();
    robot.ClosePort();
  }
  // "Port robota…" chose a port (empty: no robot) and the time limit for a reply; and, every second
  // while the chosen port's device is gone, an attempt to open it again (true when it opened).
  void ChooseRobotPort(const std::string& port, int replyTimeLimitMs);
  bool RetryGonePort() { return robot.RetryGonePort(); }
  // The program of the method "Vlastný program": its command line, the time limit of one answer, the
  // folder it starts in (empty: the working folder).
  void ChooseProgram(const std::string& commandLine, int timeLimitMs, const std::string& folder = {}) {
    program.Choose(commandLine, timeLimitMs, folder);
  }
  // What the program wrote to its standard output; its output ended; its answer's time limit passed.
  void ProgramOutput(std::string_view bytes) { program.Output(bytes); }
  void ProgramEnded() { program.Ended(); }
  void ProgramTimeLimit() { program.TimeLimitPassed(); }
  // A request of the method waits for the program's answer.
  bool AwaitingProgram() const { return program.Awaiting(); }

  Controls& controls() { return ports_.controls; }
  Canvas& canvas() { return ports_.canvas; }
  Clock& clock() { return ports_.clock; }
  Host& host() { return ports_.host; }
  SerialLine& serial() { return ports_.serial; }
  ProgramPipe& programPipe() { return ports_.program; }

 private:
  // RunEvents: what the parts below ask of the run as a whole.
  void InitializeRun() override { run.InitializeRun(); }
  void StopAutoStepping() override { run.StopAutoStepping(); }
  void ArmAutoStepTimers() override { run.ArmAutoStepTimers(); }
  void AnnounceGoalInTestMode() override { window.AnnounceGoalInTestMode(); }
  void SelectTemporaryGoalRecovery() override { window.SelectRadioButton(Ctl::RecoveryMethod3); }

  Ports ports_;
};

}  // namespace tobrik
