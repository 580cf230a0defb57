// The program of the method "Vlastný program" for the programs without a window (the console, the
// batch comparison, the tests): a child process that is waited for in real time, never past the
// answer's time limit, while the virtual clock stands still. What the program writes to its standard
// error goes to a printer line by line.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "process/ChildProcess.h"
#include "world/Ports.h"

namespace tobrik {

class Core;

class ProgramRunner : public ProgramPipe {
 public:
  // The core that the program's output reaches (one after another, for a runner that serves many runs).
  void Attach(Core* core) { core_ = core; }
  // Where the lines of the program's standard error go (without their LF); none: they are dropped.
  std::function<void(const std::string&)> PrintError;

  int ProgramStart(const std::vector<std::string>& argv, const std::string& folder) override;
  bool ProgramRunning() const override { return child_.Running(); }
  // Output that waits from before is handed to the core first (nobody asked for it: it is dropped).
  int ProgramWrite(const std::string& bytes) override;
  void ProgramAwait(std::optional<int> milliseconds) override;
  // The rest of its standard error is printed first, the last line even without its LF.
  void ProgramStop() override;

  // While an answer is awaited: waits for the program's output and hands it to the core, until the
  // answer is complete, the program ends or the time limit passes.
  void Settle();

  ~ProgramRunner() override { child_.Stop(); }

 private:
  void TakeErrors(bool all);
  void TakeOutput();

  ChildProcess child_;
  Core* core_ = nullptr;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  std::string errors_;  // the start of a line of standard error whose end has not come yet
};

}  // namespace tobrik
