/*
 * Keeps a window's state as plain data and stands in for the clock, dialogs and serial line the
 * core works through. The core writes control states, cells, memo and log lines here, and readers
 * get them back as values. Virtual time moves only in Advance, which calls the core's timer and
 * alarm handlers in order of time and then delivers waiting robot replies. SerialWrite queues
 * those replies, and DeliverReplies hands them to Receive, which raises the core's receive event.
 * Without an attached core, timers still run down and bytes still collect, but no handler is
 * called.
 */
#include "console/MemoryForm.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "control/Core.h"
#include "control/Words.h"

namespace tobrik {
// Without a runner, program_ points at the form's own member. A runner passed in keeps its own
// PrintError and must stay alive as long as the form uses it.
MemoryForm::MemoryForm(const std::string& pictureFolder, ProgramRunner* program)
    : board_(pictureFolder), program_(program ? program : &ownProgram_) {
  ownProgram_.PrintError = [this](const std::string& line) { Emit("stderr: " + line); };
  for (int i = 0; i < ControlCount; ++i) {
    const ControlInfo& info = Info(static_cast<Ctl>(i));
    controls_[i] = {std::string(info.caption), info.visible, info.checked};
  }
  memo_.emplace_back(Info(Ctl::ExplanationMemo).caption);
  timers_[static_cast<int>(Timer::AutoStepTimerReal)].interval = 5000;
  timers_[static_cast<int>(Timer::RealTimer)].interval = 5000;
  // Enabled, interval and due time are written directly, without Restart: the clock starts at 0,
  // so the first firing falls at 10000.
  timers_[static_cast<int>(Timer::ReleaseTimer)] = {true, 10000, 10000};
  // The parent of the picture folder: "/opt/app/Images" gives "/opt/app". SetExecutableFolder can
  // replace it later.
  executableFolder_ = std::filesystem::path(pictureFolder).parent_path().string();
  Print = [this](const std::string& line) { Printed.push_back(line); };
}

void MemoryForm::SetCaptions(std::string_view language) {
  for (int i = 0; i < ControlCount; ++i) {
    const ControlInfo& info = Info(static_cast<Ctl>(i));
    // Edit fields and the track bar hold numbers, not captions.
    if (info.kind != Kind::Edit && info.kind != Kind::Track) controls_[i].text = CaptionOf(info.id, language);
  }
  // A memo of exactly one line is taken to hold just the caption the constructor put there; an
  // emptied or longer memo is left alone.
  if (memo_.size() == 1) memo_.front() = CaptionOf(Ctl::ExplanationMemo, language);
}

// Falls back to the exception's own text when there is no core to word it or the error carries no
// message.
std::string MemoryForm::ErrorText(const PlatformError& error) const {
  if (!core_ || !error.message()) return error.what();
  return core_->Words(*error.message());
}

void MemoryForm::Emit(const std::string& line) {
  if (Print) Print(line);
}

std::string MemoryForm::Text(Ctl c) const { return controls_[static_cast<int>(c)].text; }
void MemoryForm::SetText(Ctl c, const std::string& text) { controls_[static_cast<int>(c)].text = text; }
bool MemoryForm::Checked(Ctl c) const { return controls_[static_cast<int>(c)].checked; }
void MemoryForm::SetChecked(Ctl c, bool checked) { controls_[static_cast<int>(c)].checked = checked; }
bool MemoryForm::Visible(Ctl c) const { return controls_[static_cast<int>(c)].visible; }
void MemoryForm::SetVisible(Ctl c, bool visible) { controls_[static_cast<int>(c)].visible = visible; }
void MemoryForm::MemoClear() { memo_.clear(); }
void MemoryForm::MemoAdd(const std::string& line) { memo_.push_back(line); }
void MemoryForm::LogClear() { log_.clear(); }
void MemoryForm::LogAdd(const LogRow& row) { log_.push_back(row); }

void MemoryForm::SetCell(Ctl grid, int column, int row, const std::string& text) {
  if (grid != Ctl::GenotypeGrid) return;
  // The grid's own 33 columns and 4 rows are written at every step: a flat table; anything else aside.
  if (column >= 0 && column < GenotypeColumns && row >= 0 && row < GenotypeRows)
    genotypeCells_[column][row] = text;
  else
    otherGenotypeCells_[{column, row}] = text;
}

void MemoryForm::SetScoreTable(const ScoreTable& scores, char32_t decimalSeparator) {
  scores_ = scores;
  scoreSeparator_ = decimalSeparator;
  scoresSet_ = true;
}

// StringGrid1 is answered from the stored scores, with rows counted from the other end: row 0
// reads index 12 and row 12 reads index 0. It gives empty text until SetScoreTable has been
// called. Any other grid is answered from the genotype cells, and a cell never written reads as
// empty.
std::string MemoryForm::Cell(Ctl grid, int column, int row) const {
  if (grid == Ctl::StringGrid1) {
    // The score table is written as text only here, when it is read.
    if (!scoresSet_ || column < 0 || column >= GridSize || row < 0 || row >= GridSize) return {};
    return ShownDistance(scores_[column][12 - row], scoreSeparator_);
  }
  if (column >= 0 && column < GenotypeColumns && row >= 0 && row < GenotypeRows) return genotypeCells_[column][row];
  const auto it = otherGenotypeCells_.find({column, row});
  return it == otherGenotypeCells_.end() ? std::string() : it->second;
}

bool MemoryForm::TimerEnabled(Timer t) const { return timers_[static_cast<int>(t)].enabled; }
int MemoryForm::TimerInterval(Timer t) const { return timers_[static_cast<int>(t)].interval; }

// Counts from now_, which inside a handler is the moment of that firing. A handler running at 5000
// that sets an interval of 3000 gets its next firing at 8000, even in the middle of a longer
// Advance.
void MemoryForm::Restart(Timer t) {
  TimerState& timer = timers_[static_cast<int>(t)];
  timer.due = now_ + timer.interval;
}

// Like the classic timer, enabling a disabled timer restarts the countdown; enabling an enabled one
// changes nothing.
void MemoryForm::SetTimerEnabled(Timer t, bool enabled) {
  TimerState& timer = timers_[static_cast<int>(t)];
  if (timer.enabled == enabled) return;
  timer.enabled = enabled;
  Restart(t);
}

// Giving a timer an interval, also the one it already has, starts its countdown again.
void MemoryForm::SetTimerInterval(Timer t, int milliseconds) {
  TimerState& timer = timers_[static_cast<int>(t)];
  timer.interval = milliseconds;
  Restart(t);
}

// Picks the earliest due event again on each pass, because a handler may have changed the timers,
// the alarm or closed_. With only a 10000 ms timer due at 10000, Advance(25000) from 0 fires at
// 10000 and 20000, leaves the clock at 25000 and the next firing at 30000. A negative ms counts as
// 0.
void MemoryForm::Advance(long long ms) {
  const long long end = now_ + std::max(0LL, ms);
  while (true) {
    int next = -1;
    for (int i = 0; i < TimerCount; ++i) {
      const TimerState& timer = timers_[i];
      if (!timer.enabled || timer.interval <= 0 || timer.due > end) continue;
      // The strict comparison lets the lower index win when two timers are due at the same time.
      if (next < 0 || timer.due < timers_[next].due) next = i;
    }
    // The robot link's alarm goes off after the timers due at the same time.
    if (alarm_ && *alarm_ <= end && (next < 0 || *alarm_ < timers_[next].due) && !closed_) {
      // An alarm set for a moment already past goes off now; the clock must not run backwards.
      now_ = std::max(now_, *alarm_);
      // Cleared before the handler runs, so that an alarm the handler sets is kept.
      alarm_.reset();
      if (!core_) continue;
      try {
        core_->OnReplyAlarm();
      } catch (const PlatformError& e) {
        Emit("notice: " + ErrorText(e));
      }
      DeliverReplies();
      continue;
    }
    if (next < 0 || closed_) break;
    TimerState& timer = timers_[next];
    now_ = timer.due;
    // The next firing is set before the handler is called, so a restart made by the handler has
    // the last word.
    timer.due = now_ + timer.interval;
    if (!core_) continue;
    try {
      core_->OnTimer(static_cast<Timer>(next));
    } catch (const PlatformError& e) {
      Emit("notice: " + ErrorText(e));
    }
    // Replies caused by this firing reach the core before the clock moves on to the next event.
    DeliverReplies();
  }
  // The whole span passes even if the window closed on the way; only the firings stop.
  now_ = end;
}

void MemoryForm::Notify(const Message& message) {
  Notices.push_back(message);
  Emit("notice: " + (core_ ? core_->Words(message) : SlovakWords(message)));
}
void MemoryForm::NotifyError(const std::string&, const Message& message) { Notify(message); }

// Each request uses up one queued answer. An empty queue gives nullopt, the same result as a
// queued nullopt.
std::optional<std::string> MemoryForm::OpenFileDialog(const FileDialogRequest& request) {
  DialogRequests.push_back(request);
  if (dialogAnswers_.empty()) return std::nullopt;
  auto answer = dialogAnswers_.front();
  dialogAnswers_.pop_front();
  return answer;
}

// Shares the queue and the request list with the open dialog, so answers must be queued in the
// order the dialogs appear, whatever their kind.
std::optional<std::string> MemoryForm::SaveFileDialog(const FileDialogRequest& request) {
  return OpenFileDialog(request);
}

// Replies are only queued here: delivering them at once would call back into the core while it is
// still writing.
void MemoryForm::SerialWrite(const std::string& bytes) {
  for (char c : bytes) {
    Emit(std::string("sent: ") + c);
    if (OnSerialByte) {
      std::string reply = OnSerialByte(c);
      if (!reply.empty()) replies_.push_back(std::move(reply));
    }
  }
}

std::string MemoryForm::SerialRead(int count) {
  const size_t n = std::min(rxBuffer_.size(), static_cast<size_t>(std::max(0, count)));
  std::string bytes = rxBuffer_.substr(0, n);
  rxBuffer_.erase(0, n);
  return bytes;
}

void MemoryForm::Receive(const std::string& bytes) {
  rxBuffer_ += bytes;
  if (rxBuffer_.size() > static_cast<size_t>(MaxWaitingBytes))
    rxBuffer_.erase(0, rxBuffer_.size() - static_cast<size_t>(MaxWaitingBytes));
  if (!core_) return;
  // As a port does: another event while the last one took bytes and some are still waiting.
  for (size_t before = SIZE_MAX; !rxBuffer_.empty() && rxBuffer_.size() < before;) {
    // With 5 bytes waiting and 3 taken, a second event reports 2; if that one takes none, the size
    // has not shrunk and the loop ends. Starting from SIZE_MAX lets the first event through.
    before = rxBuffer_.size();
    try {
      core_->BytesArrived(static_cast<int>(rxBuffer_.size()));
    } catch (const PlatformError& e) {
      Emit("notice: " + ErrorText(e));
    }
  }
}

void MemoryForm::DeliverReplies() {
  // A robot that keeps answering cannot hold the console forever: each reply answers one command.
  for (int guard = 0; !replies_.empty() && guard < 100000; ++guard) {
    // Taken off the queue before delivery, since handling it may write bytes that queue further
    // replies.
    std::string reply = std::move(replies_.front());
    replies_.pop_front();
    Receive(reply);
  }
  if (!closed_) program_->Settle();
}

void MemoryForm::ShowWindow(SecondaryWindow w) {
  switch (w) {
    case SecondaryWindow::About: Emit("opened: TAboutBox"); break;
    case SecondaryWindow::Legend: Emit("opened: TForm7"); break;
    case SecondaryWindow::Comparison: Emit("opened: TCompareForm"); break;
    case SecondaryWindow::RobotPort: Emit("opened: TPortDialog"); break;
    case SecondaryWindow::ProgramSettings: Emit("opened: TProgramDialog"); break;
    case SecondaryWindow::Learning: Emit("opened: TLearnForm"); break;
  }
}

void MemoryForm::ShowHelp(const std::string& helpFile) {
  if (std::filesystem::exists(helpFile))
    Emit("opened: help");
  else
    Notify(msg::HelpFileMissing(helpFile));
}

}  // namespace tobrik
