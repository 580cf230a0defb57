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
#include <vector>

#include "advisor/Advisor.h"
#include "advisor/ProgramLink.h"
#include "control/RunControl.h"
#include "control/WindowActions.h"
#include "execution/Execution.h"
#include "execution/RunFile.h"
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

class Core;

// The host and the serial line as the core's parts see them: what they say and read reaches the
// platform unchanged, and is also kept for the run file (the notices with their steps, the answers of
// the file dialogs and the robot's bytes among the run's actions).
class HostTap : public Host {
 public:
  HostTap(Host& host, Core& core) : host_(host), core_(core) {}
  void Notify(const Message& message) override;
  void NotifyError(const std::string& caption, const Message& message) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  void ShowWindow(SecondaryWindow w) override { host_.ShowWindow(w); }
  void ShowHelp(const std::string& helpFile) override { host_.ShowHelp(helpFile); }
  void CloseMainWindow() override { host_.CloseMainWindow(); }
  std::string ExecutableFolder() const override { return host_.ExecutableFolder(); }
  void FileWritten(const std::string& path) override { host_.FileWritten(path); }
  void RunOpened() override { host_.RunOpened(); }

 private:
  Host& host_;
  Core& core_;
};

class SerialTap : public SerialLine {
 public:
  SerialTap(SerialLine& line, Core& core) : line_(line), core_(core) {}
  std::string SerialPortName() const override { return line_.SerialPortName(); }
  void SerialSetPortName(const std::string& name) override { line_.SerialSetPortName(name); }
  void SerialOpen() override { line_.SerialOpen(); }
  void SerialSetRTS(bool on) override { line_.SerialSetRTS(on); }
  void SerialWrite(const std::string& bytes) override { line_.SerialWrite(bytes); }
  std::string SerialRead(int count) override;
  void SerialClose() override { line_.SerialClose(); }
  SerialState SerialLineState() const override { return line_.SerialLineState(); }

 private:
  SerialLine& line_;
  Core& core_;
};

class Core : private RunEvents {
 public:
  explicit Core(Ports ports);
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

 private:
  // Constructed before the parts, which see the platform through them.
  friend class HostTap;
  friend class SerialTap;
  HostTap hostTap_;
  SerialTap serialTap_;

 public:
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

  // The language of the explanation, of the captions the core writes and of what the window and the
  // console word for it: a code with a catalogue (control/Words.h), Slovak unless chosen. The memo
  // shows its lines again in the new words; the run itself does not change.
  void SetLanguage(std::string_view language);
  std::string_view language() const { return language_; }
  // A message in the program's language with its number format.
  std::string Words(const Message& message) const { return explanation.Words(message); }

  // ---- input: everything the window and the console tell the core --------------------------------
  // Each input that acts on the run is also kept among the run's actions (see the run file below).
  // A control clicked or a menu item chosen, as a person would.
  void Click(Ctl c);
  // A key typed into a number field, before the field takes it: the field's operation runs and may
  // discard the key (key 0). The text the field has afterwards comes with EditField.
  void KeyInField(Ctl field, int& key);
  // The text of a number field as the user left it (typed, pasted, deleted); nothing runs.
  void EditField(Ctl field, const std::string& text);
  // A number field loses the focus.
  void LeaveField(Ctl field);
  // A mouse button pressed on the true maze's view at pixel (X, Y).
  void PressOnMaze(MouseButton button, int X, int Y);
  // A whole genotype takes the place of the one the run has, and a new run begins, as after "Nahraj
  // genotyp" (the learning window's "Použi v hlavnom okne").
  void UseGenotype(const std::array<int32_t, 32>& genes) { knowledge.UseGenotype(genes); }
  // The speed track moved to position p.
  void MoveTrack(int p);
  // Timer t fires.
  void OnTimer(Timer t);
  // The robot link's alarm goes off (Clock::SetReplyAlarm).
  void OnReplyAlarm();
  // Bytes from the robot wait on the serial line (at most count are taken).
  void BytesArrived(int count);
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
  void ChooseProgram(const std::string& commandLine, int timeLimitMs, const std::string& folder = {});
  // What the program wrote to its standard output; its output ended; its answer's time limit passed.
  void ProgramOutput(std::string_view bytes);
  void ProgramEnded();
  void ProgramTimeLimit();
  // A request of the method waits for the program's answer.
  bool AwaitingProgram() const { return program.Awaiting(); }

  // ---- the run file --------------------------------------------------------------------------------
  // The run since its last reset as a run file keeps it: its start, its actions, the program's answers,
  // its steps and its state now.
  RunRecord CurrentRun() const;
  // "Súbor → Ulož beh…", "Otvor beh…", "Over beh" and "Ulož kroky ako CSV…".
  void SaveRun();
  void OpenRun();
  void VerifyRun();
  void SaveStepsAsCsv();
  // Takes a run file's run as the program's own, as it stood at its end; nothing is shown.
  void RestoreRun(const RunRecord& run);
  // Does the run again from its start in a program of its own that shows nothing, and compares it with
  // the record: the verdict as a message (RunRepeats or RunDiffers).
  Message Verify(const RunRecord& run);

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

  // The run's start, right after its reset; an action on it (lines of docs/run-file.md).
  void BeginRun();
  // Adds an action; returns its index, or -1 while no run is recorded (a run-file item, an input
  // that resets the run before it is kept: the reset begins the new run).
  void Act(std::string line);
  // A file dialog's request with its title and filter in the program's language.
  FileDialogRequest Worded(FileDialogRequest request) const;
  // The file dialog's answer of the action being carried out, kept just before it.
  void DialogAnswered(const std::optional<std::string>& path);
  // Bytes the robot link took from the line, added to the rx action being carried out.
  void BytesTaken(const std::string& bytes);

  struct RunLog {
    RunStart start;
    std::vector<RunAction> actions;
    std::vector<std::string> answers;
  };
  RunLog runLog_;
  int acting_ = -1;  // the index of the action being carried out, -1 when none
  int quiet_ = 0;    // while the run file's own items run: their notices belong to no step
  Ports ports_;
  std::string language_ = "sk";
};

}  // namespace tobrik
