// The window in memory: every control's state, the pictures on a PictureBoard, a virtual clock for
// the timers, queued answers for the file dialogs, and a line printed for every message box, byte
// sent, file saved and window opened. The console and the tests drive the core through it.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/ProgramRunner.h"
#include "pictures/PictureBoard.h"
#include "world/Ports.h"

namespace tobrik {

class Core;

class MemoryForm : public Controls, public Clock, public Host, public SerialLine {
 public:
  // program: the runner of the method's program when it serves other forms too (a worker of the batch
  // comparison); by default the form has its own, whose standard error is printed as "stderr:" lines.
  explicit MemoryForm(const std::string& pictureFolder, ProgramRunner* program = nullptr);

  // The ports the logic works through; the pictures are drawn on this form's PictureBoard.
  Ports ports() { return {*this, board_, *this, *this, *this, *program_}; }

  // Where the "notice:", "sent:", "saved:" and "opened:" lines go; by default they are collected in Printed.
  std::function<void(const std::string&)> Print;
  std::vector<std::string> Printed;
  // Every message box shown, in order.
  std::vector<Message> Notices;
  // Every file dialog asked, in order, with its title and filter in the program's language.
  std::vector<FileDialogRequest> DialogRequests;

  // The core whose timer handlers the virtual clock calls and whose receive event incoming bytes raise.
  void Attach(Core* core) {
    core_ = core;
    program_->Attach(core);
  }

  // The captions of the controls in a language (the control table's are Slovak), before the program
  // starts; the notices follow the core's language.
  void SetCaptions(std::string_view language);
  // A platform error as the console prints it: in the core's language where the program words it.
  std::string ErrorText(const PlatformError& error) const;

  // ---- Controls ------------------------------------------------------------------------------
  std::string Text(Ctl c) const;
  void SetText(Ctl c, const std::string& text) override;
  bool Checked(Ctl c) const;
  void SetChecked(Ctl c, bool checked) override;
  bool Visible(Ctl c) const;
  void SetVisible(Ctl c, bool visible) override;
  void MemoClear() override;
  void MemoAdd(const std::string& line) override;
  void LogClear() override;
  void LogAdd(const LogRow& row) override;
  void LogScroll(int) override {}
  void SetCell(Ctl grid, int column, int row, const std::string& text) override;
  void SetScoreTable(const ScoreTable& scores, char32_t decimalSeparator) override;
  // ---- Clock ---------------------------------------------------------------------------------
  bool TimerEnabled(Timer t) const override;
  void SetTimerEnabled(Timer t, bool enabled) override;
  int TimerInterval(Timer t) const override;
  void SetTimerInterval(Timer t, int milliseconds) override;
  long long ClockMilliseconds() const override { return now_; }  // the virtual clock
  void SetReplyAlarm(std::optional<long long> at) override { alarm_ = at; }
  // ---- Host ----------------------------------------------------------------------------------
  void Notify(const Message& message) override;
  void NotifyError(const std::string& caption, const Message& message) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  void ShowWindow(SecondaryWindow w) override;
  void ShowHelp(const std::string& helpFile) override;
  void CloseMainWindow() override { closed_ = true; }
  std::string ExecutableFolder() const override { return executableFolder_; }
  void FileWritten(const std::string& path) override { Emit("saved: " + path); }
  void RunOpened() override { Emit("opened: run"); }
  void SetExecutableFolder(std::string folder) { executableFolder_ = std::move(folder); }
  // ---- SerialLine ----------------------------------------------------------------------------
  std::string SerialPortName() const override { return serialPort_; }
  void SerialSetPortName(const std::string& name) override { serialPort_ = name; }
  void SerialOpen() override { serialOpen_ = true; }  // a virtual line: it always opens
  void SerialSetRTS(bool) override {}
  void SerialWrite(const std::string& bytes) override;
  std::string SerialRead(int count) override;
  void SerialClose() override { serialOpen_ = false; }
  SerialState SerialLineState() const override { return serialOpen_ ? SerialState::Open : SerialState::Closed; }

  // ---- what the console and the tests use ----------------------------------------------------
  // Without pictures, loading and drawing them (and the rectangles and lines of the graph) do nothing
  // but keep the tiles bookkeeping; runs in bulk (the batch comparison, benchmarks, fuzzing) spend most
  // of their time composing pictures otherwise. On by default.
  void SetPicturesEnabled(bool enabled) { board_.SetEnabled(enabled); }
  bool PicturesEnabled() const { return board_.Enabled(); }
  void QueueDialogAnswer(std::optional<std::string> path) { dialogAnswers_.push_back(std::move(path)); }
  // Lets ms milliseconds pass: every enabled timer fires each time its interval elapses, in order of
  // time, at equal times in the order AutoStepTimer, AutoStepTimerReal, RealTimer, ReleaseTimer.
  void Advance(long long ms);
  // Bytes arriving from the robot: they join the waiting bytes and raise a receive event, again while
  // the event takes some and some are left. Of a flood only the newest MaxWaitingBytes wait.
  void Receive(const std::string& bytes);
  // Called with each byte written to the serial line (after the "sent:" line); the virtual robot's
  // hook. What it returns arrives later as a receive event of its own (DeliverReplies).
  std::function<std::string(char)> OnSerialByte;
  // Delivers the replies queued by OnSerialByte, each as its own receive event, until none is left;
  // then waits for the answer of the method's program when one is awaited.
  void DeliverReplies();
  ProgramRunner& Program() { return *program_; }

  const std::vector<std::string>& Memo() const { return memo_; }
  std::vector<std::string> MemoLines() const { return memo_; }
  const std::vector<LogRow>& Log() const { return log_; }
  std::string Cell(Ctl grid, int column, int row) const;
  // For ArrayImage or ArrayModelImage: 11 rows, north first, of the last tile drawn on each interior
  // cell since the background was set ('.', 'o', 'f', 'v', 't', 'd').
  std::vector<std::string> Tiles(Ctl image) const { return board_.Tiles(image); }
  const PictureBoard& Pictures() const { return board_; }
  bool Closed() const { return closed_; }
  std::string WaitingBytes() const { return rxBuffer_; }
  long long Now() const { return now_; }

 private:
  struct ControlState {
    std::string text;
    bool visible = true;
    bool checked = false;
  };
  struct TimerState {
    bool enabled = false;
    int interval = 0;
    long long due = 0;  // virtual time of the next firing
  };

  void Emit(const std::string& line);
  void Restart(Timer t);

  Core* core_ = nullptr;
  std::array<ControlState, ControlCount> controls_;
  std::vector<std::string> memo_;
  std::vector<LogRow> log_;
  static constexpr int GenotypeColumns = 33;
  static constexpr int GenotypeRows = 4;
  std::array<std::array<std::string, GenotypeRows>, GenotypeColumns> genotypeCells_;
  std::map<std::pair<int, int>, std::string> otherGenotypeCells_;
  ScoreTable scores_{};
  char32_t scoreSeparator_ = U'.';
  bool scoresSet_ = false;
  PictureBoard board_;
  std::array<TimerState, TimerCount> timers_{};
  long long now_ = 0;
  std::optional<long long> alarm_;  // the robot link's alarm
  std::deque<std::optional<std::string>> dialogAnswers_;
  std::string rxBuffer_;
  std::deque<std::string> replies_;
  std::string executableFolder_;
  bool closed_ = false;
  bool serialOpen_ = false;
  std::string serialPort_ = "COM1";
  ProgramRunner ownProgram_;
  ProgramRunner* program_;
};

}  // namespace tobrik
