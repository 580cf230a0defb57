/*
 * Runs a child process for the core and passes its output on. ProgramAwait sets a real-time
 * deadline, and Settle blocks while one is set, reading both streams until the core clears it.
 * Partial error lines wait in errors_ between reads.
 */
#include "console/ProgramRunner.h"

#include "control/Core.h"

namespace tobrik {

int ProgramRunner::ProgramStart(const std::vector<std::string>& argv, const std::string& folder) {
  errors_.clear();
  return child_.Start(argv, folder);
}

int ProgramRunner::ProgramWrite(const std::string& bytes) {
  TakeErrors(false);
  TakeOutput();
  // Checked after the old output is handed over, because the core may have stopped the child in
  // response.
  if (!child_.Running()) return EPIPE;
  return child_.Write(bytes);
}

void ProgramRunner::ProgramAwait(std::optional<int> milliseconds) {
  if (milliseconds)
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(*milliseconds);
  else
    deadline_.reset();
}

void ProgramRunner::ProgramStop() {
  if (child_.Running()) TakeErrors(true);
  child_.Stop();
  errors_.clear();
}

// Prints complete lines and keeps the rest: "ab\ncd" prints "ab", and a later "e\n" completes
// "cde". With all set, or once the stream has ended, the remainder is printed too.
void ProgramRunner::TakeErrors(bool all) {
  bool ended = false;
  errors_ += child_.ReadError(ended);
  size_t start = 0;
  for (size_t end; (end = errors_.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = errors_.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (PrintError) PrintError(line);
  }
  errors_.erase(0, start);
  if ((all || ended) && !errors_.empty()) {
    if (PrintError) PrintError(errors_);
    errors_.clear();
  }
  // A line without end that grows past any sensible length is shown in pieces.
  if (errors_.size() > 65536) {
    if (PrintError) PrintError(errors_);
    errors_.clear();
  }
}

void ProgramRunner::TakeOutput() {
  bool ended = false;
  const std::string bytes = child_.ReadOutput(ended);
  if (!core_) return;
  if (!bytes.empty()) core_->ProgramOutput(bytes);
  // Running is asked again after ProgramOutput, so a child the core has just stopped is not also
  // reported as ended.
  if (ended && child_.Running()) core_->ProgramEnded();
}

void ProgramRunner::Settle() {
  while (core_ && deadline_) {
    // Rounded up: with 0.3 ms left, rounding down would give 0 and report the time limit too
    // early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline_ - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      // Cleared before the call, so a new deadline set by the core survives and the loop goes on
      // with it.
      deadline_.reset();
      core_->ProgramTimeLimit();
      continue;
    }
    child_.WaitReadable(static_cast<int>(left.count()));
    // What the program wrote to its standard error before its answer is printed before the answer is
    // carried out.
    TakeErrors(false);
    TakeOutput();
  }
}

}  // namespace tobrik
