// The program of the method "Vlastný program" in the window: a child process whose output the event
// loop reads as it arrives (socket notifiers on its pipes), with a timer for the answer's time limit,
// so that the window never waits for it. The owner routes what arrives to the core.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "process/ChildProcess.h"
#include "world/Ports.h"

class QSocketNotifier;

namespace tobrik {

class ProgramProcess : public QObject, public ProgramPipe {
  Q_OBJECT

 public:
  explicit ProgramProcess(QObject* parent = nullptr);
  ~ProgramProcess() override;

  // Where what arrives goes: bytes of its standard output, the end of its output, the time limit
  // passed, and each line of its standard error (without its LF).
  std::function<void(const std::string&)> Output;
  std::function<void()> Ended;
  std::function<void()> TimeLimit;
  std::function<void(const std::string&)> ErrorLine;

  int ProgramStart(const std::vector<std::string>& argv, const std::string& folder) override;
  bool ProgramRunning() const override { return child_.Running(); }
  int ProgramWrite(const std::string& bytes) override;
  void ProgramAwait(std::optional<int> milliseconds) override;
  void ProgramStop() override;
  // How long the answer awaited has been awaited, in milliseconds; nullopt when none is.
  std::optional<int> AwaitedMilliseconds() const;

 private:
  void ReadOutput();
  void ReadErrors(bool all);
  void Unwatch();

  ChildProcess child_;
  QSocketNotifier* outWatch_ = nullptr;
  QSocketNotifier* errWatch_ = nullptr;
  QTimer limit_;
  std::string errors_;
  // Output is handed over one piece at a time: a message box that a piece opens runs the event
  // loop, and what arrives meanwhile waits until the piece is done.
  bool delivering_ = false;
};

}  // namespace tobrik
